// PlayCalendar: the last year's days as small squares, a column for each
// week and a row for each weekday, coloured by the rounds played on them.
// The arrow keys move a day cursor (up and down a day, left and right a
// week) whose date and rounds the calendar shows and a screen reader hears.
#pragma once

#include "charts/chart.h"
#include "dayviews/drawntext.h"
#include "insight/days.h"

#include <QColor>
#include <QDate>

#include <array>

namespace dayviews {

class PlayCalendar final : public charts::Chart {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlayCalendar)

public:
    static constexpr int Weeks = 53;
    static constexpr int Levels = 4; // shades of days played; level 0 is a day without a round

    explicit PlayCalendar(QWidget *parent = nullptr);

    // The counts of the calendar's CalendarDays days from `start` (the last
    // of them is today); an invalid start empties the calendar.
    void setCounts(QDate start, const std::array<qsizetype, insight::CalendarDays> &counts);

    QDate start() const { return m_start; }
    QDate today() const { return m_start.isValid() ? m_start.addDays(insight::CalendarDays - 1) : QDate(); }
    // The day under the cursor; invalid while there is none.
    QDate cursor() const { return current() >= 0 ? m_start.addDays(current()) : QDate(); }
    qsizetype roundsOn(QDate date) const;

    // The shade of a day of `rounds` when the busiest day had `most`:
    // 0 for none, else 1 to Levels in equal steps up to `most`.
    static int levelOf(qsizetype rounds, qsizetype most);
    int levelOn(QDate date) const { return levelOf(roundsOn(date), m_most); }
    // The fill of each level, from the palette's ground: lighter to darker
    // on a light ground, darker to lighter on a dark one.
    static QColor levelColour(int level, const QPalette &palette);

    // The date in `column` (0 to Weeks - 1) and `row` (0 to 6, from the
    // locale's first day of the week); the first column is the week of
    // start(), the last today's. Invalid outside the calendar's days.
    QDate dateAt(int column, int row) const;
    // Where a day's square is drawn; empty outside the calendar's days.
    QRectF cellRect(QDate date) const;
    // What the line under the squares says: the cursor's day, or nothing.
    QString cursorWords() const { return current() >= 0 ? pointInWords(current()) : QString(); }
    // Every text the calendar draws: the months, the weekdays, the
    // cursor's day and the legend's words.
    QList<DrawnText> texts() const;

    int count() const override { return m_start.isValid() ? insight::CalendarDays : 0; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    QString pointInWords(int index) const override;
    QString keyboardHint() const override;
    int indexAt(QPointF position) const override;
    void paintChart(QPainter &painter, const charts::ChartColors &colors) const override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Layout {
        QPointF origin; // the top left of the first column's first square
        qreal pitch = 0; // from one square to the next
        qreal side = 0; // a square's side
        qreal monthsTop = 0;
        qreal footTop = 0; // the cursor's words and the legend
        qreal labelsLeft = 0;
        qreal height = 0; // the calendar's, from the months down to the foot
    };
    // Where the parts lie at `width`.
    Layout layout(int width) const;
    int widthFor(int pitch) const;
    int rowOf(QDate date) const;
    QDate firstColumnStart() const;
    QRectF cellRect(QDate date, const Layout &layout) const;
    QStringList weekdayLabels() const;
    QList<DrawnText> monthTexts(const Layout &layout) const;
    QList<DrawnText> weekdayTexts(const Layout &layout) const;
    // The legend's squares start at the left of the first, "Fewer"; the
    // third is the cursor's day.
    QList<DrawnText> footTexts(const Layout &layout) const;
    void paintDays(QPainter &painter, const Layout &layout, const charts::ChartColors &colors) const;
    void paintLegend(QPainter &painter, const Layout &layout, const charts::ChartColors &colors) const;

    QDate m_start;
    std::array<qsizetype, insight::CalendarDays> m_counts{};
    qsizetype m_most = 0;
};

} // namespace dayviews
