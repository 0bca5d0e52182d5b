#include "score/UnitAnly.h"

#include <algorithm>

#include "flow/game_flow.h"
#include "model/terms.h"

TFormAnly::TFormAnly(QWidget* parent) : TDilgVpla(parent) {
    setObjectName("FormAnly");
    // A window of its own beside the table, not kept above it as Review Play is.
    setWindowFlags(windowFlags() & ~Qt::WindowStaysOnTopHint);
    TFormAnly::ApplyTerms();
}

QString TFormAnly::Caption() const { return tw::Q(tw::Term(711)); }

const tw::PlayRecord& TFormAnly::Record() const {
    return tw::Game.PlayRecords.Deal[std::clamp(position_, 1, tw::MaxDeals) - 1];
}

bool TFormAnly::WantedAnalysis(tw::DealAnalysisInput& in) const {
    const int i = position_ - 1;
    if (i < 0 || i >= tw::MaxDeals || tw::Game.Records.Declarer[i] == tw::DeclarerNotDecided) return false;
    in = tw::SessionDealInput(position_);
    return true;
}

void TFormAnly::ShowDeal(int position, const QPoint& at) {
    position_ = position;
    session_ = tw::Flow.SessionCount;
    Reopen(at);
    activateWindow();
}

void TFormAnly::FollowSession() {
    if (!isVisible()) return;
    // The deals of another session are other deals.
    if (tw::Flow.SessionCount != session_) {
        close();
        return;
    }
    Follow(Record());
}
