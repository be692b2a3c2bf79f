// Rounds as the game records them, made up for the benchmarks.
#pragma once

#include "progress/roundrecord.h"

// The n-th round of a player's history, 70 seconds after the one before,
// its end in local time as the game's clock gives it.
progress::RoundRecord sampleRound(int n);
// The same with its end kept at the local zone's offset at the first round:
// made without asking the C library for the time zone, which would take
// longer than all the rest when a million rounds are made.
progress::RoundRecord sampleRoundAtFixedOffset(int n);
