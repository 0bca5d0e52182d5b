/*
 * Runs a modal yes/no question with a question icon and three text lines, whose terms depend on
 * the claim state. Prepare fills the lines from three consecutive terms and clears the answer. Ask
 * prepares the dialog, moves it and runs it, returning true only when Yes was clicked. A
 * fixed-size layout sizes the box to its texts, at least 400 wide.
 */
#include "flow/Unitdcls.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "model/captions_qt.h"
#include "model/terms.h"

TDilgDcls::TDilgDcls(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgDcls");
    setModal(true);

    // Laid out around its texts: the box grows with the longest line of the language.
    auto* icon = new QLabel(this);
    icon->setObjectName("IconImage");
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(6);
    QLabel** line[3] = {&Label1, &Label2, &Label3};
    for (int i = 0; i < 3; ++i) {
        *line[i] = new QLabel(this);
        (*line[i])->setObjectName(QString("Label%1").arg(i + 1));
        lines->addWidget(*line[i]);
    }

    auto* buttons = ButtonBox = new QDialogButtonBox(this);
    buttons->setObjectName("ButtonBox");
    BitBtn1 = buttons->addButton(QString(), QDialogButtonBox::YesRole);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = buttons->addButton(QString(), QDialogButtonBox::NoRole);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
    // Enter answers Yes.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TDilgDcls::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TDilgDcls::BitBtn2Click);

    auto* body = new QHBoxLayout;
    body->setSpacing(14);
    body->addWidget(icon, 0, Qt::AlignTop);
    body->addLayout(lines, 1);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(16, 14, 16, 12);
    all->setSpacing(16);
    all->addLayout(body);
    all->addWidget(buttons);
    // SetFixedSize makes the dialog exactly the layout's size hint, so it shrinks or grows
    // whenever the texts change.
    all->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(400);
    ApplyTerms();
}

void TDilgDcls::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(12)));
    tw::SetBitBtnCaption(BitBtn1, 3, tw::Term(4));
    tw::SetBitBtnCaption(BitBtn2, 3, tw::Term(5));
}

void TDilgDcls::Prepare(int claimState) {
    // A claimState of 1 uses terms 67 to 69; any other value uses 70 to 72.
    const int first = claimState == 1 ? 67 : 70;
    tw::SetLabelCaption(Label1, 3, tw::Term(first));
    tw::SetLabelCaption(Label2, 3, tw::Term(first + 1));
    tw::SetLabelCaption(Label3, 3, tw::Term(first + 2));
    // Recomputes the size for the new texts before the dialog is moved and shown.
    layout()->activate();
    // Reset so that Escape or a closed window answers No.
    accepted_ = false;
}

bool TDilgDcls::Ask(int claimState, const QPoint& at) {
    Prepare(claimState);
    move(at);
    exec();
    // Returns the flag rather than exec's result; only BitBtn1 sets it true.
    return accepted_;
}

void TDilgDcls::BitBtn1Click() {
    accepted_ = true;
    accept();
}

void TDilgDcls::BitBtn2Click() {
    accepted_ = false;
    reject();
}
