// The chart widgets: nice ticks, what they paint at device pixel ratios 1
// and 2, the keyboard and what a screen reader is told.
#include "charts/axis.h"
#include "charts/barchart.h"
#include "charts/colors.h"
#include "charts/linechart.h"
#include "tests/support/accessibility.h"
#include "tests/support/windows.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <climits>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using charts::BarChart;
using charts::LineChart;

namespace {

// The one fill shared by the yellow disc bar and the light-theme edge case, so both tests paint
// the same colour.
const QColor Yellow = QColor::fromRgb(0xF7E654);

// Renders at `ratio` device pixels per logical pixel: the image is the logical size times `ratio`
// (400×300 at 1.5 gives 600×450) and carries that ratio, so the widget paints in logical
// coordinates. Every pixel starts magenta, so any pixel the chart leaves unpainted differs from
// its background colour and shows up in pixel checks.
QImage painted(QWidget &chart, qreal ratio)
{
    QImage image((QSizeF(chart.size()) * ratio).toSize(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    chart.render(&image);
    return image;
}

// Compares red, green and blue channel by channel, each within `tolerance`; alpha is ignored. A
// tolerance of 0 asks for the exact colour.
bool same(QRgb pixel, const QColor &color, int tolerance = 3)
{
    return std::abs(qRed(pixel) - color.red()) <= tolerance && std::abs(qGreen(pixel) - color.green()) <= tolerance
        && std::abs(qBlue(pixel) - color.blue()) <= tolerance;
}

// Whether a device pixel within one of `at` (in logical pixels) has `ink`.
bool inkNear(const QImage &image, QPointF at, const QColor &ink)
{
    // Scales the logical point to device pixels and rounds, then searches the 3×3 block around it
    // with a looser tolerance of 10. For example, (100.4, 50) at ratio 2 becomes (201, 100), and x
    // 200–202, y 99–101 are tested.
    const QPoint centre = (at * image.devicePixelRatio()).toPoint();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (same(image.pixel(centre + QPoint(dx, dy)), ink, 10)) return true;
    return false;
}

// What is wrong with the pixels across a thin line: empty when exactly
// `width` neighbouring pixels have the line's `ink` and all others the
// `ground`, as on a line that falls on whole device pixels. A line between
// pixels shows as a wider run of paler pixels.
QString thinLineFault(const QList<QRgb> &pixels, const QColor &ground, const QColor &ink, int width)
{
    // Built up as the walk goes, so an early return lists the pixels only up to and including the
    // one at fault, each as "." for ground or its grey level.
    QStringList seen;
    int inked = 0;
    int first = -1;
    for (int i = 0; i < pixels.size(); ++i) {
        seen << (same(pixels[i], ground) ? u"."_s : QString::number(qGray(pixels[i])));
        // Ground pixels on either side of the run are fine; only non-ground pixels are judged.
        if (same(pixels[i], ground)) continue;
        // A non-ground pixel fails if it is not the ink colour, or if it does not follow the run
        // directly. For example, ". ink . ink" fails at index 3, because first is 1 and inked is
        // 1, so the next ink pixel was expected at 2.
        if (!same(pixels[i], ink) || (first >= 0 && i != first + inked)) return seen.join(u' ');
        first = first < 0 ? i : first;
        ++inked;
    }
    // The run must also have the exact width; no ink at all is a fault unless `width` is 0.
    return inked == width ? QString() : seen.join(u' ');
}

// Whether nothing but the axis itself can lie across it: the ground three
// pixels either side of its middle, and at the ends. A line of pixels
// through a grid line, a tick mark or the line of scores is not clear.
bool clear(const QList<QRgb> &across, const QColor &ground, qreal ratio)
{
    // The sample is centred on the axis, so its middle index is the axis pixel. With ratio 1 the
    // 11-pixel strip gives middle 5 and near 3, so indices 0, 2, 8 and 10 must be ground. With
    // ratio 1.5 the 15-pixel strip gives middle 7 and near 4, so indices 0, 3, 11 and 14 must be
    // ground.
    const int middle = int(across.size() / 2);
    const int near = int(3 * ratio);
    return same(across.first(), ground) && same(across.last(), ground) && same(across[middle - near], ground)
        && same(across[middle + near], ground);
}

// Reads `count` pixels starting at `from`, moving by `step` each time, so a step of {1, 0} gives a
// row and {0, 1} a column.
QList<QRgb> pixelsFrom(const QImage &image, QPoint from, QPoint step, int count)
{
    QList<QRgb> pixels;
    for (int i = 0; i < count; ++i)
        pixels << image.pixel(from + i * step);
    return pixels;
}

// The contrast of two colours as WCAG measures it (1 to 21).
double luminance(const QColor &color)
{
    // Undoes the sRGB curve on one channel in the 0–1 range: a straight division near black, a 2.4
    // power above the threshold.
    const auto linear = [](float c) { return c <= 0.03928f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // The weights sum to 1, so the result runs from 0 for black to 1 for white.
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker, each plus 0.05, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21; a colour against itself gives 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette themed(const QString &theme)
{
    QPalette palette;
    // Only the exact string "dark" picks the dark colours; any other theme name gives the light
    // ones.
    const bool dark = theme == u"dark";
    // Only Base and Text are set; every other role keeps the default palette's colour.
    palette.setColor(QPalette::Base, dark ? QColor::fromRgb(0x1E1E1E) : QColor(Qt::white));
    palette.setColor(QPalette::Text, dark ? QColor::fromRgb(0xE0E0E0) : QColor(Qt::black));
    return palette;
}

QList<BarChart::Bar> discBars()
{
    // Five bars with falling values. The keyboard rows depend on this order and count: index 2 is
    // Green with 7 ("bar 3 of 5"), and index 4, the last, is Red with 1.
    return {{u"Black"_s, 12, Qt::black},
            {u"Blue"_s, 9, QColor::fromRgb(0x21A1FF)},
            {u"Green"_s, 7, QColor::fromRgb(0x26C44D)},
            {u"Yellow"_s, 4, Yellow},
            {u"Red"_s, 1, QColor::fromRgb(0xFF0000)}};
}

// A line chart of twelve rounds, the last twelve of a history from round
// 1230 on, the personal best at the sixth (index 5); the third has no score.
std::unique_ptr<LineChart> twelveRounds()
{
    // NaN marks a missing value in both lists.
    auto chart = std::make_unique<LineChart>();
    const double gap = qQNaN();
    // The second list holds the averages, known only from index 9 on, so only rounds 1,239 to
    // 1,241 are announced with an average. The round number is 1230 plus the index, so index 11 is
    // round 1,241.
    chart->setSeries({310, 280, gap, 330, 120, 420, 300, 305, -40, 290, 315, 360},
                     {gap, gap, gap, gap, gap, gap, gap, gap, gap, 262, 285, 305}, 1230);
    chart->setMarked(5);
    return chart;
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data fills the rows for the test of
// the same name, which is then run once per row.
class TestCharts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void niceTicks_data();
    void niceTicks();
    void labelsKeptApart_data();
    void labelsKeptApart();
    void axesAreCrisp_data();
    void axesAreCrisp();
    void linesAndBestMarker_data();
    void linesAndBestMarker();
    void emptyChartDrawsNoAxes_data();
    void emptyChartDrawsNoAxes();
    void barsKeepAnEdge_data();
    void barsKeepAnEdge();
    void keyboard_data();
    void keyboard();
    void clickHighlightsThePointUnderThePointer();
    void screenReaderHearsNameDescriptionAndRole();
    void focusFrame();
    void roomAtTheMinimumSize();
    void oddInputs();
};

// QtTest calls this after every test function, so each test must close any window it opened.
void TestCharts::cleanup()
{
    VERIFY_NO_WINDOW_LEFT();
}

void TestCharts::niceTicks_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<QList<double>>("ticks");

    using L = QList<double>;
    // With 0 to 100 and at most 6 ticks, the step is 20; allowing 11 gives a step of 10.
    QTest::newRow("0 to 100, up to 6") << 0.0 << 100.0 << 6 << L{0, 20, 40, 60, 80, 100};
    QTest::newRow("0 to 100, up to 11") << 0.0 << 100.0 << 11 << L{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    // The step of 5000 moves the bounds outward to the nearest ticks: 27350 falls to 25000 and
    // 48590 rises to 50000.
    QTest::newRow("scores, the bounds widened to ticks")
        << 27350.0 << 48590.0 << 6 << L{25000, 30000, 35000, 40000, 45000, 50000};
    QTest::newRow("swapped bounds") << 100.0 << 0.0 << 6 << L{0, 20, 40, 60, 80, 100};
    QTest::newRow("all negative") << -73.0 << -12.0 << 5 << L{-80, -60, -40, -20, 0};
    QTest::newRow("across zero") << -1250.0 << 3400.0 << 6 << L{-2000, 0, 2000, 4000};
    // A span of zero is still widened into a full set of ticks: around 42470, six ticks from 30000
    // to 55000; around 0, the range −1 to 1 in steps of 0.5.
    QTest::newRow("min == max") << 42470.0 << 42470.0 << 6 << L{30000, 35000, 40000, 45000, 50000, 55000};
    QTest::newRow("min == max == 0") << 0.0 << 0.0 << 5 << L{-1, -0.5, 0, 0.5, 1};
    // QCOMPARE on the lists compares each double with ==, so every tick must equal the literal
    // exactly, not a sum that can differ in the last bit.
    QTest::newRow("decimals come out exact") << 0.1 << 0.3 << 5 << L{0.1, 0.15, 0.2, 0.25, 0.3};
    QTest::newRow("huge values") << 0.0 << 3e12 << 4 << L{0, 1e12, 2e12, 3e12};
    // A step of 1e308 still fits in a double. In the next row the span of 3e308 does not, and the
    // result is no ticks.
    QTest::newRow("near the end of a double") << -1e308 << 1e308 << 3 << L{-1e308, 0, 1e308};
    QTest::newRow("a step beyond a double") << -1.5e308 << 1.5e308 << 3 << L{};
    // A maxCount of 1 is raised to 3, giving 0, 5 and 10.
    QTest::newRow("fewer than 3 count as 3") << 0.0 << 10.0 << 1 << L{0, 5, 10};
    QTest::newRow("not a number") << qQNaN() << 10.0 << 5 << L{};
    QTest::newRow("infinite") << 0.0 << qInf() << 5 << L{};
}

void TestCharts::niceTicks()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, maxCount);
    QFETCH(QList<double>, ticks);
    QCOMPARE(charts::niceTicks(min, max, maxCount), ticks);
}

void TestCharts::labelsKeptApart_data()
{
    QTest::addColumn<QList<QRectF>>("boxes");
    QTest::addColumn<QList<int>>("kept");

    // keepApart is called with a gap of 4. Here the boxes are 10 apart, so all three are kept.
    QTest::newRow("apart") << QList<QRectF>{{0, 0, 30, 10}, {40, 0, 30, 10}, {80, 0, 30, 10}} << QList<int>{0, 1, 2};
    // Box 1 (25–55) overlaps box 0 (0–30) and is dropped. Box 2 (50–80) is kept although it
    // overlaps the dropped box 1, so each box is judged only against the boxes already kept. Box 3
    // (75–105) overlaps box 2 and is dropped.
    QTest::newRow("every other overlaps")
        << QList<QRectF>{{0, 0, 30, 10}, {25, 0, 30, 10}, {50, 0, 30, 10}, {75, 0, 30, 10}} << QList<int>{0, 2};
    // The boxes are 2 apart, less than the gap of 4, so the second one is dropped.
    QTest::newRow("within the gap") << QList<QRectF>{{0, 0, 30, 10}, {32, 0, 30, 10}} << QList<int>{0};
    // Moving upwards, box 1 (y 95–105) overlaps box 0 (100–110) and is dropped; box 2 (80–90) ends
    // 10 above box 0 and is kept.
    QTest::newRow("upwards, as y labels")
        << QList<QRectF>{{0, 100, 30, 10}, {0, 95, 30, 10}, {0, 80, 30, 10}} << QList<int>{0, 2};
}

void TestCharts::labelsKeptApart()
{
    QFETCH(QList<QRectF>, boxes);
    QFETCH(QList<int>, kept);
    QCOMPARE(charts::keepApart(boxes, 4), kept);
}

void TestCharts::axesAreCrisp_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("width"); // device pixels of a line one pixel wide
    QTest::newRow("ratio 1") << 1.0 << 1;
    QTest::newRow("ratio 2") << 2.0 << 2;
    // At 1.5 a one-pixel line spans 1.5 device pixels; it is expected to show as exactly two whole
    // ink pixels.
    QTest::newRow("ratio 1.5") << 1.5 << 2;
}

// Along every row (and column) where nothing but the axis comes near it,
// the axis is a sharp line of whole device pixels in the axis colour.
void TestCharts::axesAreCrisp()
{
    QFETCH(qreal, ratio);
    QFETCH(int, width);
    LineChart chart;
    chart.resize(400, 300);
    chart.setSeries({0, 100});
    const QImage image = painted(chart, ratio);
    const charts::ChartColors colors = charts::chartColors(chart.palette());
    // The plot area is given in logical pixels; its corners are scaled to device pixels to match
    // the image.
    const QRect area = QRectF(chart.plotArea().topLeft() * ratio, chart.plotArea().bottomRight() * ratio).toRect();
    // Five logical pixels either side of the axis; at ratio 2 this is 10, so each strip is 21
    // device pixels long.
    const int reach = int(5 * ratio);
    int rows = 0;
    for (int y = area.top() + reach; y < area.bottom() - reach; ++y) {
        // A horizontal strip starting `reach` left of the plot area's left edge, so its middle
        // pixel lies on the y axis.
        const QList<QRgb> across = pixelsFrom(image, {area.left() - reach, y}, {1, 0}, 2 * reach + 1);
        // Rows crossed by a grid line, a tick or the series are skipped rather than judged.
        if (!clear(across, colors.background, ratio)) continue;
        QVERIFY2(thinLineFault(across, colors.background, colors.axis, width).isEmpty(),
                 qPrintable(
                     u"y axis, row %1: %2"_s.arg(y).arg(thinLineFault(across, colors.background, colors.axis, width))));
        ++rows;
    }
    // The line of scores starts on the x axis; elsewhere it keeps off it.
    const int start = int(chart.pointPosition(0).x() * ratio);
    int columns = 0;
    for (int x = area.left() + reach; x < area.right() - reach; ++x) {
        // Columns within `reach` of where the line of scores meets the x axis are left out.
        if (std::abs(x - start) <= reach) continue;
        const QList<QRgb> across = pixelsFrom(image, {x, area.bottom() - reach}, {0, 1}, 2 * reach + 1);
        if (!clear(across, colors.background, ratio)) continue;
        QVERIFY2(thinLineFault(across, colors.background, colors.axis, width).isEmpty(),
                 qPrintable(u"x axis, column %1: %2"_s.arg(x).arg(
                     thinLineFault(across, colors.background, colors.axis, width))));
        ++columns;
    }
    // More than half the rows and columns must have been judged, so the test cannot pass by
    // skipping nearly all of them.
    QVERIFY2(rows > area.height() / 2 && columns > area.width() / 2,
             qPrintable(u"%1 rows, %2 columns"_s.arg(rows).arg(columns)));
}

void TestCharts::linesAndBestMarker_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

void TestCharts::linesAndBestMarker()
{
    QFETCH(qreal, ratio);
    LineChart chart;
    chart.resize(400, 300);
    // Scores of 0 and 100 give a rising straight line; the averages are a flat line at 20.
    chart.setSeries({0, 100}, {20, 20});
    const charts::ChartColors colors = charts::chartColors(chart.palette());
    const QPointF first = chart.pointPosition(0);
    const QPointF last = chart.pointPosition(1);
    // Three quarters of the way along, the score line stands at 75 while the average is 20. The y
    // coordinate is 20% of the way from the point for 0 to the point for 100, which lies on the
    // average line and well away from the score line.
    const QPointF onAverage(first.x() * 0.25 + last.x() * 0.75, first.y() + (last.y() - first.y()) * 0.2);

    QImage image = painted(chart, ratio);
    // The midpoint of the two points lies on the straight score line.
    QVERIFY(inkNear(image, (first + last) / 2, colors.series));
    QVERIFY(inkNear(image, onAverage, colors.average));
    QVERIFY(inkNear(image, last, colors.series));
    // Before any point is marked, there is no text colour at the last point.
    QVERIFY(!inkNear(image, last, colors.text));

    chart.setMarked(1); // the legend grows, and may take a row of its own
    image = painted(chart, ratio);
    // The position is read again after marking, because the layout may have moved.
    QVERIFY(inkNear(image, chart.pointPosition(1), colors.text)); // the marker, over the line's end
}

void TestCharts::emptyChartDrawsNoAxes_data()
{
    QTest::addColumn<bool>("bars");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<bool>("hadData"); // its data taken away again

    QTest::newRow("line chart") << false << QString() << false;
    QTest::newRow("line chart, placeholder") << false << u"No rounds played yet."_s << false;
    QTest::newRow("line chart whose rounds were taken away") << false << QString() << true;
    QTest::newRow("bar chart") << true << QString() << false;
    QTest::newRow("bar chart whose bars were taken away, placeholder") << true << u"No hits yet."_s << true;
}

void TestCharts::emptyChartDrawsNoAxes()
{
    QFETCH(bool, bars);
    QFETCH(QString, placeholder);
    QFETCH(bool, hadData);
    // Both charts are made so every row follows the same steps; `chart` points at the one under
    // test.
    auto line = std::make_unique<LineChart>();
    auto bar = std::make_unique<BarChart>();
    charts::Chart *chart = bars ? static_cast<charts::Chart *>(bar.get()) : line.get();
    // Filling and then emptying a chart checks that nothing from the earlier data stays drawn.
    if (hadData) {
        line->setSeries({1, 2, 3});
        bar->setBars(discBars());
        line->setSeries({});
        bar->setBars({});
    }
    chart->setPlaceholderText(placeholder);
    chart->resize(300, 200);
    QVERIFY(chart->isEmpty());

    const QImage image = painted(*chart, 1);
    const QColor ground = charts::chartColors(chart->palette()).background;
    QRect inked;
    // Each pixel that is not exactly the ground colour, including any left magenta, is added to
    // one bounding box.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!same(image.pixel(x, y), ground, 0)) inked |= QRect(x, y, 1, 1);
    if (placeholder.isEmpty()) {
        QCOMPARE(inked, QRect());
    } else { // the words alone, in the middle
        QVERIFY(!inked.isEmpty());
        // The box must stay well inside the 300×200 widget, away from every edge: the words alone,
        // with no axes or frame.
        QVERIFY2(inked.top() > 60 && inked.bottom() < 140 && inked.left() > 20 && inked.right() < 280,
                 qPrintable(u"%1,%2 %3x%4"_s.arg(inked.x()).arg(inked.y()).arg(inked.width()).arg(inked.height())));
    }
}

void TestCharts::barsKeepAnEdge_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("yellow on a light ground") << u"light"_s << Yellow;
    QTest::newRow("black on a dark ground") << u"dark"_s << QColor(Qt::black);
}

// A bar whose colour is close to the ground still shows where it ends.
void TestCharts::barsKeepAnEdge()
{
    QFETCH(QString, theme);
    QFETCH(QColor, fill);
    BarChart chart;
    chart.setPalette(themed(theme));
    chart.resize(300, 200);
    chart.setBars({{u"Bar"_s, 10, fill}});
    const QImage image = painted(chart, 1);
    const QColor ground = charts::chartColors(chart.palette()).background;
    // A precondition: the fill really contrasts less than 3 with the ground, or the test would
    // prove nothing.
    QVERIFY(contrast(fill, ground) < 3); // the case that needs the edge

    const QRectF bar = chart.barRect(0);
    QVERIFY(bar.width() > 10 && bar.height() > 10);
    QVERIFY(same(image.pixel(bar.center().toPoint()), fill));
    // Samples the middle of the bar's left side and the middle of its top. The rounded pixel there
    // must contrast at least 3 with the ground.
    for (const QPointF edge : {QPointF(bar.left(), bar.center().y()), QPointF(bar.center().x(), bar.top())}) {
        const QColor rim = image.pixel(edge.toPoint());
        QVERIFY2(contrast(rim, ground) >= 3, qPrintable(rim.name()));
    }
}

void TestCharts::keyboard_data()
{
    QTest::addColumn<bool>("bars");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("words"); // said after the owner's summary

    const QString english = u"en_US"_s;
    const Qt::KeyboardModifiers none;
    // A `from` of −1 means nothing is highlighted. Right then picks the first round, and Left
    // picks the last.
    QTest::newRow("nothing highlighted, Right: the first round")
        << false << -1 << int(Qt::Key_Right) << none << english << 0 << u"Round 1,230: score 310"_s;
    QTest::newRow("nothing highlighted, Left: the last round")
        << false << -1 << int(Qt::Key_Left) << none << english << 11 << u"Round 1,241: score 360, average 305"_s;
    QTest::newRow("Right onto the personal best")
        << false << 4 << int(Qt::Key_Right) << none << english << 5 << u"Round 1,235: score 420, personal best"_s;
    QTest::newRow("Left onto a round without a score")
        << false << 3 << int(Qt::Key_Left) << none << english << 2 << u"Round 1,232: no score"_s;
    QTest::newRow("Left at the first round stays")
        << false << 0 << int(Qt::Key_Left) << none << english << 0 << u"Round 1,230: score 310"_s;
    QTest::newRow("Right at the last round stays")
        << false << 11 << int(Qt::Key_Right) << none << english << 11 << u"Round 1,241: score 360, average 305"_s;
    QTest::newRow("Home") << false << 7 << int(Qt::Key_Home) << none << english << 0 << u"Round 1,230: score 310"_s;
    QTest::newRow("End") << false << 3 << int(Qt::Key_End) << none << english << 11
                         << u"Round 1,241: score 360, average 305"_s;
    // Page Down moves ten rounds, from index 0 to 10. Page Up from index 4 would go below 0 and
    // stops at the first round.
    QTest::newRow("Page Down: ten rounds on")
        << false << 0 << int(Qt::Key_PageDown) << none << english << 10 << u"Round 1,240: score 315, average 285"_s;
    QTest::newRow("Page Up stops at the first")
        << false << 4 << int(Qt::Key_PageUp) << none << english << 0 << u"Round 1,230: score 310"_s;
    // The same round in German groups digits with a dot, and in the C locale it is not grouped at
    // all.
    QTest::newRow("a negative score, in German")
        << false << 7 << int(Qt::Key_Right) << none << u"de_DE"_s << 8 << u"Round 1.238: score -40"_s;
    QTest::newRow("the C locale, in plain digits")
        << false << 7 << int(Qt::Key_Right) << none << u"C"_s << 8 << u"Round 1238: score -40"_s;
    // With Ctrl held, the highlight stays on index 4; the words for round 1,234 are still
    // expected.
    QTest::newRow("Ctrl+Right is not the chart's")
        << false << 4 << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier) << english << 4
        << u"Round 1,234: score 120"_s;
    // For bars, the caption comes first, then the bar's name and value, then its place among the
    // five.
    QTest::newRow("bars: Right") << true << 1 << int(Qt::Key_Right) << none << english << 2
                                 << u"Accuracy 87.5 % Green: 7, bar 3 of 5"_s;
    QTest::newRow("bars: End") << true << -1 << int(Qt::Key_End) << none << english << 4
                               << u"Accuracy 87.5 % Red: 1, bar 5 of 5"_s;
}

