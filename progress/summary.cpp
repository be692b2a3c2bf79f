// What the history says about the player, speed by speed.
#include "progress/summary.h"

#include <algorithm>

namespace progress {

namespace {

// The place of a speed in PlayedSpeeds; -1 for none of them.
int speedIndex(Speed speed)
{
    // A speed's place in PlayedSpeeds indexes m_speeds and the rows; a speed outside it has no
    // place, and add() and start() skip it.
    const auto found = std::find(PlayedSpeeds.begin(), PlayedSpeeds.end(), speed);
    return found == PlayedSpeeds.end() ? -1 : int(found - PlayedSpeeds.begin());
}

double mean(std::int64_t sum, std::int64_t count)
{
    // Callers never divide by zero: summary() returns before either division when rounds is 0,
    // clicks is checked to be above 0, and add() counts the round before taking the window.
    return double(sum) / double(count);
}

double percent(std::int64_t part, std::int64_t whole)
{
    return 100.0 * double(part) / double(whole);
}

bool beats(const RoundRecord &round, const BestRound &best)
{
    // On equal scores the earlier round wins, so a later tie never replaces the best.
    return round.score > best.score || (round.score == best.score && round.ended < best.ended);
}

} // namespace

Summaries summariesOf(const QList<RoundRecord> &records)
{
    Summaries summaries;
    for (const RoundRecord &record : records)
        summaries.add(record);
    return summaries;
}

void Summaries::add(const RoundRecord &record)
{
    const int index = speedIndex(record.speed);
    if (index >= 0) add(m_speeds[index], record);
}

void Summaries::add(Running &running, const RoundRecord &record)
{
    SpeedSummary &summary = running.summary;
    ++summary.rounds;
    summary.cleared += record.end == RoundEnd::Cleared ? 1 : 0;
    summary.secondsPlayed += record.seconds;
    running.scoreSum += record.score;
    for (int colour = 0; colour < ColourCount; ++colour)
        summary.hits[colour] += record.hits[colour];
    summary.misses += record.misses;
    // The first round of a speed always becomes its best.
    if (!summary.best || beats(record, *summary.best)) summary.best = BestRound{record.score, record.ended};

    if (const std::optional<int> tenths = record.accuracyTenths()) {
        // The best comes from the rounded tenths, so two of three is 66.7 rather than 66.666…
        const double accuracy = *tenths / 10.0;
        // value_or(accuracy) lets the first accuracy stand as its own best.
        summary.bestAccuracy = std::max(summary.bestAccuracy.value_or(accuracy), accuracy);
        running.hitsOfClicks += record.totalHits();
        running.clicks += record.clicks();
    }

    // The last scores: this one takes the place of the oldest.
    running.lastSum += record.score - running.last[running.lastAt];
    running.last[running.lastAt] = record.score;
    running.lastAt = (running.lastAt + 1) % RunningAverageRounds;
    // rounds has already been counted for this round, so the window is 1 to 10.
    const qsizetype inWindow = std::min<qsizetype>(summary.rounds, RunningAverageRounds);
    summary.series << ScorePoint{summary.rounds, record.ended, record.score, mean(running.lastSum, inWindow)};
    // Once past SeriesRounds points, the oldest is dropped, so the series keeps the latest.
    if (summary.series.size() > SeriesRounds) summary.series.removeFirst();
}

void Summaries::start(Speed speed, const SpeedTotals &totals, const QList<RoundRecord> &lastRounds)
{
    const int index = speedIndex(speed);
    if (index < 0) return;
    // The last rounds are added as add() adds them, numbered on from the
    // rounds before them, for the series and the last scores. The running
    // averages of the first few lack the scores before them, but those
    // rounds come before the series' first.
    Running running;
    // Numbering starts so that the last round gets totals.rounds: with 1500 rounds and 1009 last
    // rounds it starts at 491, and the first added is round 492. The floor of 0 covers more last
    // rounds than totals.
    running.summary.rounds = std::max<qsizetype>(0, totals.rounds - lastRounds.size());
    for (const RoundRecord &record : lastRounds)
        add(running, record);
    // Every other figure is of all the rounds.
    SpeedSummary &summary = running.summary;
    // The sums built from the replay are replaced by the totals; only the series and the
    // last-score ring come from the replay.
    summary.rounds = totals.rounds;
    summary.cleared = totals.cleared;
    summary.secondsPlayed = totals.secondsPlayed;
    summary.hits = totals.hits;
    summary.misses = totals.misses;
    summary.best = totals.best;
    summary.bestAccuracy = totals.bestAccuracy;
    running.scoreSum = totals.scoreSum;
    running.hitsOfClicks = totals.hitsOfClicks;
    running.clicks = totals.clicks;
    // Whatever the speed held before is replaced.
    m_speeds[index] = std::move(running);
}

SpeedSummary Summaries::summary(Speed speed) const
{
    const int index = speedIndex(speed);
    SpeedSummary summary;
    // An unknown speed yields an empty summary that names the speed.
    if (index >= 0) summary = m_speeds[index].summary;
    summary.speed = speed;
    if (index < 0) return summary;
    const Running &running = m_speeds[index];
    // Without a round the averages and the accuracy stay none.
    if (summary.rounds == 0) return summary;
    summary.averageScore = mean(running.scoreSum, summary.rounds);
    // The last-score sum is over min(rounds, 10) scores, as filled in by add().
    summary.lastTenAverage = mean(running.lastSum, std::min<qsizetype>(summary.rounds, RunningAverageRounds));
    // Rounds without a click add nothing to either sum, so the accuracy is over the rounds that
    // had one.
    if (running.clicks > 0) summary.accuracy = percent(running.hitsOfClicks, running.clicks);
    return summary;
}

std::array<SpeedRow, 3> Summaries::speedRows() const
{
    std::array<SpeedRow, 3> rows;
    for (std::size_t i = 0; i < PlayedSpeeds.size(); ++i) {
        const SpeedSummary figures = summary(PlayedSpeeds[i]);
        std::optional<std::int32_t> best;
        if (figures.best) best = figures.best->score;
        rows[i] = SpeedRow{PlayedSpeeds[i], figures.rounds, best, figures.averageScore};
    }
    return rows;
}

SpeedSummary summarize(const QList<RoundRecord> &records, Speed speed)
{
    // Every speed is summed to give one of them.
    return summariesOf(records).summary(speed);
}

std::array<SpeedRow, 3> speedRows(const QList<RoundRecord> &records)
{
    return summariesOf(records).speedRows();
}

} // namespace progress
