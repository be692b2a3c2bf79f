// The insight figures worked out by hand on a small history, and what they
// make of damaged records.
#include "insight/insight.h"
#include "tests/insight/presses.h"

#include <QTest>

#include <climits>
#include <cmath>
#include <limits>
#include <numeric>

using namespace insight;
using presses::at;
using presses::press;
using presses::strayMiss;

namespace {

QDate Dec(int day)
{
    return QDate(2026, 12, day);
}

// Five rounds in the order played; steps are picked for round numbers
// rather than the game's own.
//   D  Dec  7 Medium  -50, no press
//   A  Dec 10 Medium  400
//        a1 1100 hit  disc  0 (20 px) centre (100,100) step ( 3, 4)  press (104,103)
//        a2 1500 miss nearest disc 17 (12 px) at (310,40)            press (300,40)
//        a3 2600 hit  disc 16 (12 px) centre (197,204) step (-4, 3)  press (200,200)
//        a4 3000 miss nearest disc  1 (20 px), beside the field      press (-5,100)
//        a5 4100 hit  disc  4 (18 px) centre (400,400), still        press (401,400)
//        a6 4600 hit  disc 17 (12 px) centre (300,40)  step ( 0, 5)  press (302,41)
//   B  Dec 11 09:00 Slow 300
//        b1  500 miss, no disc left to aim at                        press (50,430)
//        b2 2000 hit  disc  1 (20 px) centre (50,50)   step (-3,-4)  press (47,46)
//        b3 2400 miss nearest disc 18 (12 px) at (430,20)            press (440,20)
//        b4 3000 hit  disc  2 (20 px) centre (100,60)  step ( 4,-3)  press (98,60)
//        b5 3900 hit  disc  3 (20 px) centre (150,100) step ( 5, 0)  press (151,100)
//   E  Dec 11 18:00 Slow 100, no press
//   C  Dec 12 00:30 at UTC+1 (Dec 11 in UTC) Fast 700
//        c1  400 miss nearest disc 19 (12 px) at (250,250)           press (445,30)
//        c2  800 hit  disc 19 (12 px) centre (250,250) step (-5, 0)  press (248,251)
QList<Round> history()
{
    using presses::round;
    return {
        round(Speed::Medium, at(Dec(7), QTime(20, 0)), -50),
        round(Speed::Medium, at(Dec(10), QTime(20, 0)), 400,
              {press(1100, 104, 103, true, 0, 20, 100, 100, 3, 4), press(1500, 300, 40, false, 17, 12, 310, 40),
               press(2600, 200, 200, true, 16, 12, 197, 204, -4, 3), press(3000, -5, 100, false, 1, 20, 10, 100),
               press(4100, 401, 400, true, 4, 18, 400, 400), press(4600, 302, 41, true, 17, 12, 300, 40, 0, 5)}),
        round(Speed::Slow, at(Dec(11), QTime(9, 0)), 300,
              {strayMiss(500, 50, 430), press(2000, 47, 46, true, 1, 20, 50, 50, -3, -4),
               press(2400, 440, 20, false, 18, 12, 430, 20), press(3000, 98, 60, true, 2, 20, 100, 60, 4, -3),
               press(3900, 151, 100, true, 3, 20, 150, 100, 5, 0)}),
        round(Speed::Slow, at(Dec(11), QTime(18, 0)), 100),
        round(Speed::Fast, at(Dec(12), QTime(0, 30)), 700,
              {press(400, 445, 30, false, 19, 12, 250, 250), press(800, 248, 251, true, 19, 12, 250, 250, -5, 0)}),
    };
}

// The period before: black 1 hit of 3 (1200 ms), red 1 of 1 (800 ms).
QList<Round> before()
{
    return {presses::round(Speed::Slow, at(Dec(1), QTime(12, 0)), 100,
                           {press(1200, 10, 10, true, 0, 20, 10, 10), press(1300, 40, 40, false, 1, 20, 50, 50),
                            press(1400, 90, 90, false, 2, 20, 80, 80), press(2000, 200, 200, true, 16, 12, 200, 200)})};
}

void compareEstimate(const std::optional<MeanEstimate> &actual, qsizetype count, double mean, double low, double high)
{
    QVERIFY(actual);
    QCOMPARE(actual->count, count);
    QVERIFY2(std::abs(actual->mean - mean) < 1e-9, qPrintable(QString::number(actual->mean)));
    QVERIFY2(std::abs(actual->low - low) < 1e-6, qPrintable(QString::number(actual->low)));
    QVERIFY2(std::abs(actual->high - high) < 1e-6, qPrintable(QString::number(actual->high)));
}

} // namespace

