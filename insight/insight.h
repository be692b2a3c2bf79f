// Every figure of the player's insight at once, for the Statistics views:
// by disc size with its trend, where hits land on a disc and misses on the
// field, throughput, progress by day and the weak spot.
//
// Each figure is also a function of its own (sizes.h, offsets.h,
// missgrid.h, throughput.h, days.h, weakspot.h); all are pure, read no
// clock and no file, and take time linear in the presses given (the days
// n log n in the rounds). Texts are the caller's: the figures are numbers
// and enums.
#pragma once

#include "insight/days.h"
#include "insight/missgrid.h"
#include "insight/offsets.h"
#include "insight/round.h"
#include "insight/sizes.h"
#include "insight/throughput.h"
#include "insight/weakspot.h"

#include <QDate>
#include <QList>

#include <optional>

namespace insight {

struct InsightOptions {
    // The day the calendar and the current streak end at.
    QDate today;
    // Hits in the scatter of offsets.
    qsizetype scatterHits = 200;
    int gridColumns = DefaultGridCells;
    int gridRows = DefaultGridCells;
};

struct Insight {
    SizeFigures sizes;
    SizeTrends sizeTrends; // against the previous period
    OffsetFigures offsets;
    MissGrid misses;
    QList<std::optional<Throughput>> throughput; // a round's each, in the order given
    DayFigures days;
    WeakSpot weakSpot;

    friend bool operator==(const Insight &, const Insight &) = default;
};

// The figures of `rounds` (the period shown, in the order played), their
// trend against `previous` (the period before it, as long). Which rounds
// count (a speed, standard or assisted rounds) is the caller's choice.
Insight insightOf(const QList<Round> &rounds, const QList<Round> &previous, const InsightOptions &options);

} // namespace insight
