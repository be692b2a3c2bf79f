// One scored round and its line in rounds.csv.
#include "progress/roundrecord.h"

#include "progress/columns.h"

#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace progress {

namespace {

// Widening to qlonglong formats 32-bit and 64-bit values alike, as plain decimal with a "-" when
// negative.
QByteArray number(std::int64_t value)
{
    return QByteArray::number(qlonglong(value));
}

QByteArray optionalNumber(std::optional<std::int32_t> value)
{
    // A missing gap becomes an empty field, which is what parseRecord requires below two hits.
    return value ? number(*value) : QByteArray();
}

} // namespace

int RoundRecord::totalHits() const
{
    return std::accumulate(hits.begin(), hits.end(), 0);
}

std::optional<int> RoundRecord::accuracyTenths() const
{
    // Two hits of three clicks gives (2 * 2000 + 3) / 6 = 4003 / 6 = 667. Adding `all` before
    // dividing by 2 * all rounds hits * 1000 / all half up.
    const std::int64_t all = clicks();
    if (all <= 0) return std::nullopt;
    // In whole numbers, so that 2 of 3 is 66.7 on every machine.
    return int((std::int64_t(totalHits()) * 2000 + all) / (2 * all));
}

QByteArray headerLine()
{
    QByteArray line;
    // The order of ColumnNames sets the header's order, joined with commas and no trailing comma.
    for (const char *name : ColumnNames) {
        if (!line.isEmpty()) line += ',';
        line += name;
    }
    return line + '\n';
}

QList<QByteArray> recordFields(const RoundRecord &record)
{
    const std::optional<int> accuracy = record.accuracyTenths();
    // Must follow ColumnNames' order, the one headerLine() writes, with the colours black to red
    // after seconds.
    QList<QByteArray> fields{formatEnded(record.ended), speedWord(record.speed).toLatin1(),
                             endWord(record.end),       number(record.score),
                             number(record.bonus),      number(record.seconds)};
    for (int hits : record.hits)
        fields << number(hits);
    fields << number(record.misses) << (accuracy ? formatTenths(*accuracy) : QByteArray())
           << optionalNumber(record.meanGapMs) << optionalNumber(record.shortestGapMs);
    return fields;
}

QByteArray recordLine(const RoundRecord &record)
{
    return recordFields(record).join(',') + '\n';
}

QByteArray formatEnded(const QDateTime &when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    // The sign and the absolute minutes are written separately, so an offset of -90 minutes
    // becomes "-01:30" and -30 becomes "-00:30".
    const int offsetMinutes = when.offsetFromUtc() / 60;
    const int absolute = std::abs(offsetMinutes);
    char text[64];
    const int size = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", date.year(),
                                   date.month(), date.day(), time.hour(), time.minute(), time.second(),
                                   offsetMinutes < 0 ? '-' : '+', absolute / 60, absolute % 60);
    // qBound keeps the length inside the buffer whether snprintf reports an error (negative) or a
    // would-be longer length.
    return QByteArray(text, qBound(0, size, int(sizeof text) - 1));
}

QByteArray formatTenths(int tenths)
{
    // 725 becomes "72" + "." + "5".
    return number(tenths / 10) + '.' + number(tenths % 10);
}

QByteArray endWord(RoundEnd end)
{
    // Anything but Cleared is written as "clock".
    return end == RoundEnd::Cleared ? QByteArrayLiteral("cleared") : QByteArrayLiteral("clock");
}

} // namespace progress
