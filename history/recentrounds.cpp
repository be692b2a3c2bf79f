// The last rounds of one speed read back with their presses.
#include "history/recentrounds.h"

#include "history/roundrow.h"
#include "history/sql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace history {

namespace {

// The presses of the round of row `id`, through `query`, prepared once.
bool readPresses(QSqlQuery &query, qint64 id, QList<progress::ClickRecord> &clicks)
{
    query.bindValue(0, id);
    if (!query.exec()) return false;
    while (query.next())
        clicks << progress::ClickRecord{query.value(0).toInt(),    query.value(1).toInt(),    query.value(2).toInt(),
                                        query.value(3).toBool(),   query.value(4).toInt(),    query.value(5).toInt(),
                                        query.value(6).toDouble(), query.value(7).toDouble(), query.value(8).toDouble(),
                                        query.value(9).toInt(),    query.value(10).toInt()};
    return !query.lastError().isValid();
}

} // namespace

std::optional<QList<PlayedRound>> readRecentRounds(const QSqlDatabase &db, Speed speed, qsizetype count,
                                                   Outcome *outcome)
{
    Outcome ignored;
    Outcome &result = outcome ? *outcome : ignored;
    sql::Transaction transaction(db, sql::Transaction::Read);
    if (result = transaction.begun(); !result.ok()) return std::nullopt;
    QList<qint64> ids;
    QList<PlayedRound> rounds;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        result = sql::run(query,
                          u"SELECT id, "_s + RoundColumns
                              + u" FROM rounds WHERE speed = ? ORDER BY ended_utc_ms DESC, id DESC"_s,
                          {speedWord(speed)});
        if (!result.ok()) return std::nullopt;
        for (bool row = query.isValid(); row && rounds.size() < count; row = query.next()) {
            const std::optional<RoundRow> read = roundOf(query, 1);
            if (!read) continue;
            ids << query.value(0).toLongLong();
            rounds << PlayedRound{read->round, read->settings, {}};
        }
        if (query.lastError().isValid()) {
            result = outcomeOf(query.lastError());
            return std::nullopt;
        }
    }
    QSqlQuery presses(db);
    presses.setForwardOnly(true);
    if (!presses.prepare(u"SELECT ms, x, y, hit, disc, disc_size, disc_x, disc_y, distance, disc_dx, disc_dy "
                         u"FROM clicks WHERE round = ? ORDER BY ms, id"_s)) {
        result = outcomeOf(presses.lastError());
        return std::nullopt;
    }
    for (qsizetype i = 0; i < rounds.size(); ++i) {
        if (!readPresses(presses, ids[i], rounds[i].clicks)) {
            result = outcomeOf(presses.lastError());
            return std::nullopt;
        }
    }
    std::reverse(rounds.begin(), rounds.end());
    return rounds;
}

} // namespace history
