// The history's notes for the player, in its meta table.
#include "history/notes.h"

#include "history/sql.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace history {

namespace {

// The two meta keys the notes live under; reading and forgetting name exactly these two, so no
// other row of meta is touched.
const QString ImportKey = u"untold: rounds.csv imported"_s;
const QString MovedAsideKey = u"untold: damaged database moved aside"_s;

Outcome note(const QSqlDatabase &db, const QString &key, const QString &value)
{
    return sql::run(db, u"INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)"_s, {key, value});
}

// "rounds badLines", both counts not below 0.
std::optional<ImportNote> importNoteOf(const QString &text)
{
    // Any text not of two whole numbers is no note: "12 3" gives 12 rounds and 3 bad lines, while
    // "12", "12 3 4", "a 3" and "-1 3" all give none.
    const QStringList counts = text.split(u' ');
    if (counts.size() != 2) return std::nullopt;
    bool roundsOk = false;
    bool badOk = false;
    const ImportNote read{counts[0].toLongLong(&roundsOk), counts[1].toLongLong(&badOk)};
    if (!roundsOk || !badOk || read.rounds < 0 || read.badLines < 0) return std::nullopt;
    return read;
}

} // namespace

Outcome noteImport(const QSqlDatabase &db, const ImportNote &imported)
{
    // Written in the form importNoteOf reads back: {12, 3} becomes "12 3".
    return note(db, ImportKey, QString::number(imported.rounds) + u' ' + QString::number(imported.badLines));
}

Outcome noteMovedAside(const QSqlDatabase &db, const QString &path)
{
    return note(db, MovedAsideKey, path);
}

Notes readNotes(const QSqlDatabase &db, Outcome *outcome)
{
    Notes notes;
    QSqlQuery query(db);
    *outcome = sql::run(query, u"SELECT key, value FROM meta WHERE key IN (?, ?)"_s, {ImportKey, MovedAsideKey});
    // On a failed query the notes come back empty, with the failure in *outcome.
    if (!outcome->ok()) return notes;
    // The loop starts from isValid(), so it relies on sql::run leaving the query at its first row
    // when there is one.
    for (bool row = query.isValid(); row; row = query.next()) {
        const QString value = query.value(1).toString();
        // Any row not under ImportKey is the moved-aside note, as the query selects only the two
        // keys.
        if (query.value(0).toString() == ImportKey)
            notes.imported = importNoteOf(value);
        else
            notes.movedAside = value;
    }
    return notes;
}

Outcome forgetNotes(const QSqlDatabase &db)
{
    return sql::run(db, u"DELETE FROM meta WHERE key IN (?, ?)"_s, {ImportKey, MovedAsideKey});
}

} // namespace history
