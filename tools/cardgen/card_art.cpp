/*
 * Paints every card picture the table uses onto images filled with table green: faces in a
 * standard style and a four-colour Jumbo style, four back designs upright or turned, bid and call
 * cards, and the program's icon. LoadFonts must run first, because it registers three bold DejaVu
 * fonts and stores their family names in g_family, which FontOf reads for all lettering. DrawFace
 * takes its measurements from LayoutOf, draws the corner index twice through BothWays, then
 * branches on rank: 0 ace, 1 to 3 court, 4 to 12 spot cards with 14 - rank pips. Lettering goes
 * through Letter, which scales a glyph outline to a cap height and squeezes it to a width, and
 * suit symbols come from SuitPath in whole-pixel boxes given by PipBox.
 */
#include "card_art.h"

#include <QFont>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "suit_paths.h"

namespace cardgen {

// A code character, card width and height, and bid width and height in pixels. Only the code is
// compared when LayoutOf, DrawBack and BidCanvas tell the two sizes apart.
const TableSize kLargeTable{'2', 71, 103, 56, 34};
const TableSize kMiddleTable{'0', 59, 85, 48, 29};

namespace {

// The table is painted in this colour: card corners get it so they sit on the table cleanly.
const QColor kTableGreen(0, 128, 0);
const QColor kBorder(45, 45, 45);
const QColor kInk(20, 20, 20);
const QColor kRed(208, 16, 24);
const QColor kGold(236, 186, 48);
const QColor kBlue(36, 70, 168);
const QColor kSkin(252, 224, 192);

// Four-colour deck: clubs green, diamonds blue, hearts red, spades black.
const QColor kJumboColours[4] = {QColor(0, 122, 52), QColor(18, 82, 200), kRed, kInk};

// In the standard style diamonds and hearts are red and the other suits black.
QColor SuitColour(FaceStyle style, int suit) {
    if (style == FaceStyle::Jumbo) return kJumboColours[suit];
    return (suit == Diamonds || suit == Hearts) ? kRed : kInk;
}

// --- fonts and lettering ------------------------------------------------------------------

enum class Face { Sans, SansCondensed, Serif };

// Indexed by Face; filled by LoadFonts and read by FontOf.
QString g_family[3];

// Letter rescales every outline to the cap height it is asked for, so the 200 px size only sets
// the units its measurements are taken in. Kerning is off so that spacing does not depend on which
// letters stand next to each other.
QFont FontOf(Face face) {
    QFont f(g_family[static_cast<int>(face)]);
    f.setPixelSize(200);
    f.setBold(true);
    f.setKerning(false);
    return f;
}

// Outline of `text` with its baseline at y = 0, letters set `gap` (font units) apart by their
// ink, which keeps two-digit indices as narrow as a letter can be made.
QPainterPath TextPath(const QString& text, const QFont& font, bool tight) {
    QPainterPath out;
    if (!tight) {
        out.addText(0, 0, font, text);
        return out;
    }
    double x = 0;
    for (QChar ch : text) {
        QPainterPath glyph;
        glyph.addText(0, 0, font, QString(ch));
        QRectF bb = glyph.boundingRect();
        out.addPath(QTransform::fromTranslate(x - bb.left(), 0).map(glyph));
        x += bb.width() + font.pixelSize() * 0.04;
    }
    return out;
}

// The height of an "H" above the baseline, made positive because text paths extend upward into
// negative y.
double CapHeight(const QFont& font) {
    QPainterPath h;
    h.addText(0, 0, font, QStringLiteral("H"));
    return -h.boundingRect().top();
}

// Letters `text` centred on `centreX` with the baseline at `baseline`, capitals `cap` pixels
// tall, squeezed sideways when wider than `maxWidth`. With `fitInk` the letters' own ink is
// fitted between baseline - cap and the baseline instead, so that the tail of a J or a Q stays
// out of the suit symbol below an index.
void Letter(QPainter& p, const QString& text, Face face, double centreX, double baseline, double cap, double maxWidth,
            const QColor& colour, bool tight = true, bool fitInk = false) {
    QFont font = FontOf(face);
    QPainterPath path = TextPath(text, font, tight);
    QRectF bb = path.boundingRect();
    const double capHeight = CapHeight(font);
    // s maps the font's cap height onto cap. With fitInk and ink below the baseline, as in a Q's
    // tail, the taller of the ink and the cap height is fitted instead, and dy lifts the ink so
    // its bottom rests on the baseline. For example, cap 10 with ink 180 units tall and 35 below
    // the baseline gives s = 10/180 and dy ≈ -1.94.
    double s = cap / capHeight, dy = 0;
    if (fitInk && bb.bottom() > 0) {
        s = cap / std::max(bb.height(), capHeight);
        dy = -bb.bottom() * s;
    }
    // The horizontal scale is never larger than s, so text wider than maxWidth is squeezed and
    // narrower text is never stretched.
    const double sx = std::min(s, maxWidth / bb.width());
    QTransform t;
    // Places the scaled ink box's centre on centreX.
    t.translate(centreX - bb.center().x() * sx, baseline + dy);
    t.scale(sx, s);
    p.fillPath(t.map(path), colour);
}

// --- common shapes ------------------------------------------------------------------------

QImage Blank(int w, int h) {
    // RGB32 has no alpha, so whatever the body does not cover stays table green; the tests read
    // that colour at two corners.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kTableGreen);
    return img;
}

// White rounded face with a thin dark border, table green outside the corners.
void PaintCardBody(QPainter& p, int w, int h, double radius, const QColor& fill = Qt::white) {
    // A 1 px line on a rectangle offset by half a pixel falls on whole pixels at the card's edge.
    p.setPen(QPen(kBorder, 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
}

// With inverted set, the symbol is turned half a turn about its box's centre, for the pips in the
// lower half of a card.
void Pip(QPainter& p, int suit, const QRectF& box, const QColor& colour, bool inverted = false) {
    QPainterPath path = SuitPath(suit, box);
    if (inverted) {
        QPointF c = box.center();
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(180);
        t.translate(-c.x(), -c.y());
        path = t.map(path);
    }
    p.fillPath(path, colour);
}

// A pip box of whole pixels around a centre. Sizes are odd so that a box centred on the card's
// middle (which lies between pixels on these odd-sized cards) is placed exactly, and the left and
// right columns stay mirror images.
double OddSize(double s) { return 2 * std::round((s - 1) / 2) + 1; }
QRectF PipBox(int suit, double cx, double cy, double height) {
    const double w = OddSize(height * SuitAspect(suit)), h = OddSize(height);
    // Left and top are rounded, so the box starts on a whole pixel.
    return QRectF(std::round(cx - w / 2), std::round(cy - h / 2), w, h);
}

// Everything drawn by `draw` is repeated turned half a turn about the card's centre.
template <typename F>
void BothWays(QPainter& p, int w, int h, F draw) {
    // Translating by (w, h) and then rotating 180° turns the drawing about the card's centre; save
    // and restore keep the turn from affecting what is drawn afterwards.
    draw();
    p.save();
    p.translate(w, h);
    p.rotate(180);
    draw();
    p.restore();
}

// --- face layout --------------------------------------------------------------------------

struct FaceLayout {
    double radius;
    // Corner index: a column at the left edge, rank above suit.
    double indexCentre, indexWidth, rankCap, rankBaseline, suitTop, suitHeight;
    Face rankFace;
    // Spot pips: three columns, the outer rows' centres at pipTop and h - pipTop.
    double pipColumnStep, pipTop, pipHeight;
    // Frame of the court cards and the size of the ace's pip.
    QRectF frame;
    double acePip;
};

FaceLayout LayoutOf(const TableSize& size, FaceStyle style) {
    // Any size whose code is not the large table's gets the middle table's numbers.
    const bool large = size.code == kLargeTable.code;
    FaceLayout l{};
    l.radius = large ? 5 : 4;
    if (style == FaceStyle::Standard) {
        l.rankFace = Face::Serif;
        if (large) {
            l.indexCentre = 8.5, l.indexWidth = 13, l.rankCap = 10, l.rankBaseline = 14;
            l.suitTop = 16, l.suitHeight = 9;
            l.pipColumnStep = 12, l.pipTop = 14.5, l.pipHeight = 11;
            // Every frame is centred on its card, with edges on half pixels: 17.5 + 36 / 2 = 35.5
            // = 71 / 2 and 6.5 + 90 / 2 = 51.5 = 103 / 2.
            l.frame = QRectF(17.5, 6.5, 36, 90), l.acePip = 31;
        } else {
            l.indexCentre = 7, l.indexWidth = 11, l.rankCap = 9, l.rankBaseline = 11;
            l.suitTop = 12, l.suitHeight = 7;
            l.pipColumnStep = 10, l.pipTop = 11.5, l.pipHeight = 9;
            l.frame = QRectF(14.5, 5.5, 30, 74), l.acePip = 25;
        }
    } else {
        // Larger, heavier indices and smaller pips.
        l.rankFace = Face::Sans;
        if (large) {
            l.indexCentre = 10.5, l.indexWidth = 17, l.rankCap = 13, l.rankBaseline = 16;
            l.suitTop = 18, l.suitHeight = 7;
            l.pipColumnStep = 9, l.pipTop = 14.5, l.pipHeight = 9;
            l.frame = QRectF(21.5, 8.5, 28, 86), l.acePip = 23;
        } else {
            l.indexCentre = 8.5, l.indexWidth = 14, l.rankCap = 9, l.rankBaseline = 11;
            l.suitTop = 12, l.suitHeight = 7;
            l.pipColumnStep = 8, l.pipTop = 11.5, l.pipHeight = 7;
            l.frame = QRectF(17.5, 6.5, 24, 72), l.acePip = 19;
        }
    }
    return l;
}

void DrawIndex(QPainter& p, const FaceLayout& l, int suit, const QString& rankText, const QColor& colour) {
    // fitInk keeps the rank's ink between the cap line and the baseline, so it cannot run into the
    // suit symbol, which is centred at suitTop + suitHeight / 2 below it.
    Letter(p, rankText, l.rankFace, l.indexCentre, l.rankBaseline, l.rankCap, l.indexWidth, colour, true, true);
    Pip(p, suit, PipBox(suit, l.indexCentre, l.suitTop + l.suitHeight / 2, l.suitHeight), colour);
}

// Pip positions of the spot cards: column -1, 0, 1 and row 0 (top) .. 1 (bottom).
struct PipSpot {
    int column;
    double row;
};

// Writes up to ten positions into out and returns how many it wrote; a count outside 2 to 10
// writes none. Rows are fractions of the span between the outer pip centres.
int SpotsOf(int spots, PipSpot* out) {
    const double third = 1.0 / 3, sixth = 1.0 / 6;
    int n = 0;
    auto add = [&](int c, double r) { out[n++] = {c, r}; };
    auto pairs = [&](std::initializer_list<double> rows) {
        for (double r : rows) add(-1, r), add(1, r);
    };
    switch (spots) {
        case 2:
            add(0, 0), add(0, 1);
            break;
        case 3:
            add(0, 0), add(0, 0.5), add(0, 1);
            break;
        case 4:
            pairs({0, 1});
            break;
        case 5:
            pairs({0, 1}), add(0, 0.5);
            break;
        case 6:
            pairs({0, 0.5, 1});
            break;
        case 7:
            pairs({0, 0.5, 1}), add(0, 0.25);
            break;
        case 8:
            pairs({0, 0.5, 1}), add(0, 0.25), add(0, 0.75);
            break;
        case 9:
            pairs({0, third, 2 * third, 1}), add(0, 0.5);
            break;
        case 10:
            pairs({0, third, 2 * third, 1}), add(0, sixth), add(0, 1 - sixth);
            break;
    }
    return n;
}

void DrawSpots(QPainter& p, const TableSize& size, const FaceLayout& l, int suit, int spots, const QColor& colour) {
    PipSpot at[10];
    int n = SpotsOf(spots, at);
    double cx = size.cardW / 2.0;
    double top = l.pipTop, bottom = size.cardH - l.pipTop;
    for (int i = 0; i < n; ++i) {
        // For example, on the large standard card the top-left pip of a seven sits at x = 35.5 -
        // 12 = 23.5, and its centre pip at row 0.25 sits at y = 14.5 + 0.25 × (88.5 - 14.5) = 33.
        // Pips below the middle are turned upside down; the middle row stays upright.
        double x = cx + at[i].column * l.pipColumnStep;
        double y = top + at[i].row * (bottom - top);
        Pip(p, suit, PipBox(suit, x, y, l.pipHeight), colour, at[i].row > 0.5);
    }
}

// --- aces ---------------------------------------------------------------------------------

void DrawAce(QPainter& p, const TableSize& size, FaceStyle style, const FaceLayout& l, int suit, const QColor& colour) {
    double cx = size.cardW / 2.0, cy = size.cardH / 2.0;
    double hgt = l.acePip;
    if (style == FaceStyle::Jumbo) {
        // A ring around a large pip.
        const double r = std::round(l.acePip * 0.8) + 0.5;
        p.setPen(QPen(colour, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(cx, cy), r, r);
        p.setPen(QPen(colour, 0.7));
        p.drawEllipse(QPointF(cx, cy), r - 2.5, r - 2.5);
    } else if (suit == Spades) {
        hgt += 4;  // the ace of spades is the showpiece of the deck
    }
    QRectF box = PipBox(suit, cx, cy, hgt);
    QPainterPath path = SuitPath(suit, box);
    p.fillPath(path, colour);
    // The engraving is drawn in white over the filled symbol, inset from its box, and only for the
    // standard ace of spades.
    if (style == FaceStyle::Standard && suit == Spades) {
        // Engraved look: a fine white line inside the outline and a small rosette.
        QPainterPath inner = SuitPath(suit, box.adjusted(2.6, 3, -2.6, -2.4));
        p.setPen(QPen(Qt::white, 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawPath(inner);
        QPointF c = box.center() + QPointF(0, -box.height() * 0.03);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(c, box.width() * 0.09, box.width() * 0.09);
        p.setBrush(colour);
        p.drawEllipse(c, box.width() * 0.045, box.width() * 0.045);
    }
}

// --- court cards --------------------------------------------------------------------------

struct CourtColours {
    QColor robe, trim;
};

// Rows are king, queen and jack for ranks 1 to 3; columns are suits.
CourtColours CourtColoursOf(int suit, int rank) {
    static const QColor dark(44, 44, 70);
    static const CourtColours table[3][4] = {
        // clubs, diamonds, hearts, spades
        {{kBlue, kGold}, {kRed, kGold}, {kRed, kBlue}, {dark, kGold}},   // king
        {{kGold, kBlue}, {kBlue, kRed}, {kBlue, kGold}, {kRed, kBlue}},  // queen
        {{kRed, kGold}, {kGold, kRed}, {kGold, kBlue}, {kBlue, kRed}},   // jack
    };
    return table[rank - 1][suit];
}

// One half of a court figure, drawn into a 36 x 45 design box whose bottom edge is the card's
// middle line; the caller maps the box onto the frame.
void DrawCourtHalf(QPainter& p, int suit, int rank, const QColor& suitColour) {
    // Shapes are painted in order, each over the last, so the queen's hair comes first and the
    // head, the headwear and the held object are laid on top.
    const CourtColours c = CourtColoursOf(suit, rank);
    const QPen outline(kInk, 0.7);
    const QColor hairDark(96, 58, 30), hairGold(196, 140, 52), beard(120, 80, 44);

    // Behind the head: the queen's long hair.
    if (rank == 2) {
        QPainterPath hair;
        hair.moveTo(11, 14);
        hair.cubicTo(9, 22, 9, 28, 7, 33);
        hair.lineTo(29, 33);
        hair.cubicTo(27, 28, 27, 22, 25, 14);
        hair.cubicTo(23, 8, 13, 8, 11, 14);
        p.setPen(outline);
        p.setBrush(hairGold);
        p.drawPath(hair);
    }

    // Robe with shoulders.
    QPainterPath robe;
    robe.moveTo(0, 45);
    robe.lineTo(0, 35);
    robe.cubicTo(1, 29, 7, 26.5, 13, 25.5);
    robe.lineTo(23, 25.5);
    robe.cubicTo(29, 26.5, 35, 29, 36, 35);
    robe.lineTo(36, 45);
    robe.closeSubpath();
    p.setPen(outline);
    p.setBrush(c.robe);
    p.drawPath(robe);

    // Front band with buttons, shoulder stripes.
    p.setBrush(c.trim);
    p.drawRect(QRectF(14.5, 28, 7, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (double y : {32.0, 36.5, 41.0}) p.drawEllipse(QPointF(18, y), 1.1, 1.1);
    p.setPen(QPen(c.trim, 1.3));
    p.drawLine(QPointF(4, 31), QPointF(9, 28.5));
    p.drawLine(QPointF(32, 31), QPointF(27, 28.5));
    p.drawLine(QPointF(2.5, 36), QPointF(9, 32.5));
    p.drawLine(QPointF(33.5, 36), QPointF(27, 32.5));

    // Collar.
    QPainterPath collar;
    collar.moveTo(11.5, 25);
    collar.lineTo(24.5, 25);
    collar.cubicTo(24, 29, 21, 30.5, 18, 30.5);
    collar.cubicTo(15, 30.5, 12, 29, 11.5, 25);
    collar.closeSubpath();
    p.setPen(outline);
    p.setBrush(Qt::white);
    p.drawPath(collar);

    // Head.
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(18, 17.5), 5.6, 6.6);
    if (rank == 3) {  // the jack's short hair over the ears
        p.setBrush(hairDark);
        // Angles are in sixteenths of a degree: from 0 to 180 × 16 covers the upper half of the
        // box, the hair above the face.
        p.drawChord(QRectF(12.2, 10.5, 11.6, 10), 0, 180 * 16);
    }
    if (rank == 1) {  // the king's beard
        QPainterPath b;
        b.moveTo(12.6, 18.5);
        b.cubicTo(13, 26, 16, 29, 18, 29);
        b.cubicTo(20, 29, 23, 26, 23.4, 18.5);
        b.cubicTo(22, 21.5, 14, 21.5, 12.6, 18.5);
        b.closeSubpath();
        p.setBrush(beard);
        p.drawPath(b);
    }
    // Eyes and mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(15.8, 16.8), 0.8, 0.8);
    p.drawEllipse(QPointF(20.2, 16.8), 0.8, 0.8);
    p.setPen(QPen(kRed, 0.9));
    p.drawLine(QPointF(16.8, 21.3), QPointF(19.2, 21.3));

    // Headwear.
    p.setPen(outline);
    if (rank == 1) {
        QPainterPath crown;
        crown.moveTo(11.5, 12);
        crown.lineTo(11, 3);
        crown.lineTo(14.5, 7.5);
        crown.lineTo(18, 1.5);
        crown.lineTo(21.5, 7.5);
        crown.lineTo(25, 3);
        crown.lineTo(24.5, 12);
        crown.closeSubpath();
        p.setBrush(kGold);
        p.drawPath(crown);
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(18, 9.3), 1.3, 1.3);
    } else if (rank == 2) {
        QPainterPath crown;
        crown.moveTo(12.5, 12);
        crown.lineTo(13, 7);
        crown.quadTo(18, 5, 23, 7);
        crown.lineTo(23.5, 12);
        crown.quadTo(18, 10.5, 12.5, 12);
        crown.closeSubpath();
        p.setBrush(kGold);
        p.drawPath(crown);
        p.setBrush(Qt::white);
        for (QPointF k : {QPointF(13, 6), QPointF(18, 4.2), QPointF(23, 6)}) p.drawEllipse(k, 1.4, 1.4);
    } else {
        // Beret with a feather.
        QPainterPath feather;
        feather.moveTo(21, 9);
        feather.cubicTo(26, 6, 29, 3, 31, 0.5);
        feather.cubicTo(29.5, 4.5, 27, 8, 22, 10.5);
        feather.closeSubpath();
        p.setBrush(c.trim);
        p.drawPath(feather);
        p.setBrush(c.robe);
        p.drawEllipse(QRectF(9.5, 6, 16.5, 6.5));
    }

    // What each figure holds: a sword, a flower, a staff.
    if (rank == 1) {
        p.setPen(QPen(kInk, 0.5));
        p.setBrush(QColor(214, 218, 226));
        p.drawRect(QRectF(30.3, 9, 2.4, 24));
        p.setBrush(kGold);
        p.drawRect(QRectF(27.5, 31.5, 8, 2));
        p.drawRect(QRectF(30.5, 33.5, 2, 5));
    } else if (rank == 2) {
        p.setPen(QPen(QColor(30, 110, 40), 1));
        p.drawLine(QPointF(4.5, 28), QPointF(6.5, 40));
        p.setPen(QPen(kInk, 0.4));
        // The flower takes the trim colour, except that gold trim is replaced by red so the petals
        // stand apart from the gold centre.
        p.setBrush(c.trim == kGold ? kRed : c.trim);
        for (int i = 0; i < 5; ++i) {
            double a = i * 2 * M_PI / 5;
            p.drawEllipse(QPointF(4.5 + 2 * std::sin(a), 26 - 2 * std::cos(a)), 1.4, 1.4);
        }
        p.setBrush(kGold);
        p.drawEllipse(QPointF(4.5, 26), 1.1, 1.1);
    } else {
        p.setPen(QPen(kInk, 0.5));
        p.setBrush(QColor(140, 92, 40));
        p.drawRect(QRectF(3.3, 8, 1.8, 37));
        p.setBrush(QColor(214, 218, 226));
        QPainterPath head;
        head.moveTo(4.2, 2);
        head.lineTo(6.5, 8);
        head.lineTo(2, 8);
        head.closeSubpath();
        p.drawPath(head);
    }

    // The suit in a free corner of the half, clear of what the figure holds and wears.
    const QPointF pip = rank == 1 ? QPointF(5.5, 5) : rank == 2 ? QPointF(30.5, 5) : QPointF(31, 15);
    Pip(p, suit, PipBox(suit, pip.x(), pip.y(), 8), suitColour);
}

void DrawStandardCourt(QPainter& p, const TableSize& size, const FaceLayout& l, int suit, int rank,
                       const QColor& colour) {
    // Fills the frame in cream, then clips half a pixel inside it so the figure cannot cover the
    // border drawn afterwards.
    QRectF f = l.frame;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 251, 238));
    p.drawRect(f);
    p.save();
    p.setClipRect(f.adjusted(0.5, 0.5, -0.5, -0.5));
    BothWays(p, size.cardW, size.cardH, [&] {
        p.save();
        p.translate(f.left() + 0.5, f.top() + 0.5);
        // Maps the 36 × 45 design box onto half the frame: on the large card the half's bottom
        // lands at 6.5 + 0.5 + 45 × 89 / 90 = 51.5, the card's middle. The turned copy from
        // BothWays fills the other half.
        p.scale((f.width() - 1) / 36.0, (f.height() - 1) / 2 / 45.0);
        DrawCourtHalf(p, suit, rank, colour);
        p.restore();
    });
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1));
    // Frame and middle line are drawn after the clip is removed, so they are drawn in full.
    p.drawRect(f);
    p.setPen(QPen(colour, 0.8));
    p.drawLine(QPointF(f.left(), f.center().y()), QPointF(f.right(), f.center().y()));
}

// A small emblem above the court letter: crown (king), coronet (queen), plume (jack), drawn
// into a 14 x 9 box.
void DrawEmblem(QPainter& p, int rank, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPainterPath e;
    if (rank == 1) {
        e.moveTo(1.5, 9);
        e.lineTo(0.5, 1.5);
        e.lineTo(4, 5);
        e.lineTo(7, 0);
        e.lineTo(10, 5);
        e.lineTo(13.5, 1.5);
        e.lineTo(12.5, 9);
        e.closeSubpath();
    } else if (rank == 2) {
        e.moveTo(2, 9);
        e.lineTo(2, 5);
        e.quadTo(7, 3, 12, 5);
        e.lineTo(12, 9);
        e.closeSubpath();
        e.addEllipse(QPointF(2, 3.5), 1.6, 1.6);
        e.addEllipse(QPointF(7, 2), 1.8, 1.8);
        e.addEllipse(QPointF(12, 3.5), 1.6, 1.6);
    } else {
        // A cap with a feather.
        e.moveTo(8.5, 5);
        e.cubicTo(10, 2.5, 12, 1, 14, 0);
        e.cubicTo(13, 2, 11.5, 4.5, 10.5, 6.5);
        e.closeSubpath();
        e.addEllipse(QPointF(6, 5.8), 5.5, 3.2);
        e.addRect(QRectF(1.5, 6.5, 9, 2.5));
    }
    // With winding fill the overlapping ellipses and rectangle merge; a painter path's default
    // odd-even fill would leave holes where they overlap.
    e.setFillRule(Qt::WindingFill);
    p.drawPath(e);
}

void DrawJumboCourt(QPainter& p, const TableSize& size, const FaceLayout& l, int suit, int rank, const QString& letter,
                    const QColor& colour) {
    const QRectF f = l.frame;
    // 1 for the large Jumbo frame and 24 / 28 ≈ 0.857 for the middle one; every offset below is
    // multiplied by it.
    const double s = f.width() / 28.0;  // 1 on the large table
    p.setPen(QPen(colour, 1));
    p.setBrush(colour);
    p.drawRoundedRect(f, 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 0.8));
    p.drawRoundedRect(f.adjusted(2, 2, -2, -2), 1.5, 1.5);

    // Suit pips at both ends, the emblem under the top one, the letter in the space below it.
    BothWays(p, size.cardW, size.cardH,
             [&] { Pip(p, suit, PipBox(suit, f.center().x(), f.top() + 10 * s, 9 * s), Qt::white); });
    // On the large card the emblem top is round(8.5 + 17) = 26. The letter is centred between the
    // emblem's bottom and 16 s above the frame's bottom: mid = (26 + 9 + 94.5 - 16) / 2 = 56.75,
    // which with cap 21 puts the baseline at round(67.25) = 67.
    const double emblemTop = std::round(f.top() + 17 * s);
    p.save();
    p.translate(f.center().x() - 7 * s, emblemTop);
    p.scale(s, s);
    DrawEmblem(p, rank, Qt::white);
    p.restore();
    const double cap = std::round(21 * s);
    const double mid = (emblemTop + 9 * s + f.bottom() - 16 * s) / 2;
    Letter(p, letter, Face::Serif, f.center().x(), std::round(mid + cap / 2), cap, f.width() - 6, Qt::white);
}

// Indexed by rank - 4: rank 4 is "10" and rank 12 is "2".
const char* const kSpotRanks[] = {"10", "9", "8", "7", "6", "5", "4", "3", "2"};

}  // namespace

// Fonts are read from one fixed system folder. At the first font that cannot be added or has no
// family, it fills in the error and returns false; fonts added before it remain registered.
bool LoadFonts(QString* error) {
    struct Want {
        Face face;
        const char* file;
        const char* family;
    };
    const Want wants[] = {
        {Face::Sans, "DejaVuSans-Bold.ttf", "DejaVu Sans"},
        {Face::SansCondensed, "DejaVuSansCondensed-Bold.ttf", "DejaVu Sans Condensed"},
        {Face::Serif, "DejaVuSerif-Bold.ttf", "DejaVu Serif"},
    };
    const QString dir = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    for (const Want& w : wants) {
        int id = QFontDatabase::addApplicationFont(dir + w.file);
        QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) {
            *error = QStringLiteral("font %1 not found in %2 (install fonts-dejavu-core)").arg(w.file, dir);
            return false;
        }
        g_family[static_cast<int>(w.face)] = families.first();
    }
    return true;
}

