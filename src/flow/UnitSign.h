// "Signals": whether the user plays by the computer's lead and signal conventions (so that
// computer defenders read the user's cards by them), and the card led from ace-king.
#pragma once

#include <QDialog>

#include "model/captions_qt.h"

class QLabel;
class QPushButton;
class QRadioButton;
class TShape;

struct SignalsChoice {
    bool TrustSignals = false;
    bool LeadAceFromAK = false;
};

class TDilgSign : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgSign(QWidget* parent = nullptr);

    // The caption and every fixed text from the terms in use.
    void ApplyTerms() override;

    QRadioButton* RadioButton1 = nullptr;  // "No Signals"
    QRadioButton* RadioButton2 = nullptr;  // "Use the Following Signals"
    QLabel* Label[12] = {};                // Label1 .. Label12: the conventions
    TShape* Bullet[12] = {};               // their bullets (none for the headings)
    QLabel* LeadLabel = nullptr;
    QRadioButton* RadioButton3 = nullptr;  // "Ace"
    QRadioButton* RadioButton4 = nullptr;  // "King"
    QLabel* Label13 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Presets the buttons from the options.
    void FormShow();
    SignalsChoice Choice() const;
    // Shows the dialog at the given screen point; true on OK with the choice in out.
    bool Ask(const QPoint& at, SignalsChoice& out);

public slots:
    // Enables the lines of the conventions when signals are used.
    void SignalsChanged();
};
