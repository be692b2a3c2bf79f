// The heat map: its words and how it is painted.
#include "charts/heatmap.h"

#include "charts/axis.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace charts {

namespace {

// The ends of the scale: ColorBrewer's sequential Blues, whose lightness
// falls steadily from the one to the other.
const QColor Fewest(0xF7FBFF);
const QColor Most(0x08306B);

} // namespace

HeatMap::HeatMap(QWidget *parent)
    : Chart(parent)
{
    // announce is called here, not in Chart's constructor, because only now do the virtual calls
    // inside it reach HeatMap.
    announce();
}

void HeatMap::setGrid(int columns, int rows, QList<qsizetype> counts)
{
    // The product is taken in qsizetype so large column and row counts cannot overflow int.
    // setGrid(3, 2, six counts) is kept. With five counts, all three members are cleared and the
    // chart counts as empty.
    const bool whole = columns > 0 && rows > 0 && counts.size() == qsizetype(columns) * rows;
    m_columns = whole ? columns : 0;
    m_rows = whole ? rows : 0;
    m_counts = whole ? std::move(counts) : QList<qsizetype>();
    dataChanged();
}

void HeatMap::setLegendTitle(const QString &title)
{
    m_legendTitle = title;
    // The title shows only in the legend. It is not part of the words or the size, so a repaint is
    // enough.
    update();
}

QColor HeatMap::shade(qsizetype count, qsizetype most)
{
    // A zero count, and a map whose counts are all zero, both get the lightest shade. This also
    // keeps most from being a zero divisor.
    if (most <= 0 || count <= 0) return Fewest;
    // The count's share of the most picks the shade: 3 of 12 is a quarter of the way from the
    // lightest to the darkest. Counts above most are clamped to the darkest.
    return mix(Fewest, Most, std::clamp(double(count) / double(most), 0.0, 1.0));
}

qsizetype HeatMap::most() const
{
    // An empty map has 0 as its most.
    return m_counts.isEmpty() ? 0 : *std::max_element(m_counts.cbegin(), m_counts.cend());
}

// The field, square, above two lines of legend.
QRectF HeatMap::field() const
{
    const qreal line = QFontMetricsF(font()).height();
    // The room at the bottom holds the legend: a gap, the title line, then the bar and its labels,
    // 1.2 lines high.
    const QRectF room = QRectF(rect()).adjusted(gap(), gap(), -gap(), -2.5 * line - 2 * gap());
    // The field takes the room's smaller side, so the cells keep the ratio columns to rows. It is
    // centred across and sits at the room's top.
    const qreal side = std::max(0.0, std::min(room.width(), room.height()));
    return {room.center().x() - side / 2, room.top(), side, side};
}

QRectF HeatMap::cellRect(int index) const
{
    if (index < 0 || index >= count()) return {};
    const QRectF area = field();
    // m_columns and m_rows are nonzero here: count() is above index, and setGrid keeps counts only
    // together with positive sizes.
    const qreal w = area.width() / m_columns;
    const qreal h = area.height() / m_rows;
    // Cells follow reading order. Index 7 with 3 columns is row 2, column 1, both counted from 0.
    return {area.left() + (index % m_columns) * w, area.top() + (index / m_columns) * h, w, h};
}

QString HeatMap::pointInWords(int index) const
{
    const QLocale numbers = locale();
    return tr("Row %1, column %2: %3")
        .arg(formatNumber(numbers, index / m_columns + 1.0, 0), formatNumber(numbers, index % m_columns + 1.0, 0),
             formatNumber(numbers, double(m_counts[index]), 0));
}

QString HeatMap::keyboardHint() const
{
    return tr("The arrow keys read the cells one by one from the top left, Page Up and Page Down a row at a time.");
}

