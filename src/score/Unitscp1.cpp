/*
 * A one-room ScoreSheetWindow with one pair label above its score.
 */
#include "score/Unitscp1.h"

TFormScP1::TFormScP1(QWidget* parent) : ScoreSheetWindow(false, parent) {
    setObjectName("FormScP1");
    SideLabel = PairLabel(0);
}
