// Card names, hand texts, contracts: the texts that carry a deal through the program.
#pragma once

#include <string>
#include <string_view>

#include "model/fixed_text.h"
#include "model/types.h"

namespace tw {

// Three characters: internal suit letter + rank text, padded ("SA ", "S10", "ST "). Three
// spaces stand for no card.
using CardName = FixedText<3>;

// One suit of a hand: ranks high to low, the ten as "T" or "10", "-" for a void, padded to 14.
using SuitText = FixedText<14>;

// Level digit, denomination letter, two spaces ("3N  "); "P.O." for a passed-out deal.
using ContractText = FixedText<4>;

// One seat's hand as four suit texts in suit order (clubs ... spades).
struct HandText {
    SuitText suit[4];
};

// The four hands, indexed by seat (TableHands, DealtHands).
struct Hands {
    HandText seat[4];
};

// CardNameTable[suit][i]: names in the order A K Q J 10 9 ... 2 T; index 13 is the "T"
// spelling of the ten and means the same card as index 4.
extern const CardName CardNameTable[4][14];

// The card name of a suit and rank index, with the ten spelled "10" or "T".
CardName MakeCardName(int suit, int rank, bool tenAsT);

// Looks a card name up in CardNameTable. Returns the card number (suit * 13 + rank), or -1.
int CardNumberOf(const CardName& name);

// Suit and rank index of a card name; false when it names no card.
bool ParseCardName(const CardName& name, int& suit, int& rank);

// The text of one suit holding (bit i = rank index i), ten written "T" when tenAsT.
SuitText SuitTextFromMask(unsigned mask, bool tenAsT);

// The rank mask of a suit text (bit i = rank index i); the characters space, "-" and "0" are
// skipped. Returns false on any other character that is not a rank.
bool MaskFromSuitText(std::string_view text, unsigned& mask);

// Number of cards in a suit text (space, "-" and "0" do not count).
int SuitTextLength(std::string_view text);

// High-card points of a suit text (space, "-" and "0" do not count).
int SuitTextHcp(std::string_view text);

// A hand text of 14 spaces in every suit.
HandText BlankHand();

// Contract text from level (1..7) and denomination (0..4).
ContractText MakeContract(int level, int denomination);
inline const ContractText PassedOutContract{"P.O."};
inline const ContractText NoContract{"    "};
inline const ContractText PlaceholderContract{" N  "};

// Level and denomination of a contract text; false when it is not "1".."7" + a letter.
bool ParseContract(const ContractText& c, int& level, int& denomination);

}  // namespace tw
