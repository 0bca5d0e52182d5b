/*
 * Builds the four suit symbols as painter paths in a unit square and maps them into a caller's
 * box. SuitPath picks the shape by suit number, with any value other than Clubs, Diamonds or
 * Hearts giving a spade. It then scales and moves the unit square [-0.5, 0.5] so that it fills the
 * box exactly. Callers size the box with SuitAspect so that the shape is not stretched. Spades and
 * clubs are made of overlapping subpaths and are drawn with winding fill.
 */
#include "suit_paths.h"

#include <QTransform>

namespace cardgen {

namespace {

// Each shape is drawn in the square [-0.5, 0.5] x [-0.5, 0.5], y growing downwards.

QPainterPath Heart() {
    QPainterPath p;
    // Starts at the dip in the top centre, goes round the right lobe down to the point at (0,
    // 0.5), then mirrors the same curves back up the left side.
    p.moveTo(0, -0.27);
    p.cubicTo(0.06, -0.47, 0.26, -0.52, 0.40, -0.44);
    p.cubicTo(0.55, -0.35, 0.54, -0.12, 0.45, 0.01);
    p.cubicTo(0.33, 0.20, 0.10, 0.30, 0, 0.50);
    p.cubicTo(-0.10, 0.30, -0.33, 0.20, -0.45, 0.01);
    p.cubicTo(-0.54, -0.12, -0.55, -0.35, -0.40, -0.44);
    p.cubicTo(-0.26, -0.52, -0.06, -0.47, 0, -0.27);
    p.closeSubpath();
    return p;
}

QPainterPath Diamond() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    // Control points at ±0.22 lie inside the straight line between the tips, so each side bows
    // inward.
    p.quadTo(0.22, -0.22, 0.5, 0);
    p.quadTo(0.22, 0.22, 0, 0.5);
    p.quadTo(-0.22, 0.22, -0.5, 0);
    p.quadTo(-0.22, -0.22, 0, -0.5);
    p.closeSubpath();
    return p;
}

// The flared stem shared by spades and clubs.
void AddStem(QPainterPath& p, double top) {
    // The stem is 0.1 wide at `top` and flares to 0.52 wide at the bottom edge (0.5). It is a
    // separate subpath that overlaps the body, so winding fill draws their union.
    QPainterPath stem;
    stem.moveTo(-0.05, top);
    stem.lineTo(0.05, top);
    stem.cubicTo(0.06, 0.36, 0.14, 0.46, 0.26, 0.50);
    stem.lineTo(-0.26, 0.50);
    stem.cubicTo(-0.14, 0.46, -0.06, 0.36, -0.05, top);
    stem.closeSubpath();
    p.addPath(stem);
}

QPainterPath Spade() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.cubicTo(0.10, -0.33, 0.30, -0.20, 0.43, -0.05);
    p.cubicTo(0.56, 0.10, 0.52, 0.30, 0.38, 0.34);
    p.cubicTo(0.24, 0.38, 0.10, 0.30, 0, 0.18);
    p.cubicTo(-0.10, 0.30, -0.24, 0.38, -0.38, 0.34);
    p.cubicTo(-0.52, 0.30, -0.56, 0.10, -0.43, -0.05);
    p.cubicTo(-0.30, -0.20, -0.10, -0.33, 0, -0.5);
    p.closeSubpath();
    // The stem starts at 0.15, above the body's bottom notch at 0.18, so the two overlap with no
    // gap.
    AddStem(p, 0.15);
    return p;
}

QPainterPath Club() {
    QPainterPath p;
    // Three circles of radius 0.235, each centred 0.265 from the middle along its axis, reach out
    // to the unit square's edge at ±0.5.
    const double r = 0.235;
    p.addEllipse(QPointF(0, -0.265), r, r);
    p.addEllipse(QPointF(-0.265, 0.09), r, r);
    p.addEllipse(QPointF(0.265, 0.09), r, r);
    // The middle between the three leaves.
    QPainterPath mid;
    mid.moveTo(0, -0.2);
    mid.lineTo(0.2, 0.12);
    mid.lineTo(-0.2, 0.12);
    mid.closeSubpath();
    p.addPath(mid);
    // The stem starts at 0.05, inside the middle triangle, which reaches down to 0.12.
    AddStem(p, 0.05);
    return p;
}

}  // namespace

// Clubs and any unknown suit number get 1.0.
double SuitAspect(int suit) {
    switch (suit) {
        case Diamonds:
            return 0.78;
        case Hearts:
            return 1.0;
        case Spades:
            return 0.92;
        default:
            return 1.0;
    }
}

QPainterPath SuitPath(int suit, const QRectF& box) {
    QPainterPath unit;
    switch (suit) {
        case Clubs:
            unit = Club();
            break;
        case Diamonds:
            unit = Diamond();
            break;
        case Hearts:
            unit = Heart();
            break;
        default:
            unit = Spade();
            break;
    }
    // Winding fill makes overlapping subpaths fill as one shape instead of leaving holes where
    // they overlap.
    unit.setFillRule(Qt::WindingFill);
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    // The unit square's centre maps to the box's centre and each unit of length maps to the box's
    // width or height. For a box (-10, -20, 20, 40), the point (0, -0.5) maps to (0, -20).
    t.scale(box.width(), box.height());
    QPainterPath out = t.map(unit);
    out.setFillRule(Qt::WindingFill);
    return out;
}

}  // namespace cardgen
