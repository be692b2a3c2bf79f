// What the comfort settings change of the discs: their size and their step.
// The points of a hit and the bonus per second left never change.
#pragma once

#include "comfort/comfortsettings.h"

namespace comfort {

// The side of a disc of the game's own `side` pixels at `settings`' size,
// rounded to the nearest pixel.
int discSide(int side, const ComfortSettings &settings);

// A disc's step on one axis at `settings`' speed: the game's own `step`
// scaled, never below one pixel unless the discs stand still, in the
// direction `current` goes (the game's own when it stands still).
int discStep(int step, int current, const ComfortSettings &settings);

} // namespace comfort