void TestCharts::keyboard()
{
    QFETCH(bool, bars);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, locale);
    QFETCH(int, to);
    QFETCH(QString, words);
    std::unique_ptr<charts::Chart> chart;
    if (bars) {
        auto barChart = std::make_unique<BarChart>();
        barChart->setBars(discBars());
        barChart->setCaption(u"Accuracy 87.5 %"_s);
        chart = std::move(barChart);
    } else {
        chart = twelveRounds();
    }
    QLocale shown(locale);
    // The C locale as LANG=C gives it, which would group digits.
    if (shown.language() == QLocale::C) shown.setNumberOptions(QLocale::DefaultNumberOptions);
    chart->setLocale(shown);
    chart->setDescription(u"Fast, last 12 rounds: best 420, rising."_s);
    // Starting from a known highlight, and checking it took, means a wrong result below is caused
    // by the key alone.
    chart->setCurrent(from);
    QCOMPARE(chart->current(), from);

    QTest::keyClick(chart.get(), Qt::Key(key), modifiers);
    QCOMPARE(chart->current(), to);
    // The announcement is the description, a space, then the words for the highlighted item.
    QCOMPARE(accessibility::announced(chart.get(), QAccessible::Description),
             u"Fast, last 12 rounds: best 420, rising. "_s + words);
}

