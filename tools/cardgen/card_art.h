// Drawing of the card faces, card backs and bid pictures for the two table sizes.
#pragma once

#include <QImage>
#include <QString>

namespace cardgen {

// The two table sizes. Cards: 71 x 103 (large) and 59 x 85 (middle), as the table lays them
// out. Bids: 56 x 34 and 48 x 29, small enough to sit beside a label in the 183-pixel-wide
// information panel and on the contract buttons.
struct TableSize {
    char code;  // '2' large, '0' middle: the size letter of the file names
    int cardW, cardH;
    int bidW, bidH;
};
extern const TableSize kLargeTable;
extern const TableSize kMiddleTable;

// Standard: two-colour deck with court figures. Jumbo: four-colour deck with large indices and
// lettered courts.
enum class FaceStyle { Standard, Jumbo };

// Ranks run ace 0, king 1, queen 2, jack 3, ten 4 ... two 12; suits clubs 0 ... spades 3.
// `letter` is the index shown on an honour (ignored for the ten and below).
QImage DrawFace(const TableSize& size, FaceStyle style, int suit, int rank, const QString& letter);

// Back designs 1..4, upright or turned a quarter for the side hands.
QImage DrawBack(const TableSize& size, int design, bool sideways);

// Contract bids: level 1..7, denomination 0..3 a suit, 4 notrump with the given text.
QImage DrawBid(const TableSize& size, int level, int denomination, const QString& notrumpText);
enum class Call { Pass, Double, Redouble };
QImage DrawCall(const TableSize& size, Call call);

// The program's icon, size x size pixels: two aces fanned on green baize.
QImage DrawIcon(int size);

// Loads the DejaVu fonts the pictures are lettered with; false when they are missing.
bool LoadFonts(QString* error);

}  // namespace cardgen
