// Long histories of every speed for the tests of the summaries, and what
// tells two summaries apart.
#pragma once

#include "progress/summary.h"
#include "tests/progress/records.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>

namespace histories {

// `slowRounds` Slow rounds with a third as many Medium and a seventh as many
// Fast, shuffled, a minute apart from `start` on in the local times of three
// offsets; every seventh ends in the same second as the one before. Scores
// in steps of 10, so that many rounds tie for the best; one round in ten has
// no click, one in eight clears the field.
inline QList<progress::RoundRecord> mixed(int slowRounds, quint32 seed,
                                          const QDateTime &start = records::endedAt().addYears(-1))
{
    QRandomGenerator random(seed);
    QList<Speed> speeds(slowRounds, Speed::Slow);
    speeds << QList<Speed>(slowRounds / 3, Speed::Medium) << QList<Speed>(slowRounds / 7, Speed::Fast);
    std::shuffle(speeds.begin(), speeds.end(), random);
    const std::array offsets{3600, -9 * 3600 - 30 * 60, 0};
    QList<progress::RoundRecord> rounds;
    int minute = 0;
    for (qsizetype i = 0; i < speeds.size(); ++i) {
        progress::RoundRecord round;
        if (i % 7 != 6) ++minute;
        round.ended = start.addSecs(60 * minute).toOffsetFromUtc(offsets[i % offsets.size()]);
        round.speed = speeds[i];
        round.score = random.bounded(-5, 35) * 10;
        round.seconds = 60;
        if (random.bounded(10) > 0) {
            for (int &hits : round.hits)
                hits = random.bounded(progress::TargetsPerColour + 1);
            round.misses = random.bounded(9);
        }
        if (random.bounded(8) == 0) {
            round.end = progress::RoundEnd::Cleared;
            round.seconds = random.bounded(20, 60);
            round.bonus = (60 - round.seconds) * 100;
        }
        if (round.totalHits() >= 2) {
            round.meanGapMs = random.bounded(100, 3000);
            round.shortestGapMs = random.bounded(50, *round.meanGapMs + 1);
        }
        rounds << round;
    }
    return rounds;
}

inline QList<progress::RoundRecord> ofSpeed(const QList<progress::RoundRecord> &rounds, Speed speed)
{
    QList<progress::RoundRecord> some;
    std::copy_if(rounds.begin(), rounds.end(), std::back_inserter(some),
                 [speed](const progress::RoundRecord &round) { return round.speed == speed; });
    return some;
}

// The first figure in which `actual` differs from `expected`; empty when
// none does.
inline QString difference(const progress::SpeedSummary &actual, const progress::SpeedSummary &expected)
{
    const auto differs = [](const char *figure, const auto &a, const auto &b) {
        return a == b ? QString() : QString::fromLatin1(figure);
    };
    QStringList figures{
        differs("speed", actual.speed, expected.speed),
        differs("rounds", actual.rounds, expected.rounds),
        differs("cleared", actual.cleared, expected.cleared),
        differs("seconds played", actual.secondsPlayed, expected.secondsPlayed),
        differs("best", actual.best, expected.best),
        differs("average score", actual.averageScore, expected.averageScore),
        differs("last ten average", actual.lastTenAverage, expected.lastTenAverage),
        differs("best accuracy", actual.bestAccuracy, expected.bestAccuracy),
        differs("accuracy", actual.accuracy, expected.accuracy),
        differs("hits", actual.hits, expected.hits),
        differs("misses", actual.misses, expected.misses),
        differs("series length", actual.series.size(), expected.series.size()),
    };
    for (qsizetype i = 0; i < std::min(actual.series.size(), expected.series.size()); ++i)
        if (actual.series[i] != expected.series[i]) figures << QStringLiteral("series point %1").arg(i);
    figures.removeAll(QString());
    if (figures.isEmpty()) return {};
    return speedWord(expected.speed) + QStringLiteral(": ") + figures.first();
}

// The first difference between the summaries of any speed.
inline QString difference(const progress::Summaries &actual, const progress::Summaries &expected)
{
    for (Speed speed : PlayedSpeeds)
        if (QString found = difference(actual.summary(speed), expected.summary(speed)); !found.isEmpty()) return found;
    return {};
}

} // namespace histories