int HeatMap::indexAt(QPointF position) const
{
    const QRectF area = field();
    // The emptiness check must come first. With no columns, the clamp bounds below would be 0 and
    // -1, which std::clamp does not accept.
    if (isEmpty() || !area.contains(position)) return -1;
    // QRectF::contains accepts the right and bottom edges, where the division gives exactly
    // m_columns or m_rows. Clamping puts such a click in the last cell: a click at 300 of a 300 px
    // field with 3 columns gives 3, which becomes 2.
    const int column = std::clamp(int((position.x() - area.left()) / area.width() * m_columns), 0, m_columns - 1);
    const int row = std::clamp(int((position.y() - area.top()) / area.height() * m_rows), 0, m_rows - 1);
    return row * m_columns + column;
}

QSize HeatMap::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.height() * 16, metrics.height() * 19};
}

QSize HeatMap::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.height() * 10, metrics.height() * 12};
}

void HeatMap::paintChart(QPainter &painter, const ChartColors &colors) const
{
    // The largest count is found once for the whole grid, not once per cell.
    const qsizetype top = most();
    // Cells have no pen, so neighbours meet without lines between them. Only the field's outline
    // and the highlight are stroked.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count(); ++i) {
        painter.setBrush(shade(m_counts[i], top));
        painter.drawRect(cellRect(i));
    }
    const QRectF area = field();
    painter.setPen(QPen(colors.axis, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    if (current() >= 0) {
        // The highlight comes after the outline, so its thick focus-coloured frame lies on top at
        // the field's edges.
        painter.setPen(QPen(colors.focus, 3));
        painter.drawRect(cellRect(current()));
    }
    // The legend is painted before the tag, which may cover the legend if the field is short.
    paintLegend(painter, area, colors);
    if (current() >= 0) {
        // Clear of the highlighted cell: at the field's foot when the cell
        // lies in its upper half.
        const qreal line = QFontMetricsF(font()).height();
        const bool high = cellRect(current()).center().y() < area.center().y();
        // A cell in the upper half sends the tag to the field's foot; otherwise it goes to the
        // top. Either way it sits one gap inside the field.
        const qreal top = high ? area.bottom() - gap() - 1.5 * line : area.top() + gap();
        const QRectF box(area.left(), top, area.width(), 1.5 * line);
        paintTag(painter, box, pointInWords(current()), colors);
    }
}

// The title, then a bar from the fewest to the most with their counts.
void HeatMap::paintLegend(QPainter &painter, const QRectF &area, const ChartColors &colors) const
{
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    // The scale starts at 0, not at the smallest count, matching shade, which gives a count of 0
    // the lightest colour.
    const QString low = formatNumber(locale(), 0, 0);
    const QString high = formatNumber(locale(), double(most()), 0);
    painter.setPen(colors.text);
    painter.drawText(QRectF(area.left(), area.bottom() + gap(), area.width(), line), Qt::AlignCenter, m_legendTitle);
    const qreal y = area.bottom() + gap() + line;
    const qreal lowWidth = metrics.horizontalAdvance(low) + gap();
    const qreal highWidth = metrics.horizontalAdvance(high) + gap();
    // The bar fills the width left between the two labels. Its width is never negative when the
    // labels are wider than the field.
    const QRectF bar(area.left() + lowWidth, y + line * 0.2, std::max(0.0, area.width() - lowWidth - highWidth),
                     line * 0.8);
    QLinearGradient scale(bar.topLeft(), bar.topRight());
    // The bar's ends are the same two colours that shade mixes between.
    scale.setColorAt(0, Fewest);
    scale.setColorAt(1, Most);
    painter.setPen(QPen(colors.axis, 1));
    painter.setBrush(scale);
    painter.drawRect(bar);
    painter.setPen(colors.label);
    painter.drawText(QRectF(area.left(), y, lowWidth, line * 1.2), Qt::AlignLeft | Qt::AlignVCenter, low);
    painter.drawText(QRectF(bar.right(), y, highWidth, line * 1.2), Qt::AlignRight | Qt::AlignVCenter, high);
}

} // namespace charts
