// The round history's database as a test finds and fills it: rounds stored
// as the game stores them, read back, and the game's keeper let go of it.
#pragma once

#include "history/database.h"
#include "history/keeper.h"
#include "history/rounds.h"
#include "progress/historyreader.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlQuery>

namespace support {

// Lets the game's keeper go of the database and removes it with its folder,
// as before the first round.
inline void removeHistory()
{
    history::Keeper::instance().close();
    QDir(QFileInfo(history::databasePath()).absolutePath()).removeRecursively();
}

// Stores the rounds into the history's database, each played with
// `settings`; the first error, or nothing. The caller checks it, so that a
// failure ends the test there.
[[nodiscard]] inline QString storeRounds(const QList<progress::RoundRecord> &rounds,
                                         const QList<progress::ClickRecord> &clicks = {},
                                         const history::RoundSettings &settings = {})
{
    const history::Opened opened = history::openDatabase(history::databasePath());
    if (!opened.connection) return opened.outcome.detail;
    for (const progress::RoundRecord &round : rounds)
        if (const history::Stored stored = history::store(opened.connection->database(), round, clicks, settings);
            !stored.outcome.ok())
            return stored.outcome.detail;
    return {};
}

// Waits until the history has stored `count` rounds since `stored`, a spy
// on history::Keeper::roundStored, began.
[[nodiscard]] inline bool waitForStored(QSignalSpy &stored, int count)
{
    while (stored.count() < count)
        if (!stored.wait(30000)) return false;
    return stored.count() == count;
}

// The rounds in the database, by a statement of the test's own.
inline qint64 countRows(const QString &table)
{
    const history::Opened opened = history::openDatabase(history::databasePath());
    if (!opened.connection) return -1;
    QSqlQuery query(opened.connection->database());
    if (!query.exec(QStringLiteral("SELECT count(*) FROM ") + table) || !query.next()) return -1;
    return query.value(0).toLongLong();
}

// Every round stored, oldest first, as the export writes them; rows that
// could not be read count as bad lines.
inline progress::History storedRounds()
{
    const history::Opened opened = history::openDatabase(history::databasePath());
    if (!opened.connection) return {{}, 0, opened.outcome.detail};
    QBuffer csv;
    csv.open(QIODevice::ReadWrite);
    qsizetype skipped = 0;
    if (const history::Outcome outcome = history::exportHistory(opened.connection->database(), csv, nullptr, &skipped);
        !outcome.ok())
        return {{}, 0, outcome.detail};
    csv.seek(0);
    progress::History read = progress::readHistory(csv);
    read.badLines += skipped;
    return read;
}

// The round stored last, with its settings and presses.
inline std::optional<history::StoredRound> lastStoredRound()
{
    const history::Opened opened = history::openDatabase(history::databasePath());
    if (!opened.connection) return std::nullopt;
    QSqlQuery query(opened.connection->database());
    if (!query.exec(QStringLiteral("SELECT max(id) FROM rounds")) || !query.next()) return std::nullopt;
    const qint64 id = query.value(0).toLongLong();
    query.finish();
    return history::readRound(opened.connection->database(), id);
}

} // namespace support
