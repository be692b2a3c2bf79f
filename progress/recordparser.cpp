// A line of rounds.csv back into a record.
#include "progress/recordparser.h"

#include <limits>

namespace progress {

namespace {

constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr int MaxOffsetMinutes = 14 * 60;

// A number of plain digits, "-" first where `min` is below 0, within range.
template <typename T>
bool readInteger(QByteArrayView text, std::int64_t min, std::int64_t max, T &out)
{
    // A leading "-" is taken as a sign only when `min` is below 0; with `min` at 0 it stays in the
    // text and fails the digit check, so "-0" is bad there. Twelve digits at most keep the 64-bit
    // sum from overflowing before the range check. "" and a lone "-" fail on emptiness.
    const bool negative = min < 0 && text.startsWith('-');
    if (negative) text = text.sliced(1);
    if (text.isEmpty() || text.size() > 12) return false;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    if (value < min || value > max) return false;
    out = T(value);
    return true;
}

// The digits of `text` from `at` as a number; -1 where one is not a digit.
int digits(QByteArrayView text, qsizetype at, qsizetype count)
{
    int value = 0;
    // The range 0 to 9999 lets up to four digits through and turns any other character into -1.
    // The slice must lie inside `text`, so callers check the length first: readOffset checks it is
    // 6, readEnded checks it against Shape.
    if (!readInteger(text.sliced(at, count), 0, 9999, value)) return -1;
    return value;
}

// "Z" or "+hh:mm" / "-hh:mm" in seconds east of UTC.
std::optional<int> readOffset(QByteArrayView text)
{
    // "+05:30" gives 5 * 60 + 30 = 330 minutes, returned as 19800 seconds; "-14:00" gives -50400.
    // A negative `hours` or `minutes` means a non-digit, and "+14:01" fails because 841 is over
    // MaxOffsetMinutes.
    if (text == "Z") return 0;
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
    const int hours = digits(text, 1, 2);
    const int minutes = digits(text, 4, 2);
    const int total = hours * 60 + minutes;
    if (hours < 0 || minutes < 0 || minutes > 59 || total > MaxOffsetMinutes) return std::nullopt;
    return (text[0] == '-' ? -total : total) * 60;
}

std::optional<QDateTime> readEnded(QByteArrayView text)
{
    // Each '0' in Shape must be a digit in `text` and every other character must match exactly.
    // Whatever follows the 19 characters must be a whole offset, so fractional seconds such as
    // ".5Z" are rejected by readOffset.
    constexpr QByteArrayView Shape = "0000-00-00T00:00:00";
    if (text.size() < Shape.size()) return std::nullopt;
    for (qsizetype i = 0; i < Shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (Shape[i] == '0' ? !digit : text[i] != Shape[i]) return std::nullopt;
    }
    // The digits cannot be -1 once the shape has matched. The isValid() checks below reject digits
    // that make no date or time, such as month 13 or 30 February.
    const QDate date(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    const QTime time(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2));
    const std::optional<int> offset = readOffset(text.sliced(Shape.size()));
    if (!date.isValid() || !time.isValid() || !offset) return std::nullopt;
    // The time is kept at the offset it was written with, so formatEnded writes it back unchanged.
    return QDateTime(date, time, Qt::OffsetFromUTC, *offset);
}

std::optional<Speed> readSpeed(QByteArrayView text)
{
    // The match is exact and case-sensitive against speedWord's Latin-1 text.
    for (Speed speed : {Speed::Slow, Speed::Medium, Speed::Fast}) {
        if (text == speedWord(speed).toLatin1()) return speed;
    }
    return std::nullopt;
}

std::optional<RoundEnd> readEnd(QByteArrayView text)
{
    for (RoundEnd end : {RoundEnd::Clock, RoundEnd::Cleared}) {
        if (text == endWord(end)) return end;
    }
    return std::nullopt;
}

// A percentage 0 to 100 with any number of decimals.
bool isPercentage(QByteArrayView text)
{
    // The text is split at the first '.'. A second '.' fails as a non-digit among the decimals.
    // "50." fails for having no decimals, and ".5" fails for its empty whole part. At 100 only
    // zeros may follow, so "100.0" passes and "100.5" does not.
    const qsizetype point = text.indexOf('.');
    const QByteArrayView whole = point < 0 ? text : text.first(point);
    const QByteArrayView decimals = point < 0 ? QByteArrayView() : text.sliced(point + 1);
    int percent = 0;
    if (!readInteger(whole, 0, 100, percent)) return false;
    if (point >= 0 && decimals.isEmpty()) return false;
    for (char c : decimals) {
        if (c < '0' || c > '9' || (percent == 100 && c != '0')) return false;
    }
    return true;
}

// Reads a field by its column index through the layout's positions, so values are found wherever
// the file's header put them. It holds references, so it must not outlive the fields or the
// layout. Indexing trusts parseRecord's earlier check against fieldsNeeded.
class Line {
public:
    Line(const QList<QByteArray> &fields, const ColumnLayout &layout)
        : m_fields(fields)
        , m_layout(layout)
    {
    }
    QByteArrayView operator[](int column) const { return m_fields[m_layout.positions[column]]; }

private:
    const QList<QByteArray> &m_fields;
    const ColumnLayout &m_layout;
};

// Score, bonus and seconds are read straight into `record`, so a failure can leave it partly
// filled; parseRecord then discards it.
bool readHeading(const Line &line, const RoundLimits &limits, RoundRecord &record)
{
    const auto ended = readEnded(line[EndedColumn]);
    const auto speed = readSpeed(line[SpeedColumn]);
    const auto end = readEnd(line[EndColumn]);
    if (!ended || !speed || !end) return false;
    record.ended = *ended;
    record.speed = *speed;
    record.end = *end;
    return readInteger(line[ScoreColumn], Int32Min, Int32Max, record.score)
        && readInteger(line[BonusColumn], 0, limits.maxBonus, record.bonus)
        && readInteger(line[SecondsColumn], 0, limits.maxSeconds, record.seconds);
}

// The colour columns are BlackColumn plus the colour index, black to red, so they are consecutive
// column numbers.
bool readCounts(const Line &line, const RoundLimits &limits, RoundRecord &record)
{
    for (int colour = 0; colour < ColourCount; ++colour) {
        if (!readInteger(line[BlackColumn + colour], 0, limits.maxHitsPerColour, record.hits[colour])) return false;
    }
    return readInteger(line[MissesColumn], 0, Int32Max, record.misses);
}

// The accuracy and the gaps, which follow from the counts.
bool readDerived(const Line &line, RoundRecord &record)
{
    // Needs the counts from readCounts. The written accuracy is only checked for shape against
    // clicks(); it is never compared with the counts, because the record's accuracy is recomputed
    // from them.
    const QByteArrayView accuracy = line[AccuracyColumn];
    if (accuracy.isEmpty() != (record.clicks() == 0)) return false;
    if (!accuracy.isEmpty() && !isPercentage(accuracy)) return false;

    const QByteArrayView mean = line[MeanGapColumn];
    const QByteArrayView shortest = line[ShortestGapColumn];
    // Below two hits the gaps must both be empty, and meanGapMs and shortestGapMs stay unset.
    if (record.totalHits() < 2) return mean.isEmpty() && shortest.isEmpty();
    std::int32_t meanMs = 0;
    std::int32_t shortestMs = 0;
    // The mean is the upper bound for the shortest gap, so a mean of "250" with a shortest of
    // "300" fails.
    if (!readInteger(mean, 0, Int32Max, meanMs) || !readInteger(shortest, 0, meanMs, shortestMs)) return false;
    record.meanGapMs = meanMs;
    record.shortestGapMs = shortestMs;
    return true;
}

} // namespace

std::optional<RoundRecord> parseRecord(const QList<QByteArray> &fields, const ColumnLayout &layout,
                                       const RoundLimits &limits)
{
    // Fields beyond fieldsNeeded are allowed and ignored.
    if (fields.size() < layout.fieldsNeeded) return std::nullopt;
    const Line line(fields, layout);
    RoundRecord record;
    // The order matters: readDerived relies on the hits and misses that readCounts has filled in.
    if (!readHeading(line, limits, record) || !readCounts(line, limits, record) || !readDerived(line, record))
        return std::nullopt;
    return record;
}

std::optional<RoundRecord> parseRecordLine(QByteArrayView line)
{
    const auto fields = lineFields(line, false);
    if (!fields) return std::nullopt;
    // Uses the layout appendRound writes and the default limits of the game's own round.
    return parseRecord(*fields, writtenLayout());
}

} // namespace progress
