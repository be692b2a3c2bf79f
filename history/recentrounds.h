// The last rounds of one speed read back with their presses, of both kinds.
#pragma once

#include "history/recent.h"
#include "speed/speed.h"

#include <QSqlDatabase>

#include <optional>

namespace history {

// The last `count` rounds of `speed` the game reads back, standard and
// assisted alike, oldest first, each with its presses, from one read
// transaction; rows the game would not have stored are passed over. None
// when the database cannot be read.
std::optional<QList<PlayedRound>> readRecentRounds(const QSqlDatabase &db, Speed speed, qsizetype count,
                                                   Outcome *outcome);

} // namespace history
