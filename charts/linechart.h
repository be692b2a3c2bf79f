// LineChart: a score for each round as a line, its running average drawn
// over it and one marked point (the personal best) with a label. The x
// axis counts rounds, the y axis scores.
#pragma once

#include "charts/chart.h"
#include "charts/lineplot.h"

#include <QPolygonF>

namespace charts {

class LineChart final : public Chart {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LineChart)

public:
    explicit LineChart(QWidget *parent = nullptr);

    // `values`: one score per round, oldest first. `average`: drawn over
    // them, point for point. A value that is not a number leaves a gap
    // (the first rounds have no running average). `firstNumber`: the round
    // number of the first value, when they are the last of a longer
    // history. Clears the marked and the highlighted point.
    void setSeries(QList<double> values, QList<double> average = {}, int firstNumber = 1);
    QList<double> values() const { return m_values; }
    QList<double> average() const { return m_average; }
    int firstNumber() const { return m_firstNumber; }

    // The point drawn with the personal best's marker; -1 (or any index
    // outside the values) for none.
    void setMarked(int index);
    int marked() const { return m_marked; }

    // The legend's names for the two lines.
    void setSeriesNames(const QString &values, const QString &average);
    // For values other than scores: the value axis's title, and a point in
    // words with the round's number as %1 and the value as %2, or the
    // round's number alone where it has none.
    void setValueWords(const QString &title, const QString &point, const QString &noPoint);

    int count() const override { return int(m_values.size()); }
    // Where the points lie, between the axes.
    QRectF plotArea() const;
    // Where point `index` is drawn: its score, or its average where the
    // score is missing, or the foot of the area where both are; a null
    // point for an index outside the values.
    QPointF pointPosition(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString pointInWords(int index) const override;
    QString keyboardHint() const override;
    int indexAt(QPointF position) const override;
    void paintChart(QPainter &painter, const ChartColors &colors) const override;

private:
    enum class Sample { Values, Average, Best };
    struct LegendEntry {
        QString name;
        Sample sample;
    };
    QList<LegendEntry> legend() const;
    LinePlot plan(const PixelGrid &grid) const;
    void paintAxes(QPainter &painter, const LinePlot &plot, const ChartColors &colors, const PixelGrid &grid) const;
    void paintLines(QPainter &painter, const LinePlot &plot, const ChartColors &colors) const;
    void paintMarked(QPainter &painter, const LinePlot &plot, const ChartColors &colors) const;
    void paintCurrentPoint(QPainter &painter, const LinePlot &plot, const ChartColors &colors,
                           const PixelGrid &grid) const;
    void paintCurrentWords(QPainter &painter, const LinePlot &plot, const ChartColors &colors) const;
    void paintHeader(QPainter &painter, const LinePlot &plot, const ChartColors &colors) const;
    // The value a point is drawn at: the score, or its average where the
    // score is missing.
    double valueAt(int index) const;

    QList<double> m_values;
    QList<double> m_average;
    int m_firstNumber = 1;
    int m_marked = -1;
    QString m_valuesName = tr("Each round");
    QString m_averageName = tr("Running average");
    QString m_valueTitle = tr("Score");
    QString m_pointWords = tr("Round %1: score %2");
    QString m_noPointWords = tr("Round %1: no score");
    // The lines in (index, value) units, built when the data changes; a
    // paint only maps them to pixels.
    QList<QPolygonF> m_valueLines;
    QList<QPolygonF> m_averageLines;
    LineData m_data;
};

} // namespace charts
