// Where everything sits on the card table, for the large and the middle table, and how a hand is
// laid out face up or face down. Pure geometry: the main window places its controls from it.
#pragma once

#include <string>

#include "model/cards.h"

namespace tw {

struct Rect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
struct Point {
    int X = 0, Y = 0;
};

// Fixed places of the table's controls (client coordinates of the main window).
struct TableGeometry {
    int ClientWidth, ClientHeight;
    Rect UpperLine, InfoPanel, AuctionPanel, PlayPanel, TableButton, ButtonBorder;
    Point SessionStartLabel;
    Rect CenterPanel;
    Point PlayCard[4];   // by screen position
    Point DummyMark[4];  // by screen position
    // In InfoPanel.
    int InfoLabelLeft, BoardNoTop, DealerTop, ContractTop, DeclarerTop;
    Point ContractPanel;
    // Card pictures (upright; sideways pictures swap width and height).
    int CardWidth, CardHeight;
    int StatusHeight;
};

// Sizes: 2 large, 1 middle (the small table is never laid out).
const TableGeometry& Geometry(int tableSize);

// In CenterPanel: the seat letters (25 x 21) and the DealerSide square, by screen position.
extern const Point SideLabelPos[4];
extern const Point DealerSidePos[4];
constexpr int SideLabelWidth = 25, SideLabelHeight = 21;
// DummyLabel sits this far right of and below DummyShape.
constexpr int DummyLabelDx = 4, DummyLabelDy = 2;

// One card image of a hand.
struct CardSpot {
    int Card = 0;  // suit * 13 + rank
    bool FaceUp = false;
    bool Sideways = false;  // a back turned for the left or right hand
    int Back = 1;           // back design 1..4 of a face-down card
    int X = 0, Y = 0, Width = 0, Height = 0;
    Point Mark;  // where the select mark goes for this card
};

struct HandLayout {
    int Seat = 0;
    bool FaceUp = false;
    int Count = 0;
    CardSpot Spot[13];  // in drawing order (later ones lie on top)
};

// How one hand is drawn.
struct HandDrawing {
    int ScreenPos = PosBottom;
    bool FaceUp = false;
    bool InPlay = false;  // the play of the deal is under way: trump-based suit order
    int Trump = NoTrump;  // the contract's denomination (4 = notrump)
    bool Declarer = false;
    bool Dummy = false;
    int BackDesign = 1;  // 1..4
};

// The suits of a hand in drawing order (left to right, or top to bottom for suit rows).
void SuitOrder(const HandDrawing& d, bool suitRows, int order[4]);

// Lays out one hand at its screen position.
HandLayout LayoutHand(const HandText& hand, int seat, const HandDrawing& d, int tableSize);

// Picture file names (in ParentFolder + "card/"). faceType: the CardFaceType setting; suffix:
// the notation's picture suffix.
std::string CardFaceFile(int tableSize, const std::string& faceType, int card, const std::string& suffix);
// design 1..4; sideways selects the "h" form.
std::string CardBackFile(int tableSize, const std::string& backType, int design, bool sideways);
// index 0..37: (level - 1) * 5 + denomination, then 35 pass, 36 double, 37 redouble.
std::string BidFile(int tableSize, int index, const std::string& suffix);
constexpr int BidPictureCount = 38;

// The bid picture of a contract text, -1 when it is no contract.
int ContractPictureIndex(const ContractText& contract);

}  // namespace tw
