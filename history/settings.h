// The settings a round is played with, as the history keeps them.
#pragma once

#include "progress/roundrecord.h"

namespace history {

// The settings a round was played with; the defaults are the game's own play.
struct RoundSettings {
    int discSizePercent = 100;
    int discSpeedPercent = 100;
    int roundSeconds = progress::RoundSeconds;
    bool missesFree = false;
    bool colourSafe = false;
    bool practice = false;

    friend bool operator==(const RoundSettings &, const RoundSettings &) = default;
};

} // namespace history
