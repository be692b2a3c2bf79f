// The rounds of one speed and kind over a period read from the history's
// database with every press, and the insight figures reckoned from them.
#pragma once

#include "history/database.h"
#include "history/insightreport.h"
#include "insight/round.h"

#include <QList>
#include <QSqlDatabase>

#include <optional>

namespace history {

// The most rounds of a year the days' figures read: far more than a player
// plays, a bound on what a damaged or made-up history costs.
inline constexpr qsizetype YearRoundsCap = 200'000;

struct InsightRounds {
    QList<insight::Round> rounds; // the period's, oldest first
    QList<insight::Round> previous; // the period's before it, oldest first
    // The last year's rounds without their presses, oldest first, for the
    // days: the calendar and the streaks cover the year whatever the period.
    QList<insight::Round> year;
    bool capped = false;
};

// The period's rounds and those of the period before, from one snapshot.
// The rounds of a day period are those ended since as many days before
// `query.now` (7 or 30 times 24 hours), the period before the same length
// before that; of a period of rounds, the last 10 or 100 and the as many
// before them; "all rounds" has none before it. Each at most
// InsightRoundsCap, the latest. The year's rounds are those ended in the 366
// days before `query.now`, at most YearRoundsCap, the latest.
std::optional<InsightRounds> readInsightRounds(const QSqlDatabase &db, const InsightQuery &query, Outcome *outcome);

// The figures of the rounds readInsightRounds() finds; the days' from the
// year's rounds.
InsightReport readInsight(const QSqlDatabase &db, const InsightQuery &query);

// The statement that finds the rounds: bound the speed's word, 1 for
// assisted rounds or 0, the first and the last ended_utc_ms taken, how many
// and how many to pass over, the latest first.
QString insightRoundsQuery();

} // namespace history
