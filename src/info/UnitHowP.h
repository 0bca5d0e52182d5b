// "How to Play a Card": how cards are chosen with the mouse and the keyboard. Shown when the
// main window is activated until the user unticks "Show this message each time.".
#pragma once

#include <QDialog>

#include "model/captions_qt.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;

class TDilgHowP : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgHowP(QWidget* parent = nullptr);

    // The caption and every fixed text from the terms in use.
    void ApplyTerms() override;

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

private:
    QDialogButtonBox* buttons_ = nullptr;
};
