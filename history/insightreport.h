// What the Statistics window asks of the history for its views of the
// player's aim, and what comes back: the rounds of one speed and kind over a
// period, reckoned into insight figures on the history's own thread.
#pragma once

#include "history/outcome.h"
#include "history/settings.h"
#include "insight/insight.h"
#include "speed/speed.h"

#include <QDateTime>

#include <array>

namespace history {

// The stretch of rounds the figures cover, the latest first.
enum class Period { LastTenRounds, LastHundredRounds, LastWeek, LastMonth, AllRounds };
inline constexpr std::array Periods{Period::LastTenRounds, Period::LastHundredRounds, Period::LastWeek,
                                    Period::LastMonth, Period::AllRounds};

// The figures of every press read at most this many rounds of a period, the
// latest, and as many of the period before: reading stays bounded however
// long the history.
inline constexpr qsizetype InsightRoundsCap = 5000;

struct InsightQuery {
    Speed speed = Speed::Slow;
    RoundKind kind = RoundKind::Standard;
    Period period = Period::LastHundredRounds;
    // The moment the days count back from, and whose date ends the calendar.
    QDateTime now;
    // Whether the days' figures are wanted: they do not depend on the
    // period, so a window that has them for this speed, kind and day need
    // not ask again when only the period changes.
    bool withDays = true;
};

struct InsightReport {
    Outcome outcome; // why there are no figures; ReadOnly comes with them
    InsightQuery query;
    insight::Insight insight;
    qsizetype rounds = 0; // in the period, as read
    qsizetype previousRounds = 0; // in the period before, as read
    // The period holds more rounds than InsightRoundsCap: the figures are of
    // its latest.
    bool capped = false;
};

} // namespace history
