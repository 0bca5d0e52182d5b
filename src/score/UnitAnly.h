// "Analysis": the double-dummy analysis of a finished deal of the session (the score box's deal):
// its play record with the tricks each card gave away, the table of tricks and the par. Laid out
// as Review Play, which shows the same for the deal on the table once it is finished.
#pragma once

#include "flow/Unitvpla.h"

class TFormAnly : public TDilgVpla {
    Q_OBJECT
public:
    explicit TFormAnly(QWidget* parent = nullptr);

    // Shows the deal at a position of the session (1..32) at a screen point.
    void ShowDeal(int position, const QPoint& at);
    // After every event while open: a new session closes the window; a deal played again shows
    // its new record and analysis.
    void FollowSession();

    int Deal() const { return position_; }

protected:
    bool WantedAnalysis(tw::DealAnalysisInput& in) const override;
    const tw::PlayRecord& Record() const override;
    QString Caption() const override;
    int Position() const override { return position_; }

private:
    int position_ = 1;
    int session_ = -1;
};
