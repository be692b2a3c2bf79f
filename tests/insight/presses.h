// Presses and rounds for the tests of the insight figures.
#pragma once

#include "insight/round.h"

#include <QDateTime>

#include <cmath>

namespace presses {

// A press at (x, y) on or towards disc `disc` of diameter `size`, centred at
// (cx, cy) and stepping (dx, dy) each tick.
inline progress::ClickRecord press(std::int32_t ms, int x, int y, bool hit, int disc, int size, double cx, double cy,
                                   int dx = 0, int dy = 0)
{
    return {ms, x, y, hit, disc, size, cx, cy, std::hypot(x - cx, y - cy), dx, dy};
}

// A miss when no disc was left to aim at.
inline progress::ClickRecord strayMiss(std::int32_t ms, int x, int y)
{
    progress::ClickRecord click;
    click.ms = ms;
    click.x = x;
    click.y = y;
    return click;
}

// A round played at `speed`, ended at `ended`, scoring `score`.
inline insight::Round round(Speed speed, QDateTime ended, std::int32_t score, QList<progress::ClickRecord> clicks = {})
{
    insight::Round round;
    round.record.speed = speed;
    round.record.ended = ended;
    round.record.score = score;
    round.movementPeriodMs = movementPeriod(speed);
    round.clicks = std::move(clicks);
    return round;
}

// A local time `offsetSeconds` ahead of UTC.
inline QDateTime at(QDate date, QTime time, int offsetSeconds = 3600)
{
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds);
}

} // namespace presses
