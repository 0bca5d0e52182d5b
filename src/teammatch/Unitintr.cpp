/*
 * A modeless wait box with an information icon, three lines of text and one button that calls
 * tw::ForceContinueClick. ShowWait and CloseWait are a pair around the override cursor. The
 * waiting_ flag makes CloseWait restore the cursor only once for each ShowWait. While waiting,
 * close events are ignored and reject does nothing, so CloseWait is the only way to take the box
 * down.
 */
#include "teammatch/Unitintr.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "model/captions_qt.h"
#include "model/terms.h"
#include "teammatch/team_match.h"

namespace {
constexpr int Margin = 16, IconSize = 32, Gap = 14;
}  // namespace

// Customized window flags with only the title hint, so the title bar shows no close button.
TDilgIntr::TDilgIntr(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("DilgIntr");
    setModal(false);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(IconSize, IconSize));
    Image1->setGeometry(Margin, Margin, IconSize, IconSize);
    // Addresses of the members, so the loop can store each new label in its own field.
    QLabel** labels[3] = {&Label1, &Label2, &Label3};
    for (int i = 0; i < 3; ++i) {
        *labels[i] = new QLabel(this);
        (*labels[i])->setObjectName(QString("Label%1").arg(i + 1));
    }
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    connect(BitBtn1, &QPushButton::clicked, this, &TDilgIntr::BitBtn1Click);
    ApplyTerms();
}

void TDilgIntr::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(11)));
    QLabel* labels[3] = {Label1, Label2, Label3};
    const int textLeft = Margin + IconSize + Gap;
    int y = Margin + 4;
    int right = 0;
    for (int i = 0; i < 3; ++i) {
        QLabel* l = labels[i];
        // Terms 345, 346 and 347 go to Label1, Label2 and Label3.
        tw::SetLabelCaption(l, 3, tw::Term(345 + i));
        l->adjustSize();
        // The first line stands apart from the two that ask for the button.
        l->move(textLeft, y);
        // y becomes the top of the next label; after the last one it is that label's bottom + 4.
        y = l->geometry().bottom() + (i == 0 ? 12 : 4);
        right = std::max(right, l->geometry().right());
    }
    tw::SetBitBtnCaption(BitBtn1, 3, tw::Term(348));
    // At least 160 wide, with 12 pixels of room on each side of the caption.
    const int buttonWidth = std::max(160, BitBtn1->sizeHint().width() + 24);
    const int buttonHeight = std::max(32, BitBtn1->sizeHint().height());
    // The width comes from the widest label alone; the button is centred within it.
    const int w = right + Margin + 1;
    BitBtn1->setGeometry((w - buttonWidth) / 2, y + 12, buttonWidth, buttonHeight);
    setFixedSize(w, BitBtn1->geometry().bottom() + Margin + 1);
    // An open box stays centred on the main window.
    if (isVisible() && parentWidget()) move(parentWidget()->geometry().center() - rect().center());
}

void TDilgIntr::ShowWait() {
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    waiting_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    show();
    raise();
}

void TDilgIntr::CloseWait() {
    // A CloseWait with no ShowWait before it, or a second one, changes nothing, so the cursor is
    // never restored once too often.
    if (!waiting_) return;
    waiting_ = false;
    QApplication::restoreOverrideCursor();
    hide();
}

void TDilgIntr::BitBtn1Click() { tw::ForceContinueClick(); }

// Escape goes through reject, so with this empty override it neither closes nor hides the box.
void TDilgIntr::reject() {}

void TDilgIntr::closeEvent(QCloseEvent* event) {
    // After CloseWait, a close goes through as usual.
    if (waiting_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
