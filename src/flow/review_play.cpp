/*
 * Turns the CardName texts of the play record into what the Review Play window shows. It gives the
 * rank and suit text of the chosen notation, one cell per seat column with the trick's winner
 * marked, and a header of seat letters.
 */
#include "flow/review_play.h"

#include "model/notation.h"

namespace tw {

namespace {
int SuitOfLetter(char c) {
    switch (c) {
        case 'C':
            return Clubs;
        case 'D':
            return Diamonds;
        case 'H':
            return Hearts;
        case 'S':
            return Spades;
        default:
            return -1;
    }
}

std::string Trimmed(const char* s) {
    std::string t(s);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}
}  // namespace

std::string RankTextInNotation(const CardName& card, int symbolNo) {
    if (CardNumberOf(card) < 0) return {};
    const NotationSet& n = Notation(symbolNo);
    switch (card[1]) {
        case 'A':
            return n.Honour[0];
        case 'K':
            return n.Honour[1];
        case 'Q':
            return n.Honour[2];
        case 'J':
            return n.Honour[3];
        case 'T':
            return n.Honour[4];
        default:
            break;
    }
    // Other ranks are taken from the card text itself. A third character is kept when it is not a
    // space, so a two-character rank stays whole.
    std::string rank(1, card[1]);
    if (card[2] != ' ') rank += card[2];
    return rank;
}

std::string CardTextInNotation(const CardName& card, int symbolNo) {
    const int suit = SuitOfLetter(card[0]);
    if (suit < 0 || CardNumberOf(card) < 0) return {};
    return Trimmed(Notation(symbolNo).SuitSymbol[suit]) + RankTextInNotation(card, symbolNo);
}

ReviewCell ReviewCellOf(const PlayRecordRow& row, int column, int symbolNo) {
    ReviewCell cell;
    // A column outside 0..3 gives the default cell: suit -1, no text and no winner.
    if (column < 0 || column > 3) return cell;
    const CardName& c = row.Card[column];
    if (CardNumberOf(c) >= 0) {
        cell.Suit = SuitOfLetter(c[0]);
        cell.Text = RankTextInNotation(c, symbolNo);
        // The winner's letter names a seat; its column is that seat's place in South, West,
        // North, East.
        for (int seat = 0; seat < 4; ++seat)
            if (row.Winner[1] == SeatLetters[seat] && PlayRecordColumnOfSeat(seat) == column) cell.Winner = true;
    } else {
        // Not a card: the recorded text is shown unchanged and no suit is set.
        cell.Text = c.str();
    }
    return cell;
}

std::string ReviewHeader(int symbolNo) {
    const NotationSet& n = Notation(symbolNo);
    std::string h;
    for (int seat : {South, West, North, East}) {
        if (!h.empty()) h += "      ";
        h += n.SeatLetter[seat];
    }
    return h;
}

}  // namespace tw
