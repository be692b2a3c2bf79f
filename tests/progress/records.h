// Records and lines for the tests of the round history.
#pragma once

#include "progress/clickrecord.h"
#include "progress/roundrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace records {

// 2026-12-13 09:15:02 at UTC+1, `minutes` later.
inline QDateTime endedAt(int minutes = 0)
{
    return QDateTime(QDate(2026, 12, 13), QTime(9, 15, 2), Qt::OffsetFromUTC, 3600).addSecs(60 * minutes);
}

// A Slow round to the clock: 14 hits of 20 clicks, gaps of 2.5 s and 0.8 s.
inline progress::RoundRecord round(std::int32_t score = 1230, int minutes = 0)
{
    progress::RoundRecord record;
    record.ended = endedAt(minutes);
    record.speed = Speed::Slow;
    record.end = progress::RoundEnd::Clock;
    record.score = score;
    record.seconds = 60;
    record.hits = {4, 4, 3, 2, 1};
    record.misses = 6;
    record.meanGapMs = 2500;
    record.shortestGapMs = 800;
    return record;
}

// The line of round(score), a minute apart for each score.
inline QByteArray line(std::int32_t score)
{
    return progress::recordLine(round(score, score));
}

inline QList<std::int32_t> scores(const QList<progress::RoundRecord> &rounds)
{
    QList<std::int32_t> all;
    for (const progress::RoundRecord &record : rounds)
        all << record.score;
    return all;
}

} // namespace records

namespace progress {

// What QCOMPARE shows of a press.
inline char *toString(const ClickRecord &click)
{
    return qstrdup(QStringLiteral("{%1 ms (%2, %3) %4 disc %5 size %6 at (%7, %8) step (%9, %10) distance %11}")
                       .arg(click.ms)
                       .arg(click.x)
                       .arg(click.y)
                       .arg(click.hit ? u"hit" : u"miss")
                       .arg(click.disc)
                       .arg(click.discSize)
                       .arg(click.discX)
                       .arg(click.discY)
                       .arg(click.discDx)
                       .arg(click.discDy)
                       .arg(click.distance)
                       .toUtf8()
                       .constData());
}

} // namespace progress

Q_DECLARE_METATYPE(progress::RoundRecord)
