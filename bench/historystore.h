// The round history's database measured, each measurement in a process of
// its own and printed as one JSON object.
#pragma once

#include "history/database.h"

#include <QDateTime>
#include <QJsonObject>

// history::store() of a round and its 60 presses, as the recorder's worker
// runs it, into a new database; then, unless `largeRounds` is 0, beside a
// database already holding that many rounds, the two stored to in turn.
QJsonObject measureHistoryStore(int largeRounds);
// How fillHistory() makes a history.
struct HistoryShape {
    int rounds = 0;
    int pressesPerRound = 0; // up to 60
    // The latest rounds that have presses; the others have none, as an
    // import of rounds.csv leaves them. All when negative.
    int pressedRounds = -1;
    // When valid, the last round ends then and the others 70 seconds apart
    // before it, so that the periods of days hold what a player's would;
    // else the rounds run on from a fixed date.
    QDateTime lastEnded;
};

// The rounds of `shape` through one prepared insert each in one
// transaction.
history::Outcome fillHistory(const history::Connection &connection, const HistoryShape &shape);
// `count` rounds, each with `pressesPerRound` presses, from a fixed date.
inline history::Outcome fillHistory(const history::Connection &connection, int count, int pressesPerRound = 0)
{
    return fillHistory(connection, HistoryShape{count, pressesPerRound, -1, {}});
}
// The time Recorder::store() holds the GUI thread, with the worker waiting
// and with it busy storing the rounds before.
QJsonObject measureRecorderCall();
