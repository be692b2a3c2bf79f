// The settings a round is played with, as the history keeps them, and the
// kind of round they make.
#pragma once

#include "comfort/comfortsettings.h"
#include "progress/roundrecord.h"

#include <array>

namespace history {

// A standard round is played as the game plays it; an assisted one is made
// easier by the player's comfort settings and is never compared with it.
enum class RoundKind { Standard, Assisted };
inline constexpr std::array RoundKinds{RoundKind::Standard, RoundKind::Assisted};

// What the history takes for a setting the game stores: the comfort
// settings' steps of the disc size and speed, from the game's own up or
// down, and their round lengths, Untimed (0) for a round the clock never
// ends (it ends when the field is clear, with no bonus).
using comfort::DiscSizeStep;
using comfort::DiscSpeedStep;
using comfort::LargestDiscSize;
using comfort::RoundLengths;
using comfort::Untimed;
inline constexpr int SmallestDiscSize = comfort::ComfortSettings{}.discSizePercent;
inline constexpr int FastestDiscSpeed = comfort::ComfortSettings{}.discSpeedPercent;
// A practice round has more discs of one colour than the game's four, at
// most all of its twenty.
inline constexpr int PracticeHitsPerColour = progress::ColourCount * progress::TargetsPerColour;

// The settings a round was played with; the defaults are the game's own play.
struct RoundSettings {
    int discSizePercent = 100;
    int discSpeedPercent = 100;
    int roundSeconds = progress::RoundSeconds;
    bool missesFree = false;
    bool colourSafe = false;
    bool practice = false;

    // The palette changes nothing of the play: a colour-safe round is as
    // standard as any.
    RoundKind kind() const
    {
        const bool assisted = discSizePercent != 100 || discSpeedPercent != 100
            || roundSeconds != progress::RoundSeconds || missesFree || practice;
        return assisted ? RoundKind::Assisted : RoundKind::Standard;
    }

    friend bool operator==(const RoundSettings &, const RoundSettings &) = default;
};

} // namespace history
