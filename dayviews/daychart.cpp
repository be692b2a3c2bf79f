// The score by day: its plan, its words and how it is painted.
#include "dayviews/daychart.h"

#include "charts/axis.h"
#include "charts/pixelgrid.h"
#include "dayviews/daywords.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

namespace dayviews {

using charts::ChartColors;
using charts::LinePlot;
using charts::PixelGrid;
using charts::Tick;

namespace {

constexpr qreal BestWidth = 2.5;
constexpr qreal MedianWidth = 1.5;
// The rounds' bars rise at most this share of the area's height.
constexpr qreal BarBand = 0.3;
// A legend's sample, in lines of the font.
constexpr qreal SampleLength = 1.5;
// Points are dotted where days lie at least this many pixels apart.
constexpr qreal DottedSpacing = 6;
// Days played further apart than this are not joined: a line across a
// break would show days that were never played.
constexpr qint64 JoinedDays = 7;

// The way `locale` writes a day and its month in figures: its short date
// without the year ("dd/MM", "M/d", "dd.MM").
QString dayMonthFormat(const QLocale &locale)
{
    static const QRegularExpression year(QStringLiteral("[^dM]*y+[^dM]*"));
    QString format = locale.dateFormat(QLocale::ShortFormat).remove(year);
    return format.contains(u'd') && format.contains(u'M') ? format : QStringLiteral("d/M");
}

// Ticks every `days` days, or on the first of every `months` months.
struct Step {
    int days = 0;
    int months = 0;
};

constexpr Step Steps[] = {{1, 0}, {2, 0}, {7, 0}, {14, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 6}, {0, 12}, {0, 24}, {0, 60}};

QList<QDate> tickDates(QDate first, QDate last, Step step)
{
    QList<QDate> dates;
    if (step.days > 0) {
        for (QDate date = first; date <= last; date = date.addDays(step.days))
            dates << date;
        return dates;
    }
    for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1)) {
        const bool on = step.months < 12 ? (month.month() - 1) % step.months == 0
                                         : month.month() == 1 && month.year() % (step.months / 12) == 0;
        if (on && month >= first) dates << month;
    }
    return dates;
}

QString tickLabel(const QLocale &locale, QDate date, Step step)
{
    if (step.days > 0) return locale.toString(date, dayMonthFormat(locale));
    if (step.months >= 12 || date.month() == 1) return QString::number(date.year());
    return locale.standaloneMonthName(date.month(), QLocale::ShortFormat);
}

void paintSample(QPainter &painter, const QRectF &box, const QColor &color, qreal width)
{
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
}

QColor barColour(const ChartColors &colors)
{
    return charts::mix(colors.text, colors.background, 0.6);
}

} // namespace

DayChart::DayChart(QWidget *parent)
    : Chart(parent)
{
    announce();
}

void DayChart::setDays(QList<insight::Day> days)
{
    // Days without a date or a median are left out, and the rest put in
    // order, whatever the caller gives.
    days.removeIf([](const insight::Day &day) { return !day.date.isValid() || !std::isfinite(day.medianScore); });
    std::stable_sort(days.begin(), days.end(),
                     [](const insight::Day &a, const insight::Day &b) { return a.date < b.date; });
    m_days = std::move(days);
    m_mostRounds = 0;
    for (const insight::Day &day : std::as_const(m_days))
        m_mostRounds = std::max(m_mostRounds, day.rounds);
    dataChanged();
}

qint64 DayChart::offsetOf(int index) const
{
    return m_days.constFirst().date.daysTo(m_days[index].date);
}

QString DayChart::pointInWords(int index) const
{
    return DayWords::day(locale(), m_days[index]);
}

QString DayChart::keyboardHint() const
{
    return tr("The arrow keys read the days played one by one, Home and End the first and the last.");
}

QList<DayChart::Legend> DayChart::legend() const
{
    //: The legend of the score by day: each day's best score, its median score, and its rounds as bars
    return {{tr("Best of the day"), 0}, {tr("Median"), 1}, {tr("Rounds"), 2}};
}

LinePlot DayChart::plan(const PixelGrid &grid) const
{
    const QFontMetricsF metrics(font());
    charts::LineData data;
    data.count = isEmpty() ? 0 : int(offsetOf(count() - 1)) + 1;
    data.firstNumber = 0;
    bool any = false;
    for (const insight::Day &day : m_days)
        for (double value : {double(day.bestScore), day.medianScore}) {
            data.low = any ? std::min(data.low, value) : value;
            data.high = any ? std::max(data.high, value) : value;
            any = true;
        }
    data.titleWidth = metrics.horizontalAdvance(tr("Score"));
    for (const Legend &entry : legend())
        data.legend << SampleLength * metrics.height() + gap() / 2 + metrics.horizontalAdvance(entry.name);
    // The dates name themselves: the row a title under them would take is
    // planned below the widget's foot.
    const QRectF bounds = QRectF(rect()).adjusted(0, 0, 0, metrics.height());
    LinePlot plot = charts::planLinePlot(bounds, metrics, locale(), data, grid);
    plot.xTicks = dateTicks(plot);
    return plot;
}

