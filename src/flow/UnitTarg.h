// "Choose Contract": the twenty contracts as picture buttons in four rows. The dialog has no close
// box and ignores Escape: a contract must be picked.
#pragma once

#include <QDialog>

#include "model/captions_qt.h"
#include <string>

class QLabel;
class QPushButton;

class TDilgTarg : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgTarg(QWidget* parent = nullptr);

    // The caption and every fixed text from the terms in use.
    void ApplyTerms() override;

    QLabel* PromptLabel = nullptr;
    QLabel* PartScoreLabel = nullptr;
    QLabel* GameLabel = nullptr;
    QLabel* SmallSlamLabel = nullptr;
    QLabel* GrandSlamLabel = nullptr;
    QPushButton* BitBtn[20] = {};  // BitBtn1 .. BitBtn20

    // The contract of BitBtn n (1..20): level digit, denomination letter, two spaces.
    static std::string ContractOfButton(int n);

    // Shows the dialog at its place (the main window's corner plus the table button's place,
    // moved 70 left and 75 up) and returns the contract picked.
    std::string Choose(const QPoint& mainWindowCorner, const QPoint& tableButton);

    std::string Contract;

public slots:
    void BitBtnClick();
    void FormShow();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
};
