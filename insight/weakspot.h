// The weak spot: the disc size the player hits clearly less often, the area
// of the field where misses cluster, and whether presses land behind or
// ahead of moving discs; each only when the figures show it beyond
// reasonable chance.
#pragma once

#include "insight/missgrid.h"
#include "insight/offsets.h"
#include "insight/sizes.h"

#include <optional>

namespace insight {

// A size is weak when its hit share lies below that of the other four put
// together by a one-sided pooled two-proportion z-test at p < 0.01, the
// chance divided among the five sizes tested (Bonferroni, 0.002 each), and
// by at least 5 percentage points, over at least 20 presses of its own.
// Of several such sizes, the one of the lowest share.
inline constexpr double SizeSignificance = 0.01;
inline constexpr double SizeMinimalDifference = 0.05;
inline constexpr qsizetype SizeMinimalPresses = 20;

struct WeakSize {
    int size = 0;
    double hitShare = 0;
    double othersHitShare = 0;
    double pValue = 0; // one-sided, before the division among sizes

    friend bool operator==(const WeakSize &, const WeakSize &) = default;
};

std::optional<WeakSize> weakestSize(const SizeFigures &sizes);

// The field split into AreaSplit × AreaSplit areas. An area is where misses
// cluster when it holds the most misses in the field (the first in reading
// order of equals) and more than its even share by a one-sided exact
// binomial test at p < 0.01, the chance divided among the nine areas
// (Bonferroni), and at least twice that share, over at least 20 misses in
// the field.
inline constexpr int AreaSplit = 3;
inline constexpr double AreaSignificance = 0.01;
inline constexpr double AreaMinimalRatio = 2;
inline constexpr qsizetype AreaMinimalMisses = 20;

struct MissArea {
    int column = 0; // 0 the left third
    int row = 0; // 0 the top third
    qsizetype misses = 0;
    qsizetype fieldMisses = 0; // of all the misses in the field
    double pValue = 0; // one-sided, before the division among areas

    friend bool operator==(const MissArea &, const MissArea &) = default;
};

// `areas` is missGrid(rounds, AreaSplit, AreaSplit); the test holds for
// any grid, its share then one cell's.
std::optional<MissArea> missCluster(const MissGrid &areas);

// The player clicks behind (or ahead of) moving discs when the mean along-
// offset's 95 % confidence interval leaves out 0 and the mean is at least
// 1 px from it.
inline constexpr double LagMinimalPx = 1;

enum class LagSide { Behind, Ahead };

struct Lag {
    LagSide side = LagSide::Behind;
    MeanEstimate px;
    std::optional<MeanEstimate> ms;

    friend bool operator==(const Lag &, const Lag &) = default;
};

std::optional<Lag> lagOf(const LagFigures &allSpeeds);

struct WeakSpot {
    std::optional<WeakSize> size;
    std::optional<MissArea> area;
    std::optional<Lag> lag;

    friend bool operator==(const WeakSpot &, const WeakSpot &) = default;
};

WeakSpot weakSpot(const SizeFigures &sizes, const MissGrid &areas, const LagFigures &allSpeeds);

} // namespace insight
