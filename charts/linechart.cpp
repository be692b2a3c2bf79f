// The line chart: its data, its words and how it is painted.
#include "charts/linechart.h"

#include "charts/axis.h"

#include <QPainter>

#include <cmath>
#include <utility>

namespace charts {

namespace {

// These widths are shared by the lines and the legend's samples, so each sample matches its line.
constexpr qreal ValuesWidth = 1.5;
constexpr qreal AverageWidth = 2.5;
// Segments shorter than this, in pixels across, are drawn with square ends.
constexpr qreal ShortSegment = 3;
// A legend's sample line, in lines of the font.
constexpr qreal SampleLength = 1.5;

// The unbroken runs of numbers in `values` as lines of (index, value).
QList<QPolygonF> linesOf(const QList<double> &values)
{
    // Each non-finite value breaks the line, and x is the value's index. [5, NaN, 7, 8] gives
    // [(0,5)] and [(2,7),(3,8)].
    QList<QPolygonF> lines;
    QPolygonF line;
    for (int i = 0; i < values.size(); ++i) {
        if (std::isfinite(values[i]))
            line << QPointF(i, values[i]);
        else if (!line.isEmpty())
            lines << std::exchange(line, {});
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

LineData extentOf(const QList<double> &values, const QList<double> &average, int firstNumber)
{
    LineData data;
    // count comes from the values alone, and the average only widens low and high.
    data.count = int(values.size());
    data.firstNumber = firstNumber;
    // any lets the first finite value, in either list, seed both low and high. Values [3, NaN, 9]
    // with average [4, 6] give low 3 and high 9. With no finite value at all, low and high keep
    // whatever LineData starts with.
    bool any = false;
    for (const QList<double> *list : {&values, &average})
        for (double v : *list) {
            if (!std::isfinite(v)) continue;
            data.low = any ? std::min(data.low, v) : v;
            data.high = any ? std::max(data.high, v) : v;
            any = true;
        }
    return data;
}

QPolygonF diamond(QPointF centre, qreal radius)
{
    return QPolygonF{centre + QPointF(0, -radius), centre + QPointF(radius, 0), centre + QPointF(0, radius),
                     centre + QPointF(-radius, 0)};
}

void paintDiamond(QPainter &painter, QPointF centre, qreal radius, const ChartColors &colors)
{
    // The marker's rim is drawn in the background colour, which separates it from the lines it
    // sits on.
    painter.setPen(QPen(colors.background, 1.5));
    painter.setBrush(colors.text);
    painter.drawPolygon(diamond(centre, radius));
}

void paintSample(QPainter &painter, const QRectF &box, const QColor &color, qreal width)
{
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
}

} // namespace

LineChart::LineChart(QWidget *parent)
    : Chart(parent)
{
    // announce runs here, not in Chart's constructor, because the words come from this class's
    // overrides.
    announce();
}

void LineChart::setSeries(QList<double> values, QList<double> average, int firstNumber)
{
    m_values = std::move(values);
    m_average = std::move(average);
    // An average longer than the values is cut to their length; a shorter one stays shorter.
    // valueAt and pointInWords therefore check the index against m_average.size().
    m_average.resize(std::min(m_average.size(), m_values.size()));
    m_firstNumber = firstNumber;
    // The old mark is dropped, since its index may not fit the new data or mean the same round.
    m_marked = -1;
    // The lines and their extent are worked out once per data set, not on every paint.
    m_valueLines = linesOf(m_values);
    m_averageLines = linesOf(m_average);
    m_data = extentOf(m_values, m_average, m_firstNumber);
    dataChanged();
}

void LineChart::setMarked(int index)
{
    // Marking does not clear the highlight. It only renews the words, which say "personal best"
    // for the marked round.
    m_marked = index >= 0 && index < count() ? index : -1;
    announce();
    update();
}

void LineChart::setSeriesNames(const QString &values, const QString &average)
{
    m_valuesName = values;
    m_averageName = average;
    update();
}

void LineChart::setValueWords(const QString &title, const QString &point, const QString &noPoint)
{
    m_valueTitle = title;
    m_pointWords = point;
    m_noPointWords = noPoint;
    updateGeometry();
    announce();
    update();
}

double LineChart::valueAt(int index) const
{
    // Where a round has no value, its average stands in for placing it. NaN is returned when
    // neither exists.
    if (std::isfinite(m_values[index])) return m_values[index];
    return index < m_average.size() ? m_average[index] : qQNaN();
}

QString LineChart::pointInWords(int index) const
{
    const QLocale numbers = locale();
    // Rounds are numbered from m_firstNumber: with 11 as the first, index 4 is round 15.
    const QString round = formatNumber(numbers, double(m_firstNumber) + index, 0);
    const double value = m_values[index];
    QString words
        = std::isfinite(value) ? m_pointWords.arg(round, formatNumber(numbers, value)) : m_noPointWords.arg(round);
    if (index < m_average.size() && std::isfinite(m_average[index]))
        words = tr("%1, average %2").arg(words, formatNumber(numbers, m_average[index]));
    if (index == m_marked) words = tr("%1, personal best").arg(words);
    return words;
}

QString LineChart::keyboardHint() const
{
    return tr("The arrow keys read the rounds one by one, Home and End the first and the last.");
}

QList<LineChart::LegendEntry> LineChart::legend() const
{
    QList<LegendEntry> entries{{m_valuesName, Sample::Values}};
    // The values entry is always listed. The average is listed only if it has a finite number
    // somewhere, and the best only while a round is marked.
    if (!m_averageLines.isEmpty()) entries.append({m_averageName, Sample::Average});
    if (m_marked >= 0) entries.append({tr("Personal best"), Sample::Best});
    return entries;
}

LinePlot LineChart::plan(const PixelGrid &grid) const
{
    const QFontMetricsF metrics(font());
    LineData data = m_data;
    data.titleWidth = metrics.horizontalAdvance(m_valueTitle);
    for (const LegendEntry &entry : legend())
        data.legend << SampleLength * metrics.height() + gap() / 2 + metrics.horizontalAdvance(entry.name);
    // The whole layout is planned again from the widget's rectangle on each call, so it follows
    // size and font changes without stored state.
    return planLinePlot(QRectF(rect()), metrics, locale(), data, grid);
}

QRectF LineChart::plotArea() const
{
    return plan(PixelGrid(devicePixelRatioF())).area;
}

QPointF LineChart::pointPosition(int index) const
{
    if (index < 0 || index >= count()) return {};
    const LinePlot plot = plan(PixelGrid(devicePixelRatioF()));
    const double value = valueAt(index);
    // A round with neither value nor average sits at its own x, on the bottom edge of the area.
    return std::isfinite(value) ? plot.point(index, value) : QPointF(plot.point(index, 0).x(), plot.area.bottom());
}

int LineChart::indexAt(QPointF position) const
{
    const LinePlot plot = plan(PixelGrid(devicePixelRatioF()));
    // Clicks up to a gap outside the plot area still pick a round.
    if (isEmpty() || !plot.area.adjusted(-gap(), -gap(), gap(), gap()).contains(position)) return -1;
    // A single round has no spacing to divide by, so any click inside picks it.
    if (count() == 1) return 0;
    const QTransform &pixels = plot.toPixels;
    // The x mapping is inverted: index = (x - dx) / m11. With dx 40 and m11 5, a click at 62 gives
    // 4.4. The guard keeps a zero scale from dividing.
    const double at = pixels.m11() > 0 ? (position.x() - pixels.dx()) / pixels.m11() : 0;
    // The result is clamped to the rounds before rounding, so clicks in the margins pick the first
    // or the last round.
    return int(std::lround(std::clamp(at, 0.0, count() - 1.0)));
}

QSize LineChart::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 64, metrics.height() * 18};
}

QSize LineChart::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 32, metrics.height() * 14};
}

