// Progress by day in words.
#include "dayviews/daywords.h"

#include "i18n/language.h"

#include <algorithm>
#include <cmath>

namespace dayviews {

QLocale dateLocale()
{
    const QLocale game = i18n::language();
    const QLocale system;
    // Only the languages are compared, so the system's country is kept: a British system with the
    // English game gives the British locale, and a German system gives the game's own.
    return system.language() == game.language() ? system : game;
}

QString DayWords::date(const QLocale &locale, QDate date)
{
    return locale.toString(date, QLocale::LongFormat);
}

QString DayWords::days(qsizetype count)
{
    // Only one takes the singular; zero reads "0 days".
    return count == 1 ? tr("1 day") : tr("%1 days").arg(count);
}

QString DayWords::rounds(qsizetype count)
{
    return count == 1 ? tr("1 round") : tr("%1 rounds").arg(count);
}

QString DayWords::streaks(qsizetype current, qsizetype longest)
{
    // Two translated sentences joined by a space, each with its count in words.
    return tr("Current streak: %1.").arg(days(current)) + u' ' + tr("Longest: %1.").arg(days(longest));
}

QString DayWords::day(const QLocale &locale, const insight::Day &day)
{
    //: A day played (%1, its date in full): its best score, its median score and its rounds ("6 rounds")
    return tr("%1: best %2, median %3, %4")
        .arg(date(locale, day.date), number(locale, day.bestScore), number(locale, day.medianScore),
             rounds(day.rounds));
}

QString DayWords::calendarDay(const QLocale &locale, QDate date, qsizetype rounds)
{
    //: A day of the calendar (%1, its date in full) and its rounds (%2: "6 rounds", "no rounds")
    return tr("%1: %2").arg(DayWords::date(locale, date), rounds == 0 ? tr("no rounds") : DayWords::rounds(rounds));
}

QString DayWords::chartSummary(const QLocale &locale, const QList<insight::Day> &days)
{
    if (days.isEmpty()) return noRounds();
    // With a strict less-than, max_element keeps the first of equal highest bests, in list order.
    const auto best = std::max_element(days.cbegin(), days.cend(), [](const insight::Day &a, const insight::Day &b) {
        return a.bestScore < b.bestScore;
    });
    // A single day gets the one-date form rather than a span from a day to itself.
    const QString span = days.size() == 1
        ? tr("Scores on %1").arg(date(locale, days.constFirst().date))
        : tr("Scores by day from %1 to %2")
              .arg(date(locale, days.constFirst().date), date(locale, days.constLast().date));
    //: %1: "Scores by day from <date> to <date>"; %3: the date of the highest best
    return tr("%1: highest best %2 on %3, latest median %4.")
        .arg(span, number(locale, best->bestScore), date(locale, best->date),
             number(locale, days.constLast().medianScore));
}

QString DayWords::calendarSummary(const QLocale &locale, const insight::DayFigures &figures)
{
    const auto &counts = figures.calendar;
    // Only positive counts are days played; zero and negative counts are not.
    const auto played = std::count_if(counts.cbegin(), counts.cend(), [](qsizetype rounds) { return rounds > 0; });
    if (played == 0 || !figures.calendarStart.isValid())
        return tr("No rounds in the last %1 days.").arg(insight::CalendarDays);
    // The latest of the days with the most rounds.
    const auto most = std::max_element(counts.crbegin(), counts.crend());
    // most minus crbegin is the distance back from the last day, so a maximum on the last element
    // gives calendarStart plus CalendarDays - 1.
    const QDate mostOn = figures.calendarStart.addDays(insight::CalendarDays - 1 - (most - counts.crbegin()));
    return tr("Played on %1 of the last %2 days; most rounds on %3: %4.")
        .arg(number(locale, double(played)), number(locale, insight::CalendarDays), date(locale, mostOn),
             number(locale, double(*most)));
}

QString DayWords::noRounds()
{
    return tr("No rounds yet. Play one, and each day you play shows up here.");
}

QString DayWords::number(const QLocale &locale, double value)
{
    const QLocale numbers = i18n::numberLocale(locale);
    // NaN and infinities give an empty string rather than a number.
    if (!std::isfinite(value)) return {};
    // Whole values print without decimals and others with one: 4200.0 loses its decimals, and 3.14
    // reads 3.1.
    if (value == std::round(value)) return numbers.toString(qlonglong(value));
    return numbers.toString(value, 'f', 1);
}

} // namespace dayviews
