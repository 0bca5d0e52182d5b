/*
 * Turns the restricted-deal dialog's min and max field texts into dealer restrictions and dealer
 * parameters. FreeFieldValue gives each field's value that restricts nothing. FreeGrid,
 * InitialGrid and FillEmptyFields write that value as text, and FieldRestricts compares a field's
 * text against it. At OK, AcceptRestrictDialog first fills blank fields. It then parses the grid
 * into CurrentRestrictions, clamps the deal count and picks the seed, all written to the shared
 * DealParams.
 */
#include "deal/restrict_grid.h"

#include "model/text_lines.h"

namespace tw {

RestrictedDealParams DealParams;

// A min is 0 in every row and column; for a max, the high-card row gives 40 for North+South and 37
// for one seat.
int FreeFieldValue(int row, int column, bool max) {
    if (!max) return 0;
    if (row == RowHcp) return column == ColumnNS ? 40 : 37;
    if (row == RowDistribution) return column == ColumnNS ? 30 : 15;
    return 13;
}

bool FieldRestricts(int row, int column, bool max, const std::string& text) {
    // The comparison is on the exact text, not on a parsed number.
    return text != std::to_string(FreeFieldValue(row, column, max));
}

RestrictGrid FreeGrid() {
    RestrictGrid g;
    for (int r = 0; r < RestrictRowCount; ++r)
        for (int c = 0; c < RestrictColumnCount; ++c) {
            g.Min[r][c] = std::to_string(FreeFieldValue(r, c, false));
            g.Max[r][c] = std::to_string(FreeFieldValue(r, c, true));
        }
    return g;
}

RestrictGrid InitialGrid() {
    RestrictGrid g = FreeGrid();
    g.Min[RowHcp][ColumnNS] = "21";
    return g;
}

void FillEmptyFields(RestrictGrid& grid) {
    for (int r = 0; r < RestrictRowCount; ++r)
        for (int c = 0; c < RestrictColumnCount; ++c) {
            // Text made only of blanks counts as empty. Writing the free value back into the grid
            // keeps it in the dialog values for the next opening.
            if (TrimBlanks(grid.Min[r][c]).empty()) grid.Min[r][c] = std::to_string(FreeFieldValue(r, c, false));
            if (TrimBlanks(grid.Max[r][c]).empty()) grid.Max[r][c] = std::to_string(FreeFieldValue(r, c, true));
        }
}

DealRestrictions RestrictionsOfGrid(const RestrictGrid& grid) {
    // Two digits at most: anything else (which the fields do not let through) restricts nothing.
    auto value = [&](const std::string& text, int row, int column, bool max) {
        int v = 0;
        // Unparsable or out-of-range text falls back to the free value. For example, "x" in West's
        // spade max gives 13.
        if (!ParseIntIgnoringBlanks(text, v) || v < 0 || v > 99) v = FreeFieldValue(row, column, max);
        return static_cast<std::uint8_t>(v);
    };
    auto min = [&](int r, int c) { return value(grid.Min[r][c], r, c, false); };
    auto max = [&](int r, int c) { return value(grid.Max[r][c], r, c, true); };

    DealRestrictions d = DefaultRestrictions();
    d.NSHcpMin = min(RowHcp, ColumnNS);
    d.NSHcpMax = max(RowHcp, ColumnNS);
    d.NSDistMin = min(RowDistribution, ColumnNS);
    d.NSDistMax = max(RowDistribution, ColumnNS);
    // Length rows 2 to 5 map through SuitOfRow: row 2 is Spades and row 5 is Spades - 3.
    for (int row = RowLengthSpades; row < RestrictRowCount; ++row) {
        d.NSLengthMin[SuitOfRow(row)] = min(row, ColumnNS);
        d.NSLengthMax[SuitOfRow(row)] = max(row, ColumnNS);
    }
    // Column 0 is the North+South pair, so seat columns start at 1; SeatOfColumn(1) is 0.
    for (int column = 1; column < RestrictColumnCount; ++column) {
        const int seat = SeatOfColumn(column);
        d.HcpMin[seat] = min(RowHcp, column);
        d.HcpMax[seat] = max(RowHcp, column);
        d.DistMin[seat] = min(RowDistribution, column);
        d.DistMax[seat] = max(RowDistribution, column);
        for (int row = RowLengthSpades; row < RestrictRowCount; ++row) {
            d.LengthMin[SuitOfRow(row)][seat] = min(row, column);
            d.LengthMax[SuitOfRow(row)][seat] = max(row, column);
        }
    }
    return d;
}

bool AdvancedChoiceAccepted(const AdvancedChoice& choice) {
    return !choice.SpecificSeed || ParseSeedText(choice.SeedText).has_value();
}

void AcceptRestrictDialog(RestrictDialogValues& values, const SeedParts& clock) {
    FillEmptyFields(values.Grid);
    CurrentRestrictions = RestrictionsOfGrid(values.Grid);
    // Clamped into 1..MaxDeals: 0 becomes 1.
    DealParams.NumberOfDeals = values.NumberOfDeals < 1 ? 1 : values.NumberOfDeals > MaxDeals ? MaxDeals : values.NumberOfDeals;
    DealParams.AttemptLimit = AttemptLimitOfAccuracy(values.Advanced.Accuracy);
    DealParams.SeedText = values.Advanced.SeedText;
    const std::optional<std::int32_t> typed = ParseSeedText(values.Advanced.SeedText);
    // A typed seed is used only when SpecificSeed is set and the text parses; otherwise the clock
    // seed is used. SeedText is kept either way.
    DealParams.Seed = values.Advanced.SpecificSeed && typed ? SeedFromNumber(*typed) : clock;
}

}  // namespace tw
