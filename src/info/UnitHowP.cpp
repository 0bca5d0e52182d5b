/*
 * Builds a non-modal, always-on-top window with a title, eight instruction lines, a warning and a
 * "show each time" box. ApplyTerms places each widget at fixed offsets and sizes the window to the
 * widest label, so it must run after every change of terms. FormShow presets the box from the
 * settings file and brings the window to the front; done stores the box again and clears the
 * ShowInfo held in memory.
 */
#include "info/UnitHowP.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "model/captions_qt.h"
#include "model/game.h"
#include "model/settings.h"
#include "model/terms.h"

TDilgHowP::TDilgHowP(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgHowP");
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(false);

    TitleLabel = new QLabel(this);
    TitleLabel->setObjectName("TitleLabel");
    for (int i = 0; i < 8; ++i) {
        Label[i] = new QLabel(this);
        Label[i]->setObjectName(QString("Label%1").arg(i + 1));
    }
    WarningLabel = new QLabel(this);
    WarningLabel->setObjectName("WarningLabel");
    WarningLabel->setStyleSheet("color: #b00000;");
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName("CheckBox1");

    buttons_ = new QDialogButtonBox(this);
    buttons_->setObjectName("ButtonBox");
    OKBtn = buttons_->addButton(QDialogButtonBox::Ok);
    OKBtn->setObjectName("OKBtn");
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    ApplyTerms();
}

void TDilgHowP::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(270)));
    tw::SetLabelCaption(TitleLabel, 1, tw::Term(270));
    TitleLabel->move(20, 14);
    TitleLabel->adjustSize();
    // Lines step 22 pixels from 50, so after eight of them y is 226: the warning goes at 234, the
    // box at 270, the buttons at 302, and the window is 348 high.
    int y = 50, width = TitleLabel->width();
    for (int i = 0; i < 8; ++i) {
        tw::SetLabelCaption(Label[i], 3, tw::Term(272 + i));
        Label[i]->move(24, y);
        Label[i]->adjustSize();
        width = std::max(width, Label[i]->width());
        y += 22;
    }
    tw::SetLabelCaption(WarningLabel, 3, tw::Term(280));
    WarningLabel->move(24, y + 8);
    WarningLabel->adjustSize();
    width = std::max(width, WarningLabel->width());

    tw::SetCheckBoxCaption(CheckBox1, 3, tw::Term(285));
    CheckBox1->move(20, y + 44);
    CheckBox1->adjustSize();

    tw::SetButtonCaption(OKBtn, 3, tw::Term(1));
    const int w = std::max(width + 48, 360);
    buttons_->setGeometry(20, y + 76, w - 40, 34);
    setFixedSize(w, y + 122);
}

void TDilgHowP::FormShow() {
    // Only a hidden window is preset, so a second call while it is open keeps the user's tick.
    if (!isVisible()) CheckBox1->setChecked(tw::ReadShowInfo() == 1);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        move(desk.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
}

void TDilgHowP::done(int result) {
    tw::WriteShowInfo(CheckBox1->isChecked() ? 1 : 0);
    // Cleared whatever the tick, so this run does not show the window again.
    tw::Opt.ShowInfo = 0;
    QDialog::done(result);
}
