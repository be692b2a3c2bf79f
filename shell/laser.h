// Laser: the shot sound, loaded from the resources folder on first use.
#pragma once

namespace ui {
class Sound;
}

// The sound, or null when "Laser.wav" could not be found; the first call
// loads it, every later call returns the same result without a new try.
ui::Sound *Laser();

// How many times the file was looked up (at most once a run).
int laserLoadCount();
// Forgets the sound so that the next call loads it again (tests).
void resetLaser();
