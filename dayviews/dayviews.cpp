// Progress by calendar day in one widget.
#include "dayviews/dayviews.h"

#include "dayviews/daychart.h"
#include "dayviews/daywords.h"
#include "dayviews/playcalendar.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace dayviews {

DayViews::DayViews(QWidget *parent)
    : QWidget(parent)
    , m_streaks(new QLabel(this))
    , m_chart(new DayChart(this))
    , m_calendar(new PlayCalendar(this))
{
    setObjectName(u"DayViews"_s);
    // Qt hands a widget's locale down to children that set none, so the chart's and the calendar's
    // dates follow this one too.
    setLocale(dateLocale());
    m_streaks->setObjectName(u"Streaks"_s);
    m_streaks->setWordWrap(true);
    // Read as a figure: the keyboard reaches it and can select it.
    m_streaks->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Without strong focus, Tab would pass the label by and the keyboard selection above could
    // never start.
    m_streaks->setFocusPolicy(Qt::StrongFocus);
    m_chart->setObjectName(u"DayChart"_s);
    m_chart->setAccessibleName(tr("Score by day"));
    m_chart->setPlaceholderText(DayWords::noRounds());
    m_calendar->setObjectName(u"PlayCalendar"_s);
    m_calendar->setAccessibleName(tr("Rounds on each day of the last year"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_streaks);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_calendar);
    // Empty figures put the views in their first state before any arrive: the streaks hidden and
    // the calendar's summary saying there are no rounds.
    setFigures({});
}

void DayViews::setFigures(const insight::DayFigures &figures)
{
    m_figures = figures;
    m_chart->setDays(figures.days);
    m_calendar->setCounts(figures.calendarStart, figures.calendar);
    describe();
}

// The words that depend on the locale of the dates.
void DayViews::describe()
{
    // With no days, the streak sentence and the chart's description are cleared, while the
    // calendar always gets a summary.
    const bool none = m_figures.days.isEmpty();
    m_streaks->setText(none ? QString() : DayWords::streaks(m_figures.currentStreak, m_figures.longestStreak));
    m_streaks->setVisible(!none);
    m_chart->setDescription(none ? QString() : DayWords::chartSummary(locale(), m_figures.days));
    m_calendar->setDescription(DayWords::calendarSummary(locale(), m_figures));
}

void DayViews::changeEvent(QEvent *event)
{
    // The texts here come from tr() and locale(), so either change re-runs describe() before the
    // base class sees the event.
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::LanguageChange) describe();
    QWidget::changeEvent(event);
}

} // namespace dayviews
