/*
 * Holds the helpers that give the version line, the other program's name and its web address, and
 * builds the welcome dialog at fixed positions. The address is read from the settings file on
 * every call and passes only as an http or https URL with a host. LoadTexts reloads the terms of
 * the Language setting and then calls ApplyTerms, which sets every caption and widens the dialog
 * to its longest line; the constructor sets no texts, so one of the two must follow it. FormShow
 * only centres the dialog on the primary screen.
 */
#include "info/UnitOinf.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <algorithm>

#include "info/UnitLang.h"
#include "model/game.h"
#include "model/ini.h"
#include "model/notation.h"
#include "model/settings.h"
#include "model/terms.h"
#include "platform/folders.h"
#include "platform/platform.h"

namespace tw {

std::string VersionLine() { return Term(251) + "  " + ProgramVersion; }

// Language 2 gets the names of both editions; every other language gets the first alone.
std::string ProductLine(int language) { return language == 2 ? "Lumen Quillon / Quillon Duo" : "Lumen Quillon"; }

QString WebAddress(int language) {
    IniFile ini(SettingsPath());
    const std::string page = ini.ReadString("Links", language == 1 ? "WebPageJp" : "WebPage", "");
    // Strict parsing, then the scheme and host checks: a missing key or any address that fails
    // them gives an empty string.
    const QUrl url(QString::fromStdString(page), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty()) return {};
    return url.toString();
}

void SetLinkLabel(QLabel* label, int language) {
    const QString page = WebAddress(language);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setFont(SlotFont(3));
    // The shown text is the escaped address; the href is a fixed placeholder, because both click
    // slots fetch the address again through OpenWebPage.
    label->setText("<a href=\"page\">" + page.toHtmlEscaped() + "</a>");
    label->adjustSize();
    // Hidden when there is no usable address, so callers test isHidden to decide whether to leave
    // room for it.
    label->setVisible(!page.isEmpty());
}

void OpenWebPage(int language) {
    const QString page = WebAddress(language);
    if (!page.isEmpty()) QDesktopServices::openUrl(QUrl(page));
}

}  // namespace tw

namespace {
QLabel* NewLabel(QWidget* parent, const char* name, int x, int y) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->move(x, y);
    return l;
}
}  // namespace

TDilgOinf::TDilgOinf(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgOinf");
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setFixedSize(430, 330);

    VersionLabel = NewLabel(this, "VersionLabel", 20, 16);
    Label2 = NewLabel(this, "Label2", 20, 46);
    Label3 = NewLabel(this, "Label3", 20, 68);
    Label4 = NewLabel(this, "Label4", 20, 90);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(14, 122, 402, 150);
    Label1 = NewLabel(GroupBox1, "Label1", 12, 24);
    Label5 = NewLabel(GroupBox1, "Label5", 12, 46);
    LinkLabel = NewLabel(GroupBox1, "LinkLabel", 12, 124);
    connect(LinkLabel, &QLabel::linkActivated, this, &TDilgOinf::LinkLabelClick);
    // Stays hidden until ApplyTerms finds an address.
    LinkLabel->hide();

    OKBtn = new QPushButton(this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(165, 286, 100, 30);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    LanguageBtn = new QPushButton(this);
    LanguageBtn->setObjectName("LanguageBtn");
    LanguageBtn->setText("Languages...");
    LanguageBtn->setGeometry(300, 286, 110, 30);
    LanguageBtn->setVisible(false);
    connect(LanguageBtn, &QPushButton::clicked, this, &TDilgOinf::LanguageBtnClick);
}

bool TDilgOinf::LoadTexts() {
    // Terms are cleared first; a failed load returns false before any caption changes.
    tw::ResetTerms();
    const std::string suffix = tw::LanguageSuffix(tw::Opt.Language);
    std::string message;
    // The loader's message is dropped here; only the result reaches the caller.
    if (tw::LoadTermsFile(tw::FindFileNoCase(tw::DataFolder(), "terms" + suffix + ".TXT"), suffix, message) !=
        tw::TermsOk)
        return false;
    ApplyTerms();
    return true;
}

void TDilgOinf::ApplyTerms() {
    using tw::Term;
    setWindowTitle(tw::Q(Term(250)));
    tw::SetLabelCaption(VersionLabel, 1, tw::VersionLine());
    tw::SetLabelCaption(Label2, 3, Term(252));
    tw::SetLabelCaption(Label3, 3, Term(253));
    tw::SetLabelCaption(Label4, 3, Term(254));
    tw::SetGroupBoxCaption(GroupBox1, 3, Term(257));
    tw::SetLabelCaption(Label1, 1, tw::ProductLine(tw::Opt.Language));
    tw::SetLabelCaption(Label5, 3,
                        Term(258) + "\n" + Term(259) + "\n" + Term(260) + "\n" + Term(261) + "\n" + Term(262));
    tw::SetLinkLabel(LinkLabel, tw::Opt.Language);
    tw::SetButtonCaption(OKBtn, 3, Term(1));
    int right = 0;
    for (QLabel* l : {VersionLabel, Label2, Label3, Label4, Label1, Label5, LinkLabel}) {
        l->adjustSize();
        // Labels inside the group box are measured from its left edge, so its x is added.
        const int margin = l->parentWidget() == GroupBox1 ? GroupBox1->x() : 0;
        right = std::max(right, margin + l->x() + l->width());
    }
    // Wide enough for the longest line of the language file.
    const int w = std::max(430, right + 28);
    // With the longest line ending at 450, the dialog is 478 wide, the group box 450, OK at x 189
    // and the language button at x 348.
    setFixedSize(w, 330);
    GroupBox1->resize(w - 28, GroupBox1->height());
    OKBtn->move((w - OKBtn->width()) / 2, OKBtn->y());
    LanguageBtn->move(w - LanguageBtn->width() - 20, LanguageBtn->y());
}

void TDilgOinf::FormShow() {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

void TDilgOinf::LinkLabelClick() { tw::OpenWebPage(tw::Opt.Language); }

void TDilgOinf::LanguageBtnClick() {
    // Ask's result is ignored; OK in the language dialog has already applied the choice.
    TDilgLang dialog(this);
    dialog.Ask();
}
