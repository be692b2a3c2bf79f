// The bar chart: its layout, its words and how it is painted.
#include "charts/barchart.h"

#include "charts/axis.h"
#include "charts/pixelgrid.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace charts {

namespace {

using namespace Qt::StringLiterals;

// A bar takes this share of its column, and at most this many lines of
// the font, so five bars in a wide window stay bars and not slabs.
constexpr qreal BarShare = 0.6;
constexpr qreal WidestBar = 5;

// Both ends start at 0 and only widen, so low <= 0 <= high holds and the baseline at 0 always lies
// inside the extent.
struct Extent {
    double low = 0;
    double high = 0;
};

// From the lowest value (or 0) to the highest (or 0), never of zero width.
Extent extentOf(const QList<BarChart::Bar> &bars)
{
    // For values {3, 5} this gives 0..5, and for {-4} it gives -4..0; values that are not finite
    // are skipped.
    Extent e;
    for (const BarChart::Bar &bar : bars)
        if (std::isfinite(bar.value)) {
            e.low = std::min(e.low, bar.value);
            e.high = std::max(e.high, bar.value);
        }
    // With no finite bars, or only zeros, the extent becomes low..low+1, so the scale in layout
    // never divides by zero.
    if (e.high == e.low) e.high = e.low + 1;
    return e;
}

} // namespace

BarChart::BarChart(QWidget *parent)
    : Chart(parent)
{
    announce();
}

void BarChart::setBars(QList<Bar> bars)
{
    m_bars = std::move(bars);
    dataChanged();
}

void BarChart::setCaption(const QString &caption)
{
    m_caption = caption;
    // The caption adds a line and a gap to the top margin in layout, so the geometry changes as
    // well as the words.
    announce();
    update();
}

QString BarChart::valueText(int index) const
{
    const double value = m_bars[index].value;
    // A value that is not finite is shown as a single dash instead of a number; finite ones get at
    // most two decimals from formatNumber's default.
    return std::isfinite(value) ? formatNumber(locale(), value) : u"\u2013"_s;
}

QString BarChart::pointInWords(int index) const
{
    const Bar &bar = m_bars[index];
    // Positions count from 1, so index 0 of five bars reads "bar 1 of 5".
    const QString position = tr("bar %1 of %2").arg(index + 1).arg(count());
    if (!std::isfinite(bar.value)) return tr("%1: no value, %2").arg(bar.label, position);
    return tr("%1: %2, %3").arg(bar.label, valueText(index), position);
}

QString BarChart::keyboardHint() const
{
    return tr("The arrow keys read the bars one by one.");
}

BarChart::Layout BarChart::layout(const PixelGrid &grid) const
{
    const qreal line = QFontMetricsF(font()).height();
    // The last line of the top margin is room for the value labels above the tallest bar.
    const qreal top = gap() + (m_caption.isEmpty() ? 0 : line + gap()) + line;
    const Extent extent = extentOf(m_bars);
    // Room for the names below, and for the labels under bars below 0.
    const qreal bottom = height() - gap() - line - gap() / 2 - (extent.low < 0 ? line : 0);
    // Halving both bounds keeps the span finite even for extreme values. For a 200-pixel plot over
    // 0..5: 200 / 2.5 / 2 = 40 pixels per unit.
    const qreal scale = std::max(0.0, bottom - top) / (extent.high / 2 - extent.low / 2) / 2;
    // The corners are clamped so a widget smaller than its margins gives an empty rectangle, not
    // one of negative size.
    const QRectF columns(QPointF(gap(), top), QPointF(std::max(gap(), width() - gap()), std::max(top, bottom)));
    const qreal column = count() > 0 ? columns.width() / count() : columns.width();
    // For a 100-pixel column and a 20-pixel line: min(60, 100) = 60 pixels.
    const qreal barWidth = std::min(column * BarShare, line * WidestBar);
    // The baseline is where 0 falls. With the example scale and extent 0..5 it lies 200 pixels
    // below top, at the bottom of the plot, snapped to a device pixel line.
    return {columns, grid.line(top + extent.high * scale), std::isfinite(scale) ? scale : 0, barWidth};
}

QRectF BarChart::slot(int index, const Layout &layout) const
{
    // Divides by count(), so callers pass only valid indexes of a chart that has bars.
    const qreal column = layout.columns.width() / count();
    return {layout.columns.left() + index * column, layout.columns.top(), column, layout.columns.height()};
}

QRectF BarChart::barRect(int index, const Layout &layout, const PixelGrid &grid) const
{
    const double value = m_bars[index].value;
    // Zero and missing values get an empty rectangle; paintBar then frames a thin strip on the
    // baseline instead.
    if (!std::isfinite(value) || value == 0) return {};
    const qreal centre = slot(index, layout).center().x();
    const qreal left = grid.edge(centre - layout.barWidth / 2);
    const qreal right = grid.edge(centre + layout.barWidth / 2);
    // Screen y grows downward, so positive values end above the baseline; the min/max below also
    // orders the corners for negative bars.
    const qreal end = grid.edge(layout.baseline - value * layout.scale);
    const qreal base = grid.edge(layout.baseline);
    return QRectF(QPointF(left, std::min(base, end)), QPointF(right, std::max(base, end)));
}

