// The welcome window shown at every start: version, what the game is, and a word about the
// maker's other bridge program.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "model/captions_qt.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tw {
constexpr const char* ProgramVersion = "3.00";

// The version line: term 251, two spaces and the version.
std::string VersionLine();
// The name of the maker's other program (for French both of its editions).
std::string ProductLine(int language);
// The web page a link opens: the settings file's [Links] WebPage (WebPageJp for Japanese), when
// it is an http or https address; empty otherwise (nothing else is opened).
QString WebAddress(int language);
// Shows the web page of the language in a link label (slot 3), or hides the label without one.
void SetLinkLabel(QLabel* label, int language);
// Opens the web page of the language in the system's browser.
void OpenWebPage(int language);
}  // namespace tw

class TDilgOinf : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgOinf(QWidget* parent = nullptr);

    QLabel* VersionLabel = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;  // the other program's name
    QLabel* Label5 = nullptr;  // its description, five lines
    QLabel* LinkLabel = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* LanguageBtn = nullptr;  // "Languages...", created invisible

    // Loads the language file of the Language setting and sets the texts. False when the file
    // cannot be read (the start-up reports that itself).
    bool LoadTexts();
    // Sets the texts from the terms in use and fits the window to them.
    void ApplyTerms() override;

public slots:
    void FormShow();
    void LinkLabelClick();
    // Opens the language dialog; a language chosen there shows here at once.
    void LanguageBtnClick();
};
