// The Statistics window's figures from the history's database.
#pragma once

#include "history/database.h"
#include "progress/summary.h"

#include <QSqlDatabase>

#include <optional>

namespace history {

struct Overview {
    progress::Summaries summaries;
    qsizetype badRows = 0; // rows passed over: values the game never stores
};

// The figures of every speed, in one read transaction.
std::optional<Overview> readOverview(const QSqlDatabase &db, Outcome *outcome);

} // namespace history