void TestCharts::clickHighlightsThePointUnderThePointer()
{
    const std::unique_ptr<LineChart> line = twelveRounds();
    line->resize(500, 300);
    // The click lands 40 pixels below point 7 yet still picks it, so a hit does not need the
    // pointer on the point itself.
    QTest::mouseClick(line.get(), Qt::LeftButton, {}, line->pointPosition(7).toPoint() + QPoint(0, 40));
    QCOMPARE(line->current(), 7);

    BarChart bar;
    bar.resize(400, 250);
    bar.setBars(discBars());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.barRect(3).center().toPoint());
    QCOMPARE(bar.current(), 3);
}

void TestCharts::screenReaderHearsNameDescriptionAndRole()
{
    const std::unique_ptr<LineChart> line = twelveRounds();
    BarChart bar;
    bar.setBars(discBars());
    for (charts::Chart *chart : {static_cast<charts::Chart *>(line.get()), static_cast<charts::Chart *>(&bar)}) {
        chart->setObjectName(u"chart"_s);
        chart->setAccessibleName(u"Scores"_s);
        chart->setDescription(u"Fast, last 12 rounds."_s);
        // announcementFault must find nothing to report, for both the line and the bar chart.
        QCOMPARE(accessibility::announcementFault(chart), QString());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(chart);
        QCOMPARE(accessible->role(), QAccessible::Chart);
        QVERIFY(accessible->state().focusable);
        // Before a key is pressed it says how to read the chart.
        QVERIFY(accessibility::announced(chart, QAccessible::Description).contains(u"arrow keys"_s));
    }
}

