// "Language": the language of every text and the regional notation (the letters and names of
// suits, honours and seats). Its own texts are fixed, so that a user who picked a language
// they cannot read finds the way back.
#pragma once

#include <QDialog>

#include "model/captions_qt.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TDilgLang : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgLang(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;        // "Languages"
    QWidget* TabSheet2 = nullptr;        // "Regional Notation"
    QRadioButton* LangRadioBtn[7] = {};  // languages 0..5, then 30 (user-defined)
    QLabel* LabelRN = nullptr;           // the name of the notation chosen
    QLabel* LabelAttn = nullptr;
    QRadioButton* SymRadioBtn[11] = {};  // notations 0..10
    QLabel* SymSample[11] = {};          // their letters
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // The language of radio button i (0..6).
    static int LanguageOfButton(int i);

    // The size of the table whose pictures follow the notation (0 while there is no table).
    int TableSize = 0;

    // OK and Cancel speak the language in use; the rest of the dialog is fixed.
    void ApplyTerms() override;
    // Presets the buttons from the language and notation in use.
    void FormShow();
    // The choice on the buttons.
    int Language() const;
    int SymbolNo() const;
    // Shows the dialog modally; true when OK took the choice. OK applies the language and
    // notation at once and writes them to the settings file; a language file that cannot be
    // read keeps the dialog open and everything as it was.
    bool Ask();

public slots:
    void LangRadioBtnClick();
    void SymRadioBtnClick();
    void OKBtnClick();
};