// The most ticks whose labels stand apart: days, weeks, months or years.
QList<Tick> DayChart::dateTicks(const LinePlot &plot) const
{
    if (isEmpty()) return {};
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    const QDate first = m_days.constFirst().date;
    const QDate last = m_days.constLast().date;
    const qreal perDay = plot.toPixels.m11();
    Step chosen = Steps[std::size(Steps) - 1];
    for (const Step step : Steps) {
        const qreal spacing = perDay * (step.days > 0 ? step.days : 28 * step.months);
        // Labels a line apart at least: steps closer than that are not measured.
        if (first != last && spacing < line) continue;
        qreal widest = 0;
        for (QDate date : tickDates(first, last, step))
            widest = std::max(widest, metrics.horizontalAdvance(tickLabel(locale(), date, step)));
        if (first == last || spacing >= widest + line) {
            chosen = step;
            break;
        }
    }
    const qreal top = plot.area.bottom() + 0.6 * line;
    QList<Tick> ticks;
    QList<QRectF> boxes;
    for (QDate date : tickDates(first, last, chosen)) {
        const QString label = tickLabel(locale(), date, chosen);
        const qreal x = plot.point(int(first.daysTo(date)), 0).x();
        const qreal labelWidth = metrics.horizontalAdvance(label);
        const qreal left = std::clamp(x - labelWidth / 2, 0.0, std::max(0.0, width() - labelWidth));
        ticks << Tick{PixelGrid(devicePixelRatioF()).line(x), label, QRectF(left, top, labelWidth, line)};
        boxes << ticks.constLast().box;
    }
    QList<Tick> kept;
    for (int i : charts::keepApart(boxes, line / 2))
        kept << ticks[i];
    return kept;
}

QRectF DayChart::plotArea() const
{
    return plan(PixelGrid(devicePixelRatioF())).area;
}

QPointF DayChart::bestPosition(int index) const
{
    if (index < 0 || index >= count()) return {};
    return plan(PixelGrid(devicePixelRatioF())).point(int(offsetOf(index)), m_days[index].bestScore);
}

QPointF DayChart::medianPosition(int index) const
{
    if (index < 0 || index >= count()) return {};
    return plan(PixelGrid(devicePixelRatioF())).point(int(offsetOf(index)), m_days[index].medianScore);
}

QRectF DayChart::roundsBar(int index) const
{
    if (index < 0 || index >= count()) return {};
    const PixelGrid grid(devicePixelRatioF());
    return roundsBar(index, plan(grid), grid);
}

QRectF DayChart::roundsBar(int index, const LinePlot &plot, const PixelGrid &grid) const
{
    const qreal line = QFontMetricsF(font()).height();
    const qreal perDay = plot.toPixels.m11();
    // At least two pixels wide, so the days of a long history read as a band.
    const qreal width = perDay > 0 ? std::clamp(perDay * 0.7, 2 * grid.lineWidth(), 0.6 * line) : 0.6 * line;
    const qreal x = plot.point(int(offsetOf(index)), 0).x();
    const qreal height
        = plot.area.height() * BarBand * double(m_days[index].rounds) / double(std::max<qsizetype>(1, m_mostRounds));
    return QRectF(QPointF(grid.edge(x - width / 2), grid.edge(plot.area.bottom() - height)),
                  QPointF(std::max(grid.edge(x + width / 2), grid.edge(x - width / 2) + grid.lineWidth()),
                          grid.edge(plot.area.bottom())));
}

QStringList DayChart::dateLabels() const
{
    QStringList labels;
    for (const Tick &tick : plan(PixelGrid(devicePixelRatioF())).xTicks)
        labels << tick.label;
    return labels;
}

int DayChart::indexAt(QPointF position) const
{
    const LinePlot plot = plan(PixelGrid(devicePixelRatioF()));
    if (isEmpty() || !plot.area.adjusted(-gap(), -gap(), gap(), gap()).contains(position)) return -1;
    if (count() == 1) return 0;
    const QTransform &pixels = plot.toPixels;
    const double at = pixels.m11() > 0 ? (position.x() - pixels.dx()) / pixels.m11() : 0;
    // The day played nearest `at`, in days from the first.
    int nearest = 0;
    for (int i = 1; i < count(); ++i)
        if (std::abs(double(offsetOf(i)) - at) < std::abs(double(offsetOf(nearest)) - at)) nearest = i;
    return nearest;
}

QSize DayChart::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 64, metrics.height() * 14};
}

QSize DayChart::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 32, metrics.height() * 7};
}

void DayChart::paintChart(QPainter &painter, const ChartColors &colors) const
{
    const PixelGrid grid = PixelGrid::of(painter);
    const LinePlot plot = plan(grid);
    charts::paintAxes(painter, plot, colors, grid, std::round(QFontMetricsF(font()).height() * 0.3));
    paintBars(painter, plot, colors, grid);
    paintLines(painter, plot, colors);
    paintHeader(painter, plot, colors);
    paintTexts(painter, texts(plot), colors);
    paintCurrent(painter, plot, colors);
}

