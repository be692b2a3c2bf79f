// The weak spot's tests: the distributions they rest on, and where each
// draws the line between a weakness and chance.
#include "insight/insight.h"
#include "tests/insight/presses.h"

#include <QTest>

#include <cmath>
#include <numeric>

using namespace insight;

namespace {

// P(X ≥ k) for X binomial(n, p), summed term by term from P(X = 0).
double summedTail(qsizetype k, qsizetype n, double p)
{
    // term begins as P(X = 0) = (1 - p)^n, and each pass turns P(X = i) into P(X = i + 1) by the
    // factor (n - i)/(i + 1) · p/(1 - p); for n = 2 and p = 0.5 the terms run 0.25, 0.5, 0.25.
    double term = std::pow(1 - p, double(n));
    double tail = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        // Only terms from k upward are added, so k ≤ 0 sums every term, near 1, and k > n adds
        // nothing and leaves 0.
        if (i >= k) tail += term;
        term *= double(n - i) / double(i + 1) * p / (1 - p);
    }
    return tail;
}

// `counts[row * 3 + column]` misses at the middle of each third of the field.
MissGrid areasOf(const QList<int> &counts)
{
    Round round = presses::round(Speed::Slow, presses::at(QDate(2026, 12, 1), QTime(9, 0)), 0);
    // Area a lies in column a % 3 and row a / 3, and 153 · column + 76 is a pixel in the middle of
    // that third; area 5, for example, puts its misses at (382, 229).
    for (int area = 0; area < counts.size(); ++area) {
        // Stray misses name no disc, so only where they land counts; i merely gives each miss its
        // own time.
        for (int i = 0; i < counts[area]; ++i)
            round.clicks << presses::strayMiss(i, area % 3 * 153 + 76, area / 3 * 153 + 76);
    }
    // The grid is split into AreaSplit columns and rows, the same areas that missCluster judges.
    return missGrid({round}, AreaSplit, AreaSplit);
}

} // namespace

// Each slot ending in _data supplies rows to the slot of the same name without that suffix.
class InsightWeakSpot : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void studentT_data();
    void studentT();
    void binomialTail_data();
    void binomialTail();
    void normalTail();
    void weakestSize_data();
    void weakestSize();
    void missCluster_data();
    void missCluster();
    void lag_data();
    void lag();
};

void InsightWeakSpot::studentT_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("t");
    // Published two-sided 5 % points of Student's t.
    QTest::newRow("1") << 1.0 << 12.706205;
    QTest::newRow("2") << 2.0 << 4.302653;
    QTest::newRow("5") << 5.0 << 2.570582;
    QTest::newRow("10") << 10.0 << 2.228139;
    QTest::newRow("30") << 30.0 << 2.042272;
    QTest::newRow("100") << 100.0 << 1.983972;
    // With a million degrees of freedom the point must meet the normal's 1.959966 to within 1e-5.
    QTest::newRow("a million, the normal's") << 1e6 << 1.959966;
    // Zero degrees must give the point for one degree.
    QTest::newRow("below one, taken as one") << 0.0 << 12.706205;
}

void InsightWeakSpot::studentT()
{
    QFETCH(double, degrees);
    QFETCH(double, t);
    // The message prints ten significant digits, so a value just outside the 1e-5 tolerance shows
    // how far off it is.
    QVERIFY2(std::abs(studentT975(degrees) - t) < 1e-5, qPrintable(QString::number(studentT975(degrees), 'g', 10)));
}

void InsightWeakSpot::binomialTail_data()
{
    QTest::addColumn<qsizetype>("k");
    QTest::addColumn<qsizetype>("n");
    QTest::addColumn<double>("p");
    QTest::newRow("none needed") << qsizetype(0) << qsizetype(10) << 0.1;
    QTest::newRow("more than the trials") << qsizetype(11) << qsizetype(10) << 0.1;
    QTest::newRow("all of them") << qsizetype(10) << qsizetype(10) << 0.5;
    QTest::newRow("a few of ten") << qsizetype(3) << qsizetype(10) << 1 / 9.0;
    QTest::newRow("a quarter of twenty") << qsizetype(5) << qsizetype(20) << 1 / 9.0;
    // Here about 22 hits are expected, so 60 lies deep in the tail, where the tail is tiny and
    // only a relative tolerance can judge it.
    QTest::newRow("far in the tail") << qsizetype(60) << qsizetype(200) << 1 / 9.0;
    QTest::newRow("near the mean of many") << qsizetype(230) << qsizetype(2000) << 1 / 9.0;
}

