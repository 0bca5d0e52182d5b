/*
 * Builds a top-level help window: a text browser over a centred Close button. Navigate finds the
 * help page of the language in use, opens it at an anchor and brings the window forward,
 * remembering the anchor only when the page exists. ApplyTerms retitles the window, resizes the
 * button, lays the widgets out again and, while the window is shown, reloads the remembered
 * anchor, so a change of language swaps the page.
 */
#include "info/UnitHtml.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

#include "model/game.h"
#include "model/notation.h"
#include "model/terms.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "platform/ui.h"

namespace {
constexpr int Margin = 8;  // around the page, and between the page and the button
constexpr int MinWidth = 400, MinHeight = 300;
}  // namespace

TFormHtml::TFormHtml(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("FormHtml");
    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName("WebBrowser1");
    // Pages on the web go to the system's browser; the page's own anchors stay here.
    WebBrowser1->setOpenExternalLinks(true);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    connect(BitBtn1, &QPushButton::clicked, this, &TFormHtml::BitBtn1Click);
    setMinimumSize(MinWidth, MinHeight);
    ApplyTerms();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
    resize(650, 450);
}

std::string TFormHtml::HelpPagePath(int language) {
    return tw::FindFileNoCase(tw::DataFolder(), "help" + tw::LanguageSuffix(language) + ".htm");
}

bool TFormHtml::Navigate(const std::string& anchor) {
    const std::string path = HelpPagePath(tw::Opt.Language);
    // A missing page leaves anchor_ and the page on show untouched.
    if (!QFileInfo(QString::fromStdString(path)).isFile()) {
        tw::ShowBox(tw::BoxKind::Error, tw::Term(661) + "\n" + path);
        return false;
    }
    anchor_ = anchor;
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
    // A leading '#' is dropped: "#TeamMatch" becomes the fragment "TeamMatch".
    url.setFragment(QString::fromStdString(anchor.size() > 1 && anchor[0] == '#' ? anchor.substr(1) : anchor));
    WebBrowser1->setSource(url);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // The page is laid out once the window is shown: only then does the anchor have a place.
    if (!url.fragment().isEmpty()) WebBrowser1->scrollToAnchor(url.fragment());
    return true;
}

void TFormHtml::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(905)));
    tw::SetBitBtnCaption(BitBtn1, 3, tw::Term(3));
    const QSize hint = BitBtn1->sizeHint();
    BitBtn1->resize(std::max(100, hint.width() + 16), std::max(30, hint.height()));
    // Called with null so the layout follows the new button size without a real resize event.
    resizeEvent(nullptr);
    if (isVisible() && !anchor_.empty()) Navigate(anchor_);
}

void TFormHtml::BitBtn1Click() { close(); }

void TFormHtml::resizeEvent(QResizeEvent* event) {
    if (event) QWidget::resizeEvent(event);
    const int buttonH = BitBtn1->height();
    // At 650 by 450 with a 30-pixel button, the browser is 634 by 396 at (8, 8) and the button's
    // top is at 412, leaving 8 pixels on each side of the gap.
    WebBrowser1->setGeometry(Margin, Margin, width() - 2 * Margin, height() - buttonH - 3 * Margin);
    BitBtn1->move((width() - BitBtn1->width()) / 2, height() - Margin - buttonH);
}