namespace insight {

// What QCOMPARE shows of the figures of a size and of their trend.
QString shown(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'g', 12) : QStringLiteral("none");
}

char *toString(const SizeFigure &figure)
{
    return qstrdup(QStringLiteral("{%1 hits, %2 misses, share %3, median %4 ms}")
                       .arg(figure.hits)
                       .arg(figure.misses)
                       .arg(shown(figure.hitShare), shown(figure.medianMsToHit))
                       .toUtf8()
                       .constData());
}

char *toString(const SizeTrend &trend)
{
    return qstrdup(QStringLiteral("{share %1, median %2 ms}")
                       .arg(shown(trend.hitShare), shown(trend.medianMsToHit))
                       .toUtf8()
                       .constData());
}

} // namespace insight

class InsightFigures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizes();
    void trends();
    void offsetsOnTheDisc();
    void scatterKeepsTheLatest_data();
    void scatterKeepsTheLatest();
    void lagBySpeed();
    void missGrid();
    void missCells_data();
    void missCells();
    void throughput();
    void days();
    void streaks_data();
    void streaks();
    void pressesOutOfOrderAreTakenByTime();
    void damagedPressesCountForNothing();
    void nothingPlayed();
};

void InsightFigures::sizes()
{
    // Black: hits a1 b2 b4 b5, miss a4 (beside the field, yet aimed at a
    // black disc): 4 / 5. Times 1100 (a1 from the start), 2000 (b2, after
    // b1 missed), 1000, 900: median of 900 1000 1100 2000 = 1050.
    // Blue: hit a5 1500 after a3; no miss. Green, yellow: nothing.
    // Red: hits a3 (1500 after a1), a6 (500), c2 (800); misses a2 b3 c1:
    // 3 / 6, median 800. b1 named no disc and counts nowhere.
    const SizeFigures sizes = sizeFigures(history());
    QCOMPARE(sizes[0], (SizeFigure{4, 1, 0.8, 1050}));
    QCOMPARE(sizes[1], (SizeFigure{1, 0, 1.0, 1500}));
    QCOMPARE(sizes[2], SizeFigure{});
    QCOMPARE(sizes[3], SizeFigure{});
    QCOMPARE(sizes[4], (SizeFigure{3, 3, 0.5, 800}));
}

void InsightFigures::trends()
{
    // Black 0.8 - 1/3, 1050 - 1200; red 0.5 - 1, 800 - 800; blue had
    // nothing before, green and yellow nothing at all.
    const SizeTrends trends = sizeTrends(sizeFigures(history()), sizeFigures(before()));
    QVERIFY(std::abs(*trends[0].hitShare - (0.8 - 1.0 / 3)) < 1e-12);
    QCOMPARE(trends[0].medianMsToHit, std::optional(-150.0));
    QCOMPARE(trends[4], (SizeTrend{-0.5, 0.0}));
    for (int size : {1, 2, 3})
        QCOMPARE(trends[size], SizeTrend{});
}