// A focused chart shows a frame in the highlight colour at its edge.
void TestCharts::focusFrame()
{
    const std::unique_ptr<LineChart> chart = twelveRounds();
    chart->resize(400, 300);
    // The window is shown and waited on until active, because a widget in a window that is not
    // active does not receive focus.
    chart->show();
    QVERIFY(QTest::qWaitForWindowActive(chart.get()));
    const QColor focus = charts::chartColors(chart->palette()).focus;
    // The middle of the top edge, one pixel in from the border.
    const QPoint edge(200, 1);

    chart->setFocus();
    QTRY_VERIFY(chart->hasFocus());
    QVERIFY(same(painted(*chart, 1).pixel(edge), focus));
    chart->clearFocus();
    // Once focus is gone, the same pixel must be back to the background colour.
    QVERIFY(same(painted(*chart, 1).pixel(edge), charts::chartColors(chart->palette()).background));
    // Closing the window here lets the check in cleanup pass.
    chart->close();
}

// At its minimum size a chart still has room for its points.
void TestCharts::roomAtTheMinimumSize()
{
    const std::unique_ptr<LineChart> line = twelveRounds();
    QVERIFY(line->sizeHint().width() >= line->minimumSizeHint().width());
    QVERIFY(line->sizeHint().height() >= line->minimumSizeHint().height());
    // The line chart is shrunk to its minimum size hint, and its plot area must still exceed
    // 100×40.
    line->resize(line->minimumSizeHint());
    QVERIFY2(line->plotArea().width() > 100 && line->plotArea().height() > 40,
             qPrintable(u"%1 x %2"_s.arg(line->plotArea().width()).arg(line->plotArea().height())));

    BarChart bar;
    bar.setBars(discBars());
    bar.resize(bar.minimumSizeHint());
    QVERIFY(bar.barRect(0).height() > 20 && bar.barRect(0).width() > 10);
}

