// The welcome window shown at every start: version, what the game is, and a word about the
// maker's other bridge program.
#pragma once

#include <QDialog>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;

class TDilgOinf : public QDialog {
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

    // The web page the link opens: the settings file's [Links] WebPage (WebPageJp for Japanese).
    // Only an http or https address is shown and opened; anything else hides the link.
    static std::string WebPage(int language);

public slots:
    void FormShow();
    void LinkLabelClick();
};