void InsightFigures::offsetsOnTheDisc()
{
    // Offset (press - centre), unit step u, left of the motion n = (uy, -ux):
    //   a1 (4,3)   u (.6,.8)    along 4.8  across  1.4  r 10 -> .48, .14
    //   a3 (3,-4)  u (-.8,.6)   along -4.8 across -1.4  r 6  -> -.8, -.2333
    //   a6 (2,1)   u (0,1)      along 1    across  2    r 6  -> .1667, .3333
    //   b2 (-3,-4) u (-.6,-.8)  along 5    across  0    r 10 -> .5, 0
    //   b4 (-2,0)  u (.8,-.6)   along -1.6 across  1.2  r 10 -> -.16, .12
    //   b5 (1,0)   u (1,0)      along 1    across  0    r 10 -> .1, 0
    //   c2 (-2,1)  u (-1,0)     along 2    across  1    r 6  -> .3333, .1667
    // a5 hit a still disc.
    const OffsetFigures figures = offsetFigures(history(), 100);
    QCOMPARE(figures.movingHits, 7);
    QCOMPARE(figures.stillHits, 1);
    const QList<OffsetPoint> expected{
        {0.48, 0.14, 0, Speed::Medium},     {-0.8, -1.4 / 6, 4, Speed::Medium}, {1 / 6.0, 2 / 6.0, 4, Speed::Medium},
        {0.5, 0, 0, Speed::Slow},           {-0.16, 0.12, 0, Speed::Slow},      {0.1, 0, 0, Speed::Slow},
        {2 / 6.0, 1 / 6.0, 4, Speed::Fast},
    };
    QCOMPARE(figures.latest.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const OffsetPoint &point = figures.latest[i];
        QVERIFY2(std::abs(point.along - expected[i].along) < 1e-12
                     && std::abs(point.across - expected[i].across) < 1e-12,
                 qPrintable(QStringLiteral("%1: %2, %3").arg(i).arg(point.along).arg(point.across)));
        QCOMPARE(point.size, expected[i].size);
        QCOMPARE(point.speed, expected[i].speed);
    }
}

void InsightFigures::scatterKeepsTheLatest_data()
{
    QTest::addColumn<qsizetype>("asked");
    QTest::addColumn<QList<double>>("along");
    QTest::newRow("the last three, oldest first") << qsizetype(3) << QList<double>{-0.16, 0.1, 2 / 6.0};
    QTest::newRow("more than there are") << qsizetype(50)
                                         << QList<double>{0.48, -0.8, 1 / 6.0, 0.5, -0.16, 0.1, 2 / 6.0};
    QTest::newRow("none") << qsizetype(0) << QList<double>{};
    QTest::newRow("below none") << qsizetype(-4) << QList<double>{};
}

void InsightFigures::scatterKeepsTheLatest()
{
    QFETCH(qsizetype, asked);
    QFETCH(QList<double>, along);
    const OffsetFigures figures = offsetFigures(history(), asked);
    QList<double> actual;
    for (const OffsetPoint &point : figures.latest)
        actual << std::round(point.along * 1e9) / 1e9;
    for (double &value : along)
        value = std::round(value * 1e9) / 1e9;
    QCOMPARE(actual, along);
    QCOMPARE(figures.movingHits, 7);
}

void InsightFigures::lagBySpeed()
{
    // ms = along px × period / |step| (|step| 5 everywhere).
    // Medium (100 ms): px 4.8 -4.8 1, mean 1/3, SD 4.8346, t(2) 4.3027:
    //   ± 12.0098; ms 96 -96 20, mean 6.667 ± 240.196.
    // Slow (200 ms): px 5 -1.6 1, mean 1.4667, SD 3.3292: ± 8.2589;
    //   ms 200 -64 40, mean 58.667 ± 330.356.
    // Fast (75 ms): c2 alone, too few for an interval.
    // All: px 4.8 -4.8 1 5 -1.6 1 2, mean 1.05714, SD 3.4574, t(6) 2.4469:
    //   ± 3.19969; ms 96 -96 20 200 -64 40 30, mean 32.2857 ± 91.0331.
    const OffsetFigures figures = offsetFigures(history(), 0);
    compareEstimate(figures.bySpeed[1].px, 3, 1 / 3.0, -11.676472727, 12.343139394);
    compareEstimate(figures.bySpeed[1].ms, 3, 20 / 3.0, -233.529454540, 246.862787873);
    compareEstimate(figures.bySpeed[0].px, 3, 4.4 / 3, -6.792235118, 9.725568452);
    compareEstimate(figures.bySpeed[0].ms, 3, 176 / 3.0, -271.689404734, 389.022738067);
    QCOMPARE(figures.bySpeed[2], LagFigures{});
    compareEstimate(figures.allSpeeds.px, 7, 7.4 / 7, -2.142545935, 4.256831649);
    compareEstimate(figures.allSpeeds.ms, 7, 226 / 7.0, -58.747353019, 123.318781590);
}

