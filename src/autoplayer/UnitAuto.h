// The auto player's window: the title, the progress of the closed room, the play level and the
// error text; the Start and Close buttons of the development mode. It shows what the core keeps
// in Auto.View and forwards its timer and buttons to the core.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Runs the start-up with the command-line arguments (program name excluded).
    explicit TForm1(const std::vector<std::string>& args, QWidget* parent = nullptr);
    ~TForm1() override;

    // Shows the window: minimised and without taking the focus when started with parameters
    // (the main program starts it in the background), else normally, centred on the screen.
    void ShowAtStart();

    // Copies Auto.View into the controls.
    void RenderView();

    QLabel* Label1 = nullptr;
    QLabel* BoardNoLabel = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* TotalBoardLabel = nullptr;
    QLabel* Label39 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* ErrorLabel = nullptr;
    QLabel* PlayLabel = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QFrame* Shape1 = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    void Timer1Timer();
    void StartButtonClick();
    void CloseButtonClick();

protected:
    // While the loop runs a close only asks it to stop after the current card; the window
    // closes when the loop has ended and every file is closed.
    void closeEvent(QCloseEvent* event) override;
};
