// The Statistics window's figures and sentences in words.
#include "stats/wording.h"

#include "i18n/language.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace stats {

namespace {

// Shown in place of any figure that has no value.
const QString None = u"\u2013"_s;

// A rise or fall of less than this share of the earlier average is steady.
constexpr double SteadyShare = 0.05;

// The range must not be empty. Both callers make sure it is: trend needs half of at least 1, and
// scoreChartSummary checks for an empty series first.
double meanScore(QList<progress::ScorePoint>::const_iterator from, QList<progress::ScorePoint>::const_iterator to)
{
    const double sum
        = std::accumulate(from, to, 0.0, [](double total, const progress::ScorePoint &p) { return total + p.score; });
    return sum / double(to - from);
}

// Whether `score` beats the best of the rounds before it: a first round
// beats nothing, and a tie is no new best.
bool isNewBest(std::int32_t score, const progress::SpeedSummary &before)
{
    // A summary with no best gives false.
    return before.best && score > before.best->score;
}

} // namespace

QString Wording::speedName(Speed speed)
{
    return ::speedName(speed);
}

QString Wording::duration(std::int64_t seconds)
{
    // Past an hour the seconds are dropped. For example, 3725 s gives 3725/3600 = 1 h and
    // 3725%3600/60 = 2 min, so "1 h 2 min".
    if (seconds < 60) return tr("%1 s").arg(seconds);
    if (seconds < 3600) return tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    return tr("%1 h %2 min").arg(seconds / 3600).arg(seconds % 3600 / 60);
}

QString Wording::score(std::optional<double> value)
{
    // std::llround rounds halves away from zero, so 87.5 is shown as 88.
    return value ? number(std::llround(*value)) : None;
}

QString Wording::number(std::int64_t value)
{
    return i18n::numberLocale().toString(qlonglong(value));
}

QString Wording::accuracy(std::optional<double> percent)
{
    // One decimal in the default QLocale, whereas number() uses i18n::numberLocale().
    return percent ? tr("%1 %").arg(QLocale().toString(*percent, 'f', 1)) : None;
}

QString Wording::best(const std::optional<progress::BestRound> &best)
{
    if (!best) return None;
    // Only the date of the round's end is shown, in the short format.
    return tr("%1 on %2").arg(number(best->score), QLocale().toString(best->ended.date(), QLocale::ShortFormat));
}

QString Wording::trend(const QList<progress::ScorePoint> &series)
{
    // The window is at most RunningAverageRounds and at most half the series. For example, 7
    // rounds with a larger limit give half = 3: the last 3 rounds against the 3 before them, and
    // the first round is ignored. A single round gives half = 0 and no trend.
    const qsizetype half = std::min<qsizetype>(progress::RunningAverageRounds, series.size() / 2);
    if (half < 1) return {};
    const auto end = series.cend();
    const double recent = meanScore(end - half, end);
    const double before = meanScore(end - 2 * half, end - half);
    // The margin is 5 % of the earlier mean but never below 1. For example, an earlier mean of
    // 30000 gives 1500, so a recent mean of 31200 (+1200) is still "steady".
    const double steady = std::max(1.0, std::abs(before) * SteadyShare);
    if (recent - before > steady) return tr("rising");
    if (before - recent > steady) return tr("falling");
    return tr("steady");
}

QString Wording::scoreChartSummary(const progress::SpeedSummary &summary)
{
    // With no rounds, the sentence is the same one the window shows instead of charts.
    if (summary.series.isEmpty()) return noRounds(summary.speed);
    const qsizetype shown = summary.series.size();
    const QString rounds = shown == 1 ? tr("%1, last round").arg(speedName(summary.speed))
                                      : tr("%1, last %2 rounds").arg(speedName(summary.speed)).arg(shown);
    QString sentence
        = tr("%1: best %2, average %3")
              .arg(rounds, best(summary.best), score(meanScore(summary.series.cbegin(), summary.series.cend())));
    const QString direction = trend(summary.series);
    // trend gives an empty string below two rounds, so no direction is added.
    if (!direction.isEmpty()) sentence += tr(", %1").arg(direction);
    return sentence + u'.';
}

QString Wording::hitsChartSummary(const progress::SpeedSummary &summary)
{
    QStringList parts;
    // Counts are taken by index 0..ColourCount-1, in the same order as colourName's names.
    for (int colour = 0; colour < progress::ColourCount; ++colour)
        parts << tr("%1 %2").arg(colourName(colour)).arg(summary.hits[colour]);
    return tr("Hits per colour at %1: %2; accuracy %3.")
        .arg(speedName(summary.speed), parts.join(u", "_s), accuracy(summary.accuracy));
}

