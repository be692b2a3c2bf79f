// Where hits land on their disc, measured against the disc's motion: ahead
// of it or behind, and to its left or right.
//
// A hit's offset is the press less the disc's centre at that moment. Along
// is its part in the direction of the disc's step (discDx, discDy):
// positive ahead of the disc, negative behind it. Across is its part at a
// right angle: positive to the left of the motion as the player sees the
// field (for a disc moving right, above its path; moving down, right of
// it). Hits on discs that stood still (a step of 0, 0) have neither and are
// only counted.
#pragma once

#include "insight/round.h"
#include "insight/statistics.h"
#include "speed/speed.h"

#include <QList>

#include <array>
#include <optional>

namespace insight {

// One hit of the scatter, in disc radii (discSize / 2).
struct OffsetPoint {
    double along = 0;
    double across = 0;
    int size = 0;
    Speed speed = Speed::None;

    friend bool operator==(const OffsetPoint &, const OffsetPoint &) = default;
};

// The along-offset of hits on moving discs: in pixels, and in milliseconds
// at the round's pace (px / (|step| px per tick / movement period ms)): how
// early (positive) or late (negative) the press came. Each none below two
// hits.
struct LagFigures {
    std::optional<MeanEstimate> px;
    std::optional<MeanEstimate> ms;

    friend bool operator==(const LagFigures &, const LagFigures &) = default;
};

struct OffsetFigures {
    // The last hits on moving discs, at most the number asked for, oldest
    // first (rounds in the order given, presses by time).
    QList<OffsetPoint> latest;
    qsizetype movingHits = 0;
    qsizetype stillHits = 0;
    // Slow, Medium and Fast (PlayedSpeeds), and all rounds together,
    // those of no speed included.
    std::array<LagFigures, 3> bySpeed;
    LagFigures allSpeeds;

    friend bool operator==(const OffsetFigures &, const OffsetFigures &) = default;
};

// The offsets of every hit in `rounds` whose disc can be measured; the
// scatter keeps the last `latestCount` (none for 0 or less).
OffsetFigures offsetFigures(const QList<Round> &rounds, qsizetype latestCount);

} // namespace insight