void InsightWeakSpot::binomialTail()
{
    QFETCH(qsizetype, k);
    QFETCH(qsizetype, n);
    QFETCH(double, p);
    const double expected = summedTail(k, n, p);
    const double actual = binomialUpperTail(k, n, p);
    // The tolerance is relative, 1e-9 of the summed tail, with a floor of 1e-300, so tails near
    // zero pass without needing to match exactly.
    QVERIFY2(std::abs(actual - expected) <= 1e-9 * std::max(expected, 1e-300) + 1e-300,
             qPrintable(QStringLiteral("%1, summed %2").arg(actual).arg(expected)));
}

void InsightWeakSpot::normalTail()
{
    // normalUpperTail(z) is P(Z ≥ z): 0 gives a half, 1.959964 gives 2.5 %, and a negative z gives
    // more than a half.
    QVERIFY(std::abs(normalUpperTail(0) - 0.5) < 1e-12);
    QVERIFY(std::abs(normalUpperTail(1.959964) - 0.025) < 1e-7);
    QVERIFY(std::abs(normalUpperTail(-2.326348) - 0.99) < 1e-7);
}

void InsightWeakSpot::weakestSize_data()
{
    QTest::addColumn<QList<qsizetype>>("hits");
    QTest::addColumn<QList<qsizetype>>("misses");
    QTest::addColumn<int>("weak"); // -1: none

    using List = QList<qsizetype>;
    QTest::newRow("red clearly weaker") << List{90, 90, 90, 90, 60} << List{10, 10, 10, 10, 40} << 4;
    // Size 1 at 70 % is weak as well, but only the lower share, size 4 at 60 %, may be named.
    QTest::newRow("of two weak, the weaker") << List{90, 70, 90, 90, 60} << List{10, 30, 10, 10, 40} << 4;
    QTest::newRow("all alike") << List{80, 80, 80, 80, 80} << List{20, 20, 20, 20, 20} << -1;
    // 3 points below on 100,000 presses: beyond chance, too small to name.
    QTest::newRow("sure but under 5 points")
        << List{99000, 99000, 99000, 99000, 96000} << List{1000, 1000, 1000, 1000, 4000} << -1;
    // 15 of 20 against 90 %: z = 2.12, p = 0.017.
    QTest::newRow("a gap on few presses") << List{90, 90, 90, 90, 15} << List{10, 10, 10, 10, 5} << -1;
    // 47 of 60 against 90 %: p = 0.004, below 0.01 but not among five sizes.
    QTest::newRow("chance among five sizes") << List{90, 90, 90, 90, 47} << List{10, 10, 10, 10, 13} << -1;
    // Together with the next row this sets the line: a size is judged only once it has twenty
    // presses.
    QTest::newRow("19 presses, too few") << List{90, 90, 90, 90, 1} << List{10, 10, 10, 10, 18} << -1;
    QTest::newRow("20 presses, enough") << List{90, 90, 90, 90, 1} << List{10, 10, 10, 10, 19} << 4;
    QTest::newRow("a size never met") << List{90, 90, 0, 90, 90} << List{10, 10, 0, 10, 10} << -1;
    QTest::newRow("only misses") << List{0, 0, 0, 0, 0} << List{30, 30, 30, 30, 30} << -1;
    // With a single size pressed there is nothing to weigh it against, so no size is named.
    QTest::newRow("only one size met") << List{0, 0, 0, 10, 0} << List{0, 0, 0, 90, 0} << -1;
}

void InsightWeakSpot::weakestSize()
{
    QFETCH(QList<qsizetype>, hits);
    QFETCH(QList<qsizetype>, misses);
    QFETCH(int, weak);
    SizeFigures sizes;
    // Only hits and misses are filled in; every other field keeps its default.
    for (int size = 0; size < SizeCount; ++size) {
        sizes[size].hits = hits[size];
        sizes[size].misses = misses[size];
    }
    const std::optional<WeakSize> found = insight::weakestSize(sizes);
    // -1 stands for "no size named", as in the data.
    QCOMPARE(found ? found->size : -1, weak);
    if (found) {
        QCOMPARE(found->hitShare, double(hits[weak]) / double(hits[weak] + misses[weak]));
        // The p-value is held below SizeSignificance divided among SizeCount sizes, so a gap that
        // would pass for one size alone fails when five are tested.
        QVERIFY(found->pValue < SizeSignificance / SizeCount);
    }
}

