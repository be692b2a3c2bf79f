// The figures of the Statistics window read from the history's database, at
// a cost that does not grow with the history.
#pragma once

#include "history/database.h"
#include "history/report.h"

#include <QSqlDatabase>

#include <optional>

namespace history {

struct Overview {
    KindSummaries summaries;
    qsizetype badRows = 0; // rows passed over: values the game never stores
};

// The figures of every speed and kind from the totals the database keeps,
// the best rounds through their indexes and the last rounds of each speed and
// kind for the charts, in one read transaction; the cost does not grow with
// the history. For each kind the same summaries as adding every round of it
// the game would read back, in the order of their `ended`; none when the
// database cannot be read.
std::optional<Overview> readOverview(const QSqlDatabase &db, Outcome *outcome);

} // namespace history
