// Rounds as the game records them, made up for the benchmarks.
#pragma once

#include "progress/roundrecord.h"

// The n-th round of a player's history, 70 seconds after the one before.
progress::RoundRecord sampleRound(int n);
