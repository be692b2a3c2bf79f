// Bringing the rounds of rounds.csv into the history's database, once.
#pragma once

#include "history/database.h"

#include <QSqlDatabase>
#include <QString>

namespace history {

struct Imported {
    Outcome outcome;
    bool done = false; // this call imported the file
    qsizetype rounds = 0; // rounds imported
    qsizetype badLines = 0; // lines that could not be read, passed over
    QString renamedTo; // where the file now lies; empty when it could not be renamed
};

// Imports every readable round of the rounds.csv at `csvPath` in one
// transaction, with the game's default settings and no presses, and then
// renames the file to "<csvPath>.imported"; nothing is deleted. The
// database notes the import in the same transaction, so it happens once:
// a later call does nothing (done false), even if the file is still there
// because the rename failed. Nor does a missing file: nothing to import,
// nothing noted. A file that cannot be read to its end (no regular file, a
// read error) imports nothing and is left as it is, to be tried again.
Imported importRoundsCsv(const QSqlDatabase &db, const QString &csvPath);

} // namespace history
