// The team-match score sheet: the open room and the closed room side by side with the difference,
// 17 grid columns.
#pragma once

#include "score/score_sheet_qt.h"

class TFormScP2 : public ScoreSheetWindow {
    Q_OBJECT
public:
    explicit TFormScP2(QWidget* parent = nullptr);

    QLabel* SideLabel1 = nullptr;  // the user's pair above the open-room score
    QLabel* SideLabel2 = nullptr;  // and above the closed-room score
};
