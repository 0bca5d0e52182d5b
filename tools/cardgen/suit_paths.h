// Suit symbols as vector outlines, so they look the same at every size and on every machine.
#pragma once

#include <QPainterPath>
#include <QRectF>

namespace cardgen {

enum Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

// The outline of a suit symbol filling `box`, upright.
QPainterPath SuitPath(int suit, const QRectF& box);

// Width / height of a well-proportioned symbol of the suit.
double SuitAspect(int suit);

}  // namespace cardgen
