// The wait for the auto player of the previous match to end, with "Force to Continue". Shown
// without blocking while the flow checks the old process.
#pragma once

#include <QDialog>

#include "model/captions_qt.h"

class QLabel;
class QPushButton;

class TDilgIntr : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgIntr(QWidget* parent = nullptr);

    // The caption and texts from the terms in use, laid out again for them.
    void ApplyTerms() override;

    QLabel* Image1 = nullptr;  // the 32 x 32 picture
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Force to Continue"

    // Shows the box centred on the main window (the parent) with the hourglass cursor.
    void ShowWait();
    // Closes it and restores the cursor.
    void CloseWait();

public slots:
    void BitBtn1Click();
    void reject() override;  // the box has no close box, and Escape does not close it either

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool waiting_ = false;
};
