// The words of the table after the language or the notation changed in the middle of a
// session: the deal, its contract and its score box stay as they are.
#include "flow/game_flow.h"
#include "flow/game_flow_detail.h"

namespace tw {

using namespace flow;

void RetextTableView(const std::array<std::string, TermCount>& previous) {
    TableView& v = V();
    RelabelTable();
    RefreshStatusBar();
    RefreshInfoPanel();
    if (v.ContractLabelShown) ShowContractInfo();
    for (int s = 0; s < 4; ++s) v.SideName[s] = SeatName(s);
    // A prompt of the status bar is a whole term: the same term in the new language.
    for (std::string& pane : v.Status) {
        if (pane.empty()) continue;
        for (int n = 0; n < TermCount; ++n)
            if (previous[n] == pane && previous[n] != UnsetTerm) {
                pane = TermsTable[n];
                break;
            }
    }
    FillScoreBoxTexts();
}

}  // namespace tw