void LineChart::paintChart(QPainter &painter, const ChartColors &colors) const
{
    const PixelGrid grid = PixelGrid::of(painter);
    // One plan serves every part of the paint, so they all agree on positions.
    const LinePlot plot = plan(grid);
    paintAxes(painter, plot, colors, grid);
    paintLines(painter, plot, colors);
    // The ring around the highlighted round comes before the best's diamond. It is filled with the
    // background and sized to hold the diamond, which is then drawn inside it.
    paintCurrentPoint(painter, plot, colors, grid);
    paintMarked(painter, plot, colors);
    paintCurrentWords(painter, plot, colors);
    paintHeader(painter, plot, colors);
}

void LineChart::paintAxes(QPainter &painter, const LinePlot &plot, const ChartColors &colors,
                          const PixelGrid &grid) const
{
    // The qualification reaches the free function, which this member of the same name would
    // otherwise hide.
    charts::paintAxes(painter, plot, colors, grid, std::round(QFontMetricsF(font()).height() * 0.3));
    painter.setPen(colors.label);
    for (const Tick &tick : plot.yTicks)
        painter.drawText(tick.box, Qt::AlignRight | Qt::AlignVCenter, tick.label);
    for (const Tick &tick : plot.xTicks)
        painter.drawText(tick.box, Qt::AlignCenter, tick.label);
}

