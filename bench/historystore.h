// The round history's database measured, each measurement in a process of
// its own and printed as one JSON object.
#pragma once

#include "history/database.h"

#include <QJsonObject>

// history::store() of a round and its 60 presses, as the recorder's worker
// runs it, into a new database; then, unless `largeRounds` is 0, beside a
// database already holding that many rounds, the two stored to in turn.
QJsonObject measureHistoryStore(int largeRounds);
// `count` rounds, each with `pressesPerRound` presses (up to 60), through
// one prepared insert each in one transaction.
history::Outcome fillHistory(const history::Connection &connection, int count, int pressesPerRound = 0);
// The time Recorder::store() holds the GUI thread, with the worker waiting
// and with it busy storing the rounds before.
QJsonObject measureRecorderCall();