// rank runs from 0 (ace) through 1 to 3 (court cards) to 12 (the two). The letter given is used as
// the index of the ace and the court cards and as the Jumbo court letter; spot cards ignore it.
QImage DrawFace(const TableSize& size, FaceStyle style, int suit, int rank, const QString& letter) {
    const FaceLayout l = LayoutOf(size, style);
    const QColor colour = SuitColour(style, suit);
    QImage img = Blank(size.cardW, size.cardH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    PaintCardBody(p, size.cardW, size.cardH, l.radius);

    const QString rankText = rank <= 3 ? letter : QString::fromLatin1(kSpotRanks[rank - 4]);
    BothWays(p, size.cardW, size.cardH, [&] { DrawIndex(p, l, suit, rankText, colour); });

    // The style only matters for court cards; the ace and the spot cards take their differences
    // from the layout and from DrawAce.
    if (rank == 0)
        DrawAce(p, size, style, l, suit, colour);
    else if (rank <= 3 && style == FaceStyle::Standard)
        DrawStandardCourt(p, size, l, suit, rank, colour);
    else if (rank <= 3)
        DrawJumboCourt(p, size, l, suit, rank, letter, colour);
    else
        DrawSpots(p, size, l, suit, 14 - rank, colour);
    return img;
}

// design runs from 1 to 4 and picks the colours; design 4 is drawn by the default branch. A
// sideways back is the finished upright picture turned a quarter, so its width and height are
// swapped.
QImage DrawBack(const TableSize& size, int design, bool sideways) {
    const int w = size.cardW, h = size.cardH;
    const bool large = size.code == kLargeTable.code;
    const double radius = large ? 5 : 4, margin = large ? 4 : 3;
    QImage img = Blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    PaintCardBody(p, w, h, radius);

    static const QColor base[4] = {QColor(30, 62, 156), QColor(168, 24, 36), QColor(18, 104, 72), QColor(96, 42, 136)};
    static const QColor line[4] = {QColor(132, 170, 236), QColor(240, 156, 150), QColor(228, 200, 96),
                                   QColor(200, 168, 236)};
    const QColor bg = base[design - 1], fg = line[design - 1];
    // The pattern fills a rounded area inset by the margin; the clip keeps every branch's lines
    // inside it.
    const QRectF inner(margin, margin, w - 2 * margin, h - 2 * margin);
    QPainterPath clip;
    clip.addRoundedRect(inner, radius - 2, radius - 2);
    p.save();
    p.setClipPath(clip);
    p.fillRect(inner, bg);
    const double cx = w / 2.0, cy = h / 2.0;
    switch (design) {
        case 1: {  // lattice of diamonds with a dot in each
            const double step = large ? 6 : 5;
            p.setPen(QPen(fg, 0.9));
            // The range of d is wide enough that both families of diagonals cover the whole inner
            // area.
            for (double d = -h; d < w + h; d += step) {
                p.drawLine(QPointF(cx + d - h, cy - h), QPointF(cx + d + h, cy + h));
                p.drawLine(QPointF(cx - d + h, cy - h), QPointF(cx - d - h, cy + h));
            }
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            for (double y = cy - h; y < h; y += step)
                for (double x = cx - w; x < w; x += step) p.drawEllipse(QPointF(x + step / 2, y), 0.9, 0.9);
            break;
        }
        case 2: {  // interlaced rings
            const double step = large ? 7 : 6, r = step * 0.72;
            p.setPen(QPen(fg, 0.8));
            p.setBrush(Qt::NoBrush);
            for (int j = -10; j <= 10; ++j)
                for (int i = -8; i <= 8; ++i)
                    p.drawEllipse(QPointF(cx + i * step + (j % 2 ? step / 2 : 0), cy + j * step * 0.866), r, r);
            break;
        }
        case 3: {  // basket weave
            const double cell = large ? 8 : 6.5, bar = cell / 3;
            p.setPen(Qt::NoPen);
            // The grid is centred on the card, with two extra cells so it overruns every edge.
            // Neighbouring cells alternate between horizontal and vertical bars, and each cell's
            // middle bar is darker than its outer two.
            int ny = int(h / cell) + 2, nx = int(w / cell) + 2;
            double ox = cx - nx / 2 * cell, oy = cy - ny / 2 * cell;
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i) {
                    QRectF c(ox + i * cell, oy + j * cell, cell, cell);
                    p.setBrush(fg);
                    for (int k = 0; k < 3; k += 2) {
                        if ((i + j) % 2)
                            p.drawRect(QRectF(c.left() + 0.6, c.top() + k * bar + 0.6, cell - 1.2, bar - 1.2));
                        else
                            p.drawRect(QRectF(c.left() + k * bar + 0.6, c.top() + 0.6, bar - 1.2, cell - 1.2));
                    }
                    p.setBrush(fg.darker(135));
                    if ((i + j) % 2)
                        p.drawRect(QRectF(c.left() + 0.6, c.top() + bar + 0.6, cell - 1.2, bar - 1.2));
                    else
                        p.drawRect(QRectF(c.left() + bar + 0.6, c.top() + 0.6, bar - 1.2, cell - 1.2));
                }
            break;
        }
        default: {  // concentric diamonds around a star
            const double step = large ? 4 : 3.4;
            p.setBrush(Qt::NoBrush);
            for (int k = 40; k >= 1; --k) {
                double r = k * step;
                QPolygonF d;
                d << QPointF(cx, cy - r * 1.35) << QPointF(cx + r, cy) << QPointF(cx, cy + r * 1.35)
                  << QPointF(cx - r, cy);
                p.setPen(QPen(k % 2 ? fg : fg.darker(125), 1));
                p.drawPolygon(d);
            }
            QPainterPath star;
            const double ro = large ? 11 : 9, ri = ro * 0.42;
            // Sixteen points alternating between the outer and inner radius make an eight-pointed
            // star.
            for (int i = 0; i < 16; ++i) {
                double a = i * M_PI / 8;
                double r = i % 2 ? ri : ro;
                QPointF pt(cx + r * std::sin(a), cy - r * std::cos(a));
                if (i == 0)
                    star.moveTo(pt);
                else
                    star.lineTo(pt);
            }
            star.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(bg);
            // A disc of the background colour clears the diamond lines from under the star.
            p.drawEllipse(QPointF(cx, cy), ro + 2, ro + 2);
            p.setBrush(fg);
            p.drawPath(star);
            p.setBrush(bg);
            p.drawEllipse(QPointF(cx, cy), ri * 0.6, ri * 0.6);
            break;
        }
    }
    p.restore();
    // A fine light line just inside the pattern's edge.
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner.adjusted(1.5, 1.5, -1.5, -1.5), radius - 3, radius - 3);
    p.end();
    if (sideways) return img.transformed(QTransform().rotate(90));
    return img;
}

