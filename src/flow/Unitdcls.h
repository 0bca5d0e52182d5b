// The computer declarer claims or concedes the remaining tricks: the user accepts or declines.
#pragma once

#include <QDialog>

#include "model/captions_qt.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;

class TDilgDcls : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgDcls(QWidget* parent = nullptr);

    // The caption and every fixed text from the terms in use.
    void ApplyTerms() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // Yes
    QPushButton* BitBtn2 = nullptr;  // No
    QDialogButtonBox* ButtonBox = nullptr;

    // Fills the three lines for a claim (1) or a concession (2).
    void Prepare(int claimState);
    // Asks at (x, y) on the screen; true when the user accepts.
    bool Ask(int claimState, const QPoint& at);

    bool Accepted() const { return accepted_; }

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

private:
    bool accepted_ = false;
};
