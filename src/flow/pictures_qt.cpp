/*
 * Loads the card, back and bid pixmaps of the table into one long-lived TablePictures, and
 * supplies the suit glyphs and widget colouring used by the table's panels. LoadTablePictures
 * fills the structure returned by Pictures() once at start-up and reports only the first file that
 * failed.
 */
#include "flow/pictures_qt.h"

#include <QWidget>

#include "flow/table_layout.h"
#include "model/game.h"
#include "model/notation.h"
#include "platform/platform.h"

namespace tw {

namespace {
bool Load(QPixmap& p, const std::string& folder, const std::string& name, std::string& missing) {
    // The name is matched without regard to case. On failure only the first missing path is kept
    // and later ones are dropped, so the caller reports a single file.
    const std::string path = FindFileNoCase(folder, name);
    if (p.load(QString::fromStdString(path))) return true;
    if (missing.empty()) missing = path;
    return false;
}
}  // namespace

std::string LoadTablePictures(TablePictures& pictures, const std::string& folder, int tableSize) {
    std::string missing;
    const std::string suffix = Notation(Opt.SymbolNo).PictureSuffix;
    // Every load is tried even after one fails. The bids are loaded twice: once in the table's
    // size and once in size 1 for the contract buttons.
    for (int c = 0; c < 52; ++c)
        Load(pictures.Face[c], folder, CardFaceFile(tableSize, Opt.CardFaceType, c, suffix), missing);
    for (int d = 0; d < 4; ++d)
        for (int side = 0; side < 2; ++side)
            Load(pictures.Back[d][side], folder, CardBackFile(tableSize, Opt.CardBackType, d + 1, side == 1), missing);
    for (int i = 0; i < BidPictureCount; ++i) {
        Load(pictures.Bid[i], folder, BidFile(tableSize, i, suffix), missing);
        Load(pictures.SmallBid[i], folder, BidFile(1, i, suffix), missing);
    }
    return missing;
}

const char* SuitGlyph(int suit) {
    static const char* const Glyphs[4] = {"\u2663", "\u2666", "\u2665", "\u2660"};
    return Glyphs[suit & 3];
}

QColor SuitGlyphColour(int suit) { return suit == Diamonds || suit == Hearts ? RedSuitColour : PanelTextColour; }

void PaintWidget(QWidget* w, const QColor& background, const QColor& text) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

TablePictures& Pictures() {
    // Kept for the whole run: pixmaps must not outlive the application object at exit.
    static TablePictures* pictures = new TablePictures;
    return *pictures;
}

}  // namespace tw
