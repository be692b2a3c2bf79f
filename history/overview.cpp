// The figures of the Statistics window read from the history's database.
#include "history/overview.h"

#include "history/roundrow.h"
#include "history/sql.h"
#include "history/totals.h"
#include "speed/speed.h"

#include <QMap>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace history {

namespace {

// The rounds of the query that the game reads back, at most `count`, in the
// query's order. The rows the totals count are all read back alike; any
// other is passed over, and the query stops as soon as it has enough.
std::optional<QList<progress::RoundRecord>> firstRounds(const QSqlDatabase &db, const QString &statement,
                                                        const QVariantList &speedAndKind, qsizetype count,
                                                        Outcome *outcome)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (*outcome = sql::run(query, statement, speedAndKind); !outcome->ok()) return std::nullopt;
    QList<progress::RoundRecord> rounds;
    for (bool row = query.isValid(); row && rounds.size() < count; row = query.next())
        if (const std::optional<RoundRow> round = roundOf(query)) rounds << round->round;
    if (query.lastError().isValid()) {
        *outcome = outcomeOf(query.lastError());
        return std::nullopt;
    }
    return rounds;
}

// The speed's word and 1 for an assisted round, 0 for a standard one: how the
// totals and their indexes key them.
using Key = std::pair<QString, int>;

Key keyOf(Speed speed, RoundKind kind)
{
    return {speedWord(speed), kind == RoundKind::Assisted ? 1 : 0};
}

// The totals of each speed and kind as the triggers keep them.
std::optional<QMap<Key, progress::SpeedTotals>> readTotals(const QSqlDatabase &db, Outcome *outcome)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    *outcome = sql::run(query,
                        u"SELECT speed, assisted, rounds, cleared, seconds_played, score_sum, black, blue, green, "
                        u"yellow, red, misses, hits_of_clicks, clicks FROM speed_totals"_s);
    if (!outcome->ok()) return std::nullopt;
    QMap<Key, progress::SpeedTotals> all;
    for (bool row = query.isValid(); row; row = query.next()) {
        // Past the key, the columns as a table of speeds alone has them.
        const auto value = [&query](int column) { return query.value(column + 1).toLongLong(); };
        progress::SpeedTotals totals;
        totals.rounds = value(1);
        totals.cleared = value(2);
        totals.secondsPlayed = value(3);
        totals.scoreSum = value(4);
        for (int colour = 0; colour < progress::ColourCount; ++colour)
            totals.hits[colour] = value(5 + colour);
        totals.misses = value(10);
        totals.hitsOfClicks = value(11);
        totals.clicks = value(12);
        all.insert({query.value(0).toString(), query.value(1).toInt()}, totals);
    }
    if (query.lastError().isValid()) {
        *outcome = outcomeOf(query.lastError());
        return std::nullopt;
    }
    return all;
}

// The best round and accuracy of `key`'s speed and kind into its totals, and
// its last rounds, oldest first.
std::optional<QList<progress::RoundRecord>> readSpeed(const QSqlDatabase &db, const Key &key,
                                                      progress::SpeedTotals &speedTotals, Outcome *outcome)
{
    const QVariantList bound{key.first, key.second};
    const auto best = firstRounds(db, totals::bestRoundQuery(), bound, 1, outcome);
    if (!best) return std::nullopt;
    if (!best->isEmpty()) speedTotals.best = progress::BestRound{best->first().score, best->first().ended};
    {
        QSqlQuery query(db);
        if (*outcome = sql::run(query, totals::bestAccuracyQuery(), bound); !outcome->ok()) return std::nullopt;
        // No row: no round with a click.
        if (query.isValid()) speedTotals.bestAccuracy = query.value(0).toLongLong() / 10.0;
    }
    auto last = firstRounds(db, totals::lastRoundsQuery(), bound,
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
    const std::optional<QMap<Key, progress::SpeedTotals>> all = readTotals(db, &result);
    if (!all) return std::nullopt;
    const std::optional<QVariant> bad = sql::value(db, u"SELECT rounds FROM bad_rounds"_s, &result);
    if (!bad) return std::nullopt;

    Overview overview;
    overview.badRows = bad->toLongLong();
    for (RoundKind kind : RoundKinds) {
        for (Speed speed : PlayedSpeeds) {
            const Key key = keyOf(speed, kind);
            progress::SpeedTotals speedTotals = all->value(key);
            QList<progress::RoundRecord> last;
            if (speedTotals.rounds > 0) {
                std::optional<QList<progress::RoundRecord>> read = readSpeed(db, key, speedTotals, &result);
                if (!read) return std::nullopt;
                last = std::move(*read);
            }
            overview.summaries.of(kind).start(speed, speedTotals, last);
        }
    }
    return overview;
}

} // namespace history
