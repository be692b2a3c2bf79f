// The Statistics window on a long history, measured in a process of its own.
#pragma once

#include <QJsonObject>

// A history of `rounds` rounds with `pressesPerRound` presses each in a new
// data folder; the window opened on it, a new window each time, until its
// figures show and it has painted; a round added to the open window; and
// the process's peak memory.
QJsonObject measureStatisticsOpen(int rounds, int pressesPerRound);
