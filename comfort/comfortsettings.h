// The player's comfort settings, in a settings file of their own:
// <config>/tarvolen/comfort.conf. Each has a default that plays as the game
// always has, bar Auto-pause, which is on unless the player turns it off.
// The Settings dialog (settings/) changes them.
#pragma once

#include <QString>

#include <array>

namespace comfort {

// The discs' size against the game's own, in percent: 100 to 400 in steps.
inline constexpr int DiscSizeStep = 25;
inline constexpr int LargestDiscSize = 400;
// How far the discs move each tick against the game's own, in percent: 100
// down to 0 (still discs) in steps.
inline constexpr int DiscSpeedStep = 25;
// A round that the clock never ends: it ends when the field is clear.
inline constexpr int Untimed = 0;
// The round lengths the player can choose, in seconds, shortest first.
inline constexpr std::array RoundLengths{30, 60, 120, 300, 600, Untimed};

struct ComfortSettings {
    // A running round pauses when the main window loses the keyboard or is
    // minimised.
    bool autoPause = true;
    // The discs take the colour-safe palette and its shape marks; the
    // scoring is the same either way.
    bool colourSafe = false;
    int discSizePercent = 100;
    int discSpeedPercent = 100;
    // One of RoundLengths.
    int roundSeconds = 60;
    // Clicks that miss cost nothing.
    bool missesFree = false;

    // Whether a round played with these settings is easier than the game's
    // own: one that never enters the top ten. The palette and auto-pause
    // change nothing of the play.
    bool assisted() const;

    friend bool operator==(const ComfortSettings &, const ComfortSettings &) = default;
};

QString comfortSettingsPath();

// The settings as the file keeps them; a missing file, a file that is not
// a regular one or is too large to be the game's, and every value that is
// not one the game writes, give the default.
ComfortSettings readComfortSettings();

// Replaces the file with `settings`, whole or not at all; false when it
// could not be written.
bool writeComfortSettings(const ComfortSettings &settings);

} // namespace comfort
