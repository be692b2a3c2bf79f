// Module1: the game state shared by the main window, the scoring and the
// high-score entry, with its starting values.
#pragma once

#include "ui/random.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace Module1 {

inline std::int32_t MyScore = 0; // score of the current round; may go below 0
inline std::int32_t Seconds = 60; // seconds left in the round
inline std::int32_t M = 0; // targets eliminated in the round, 0 to 20
inline std::int32_t Bonus = 0; // bonus of the round
inline bool NewHighScoreFlag = false; // the round's score enters the top ten
inline bool SoundFlag = false; // sound on
inline QString Name; // the name entered last for a high score
inline std::unique_ptr<ui::Random> RHorizontal; // draws every horizontal start position
inline std::unique_ptr<ui::Random> RVertical; // draws every vertical start position

// Puts every value back to its starting value (a new run; tests).
inline void reset()
{
    MyScore = 0;
    Seconds = 60;
    M = 0;
    Bonus = 0;
    NewHighScoreFlag = false;
    SoundFlag = false;
    Name.clear();
    RHorizontal.reset();
    RVertical.reset();
}

} // namespace Module1