namespace {

// img is declared before p and members are built in declaration order, so the image exists before
// the painter is opened on it. cap is round(0.47 × bid height): 16 on a 34 px bid and 14 on a 29
// px one.
struct BidCanvas {
    QImage img;
    QPainter p;
    double cap;
    explicit BidCanvas(const TableSize& size) : img(Blank(size.bidW, size.bidH)), p(&img) {
        p.setRenderHint(QPainter::Antialiasing);
        PaintCardBody(p, size.bidW, size.bidH, size.code == kLargeTable.code ? 4 : 3.5);
        cap = std::round(size.bidH * 0.47);
    }
    // Centres capitals of height cap vertically: round((34 + 16) / 2) = 25 on the large bid.
    double baseline() const { return std::round((img.height() + cap) / 2.0); }
};

}  // namespace

// denomination below 4 is a suit; anything else is notrump, lettered with notrumpText.
QImage DrawBid(const TableSize& size, int level, int denomination, const QString& notrumpText) {
    BidCanvas c(size);
    const double w = size.bidW, cap = c.cap, base = c.baseline();
    const QString digit = QString::number(level);
    if (denomination < 4) {
        const double sh = std::round(cap * 1.02);
        const double sw = std::round(sh * SuitAspect(denomination));
        const double dw = cap * 0.66, gap = cap * 0.22;
        // The digit's width is taken as 0.66 cap; digit, gap and suit symbol are centred together
        // on the bid's width.
        const double left = std::round((w - dw - gap - sw) / 2);
        Letter(c.p, digit, Face::Sans, left + dw / 2, base, cap, w, kInk);
        QRectF box(std::round(left + dw + gap), base - sh, sw, sh);
        Pip(c.p, denomination, box, denomination == Diamonds || denomination == Hearts ? kRed : kInk);
    } else {
        const double tcap = std::round(cap * 0.8);
        QFont f = FontOf(Face::Sans);
        QPainterPath t = TextPath(notrumpText, f, false);
        // Predicts the notrump text's width from its unscaled outline at the scale Letter will
        // use, so digit and text can be centred together.
        const double tw = t.boundingRect().width() * tcap / CapHeight(f);
        const double dw = cap * 0.66, gap = cap * 0.2;
        const double left = std::round((w - dw - gap - tw) / 2);
        Letter(c.p, digit, Face::Sans, left + dw / 2, base, cap, w, kInk);
        Letter(c.p, notrumpText, Face::Sans, left + dw + gap + tw / 2, base, tcap, w, kInk, false);
    }
    c.p.end();
    return c.img;
}

