// DayChart: the score of each day played, its best and its median as two
// lines over the dates, with the rounds played that day as bars along the
// foot. The arrow keys step from day played to day played.
#pragma once

#include "charts/chart.h"
#include "charts/lineplot.h"
#include "dayviews/drawntext.h"
#include "insight/days.h"

namespace dayviews {

class DayChart final : public charts::Chart {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DayChart)

public:
    explicit DayChart(QWidget *parent = nullptr);

    // The days played, oldest first, each once (days without a date or a
    // median that is a number are left out); clears the highlight.
    void setDays(QList<insight::Day> days);
    QList<insight::Day> days() const { return m_days; }

    int count() const override { return int(m_days.size()); }
    QRectF plotArea() const;
    // Where day `index`'s best and median are drawn; null for an index
    // outside the days.
    QPointF bestPosition(int index) const;
    QPointF medianPosition(int index) const;
    // The bar of day `index`'s rounds.
    QRectF roundsBar(int index) const;
    // The dates under the x axis, left to right.
    QStringList dateLabels() const;
    // Every text the chart draws but the highlighted day's words: the
    // title, the legend, and the axes' labels.
    QList<DrawnText> texts() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString pointInWords(int index) const override;
    QString keyboardHint() const override;
    int indexAt(QPointF position) const override;
    void paintChart(QPainter &painter, const charts::ChartColors &colors) const override;

private:
    struct Legend {
        QString name;
        int sample; // 0 best, 1 median, 2 rounds
    };
    QList<Legend> legend() const;
    charts::LinePlot plan(const charts::PixelGrid &grid) const;
    QList<charts::Tick> dateTicks(const charts::LinePlot &plot) const;
    QList<DrawnText> texts(const charts::LinePlot &plot) const;
    QRectF roundsBar(int index, const charts::LinePlot &plot, const charts::PixelGrid &grid) const;
    // Days from the first day played to day `index`.
    qint64 offsetOf(int index) const;
    void paintBars(QPainter &painter, const charts::LinePlot &plot, const charts::ChartColors &colors,
                   const charts::PixelGrid &grid) const;
    void paintLines(QPainter &painter, const charts::LinePlot &plot, const charts::ChartColors &colors) const;
    void paintCurrent(QPainter &painter, const charts::LinePlot &plot, const charts::ChartColors &colors) const;
    void paintHeader(QPainter &painter, const charts::LinePlot &plot, const charts::ChartColors &colors) const;

    QList<insight::Day> m_days;
    qsizetype m_mostRounds = 0;
};

} // namespace dayviews
