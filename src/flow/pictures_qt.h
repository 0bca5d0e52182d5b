// The card and bid pictures of the table, loaded once at start-up from ParentFolder + "card/".
#pragma once

#include <QColor>
#include <QPixmap>
#include <string>

class QWidget;

namespace tw {

struct TablePictures {
    QPixmap Face[52];      // suit * 13 + rank
    QPixmap Back[4][2];    // [design - 1][sideways]
    QPixmap Bid[38];       // the table's size: (level - 1) * 5 + denomination, pass, double, redouble
    QPixmap SmallBid[38];  // the middle size, for the contract buttons
};

// Loads every picture of a table size (2 large, 1 middle) from folder with the settings'
// CardFaceType, CardBackType and the notation's suffix. Returns the path of the first picture
// that could not be loaded, or "" when all were.
std::string LoadTablePictures(TablePictures& pictures, const std::string& folder, int tableSize);

// The pictures in use (filled at start-up).
TablePictures& Pictures();

// The colours of the card table and its panels.
inline const QColor FeltColour{18, 112, 52};
inline const QColor DarkFeltColour{10, 80, 36};
inline const QColor PanelFaceColour{244, 239, 223};
inline const QColor PanelTextColour{28, 42, 28};
inline const QColor RedSuitColour{192, 0, 0};

// The suit symbol of a suit (clubs 0 .. spades 3) and its colour: red for diamonds and hearts.
const char* SuitGlyph(int suit);
QColor SuitGlyphColour(int suit);

// Fills a widget's background with a colour and sets the colour of its text.
void PaintWidget(QWidget* w, const QColor& background, const QColor& text);

}  // namespace tw
