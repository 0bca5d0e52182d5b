// The texts of the table view after the language or the notation changed in the middle of a
// session: the deal, its contract and its score box stay as they are.
#pragma once

#include <array>
#include <string>

#include "model/terms.h"

namespace tw {

// Sets every text of Flow.View and Flow.ScoreBox again from the TermsTable and the notation in
// use. previous holds the terms in use before: a status pane that showed one of them shows the
// same term in the new language.
void RetextTableView(const std::array<std::string, TermCount>& previous);

}  // namespace tw