// Segment by segment: stroked as one polyline, the zig-zag of a thousand
// rounds costs Qt's rasterizer a quarter of a second, as segments a few
// milliseconds. Segments shorter than a few pixels get square ends, which
// cost a third of round ones and overlap their neighbours' as round ones
// would; longer ones get round ends, so a bend shows no notch. The points are mapped to pixels here rather than by the
// painter: a pen under a painter's scale costs three times as much.
void LineChart::paintLines(QPainter &painter, const LinePlot &plot, const ChartColors &colors) const
{
    // m11 is pixels per round. With 1000 rounds across 600 px, each segment is 0.6 px wide and
    // gets square ends.
    const Qt::PenCapStyle cap = plot.toPixels.m11() < ShortSegment ? Qt::SquareCap : Qt::RoundCap;
    const auto paint = [&painter, &plot, cap](const QList<QPolygonF> &lines, const QColor &color, qreal width) {
        painter.setPen(QPen(color, width, Qt::SolidLine, cap));
        for (const QPolygonF &line : lines) {
            const QPolygonF pixels = plot.toPixels.map(line);
            // A lone round has no segment to draw, so it is drawn as a point. A round cap makes it
            // a dot where a square cap would make a square.
            if (pixels.size() == 1) { // a lone round, as a dot
                painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
                painter.drawPoints(pixels);
                // The run's usual cap is restored for the following lines.
                painter.setPen(QPen(color, width, Qt::SolidLine, cap));
            }
            for (qsizetype i = 1; i < pixels.size(); ++i)
                painter.drawLine(pixels[i - 1], pixels[i]);
        }
    };
    paint(m_valueLines, colors.series, ValuesWidth);
    // The average is painted after the values, so it lies on top of them.
    paint(m_averageLines, colors.average, AverageWidth);
}

