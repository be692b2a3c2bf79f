// The layout of a line chart: the axes' ticks and labels around the area
// that the points fill.
#include "charts/lineplot.h"

#include "charts/axis.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace charts {

namespace {

// A tick mark's length and the room between it and its label, in lines of
// the font.
constexpr qreal TickLength = 0.3;
// The grid lines at least this many lines of the font apart.
constexpr qreal YTickSpacing = 2.2;
// The points keep this share of a line of the font clear of the y axis
// and of the right edge, so the first one is not drawn on the axis.
constexpr qreal Inset = 0.5;

struct Range {
    double low;
    double high;
};

// The values the area spans: from the lowest tick to the highest, or the
// data itself when no ticks can be had (a range beyond a double's reach).
Range valueRange(const QList<double> &ticks, const LineData &data)
{
    if (ticks.size() >= 2) return {ticks.constFirst(), ticks.constLast()};
    if (data.high > data.low) return {data.low, data.high};
    return {data.low - 1, data.low + 1};
}

QStringList yLabels(const QList<double> &values, const QLocale &locale)
{
    const int decimals = values.size() >= 2 ? tickDecimals(values[1] - values[0]) : 0;
    QStringList labels;
    for (double v : values)
        labels << formatNumber(locale, v, decimals);
    return labels;
}

qreal widest(const QStringList &labels, const QFontMetricsF &metrics)
{
    qreal widest = 0;
    for (const QString &label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return widest;
}

// Drops the labels that would overlap the one kept before them.
QList<Tick> apart(const QList<Tick> &ticks, qreal gap)
{
    QList<QRectF> boxes;
    for (const Tick &tick : ticks)
        boxes << tick.box;
    QList<Tick> kept;
    for (int i : keepApart(boxes, gap))
        kept << ticks[i];
    return kept;
}

// Round numbers on whole rounds only, within the rounds shown.
QList<double> roundNumbers(const LineData &data, int maxCount)
{
    const double first = data.firstNumber;
    const double last = data.firstNumber + data.count - 1;
    if (data.count == 1) return {first};
    QList<double> numbers;
    for (double v : niceTicks(first, last, maxCount))
        if (v >= first && v <= last && v == std::floor(v)) numbers << v;
    return numbers;
}

QList<Tick> xLabels(const LineData &data, const LinePlot &plot, const QRectF &bounds, const QFontMetricsF &metrics,
                    const QLocale &locale, const PixelGrid &grid)
{
    const qreal line = metrics.height();
    const qreal widest = metrics.horizontalAdvance(formatNumber(locale, data.firstNumber + data.count - 1, 0));
    const int maxCount = std::max(2, int(plot.area.width() / (widest + 2 * line)) + 1);
    const qreal top = plot.area.bottom() + TickLength * line * 2;
    QList<Tick> ticks;
    for (double number : roundNumbers(data, maxCount)) {
        const int index = int(number - data.firstNumber);
        const qreal x = plot.point(index, 0).x();
        const QString label = formatNumber(locale, number, 0);
        const qreal width = metrics.horizontalAdvance(label);
        // Kept inside the widget, so the last label is never cut off.
        const qreal left = std::max(bounds.left(), std::min(x - width / 2, bounds.right() - width));
        ticks << Tick{grid.line(x), label, QRectF(left, top, width, line)};
    }
    return apart(ticks, line / 2);
}

QTransform pixelsFrom(const LineData &data, const QRectF &area, const Range &range, qreal inset)
{
    const double span = range.high - range.low;
    const double sy = std::isfinite(span) && span > 0 ? area.height() / span : 0;
    if (data.count <= 1) return {0, 0, 0, -sy, area.center().x(), area.bottom() + range.low * sy};
    const double sx = std::max(0.0, area.width() - 2 * inset) / (data.count - 1);
    return {sx, 0, 0, -sy, area.left() + inset, area.bottom() + range.low * sy};
}

// The legend right-aligned beside the title where it fits, else in rows of
// its own below the title, each entry on the row's remaining width.
void placeHeader(LinePlot &plot, const QRectF &bounds, const LineData &data, qreal line, qreal gap)
{
    const qreal left = bounds.left() + gap;
    const qreal right = bounds.right() - gap;
    const qreal spacing = 2 * gap;
    plot.title = QPointF(left, bounds.top() + gap);
    qreal total = 0;
    for (qreal width : data.legend)
        total += width + spacing;
    total -= data.legend.isEmpty() ? 0 : spacing;
    const bool beside = left + data.titleWidth + spacing + total <= right;
    QPointF at = beside ? QPointF(right - total, plot.title.y()) : QPointF(left, plot.title.y() + line);
    for (qreal width : data.legend) {
        if (!beside && at.x() > left && at.x() + width > right) at = QPointF(left, at.y() + line);
        plot.legend << at;
        at.rx() += width + spacing;
    }
    plot.headerBottom = (beside || data.legend.isEmpty() ? plot.title.y() : at.y()) + line;
}

} // namespace

LinePlot planLinePlot(const QRectF &bounds, const QFontMetricsF &metrics, const QLocale &locale, const LineData &data,
                      const PixelGrid &grid)
{
    const qreal line = metrics.height();
    const qreal gap = std::round(line / 2);
    LinePlot plot;
    placeHeader(plot, bounds, data, line, gap);
    const qreal top = grid.line(plot.headerBottom + gap);
    plot.xTitleTop = bounds.bottom() - gap - line;
    const qreal bottom = grid.line(plot.xTitleTop - line - TickLength * line * 2);

    const int yCount = std::max(3, int((bottom - top) / (line * YTickSpacing)) + 1);
    const QList<double> values = niceTicks(data.low, data.high, yCount);
    const QStringList labels = yLabels(values, locale);
    const qreal tickSpace = TickLength * line * 2;
    const qreal left = grid.line(bounds.left() + gap + widest(labels, metrics) + tickSpace);
    const qreal lastWidth = metrics.horizontalAdvance(formatNumber(locale, data.firstNumber + data.count - 1, 0));
    const qreal right = grid.line(bounds.right() - std::max(gap, lastWidth / 2));
    plot.area = QRectF(QPointF(left, top), QPointF(std::max(left, right), std::max(top, bottom)));

    const Range range = valueRange(values, data);
    plot.toPixels = pixelsFrom(data, plot.area, range, std::round(Inset * line));
    for (int i = 0; i < values.size(); ++i) {
        const qreal y = grid.line(plot.point(0, values[i]).y());
        const qreal width = metrics.horizontalAdvance(labels[i]);
        plot.yTicks << Tick{y, labels[i], QRectF(left - tickSpace - width, y - line / 2, width, line)};
    }
    // Bottom to top, so the lowest label is the one always kept.
    plot.yTicks = apart(plot.yTicks, 0);
    plot.xTicks = xLabels(data, plot, bounds, metrics, locale, grid);
    return plot;
}

void paintAxes(QPainter &painter, const LinePlot &plot, const ChartColors &colors, const PixelGrid &grid, qreal mark)
{
    const QRectF &area = plot.area;
    painter.setPen(QPen(colors.grid, grid.lineWidth(), Qt::SolidLine, Qt::FlatCap));
    for (const Tick &tick : plot.yTicks)
        if (tick.at < area.bottom() - 1)
            painter.drawLine(QPointF(area.left(), tick.at), QPointF(area.right(), tick.at));

    painter.setPen(QPen(colors.axis, grid.lineWidth(), Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    for (const Tick &tick : plot.yTicks)
        painter.drawLine(QPointF(area.left() - mark, tick.at), QPointF(area.left(), tick.at));
    for (const Tick &tick : plot.xTicks)
        painter.drawLine(QPointF(tick.at, area.bottom()), QPointF(tick.at, area.bottom() + mark));
}

} // namespace charts
