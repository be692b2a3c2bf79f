// A round as the figures read it: its record, how often its discs moved and
// every press in it; and the checks every figure makes of a press.
#pragma once

#include "progress/clickrecord.h"
#include "progress/roundrecord.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace insight {

// The play field, (0, 0) its top-left corner, in pixels.
inline constexpr int FieldSize = 460;
// Disc sizes, as the history's colours: 0 the largest (black) to 4 the
// smallest (red); disc index / 4.
inline constexpr int SizeCount = progress::ColourCount;

struct Round {
    progress::RoundRecord record;
    // Milliseconds between two movement ticks as the round was played; 0 or
    // less takes movementPeriod() of the record's speed.
    int movementPeriodMs = 0;
    // Every press of the round, in the order made. A damaged history may
    // hold them out of time order: the figures then take them by time.
    QList<progress::ClickRecord> clicks;
};

// The round's movement period, as above.
inline int periodOf(const Round &round)
{
    return round.movementPeriodMs > 0 ? round.movementPeriodMs : movementPeriod(round.record.speed);
}

// The size of the disc a press hit or fell nearest to; none when the press
// names no disc of the twenty. Inline: every figure asks it of every press.
inline std::optional<int> sizeOf(const progress::ClickRecord &click)
{
    if (click.disc < 0 || click.disc >= SizeCount * progress::TargetsPerColour) return std::nullopt;
    return click.disc / progress::TargetsPerColour;
}

// Whether the press names a disc and every coordinate is a number that
// can be measured: what a figure of the press's place on its disc needs.
inline bool measurable(const progress::ClickRecord &click)
{
    return sizeOf(click) && click.discSize > 0 && std::isfinite(click.discX) && std::isfinite(click.discY);
}

// The length of (x, y). Not std::hypot, which guards against overflow that
// no press comes near at several times the cost.
inline double lengthOf(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

// Calls `visit` with each press of `round` in time order; presses of the
// same time in the order made.
template <typename Visit>
void forEachPress(const Round &round, Visit visit)
{
    const auto byTime = [](const progress::ClickRecord &a, const progress::ClickRecord &b) { return a.ms < b.ms; };
    if (std::is_sorted(round.clicks.cbegin(), round.clicks.cend(), byTime)) {
        for (const progress::ClickRecord &click : round.clicks)
            visit(click);
        return;
    }
    std::vector<progress::ClickRecord> sorted(round.clicks.cbegin(), round.clicks.cend());
    std::stable_sort(sorted.begin(), sorted.end(), byTime);
    for (const progress::ClickRecord &click : sorted)
        visit(click);
}

} // namespace insight
