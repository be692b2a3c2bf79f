// Progress by calendar day.
#include "insight/days.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace insight {

namespace {

// The days in a row with a round that end at `last`, counted back through
// `days` (sorted, each once); 0 when `last` has none.
qsizetype streakEndingAt(const QList<Day> &days, QDate last)
{
    // Binary search needs `days` sorted by date; it finds the first day not before `last`, and
    // only an exact date match starts a streak.
    auto at = std::lower_bound(days.cbegin(), days.cend(), last,
                               [](const Day &day, QDate date) { return day.date < date; });
    if (at == days.cend() || at->date != last) return 0;
    qsizetype streak = 1;
    // Walks back while each earlier entry is exactly one day before the next: for days on 3, 4 and
    // 5 May and `last` on 5 May, the streak is 3.
    for (; at != days.cbegin() && std::prev(at)->date.daysTo(at->date) == 1; --at)
        ++streak;
    return streak;
}

} // namespace

DayFigures dayFigures(const QList<Round> &rounds, QDate today)
{
    // (Julian day, score), sorted, so each day's scores lie together in order.
    std::vector<std::pair<qint64, std::int32_t>> scores;
    scores.reserve(rounds.size());
    for (const Round &round : rounds) {
        const QDate date = round.record.ended.date();
        if (date.isValid()) scores.emplace_back(date.toJulianDay(), round.record.score);
    }
    // Pairs sort by day, then by score, so each day's scores lie together in ascending order; the
    // last one is the best and the middle ones give the median.
    std::sort(scores.begin(), scores.end());

    QList<Day> days;
    for (auto first = scores.cbegin(); first != scores.cend();) {
        const auto end = std::find_if(first, scores.cend(), [first](const auto &s) { return s.first != first->first; });
        const qsizetype count = end - first;
        // For 4 scores the middle indexes are 1 and 2, and the mean of those two is taken; for 3
        // scores both are 1, so the median is that score.
        const std::int32_t lowerMiddle = (first + (count - 1) / 2)->second;
        const std::int32_t upperMiddle = (first + count / 2)->second;
        days << Day{QDate::fromJulianDay(first->first), count, std::prev(end)->second,
                    (double(lowerMiddle) + upperMiddle) / 2};
        first = end;
    }
    return dayFigures(std::move(days), today);
}

DayFigures dayFigures(QList<Day> days, QDate today)
{
    days.removeIf([](const Day &day) { return !day.date.isValid(); });
    std::sort(days.begin(), days.end(), [](const Day &a, const Day &b) { return a.date < b.date; });

    DayFigures figures;
    figures.days = std::move(days);
    qsizetype run = 0;
    for (qsizetype i = 0; i < figures.days.size(); ++i) {
        // A gap other than exactly one day starts a new run of 1.
        run = i > 0 && figures.days[i - 1].date.daysTo(figures.days[i].date) == 1 ? run + 1 : 1;
        figures.longestStreak = std::max(figures.longestStreak, run);
    }

    // Without a valid today, the current streak stays 0, calendarStart stays invalid and every
    // calendar count stays 0.
    if (!today.isValid()) return figures;
    figures.currentStreak = streakEndingAt(figures.days, today);
    if (figures.currentStreak == 0) figures.currentStreak = streakEndingAt(figures.days, today.addDays(-1));
    // calendarStart is today less 364 days, so index 0 is that day and index 364 is today.
    figures.calendarStart = today.addDays(1 - CalendarDays);
    for (const Day &day : figures.days) {
        const qint64 index = figures.calendarStart.daysTo(day.date);
        // Days before the window or after today fall outside 0 to 364 and are left off the
        // calendar.
        if (index >= 0 && index < CalendarDays) figures.calendar[index] = day.rounds;
    }
    return figures;
}

} // namespace insight
