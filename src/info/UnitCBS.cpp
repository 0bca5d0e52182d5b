/*
 * Builds a modal box that names another program, describes it in five lines of terms and links to
 * its web page. ApplyTerms fills every caption from the terms in use and places the widgets by
 * hand from their measured sizes, so it must run again whenever the texts may have changed.
 * FormShow reapplies them, centres the box on its parent and blocks in exec until OK accepts.
 */
#include "info/UnitCBS.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "info/UnitOinf.h"
#include "model/game.h"
#include "model/terms.h"

namespace {
constexpr int Margin = 20;
}

TDilgSBC::TDilgSBC(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgSBC");
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    LinkLabel = new QLabel(this);
    LinkLabel->setObjectName("LinkLabel");
    // The label's href is not used; the click slot fetches the address again.
    connect(LinkLabel, &QLabel::linkActivated, this, &TDilgSBC::LinkLabelClick);
    OKBtn = new QPushButton(this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    ApplyTerms();
}

void TDilgSBC::ApplyTerms() {
    using tw::Term;
    setWindowTitle(tw::Q(Term(900)));
    tw::SetLabelCaption(Label1, 1, tw::ProductLine(tw::Opt.Language));
    Label1->adjustSize();
    Label1->move(Margin, Margin);
    tw::SetLabelCaption(Label2, 3,
                        Term(258) + "\n" + Term(259) + "\n" + Term(260) + "\n" + Term(261) + "\n" + Term(262));
    Label2->adjustSize();
    Label2->move(Margin, Label1->y() + Label1->height() + 12);
    int y = Label2->y() + Label2->height() + 10;
    tw::SetLinkLabel(LinkLabel, tw::Opt.Language);
    LinkLabel->move(Margin, y);
    // A hidden link takes no room, so the button then sits right under the description.
    if (!LinkLabel->isHidden()) y += LinkLabel->height() + 10;
    tw::SetButtonCaption(OKBtn, 3, Term(1));
    OKBtn->resize(std::max(100, OKBtn->sizeHint().width() + 16), std::max(30, OKBtn->sizeHint().height()));
    // The box is as wide as the widest shown text, at least 300, plus both margins; with 250-pixel
    // labels it is 340 wide and a 100-pixel OK sits at x 120.
    const int w =
        std::max({Label1->width(), Label2->width(), LinkLabel->isHidden() ? 0 : LinkLabel->width(), 300}) + 2 * Margin;
    OKBtn->move((w - OKBtn->width()) / 2, y + 8);
    setFixedSize(w, OKBtn->y() + OKBtn->height() + Margin);
}

void TDilgSBC::FormShow() {
    // The address may have been set in the settings file since the window was made.
    ApplyTerms();
    if (QWidget* p = parentWidget()) move(p->geometry().center() - QPoint(width() / 2, height() / 2));
    exec();
}

void TDilgSBC::LinkLabelClick() { tw::OpenWebPage(tw::Opt.Language); }