void LineChart::paintMarked(QPainter &painter, const LinePlot &plot, const ChartColors &colors) const
{
    // There is no marker without a mark, or without a value to place it at.
    if (m_marked < 0 || !std::isfinite(valueAt(m_marked))) return;
    const QFontMetricsF metrics(font());
    const QPointF at = plot.point(m_marked, valueAt(m_marked));
    const qreal radius = std::round(metrics.height() * 0.35);
    paintDiamond(painter, at, radius, colors);

    const QString label = tr("Best %1").arg(formatNumber(locale(), valueAt(m_marked)));
    const qreal width = metrics.horizontalAdvance(label) + gap();
    // The label goes to the right of the diamond if it fits inside the area, and to the left
    // otherwise.
    const bool right = at.x() + radius + width <= plot.area.right();
    const qreal left = right ? at.x() + radius + gap() / 2 : at.x() - radius - gap() / 2 - width;
    // The label is centred on the marker's height, but kept inside the widget.
    const qreal top = std::max(0.0, std::min(at.y() - metrics.height() / 2, height() - metrics.height()));
    const QRectF box(left, top, width, metrics.height());
    QColor ground = colors.background;
    ground.setAlphaF(0.8f);
    // A mostly opaque ground keeps the label readable over the lines.
    painter.fillRect(box, ground);
    painter.setPen(colors.text);
    painter.drawText(box, Qt::AlignCenter, label);
}

void LineChart::paintCurrentPoint(QPainter &painter, const LinePlot &plot, const ChartColors &colors,
                                  const PixelGrid &grid) const
{
    if (current() < 0) return;
    // Only x matters here, so 0 stands as the value. The dashed line still shows a round that has
    // no value.
    const qreal x = grid.line(plot.point(current(), 0).x());
    painter.setPen(QPen(colors.axis, grid.lineWidth(), Qt::DashLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, plot.area.top()), QPointF(x, plot.area.bottom()));
    const double value = valueAt(current());
    // A round with neither value nor average gets only the dashed line, with no ring.
    if (!std::isfinite(value)) return;
    // Wide enough to ring the best's marker too.
    const qreal radius = std::round(QFontMetricsF(font()).height() * 0.45);
    painter.setPen(QPen(colors.text, 2));
    painter.setBrush(colors.background);
    painter.drawEllipse(plot.point(current(), value), radius, radius);
}

// The highlighted point in words, in a box at the top of the area, or at
// its foot where the point lies high.
void LineChart::paintCurrentWords(QPainter &painter, const LinePlot &plot, const ChartColors &colors) const
{
    if (current() < 0) return;
    const QRectF &area = plot.area;
    const double value = valueAt(current());
    // A round with no value uses 0 only for its x. high stays false, so its tag goes to the top.
    const QPointF at = plot.point(current(), std::isfinite(value) ? value : 0);
    // A point in the top third of the area sends the tag to the area's foot, clear of the point.
    const bool high = std::isfinite(value) && at.y() < area.top() + area.height() / 3;
    paintWordsTag(painter, area, at.x(), high, pointInWords(current()), colors);
}

// The score title, the legend and the round title.
void LineChart::paintHeader(QPainter &painter, const LinePlot &plot, const ChartColors &colors) const
{
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    painter.setPen(colors.text);
    painter.drawText(QRectF(plot.title, QSizeF(width(), line)), Qt::AlignLeft | Qt::AlignVCenter, m_valueTitle);
    painter.drawText(QRectF(plot.area.left(), plot.xTitleTop, plot.area.width(), line), Qt::AlignCenter, tr("Round"));

    const QList<LegendEntry> entries = legend();
    const qreal sample = SampleLength * line;
    // The loop runs only as far as both lists go, so entries the plan gave no position are left
    // out.
    for (int i = 0; i < entries.size() && i < plot.legend.size(); ++i) {
        const QRectF box(plot.legend[i], QSizeF(sample, line));
        switch (entries[i].sample) {
        case Sample::Values:
            paintSample(painter, box, colors.series, ValuesWidth);
            break;
        case Sample::Average:
            paintSample(painter, box, colors.average, AverageWidth);
            break;
        case Sample::Best:
            paintDiamond(painter, box.center(), std::round(line * 0.35), colors);
            break;
        }
        painter.setPen(colors.text);
        painter.drawText(QRectF(box.right() + gap() / 2, box.top(), width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                         entries[i].name);
    }
}

} // namespace charts
