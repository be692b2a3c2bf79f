// The Statistics window on a long history, measured in a process of its own.
#pragma once

#include <QJsonObject>

// A history of `rounds` rounds up to now, the latest `pressedRounds` of them
// (all when negative) with `pressesPerRound` presses each, in a new data
// folder; the window opened on it, a new window each time, until its
// figures show and it has painted, and until every insight view has too; a
// round added to the open window; the process's peak memory; and each
// period and speed chosen in turn until its views show.
QJsonObject measureStatisticsOpen(int rounds, int pressesPerRound, int pressedRounds);
