// What the history says about the player, speed by speed.
#include "progress/summary.h"

#include <algorithm>
#include <vector>

namespace progress {

namespace {

using Rounds = std::vector<const RoundRecord *>;

double mean(std::int64_t sum, std::int64_t count)
{
    return double(sum) / double(count);
}

double percent(std::int64_t part, std::int64_t whole)
{
    return 100.0 * double(part) / double(whole);
}

void addTotals(SpeedSummary &summary, const Rounds &rounds)
{
    std::int64_t scoreSum = 0;
    for (const RoundRecord *round : rounds) {
        summary.cleared += round->end == RoundEnd::Cleared ? 1 : 0;
        summary.secondsPlayed += round->seconds;
        scoreSum += round->score;
        for (int colour = 0; colour < ColourCount; ++colour)
            summary.hits[colour] += round->hits[colour];
        summary.misses += round->misses;
    }
    summary.rounds = qsizetype(rounds.size());
    if (rounds.empty()) return;
    summary.averageScore = mean(scoreSum, summary.rounds);
    const auto lastTen = std::min<qsizetype>(summary.rounds, RunningAverageRounds);
    std::int64_t lastTenSum = 0;
    for (auto it = rounds.end() - lastTen; it != rounds.end(); ++it)
        lastTenSum += (*it)->score;
    summary.lastTenAverage = mean(lastTenSum, lastTen);
}

void addBest(SpeedSummary &summary, const Rounds &rounds)
{
    const RoundRecord *best = nullptr;
    for (const RoundRecord *round : rounds) {
        if (!best || round->score > best->score || (round->score == best->score && round->ended < best->ended))
            best = round;
    }
    if (best) summary.best = BestRound{best->score, best->ended};
}

void addAccuracy(SpeedSummary &summary, const Rounds &rounds)
{
    std::int64_t hits = 0;
    std::int64_t clicks = 0;
    for (const RoundRecord *round : rounds) {
        if (round->clicks() == 0) continue;
        const double accuracy = percent(round->totalHits(), round->clicks());
        summary.bestAccuracy = std::max(summary.bestAccuracy.value_or(accuracy), accuracy);
        hits += round->totalHits();
        clicks += round->clicks();
    }
    if (clicks > 0) summary.accuracy = percent(hits, clicks);
}

void addSeries(SpeedSummary &summary, const Rounds &rounds)
{
    const auto count = qsizetype(rounds.size());
    const qsizetype first = std::max<qsizetype>(0, count - SeriesRounds);
    std::int64_t windowSum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        windowSum += rounds[i]->score;
        if (i >= RunningAverageRounds) windowSum -= rounds[i - RunningAverageRounds]->score;
        if (i < first) continue;
        const qsizetype inWindow = std::min<qsizetype>(i + 1, RunningAverageRounds);
        summary.series << ScorePoint{i + 1, rounds[i]->ended, rounds[i]->score, mean(windowSum, inWindow)};
    }
}

} // namespace

SpeedSummary summarize(const QList<RoundRecord> &records, Speed speed)
{
    Rounds rounds;
    for (const RoundRecord &record : records) {
        if (record.speed == speed) rounds.push_back(&record);
    }
    SpeedSummary summary;
    summary.speed = speed;
    addTotals(summary, rounds);
    addBest(summary, rounds);
    addAccuracy(summary, rounds);
    addSeries(summary, rounds);
    return summary;
}

std::array<SpeedRow, 3> speedRows(const QList<RoundRecord> &records)
{
    std::array<SpeedRow, 3> rows;
    const Speed speeds[] = {Speed::Slow, Speed::Medium, Speed::Fast};
    for (int i = 0; i < 3; ++i) {
        const SpeedSummary summary = summarize(records, speeds[i]);
        std::optional<std::int32_t> best;
        if (summary.best) best = summary.best->score;
        rows[i] = SpeedRow{speeds[i], summary.rounds, best, summary.averageScore};
    }
    return rows;
}

} // namespace progress
