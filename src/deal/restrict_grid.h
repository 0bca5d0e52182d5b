// The values behind the restricted-deal dialog and its "Advanced Options": the grid of two-digit
// min and max fields, the number of deals, the accuracy and the seed, what each field's colour
// says, and what OK hands to the dealer. The dialogs keep these values for the whole run of the
// program (never saved) and give the ones they were opened with back on Cancel.
#pragma once

#include <cstdint>
#include <string>

#include "deal/dealer.h"

namespace tw {

// Grid rows: high-card points, distribution points, then the length of spades, hearts,
// diamonds and clubs. Columns: North+South, then North, South, East, West.
enum RestrictRow : int { RowHcp = 0, RowDistribution = 1, RowLengthSpades = 2, RestrictRowCount = 6 };
enum RestrictColumn : int { ColumnNS = 0, RestrictColumnCount = 5 };

// The suit of a length row (rows 2..5: spades, hearts, diamonds, clubs).
constexpr int SuitOfRow(int row) { return Spades - (row - RowLengthSpades); }
// The seat of a seat column (1..4: North, South, East, West).
constexpr int SeatOfColumn(int column) { return column - 1; }

// The field texts, as typed (at most two digits each, possibly empty).
struct RestrictGrid {
    std::string Min[RestrictRowCount][RestrictColumnCount];
    std::string Max[RestrictRowCount][RestrictColumnCount];
};

// The value of a field that restricts nothing: 0 for a min; for a max 40 (North+South) or 37
// points, 30 (North+South) or 15 distribution points, 13 cards.
int FreeFieldValue(int row, int column, bool max);
// Whether a field's text sets a limit, so that the field is drawn red: it is not the text of
// its free value.
bool FieldRestricts(int row, int column, bool max, const std::string& text);

// The grid of the first opening: North+South at least 21 high-card points, nothing else.
RestrictGrid InitialGrid();
// Every field at its free value ("Remove Restrictions").
RestrictGrid FreeGrid();
// Empty fields take their free value.
void FillEmptyFields(RestrictGrid& grid);
// The restrictions of a grid (an empty field restricts nothing); the total-points and honours
// limits, which the grid does not show, restrict nothing either. A min above its max is kept:
// such a deal cannot be made and is marked "X" by the dealer.
DealRestrictions RestrictionsOfGrid(const RestrictGrid& grid);

// "Advanced Options": accuracy 0 rough, 1 normal, 2 good; the seed from the clock or typed.
struct AdvancedChoice {
    int Accuracy = 0;
    bool SpecificSeed = false;
    std::string SeedText;
};
// Whether OK may close "Advanced Options": an automatic seed, or a typed one that is a whole
// 32-bit number.
bool AdvancedChoiceAccepted(const AdvancedChoice& choice);

// Everything the two dialogs hold.
struct RestrictDialogValues {
    int NumberOfDeals = 8;  // 1..32
    RestrictGrid Grid = InitialGrid();
    AdvancedChoice Advanced;
};

// What the dealer is given at OK: the number of deals, the attempts per deal and the seed
// (the restrictions go to CurrentRestrictions). SeedText is what the user typed, kept beside
// the whole seed.
struct RestrictedDealParams {
    int NumberOfDeals = 8;
    std::int32_t AttemptLimit = AttemptLimitRough;
    SeedParts Seed;
    std::string SeedText;
};
extern RestrictedDealParams DealParams;

// OK of the restricted-deal dialog: fills the empty fields of values, sets CurrentRestrictions
// and DealParams (clock is the seed used when the seed is automatic).
void AcceptRestrictDialog(RestrictDialogValues& values, const SeedParts& clock);

}  // namespace tw
