// Records and lines for the tests of the round history.
#pragma once

#include "progress/roundrecord.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>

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

Q_DECLARE_METATYPE(progress::RoundRecord)
