// Cards and play records as the user reads them: the hint's card and the cells of the Review
// Play window, in the chosen notation.
#pragma once

#include <string>

#include "model/game.h"

namespace tw {

// A card in the notation: the suit letter and the rank, with the notation's letters for the
// ace, king, queen, jack and the ten written "T" ("SK" in English, "PR" in French). Empty for
// a text that is not a card.
std::string CardTextInNotation(const CardName& card, int symbolNo);

// The rank of a card with the notation's honour letters ("K", "R", "9", "10"). Empty for a
// text that is not a card.
std::string RankTextInNotation(const CardName& card, int symbolNo);

// One cell of the review: a card (its suit and rank), or the record's text as it stands (the
// claim and concession markers and " - "), or nothing.
struct ReviewCell {
    int Suit = -1;     // 0..3 for a card, -1 otherwise
    std::string Text;  // the rank of a card, else the cell as recorded (blank for no card)
    bool Winner = false;
};

// Column 0..3 (South, West, North, East) of a trick of the play record.
ReviewCell ReviewCellOf(const PlayRecordRow& row, int column, int symbolNo);

// The header: the one-letter seat names South, West, North, East, six spaces apart.
std::string ReviewHeader(int symbolNo);

}  // namespace tw
