#include "flow/Unitdcls.h"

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
    setFixedSize(400, 156);

    auto* icon = new QLabel(this);
    icon->setObjectName("IconImage");
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    icon->setGeometry(16, 18, 32, 32);
    QLabel** lines[3] = {&Label1, &Label2, &Label3};
    for (int i = 0; i < 3; ++i) {
        *lines[i] = new QLabel(this);
        (*lines[i])->setObjectName(QString("Label%1").arg(i + 1));
        (*lines[i])->setGeometry(62, 14 + 24 * i, 326, 22);
    }

    auto* buttons = ButtonBox = new QDialogButtonBox(this);
    buttons->setObjectName("ButtonBox");
    BitBtn1 = buttons->addButton(QString(), QDialogButtonBox::YesRole);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = buttons->addButton(QString(), QDialogButtonBox::NoRole);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
    BitBtn1->setDefault(true);
    buttons->setGeometry(62, 106, 326, 36);
    connect(BitBtn1, &QPushButton::clicked, this, &TDilgDcls::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TDilgDcls::BitBtn2Click);
    ApplyTerms();
}

void TDilgDcls::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(12)));
    tw::SetBitBtnCaption(BitBtn1, 3, tw::Term(4));
    tw::SetBitBtnCaption(BitBtn2, 3, tw::Term(5));
}

void TDilgDcls::Prepare(int claimState) {
    const int first = claimState == 1 ? 67 : 70;
    tw::SetLabelCaption(Label1, 3, tw::Term(first));
    tw::SetLabelCaption(Label2, 3, tw::Term(first + 1));
    tw::SetLabelCaption(Label3, 3, tw::Term(first + 2));
    // As wide as the longest line of the language in use.
    int w = 326;
    for (QLabel* l : {Label1, Label2, Label3}) w = std::max(w, l->sizeHint().width());
    for (QLabel* l : {Label1, Label2, Label3}) l->resize(w, l->height());
    setFixedSize(62 + w + 12, height());
    ButtonBox->setGeometry(62, 106, w, 36);
    accepted_ = false;
}

bool TDilgDcls::Ask(int claimState, const QPoint& at) {
    Prepare(claimState);
    move(at);
    exec();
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
