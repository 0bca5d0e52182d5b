/*
 * Resets the words of the table view after a language or notation change, leaving the deal
 * untouched.
 */
#include "flow/table_texts.h"

#include "flow/game_flow.h"
#include "model/game.h"
#include "model/notation.h"

namespace tw {

void RetextTableView(const std::array<std::string, TermCount>& previous) {
    TableView& v = Flow.View;
    RelabelTable();
    RefreshStatusBar();
    RefreshInfoPanel();
    if (v.ContractLabelShown) {
        // A passed-out deal shows one term alone. Otherwise the contract term is shown with a
        // colon, and a declarer line is added only for a seat 0..3.
        const bool passedOut = Game.Declarer == DeclarerPassedOut;
        v.ContractLabel = passedOut ? Term(193) : Term(800) + ": ";
        if (!passedOut && Game.Declarer >= 0 && Game.Declarer < 4)
            v.Declarer = Term(170) + ": " + SeatNameTrimmed(Opt.SymbolNo, Game.Declarer);
    }
    for (int s = 0; s < 4; ++s) v.SideName[s] = SeatNameTrimmed(Opt.SymbolNo, s);
    // A prompt of the status bar is a whole term: the same term in the new language.
    for (std::string& pane : v.Status) {
        if (pane.empty()) continue;
        for (int n = 0; n < TermCount; ++n)
            if (previous[n] == pane && previous[n] != UnsetTerm) {
                pane = TermsTable[n];
                break;
            }
    }
}

}  // namespace tw
