/*
 * Holds the fixed control positions of the large and middle tables and turns a hand's suit texts
 * into card spots. LayoutHand reads each suit into a 13-bit mask and asks SuitOrder for the order
 * of suits. It then places the cards either in four suit rows, for a face-up side hand, or in one
 * line with gaps between suits, shifted to stay centred as cards are played. The remaining
 * functions build the picture file names that LoadTablePictures loads.
 */
#include "flow/table_layout.h"

#include <algorithm>
#include <bit>

namespace tw {

namespace {

// The values follow TableGeometry's member order: the client size 892 x 666, then the panels, the
// centre points, the info labels, the card size and the status height.
const TableGeometry Large{
    892,
    666,
    {0, 0, 892, 1},
    {709, 0, 183, 154},
    {709, 152, 183, 247},
    {709, 152, 183, 247},
    {709, 400, 183, 140},
    {708, 398, 184, 142},
    {228, 115},
    {314, 284, 80, 80},
    {{321, 381}, {230, 272}, {321, 164}, {410, 272}},
    {{327, 508}, {236, 240}, {327, 121}, {416, 240}},
    18,
    12,
    32,
    68,
    90,
    {113, 65},
    71,
    103,
    18,
};

const TableGeometry Middle{
    784,
    534,
    {0, 0, 784, 1},
    {601, 0, 183, 109},
    {601, 106, 183, 229},
    {601, 106, 183, 229},
    {601, 337, 183, 89},
    {600, 335, 184, 91},
    {180, 95},
    {260, 218, 80, 80},
    {{271, 307}, {190, 215}, {271, 124}, {350, 215}},
    {{271, 397}, {190, 190}, {271, 99}, {350, 190}},
    18,
    6,
    26,
    55,
    77,
    {113, 52},
    59,
    85,
    18,
};

// Steps of the one-line layout and the suit rows, by size (index 0 middle, 1 large).
struct Steps {
    int Along, AlongDown, Down, DownDown, SuitGap;
    int BottomX, BottomY, TopY, SideY, RightX;
    int RowTop, RowGap, RowRightX, RowStep, RowSpan;
    int MarkOffset;
};
// Positional, in the member order of Steps. StepsOf selects them, and only size 2 gets the large
// values.
constexpr Steps MiddleSteps{26, 30, 19, 23, 16, 91, 429, 3, 91, 513, 99, 78, 422, 26, 130, 7};
constexpr Steps LargeSteps{30, 35, 25, 30, 20, 109, 543, 3, 109, 603, 117, 104, 493, 31, 156, 10};

const Steps& StepsOf(int tableSize) { return tableSize == 2 ? LargeSteps : MiddleSteps; }

// The cyclic base order keeps the colours alternating: spades, hearts, clubs, diamonds.
constexpr int BaseOrder[4] = {Spades, Hearts, Clubs, Diamonds};

int BaseIndex(int suit) {
    for (int i = 0; i < 4; ++i)
        if (BaseOrder[i] == suit) return i;
    return 0;
}

// The base order rotated so that key comes first (last when keyLast).
void Rotate(int key, bool keyLast, int order[4]) {
    // Starting one place after the key puts the key last. With key hearts (index 1) and keyLast,
    // start 2 gives clubs, diamonds, spades, hearts.
    const int start = keyLast ? BaseIndex(key) + 1 : BaseIndex(key);
    for (int i = 0; i < 4; ++i) order[i] = BaseOrder[(start + i) % 4];
}

const char* const FaceNames[13] = {"a", "k", "q", "j", "t", "9", "8", "7", "6", "5", "4", "3", "2"};
const char SuitChars[4] = {'c', 'd', 'h', 's'};
const char* const BidDenoms[5] = {"c", "d", "h", "s", "nt"};

}  // namespace

const Point SideLabelPos[4] = {{28, 51}, {5, 28}, {28, 4}, {50, 28}};
const Point DealerSidePos[4] = {{27, 50}, {4, 27}, {27, 3}, {49, 27}};

const TableGeometry& Geometry(int tableSize) { return tableSize == 2 ? Large : Middle; }

void SuitOrder(const HandDrawing& d, bool suitRows, int order[4]) {
    // Notrump, and any deal not in play, use spades as the key.
    const int key = (d.InPlay && d.Trump < NoTrump) ? d.Trump : Spades;
    if (suitRows) {
        // The key suit is the top row on the right, the bottom row on the left.
        Rotate(key, d.ScreenPos == PosLeft, order);
        return;
    }
    // A hand that is face down or not in play keeps the plain base order, starting from spades.
    if (!d.FaceUp || !d.InPlay) {
        Rotate(Spades, false, order);
        return;
    }
    // The key suit goes first for a dummy at the top or right and for a declarer at the bottom or
    // left. Every other face-up hand in play has it last.
    const bool keyFirst = (d.Dummy && (d.ScreenPos == PosTop || d.ScreenPos == PosRight)) ||
                          (d.Declarer && (d.ScreenPos == PosBottom || d.ScreenPos == PosLeft));
    Rotate(key, !keyFirst, order);
}

HandLayout LayoutHand(const HandText& hand, int seat, const HandDrawing& d, int tableSize) {
    const TableGeometry& g = Geometry(tableSize);
    const Steps& st = StepsOf(tableSize);
    HandLayout out;
    out.Seat = seat;
    out.FaceUp = d.FaceUp;

    unsigned masks[4];
    int total = 0, longest = 0;
    for (int s = 0; s < 4; ++s) {
        masks[s] = 0;
        MaskFromSuitText(hand.suit[s].view(), masks[s]);
        // Only the 13 rank bits count, so popcount gives the suit length. Total and longest then
        // drive the centring and the row spacing.
        masks[s] &= 0x1FFFu;
        total += std::popcount(masks[s]);
        longest = std::max(longest, std::popcount(masks[s]));
    }

    const bool side = d.ScreenPos == PosLeft || d.ScreenPos == PosRight;
    const bool suitRows = side && d.FaceUp;
    int order[4];
    SuitOrder(d, suitRows, order);

    auto add = [&](int card, int x, int y, bool sideways, Point mark) {
        CardSpot& c = out.Spot[out.Count++];
        c.Card = card;
        c.FaceUp = d.FaceUp;
        c.Sideways = sideways;
        c.Back = d.BackDesign;
        c.X = x;
        c.Y = y;
        c.Width = sideways ? g.CardHeight : g.CardWidth;
        c.Height = sideways ? g.CardWidth : g.CardHeight;
        c.Mark = mark;
    };

    if (suitRows) {
        const int x0 = d.ScreenPos == PosLeft ? 3 : st.RowRightX;
        // Long rows are squeezed to fit RowSpan. On the large table a six-card suit steps 156 / 6
        // = 26 instead of 31.
        const int step = longest > 4 ? st.RowSpan / longest : st.RowStep;
        for (int row = 0; row < 4; ++row) {
            const int s = order[row];
            const int y = st.RowTop + row * st.RowGap;
            int x = x0;
            for (int r = 0; r < 13; ++r) {
                if (!(masks[s] & (1u << r))) continue;
                add(CardIndex(s, r), x, y, false, {x + 1, y + 1});
                x += step;
            }
        }
        return out;
    }

    // One line: along the row for the bottom and top, down a column for the left and right.
    int step = side ? (d.FaceUp ? st.Down : st.DownDown) : (d.FaceUp ? st.Along : st.AlongDown);
    const int gap = d.FaceUp ? st.SuitGap : 0;
    int x = 0, y = 0;
    switch (d.ScreenPos) {
        case PosBottom:
            x = st.BottomX, y = st.BottomY;
            break;
        case PosTop:
            x = st.BottomX, y = st.TopY;
            break;
        case PosLeft:
            x = 3, y = st.SideY;
            break;
        default:
            x = st.RightX, y = st.SideY;
            break;
    }
    // Centred as cards leave during the play.
    const int gone = 13 - total;
    if (gone > 0 && total > 0) {
        // Example with the large table's bottom hand face up and 10 cards left: gone is 3, shift
        // is 3 * (30 - 10) / 2 = 30, and step becomes 33.
        const int shift = gone * (step - total) / 2;
        (side ? y : x) += shift;
        step += gone;
    }
    const bool sideways = side;
    const int height = sideways ? g.CardWidth : g.CardHeight;
    const int width = sideways ? g.CardHeight : g.CardWidth;
    bool first = true;
    for (int i = 0; i < 4; ++i) {
        const int s = order[i];
        if (!masks[s]) continue;
        if (!first) (side ? y : x) += gap;
        first = false;
        for (int r = 0; r < 13; ++r) {
            if (!(masks[s] & (1u << r))) continue;
            Point mark;
            // The mark lies just outside the card on the side facing the middle of the table:
            // above it for the bottom hand, below it for the top, to the right for the left hand
            // and to the left for the right hand.
            switch (d.ScreenPos) {
                case PosBottom:
                    mark = {x + st.MarkOffset, y - 10};
                    break;
                case PosTop:
                    mark = {x + st.MarkOffset, y + height + 1};
                    break;
                case PosLeft:
                    mark = {x + width + 1, y + st.MarkOffset};
                    break;
                default:
                    mark = {x - 10, y + st.MarkOffset};
                    break;
            }
            add(CardIndex(s, r), x, y, sideways, mark);
            (side ? y : x) += step;
        }
    }
    return out;
}

std::string CardFaceFile(int tableSize, const std::string& faceType, int card, const std::string& suffix) {
    // The card number is suit * 13 + rank, so card 22 gives suit 1 and rank 9, hence 'd' and "5".
    // Only ranks up to RankJack take the notation's suffix.
    const int suit = card / 13, rank = card % 13;
    std::string name = "Card";
    name += tableSize == 2 ? '2' : '0';
    name += faceType.empty() ? 's' : 'j';
    name += SuitChars[suit];
    name += FaceNames[rank];
    if (rank <= RankJack) name += suffix;
    return name + ".bmp";
}

std::string CardBackFile(int tableSize, const std::string& backType, int design, bool sideways) {
    return std::string("Back") + (tableSize == 2 ? "2" : "0") + backType + (sideways ? "h" : "v") +
           std::to_string(design) + ".bmp";
}

std::string BidFile(int tableSize, int index, const std::string& suffix) {
    std::string name = std::string("Bid") + (tableSize == 2 ? "2" : "0");
    // Indexes from 35 upward name pass, double and redouble; any index above 37 maps to redouble.
    if (index >= 35) {
        static const char* const Others[3] = {"pass", "x", "xx"};
        return name + Others[std::min(index - 35, 2)] + ".bmp";
    }
    // Index 17 gives level 4 and denomination 2, so the name continues with "4h". Only notrump
    // takes the suffix.
    const int level = index / 5 + 1, denom = index % 5;
    name += std::to_string(level);
    name += BidDenoms[denom];
    if (denom == NoTrump) name += suffix;
    return name + ".bmp";
}

int ContractPictureIndex(const ContractText& contract) {
    int level = 0, denom = 0;
    if (!ParseContract(contract, level, denom)) return -1;
    // The inverse of BidFile's numbering: 3 notrump gives (3 - 1) * 5 + 4 = 14.
    return (level - 1) * 5 + denom;
}

}  // namespace tw
