// The confirmation before the closed-room play of a deal the user has not played out.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TDilgCinf : public QDialog {
    Q_OBJECT
public:
    explicit TDilgCinf(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Show this message each time."
    QPushButton* Button1 = nullptr;  // Yes
    QPushButton* Button2 = nullptr;  // No

    // Shows the box modally, centred on the parent, with the tick as given: true for Yes.
    // showEachTime returns the tick as the user left it.
    bool Ask(bool& showEachTime);
};
