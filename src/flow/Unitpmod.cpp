/*
 * Builds the player-mode dialog: a normal-mode radio button with a picture button, a multi-control
 * radio button, and a sunken panel holding one check box per seat. FormShow presets all of these
 * from tw::Opt, and ModeChanged enables the seat boxes only in multi mode. A click on the picture
 * or on the panel selects the matching mode. Ask runs the dialog modally and, on OK, reads the
 * result through Choice; the options themselves are not written here.
 */
#include "flow/Unitpmod.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "model/captions_qt.h"
#include "model/game.h"
#include "model/notation.h"
#include "model/terms.h"

namespace {
// A small table seen from above: the user's own seat at the bottom, marked.
QPixmap NormalModePicture() {
    // The 56 x 56 size matches the icon size given to BitBtn1, so the picture is not scaled.
    QPixmap p(56, 56);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(10, 80, 36), 1));
    g.setBrush(QColor(18, 112, 52));
    // The half-pixel coordinates put the 1-pixel pen on pixel centres, which keeps the edges sharp
    // under antialiasing.
    g.drawRoundedRect(QRectF(8.5, 8.5, 39, 39), 4, 4);
    g.setPen(QPen(QColor(60, 60, 60), 1));
    // Seats top, left, right and bottom; the table spans 8.5 to 47.5, so each seat sits just
    // outside one of its edges.
    const QRectF seats[4] = {{21.5, 1.5, 13, 9}, {1.5, 21.5, 9, 13}, {45.5, 21.5, 9, 13}, {21.5, 45.5, 13, 9}};
    for (int i = 0; i < 4; ++i) {
        // Index 3 is the bottom seat, which is filled yellow as the user's own.
        g.setBrush(i == 3 ? QColor(255, 214, 0) : QColor(250, 250, 250));
        g.drawRect(seats[i]);
    }
    return p;
}
}  // namespace

TDilgPmod::TDilgPmod(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgPmod");
    setModal(true);
    setFixedSize(300, 300);

    RadioBtnNormal = new QRadioButton(this);
    RadioBtnNormal->setObjectName("RadioBtnNormal");
    RadioBtnNormal->setGeometry(16, 12, 260, 22);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setIcon(NormalModePicture());
    BitBtn1->setIconSize(QSize(56, 56));
    BitBtn1->setGeometry(40, 38, 66, 66);
    connect(BitBtn1, &QPushButton::clicked, this, &TDilgPmod::BitBtn1Click);

    RadioBtnMulti = new QRadioButton(this);
    RadioBtnMulti->setObjectName("RadioBtnMulti");
    RadioBtnMulti->setGeometry(16, 114, 260, 22);
    // The group keeps the two radio buttons exclusive. Only RadioBtnNormal's toggled signal is
    // connected, because any change of mode also toggles that button.
    auto* modes = new QButtonGroup(this);
    modes->addButton(RadioBtnNormal);
    modes->addButton(RadioBtnMulti);
    connect(RadioBtnNormal, &QRadioButton::toggled, this, &TDilgPmod::ModeChanged);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(40, 140, 244, 106);
    // Presses on the panel are caught in eventFilter to switch to multi mode.
    Panel1->installEventFilter(this);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName("Label1");
    Label1->setGeometry(8, 4, 228, 20);
    // The seats where they sit at the table.
    QCheckBox** boxes[4] = {&CheckBoxN, &CheckBoxS, &CheckBoxE, &CheckBoxW};
    const char* names[4] = {"CheckBoxN", "CheckBoxS", "CheckBoxE", "CheckBoxW"};
    // The positions put N at the top, S at the bottom, E on the right and W on the left, in the
    // same N, S, E, W order as the seat index s used by FormShow and Choice.
    const QPoint at[4] = {{86, 26}, {86, 78}, {160, 52}, {12, 52}};
    for (int s = 0; s < 4; ++s) {
        *boxes[s] = new QCheckBox(Panel1);
        (*boxes[s])->setObjectName(names[s]);
        (*boxes[s])->setGeometry(at[s].x(), at[s].y(), 80, 22);
    }

    tw::AddOkCancelButtons(this, QRect(16, 256, 268, 34), OKBtn, CancelBtn);
    // This runs last because it captions widgets that must already exist.
    ApplyTerms();
}

void TDilgPmod::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(550)));
    tw::SetRadioButtonCaption(RadioBtnNormal, 3, tw::Term(552));
    tw::SetRadioButtonCaption(RadioBtnMulti, 3, tw::Term(553));
    tw::SetLabelCaption(Label1, 3, tw::Term(555));
    tw::SetOkCancelCaptions(OKBtn, CancelBtn);
}

void TDilgPmod::FormShow() {
    QCheckBox* boxes[4] = {CheckBoxN, CheckBoxS, CheckBoxE, CheckBoxW};
    for (int s = 0; s < 4; ++s) {
        tw::SetCheckBoxCaption(boxes[s], 3, tw::SeatNameTrimmed(tw::Opt.SymbolNo, s));
        // A box is ticked only when the options are already in multi mode; in normal mode every
        // box starts clear, whatever ControlFlags holds.
        boxes[s]->setChecked(tw::Opt.PlayerMode != tw::ModeNormal && tw::Opt.ControlFlags[s] != 0);
    }
    if (tw::Opt.PlayerMode == tw::ModeNormal)
        RadioBtnNormal->setChecked(true);
    else
        RadioBtnMulti->setChecked(true);
    // Called directly because setChecked emits toggled only when the state changes. If the same
    // button was already checked, the boxes' enabled state would otherwise be left stale.
    ModeChanged();
}

void TDilgPmod::ModeChanged() {
    const bool multi = !RadioBtnNormal->isChecked();
    // Disabled boxes keep their ticks, but Choice ignores them in normal mode.
    for (QCheckBox* b : {CheckBoxN, CheckBoxS, CheckBoxE, CheckBoxW}) b->setEnabled(multi);
}

void TDilgPmod::BitBtn1Click() { RadioBtnNormal->setChecked(true); }

bool TDilgPmod::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel1 && event->type() == QEvent::MouseButtonPress) RadioBtnMulti->setChecked(true);
    // Passing the event on to the base filter lets the press continue as usual.
    return QDialog::eventFilter(watched, event);
}

PlayerModeChoice TDilgPmod::Choice() const {
    PlayerModeChoice c;
    // In normal mode the default struct is returned, with every flag zero.
    if (RadioBtnNormal->isChecked()) return c;
    c.Mode = tw::ModeMulti;
    const QCheckBox* boxes[4] = {CheckBoxN, CheckBoxS, CheckBoxE, CheckBoxW};
    for (int s = 0; s < 4; ++s) c.Flags[s] = boxes[s]->isChecked() ? 1 : 0;
    return c;
}

bool TDilgPmod::Ask(const QPoint& at, PlayerModeChoice& out) {
    // Presets are taken from the options on each call. On Cancel, out is left untouched.
    FormShow();
    move(at);
    if (exec() != QDialog::Accepted) return false;
    out = Choice();
    return true;
}
