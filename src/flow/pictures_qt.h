// The card and bid pictures of the table, loaded once at start-up from ParentFolder + "card/".
#pragma once

#include <QPixmap>
#include <string>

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

}  // namespace tw
