// The columns of rounds.csv, in the order they are written.
#pragma once

#include <array>

namespace progress {

enum Column {
    EndedColumn,
    SpeedColumn,
    EndColumn,
    ScoreColumn,
    BonusColumn,
    SecondsColumn,
    BlackColumn, // then blue, green, yellow and red
    MissesColumn = BlackColumn + 5,
    AccuracyColumn,
    MeanGapColumn,
    ShortestGapColumn,
    ColumnCount
};

// The header's names, index by Column.
inline constexpr std::array<const char *, ColumnCount> ColumnNames{
    "ended", "speed",  "end", "score",  "bonus",    "seconds",     "black",           "blue",
    "green", "yellow", "red", "misses", "accuracy", "mean_gap_ms", "shortest_gap_ms",
};

} // namespace progress
