// The figures of the Statistics window read from the history's database.
#include "history/overview.h"

#include "history/roundrow.h"
#include "history/sql.h"
#include "history/totals.h"
#include "speed/speed.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace history {

namespace {

// The rounds of the query that the game reads back, at most `count`, in the
// query's order. The rows the totals count are all read back alike; any
// other is passed over, and the query stops as soon as it has enough.
std::optional<QList<progress::RoundRecord>> firstRounds(const QSqlDatabase &db, const QString &statement, Speed speed,
                                                        qsizetype count, Outcome *outcome)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (*outcome = sql::run(query, statement, {speedWord(speed)}); !outcome->ok()) return std::nullopt;
    QList<progress::RoundRecord> rounds;
    for (bool row = query.isValid(); row && rounds.size() < count; row = query.next())
        if (const std::optional<progress::RoundRecord> round = roundOf(query)) rounds << *round;
    if (query.lastError().isValid()) {
        *outcome = outcomeOf(query.lastError());
        return std::nullopt;
    }
    return rounds;
}

// The totals of each speed as the triggers keep them, by speed word.
std::optional<QHash<QString, progress::SpeedTotals>> readTotals(const QSqlDatabase &db, Outcome *outcome)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    *outcome = sql::run(query,
                        u"SELECT speed, rounds, cleared, seconds_played, score_sum, black, blue, green, "
                        u"yellow, red, misses, hits_of_clicks, clicks FROM speed_totals"_s);
    if (!outcome->ok()) return std::nullopt;
    QHash<QString, progress::SpeedTotals> all;
    for (bool row = query.isValid(); row; row = query.next()) {
        progress::SpeedTotals totals;
        totals.rounds = query.value(1).toLongLong();
        totals.cleared = query.value(2).toLongLong();
        totals.secondsPlayed = query.value(3).toLongLong();
        totals.scoreSum = query.value(4).toLongLong();
        for (int colour = 0; colour < progress::ColourCount; ++colour)
            totals.hits[colour] = query.value(5 + colour).toLongLong();
        totals.misses = query.value(10).toLongLong();
        totals.hitsOfClicks = query.value(11).toLongLong();
        totals.clicks = query.value(12).toLongLong();
        all.insert(query.value(0).toString(), totals);
    }
    if (query.lastError().isValid()) {
        *outcome = outcomeOf(query.lastError());
        return std::nullopt;
    }
    return all;
}

// The best round and accuracy of `speed` into its totals, and its last
// rounds, oldest first.
std::optional<QList<progress::RoundRecord>> readSpeed(const QSqlDatabase &db, Speed speed,
                                                      progress::SpeedTotals &speedTotals, Outcome *outcome)
{
    const auto best = firstRounds(db, totals::bestRoundQuery(), speed, 1, outcome);
    if (!best) return std::nullopt;
    if (!best->isEmpty()) speedTotals.best = progress::BestRound{best->first().score, best->first().ended};
    {
        QSqlQuery query(db);
        if (*outcome = sql::run(query, totals::bestAccuracyQuery(), {speedWord(speed)}); !outcome->ok())
            return std::nullopt;
        // No row: no round with a click.
        if (query.isValid()) speedTotals.bestAccuracy = query.value(0).toLongLong() / 10.0;
    }
    auto last = firstRounds(db, totals::lastRoundsQuery(), speed,
                            progress::SeriesRounds + progress::RunningAverageRounds - 1, outcome);
    if (last) std::reverse(last->begin(), last->end());
    return last;
}

} // namespace

std::optional<Overview> readOverview(const QSqlDatabase &db, Outcome *outcome)
{
    Outcome ignored;
    Outcome &result = outcome ? *outcome : ignored;
    sql::Transaction transaction(db, sql::Transaction::Read);
    if (result = transaction.begun(); !result.ok()) return std::nullopt;
    const std::optional<QHash<QString, progress::SpeedTotals>> all = readTotals(db, &result);
    if (!all) return std::nullopt;
    const std::optional<QVariant> bad = sql::value(db, u"SELECT rounds FROM bad_rounds"_s, &result);
    if (!bad) return std::nullopt;

    Overview overview;
    overview.badRows = bad->toLongLong();
    for (Speed speed : PlayedSpeeds) {
        progress::SpeedTotals speedTotals = all->value(speedWord(speed));
        QList<progress::RoundRecord> last;
        if (speedTotals.rounds > 0) {
            std::optional<QList<progress::RoundRecord>> read = readSpeed(db, speed, speedTotals, &result);
            if (!read) return std::nullopt;
            last = std::move(*read);
        }
        overview.summaries.start(speed, speedTotals, last);
    }
    return overview;
}

} // namespace history
