/*
 * Converts between the text forms of a deal and the numbers behind them. Card names come from one
 * precomputed table of four suits by fourteen spellings, where the ten has two entries. Suit
 * holdings convert between rank bit masks and rank texts, in which the ten is either "T" or the
 * two characters "10". Contracts are a level digit followed by a denomination letter.
 */
#include "model/cards.h"

namespace tw {

namespace {
// Two characters each, in rank-index order, with a second spelling of the ten, "T ", appended at
// index 13.
constexpr const char* NameRanks[14] = {"A ", "K ", "Q ", "J ", "10", "9 ", "8 ", "7 ",
                                       "6 ", "5 ", "4 ", "3 ", "2 ", "T "};

// Builds one table entry as the suit letter followed by both characters of NameRanks[i]; i = 4
// gives the letter plus "10", and i = 13 gives the letter plus "T ".
constexpr FixedText<3> Join(int suit, int i) {
    FixedText<3> n;
    n[0] = SuitLetters[suit];
    n[1] = NameRanks[i][0];
    n[2] = NameRanks[i][1];
    return n;
}

// Rank index of a rank character, -1 when it is none ('1' is the start of "10").
int RankOfChar(char c) {
    for (int r = 0; r < 13; ++r)
        if (RankChars[r] == c) return r;
    // Only the '1' of "10" maps to the ten; callers skip the following '0'.
    return c == '1' ? RankTen : -1;
}
}  // namespace

const CardName CardNameTable[4][14] = {
    {Join(0, 0), Join(0, 1), Join(0, 2), Join(0, 3), Join(0, 4), Join(0, 5), Join(0, 6),
     Join(0, 7), Join(0, 8), Join(0, 9), Join(0, 10), Join(0, 11), Join(0, 12), Join(0, 13)},
    {Join(1, 0), Join(1, 1), Join(1, 2), Join(1, 3), Join(1, 4), Join(1, 5), Join(1, 6),
     Join(1, 7), Join(1, 8), Join(1, 9), Join(1, 10), Join(1, 11), Join(1, 12), Join(1, 13)},
    {Join(2, 0), Join(2, 1), Join(2, 2), Join(2, 3), Join(2, 4), Join(2, 5), Join(2, 6),
     Join(2, 7), Join(2, 8), Join(2, 9), Join(2, 10), Join(2, 11), Join(2, 12), Join(2, 13)},
    {Join(3, 0), Join(3, 1), Join(3, 2), Join(3, 3), Join(3, 4), Join(3, 5), Join(3, 6),
     Join(3, 7), Join(3, 8), Join(3, 9), Join(3, 10), Join(3, 11), Join(3, 12), Join(3, 13)},
};

CardName MakeCardName(int suit, int rank, bool tenAsT) {
    // Only the ten has a second spelling, so every other rank ignores tenAsT.
    return CardNameTable[suit][rank == RankTen && tenAsT ? 13 : rank];
}

int CardNumberOf(const CardName& name) {
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 14; ++i)
            if (CardNameTable[s][i] == name) return CardIndex(s, i == 13 ? RankTen : i);
    return -1;
}

bool ParseCardName(const CardName& name, int& suit, int& rank) {
    int n = CardNumberOf(name);
    if (n < 0) return false;
    // Relies on the number being suit * 13 + rank; for example, 30 gives suit 2, rank 4.
    suit = n / 13;
    rank = n % 13;
    return true;
}

SuitText SuitTextFromMask(unsigned mask, bool tenAsT) {
    // Fourteen characters are always enough: 13 ranks at most, plus one more when the ten takes
    // two characters.
    char text[14];
    int n = 0;
    for (int r = 0; r < 13; ++r) {
        if (!(mask & (1u << r))) continue;
        if (r == RankTen && !tenAsT) {
            text[n++] = '1';
            text[n++] = '0';
        } else {
            text[n++] = RankChars[r];
        }
    }
    // An empty mask gives "-", the void sign.
    if (n == 0) text[n++] = '-';
    return SuitText(std::string_view(text, n));
}

bool MaskFromSuitText(std::string_view text, unsigned& mask) {
    mask = 0;
    for (char c : text) {
        // Skipping '0' is what lets "10" parse: '1' already set the ten bit.
        if (c == ' ' || c == '-' || c == '0') continue;
        int r = RankOfChar(c);
        if (r < 0) return false;
        mask |= 1u << r;
    }
    return true;
}

int SuitTextLength(std::string_view text) {
    int n = 0;
    // "10" counts as one card because its '0' is skipped; "AK10" gives 3.
    for (char c : text)
        if (c != ' ' && c != '-' && c != '0') ++n;
    return n;
}

int SuitTextHcp(std::string_view text) {
    int n = 0;
    for (char c : text) {
        int r = RankOfChar(c);
        // Characters that are not ranks, such as spaces, '-' or '0', add nothing.
        if (r >= 0) n += RankHcp(r);
    }
    return n;
}

HandText BlankHand() { return HandText{}; }

ContractText MakeContract(int level, int denomination) {
    ContractText c;
    // No range check: level 3 with a denomination gives '3' and that letter, and the last two
    // characters stay as the default spaces.
    c[0] = static_cast<char>('0' + level);
    c[1] = SuitLetters[denomination];
    return c;
}

bool ParseContract(const ContractText& c, int& level, int& denomination) {
    // Rejects "P.O.", blank and placeholder contracts, because their first character is not a
    // digit 1..7.
    if (c[0] < '1' || c[0] > '7') return false;
    int d = SuitFromLetter(c[1]);
    if (d < 0) return false;
    level = c[0] - '0';
    denomination = d;
    return true;
}

}  // namespace tw
