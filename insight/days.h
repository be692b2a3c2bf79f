// Progress by calendar day: rounds played, best and median score, streaks
// of days played, and the counts of the last year for a calendar.
#pragma once

#include "insight/round.h"

#include <QDate>
#include <QList>

#include <array>
#include <cstdint>

namespace insight {

// A day is the date of a round's end in the time it carries (the player's
// local time then), not converted to any other zone.
struct Day {
    QDate date;
    qsizetype rounds = 0;
    std::int32_t bestScore = 0;
    double medianScore = 0; // of an even count, the mean of the middle two

    friend bool operator==(const Day &, const Day &) = default;
};

inline constexpr int CalendarDays = 365;

struct DayFigures {
    // The days with a round, oldest first.
    QList<Day> days;
    // Days in a row with a round, ending today or, before today's first
    // round, yesterday; 0 when neither has one.
    qsizetype currentStreak = 0;
    qsizetype longestStreak = 0;
    // Rounds on each of the last CalendarDays days, the first of them at
    // calendarStart and today last. Empty without a valid today.
    QDate calendarStart;
    std::array<qsizetype, CalendarDays> calendar{};

    friend bool operator==(const DayFigures &, const DayFigures &) = default;
};

// The figures of `rounds` as of `today`, which the caller gives: the
// figures never read the clock. Rounds without a valid end time are left
// out; rounds dated after today count in the days and the longest streak,
// never in the current one.
DayFigures dayFigures(const QList<Round> &rounds, QDate today);
// The same from the days already counted (the history counts them where the
// rounds are kept), oldest first and each date once; days without a valid
// date are left out.
DayFigures dayFigures(QList<Day> days, QDate today);

} // namespace insight