void DayChart::paintBars(QPainter &painter, const LinePlot &plot, const ChartColors &colors,
                         const PixelGrid &grid) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < count(); ++i)
        painter.fillRect(roundsBar(i, plot, grid), barColour(colors));
    painter.restore();
}

void DayChart::paintLines(QPainter &painter, const LinePlot &plot, const ChartColors &colors) const
{
    const bool dotted = plot.toPixels.m11() >= DottedSpacing;
    const auto joined
        = [this](int i, int j) { return j >= 0 && j < count() && std::abs(offsetOf(j) - offsetOf(i)) <= JoinedDays; };
    const auto paint = [&](auto valueOf, const QColor &color, qreal width) {
        const auto at = [&](int i) { return plot.point(int(offsetOf(i)), valueOf(m_days[i])); };
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
        for (int i = 1; i < count(); ++i)
            if (joined(i - 1, i)) painter.drawLine(at(i - 1), at(i));
        // A day joined to neither neighbour would show nothing but a dot.
        painter.setPen(QPen(color, 2.5 * width, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < count(); ++i)
            if (dotted || (!joined(i, i - 1) && !joined(i, i + 1))) painter.drawPoint(at(i));
    };
    paint([](const insight::Day &day) { return day.medianScore; }, colors.series, MedianWidth);
    paint([](const insight::Day &day) { return double(day.bestScore); }, colors.average, BestWidth);
}

// The highlighted day: a dashed line through it, rings on its two points,
// and its words in a box at the top of the area, or at its foot where the
// best lies high.
void DayChart::paintCurrent(QPainter &painter, const LinePlot &plot, const ChartColors &colors) const
{
    if (current() < 0) return;
    const QFontMetricsF metrics(font());
    const QRectF &area = plot.area;
    const QPointF best = plot.point(int(offsetOf(current())), m_days[current()].bestScore);
    const QPointF median = plot.point(int(offsetOf(current())), m_days[current()].medianScore);
    const PixelGrid grid = PixelGrid::of(painter);
    painter.setPen(QPen(colors.axis, grid.lineWidth(), Qt::DashLine, Qt::FlatCap));
    painter.drawLine(QPointF(grid.line(best.x()), area.top()), QPointF(grid.line(best.x()), area.bottom()));
    const qreal radius = std::round(metrics.height() * 0.4);
    painter.setPen(QPen(colors.text, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(best, radius, radius);
    painter.drawEllipse(median, radius, radius);

    // At the top of the area, clear of the rounds' bars at its foot, unless
    // the best lies there.
    paintWordsTag(painter, area, best.x(), best.y() < area.top() + area.height() / 3, pointInWords(current()), colors);
}

// The legend's samples; its names are among the texts.
void DayChart::paintHeader(QPainter &painter, const LinePlot &plot, const ChartColors &colors) const
{
    const qreal line = QFontMetricsF(font()).height();
    const QList<Legend> entries = legend();
    for (int i = 0; i < entries.size() && i < plot.legend.size(); ++i) {
        const QRectF box(plot.legend[i], QSizeF(SampleLength * line, line));
        if (entries[i].sample == 0) paintSample(painter, box, colors.average, BestWidth);
        if (entries[i].sample == 1) paintSample(painter, box, colors.series, MedianWidth);
        if (entries[i].sample == 2)
            painter.fillRect(QRectF(box.center().x() - line * 0.3, box.top() + line * 0.2, line * 0.6, line * 0.6),
                             barColour(colors));
    }
}

QList<DrawnText> DayChart::texts() const
{
    return isEmpty() ? QList<DrawnText>() : texts(plan(PixelGrid(devicePixelRatioF())));
}

QList<DrawnText> DayChart::texts(const LinePlot &plot) const
{
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    const QString title = tr("Score");
    QList<DrawnText> texts{{title, QRectF(plot.title, QSizeF(metrics.horizontalAdvance(title), line))}};
    const QList<Legend> entries = legend();
    for (int i = 0; i < entries.size() && i < plot.legend.size(); ++i) {
        const QPointF at = plot.legend[i] + QPointF(SampleLength * line + gap() / 2, 0);
        texts << DrawnText{entries[i].name, QRectF(at, QSizeF(metrics.horizontalAdvance(entries[i].name), line))};
    }
    // The highest score's label kept under the header, which it may touch by
    // a rounding.
    for (const Tick &tick : plot.yTicks)
        texts << DrawnText{tick.label, tick.box.translated(0, std::max(0.0, plot.headerBottom - tick.box.top())),
                           Qt::AlignRight | Qt::AlignVCenter, true};
    for (const Tick &tick : plot.xTicks)
        texts << DrawnText{tick.label, tick.box, Qt::AlignCenter, true};
    return texts;
}

} // namespace dayviews
