/*
 * Lists the session's deals as check boxes and saves or prints the checked ones. The selection is
 * shared through tw::Game.Records.SaveSelected: Prepare clears it, and TakeSelection refills it
 * from the boxes just before use. The Save path hands those flags to SaveOptionsDialog and
 * tw::SaveHandRecords; the Print path hands them to a print document. Save and Print buttons
 * occupy one place, and Prepare shows the one that matches the purpose. Run chains Prepare with a
 * modal exec beside the main window.
 */
#include "deal/Unitsvhn.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>

#include "deal/Unitfop1.h"
#include "deal/hand_records.h"
#include "deal/save_options.h"
#include "engine/engine.h"
#include "model/captions_qt.h"
#include "model/game.h"
#include "model/print_qt.h"
#include "model/terms.h"
#include "platform/platform.h"

namespace {
// Eight boxes per column in four columns gives room for all 32. RowHeight is the smallest row step
// in pixels.
constexpr int PerColumn = 8, Margin = 10, Inner = 12, RowHeight = 24;

// The deals of the session (at most 32).
int SessionDealCount() { return std::clamp(tw::Game.NumberOfDeals, 0, tw::MaxDeals); }
}  // namespace

TDilgSvHn::TDilgSvHn(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgSvHn");
    setModal(true);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    // All 32 boxes are created once; Prepare hides those beyond the session.
    for (int i = 0; i < 32; ++i) {
        CheckBox[i] = new QCheckBox(GroupBox1);
        CheckBox[i]->setObjectName(QString("CheckBox%1").arg(i + 1));
    }
    QPushButton** const button[] = {&BitBtn1, &BitBtn5, &BitBtn2, &BitBtn3, &BitBtn4};
    const char* const name[] = {"BitBtn1", "BitBtn5", "BitBtn2", "BitBtn3", "BitBtn4"};
    for (int i = 0; i < 5; ++i) {
        *button[i] = new QPushButton(this);
        (*button[i])->setObjectName(name[i]);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &TDilgSvHn::BitBtn1Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TDilgSvHn::BitBtn5Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &TDilgSvHn::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TDilgSvHn::BitBtn4Click);
    ApplyTerms();
}

// All 32 shared flags are cleared, so a selection from an earlier opening is lost.
void TDilgSvHn::Prepare(Purpose purpose) {
    purpose_ = purpose;
    BitBtn1->setVisible(purpose == Purpose::Save);
    BitBtn5->setVisible(purpose == Purpose::Print);
    BitBtn1->setDefault(purpose == Purpose::Save);
    BitBtn5->setDefault(purpose == Purpose::Print);

    // Every flag cleared; one unchecked box per deal of the session.
    const int n = SessionDealCount();
    for (int i = 0; i < 32; ++i) {
        tw::Game.Records.SaveSelected[i] = 0;
        CheckBox[i]->setChecked(false);
        CheckBox[i]->setVisible(i < n);
    }
    ApplyTerms();
}

