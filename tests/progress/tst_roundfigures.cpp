// The figures of the round history: the count kept during a round, the
// record of each press in it and the summaries by speed.
#include "progress/aim.h"
#include "progress/roundtally.h"
#include "progress/summary.h"
#include "tests/progress/histories.h"
#include "tests/progress/records.h"

#include <QTest>

#include <cmath>

using namespace progress;

namespace {

RoundRecord played(Speed speed, std::int32_t score, int minutes, std::array<int, 5> hits, std::int32_t misses)
{
    RoundRecord record = records::round(score, minutes);
    record.speed = speed;
    record.hits = hits;
    record.misses = misses;
    return record;
}

// Five Slow rounds and one Medium, in the order played. The third ties the
// second's score but ended earlier (the clock was set back).
QList<RoundRecord> fixture()
{
    RoundRecord cleared = played(Speed::Slow, 900, 2, {4, 4, 4, 4, 4}, 0);
    cleared.end = RoundEnd::Cleared;
    cleared.seconds = 40;
    return {
        played(Speed::Slow, 500, 1, {1, 1, 0, 0, 0}, 2),    cleared,
        played(Speed::Medium, 2000, 3, {0, 0, 0, 0, 4}, 1), played(Speed::Slow, 900, -5, {2, 1, 1, 0, 0}, 4),
        played(Speed::Slow, -30, 4, {0, 0, 0, 0, 0}, 3),    played(Speed::Slow, 0, 5, {0, 0, 0, 0, 0}, 0),
    };
}

// The sums of `rounds` as the history's database keeps them, worked out
// here round by round.
SpeedTotals totalsOf(const QList<RoundRecord> &rounds)
{
    SpeedTotals totals;
    for (const RoundRecord &round : rounds) {
        ++totals.rounds;
        totals.cleared += round.end == RoundEnd::Cleared;
        totals.secondsPlayed += round.seconds;
        totals.scoreSum += round.score;
        for (int colour = 0; colour < ColourCount; ++colour)
            totals.hits[colour] += round.hits[colour];
        totals.misses += round.misses;
        if (!totals.best || round.score > totals.best->score
            || (round.score == totals.best->score && round.ended < totals.best->ended))
            totals.best = BestRound{round.score, round.ended};
        if (round.clicks() > 0) {
            totals.hitsOfClicks += round.totalHits();
            totals.clicks += round.clicks();
            totals.bestAccuracy = std::max(totals.bestAccuracy.value_or(0), *round.accuracyTenths() / 10.0);
        }
    }
    return totals;
}

QList<double> averages(const QList<ScorePoint> &series)
{
    QList<double> all;
    for (const ScorePoint &point : series)
        all << point.runningAverage;
    return all;
}

} // namespace

class TestRoundFigures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tallyCountsHitsMissesAndGaps();
    void tallyRecordsEveryPress();
    void tallyLeavesOutPausedTime();
    void nearestVisibleDisc_data();
    void nearestVisibleDisc();
    void summaryOfOneSpeed();
    void speedNeverPlayed();
    void seriesKeepsTheLastThousand();
    void speedRowsForAllThree();
    void bestAccuracyToATenth();
    void startsFromTotals_data();
    void startsFromTotals();
};

void TestRoundFigures::tallyCountsHitsMissesAndGaps()
{
    std::int64_t now = 5000;
    RoundTally tally([&now] { return now; });
    tally.hit(4, {});
    tally.miss({});
    now += 400;
    tally.hit(0, {});
    now += 101;
    tally.hit(0, {});
    tally.miss({});
    tally.hit(7, {}); // no such colour
    RoundRecord record = tally.record();
    QCOMPARE(record.hits, (std::array{2, 0, 0, 0, 1}));
    QCOMPARE(record.misses, 2);
    QCOMPARE(record.meanGapMs, 251); // 250.5 rounds up
    QCOMPARE(record.shortestGapMs, 101);

    // Start begins a new count: one hit has no gap, least of all to the
    // last hit of the round before.
    tally.reset();
    now += 9000;
    tally.hit(2, {});
    record = tally.record();
    QCOMPARE(record.hits, (std::array{0, 0, 1, 0, 0}));
    QCOMPARE(record.misses, 0);
    QCOMPARE(record.meanGapMs, std::nullopt);
    QCOMPARE(record.shortestGapMs, std::nullopt);
    // The reset kept the clock.
    now += 70;
    tally.hit(2, {});
    QCOMPARE(tally.record().shortestGapMs, 70);
}

