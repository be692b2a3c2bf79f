// A round's row of the history's database read back as the game reads a line
// of rounds.csv: what the export, a single round and the overview share.
#pragma once

#include "progress/roundrecord.h"

#include <QSqlQuery>
#include <QString>

#include <optional>

namespace history {

// The columns of a round in the order of rounds.csv, with accuracy in tenths.
extern const QString RoundColumns;
inline constexpr int RoundColumnCount = 15;

// The round in the query's current row, from RoundColumns at `first` on,
// read back through the parser of rounds.csv: the database is a file on the
// disk like any other, and a row the game would not have written is none.
std::optional<progress::RoundRecord> roundOf(const QSqlQuery &query, int first = 0);

} // namespace history