void TDilgSvHn::ApplyTerms() {
    const bool save = purpose_ == Purpose::Save;
    setWindowTitle(tw::Q(tw::Term(save ? 360 : 361)));
    tw::SetGroupBoxCaption(GroupBox1, 3, tw::Term(186));
    QPushButton* const button[] = {BitBtn1, BitBtn5, BitBtn2, BitBtn3, BitBtn4};
    // The caption terms follow the order of the button array, one for one.
    const int caption[] = {363, 366, 2, 364, 365};
    for (int i = 0; i < 5; ++i) tw::SetBitBtnCaption(button[i], 3, tw::Term(caption[i]));

    const int n = SessionDealCount();
    int columnWidth = 90;
    for (int i = 0; i < n; ++i) {
        // Each caption is term 352 followed by the deal's board number. Columns are as wide as the
        // widest caption plus 12, and at least 90.
        tw::SetCheckBoxCaption(CheckBox[i], 3, tw::Term(352) + " " + std::to_string(tw::Game.Records.BoardNo[i]));
        CheckBox[i]->adjustSize();
        columnWidth = std::max(columnWidth, CheckBox[i]->width() + 12);
    }

    // Four columns of eight boxes, the buttons below.
    const int top = GroupBox1->fontMetrics().height() + 8;
    const int rowHeight = std::max(RowHeight, CheckBox[0]->sizeHint().height() + 4);
    for (int i = 0; i < 32; ++i)
        CheckBox[i]->move(Inner + (i / PerColumn) * columnWidth, top + (i % PerColumn) * rowHeight);
    int groupWidth = 2 * Inner + 4 * columnWidth;
    // The row reads left to right as Save or Print, Clear, Select All, Cancel. It is placed from
    // the right edge leftwards, so Cancel ends up rightmost.
    std::vector<QPushButton*> row{save ? BitBtn1 : BitBtn5, BitBtn3, BitBtn4, BitBtn2};
    int buttonWidth = 96;
    for (QPushButton* b : row) {
        b->adjustSize();
        buttonWidth = std::max(buttonWidth, b->width() + 8);
    }
    // The group box widens when the four buttons and their three 8-pixel gaps need more room than
    // the columns.
    groupWidth = std::max(groupWidth, 4 * buttonWidth + 3 * 8);
    const int groupHeight = top + PerColumn * rowHeight + 6;
    GroupBox1->setGeometry(Margin, Margin, groupWidth, groupHeight);
    const int by = Margin + groupHeight + 12;
    int x = Margin + groupWidth - buttonWidth;
    for (auto it = row.rbegin(); it != row.rend(); ++it, x -= buttonWidth + 8)
        (*it)->setGeometry(x, by, buttonWidth, 30);
    // Save and Print share their place.
    (save ? BitBtn5 : BitBtn1)->setGeometry(row.front()->geometry());
    setFixedSize(groupWidth + 2 * Margin, by + 30 + Margin);
}

void TDilgSvHn::Run(Purpose purpose, QWidget* mainWindow) {
    Prepare(purpose);
    // The dialog opens 30 pixels right and 90 pixels down from the main window's frame corner.
    if (mainWindow) move(mainWindow->frameGeometry().topLeft() + QPoint(30, 90));
    exec();
}

void TDilgSvHn::BitBtn3Click() {
    // Only boxes of session deals are touched; the hidden boxes stay as they are.
    for (int i = 0; i < SessionDealCount(); ++i) CheckBox[i]->setChecked(false);
}

void TDilgSvHn::BitBtn4Click() {
    for (int i = 0; i < SessionDealCount(); ++i) CheckBox[i]->setChecked(true);
}

// Flags beyond the session count are always set to 0, whatever their hidden boxes hold.
bool TDilgSvHn::TakeSelection() {
    bool any = false;
    for (int i = 0; i < 32; ++i) {
        tw::Game.Records.SaveSelected[i] = i < SessionDealCount() && CheckBox[i]->isChecked();
        any = any || tw::Game.Records.SaveSelected[i];
    }
    return any;
}

void TDilgSvHn::BitBtn1Click() {
    // 1.-2. The checked deals, then where they go.
    if (!TakeSelection()) {
        reject();
        return;
    }
    bool handFileType = true;
    // This may change tw::LastHandRecordFile, and it sets the file type to use.
    const int choice = SaveOptionsDialog(tw::LastHandRecordFile, tw::SaveModeHandRecords, this, &handFileType);
    // 3.-4. Read the file appended to, write it with the deals renumbered.
    if (choice != tw::SaveNothing)
        tw::SaveHandRecords(tw::LastHandRecordFile, choice, tw::Game.Records.SaveSelected,
                            handFileType ? tw::DealFileFormat::Hand : tw::DealFileFormat::Pbn);
    // The dialog is accepted even when the save options were cancelled.
    accept();
}

void TDilgSvHn::BitBtn5Click() {
    if (!TakeSelection()) {
        reject();
        return;
    }
    tw::PrintWithDialog(this, tw::HandRecordsPrintDocument(tw::Game.Records.SaveSelected, tw::DateTimeText(),
                                                           tw::Opt.SymbolNo, tw::Opt.TenAsT()));
    accept();
}

// The flags are refreshed from the boxes and printed, whatever TakeSelection returns.
void TDilgSvHn::PrintHands(QPrinter& printer) {
    TakeSelection();
    tw::PrintOnPrinter(printer, tw::HandRecordsPrintDocument(tw::Game.Records.SaveSelected, tw::DateTimeText(),
                                                             tw::Opt.SymbolNo, tw::Opt.TenAsT()));
}
