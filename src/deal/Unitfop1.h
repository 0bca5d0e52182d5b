// "Save Options": whether hand records or a score sheet go to a new file, an existing file or the
// file saved to last, and which file.
#pragma once

#include <QDialog>
#include <string>

#include "model/captions_qt.h"

class QFileDialog;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TDilgFop1 : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgFop1(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;  // Save Options
    QRadioButton* NewBtn = nullptr;
    QRadioButton* AppendBtn = nullptr;
    QRadioButton* CurrentBtn = nullptr;
    QGroupBox* GroupBox2 = nullptr;  // File Name
    QPlainTextEdit* CurrentFile = nullptr;
    QPushButton* BitBtn1 = nullptr;  // OK
    QPushButton* BitBtn2 = nullptr;  // Cancel
    QFileDialog* SaveDialog1 = nullptr;

    // Sets the dialog up for a mode (tw::SaveModeText or tw::SaveModeHandRecords) and the last
    // file of that mode ("" when none).
    void Prepare(const std::string& lastFile, int mode);
    // Texts of the language in use and the layout measured from them.
    void ApplyTerms() override;

    // After OK: how and where to write (tw::SaveChoice and the file's full name).
    int Choice = 0;
    std::string FileName;
    bool FirstFileType = true;  // the file type chosen in SaveDialog1 (false: the second, PBN)

public slots:
    void NewBtnClick();
    void AppendBtnClick();
    void CurrentBtnClick();
    void BitBtn1Click();

private:
    void SetMemoGrey(bool grey);
    int mode_ = 1;
    std::string lastFile_;
};

// Asks with TDilgFop1 and checks the chosen file (text 32 when it cannot be written). Returns
// tw::SaveNothing, tw::SaveAppend or tw::SaveNew; on success lastFile becomes the chosen file and
// firstFileType (may be null) tells whether the first file type was chosen.
int SaveOptionsDialog(std::string& lastFile, int mode, QWidget* parent, bool* firstFileType = nullptr);
