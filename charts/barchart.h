// BarChart: named bars, each in a colour of its own (the discs' colours),
// with its value above it and an optional caption line (the accuracy).
#pragma once

#include "charts/chart.h"

#include <QColor>

namespace charts {

class PixelGrid;

class BarChart final : public Chart {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BarChart)

public:
    struct Bar {
        QString label;
        double value = 0; // not a number: no bar, "no value"
        QColor color; // an invalid one: the axis colour
    };

    explicit BarChart(QWidget *parent = nullptr);

    // Clears the highlighted bar.
    void setBars(QList<Bar> bars);
    QList<Bar> bars() const { return m_bars; }

    // One line above the bars, e.g. "Accuracy 87.5 %"; the screen reader
    // hears it after the owner's summary.
    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }

    int count() const override { return int(m_bars.size()); }
    // Where bar `index` is drawn; empty for a bar of no height.
    QRectF barRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString pointInWords(int index) const override;
    QString keyboardHint() const override;
    QString shownWords() const override { return m_caption; }
    int indexAt(QPointF position) const override;
    void paintChart(QPainter &painter, const ChartColors &colors) const override;

private:
    struct Layout {
        QRectF columns; // the bars' columns, from the highest value down to the lowest
        qreal baseline; // where the value 0 lies
        qreal scale; // pixels per unit of value
        qreal barWidth;
    };
    Layout layout(const PixelGrid &grid) const;
    QRectF barRect(int index, const Layout &layout, const PixelGrid &grid) const;
    QRectF slot(int index, const Layout &layout) const;
    QString valueText(int index) const;
    void paintBar(QPainter &painter, int index, const Layout &layout, const ChartColors &colors,
                  const PixelGrid &grid) const;

    QList<Bar> m_bars;
    QString m_caption;
};

} // namespace charts
