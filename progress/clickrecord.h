// One press of the primary button during a round, as the history keeps it:
// where it landed and what it was aimed at.
#pragma once

#include <cstdint>

namespace progress {

struct ClickRecord {
    std::int32_t ms = 0; // since the round started
    // Where the press landed, in the play field's coordinates.
    int x = 0;
    int y = 0;
    bool hit = false;
    // The disc hit, or else the visible disc whose centre lay nearest:
    // its index (0 to 19), diameter and centre at that moment, in the
    // field's coordinates. No disc (-1) when none was left to aim at.
    int disc = -1;
    int discSize = 0;
    double discX = 0;
    double discY = 0;
    // From the press to that centre, in pixels.
    double distance = 0;
    // Its step per movement tick at that moment, in pixels: the direction
    // it was moving in, to split an offset along and across its path.
    int discDx = 0;
    int discDy = 0;

    friend bool operator==(const ClickRecord &, const ClickRecord &) = default;
};

} // namespace progress
