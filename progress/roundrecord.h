// One scored round as the history keeps it, and its line in rounds.csv.
#pragma once

#include "speed/speed.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <array>
#include <cstdint>
#include <optional>

namespace progress {

// How a scored round ended: the clock ran out, or every target was hit.
enum class RoundEnd { Clock, Cleared };

// The five colour groups of targets, largest first: black, blue, green,
// yellow, red.
inline constexpr int ColourCount = 5;
// Targets of each colour in a round.
inline constexpr int TargetsPerColour = 4;
inline constexpr int RoundSeconds = 60;

struct RoundRecord {
    QDateTime ended; // written in the local time it carries, to the second
    Speed speed = Speed::Slow;
    RoundEnd end = RoundEnd::Clock;
    std::int32_t score = 0;
    std::int32_t bonus = 0;
    int seconds = 0; // seconds played, 0 to the round's length (60 in the game's own)
    std::array<int, ColourCount> hits{}; // by colour, 0 to 4 each; up to 20 in a practice round
    std::int32_t misses = 0; // clicks that missed, charged unless misses were free
    // Between two hits in a row, in milliseconds; none below two hits.
    std::optional<std::int32_t> meanGapMs;
    std::optional<std::int32_t> shortestGapMs;

    int totalHits() const;
    std::int64_t clicks() const { return std::int64_t(totalHits()) + misses; }
    // Hits per click in tenths of a percent, rounded half up; none without
    // a click.
    std::optional<int> accuracyTenths() const;

    friend bool operator==(const RoundRecord &, const RoundRecord &) = default;
};

// The file's first line, "ended,speed,...", with its "\n".
QByteArray headerLine();
// The record's values as text, in the columns of headerLine().
QList<QByteArray> recordFields(const RoundRecord &record);
// Those joined into its line, with its "\n".
QByteArray recordLine(const RoundRecord &record);

// "2026-12-13T09:15:02+01:00": the local time of `when` and its offset from
// UTC, whatever the time spec.
QByteArray formatEnded(const QDateTime &when);
// "72.5" for 725 tenths.
QByteArray formatTenths(int tenths);
QByteArray endWord(RoundEnd end);

} // namespace progress
