// The game as a new run finds it, for the tests that play rounds.
#pragma once

#include "shell/module1.h"
#include "prefs/prefmodule.h"
#include "ui/random.h"

#include <memory>

namespace freshgame {

// The game state and the preferences at their starting values, sound off,
// and the start positions drawn from fixed seeds.
inline void reset(int horizontalSeed = 1, int verticalSeed = 2)
{
    Module1::reset();
    prefModule::reset();
    prefModule::loadPrefs();
    Module1::SoundFlag = false;
    Module1::RHorizontal = std::make_unique<ui::Random>(horizontalSeed);
    Module1::RVertical = std::make_unique<ui::Random>(verticalSeed);
}

} // namespace freshgame