void TestRoundFigures::tallyRecordsEveryPress()
{
    std::int64_t now = 5000;
    RoundTally tally([&now] { return now; });
    now += 40;
    tally.miss({}); // made before a reset: not part of the round
    now += 1000;
    tally.reset();
    const DiscAt blue{5, {100.5, 200}, 18, true, {-6, 6}};
    now += 250;
    tally.hit(1, aimedPress({103, 196}, blue));
    tally.hit(9, aimedPress({1, 1}, blue)); // no such colour: no hit, no press
    now += 120;
    tally.miss(aimedPress({-4, 470}, std::nullopt));
    now += 3;
    tally.miss(aimedPress({100, 180}, blue));

    const QList<ClickRecord> expected{
        {250, 103, 196, true, 5, 18, 100.5, 200, std::sqrt(2.5 * 2.5 + 4 * 4), -6, 6},
        {370, -4, 470, false, -1, 0, 0, 0, 0, 0, 0},
        {373, 100, 180, false, 5, 18, 100.5, 200, std::sqrt(0.5 * 0.5 + 20 * 20), -6, 6},
    };
    QCOMPARE(tally.clicks(), expected);
    // The counts agree with the records.
    QCOMPARE(tally.record().totalHits(), 1);
    QCOMPARE(tally.record().misses, 2);

    tally.reset();
    QVERIFY(tally.clicks().isEmpty());
}

void TestRoundFigures::tallyLeavesOutPausedTime()
{
    std::int64_t now = 5000;
    RoundTally tally([&now] { return now; });
    tally.resume(); // nothing paused: nothing happens
    now += 100;
    tally.hit(0, {});
    now += 300;
    tally.pause();
    now += 20000;
    tally.pause(); // paused already: the pause still began at its first
    now += 20000;
    tally.resume();
    now += 200;
    tally.hit(0, {});
    tally.pause();
    now += 5000;
    tally.miss({}); // made while paused: stamped with the time the pause began
    tally.resume();
    now += 50;
    tally.hit(1, {});
    QCOMPARE(tally.record().shortestGapMs, 50);
    QCOMPARE(tally.record().meanGapMs, 275);
    QList<std::int32_t> times;
    for (const ClickRecord &press : tally.clicks())
        times << press.ms;
    QCOMPARE(times, (QList<std::int32_t>{100, 600, 600, 650}));

    // A new round starts unpaused, with no pause carried over.
    tally.pause();
    tally.reset();
    now += 70;
    tally.miss({});
    QCOMPARE(tally.clicks().last().ms, 70);
}

void TestRoundFigures::nearestVisibleDisc_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<int>("expected");

    // Three discs in list order 3, 9, 17 (see the test function).
    QTest::newRow("on a centre") << QPointF(200, 100) << QList<int>{} << 9;
    QTest::newRow("nearest of three") << QPointF(160, 250) << QList<int>{} << 17;
    QTest::newRow("nearer centre, though the other edge is nearer") << QPointF(150.5, 100) << QList<int>{} << 9;
    QTest::newRow("far outside the field") << QPointF(-500, -500) << QList<int>{} << 3;
    QTest::newRow("hidden nearer disc passed over") << QPointF(200, 100) << QList<int>{9} << 3;
    QTest::newRow("as near as two: the first listed") << QPointF(150, 100) << QList<int>{} << 3;
    QTest::newRow("only one left") << QPointF(0, 0) << QList<int>{3, 9} << 17;
    QTest::newRow("none left") << QPointF(150, 100) << QList<int>{3, 9, 17} << -1;
}

void TestRoundFigures::nearestVisibleDisc()
{
    QFETCH(QPointF, press);
    QFETCH(QList<int>, hidden);
    QFETCH(int, expected);

    QList<DiscAt> discs{
        {3, {100, 100}, 20, true, {5, 5}}, {9, {200, 100}, 16, true, {-7, 7}}, {17, {150, 300}, 12, true, {-9, -9}}};
    for (DiscAt &disc : discs)
        disc.visible = !hidden.contains(disc.index);
    const std::optional<DiscAt> nearest = progress::nearestVisibleDisc(press, discs);
    QCOMPARE(nearest ? nearest->index : -1, expected);
}

void TestRoundFigures::summaryOfOneSpeed()
{
    const QList<RoundRecord> rounds = fixture();
    const SpeedSummary slow = summarize(rounds, Speed::Slow);
    QCOMPARE(slow.speed, Speed::Slow);
    QCOMPARE(slow.rounds, 5);
    QCOMPARE(slow.cleared, 1);
    QCOMPARE(slow.secondsPlayed, 60 + 40 + 60 + 60 + 60);
    QVERIFY(slow.best);
    QCOMPARE(slow.best->score, 900);
    QCOMPARE(slow.best->ended, records::endedAt(-5)); // the earlier of the two
    QCOMPARE(slow.averageScore, 2270.0 / 5);
    QCOMPARE(slow.lastTenAverage, 2270.0 / 5);
    QCOMPARE(slow.bestAccuracy, 100.0);
    // 26 hits of 35 clicks; the round without a click counts for neither.
    QCOMPARE(slow.accuracy, 100.0 * 26 / 35);
    QCOMPARE(slow.hits, (std::array<std::int64_t, 5>{7, 6, 5, 4, 4}));
    QCOMPARE(slow.misses, 9);
    QCOMPARE(slow.series.size(), 5);
    QCOMPARE(slow.series[3].round, 4);
    QCOMPARE(slow.series[3].score, -30);
    QCOMPARE(slow.series[3].ended, records::endedAt(4));
    QCOMPARE(averages(slow.series), (QList<double>{500, 700, 2300.0 / 3, 2270.0 / 4, 2270.0 / 5}));
}

