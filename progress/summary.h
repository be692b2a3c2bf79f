// What the history says about the player, speed by speed: pure functions
// of the records, for the statistics and their charts.
#pragma once

#include "progress/roundrecord.h"

#include <QDateTime>
#include <QList>

#include <array>
#include <cstdint>
#include <optional>

namespace progress {

// The running average is of this many scores at most.
inline constexpr int RunningAverageRounds = 10;
// The score series holds at most the last this many rounds.
inline constexpr qsizetype SeriesRounds = 1000;

struct BestRound {
    std::int32_t score = 0;
    QDateTime ended;

    friend bool operator==(const BestRound &, const BestRound &) = default;
};

// One round of the score series.
struct ScorePoint {
    qsizetype round = 0; // 1 for the first round played at the speed
    QDateTime ended;
    std::int32_t score = 0;
    // The mean of this score and the up to nine before it, rounds before
    // the series' first included.
    double runningAverage = 0;

    friend bool operator==(const ScorePoint &, const ScorePoint &) = default;
};

// Every figure is over the rounds of one speed, in the order played (the
// history's order). Accuracies are percentages; a figure that needs a round
// (or a click) is none without one.
struct SpeedSummary {
    Speed speed = Speed::Slow;
    qsizetype rounds = 0;
    qsizetype cleared = 0; // rounds that ended with the field cleared
    std::int64_t secondsPlayed = 0;
    std::optional<BestRound> best; // the highest score, the earliest of equals
    std::optional<double> averageScore;
    std::optional<double> lastTenAverage; // of the last 10 rounds, or all if fewer
    // Over the rounds that had a click. The best is a round's accuracy as the
    // history keeps it, rounded to a tenth of a percent (66.7 for 2 of 3).
    // The average accuracy is the total hits over the total clicks, which is
    // the overall accuracy too.
    std::optional<double> bestAccuracy;
    std::optional<double> accuracy;
    std::array<std::int64_t, ColourCount> hits{}; // black to red, summed
    std::int64_t misses = 0;
    QList<ScorePoint> series; // the last SeriesRounds rounds, oldest first

    friend bool operator==(const SpeedSummary &, const SpeedSummary &) = default;
};

// The sums of one speed over all its rounds, with its best round and best
// accuracy (in the summary's terms): what the history's database keeps, so
// that a summary starts from them rather than from every round.
struct SpeedTotals {
    qsizetype rounds = 0;
    qsizetype cleared = 0;
    std::int64_t secondsPlayed = 0;
    std::int64_t scoreSum = 0;
    std::array<std::int64_t, ColourCount> hits{};
    std::int64_t misses = 0;
    std::int64_t hitsOfClicks = 0; // hits in the rounds that had a click
    std::int64_t clicks = 0;
    std::optional<BestRound> best;
    std::optional<double> bestAccuracy;
};

// The figures of the rounds played at `speed`.
SpeedSummary summarize(const QList<RoundRecord> &records, Speed speed);

// One row of the table of speeds.
struct SpeedRow {
    Speed speed = Speed::Slow;
    qsizetype rounds = 0;
    std::optional<std::int32_t> best;
    std::optional<double> averageScore;
};

// Slow, Medium and Fast, in this order, a row each, also for a speed never
// played.
std::array<SpeedRow, 3> speedRows(const QList<RoundRecord> &records);

// The figures of every speed, built a round at a time as the history is
// read, in memory that does not grow with it: every figure counts every
// round added, only the series keeps a window of them.
class Summaries final {
public:
    // The next round played, in the history's order.
    void add(const RoundRecord &record);
    // Starts `speed` over from the totals of every round played at it and
    // the last of those rounds, oldest first: the last SeriesRounds +
    // RunningAverageRounds - 1 (all of them when fewer), so that the series'
    // first running average reaches back as far as add() would have. The
    // summary is then the one of adding every round, and add() goes on from
    // there.
    void start(Speed speed, const SpeedTotals &totals, const QList<RoundRecord> &lastRounds);

    SpeedSummary summary(Speed speed) const;
    std::array<SpeedRow, 3> speedRows() const;

private:
    // The sums of one speed so far, from which its summary is finished.
    struct Running {
        SpeedSummary summary;
        std::int64_t scoreSum = 0;
        std::int64_t hitsOfClicks = 0; // hits in the rounds that had a click
        std::int64_t clicks = 0;
        // The last RunningAverageRounds scores; the next goes at lastAt.
        std::array<std::int32_t, RunningAverageRounds> last{};
        qsizetype lastAt = 0;
        std::int64_t lastSum = 0;
    };
    static void add(Running &running, const RoundRecord &record);

    std::array<Running, 3> m_speeds;
};

// The summaries of `records`, in their order.
Summaries summariesOf(const QList<RoundRecord> &records);

} // namespace progress
