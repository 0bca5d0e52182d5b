// "Change Seat": the seat the user sits at.
#pragma once

#include <QDialog>

#include "model/captions_qt.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

class TDilgSeat : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgSeat(QWidget* parent = nullptr);

    // The caption and every fixed text from the terms in use.
    void ApplyTerms() override;

    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* SeatButton[4] = {};  // North, South, East, West
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Names the seats in the notation and presets the user's seat.
    void FormShow();
    // The seat selected.
    int Seat() const;
    // Shows the dialog at the given screen point: the seat chosen, or -1 on Cancel.
    int Ask(const QPoint& at);
};