void InsightFigures::missGrid()
{
    // Cells of 46 px: a2 (300,40) -> (6,0); b1 (50,430) -> (1,9);
    // b3 (440,20) and c1 (445,30) -> (9,0); a4 lies beside the field.
    const MissGrid grid = insight::missGrid(history());
    QCOMPARE(grid.inField, 4);
    QCOMPARE(grid.outside, 1);
    QCOMPARE(grid.at(9, 0), 2);
    QCOMPARE(grid.at(6, 0), 1);
    QCOMPARE(grid.at(1, 9), 1);
    QCOMPARE(std::accumulate(grid.counts.cbegin(), grid.counts.cend(), qsizetype(0)), 4);
    QCOMPARE(grid.ranked, (QList<GridCell>{{9, 0, 2}, {6, 0, 1}, {1, 9, 1}}));
}

void InsightFigures::missCells_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("cell"); // (-1, -1) beside the field

    QTest::newRow("top left corner") << 10 << 10 << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("bottom right pixel") << 10 << 10 << QPoint(459, 459) << QPoint(9, 9);
    QTest::newRow("last pixel of a cell") << 10 << 10 << QPoint(45, 91) << QPoint(0, 1);
    QTest::newRow("first pixel of the next") << 10 << 10 << QPoint(46, 92) << QPoint(1, 2);
    QTest::newRow("thirds: last of the first") << 3 << 3 << QPoint(153, 306) << QPoint(0, 1);
    QTest::newRow("thirds: first of the second") << 3 << 3 << QPoint(154, 307) << QPoint(1, 2);
    QTest::newRow("right of the field") << 10 << 10 << QPoint(460, 10) << QPoint(-1, -1);
    QTest::newRow("below the field") << 10 << 10 << QPoint(10, 460) << QPoint(-1, -1);
    QTest::newRow("left of the field") << 10 << 10 << QPoint(-1, 10) << QPoint(-1, -1);
    QTest::newRow("above the field") << 10 << 10 << QPoint(10, -1) << QPoint(-1, -1);
    QTest::newRow("no columns: one") << 0 << -3 << QPoint(459, 459) << QPoint(0, 0);
    QTest::newRow("more cells than pixels: a pixel each") << 1000 << 100000 << QPoint(459, 2) << QPoint(459, 2);
}

void InsightFigures::missCells()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QPoint, press);
    QFETCH(QPoint, cell);
    const QList<Round> rounds{presses::round(
        Speed::Slow, at(Dec(1), QTime(9, 0)), 0,
        {strayMiss(100, press.x(), press.y()), presses::press(200, press.x(), press.y(), true, 0, 20, 0, 0)})};
    const MissGrid grid = insight::missGrid(rounds, columns, rows);
    QCOMPARE(grid.columns, std::clamp(columns, 1, FieldSize));
    QCOMPARE(grid.rows, std::clamp(rows, 1, FieldSize));
    QCOMPARE(grid.counts.size(), qsizetype(grid.columns) * grid.rows);
    if (cell == QPoint(-1, -1)) {
        QCOMPARE(grid.outside, 1);
        QVERIFY(grid.ranked.isEmpty());
    } else {
        QCOMPARE(grid.outside, 0);
        QCOMPARE(grid.ranked, QList<GridCell>{(GridCell{cell.x(), cell.y(), 1})});
    }
}

