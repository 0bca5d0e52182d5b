/*
 * Builds the modal About box: a card picture when the pictures are loaded, the version line, three
 * lines of terms and OK. ApplyTerms measures each label after setting its text and places the next
 * one below it, sizing the box to the widest line. FormShow centres the box on its parent and
 * blocks until it closes.
 */
#include "info/Unitabou.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "flow/pictures_qt.h"
#include "info/UnitOinf.h"
#include "model/terms.h"

namespace {
constexpr int Margin = 20, LineStep = 24;
}

TDilgAbou::TDilgAbou(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgAbou");
    setModal(true);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    VersionLabel = new QLabel(this);
    VersionLabel->setObjectName("VersionLabel");
    // Pointers to the members let one loop create all three labels.
    QLabel** lines[3] = {&Label1, &Label2, &Label3};
    for (int i = 0; i < 3; ++i) {
        *lines[i] = new QLabel(this);
        (*lines[i])->setObjectName(QString("Label%1").arg(i + 1));
    }
    OKBtn = new QPushButton(this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    ApplyTerms();
}

void TDilgAbou::ApplyTerms() {
    using tw::Term;
    setWindowTitle(tw::Q(Term(910)));
    // The card of the table, when the pictures are there.
    const QPixmap& ace = tw::Pictures().Face[3 * 13];
    int left = Margin;
    // Without the picture, the text starts at the left margin instead of beside it.
    if (!ace.isNull()) {
        Image1->setPixmap(ace.scaledToHeight(96, Qt::SmoothTransformation));
        Image1->adjustSize();
        Image1->move(Margin, Margin);
        left = Image1->x() + Image1->width() + Margin;
    }
    Image1->setVisible(!ace.isNull());
    tw::SetLabelCaption(VersionLabel, 1, tw::VersionLine());
    VersionLabel->adjustSize();
    VersionLabel->move(left, Margin);
    int right = VersionLabel->x() + VersionLabel->width();
    int y = VersionLabel->y() + VersionLabel->height() + 14;
    const int terms[3] = {252, 253, 254};
    QLabel* lines[3] = {Label1, Label2, Label3};
    for (int i = 0; i < 3; ++i) {
        tw::SetLabelCaption(lines[i], 3, Term(terms[i]));
        lines[i]->adjustSize();
        lines[i]->move(left, y);
        right = std::max(right, lines[i]->x() + lines[i]->width());
        // Each line takes at least 24 pixels; taller text takes its height plus 4.
        y += std::max(LineStep, lines[i]->height() + 4);
    }
    tw::SetButtonCaption(OKBtn, 3, Term(1));
    OKBtn->resize(std::max(100, OKBtn->sizeHint().width() + 16), std::max(30, OKBtn->sizeHint().height()));
    const int w = right + Margin;
    // y is raised to the picture's bottom only when Image1 reports itself visible, then 16 pixels
    // of space are added above OK.
    y = std::max(y, Image1->isVisible() ? Image1->y() + Image1->height() : 0) + 16;
    OKBtn->move((w - OKBtn->width()) / 2, y);
    setFixedSize(w, y + OKBtn->height() + Margin);
}

void TDilgAbou::FormShow() {
    if (QWidget* p = parentWidget()) move(p->geometry().center() - QPoint(width() / 2, height() / 2));
    exec();
}
