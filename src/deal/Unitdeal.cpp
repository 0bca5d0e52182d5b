/*
 * Builds the dealer's fixed-size box: a title, two lines of deal marks, a legend and an OK button
 * that exists only in the result form. The constructor creates the widgets and then calls
 * ApplyTerms, which sets every text and font. SetLines later replaces both mark lines as the
 * dealing goes on. In the progress form the box is not modal, shows no button and has no close
 * button in its title bar.
 */
#include "deal/Unitdeal.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/captions_qt.h"
#include "model/terms.h"

TDilgDeal::TDilgDeal(bool result, QWidget* parent) : QDialog(parent), result_(result) {
    setObjectName("DilgDeal");
    setModal(result);
    auto* layout = new QVBoxLayout(this);
    // The dialog takes the layout's size and the user cannot resize it, so the box grows only
    // through the labels' minimum sizes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->setSpacing(8);

    TitleLabel = new QLabel(this);
    TitleLabel->setObjectName("TitleLabel");
    layout->addWidget(TitleLabel);

    // One loop builds both mark lines, and the object name is picked by comparing the address with
    // &LbSatisfy1.
    for (QLabel** l : {&LbSatisfy1, &LbSatisfy2}) {
        *l = new QLabel(this);
        (*l)->setObjectName(l == &LbSatisfy1 ? "LbSatisfy1" : "LbSatisfy2");
        (*l)->setContentsMargins(12, 0, 0, 0);
        layout->addWidget(*l);
    }

    LegendLabel = new QLabel(this);
    LegendLabel->setObjectName("LegendLabel");
    layout->addWidget(LegendLabel);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName("ButtonBox");
    OKBtn = buttons->addButton(QDialogButtonBox::Ok);
    OKBtn->setObjectName("OKBtn");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    buttons->setVisible(result);
    layout->addWidget(buttons);
    if (!result) setWindowFlag(Qt::WindowCloseButtonHint, false);
    ApplyTerms();
}

void TDilgDeal::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(300)));
    tw::SetLabelCaption(TitleLabel, 3, tw::Term(result_ ? 340 : 339));
    // Room for 16 marks from the start, so the box keeps its size while it fills.
    QFont marks = tw::SlotFont(3);
    marks.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    for (QLabel* l : {LbSatisfy1, LbSatisfy2}) {
        l->setFont(marks);
        // The width is measured with the same spaced font that the marks use, plus the label's
        // 12-pixel left margin, so 16 marks fit in it.
        l->setMinimumWidth(QFontMetrics(marks).horizontalAdvance(QString(16, 'X')) + l->contentsMargins().left());
        l->setMinimumHeight(QFontMetrics(marks).height());
    }
    tw::SetLabelCaption(LegendLabel, 2, tw::Term(341));
    tw::SetButtonCaption(OKBtn, 3, tw::Term(1));
}

// Both lines are shown exactly as given, and nothing here limits their length.
void TDilgDeal::SetLines(const std::string& line1, const std::string& line2) {
    LbSatisfy1->setText(tw::Q(line1));
    LbSatisfy2->setText(tw::Q(line2));
}