// Whatever the values and the size, the charts paint and speak: what is
// not a number is a gap, and the round numbers do not overflow.
void TestCharts::oddInputs()
{
    const double nan = qQNaN();
    const double inf = qInf();
    LineChart line;
    // The first round is INT_MAX, so counting rounds up from it would go past int. The averages
    // list has only 3 entries against 8 scores.
    line.setSeries({nan, inf, -inf, 1e300, -1e300, 0, 1.7e308, -1.7e308}, {inf, nan, 5}, INT_MAX);
    line.setMarked(1);
    BarChart bar;
    // One bar has no name, a NaN value and an invalid colour; the others have an infinite, a
    // negative and a huge value.
    bar.setBars(
        {{QString(), nan, QColor()}, {u"x"_s, inf, Qt::red}, {u"y"_s, -5, QColor()}, {u"z"_s, 1e300, Qt::blue}});
    bar.setCaption(QString(300, u'w'));
    for (charts::Chart *chart : {static_cast<charts::Chart *>(&line), static_cast<charts::Chart *>(&bar)})
        for (const QSize size : {QSize(1, 1), QSize(3, 3), QSize(40, 30), QSize(500, 300)}) {
            chart->resize(size);
            // The highlight is reset before each size, so the Right key below always starts from
            // nothing highlighted.
            chart->setCurrent(-1);
            for (const qreal ratio : {1.0, 2.0})
                QVERIFY(!painted(*chart, ratio).isNull());
            QTest::keyClick(chart, Qt::Key_Right);
            QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(size.width() / 2, size.height() / 2));
            // After the key and the click, every size, down to 1×1, must leave some item
            // highlighted.
            QVERIFY(chart->current() >= 0);
        }
    line.setCurrent(0);
    line.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // No description is set, so the words stand alone: round INT_MAX in US grouping, and its
    // score, NaN, announced as no score.
    QCOMPARE(accessibility::announced(&line, QAccessible::Description), u"Round 2,147,483,647: no score"_s);
    bar.setCurrent(0);
    QVERIFY(accessibility::announced(&bar, QAccessible::Description).endsWith(u": no value, bar 1 of 4"_s));
}

// Provides main, which creates the application and runs every private slot of TestCharts; the moc
// file is included because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCharts)
#include "tst_charts.moc"
