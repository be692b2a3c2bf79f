// The rounds of one speed and kind over a period read from the history's
// database with every press, and the insight figures reckoned from them.
#pragma once

#include "history/database.h"
#include "history/insightreport.h"
#include "history/presspacks.h"
#include "insight/round.h"

#include <QList>
#include <QSqlDatabase>

#include <optional>

namespace history {

// The days' figures cover today and as many days before it.
inline constexpr int YearDays = 365;

struct InsightRounds {
    QList<insight::Round> rounds; // the period's, oldest first
    QList<insight::Round> previous; // the period's before it, oldest first
    // The days of the last year with a round, each with its count, best and
    // median: the calendar and the streaks cover the year whatever the
    // period.
    QList<insight::Day> days;
    bool capped = false;
};

// The period's rounds and those of the period before, from one snapshot.
// The rounds of a day period are those ended since as many days before
// `query.now` (7 or 30 times 24 hours), the period before the same length
// before that; of a period of rounds, the last 10 or 100 and the as many
// before them; "all rounds" has none before it. Each at most
// InsightRoundsCap, the latest. The days, when the query wants them, are
// those dated from YearDays before `query.now`'s date on, as each round's
// end was dated where it was played. The rounds whose presses were read row by row, for want of a
// sound pack, are added to `unpacked` (for storePressPacks()).
std::optional<InsightRounds> readInsightRounds(const QSqlDatabase &db, const InsightQuery &query, Outcome *outcome,
                                               QList<PressPack> *unpacked = nullptr);

// The figures of what readInsightRounds() finds.
InsightReport readInsight(const QSqlDatabase &db, const InsightQuery &query, QList<PressPack> *unpacked = nullptr);

// The statement that finds the rounds, with each one's pack of presses
// unless `withPacks` is false: bound the speed's word, 1 for assisted
// rounds or 0, the first and the last ended_utc_ms taken, how many and how
// many to pass over, the latest first.
QString insightRoundsQuery(bool withPacks = true);
// The statement that counts the days: bound the speed's word, the kind as
// above and the first day, "yyyy-MM-dd"; a row for each day with its date,
// count of rounds and best score.
QString dayRowsQuery();
// The statement that finds a day's middle scores: bound the speed's word,
// the kind, the day, how many (1 or 2) and how many to pass over.
QString dayMiddleQuery();

} // namespace history
