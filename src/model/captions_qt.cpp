/*
 * Turns texts from the language file into widget captions. Each setter pairs a UTF-8 text with the
 * font of one of four font slots. The OK/Cancel helpers build a dialog's button box from terms 1
 * and 2. ApplyTermsToAllWindows reaches every live window that implements TermsUser after a
 * language change.
 */
#include "model/captions_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "model/terms.h"

namespace tw {

QFont SlotFont(int slot) {
    // Any slot outside 1..4 falls back to slot 3, so SlotFont(0) and SlotFont(7) both give the
    // slot 3 font.
    const FontSlot& f = FontSlots[(slot >= 1 && slot <= 4) ? slot : 3];
    QFont font(QString::fromStdString(f.Name));
    font.setBold(f.Bold);
    // Height mode sets a pixel size and size mode sets a point size; a non-positive stored value
    // becomes 13 pixels or 10 points respectively.
    if (f.UseHeight)
        font.setPixelSize(f.Height > 0 ? f.Height : 13);
    else
        font.setPointSize(f.Size > 0 ? f.Size : 10);
    return font;
}

namespace {
template <class Control>
void Apply(Control* c, int slot, const std::string& text) {
    c->setText(Q(text));
    c->setFont(SlotFont(slot));
}
}  // namespace

void SetLabelCaption(QLabel* control, int slot, const std::string& text) { Apply(control, slot, text); }
void SetButtonCaption(QPushButton* control, int slot, const std::string& text) { Apply(control, slot, text); }
// Gets exactly the same treatment as SetButtonCaption.
void SetBitBtnCaption(QPushButton* control, int slot, const std::string& text) { Apply(control, slot, text); }
void SetRadioButtonCaption(QRadioButton* control, int slot, const std::string& text) { Apply(control, slot, text); }
void SetCheckBoxCaption(QCheckBox* control, int slot, const std::string& text) { Apply(control, slot, text); }

// The box is a child of the dialog, so Qt deletes it with the dialog; ok and cancel are returned
// through the reference parameters.
QDialogButtonBox* AddOkCancelButtons(QDialog* dialog, const QRect& geometry, QPushButton*& ok, QPushButton*& cancel) {
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->setObjectName("ButtonBox");
    ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName("OKBtn");
    cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName("CancelBtn");
    SetOkCancelCaptions(ok, cancel);
    buttons->setGeometry(geometry);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void SetOkCancelCaptions(QPushButton* ok, QPushButton* cancel) {
    SetButtonCaption(ok, 3, Term(1));
    SetButtonCaption(cancel, 3, Term(2));
}

void ApplyTermsToAllWindows() {
    // Collected first: a window may create or delete widgets while it applies its texts.
    std::vector<QPointer<QWidget>> users;
    // Widgets are gathered as QPointers, which become null if a widget is deleted while another
    // applies its texts; null entries are skipped below.
    for (QWidget* w : QApplication::allWidgets())
        if (dynamic_cast<TermsUser*>(w)) users.emplace_back(w);
    for (const QPointer<QWidget>& w : users)
        if (w) dynamic_cast<TermsUser*>(w.data())->ApplyTerms();
}

void SetGroupBoxCaption(QGroupBox* control, int slot, const std::string& text) {
    control->setTitle(Q(text));
    control->setFont(SlotFont(slot));
}
// A radio group is a plain group box here, so its caption is set exactly like one.
void SetRadioGroupCaption(QGroupBox* control, int slot, const std::string& text) {
    SetGroupBoxCaption(control, slot, text);
}

}  // namespace tw