void TestRoundFigures::speedNeverPlayed()
{
    const SpeedSummary fast = summarize(fixture(), Speed::Fast);
    QCOMPARE(fast.rounds, 0);
    QCOMPARE(fast.secondsPlayed, 0);
    QVERIFY(!fast.best && !fast.averageScore && !fast.lastTenAverage && !fast.bestAccuracy && !fast.accuracy);
    QVERIFY(fast.series.isEmpty());
}

void TestRoundFigures::seriesKeepsTheLastThousand()
{
    QList<RoundRecord> rounds;
    for (int score = 1; score <= 1005; ++score)
        rounds << played(Speed::Medium, score, score, {}, 0);
    const SpeedSummary medium = summarize(rounds, Speed::Medium);
    QCOMPARE(medium.series.size(), SeriesRounds);
    QCOMPARE(medium.series.first().round, 6);
    QCOMPARE(medium.series.first().score, 6);
    // The running average reaches back before the series' first round.
    QCOMPARE(medium.series.first().runningAverage, 3.5);
    QCOMPARE(medium.series[10].runningAverage, 11.5); // rounds 7 to 16
    QCOMPARE(medium.series.last().runningAverage, 1000.5);
    QCOMPARE(medium.lastTenAverage, 1000.5);
    QCOMPARE(medium.averageScore, 503.0);
    QCOMPARE(medium.accuracy, std::nullopt); // never a click
}

void TestRoundFigures::speedRowsForAllThree()
{
    const std::array<SpeedRow, 3> rows = speedRows(fixture());
    QCOMPARE(rows[0].speed, Speed::Slow);
    QCOMPARE(rows[0].rounds, 5);
    QCOMPARE(rows[0].best, 900);
    QCOMPARE(rows[0].averageScore, 454.0);
    QCOMPARE(rows[1].speed, Speed::Medium);
    QCOMPARE(rows[1].rounds, 1);
    QCOMPARE(rows[1].best, 2000);
    QCOMPARE(rows[1].averageScore, 2000.0);
    QCOMPARE(rows[2].speed, Speed::Fast);
    QCOMPARE(rows[2].rounds, 0);
    QCOMPARE(rows[2].best, std::nullopt);
    QCOMPARE(rows[2].averageScore, std::nullopt);
}

// The best accuracy as the history keeps it, so that one read from the
// database is the same as one added up.
void TestRoundFigures::bestAccuracyToATenth()
{
    const SpeedSummary slow = summarize({played(Speed::Slow, 10, 1, {1, 1, 0, 0, 0}, 1)}, Speed::Slow);
    QCOMPARE(slow.bestAccuracy, 66.7);
    QCOMPARE(slow.accuracy, 200.0 / 3);
}

void TestRoundFigures::startsFromTotals_data()
{
    QTest::addColumn<int>("slowRounds");
    // The series holds 1000 rounds, whose running averages reach 9 back.
    for (int rounds : {0, 1, 9, 10, 11, 1000, 1009, 1010, 2500})
        QTest::addRow("%d Slow rounds", rounds) << rounds;
}

// From the totals and the last rounds of each speed, the summaries are those
// of every round added one by one, and go on alike.
void TestRoundFigures::startsFromTotals()
{
    QFETCH(int, slowRounds);
    const QList<RoundRecord> history = histories::mixed(slowRounds, quint32(slowRounds));
    Summaries added = summariesOf(history);
    Summaries started;
    for (Speed speed : PlayedSpeeds) {
        const QList<RoundRecord> rounds = histories::ofSpeed(history, speed);
        const qsizetype last = std::min(rounds.size(), SeriesRounds + RunningAverageRounds - 1);
        started.start(speed, totalsOf(rounds), rounds.last(last));
    }
    QString difference = histories::difference(started, added);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    const QList<RoundRecord> more
        = histories::mixed(14, 7, history.isEmpty() ? records::endedAt() : history.last().ended);
    for (const RoundRecord &round : more) {
        added.add(round);
        started.add(round);
    }
    difference = histories::difference(started, added);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_GUILESS_MAIN(TestRoundFigures)
#include "tst_roundfigures.moc"
