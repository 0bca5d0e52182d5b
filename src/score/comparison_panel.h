// The closed-room comparison of the score box (ImpPanel) for one deal of a team match, and the
// made/down line that the box shows for either room.
#pragma once

#include <string>

#include "model/game.h"

namespace tw {

// The made/down line of a result (tricks - 6 when made, minus the undertricks when down):
// "Made  10 tricks", "Down  1 trick", "Down  3 tricks" in the language file's words.
std::string MadeDownText(int result);

// The lines ImpLine0 ... ImpLine5d; a line that is not shown is empty.
struct ImpPanelView {
    std::string Line0;   // "Closed Room"
    std::string Line1;   // its contract, "Passed Out", or the first half of "not played yet"
    std::string Line3;   // its declarer, or the second half of "not played yet"
    std::string Line4;   // its made/down line
    std::string Line5;   // the user's team's closed-room score: "NS:   420"
    std::string Line5d;  // "Difference +400 (+10 IMPs)"
};

// The panel for deal index i (0-based) seen from yourSeat, with the seat and side names of the
// notation symbolNo; contractLabel is the main window's label before a contract text.
ImpPanelView ComparisonPanel(const DealRecord& r, int i, int yourSeat, int symbolNo, const std::string& contractLabel);

}  // namespace tw
