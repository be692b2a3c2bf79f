// The last rounds of one speed with their presses, as the history answers
// them, in terms that need neither Qt SQL nor the database.
#pragma once

#include "history/outcome.h"
#include "history/settings.h"
#include "progress/clickrecord.h"
#include "progress/roundrecord.h"

#include <QList>

namespace history {

struct PlayedRound {
    progress::RoundRecord round;
    RoundSettings settings;
    QList<progress::ClickRecord> clicks; // in the order they were pressed
};

struct RecentRounds {
    // Why the history could not be read; ReadOnly comes with rounds.
    Outcome outcome;
    QList<PlayedRound> rounds; // oldest first
};

} // namespace history
