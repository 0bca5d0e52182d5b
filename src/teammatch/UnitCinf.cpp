/*
 * A modal yes-or-no question with a question icon, two lines of text and a tick box, its texts
 * taken from the terms in use. The constructor builds the children and then calls ApplyTerms, so
 * the box is measured and sized before it is first shown. Ask loads the tick, centres the box on
 * the parent, runs it modally and hands the tick back.
 */
#include "teammatch/UnitCinf.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "model/captions_qt.h"
#include "model/terms.h"

namespace {
// Pixels: the texts start right of the icon, at 14 + 32 + 12 = 58.
constexpr int Margin = 14, IconSize = 32, Gap = 12;
}  // namespace

TDilgCinf::TDilgCinf(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgCinf");
    setModal(true);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(IconSize, IconSize));
    Image1->setGeometry(Margin, Margin, IconSize, IconSize);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    // The default button, so Enter answers Yes.
    Button1->setDefault(true);
    Button2 = new QPushButton(this);
    Button2->setObjectName("Button2");
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    ApplyTerms();
}

void TDilgCinf::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(12)));
    tw::SetLabelCaption(Label1, 3, tw::Term(500));
    tw::SetLabelCaption(Label2, 3, tw::Term(501));
    tw::SetCheckBoxCaption(CheckBox1, 3, tw::Term(285));
    tw::SetButtonCaption(Button1, 3, tw::Term(4));
    tw::SetButtonCaption(Button2, 3, tw::Term(5));

    // Laid out for the texts of the language in use.
    const int textLeft = Margin + IconSize + Gap;
    Label1->adjustSize();
    Label2->adjustSize();
    CheckBox1->adjustSize();
    Label1->move(textLeft, Margin);
    Label2->move(textLeft, Label1->geometry().bottom() + 6);
    CheckBox1->move(textLeft, Label2->geometry().bottom() + 14);
    // Both buttons share one width: the wider size hint, but at least 88.
    const int buttonWidth = std::max({88, Button1->sizeHint().width(), Button2->sizeHint().width()});
    const int buttonHeight = std::max(30, Button1->sizeHint().height());
    const int textRight =
        std::max({Label1->geometry().right(), Label2->geometry().right(), CheckBox1->geometry().right()});
    // The wider of the text and the button pair with its gap, plus the right margin; the 1 makes
    // up for right() being left + width - 1. Texts ending at 300 with 88-wide buttons give
    // max(300, 58 + 176 + 12) + 15 = 315.
    const int w = std::max(textRight, textLeft + 2 * buttonWidth + Gap) + Margin + 1;
    const int buttonsTop = CheckBox1->geometry().bottom() + 16;
    // The pair is centred on w / 2 with Gap between: for w = 315, Button1 starts at 157 - 6 - 88 =
    // 63 and Button2 at 163.
    Button1->setGeometry(w / 2 - Gap / 2 - buttonWidth, buttonsTop, buttonWidth, buttonHeight);
    Button2->setGeometry(w / 2 + Gap / 2, buttonsTop, buttonWidth, buttonHeight);
    setFixedSize(w, buttonsTop + buttonHeight + Margin);
}

bool TDilgCinf::Ask(bool& showEachTime) {
    CheckBox1->setChecked(showEachTime);
    // Moves the box so that its centre meets the parent's centre.
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    const bool yes = exec() == QDialog::Accepted;
    // Read back whatever the answer, so a No keeps a changed tick too.
    showEachTime = CheckBox1->isChecked();
    return yes;
}
