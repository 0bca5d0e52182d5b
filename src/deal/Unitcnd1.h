// "Restricted Deal": the number of deals and the limits on points, distribution and suit lengths
// for each seat and for North+South, with "Advanced Options" behind its button. The dialog is
// made once and keeps its values for the whole run; Cancel gives back the values it was opened
// with, OK hands them to the dealer.
#pragma once

#include <QDialog>

#include "deal/restrict_grid.h"
#include "model/captions_qt.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TDilgCnd2;

class TDilgCnd1 : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgCnd1(QWidget* parent = nullptr);

    QLabel* DealsLabel = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLabel* ColumnLabel[tw::RestrictColumnCount] = {};  // North+South, North, South, East, West
    QLabel* RowLabel[tw::RestrictRowCount] = {};
    QLabel* SuitGlyph[4] = {};  // beside the "Length:" rows
    QLabel* MinLabel[tw::RestrictColumnCount] = {};
    QLabel* MaxLabel[tw::RestrictColumnCount] = {};
    // MaskEdit1 .. MaskEdit60, row by row: the min and max of North+South, North, South, East,
    // West.
    QLineEdit* MinEdit[tw::RestrictRowCount][tw::RestrictColumnCount] = {};
    QLineEdit* MaxEdit[tw::RestrictRowCount][tw::RestrictColumnCount] = {};
    QGroupBox* GroupBox1 = nullptr;  // how the distribution points are counted
    QLabel* ExplanationLabel[3] = {};
    QPushButton* BitBtn3 = nullptr;  // "Advanced..."
    QPushButton* BitBtn5 = nullptr;  // "Remove Restrictions"
    QPushButton* BitBtn1 = nullptr;  // OK
    QPushButton* BitBtn2 = nullptr;  // Cancel
    TDilgCnd2* DilgCnd2 = nullptr;

    // Texts, fonts and field widths of the language in use, seat headings of the notation in use.
    void ApplyTerms() override;
    // Remembers every value for Cancel.
    void FormShow();
    // Shows the dialog modally: true on OK, when CurrentRestrictions and DealParams are set.
    bool Ask();

    tw::RestrictDialogValues Values() const;
    void SetValues(const tw::RestrictDialogValues& values);
    // Whether a field is drawn red (it sets a limit).
    bool FieldRed(const QLineEdit* field) const;

public slots:
    void BitBtn3Click();
    void BitBtn5Click();
    void accept() override;
    void reject() override;

private:
    void SetGrid(const tw::RestrictGrid& grid);
    void Recolour(int row, int column, bool max);

    tw::RestrictDialogValues saved_;
};
