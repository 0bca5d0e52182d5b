// "Contract Bridge Software": the maker's other bridge program, with a link to its web page.
#pragma once

#include <QDialog>

#include "model/captions_qt.h"

class QLabel;
class QPushButton;

class TDilgSBC : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgSBC(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;  // the program's name
    QLabel* Label2 = nullptr;  // what it does, five lines
    QLabel* LinkLabel = nullptr;
    QPushButton* OKBtn = nullptr;

    void ApplyTerms() override;
    // Shows the window modally, centred on its parent.
    void FormShow();

public slots:
    void LinkLabelClick();
};
