// "How to Play a Card": how cards are chosen with the mouse and the keyboard. Shown when the
// main window is activated until the user unticks "Show this message each time.".
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TDilgHowP : public QDialog {
    Q_OBJECT
public:
    explicit TDilgHowP(QWidget* parent = nullptr);

    QLabel* TitleLabel = nullptr;
    QLabel* Label[8] = {};  // the instructions, terms 272 to 279
    QLabel* WarningLabel = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* OKBtn = nullptr;

    // Ticks the box from ShowInfo as the settings file holds it now, centres the window on the
    // screen, and shows it in front.
    void FormShow();

public slots:
    // Closing writes the box to the settings file; the window does not come back in this run.
    void done(int result) override;
};
