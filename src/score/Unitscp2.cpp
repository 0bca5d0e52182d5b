/*
 * A two-room ScoreSheetWindow with pair labels above both room scores.
 */
#include "score/Unitscp2.h"

TFormScP2::TFormScP2(QWidget* parent) : ScoreSheetWindow(true, parent) {
    setObjectName("FormScP2");
    SideLabel1 = PairLabel(0);
    SideLabel2 = PairLabel(1);
}
