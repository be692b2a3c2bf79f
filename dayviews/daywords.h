// Progress by day in words: the streaks, a day of the chart or the
// calendar, and the summaries a screen reader hears.
#pragma once

#include "insight/days.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace dayviews {

// The locale of dates: the game's language, in the player's own country
// where the system's locale speaks that language ("Tuesday, 9 December
// 2026" for a British player of the English game), else the language's
// main one.
QLocale dateLocale();

class DayWords final {
    Q_DECLARE_TR_FUNCTIONS(dayviews::DayWords)

public:
    // "Tuesday, 9 December 2026" as `locale` writes a date in full.
    static QString date(const QLocale &locale, QDate date);
    // "1 day", "4 days"; "1 round", "6 rounds".
    static QString days(qsizetype count);
    static QString rounds(qsizetype count);
    // "Current streak: 4 days. Longest: 11 days."
    static QString streaks(qsizetype current, qsizetype longest);
    // A day of the score chart: "Tuesday, 9 December 2026: best 4,200,
    // median 3,100, 6 rounds".
    static QString day(const QLocale &locale, const insight::Day &day);
    // A day of the calendar: "Tuesday, 9 December 2026: 6 rounds".
    static QString calendarDay(const QLocale &locale, QDate date, qsizetype rounds);
    // The score chart in a sentence: its first and last day, its highest
    // best and its latest median.
    static QString chartSummary(const QLocale &locale, const QList<insight::Day> &days);
    // The calendar in a sentence: "Played on 140 of the last 365 days; most
    // rounds on Monday, 3 November 2026: 21."
    static QString calendarSummary(const QLocale &locale, const insight::DayFigures &figures);
    // What the views say before the first round.
    static QString noRounds();
    // A count or a score as `locale` writes numbers.
    static QString number(const QLocale &locale, double value);
};

} // namespace dayviews
