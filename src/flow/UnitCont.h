// "Contract": tells the user the contract a computer declarer has named.
#pragma once

#include <QDialog>

#include "model/captions_qt.h"
#include <string>

class QLabel;
class QPushButton;

class TDilgCont : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgCont(QWidget* parent = nullptr);

    // The caption and every fixed text from the terms in use.
    void ApplyTerms() override;

    QLabel* ContractLabel = nullptr;
    QLabel* ContractImage = nullptr;
    QLabel* DeclarerLabel = nullptr;
    QPushButton* OKBtn = nullptr;

    // Fills the box for a contract and its declarer.
    void Fill(const std::string& contract, int declarer, bool largeTable);
    // Shows it modally at its place (the main window's corner plus the table button's place,
    // moved 70 left and 55 up).
    void ShowFor(const std::string& contract, int declarer, bool largeTable, const QPoint& mainWindowCorner,
                 const QPoint& tableButton);
};
