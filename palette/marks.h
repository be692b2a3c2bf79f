// The shapes that tell the disc groups apart without their colours: in the
// colour-safe palette each disc carries its group's mark, so a player who
// sees no colour at all still knows one group from another.
#pragma once

#include <QColor>

class QPainter;
class QRectF;

namespace palette {

// A small dot, two larger filled shapes and two crosses: at the smallest
// disc (12 pixels) a diamond would read as the square, a ring as a filled
// one.
enum class Mark { Dot, Square, Triangle, Plus, Cross };

Mark markOf(int group);

// Black or white, whichever has the higher contrast ratio against the
// group's colour-safe colour.
QColor markColour(int group);

// Draws the mark of `group` centred in `disc`, the box of the disc, at a
// size that grows with the disc.
void paintMark(QPainter &painter, const QRectF &disc, int group);

} // namespace palette
