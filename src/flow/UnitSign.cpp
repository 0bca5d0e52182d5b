/*
 * Builds the modal Signals dialog: two exclusive radio buttons choose whether signals are used,
 * twelve convention lines (headings bold, the rest with round bullets) follow, then an Ace/King
 * pair for the lead from ace-king. FormShow presets the buttons from tw::Opt and then calls
 * SignalsChanged, so the lines start lit or dimmed to match. Ask runs FormShow, places and runs
 * the dialog, and on OK copies the buttons into a SignalsChoice. Nothing here writes the options
 * back; the result goes only to the caller of Ask.
 */
#include "flow/UnitSign.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "flow/UnitMain.h"
#include "model/captions_qt.h"
#include "model/game.h"
#include "model/terms.h"

namespace {
// The conventions, as the computer players follow them; a line without a bullet is a heading.
struct Line {
    const char* Text;
    bool Bullet;
};
// Exactly twelve entries, matching Label[12], Bullet[12] and every loop bound of 12. A heading
// (Bullet false) gets no shape, so its Bullet slot stays null.
const Line Lines[12] = {
    {"Leads:", false},
    {"Highest From Honor Sequence", true},
    {"Higher Card From Doubleton", true},
    {"Lowest From Hxx   (H=Honor Card)", true},
    {"Fourth Highest From Hxxx...", true},
    {"Highest From xxx...", true},
    {"Following Suit:", false},
    {"The Lowest From Sequence", true},
    {"Partner's Suit Returned at Notrump: Higher From Two, Else Third", true},
    {"Attitude Signals:", false},
    {"A Relatively High Small Card Shows Interest in the Suit.", true},
    {"A Low Small Card Shows Disinterest.", true},
};
// Lit bullet colour while signals are in use, grey while they are not.
const QColor BulletOn(255, 214, 0);
const QColor BulletOff(192, 192, 192);

// "S&ignals..." as a window title.
QString Caption() {
    // Every '&' is removed and then trailing dots are chopped one at a time, so "S&ignals..." ends
    // up as "Signals".
    QString t = tw::Q(tw::Term(145));
    t.remove('&');
    while (t.endsWith('.')) t.chop(1);
    return t;
}
}  // namespace

TDilgSign::TDilgSign(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgSign");
    setModal(true);
    // Only a first size; it is replaced once the height of the line list is known.
    setFixedSize(470, 458);

    RadioButton1 = new QRadioButton("No Signals", this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setGeometry(16, 12, 430, 22);
    RadioButton2 = new QRadioButton("Use the Following Signals", this);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton2->setGeometry(16, 38, 430, 22);
    // The group makes the two buttons exclusive. Checking RadioButton1 unchecks RadioButton2,
    // which emits toggled(false), so one connection covers both choices.
    auto* use = new QButtonGroup(this);
    use->addButton(RadioButton1);
    use->addButton(RadioButton2);
    connect(RadioButton2, &QRadioButton::toggled, this, &TDilgSign::SignalsChanged);

    // y starts below the two radio buttons and grows 22 per line: after twelve lines it is 66 + 12
    // * 22 = 330.
    int y = 66;
    for (int i = 0; i < 12; ++i) {
        const bool bullet = Lines[i].Bullet;
        Label[i] = new QLabel(tw::Q(Lines[i].Text), this);
        Label[i]->setObjectName(QString("Label%1").arg(i + 1));
        // Bullet lines are indented to 58 to leave room for their 8-pixel circle at x 44; headings
        // start at 40.
        Label[i]->setGeometry(bullet ? 58 : 40, y, 400, 20);
        if (!bullet) {
            QFont f = Label[i]->font();
            f.setBold(true);
            Label[i]->setFont(f);
        } else {
            Bullet[i] = new TShape(TShape::Circle, BulletOn, QColor(90, 90, 90), this);
            Bullet[i]->setObjectName(QString("Shape%1").arg(i + 1));
            Bullet[i]->setGeometry(44, y + 6, 8, 8);
        }
        y += 22;
    }

    LeadLabel = new QLabel("Lead From AK:", this);
    LeadLabel->setObjectName("LeadLabel");
    LeadLabel->setGeometry(16, y + 10, 130, 22);
    RadioButton3 = new QRadioButton("Ace", this);
    RadioButton3->setObjectName("RadioButton3");
    RadioButton3->setGeometry(150, y + 10, 80, 22);
    RadioButton4 = new QRadioButton("King", this);
    RadioButton4->setObjectName("RadioButton4");
    RadioButton4->setGeometry(236, y + 10, 80, 22);
    auto* lead = new QButtonGroup(this);
    lead->addButton(RadioButton3);
    lead->addButton(RadioButton4);

    Label13 = new QLabel("The computer players always play by these conventions and signals.", this);
    Label13->setObjectName("Label13");
    Label13->setGeometry(16, y + 40, 440, 20);
    Label13->setWordWrap(true);

    tw::AddOkCancelButtons(this, QRect(16, y + 72, 438, 34), OKBtn, CancelBtn);
    // Final height from y: 330 + 118 = 448, i.e. the button row at 402 plus its height of 34 and a
    // margin of 12.
    setFixedSize(470, y + 118);
    ApplyTerms();
}

void TDilgSign::ApplyTerms() {
    setWindowTitle(Caption());
    tw::SetOkCancelCaptions(OKBtn, CancelBtn);
}

void TDilgSign::FormShow() {
    // Only the value 1 selects "Use the Following Signals"; any other value selects "No Signals".
    // LeadFromAK works the same way for Ace and King.
    if (tw::Opt.TrustSignals == 1)
        RadioButton2->setChecked(true);
    else
        RadioButton1->setChecked(true);
    if (tw::Opt.LeadFromAK == 1)
        RadioButton3->setChecked(true);
    else
        RadioButton4->setChecked(true);
    // Called directly because setChecked emits toggled only when the state actually changes, and
    // the lines must match the preset in every case.
    SignalsChanged();
}

void TDilgSign::SignalsChanged() {
    const bool on = RadioButton2->isChecked();
    for (int i = 0; i < 12; ++i) {
        Label[i]->setEnabled(on);
        // The null check skips headings, which have no bullet.
        if (Bullet[i]) Bullet[i]->setBrush(on ? BulletOn : BulletOff);
    }
}

SignalsChoice TDilgSign::Choice() const {
    SignalsChoice c;
    // After FormShow one of the pair is always checked, so this is true exactly when "Use the
    // Following Signals" is chosen.
    c.TrustSignals = !RadioButton1->isChecked();
    c.LeadAceFromAK = RadioButton3->isChecked();
    return c;
}

bool TDilgSign::Ask(const QPoint& at, SignalsChoice& out) {
    FormShow();
    move(at);
    // On Cancel or a closed window, out is left untouched.
    if (exec() != QDialog::Accepted) return false;
    out = Choice();
    return true;
}
