// "View Closed Room Play": the deals of the session, of which those the closed room has played
// can be chosen.
#pragma once

#include <QDialog>
#include <vector>

#include "model/captions_qt.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

class TDilgScrm : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgScrm(QWidget* parent = nullptr);

    // The caption and texts from the terms in use, laid out again for them (the deals and the
    // choice stay).
    void ApplyTerms() override;

    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton[32] = {};  // RadioButton1 .. RadioButton32, four columns of eight
    QPushButton* BitBtn1 = nullptr;      // OK
    QPushButton* BitBtn2 = nullptr;      // Cancel

    // One button per deal (board number), enabled when the closed room has played it; checked
    // is the position checked at first (0: none). Lays the dialog out without showing it.
    void Prepare(const std::vector<int>& boardNumbers, const std::vector<bool>& enabled, int checked);
    // The position of the checked button, 0 when none.
    int Chosen() const;
    // Shows the dialog at the screen point: the position chosen with OK, 0 on Cancel.
    int Choose(const std::vector<int>& boardNumbers, const std::vector<bool>& enabled, int checked, const QPoint& at);

private:
    std::vector<int> boardNumbers_;
    std::vector<bool> enabled_;
};
