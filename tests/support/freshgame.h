// The game's globals as a new run finds them: each test resets them before
// it starts, so that none sees what the one before it left.
#pragma once

#include "prefs/prefmodule.h"
#include "shell/module1.h"
#include "ui/random.h"

#include <memory>

namespace freshgame {

// The game state and the preferences at their starting values, as before the
// game starts: no preferences read and no random generators yet. For the
// tests of start-up and of the preferences themselves.
inline void clear()
{
    Module1::reset();
    prefModule::reset();
}

// The start positions of the discs drawn from fixed seeds, so that a test
// plays the same round every time.
inline void seed(int horizontalSeed = 1, int verticalSeed = 2)
{
    Module1::RHorizontal = std::make_unique<ui::Random>(horizontalSeed);
    Module1::RVertical = std::make_unique<ui::Random>(verticalSeed);
}

// The game as a new run finds it once started, for the tests that play
// rounds: the preferences read, sound off, and the start positions seeded.
inline void reset(int horizontalSeed = 1, int verticalSeed = 2)
{
    clear();
    prefModule::loadPrefs();
    Module1::SoundFlag = false;
    seed(horizontalSeed, verticalSeed);
}

} // namespace freshgame
