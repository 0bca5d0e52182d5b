// "About": the program's name, version and what it is.
#pragma once

#include <QDialog>

#include "model/captions_qt.h"

class QLabel;
class QPushButton;

class TDilgAbou : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgAbou(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;  // the ace of spades
    QLabel* VersionLabel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* OKBtn = nullptr;

    void ApplyTerms() override;
    // Shows the window modally, centred on its parent.
    void FormShow();
};