QRectF BarChart::barRect(int index) const
{
    if (index < 0 || index >= count()) return {};
    const PixelGrid grid(devicePixelRatioF());
    return barRect(index, layout(grid), grid);
}

int BarChart::indexAt(QPointF position) const
{
    const Layout l = layout(PixelGrid(devicePixelRatioF()));
    if (isEmpty() || position.x() < l.columns.left() || position.x() >= l.columns.right()) return -1;
    // Clamped in case rounding of the division at the right edge yields count().
    return std::min(int((position.x() - l.columns.left()) / (l.columns.width() / count())), count() - 1);
}

QSize BarChart::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 48, metrics.height() * 14};
}

QSize BarChart::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    // Each column must fit its longest name or value, and at least four average characters. With
    // three bars, widest 60 and a 16-pixel line: 3 * (60 + 8) + 16 = 220 pixels.
    int widest = metrics.averageCharWidth() * 4;
    for (int i = 0; i < count(); ++i)
        widest
            = std::max({widest, metrics.horizontalAdvance(m_bars[i].label), metrics.horizontalAdvance(valueText(i))});
    const int columns = std::max(count(), 1);
    return {columns * (widest + metrics.height() / 2) + metrics.height(), metrics.height() * 9};
}

void BarChart::paintChart(QPainter &painter, const ChartColors &colors) const
{
    const PixelGrid grid = PixelGrid::of(painter);
    const Layout l = layout(grid);
    const qreal line = QFontMetricsF(font()).height();
    if (!m_caption.isEmpty()) {
        painter.setPen(colors.text);
        const qreal room = std::max(0.0, width() - 2 * gap());
        painter.drawText(QRectF(gap(), gap(), room, line), Qt::AlignCenter,
                         QFontMetricsF(font()).elidedText(m_caption, Qt::ElideRight, room));
    }
    // Flat caps stop the axis exactly at the column edges.
    painter.setPen(QPen(colors.axis, grid.lineWidth(), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(l.columns.left(), l.baseline), QPointF(l.columns.right(), l.baseline));
    for (int i = 0; i < count(); ++i)
        paintBar(painter, i, l, colors, grid);
}

void BarChart::paintBar(QPainter &painter, int index, const Layout &layout, const ChartColors &colors,
                        const PixelGrid &grid) const
{
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    const Bar &bar = m_bars[index];
    const QRectF column = slot(index, layout);
    const QRectF box = barRect(index, layout, grid);
    if (!box.isEmpty()) {
        // Bars without a valid colour of their own are filled in the axis colour.
        const QColor fill = bar.color.isValid() ? bar.color : colors.axis;
        painter.fillRect(box, fill);
        // The rim lies inside the bar, on whole device pixels.
        const qreal inset = grid.lineWidth() / 2;
        painter.setPen(QPen(outlineOf(fill, colors), grid.lineWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(inset, inset, -inset, -inset));
    }
    const bool highlighted = index == current();
    if (highlighted) {
        // Rounded so the focus frame sits on whole pixels.
        const qreal around = std::round(gap() / 2);
        // An empty bar gets a 2-pixel strip straddling the baseline, one bar wide, so focus is
        // still visible.
        const QRectF frame = box.isEmpty()
            ? QRectF(column.center().x() - layout.barWidth / 2, layout.baseline - 1, layout.barWidth, 2)
            : box;
        painter.setPen(QPen(colors.focus, 2 * grid.lineWidth()));
        // It stops at the baseline, so it frames the bar and not its name.
        const bool up = !std::isfinite(bar.value) || bar.value >= 0;
        painter.drawRoundedRect(frame.adjusted(-around, up ? -around : 0, around, up ? 0 : around), 3, 3);
    }

    const bool below = std::isfinite(bar.value) && bar.value < 0;
    // Labels of negative bars go under the bar; all others go above it, or above the baseline for
    // an empty bar.
    const qreal valueTop = below
        ? std::max(box.bottom(), layout.baseline) + gap() / 2
        : std::min(box.isEmpty() ? layout.baseline : box.top(), layout.baseline) - line - gap() / 2;
    QFont font = painter.font();
    font.setBold(highlighted);
    painter.setFont(font);
    painter.setPen(colors.text);
    painter.drawText(QRectF(column.left(), valueTop, column.width(), line), Qt::AlignCenter, valueText(index));
    // Bold is turned off again so the name below is drawn in regular weight even for the
    // highlighted bar.
    font.setBold(false);
    painter.setFont(font);

    // The names use the bottom line that layout kept free below the plot.
    const qreal nameTop = height() - gap() - line;
    painter.setPen(colors.label);
    const QString name = metrics.elidedText(bar.label, Qt::ElideRight, column.width());
    painter.drawText(QRectF(column.left(), nameTop, column.width(), line), Qt::AlignCenter, name);
}

} // namespace charts
