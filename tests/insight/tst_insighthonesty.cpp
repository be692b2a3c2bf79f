// Honest figures: a simulated player with a planted weakness plays a
// hundred histories of fifty rounds, and the weak spot must name what was
// planted, and nothing where nothing was, in at least 95 of them.
#include "insight/insight.h"
#include "tests/insight/simulatedplayer.h"

#include <QTest>

#include <cmath>
#include <functional>

using namespace insight;

namespace {

constexpr int Histories = 100;
constexpr int RoundsEach = 50;
constexpr int Required = 95;

// One history's plan, drawn from its seed; and whether the figures of the
// history it played found what the plan put in.
struct Trial {
    simulated::Plan plan;
    std::function<bool(const WeakSpot &)> found;
};

// How many of the histories, seeds 1 to 100, passed their trial, and a
// report that names the seeds that failed, to replay one.
struct Outcome {
    int passed = 0;
    QByteArray report;
};

Outcome play(const std::function<Trial(QRandomGenerator &)> &draw)
{
    Outcome outcome;
    QStringList failed;
    for (quint32 seed = 1; seed <= Histories; ++seed) {
        QRandomGenerator planRandom(seed ^ 0x9e3779b9U);
        const Trial trial = draw(planRandom);
        const QList<Round> history = simulated::Player(trial.plan, seed).history(RoundsEach);
        if (trial.found(insightOf(history, {}, {}).weakSpot))
            ++outcome.passed;
        else
            failed << QString::number(seed);
    }
    outcome.report = QStringLiteral("%1 of %2 histories; failed: %3")
                         .arg(outcome.passed)
                         .arg(Histories)
                         .arg(failed.join(u' '))
                         .toUtf8();
    return outcome;
}

double uniform(QRandomGenerator &random, double low, double high)
{
    return low + (high - low) * random.generateDouble();
}

// Hit rates alike for every size, from 75 to 95 %.
simulated::Plan evenPlan(QRandomGenerator &random)
{
    simulated::Plan plan;
    plan.hitRate.fill(uniform(random, 0.75, 0.95));
    return plan;
}

} // namespace

class InsightHonesty : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void simulatedPlayerKeepsTheRules();
    void namesThePlantedSize();
    void namesThePlantedLag();
    void namesThePlantedMissArea();
    void namesNothingWhereNothingWasPlanted();
};

void InsightHonesty::simulatedPlayerKeepsTheRules()
{
    // A model that broke the game's rules would make the trials below
    // prove nothing: hits lie on their disc, misses off the nearest, every
    // step is the game's, and each size is hit about as often as planned.
    simulated::Plan plan;
    plan.hitRate = {0.9, 0.8, 0.7, 0.6, 0.5};
    const QList<Round> history = simulated::Player(plan, 7).history(200);
    std::array<qsizetype, SizeCount> hits{};
    std::array<qsizetype, SizeCount> presses{};
    for (const Round &round : history) {
        std::array<int, SizeCount> roundHits{};
        for (const progress::ClickRecord &click : round.clicks) {
            QVERIFY(click.disc >= 0 && click.disc < TargetCount);
            const TargetGroup &group = TargetGroups[targetGroup(click.disc)];
            QCOMPARE(click.discSize, group.size);
            QCOMPARE(std::abs(click.discDx), std::abs(group.xSpeed));
            QCOMPARE(std::abs(click.discDy), std::abs(group.ySpeed));
            QCOMPARE(click.hit, click.distance <= group.size / 2.0);
            QVERIFY(click.ms > 0 && click.ms < 60000);
            roundHits[targetGroup(click.disc)] += click.hit;
            hits[targetGroup(click.disc)] += click.hit;
            ++presses[targetGroup(click.disc)];
        }
        QCOMPARE(roundHits, round.record.hits);
        QVERIFY(std::all_of(roundHits.cbegin(), roundHits.cend(), [](int n) { return n <= 4; }));
    }
    for (int size = 0; size < SizeCount; ++size)
        QVERIFY2(std::abs(double(hits[size]) / double(presses[size]) - plan.hitRate[size]) < 0.05,
                 qPrintable(QString::number(double(hits[size]) / double(presses[size]))));
}

void InsightHonesty::namesThePlantedSize()
{
    const Outcome outcome = play([](QRandomGenerator &random) {
        simulated::Plan plan = evenPlan(random);
        const int weak = random.bounded(SizeCount);
        plan.hitRate[weak] -= 0.2;
        return Trial{plan, [weak](const WeakSpot &spot) { return spot.size && spot.size->size == weak; }};
    });
    QVERIFY2(outcome.passed >= Required, outcome.report.constData());
}

void InsightHonesty::namesThePlantedLag()
{
    const Outcome outcome = play([](QRandomGenerator &random) {
        simulated::Plan plan = evenPlan(random);
        plan.lagPx = (random.bounded(2) == 0 ? -1 : 1) * uniform(random, 1.5, 3.5);
        return Trial{plan, [lag = plan.lagPx](const WeakSpot &spot) {
                         return spot.lag && spot.lag->side == (lag < 0 ? LagSide::Behind : LagSide::Ahead)
                             && std::abs(spot.lag->px.mean - lag) <= 1;
                     }};
    });
    QVERIFY2(outcome.passed >= Required, outcome.report.constData());
}

void InsightHonesty::namesThePlantedMissArea()
{
    // A rectangle of 60 to 120 pixels a side inside one of the nine areas.
    const Outcome outcome = play([](QRandomGenerator &random) {
        simulated::Plan plan = evenPlan(random);
        const int column = random.bounded(AreaSplit);
        const int row = random.bounded(AreaSplit);
        const int width = random.bounded(60, 121);
        const int height = random.bounded(60, 121);
        const int third = FieldSize / AreaSplit + 1; // 154: the first pixel of the second third
        plan.missArea = QRect(column * third + random.bounded(third - 1 - width),
                              row * third + random.bounded(third - 1 - height), width, height);
        return Trial{plan, [column, row](const WeakSpot &spot) {
                         return spot.area && spot.area->column == column && spot.area->row == row;
                     }};
    });
    QVERIFY2(outcome.passed >= Required, outcome.report.constData());
}

void InsightHonesty::namesNothingWhereNothingWasPlanted()
{
    const Outcome outcome = play([](QRandomGenerator &random) {
        return Trial{evenPlan(random), [](const WeakSpot &spot) { return spot == WeakSpot{}; }};
    });
    QVERIFY2(outcome.passed >= Required, outcome.report.constData());
}

QTEST_GUILESS_MAIN(InsightHonesty)
#include "tst_insighthonesty.moc"