QImage DrawCall(const TableSize& size, Call call) {
    BidCanvas c(size);
    const double w = size.bidW, cap = c.cap, base = c.baseline();
    switch (call) {
        case Call::Pass:
            // "Pass" is drawn smaller than the other calls and squeezed to fit 4 px inside each
            // edge.
            Letter(c.p, QStringLiteral("Pass"), Face::Sans, w / 2, base, std::round(cap * 0.82), w - 8,
                   QColor(0, 112, 40), false);
            break;
        case Call::Double:
            Letter(c.p, QStringLiteral("X"), Face::Sans, w / 2, base, cap, w, kRed);
            break;
        case Call::Redouble:
            Letter(c.p, QStringLiteral("XX"), Face::Sans, w / 2, base, cap, w, kBlue, false);
            break;
    }
    c.p.end();
    return c.img;
}

// --- the program's icon -------------------------------------------------------------------

namespace {

// An ace standing with its bottom centre at (x, 0.86) of the icon, turned by `angle` degrees.
void IconCard(QPainter& p, double size, double x, double angle, int suit) {
    // Sizes are fractions of the icon; the card is drawn upward from its bottom centre, so the
    // rotation turns it about that point.
    const double w = size * 0.44, h = size * 0.62;
    p.save();
    p.translate(size * x, size * 0.86);
    p.rotate(angle);
    const QRectF card(-w / 2, -h, w, h);
    p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, size / 128)));
    p.setBrush(QColor(255, 253, 246));
    p.drawRoundedRect(card, w * 0.1, w * 0.1);

    const QColor colour = SuitColour(FaceStyle::Standard, suit);
    const double pipH = h * 0.42, pipW = pipH * SuitAspect(suit);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(SuitPath(suit, QRectF(-pipW / 2, -h / 2 - pipH / 2 + h * 0.04, pipW, pipH)));
    // The corner index is drawn only at 48 px and above.
    if (size >= 48) {
        // The index: an "A" over a small pip in the top left corner.
        QFont f = FontOf(Face::Serif);
        f.setPixelSize(static_cast<int>(h * 0.2));
        QPainterPath letter;
        letter.addText(0, 0, f, QStringLiteral("A"));
        const QRectF ink = letter.boundingRect();
        p.drawPath(letter.translated(card.left() + w * 0.08 - ink.left(), card.top() + h * 0.05 - ink.top()));
        const double small = h * 0.11, smallW = small * SuitAspect(suit);
        p.drawPath(SuitPath(suit, QRectF(card.left() + w * 0.08 + (ink.width() - smallW) / 2,
                                         card.top() + h * 0.08 + ink.height(), smallW, small)));
    }
    p.restore();
}

}  // namespace

QImage DrawIcon(int size) {
    // Drawn premultiplied with a transparent background, then returned as plain ARGB32.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A 4% margin around the rounded green baize.
    const double m = size * 0.04;
    const QRectF baize(m, m, size - 2 * m, size - 2 * m);
    QLinearGradient green(baize.topLeft(), baize.bottomLeft());
    green.setColorAt(0, QColor(28, 150, 64));
    green.setColorAt(1, QColor(10, 96, 40));
    p.setPen(QPen(QColor(6, 64, 26), std::max(1.0, size / 64.0)));
    p.setBrush(green);
    p.drawRoundedRect(baize, size * 0.2, size * 0.2);
    IconCard(p, size, 0.40, -14, Spades);
    IconCard(p, size, 0.60, 12, Hearts);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace cardgen
