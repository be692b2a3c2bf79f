// DayViews: progress by calendar day in one widget: the streaks of days
// played in a sentence, the score by day with the rounds of each day, and
// the calendar of the last year.
#pragma once

#include "insight/days.h"

#include <QWidget>

class QLabel;

namespace dayviews {

class DayChart;
class PlayCalendar;

class DayViews final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DayViews)

public:
    // Dates are written in the game's language (dateLocale()); setLocale()
    // changes that.
    explicit DayViews(QWidget *parent = nullptr);

    // Shows `figures`; the calendar ends on the day they were worked out
    // for. Before the first round the views say so.
    void setFigures(const insight::DayFigures &figures);

    QLabel *streaks() const { return m_streaks; }
    DayChart *chart() const { return m_chart; }
    PlayCalendar *calendar() const { return m_calendar; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void describe();

    insight::DayFigures m_figures;
    QLabel *m_streaks;
    DayChart *m_chart;
    PlayCalendar *m_calendar;
};

} // namespace dayviews
