// The practice score sheet: one room, 8 grid columns.
#pragma once

#include "score/score_sheet_qt.h"

class TFormScP1 : public ScoreSheetWindow {
    Q_OBJECT
public:
    explicit TFormScP1(QWidget* parent = nullptr);

    QLabel* SideLabel = nullptr;  // the user's pair above the score column
};
