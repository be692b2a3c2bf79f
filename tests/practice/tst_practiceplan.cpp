// The practice plan: the weak size and the miss area chosen from the rounds
// played, each falling back in turn, and the discs of a practice round.
#include "insight/weakspot.h"
#include "practice/plan.h"
#include "tests/insight/presses.h"
#include "tests/insight/simulatedplayer.h"

#include <QTest>

using namespace practice;

namespace {

// Presses by size, each { hits, misses }, on the disc of that size at the
// field's centre.
using Presses = QList<std::pair<int, int>>;

const QPoint Centre(240, 230);

// A round with `bySize` presses, their misses at `missAt`, and misses at
// each of the `stray` points, which name no disc.
insight::Round roundOf(const Presses &bySize, const QList<QPoint> &stray = {}, QPoint missAt = Centre)
{
    insight::Round round = presses::round(Speed::Fast, presses::at(QDate(2026, 12, 1), QTime(9, 0)), 0);
    int ms = 0;
    for (int size = 0; size < bySize.size(); ++size) {
        const int disc = size * progress::TargetsPerColour;
        const int side = TargetGroups[size].size;
        for (int i = 0; i < bySize[size].first; ++i)
            round.clicks << presses::press(ms += 500, 230, 230, true, disc, side, 230, 230);
        for (int i = 0; i < bySize[size].second; ++i)
            round.clicks << presses::press(ms += 500, missAt.x(), missAt.y(), false, disc, side, 230, 230);
    }
    for (const QPoint &at : stray)
        round.clicks << presses::strayMiss(ms += 500, at.x(), at.y());
    return round;
}

} // namespace

namespace practice {

char *toString(const Plan &plan)
{
    const QByteArray area = plan.area ? QByteArray::number(plan.area->column) + ',' + QByteArray::number(plan.area->row)
                                      : QByteArray("field");
    const QByteArray text
        = "size " + QByteArray::number(plan.weakSize) + ", area " + area + (plan.fromHistory ? "" : ", fallback");
    return qstrdup(text.constData());
}

} // namespace practice

class PracticePlan : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void plan_data();
    void plan();
    void simulatedPlayer();
    void areas_data();
    void areas();
    void groups();
};

void PracticePlan::plan_data()
{
    QTest::addColumn<QList<insight::Round>>("rounds");
    QTest::addColumn<Plan>("expected");

    const QPoint topLeft(10, 10);
    const QPoint bottomRight(450, 450);
    const QPoint middleRight(400, 230);

    QTest::newRow("no rounds: the smallest disc, the whole field") << QList<insight::Round>{} << Plan{4, {}, true};
    QTest::newRow("the weak spot's size and area")
        << QList{roundOf({{90, 10}, {90, 10}, {40, 60}, {90, 10}, {90, 10}}, {}, topLeft)} << Plan{2, Area{0, 0}, true};
    // Green is far below the rest, but over too few presses to be named
    // beyond chance; of those with enough, yellow's share is lowest.
    QTest::newRow("lowest share among sizes with enough presses")
        << QList{roundOf({{9, 1}, {8, 2}, {1, 8}, {6, 4}, {7, 3}})} << Plan{3, Area{1, 1}, true};
    QTest::newRow("of equal shares the smaller disc")
        << QList{roundOf({{5, 5}, {10, 0}, {10, 0}, {5, 5}, {10, 0}})} << Plan{3, Area{1, 1}, true};
    QTest::newRow("no size with enough presses: the smallest")
        << QList{roundOf({{5, 4}, {0, 9}, {9, 0}, {3, 3}, {1, 1}})} << Plan{4, Area{1, 1}, true};
    // Two misses are no cluster, but they are where most misses fell.
    QTest::newRow("no cluster: the area with the most misses")
        << QList{roundOf({}, {bottomRight, bottomRight, middleRight})} << Plan{4, Area{2, 2}, true};
    QTest::newRow("of equal areas the first in reading order")
        << QList{roundOf({}, {bottomRight, middleRight})} << Plan{4, Area{2, 1}, true};
    // Misses beside the field (in the window around it) are in no area.
    QTest::newRow("misses only beside the field: the whole field")
        << QList{roundOf({}, {QPoint(-5, 100), QPoint(470, 470)})} << Plan{4, {}, true};
    QTest::newRow("presses over several rounds")
        << QList{roundOf({{3, 0}, {0, 0}, {0, 0}, {0, 6}}), roundOf({{3, 0}, {0, 0}, {0, 0}, {6, 0}}),
                 roundOf({{4, 0}, {0, 0}, {0, 0}, {0, 0}}, {bottomRight})}
        << Plan{3, Area{1, 1}, true};
}

void PracticePlan::plan()
{
    QFETCH(QList<insight::Round>, rounds);
    QFETCH(Plan, expected);
    QCOMPARE(planFrom(rounds), expected);
}

// A player who hits small blue discs badly and misses most at the bottom
// left gets a plan aimed at just that.
void PracticePlan::simulatedPlayer()
{
    simulated::Plan weakness;
    weakness.hitRate = {0.9, 0.6, 0.9, 0.9, 0.9};
    weakness.missArea = QRect(10, 320, 130, 130);
    const QList<insight::Round> rounds = simulated::Player(weakness, 7).history(int(PlanRounds));
    QCOMPARE(planFrom(rounds), (Plan{1, Area{0, 2}, true}));
}

void PracticePlan::areas_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("top left") << 0 << 0 << QRect(QPoint(0, 0), QPoint(153, 153));
    QTest::newRow("centre") << 1 << 1 << QRect(QPoint(154, 154), QPoint(306, 306));
    QTest::newRow("bottom right") << 2 << 2 << QRect(QPoint(307, 307), QPoint(459, 459));
}

// Each area holds exactly the points the miss grid counts in it.
void PracticePlan::areas()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QRect, expected);
    const QRect rect = areaRect({column, row});
    QCOMPARE(rect, expected);
    for (const QPoint corner : {rect.topLeft(), rect.bottomRight()}) {
        const insight::MissGrid grid
            = insight::missGrid({roundOf({}, {corner})}, insight::AreaSplit, insight::AreaSplit);
        QCOMPARE(grid.at(column, row), 1);
    }
}

void PracticePlan::groups()
{
    for (int weak = 0; weak < insight::SizeCount; ++weak) {
        const std::array<int, TargetCount> groups = practiceGroups(weak);
        QVERIFY(std::is_sorted(groups.cbegin(), groups.cend()));
        for (int group = 0; group < insight::SizeCount; ++group)
            QCOMPARE(std::count(groups.cbegin(), groups.cend(), group), group == weak ? WeakCount : OtherCount);
    }
    const std::array<int, TargetCount> design = designGroups();
    for (int index = 0; index < TargetCount; ++index)
        QCOMPARE(design[index], index / 4);
}

QTEST_GUILESS_MAIN(PracticePlan)
#include "tst_practiceplan.moc"
