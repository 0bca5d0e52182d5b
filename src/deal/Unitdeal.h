// The dealer's box: while restricted deals are made it shows how far the dealing has come, one
// mark per deal ("O" the restrictions are met, "X" the closest deal was used); afterwards, when
// some deal missed its restrictions, it shows the marks again with an OK button.
#pragma once

#include <QDialog>
#include <string>

#include "model/captions_qt.h"

class QLabel;
class QPushButton;

class TDilgDeal : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    // result: the box after the dealing (title text 340, OK shown), else the progress box
    // (title text 339, no button).
    TDilgDeal(bool result, QWidget* parent = nullptr);

    QLabel* TitleLabel = nullptr;
    QLabel* LbSatisfy1 = nullptr;  // deals 1-16
    QLabel* LbSatisfy2 = nullptr;  // deals 17-32
    QLabel* LegendLabel = nullptr;
    QPushButton* OKBtn = nullptr;

    void SetLines(const std::string& line1, const std::string& line2);
    void ApplyTerms() override;

private:
    bool result_;
};
