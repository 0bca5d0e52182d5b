// "Save Hands" / "Print Hands": the session's deals as check boxes; the checked ones are saved
// into a hand record file or printed as compass diagrams.
#pragma once

#include <QDialog>

#include "model/captions_qt.h"

class QCheckBox;
class QGroupBox;
class QPrinter;
class QPushButton;

class TDilgSvHn : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgSvHn(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;  // Deal No.
    QCheckBox* CheckBox[32] = {};    // CheckBox1 .. CheckBox32
    QPushButton* BitBtn1 = nullptr;  // Save...
    QPushButton* BitBtn5 = nullptr;  // Print... (in the same place)
    QPushButton* BitBtn2 = nullptr;  // Cancel
    QPushButton* BitBtn3 = nullptr;  // Clear
    QPushButton* BitBtn4 = nullptr;  // Select All

    enum class Purpose { Save, Print };
    // Sets the dialog up for the session: one unchecked box per deal, the Save or Print button.
    void Prepare(Purpose purpose);
    // Texts of the language in use and the layout measured from them; keeps the checks.
    void ApplyTerms() override;
    // Prepares and shows the dialog beside the main window (modal).
    void Run(Purpose purpose, QWidget* mainWindow);
    // Prints the checked deals on a printer chosen already.
    void PrintHands(QPrinter& printer);

public slots:
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();

private:
    Purpose purpose_ = Purpose::Save;
    // Sets the selection flags from the boxes; false when no deal is checked.
    bool TakeSelection();
};
