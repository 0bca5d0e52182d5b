/*
 * Modal box that shows a contract and its declarer. Fill writes the captions and either the
 * contract's bid picture or, when no picture matches, the contract text. ShowFor fills the box,
 * places it and runs it. ApplyTerms sets only the texts that do not depend on the contract, so
 * Fill must run before each showing.
 */
#include "flow/UnitCont.h"

#include <QLabel>
#include <QPushButton>

#include "flow/pictures_qt.h"
#include "flow/table_layout.h"
#include "model/captions_qt.h"
#include "model/game.h"
#include "model/notation.h"
#include "model/terms.h"

TDilgCont::TDilgCont(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgCont");
    setModal(true);
    setFixedSize(230, 124);

    ContractLabel = new QLabel(this);
    ContractLabel->setObjectName("ContractLabel");
    ContractLabel->move(16, 22);
    ContractImage = new QLabel(this);
    ContractImage->setObjectName("ContractImage");
    ContractImage->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    DeclarerLabel = new QLabel(this);
    DeclarerLabel->setObjectName("DeclarerLabel");
    DeclarerLabel->move(16, 56);
    OKBtn = new QPushButton(this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(75, 86, 80, 28);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    ApplyTerms();
}

void TDilgCont::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(800)));
    tw::SetButtonCaption(OKBtn, 3, tw::Term(1));
}

void TDilgCont::Fill(const std::string& contract, int declarer, bool largeTable) {
    tw::SetLabelCaption(ContractLabel, 3, tw::Term(800) + ": ");
    ContractLabel->adjustSize();
    // A negative index means there is no bid picture for this contract. The pixmap is then left
    // empty, which sends control to the text branch below.
    const int index = tw::ContractPictureIndex(tw::ContractText(contract));
    const QPixmap p = index >= 0 ? tw::Pictures().Bid[index] : QPixmap();
    if (p.isNull())
        ContractImage->setText(QString::fromStdString(contract).trimmed());
    else
        ContractImage->setPixmap(p);
    ContractImage->adjustSize();
    const int imageW = largeTable ? 58 : 50;
    // The picture sits 8 pixels right of its caption, or further right when the caption is short:
    // on the small table in the 230-wide box it is never left of 230 - 50 - 20 = 160.
    ContractImage->move(std::max(ContractLabel->x() + ContractLabel->width() + 8, width() - imageW - 20), 12);
    // Any declarer outside 0..3 is shown as South.
    const int seat = declarer >= 0 && declarer < 4 ? declarer : tw::South;
    tw::SetLabelCaption(DeclarerLabel, 3, tw::Term(170) + ": " + tw::SeatNameTrimmed(tw::Opt.SymbolNo, seat));
    DeclarerLabel->adjustSize();
}

void TDilgCont::ShowFor(const std::string& contract, int declarer, bool largeTable, const QPoint& mainWindowCorner,
                        const QPoint& tableButton) {
    Fill(contract, declarer, largeTable);
    // Relative to the table button, the box opens 70 pixels left of it and 55 above.
    move(mainWindowCorner + tableButton - QPoint(70, 55));
    exec();
}
