#include "info/UnitOinf.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <algorithm>

#include "model/captions_qt.h"
#include "model/game.h"
#include "model/ini.h"
#include "model/notation.h"
#include "model/settings.h"
#include "model/terms.h"
#include "platform/folders.h"
#include "platform/platform.h"

namespace {
constexpr const char* Version = "3.00";
// The maker's other program; for French two editions are offered.
constexpr const char* ProductName = "Lumen Quillon";
constexpr const char* ProductNames = "Lumen Quillon / Quillon Duo";

// The configured web page when it is an http or https address (nothing else is opened).
QString WebAddress(int language) {
    const QUrl url(QString::fromStdString(TDilgOinf::WebPage(language)), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty()) return {};
    return url.toString();
}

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
    LinkLabel->setTextFormat(Qt::RichText);
    LinkLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(LinkLabel, &QLabel::linkActivated, this, &TDilgOinf::LinkLabelClick);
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
}

std::string TDilgOinf::WebPage(int language) {
    tw::IniFile ini(tw::SettingsPath());
    return ini.ReadString("Links", language == 1 ? "WebPageJp" : "WebPage", "");
}

bool TDilgOinf::LoadTexts() {
    tw::ResetTerms();
    const std::string suffix = tw::LanguageSuffix(tw::Opt.Language);
    std::string message;
    if (tw::LoadTermsFile(tw::FindFileNoCase(tw::DataFolder(), "terms" + suffix + ".TXT"), suffix, message) !=
        tw::TermsOk)
        return false;
    using tw::Term;
    setWindowTitle(tw::Q(Term(250)));
    tw::SetLabelCaption(VersionLabel, 1, Term(251) + "  " + Version);
    tw::SetLabelCaption(Label2, 3, Term(252));
    tw::SetLabelCaption(Label3, 3, Term(253));
    tw::SetLabelCaption(Label4, 3, Term(254));
    tw::SetGroupBoxCaption(GroupBox1, 3, Term(257));
    tw::SetLabelCaption(Label1, 1, tw::Opt.Language == 2 ? ProductNames : ProductName);
    tw::SetLabelCaption(Label5, 3,
                        Term(258) + "\n" + Term(259) + "\n" + Term(260) + "\n" + Term(261) + "\n" + Term(262));
    const QString page = WebAddress(tw::Opt.Language);
    LinkLabel->setFont(tw::SlotFont(3));
    LinkLabel->setText("<a href=\"page\">" + page.toHtmlEscaped() + "</a>");
    LinkLabel->setVisible(!page.isEmpty());
    tw::SetButtonCaption(OKBtn, 3, Term(1));
    int right = 0;
    for (QLabel* l : {VersionLabel, Label2, Label3, Label4, Label1, Label5, LinkLabel}) {
        l->adjustSize();
        const int margin = l->parentWidget() == GroupBox1 ? GroupBox1->x() : 0;
        right = std::max(right, margin + l->x() + l->width());
    }
    // Wide enough for the longest line of the language file.
    const int w = std::max(430, right + 28);
    setFixedSize(w, 330);
    GroupBox1->resize(w - 28, GroupBox1->height());
    OKBtn->move((w - OKBtn->width()) / 2, OKBtn->y());
    return true;
}

void TDilgOinf::FormShow() {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

void TDilgOinf::LinkLabelClick() {
    const QString page = WebAddress(tw::Opt.Language);
    if (!page.isEmpty()) QDesktopServices::openUrl(QUrl(page));
}