QString Wording::lastRound(std::int32_t score, const progress::SpeedSummary &before)
{
    const QString played = number(score);
    // With no earlier rounds there is nothing to compare, so only the score is given.
    if (before.rounds == 0) return tr("Your first round at %1: %2.").arg(speedName(before.speed), played);
    const qsizetype counted = std::min<qsizetype>(before.rounds, progress::RunningAverageRounds);
    // With no average the gap is 0. Otherwise the difference is rounded: for example, 31200
    // against 30000.4 gives 1199.6, which becomes 1200.
    const std::int64_t gap = std::llround(score - before.lastTenAverage.value_or(score));
    // The direction is carried by the wording, so only the size of the gap is shown.
    const QString apart = number(std::abs(gap));
    const QString last = number(counted);
    // A new best is checked before the gap, so it takes the best-round wording even when the gap
    // is small.
    if (isNewBest(score, before)) {
        // Above every round before it, so above their average too.
        if (counted == 1) return tr("New personal best: %1! %2 above your last round.").arg(played, apart);
        return tr("New personal best: %1! %2 above your average of the last %3 rounds.").arg(played, apart, last);
    }
    // Above a single round before it is a new best.
    if (counted == 1) {
        if (gap < 0) return tr("This round: %1, %2 below your last round.").arg(played, apart);
        return tr("This round: %1, the same as your last round.").arg(played);
    }
    // These use the rounded gap, so a difference under 0.5 is worded as the same.
    if (gap > 0) return tr("This round: %1, %2 above your average of the last %3 rounds.").arg(played, apart, last);
    if (gap < 0) return tr("This round: %1, %2 below your average of the last %3 rounds.").arg(played, apart, last);
    return tr("This round: %1, the same as your average of the last %2 rounds.").arg(played, last);
}

QString Wording::noRounds(Speed speed)
{
    return tr("No rounds at %1 yet. Play one, and how it went shows up here.").arg(speedName(speed));
}

QString Wording::badRows(qsizetype count)
{
    // Empty for none, so that the caller can leave the line out.
    if (count == 0) return {};
    if (count == 1) return tr("1 round of the history holds values the game never stores and is left out");
    return tr("%1 rounds of the history hold values the game never stores and are left out").arg(number(count));
}

QString Wording::historyProblem(history::Problem problem)
{
    using history::Problem;
    // Problem::None, and any value not listed, end with the empty string.
    switch (problem) {
    case Problem::None:
        break;
    case Problem::NotARegularFile:
        return tr("the history's file is not a regular file");
    case Problem::Damaged:
        return tr("the history's file is damaged");
    case Problem::TooNew:
        return tr("the history was written by a newer version of Tarvolen");
    case Problem::ReadOnly:
        return tr("the history's file cannot be written");
    case Problem::Busy:
        return tr("another program is using the history");
    case Problem::DiskFull:
        return tr("the disk is full");
    case Problem::CannotOpen:
        return tr("the history's file cannot be opened");
    case Problem::Failed:
        return tr("the history's database reported an error");
    }
    return {};
}

QString Wording::roundsWaiting(int count, const QString &why)
{
    // Only a count of exactly 1 takes the singular; 0 takes the plural.
    if (count == 1) return tr("1 round could not be saved yet: %1. The game keeps trying while it runs.").arg(why);
    return tr("%1 rounds could not be saved yet: %2. The game keeps trying while it runs.").arg(number(count), why);
}

QString Wording::movedAside(const QString &path)
{
    return tr("The history was damaged. It was moved to %1 and a new one was begun.")
        .arg(QDir::toNativeSeparators(path));
}

QString Wording::imported(const history::ImportNote &note)
{
    // The import sentence is always there. The bad-lines sentence is added only when at least one
    // line was left out.
    QStringList sentences{note.rounds == 1
                              ? tr("1 round was brought in from rounds.csv, which is kept as rounds.csv.imported.")
                              : tr("%1 rounds were brought in from rounds.csv, which is kept as rounds.csv.imported.")
                                    .arg(number(note.rounds))};
    if (note.badLines == 1) sentences << tr("1 line of it could not be read and was left out.");
    if (note.badLines > 1)
        sentences << tr("%1 lines of it could not be read and were left out.").arg(number(note.badLines));
    return sentences.join(u' ');
}

QString Wording::colourName(int colour)
{
    // The indices follow the order of the hits array. Anything outside 0..4 gives an empty name.
    switch (colour) {
    case 0:
        return tr("black");
    case 1:
        return tr("blue");
    case 2:
        return tr("green");
    case 3:
        return tr("yellow");
    case 4:
        return tr("red");
    }
    return {};
}

} // namespace stats
