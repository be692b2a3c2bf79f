// The plan of a practice round: the disc size the player hits least often
// and the area of the field where their misses cluster, chosen from their
// last rounds; and the twenty discs such a round is made of.
#pragma once

#include "discs/discs.h"
#include "insight/round.h"

#include <QList>
#include <QRect>

#include <array>
#include <optional>

namespace practice {

// The rounds a plan is chosen from: the last of one speed, of both kinds.
inline constexpr qsizetype PlanRounds = 100;
// A size takes part in the choice by hit share from this many presses on.
inline constexpr qsizetype MinimalPresses = 10;
// A practice round has this many discs of the weak size and OtherCount of
// each other size: twenty all the same.
inline constexpr int WeakCount = 8;
inline constexpr int OtherCount = 3;
static_assert(WeakCount + OtherCount * (insight::SizeCount - 1) == TargetCount);

// One of the 3 × 3 areas of the field, as the weak spot splits it.
struct Area {
    int column = 0; // 0 the left third
    int row = 0; // 0 the top third

    friend bool operator==(const Area &, const Area &) = default;
};

struct Plan {
    // 0 the largest disc (black) to 4 the smallest (red).
    int weakSize = insight::SizeCount - 1;
    // Where the discs of the weak size start; none for the whole field.
    std::optional<Area> area;
    // False when the history could not be read and the plan is the fallback.
    bool fromHistory = true;

    friend bool operator==(const Plan &, const Plan &) = default;
};

// The plan for `rounds` (the last PlanRounds of one speed): the weak
// spot's size when the figures name one, else the size of the lowest hit
// share among those with MinimalPresses (of equal shares the smaller disc),
// else the smallest disc; the weak spot's area when they name one, else the
// area with the most misses (of equals the first in reading order), else
// the whole field.
Plan planFrom(const QList<insight::Round> &rounds);

// The smallest disc over the whole field, for when the history cannot be read.
Plan fallbackPlan();

// The group of each of the twenty discs, largest first: WeakCount of the
// weak size's group and OtherCount of every other.
std::array<int, TargetCount> practiceGroups(int weakSize);

// The design's groups: four of each, index / 4.
std::array<int, TargetCount> designGroups();

// The area's rectangle in a square field of `fieldSide` pixels, its
// top-left corner at (0, 0): the points whose column (x × 3 / side) and row
// are the area's, as the miss grid counts them.
QRect areaRect(const Area &area, int fieldSide = insight::FieldSize);

} // namespace practice
