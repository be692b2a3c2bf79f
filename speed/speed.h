// The three speeds and what they set: the movement period and the factors
// by which hits and the bonus are scored.
#pragma once

#include <QString>

#include <array>

enum class Speed { None, Slow, Medium, Fast };

// The speeds a round is played at, slowest first.
inline constexpr std::array PlayedSpeeds{Speed::Slow, Speed::Medium, Speed::Fast};

struct SpeedFactors {
    int hit = 0; // points of a hit = target points x hit
    int bonus = 0; // bonus = seconds left x bonus
};

SpeedFactors speedFactors(Speed speed);
// Milliseconds between two movement ticks.
int movementPeriod(Speed speed);
// "Slow", "Medium", "Fast", as the files keep them in every language;
// empty for None.
QString speedWord(Speed speed);
// The speed as the player reads it, in the game's language.
QString speedName(Speed speed);
// A speed word of a file as the player reads it; any other text as it is.
QString shownSpeedWord(const QString &word);