void InsightFigures::throughput()
{
    // A: hits a1 a3 a5 a6, three movements (P the previous press, Q the
    // press, C the disc's centre, W its width):
    //   a1->a3 MT 1500, D |(96,97)| 136.4735, axis C-P (93,101), (Q-C)·axis
    //          = -125, dx -0.91045, /12 = -0.0758705
    //   a3->a5 MT 1500, D |(201,200)| 283.5507, axis (200,200), dot 200,
    //          dx 0.707107, /18 = 0.0392837
    //   a5->a6 MT 500, D |(-99,-359)| 372.4003, axis (-101,-360), dot -562,
    //          dx -1.503077, /12 = -0.1252564
    //   SD 0.0844319, mean W 14: We = 4.133 × 0.0844319 × 14 = 4.885424;
    //   De 264.1415; IDe = log2(264.1415 / 4.885424 + 1) = 5.783123;
    //   mean MT 3500 / 3: 4.956963 bits/s.
    // B: b2->b4 MT 1000, D 52.8867, dx/W -0.0966838; b4->b5 MT 900,
    //   D 66.4003, dx/W 0.0396312; SD 0.0963900, W 20: We 7.967535; De
    //   59.64349; IDe 3.085053; mean MT 950: 3.247424 bits/s.
    // C has one hit, D and E none.
    const QList<std::optional<Throughput>> all = throughputs(history());
    QCOMPARE(all.size(), 5);
    QCOMPARE(all[0], std::nullopt);
    QCOMPARE(all[3], std::nullopt);
    QCOMPARE(all[4], std::nullopt);
    struct Expected {
        qsizetype movements;
        double mt, de, we, ide, tp;
    };
    const Expected expected[] = {{3, 3500 / 3.0, 264.1414879, 4.8854235, 5.7831230, 4.9569626},
                                 {2, 950, 59.6434862, 7.9675352, 3.0850530, 3.2474243}};
    for (int i = 0; i < 2; ++i) {
        const std::optional<Throughput> &actual = all[i + 1];
        QVERIFY(actual);
        QCOMPARE(actual->movements, expected[i].movements);
        QVERIFY(std::abs(actual->meanMovementMs - expected[i].mt) < 1e-9);
        QVERIFY(std::abs(actual->effectiveAmplitude - expected[i].de) < 1e-6);
        QVERIFY(std::abs(actual->effectiveWidth - expected[i].we) < 1e-6);
        QVERIFY(std::abs(actual->effectiveIndex - expected[i].ide) < 1e-6);
        QVERIFY2(std::abs(actual->bitsPerSecond - expected[i].tp) < 1e-6,
                 qPrintable(QString::number(actual->bitsPerSecond)));
    }
}

void InsightFigures::days()
{
    // Dec 7: -50. Dec 10: 400. Dec 11: 300 and 100, best 300, median 200.
    // Dec 12: C, whose end is Dec 11 in UTC but Dec 12 where it was played.
    // On Dec 13: the streak Dec 10-12 ended yesterday (3); the calendar
    // starts 364 days before.
    const DayFigures figures = dayFigures(history(), Dec(13));
    QCOMPARE(
        figures.days,
        (QList<Day>{{Dec(7), 1, -50, -50}, {Dec(10), 1, 400, 400}, {Dec(11), 2, 300, 200}, {Dec(12), 1, 700, 700}}));
    QCOMPARE(figures.currentStreak, 3);
    QCOMPARE(figures.longestStreak, 3);
    QCOMPARE(figures.calendarStart, QDate(2025, 12, 14));
    std::array<qsizetype, CalendarDays> calendar{};
    calendar[364 - 6] = 1;
    calendar[364 - 3] = 1;
    calendar[364 - 2] = 2;
    calendar[364 - 1] = 1;
    QCOMPARE(figures.calendar, calendar);
}

void InsightFigures::streaks_data()
{
    QTest::addColumn<QList<QDate>>("played"); // a round on each
    QTest::addColumn<QDate>("today");
    QTest::addColumn<qsizetype>("current");
    QTest::addColumn<qsizetype>("longest");

    QTest::newRow("played today") << QList{Dec(11), Dec(12), Dec(13)} << Dec(13) << qsizetype(3) << qsizetype(3);
    QTest::newRow("not yet today") << QList{Dec(11), Dec(12)} << Dec(13) << qsizetype(2) << qsizetype(2);
    QTest::newRow("broken yesterday") << QList{Dec(10), Dec(11)} << Dec(13) << qsizetype(0) << qsizetype(2);
    QTest::newRow("today after a gap") << QList{Dec(1), Dec(2), Dec(3), Dec(4), Dec(13)} << Dec(13) << qsizetype(1)
                                       << qsizetype(4);
    QTest::newRow("several a day") << QList{Dec(12), Dec(12), Dec(12), Dec(13), Dec(13)} << Dec(13) << qsizetype(2)
                                   << qsizetype(2);
    QTest::newRow("over the month's end")
        << QList{QDate(2026, 11, 30), Dec(1), Dec(2)} << Dec(2) << qsizetype(3) << qsizetype(3);
    QTest::newRow("clock set back: later days")
        << QList{Dec(12), Dec(13), Dec(14), Dec(15)} << Dec(13) << qsizetype(2) << qsizetype(4);
    QTest::newRow("no today") << QList{Dec(12), Dec(13)} << QDate() << qsizetype(0) << qsizetype(2);
    QTest::newRow("nothing played") << QList<QDate>{} << Dec(13) << qsizetype(0) << qsizetype(0);
}

