// The confirmation before the closed-room play of a deal the user has not played out.
#pragma once

#include <QDialog>

#include "model/captions_qt.h"

class QCheckBox;
class QLabel;
class QPushButton;

class TDilgCinf : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgCinf(QWidget* parent = nullptr);

    // The caption and texts from the terms in use, laid out again for them.
    void ApplyTerms() override;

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