void InsightWeakSpot::missCluster_data()
{
    QTest::addColumn<QList<int>>("counts"); // by area, row by row
    QTest::addColumn<QPoint>("area"); // (-1, -1): none

    // The top left area holds 40 of 80 misses, against the one ninth it would hold if misses were
    // even.
    QTest::newRow("top left") << QList{40, 5, 5, 5, 5, 5, 5, 5, 5} << QPoint(0, 0);
    QTest::newRow("bottom middle") << QList{5, 5, 5, 5, 5, 5, 5, 40, 5} << QPoint(1, 2);
    QTest::newRow("even") << QList{10, 10, 10, 10, 10, 10, 10, 10, 10} << QPoint(-1, -1);
    // 5 of 20 is over twice the share, but P(X ≥ 5) = 0.063.
    QTest::newRow("twice the share by chance") << QList{5, 2, 2, 2, 2, 2, 2, 2, 1} << QPoint(-1, -1);
    // 1,500 of 9,500: sure, yet under twice the share.
    QTest::newRow("sure but not twice") << QList{1500, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}
                                        << QPoint(-1, -1);
    QTest::newRow("19 misses, too few") << QList{0, 0, 0, 0, 19, 0, 0, 0, 0} << QPoint(-1, -1);
    // Twenty misses in one area are enough, even though that area holds all of them.
    QTest::newRow("20 misses, enough") << QList{0, 0, 0, 0, 20, 0, 0, 0, 0} << QPoint(1, 1);
    // Areas 5 and 6 tie at 30; the first in row order, column 2 of row 1, must be the one named.
    QTest::newRow("of two alike, the first") << QList{0, 0, 0, 0, 0, 30, 30, 0, 0} << QPoint(2, 1);
    QTest::newRow("no miss") << QList<int>{} << QPoint(-1, -1);
}

void InsightWeakSpot::missCluster()
{
    QFETCH(QList<int>, counts);
    QFETCH(QPoint, area);
    const std::optional<MissArea> found = insight::missCluster(areasOf(counts));
    QCOMPARE(found ? QPoint(found->column, found->row) : QPoint(-1, -1), area);
    if (found) {
        // misses must equal that area's count, found at row · 3 + column, and fieldMisses the
        // total over all nine areas.
        QCOMPARE(found->misses, counts[area.y() * 3 + area.x()]);
        QCOMPARE(found->fieldMisses, std::accumulate(counts.cbegin(), counts.cend(), qsizetype(0)));
    }
}

void InsightWeakSpot::lag_data()
{
    QTest::addColumn<QList<double>>("alongPx");
    QTest::addColumn<int>("side"); // -1 behind, 1 ahead, 0 none

    QTest::newRow("behind") << QList{-1.4, -1.6, -1.5, -1.5} << -1;
    QTest::newRow("ahead") << QList{2.1, 1.9, 2.0, 2.0} << 1;
    QTest::newRow("sure, under a pixel") << QList{0.5, 0.6, 0.4, 0.5} << 0;
    // The mean is -1.25 px, but the spread is too wide for a sure side.
    QTest::newRow("over a pixel, unsure") << QList{-6.0, 4.0, -4.0, 1.0} << 0;
    // Three values of exactly -1 have no spread, and a mean of exactly one pixel still counts as
    // behind.
    QTest::newRow("exactly a pixel") << QList{-1.0, -1.0, -1.0} << -1;
    // A single hit has no spread, so no interval is formed and no side is named.
    QTest::newRow("one hit") << QList{-3.0} << 0;
    QTest::newRow("none") << QList<double>{} << 0;
}

void InsightWeakSpot::lag()
{
    QFETCH(QList<double>, alongPx);
    QFETCH(int, side);
    Sample px;
    Sample ms;
    for (double value : alongPx) {
        px.add(value);
        // ms is 20 times px, so the two estimates passed to lagOf differ only by that factor.
        ms.add(value * 20);
    }
    const std::optional<Lag> found = lagOf({px.estimate(), ms.estimate()});
    QCOMPARE(found ? (found->side == LagSide::Behind ? -1 : 1) : 0, side);
    if (found) {
        QCOMPARE(found->px, *px.estimate());
        // Both are optional estimates, so ms is compared as optional; px is unwrapped only once a
        // lag has been found.
        QCOMPARE(found->ms, ms.estimate());
    }
}

// The moc output is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(InsightWeakSpot)
#include "tst_insightweakspot.moc"
