// The help window: the help page of the language in use, opened at an anchor.
#pragma once

#include <QWidget>
#include <string>

#include "model/captions_qt.h"

class QPushButton;
class QTextBrowser;

class TFormHtml : public QWidget, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TFormHtml(QWidget* parent = nullptr);

    QTextBrowser* WebBrowser1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // Close

    // ProgramFolder + "help" + the language's suffix + ".htm" (found whatever its case).
    static std::string HelpPagePath(int language);

    // Shows the help page of the language in use at anchor ("#Tarnwick", "#TeamMatch",
    // "#HandFile", "#Quillon"). A missing page is reported in a box and the window stays as it
    // was (false).
    bool Navigate(const std::string& anchor);

    // The caption and the button; an open window shows the page of the new language.
    void ApplyTerms() override;

public slots:
    void BitBtn1Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::string anchor_;
};