void InsightFigures::streaks()
{
    QFETCH(QList<QDate>, played);
    QFETCH(QDate, today);
    QFETCH(qsizetype, current);
    QFETCH(qsizetype, longest);
    QList<Round> rounds;
    for (QDate day : played)
        rounds << presses::round(Speed::Fast, at(day, QTime(12, 0)), 0);
    const DayFigures figures = dayFigures(rounds, today);
    QCOMPARE(figures.currentStreak, current);
    QCOMPARE(figures.longestStreak, longest);
    if (today.isValid()) {
        const qsizetype inCalendar = std::accumulate(figures.calendar.cbegin(), figures.calendar.cend(), qsizetype(0));
        QCOMPARE(inCalendar,
                 std::count_if(played.cbegin(), played.cend(), [today](QDate day) { return day <= today; }));
    }
}

void InsightFigures::pressesOutOfOrderAreTakenByTime()
{
    // The same history with every round's presses listed backwards: every
    // figure that follows time (times to hit, the scatter's order,
    // throughput) must come out the same.
    QList<Round> reversed = history();
    for (Round &round : reversed)
        std::reverse(round.clicks.begin(), round.clicks.end());
    QCOMPARE(sizeFigures(reversed), sizeFigures(history()));
    QCOMPARE(offsetFigures(reversed, 4).latest, offsetFigures(history(), 4).latest);
    QCOMPARE(throughputs(reversed), throughputs(history()));
}

void InsightFigures::damagedPressesCountForNothing()
{
    // Presses a history edited by hand might hold, each beside a sound hit.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QList<progress::ClickRecord> damaged{
        press(100, 10, 10, true, 20, 20, 10, 10, 5, 5), // no such disc
        press(200, 10, 10, true, -7, 20, 10, 10, 5, 5),
        press(300, 10, 10, true, 3, 0, 10, 10, 5, 5), // no size
        press(400, 10, 10, true, 3, -20, 10, 10, 5, 5),
        press(500, 10, 10, true, 3, 20, nan, 10, 5, 5),
        press(600, 10, 10, true, 3, 20, 10, inf, 5, 5),
        press(-900, 10, 10, true, 3, 20, 10, 10, 5, 5), // before the start
        press(std::numeric_limits<std::int32_t>::max(), INT_MAX, INT_MIN, true, 3, 20, 1e308, -1e308, INT_MAX, INT_MIN),
        press(800, 10, 10, false, 99, 20, nan, nan, 5, 5),
    };
    Round round = presses::round(Speed::None, QDateTime(), 0, damaged);
    round.movementPeriodMs = -1;
    const QList<Round> rounds{round};
    const Insight all = insightOf(rounds, rounds, {Dec(13)});
    // The hits that name a disc count for their size, 100 ms apart but the
    // last; the one before the start has no time; the miss names no disc.
    // Only two hits can be measured on their disc, too few for a lag.
    QCOMPARE(all.sizes[0], (SizeFigure{6, 0, 1.0, 100}));
    QCOMPARE(all.offsets.movingHits, 2);
    QVERIFY(all.days.days.isEmpty());
    QCOMPARE(all.misses.inField, 1);
    QCOMPARE(all.weakSpot, WeakSpot{});
    QCOMPARE(all.throughput, QList<std::optional<Throughput>>{std::nullopt});
}

void InsightFigures::nothingPlayed()
{
    const Insight none = insightOf({}, {}, {Dec(13)});
    QCOMPARE(none.sizes, SizeFigures{});
    QCOMPARE(none.offsets.latest, QList<OffsetPoint>{});
    QCOMPARE(none.offsets.allSpeeds, LagFigures{});
    QCOMPARE(none.misses.counts.size(), DefaultGridCells * DefaultGridCells);
    QVERIFY(none.throughput.isEmpty());
    QCOMPARE(none.days.calendarStart, QDate(2025, 12, 14));
    QCOMPARE(none.weakSpot, WeakSpot{});
}

QTEST_GUILESS_MAIN(InsightFigures)
#include "tst_insightfigures.moc"
