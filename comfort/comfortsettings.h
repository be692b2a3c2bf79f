// The player's comfort settings, in a settings file of their own:
// <config>/tarvolen/comfort.conf. Each has a default that plays as the game
// always has, bar Auto-pause, which is on unless the player turns it off.
// The Settings dialog (settings/) changes them.
#pragma once

#include <QString>

namespace comfort {

struct ComfortSettings {
    // A running round pauses when the main window loses the keyboard or is
    // minimised.
    bool autoPause = true;
    // The discs take the colour-safe palette and its shape marks; the
    // scoring is the same either way.
    bool colourSafe = false;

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
