// "Select Deal": one radio button per deal of the session.
#pragma once

#include <QDialog>

#include "model/captions_qt.h"
#include <vector>

class QPushButton;
class QRadioButton;

class TDilgSbrd : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgSbrd(QWidget* parent = nullptr);

    // The caption and every fixed text from the terms in use.
    void ApplyTerms() override;

    QRadioButton* RadioButton[32] = {};  // RadioButton1 .. RadioButton32
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Shows one button per deal (its board number), selected preset (1-based). Returns the
    // position chosen (1-based), or 0 on Cancel.
    int Select(const std::vector<int>& boardNumbers, int selected);

    // Lays the buttons out for n deals and presets one (without showing the dialog).
    void Prepare(const std::vector<int>& boardNumbers, int selected);
    // The position of the selected button (1-based), 0 when none.
    int Chosen() const;
};
