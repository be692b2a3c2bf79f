// What the history has to tell the player once: rounds.csv imported, a
// damaged database moved aside. Kept in the database's meta table until the
// player has been told, so a note outlives the session it was made in.
#pragma once

#include "history/report.h"

#include <QSqlDatabase>
#include <QString>

namespace history {

Outcome noteImport(const QSqlDatabase &db, const ImportNote &note);
Outcome noteMovedAside(const QSqlDatabase &db, const QString &path);
// The notes not yet told; a note of values the game never writes is none.
Notes readNotes(const QSqlDatabase &db, Outcome *outcome);
// The player has been told: the notes go.
Outcome forgetNotes(const QSqlDatabase &db);

} // namespace history
