// "Player Mode": the user plays the own seat (normal), or any set of seats (multi-control).
#pragma once

#include <QDialog>

#include "model/captions_qt.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// What the dialog's OK gives: ModeNormal, or ModeMulti with the seats ticked (by seat).
struct PlayerModeChoice {
    int Mode = 1;
    int Flags[4] = {0, 0, 0, 0};
};

class TDilgPmod : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgPmod(QWidget* parent = nullptr);

    // The caption and every fixed text from the terms in use.
    void ApplyTerms() override;

    QRadioButton* RadioBtnNormal = nullptr;
    QPushButton* BitBtn1 = nullptr;  // the picture of normal mode
    QRadioButton* RadioBtnMulti = nullptr;
    QFrame* Panel1 = nullptr;  // the seats of multi-control
    QLabel* Label1 = nullptr;
    QCheckBox* CheckBoxN = nullptr;
    QCheckBox* CheckBoxS = nullptr;
    QCheckBox* CheckBoxE = nullptr;
    QCheckBox* CheckBoxW = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Presets the buttons and boxes from the options (what showing the dialog does).
    void FormShow();
    // The choice as the dialog stands.
    PlayerModeChoice Choice() const;
    // Shows the dialog at the given screen point; true on OK with the choice in out.
    bool Ask(const QPoint& at, PlayerModeChoice& out);

public slots:
    void BitBtn1Click();
    void ModeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
