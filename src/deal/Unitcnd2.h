// "Advanced Options" of the restricted deal: how hard the dealer tries and where its random
// numbers start. Keeps its choice for the whole run; Cancel gives back the choice it was
// opened with.
#pragma once

#include <QDialog>

#include "deal/restrict_grid.h"
#include "model/captions_qt.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TDilgCnd2 : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgCnd2(QWidget* parent = nullptr);

    QGroupBox* RadioGroup2 = nullptr;  // "Accuracy"
    QRadioButton* AccuracyButton[3] = {};
    QLabel* AccuracyNote = nullptr;
    QGroupBox* GroupBox1 = nullptr;        // "Random Number Seed"
    QRadioButton* RadioButton1 = nullptr;  // automatic
    QRadioButton* RadioButton2 = nullptr;  // specific number
    QLineEdit* Edit1 = nullptr;
    QLabel* SeedNote = nullptr;
    QPushButton* BitBtn1 = nullptr;  // OK
    QPushButton* BitBtn2 = nullptr;  // Cancel

    // Texts, fonts and sizes of the language in use.
    void ApplyTerms() override;
    // Remembers the choice for Cancel.
    void FormShow();
    tw::AdvancedChoice Choice() const;
    void SetChoice(const tw::AdvancedChoice& choice);

public slots:
    // OK closes only with an automatic seed or a seed that is a whole number (else text 342).
    void accept() override;
    void reject() override;

private slots:
    void SeedChoiceChanged();
    void AccuracyChanged();

private:
    tw::AdvancedChoice saved_;
};
