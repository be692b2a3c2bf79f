// Hits and misses by disc size, the time each hit took, and how both moved
// against an earlier period.
#pragma once

#include "insight/round.h"

#include <QList>

#include <array>
#include <optional>

namespace insight {

struct SizeFigure {
    qsizetype hits = 0;
    // Misses whose nearest disc was of this size.
    qsizetype misses = 0;
    // hits / (hits + misses); none without either.
    std::optional<double> hitShare;
    // The median of the times to hit a disc of this size: from the round's
    // previous hit, or from its start for its first, to the hit, in
    // milliseconds. A time below 0 (a damaged record) is left out.
    std::optional<double> medianMsToHit;

    friend bool operator==(const SizeFigure &, const SizeFigure &) = default;
};

// Indexed by size, 0 the largest.
using SizeFigures = std::array<SizeFigure, SizeCount>;

// The figures of every press in `rounds`. Presses that name no disc (a miss
// when none was left, a damaged record) count for no size; a hit among them
// still starts the next hit's time.
SizeFigures sizeFigures(const QList<Round> &rounds);

// How a size's figures moved from one period to the next: now less before;
// none where either period lacks the figure.
struct SizeTrend {
    std::optional<double> hitShare;
    std::optional<double> medianMsToHit;

    friend bool operator==(const SizeTrend &, const SizeTrend &) = default;
};

using SizeTrends = std::array<SizeTrend, SizeCount>;

SizeTrends sizeTrends(const SizeFigures &now, const SizeFigures &before);

} // namespace insight
