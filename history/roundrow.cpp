// A round's row of the history's database read back as a line of rounds.csv.
#include "history/roundrow.h"

#include "progress/columnlayout.h"
#include "progress/columns.h"
#include "progress/recordparser.h"
#include "speed/speed.h"

#include <QVariant>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace history {

namespace {

// A whole number the row holds as one (no text, no fraction), within range.
std::optional<int> whole(const QVariant &value, int min, int max)
{
    if (value.typeId() != QMetaType::LongLong) return std::nullopt;
    const qlonglong number = value.toLongLong();
    if (number < min || number > max) return std::nullopt;
    return int(number);
}

std::optional<int> stepped(const QVariant &value, int min, int max, int step)
{
    const std::optional<int> number = whole(value, min, max);
    if (!number || *number % step != 0) return std::nullopt;
    return number;
}

// The settings at `first` on, when each is one the game stores.
std::optional<RoundSettings> settingsOf(const QSqlQuery &query, int first)
{
    const auto size = stepped(query.value(first), SmallestDiscSize, LargestDiscSize, DiscSizeStep);
    const auto speed = stepped(query.value(first + 1), 0, FastestDiscSpeed, DiscSpeedStep);
    const auto length = whole(query.value(first + 2), 0, *std::max_element(RoundLengths.begin(), RoundLengths.end()));
    const auto missesFree = whole(query.value(first + 3), 0, 1);
    const auto colourSafe = whole(query.value(first + 4), 0, 1);
    const auto practice = whole(query.value(first + 5), 0, 1);
    if (!size || !speed || !length || !missesFree || !colourSafe || !practice) return std::nullopt;
    if (std::find(RoundLengths.begin(), RoundLengths.end(), *length) == RoundLengths.end()) return std::nullopt;
    return RoundSettings{*size, *speed, *length, *missesFree != 0, *colourSafe != 0, *practice != 0};
}

// A round of `roundSeconds` is played for at most that long and earns at
// most a second's bonus at Fast for each second of it; one the clock never
// ends may take any time and earns none.
progress::RoundLimits limitsOf(const RoundSettings &settings)
{
    progress::RoundLimits limits;
    if (settings.roundSeconds == Untimed)
        limits = {std::numeric_limits<std::int32_t>::max(), 0};
    else
        limits = {settings.roundSeconds, settings.roundSeconds * speedFactors(Speed::Fast).bonus};
    if (settings.practice) limits.maxHitsPerColour = PracticeHitsPerColour;
    return limits;
}

} // namespace

const QString RoundColumns = uR"(ended, speed, "end", score, bonus, seconds, black, blue, green, yellow, red,
    misses, accuracy_tenths, mean_gap_ms, shortest_gap_ms, disc_size_percent, disc_speed_percent, round_seconds,
    misses_free, colour_safe, practice)"_s;

const QList<QByteArray> SettingsColumnNames{"disc_size_percent", "disc_speed_percent", "round_seconds",
                                            "misses_free",       "colour_safe",        "practice"};

QList<QByteArray> settingsFields(const RoundSettings &settings)
{
    return {QByteArray::number(settings.discSizePercent), QByteArray::number(settings.discSpeedPercent),
            QByteArray::number(settings.roundSeconds),    QByteArray::number(int(settings.missesFree)),
            QByteArray::number(int(settings.colourSafe)), QByteArray::number(int(settings.practice))};
}

std::optional<RoundRow> roundOf(const QSqlQuery &query, int first)
{
    const std::optional<RoundSettings> settings = settingsOf(query, first + progress::ColumnCount);
    if (!settings) return std::nullopt;
    QList<QByteArray> fields;
    for (int column = 0; column < progress::ColumnCount; ++column) {
        const QVariant value = query.value(first + column);
        if (column == progress::AccuracyColumn && !value.isNull()) {
            bool whole = false;
            const int tenths = value.toInt(&whole);
            if (!whole || value.typeId() != QMetaType::LongLong || tenths < 0) return std::nullopt;
            fields << progress::formatTenths(tenths);
        } else {
            fields << value.toString().toUtf8();
        }
    }
    const auto round = progress::parseRecord(fields, progress::writtenLayout(), limitsOf(*settings));
    if (!round) return std::nullopt;
    return RoundRow{*round, *settings};
}

} // namespace history
