// Bringing the rounds of rounds.csv into the history's database.
#include "history/import.h"

#include "history/rounds.h"
#include "history/sql.h"
#include "history/totals.h"
#include "progress/historyreader.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace history {

namespace {

Imported failedWith(Outcome outcome)
{
    Imported imported;
    imported.outcome = std::move(outcome);
    return imported;
}

} // namespace

Imported importRoundsCsv(const QSqlDatabase &db, const QString &csvPath)
{
    static const QString ImportedKey = u"rounds.csv imported"_s;
    Imported imported;
    if (!QFileInfo::exists(csvPath)) return imported;
    {
        sql::Transaction transaction(db, sql::Transaction::Write);
        if (imported.outcome = transaction.begun(); !imported.outcome.ok()) return imported;
        const std::optional<QVariant> noted
            = sql::value(db, u"SELECT count(*) FROM meta WHERE key = ?"_s, &imported.outcome, {ImportedKey});
        if (!noted || noted->toLongLong() > 0) return imported;

        // A file of many rounds: counted in the totals at once at the end.
        progress::History read;
        const Outcome failed = totals::uncounted(db, [&] {
            Outcome inserted;
            RoundInserter inserter(db);
            read = progress::scanHistory(csvPath, [&](const progress::RoundRecord &round) {
                if (inserted.ok() && inserter.insert(round, {}, {}, &inserted)) ++imported.rounds;
            });
            return inserted;
        });
        if (!failed.ok()) return failedWith(failed);
        if (!read.error.isEmpty()) return failedWith({Problem::CannotOpen, read.error});
        imported.badLines = read.badLines;
        imported.outcome = sql::run(db, u"INSERT INTO meta (key, value) VALUES (?, datetime('now'))"_s, {ImportedKey});
        if (!imported.outcome.ok()) return failedWith(imported.outcome);
        if (imported.outcome = transaction.commit(); !imported.outcome.ok()) return failedWith(imported.outcome);
        imported.done = true;
    }
    // Only now: a crash before the commit leaves the file where it was, to
    // be imported at the next start; one after it leaves the rounds in both.
    const QString renamed = csvPath + u".imported"_s;
    if (QFile::rename(csvPath, renamed)) imported.renamedTo = renamed;
    return imported;
}

} // namespace history
