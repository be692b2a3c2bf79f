// The discs' two palettes and the switch between them: the design's colours,
// and a colour-safe set whose five groups stay apart for players with a
// colour-vision deficiency. Off unless switched on.
#pragma once

#include <QColor>

namespace palette {

inline constexpr int GroupCount = 5;

// Whether discs and the charts that stand for them take the colour-safe
// colours. Read and set on the GUI thread; a widget shows a change at its
// next repaint.
void setColourSafe(bool on);
bool colourSafe();

// The colour of disc group `group` (0 black … 4 red): in the palette now in
// use, in the design's, and in the colour-safe one.
QColor discColour(int group);
QColor designColour(int group);
QColor colourSafeColour(int group);

} // namespace palette
