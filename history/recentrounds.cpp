// The last rounds of one speed read back with their presses.
#include "history/recentrounds.h"

#include "history/roundrow.h"
#include "history/rounds.h"
#include "history/sql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace history {

std::optional<QList<PlayedRound>> readRecentRounds(const QSqlDatabase &db, Speed speed, qsizetype count,
                                                   Outcome *outcome)
{
    Outcome ignored;
    Outcome &result = outcome ? *outcome : ignored;
    // One read transaction, so the rounds and their presses come from the same state of the
    // database.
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
            // The round's columns start at 1, because column 0 is the id.
            const std::optional<RoundRow> read = roundOf(query, 1);
            if (!read) continue;
            // ids and rounds grow together, so ids[i] is the row of rounds[i].
            ids << query.value(0).toLongLong();
            rounds << PlayedRound{read->round, read->settings, {}};
        }
        if (query.lastError().isValid()) {
            result = outcomeOf(query.lastError());
            return std::nullopt;
        }
    }
    PressReader presses(db);
    for (qsizetype i = 0; i < rounds.size(); ++i) {
        std::optional<QList<progress::ClickRecord>> read = presses.read(ids[i], &result);
        // If any round's presses cannot be read, the whole answer is none.
        if (!read) return std::nullopt;
        rounds[i].clicks = std::move(*read);
    }
    // Back to oldest first: rounds that ended at 9, 7, 5 as read are returned as 5, 7, 9.
    std::reverse(rounds.begin(), rounds.end());
    return rounds;
}

} // namespace history
