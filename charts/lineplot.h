// LinePlot: where a line chart puts its parts for a given size, font and
// data, worked out without a widget.
#pragma once

#include "charts/colors.h"
#include "charts/pixelgrid.h"

#include <QFontMetricsF>
#include <QList>
#include <QLocale>
#include <QRectF>
#include <QString>
#include <QTransform>

class QPainter;

namespace charts {

// What the plan is made from.
struct LineData {
    int count = 0; // points, one per round
    double firstNumber = 1; // the round number of the first point
    double low = 0; // the smallest and largest finite value drawn
    double high = 0;
    qreal titleWidth = 0; // the score title's, at the header's left
    QList<qreal> legend; // the widths of the legend's entries, in order
};

struct Tick {
    double at = 0; // where, in pixels across (x) or down (y) the widget
    QString label;
    QRectF box; // the label's box; left out where it would overlap another
};

struct LinePlot {
    QRectF area; // where the points lie, edged by the axes
    QList<Tick> yTicks; // scores, with a grid line across the area
    QList<Tick> xTicks; // round numbers below the x axis
    QTransform toPixels; // from (index, value) to the widget's pixels
    QPointF title; // the score title's top left
    QList<QPointF> legend; // each legend entry's top left: beside the title, or in rows below it
    qreal headerBottom = 0; // where the title and the legend end
    qreal xTitleTop = 0; // the round title starts here

    QPointF point(int index, double value) const { return toPixels.map(QPointF(index, value)); }
};

// Lays out a chart of `data` in `bounds`, with labels in `metrics` and
// `locale`, its lines on `grid`.
LinePlot planLinePlot(const QRectF &bounds, const QFontMetricsF &metrics, const QLocale &locale, const LineData &data,
                      const PixelGrid &grid);

// The plot's grid lines, its two axes and their tick marks, `mark` long;
// not the labels.
void paintAxes(QPainter &painter, const LinePlot &plot, const ChartColors &colors, const PixelGrid &grid, qreal mark);

} // namespace charts
