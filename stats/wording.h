// The Statistics window's figures and sentences in words.
#pragma once

#include "history/report.h"
#include "speed/speed.h"
#include "progress/summary.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>

namespace stats {

class Wording final {
    Q_DECLARE_TR_FUNCTIONS(Statistics)

public:
    // The speed as the player reads it; the files keep the English word.
    static QString speedName(Speed speed);
    // "45 s", "12 min 5 s", "2 h 3 min".
    static QString duration(std::int64_t seconds);
    // A score, an average (rounded) or an accuracy ("87.5 %"); "–" for none.
    static QString score(std::optional<double> value);
    // A count or a score as the player's locale writes numbers ("42,470" in
    // American English, "42.470" in German, "42470" in the C locale).
    static QString number(std::int64_t value);
    static QString accuracy(std::optional<double> percent);
    // "42470 on 13/12/2026" in the player's date format; "–" for none.
    static QString best(const std::optional<progress::BestRound> &best);
    // Whether the scores go up or down: the average of the last rounds (at
    // most ten) against the same number before them. None below two rounds.
    static QString trend(const QList<progress::ScorePoint> &series);
    // The score chart in a sentence, for a screen reader: "Fast, last 20
    // rounds: best 42470 on 13 December, average 31200, rising."
    static QString scoreChartSummary(const progress::SpeedSummary &summary);
    // The hits chart in a sentence: "Hits per colour at Fast: black 12, ...".
    static QString hitsChartSummary(const progress::SpeedSummary &summary);
    // The round just played (`score`) against the rounds of its speed and
    // kind before it (`before`): a new personal best when it beats theirs,
    // and its score against the average of their last ten, or fewer; the
    // first round at its speed when there were none.
    static QString lastRound(std::int32_t score, const progress::SpeedSummary &before);
    // What the window says instead of charts before the first round at a speed.
    static QString noRounds(Speed speed);
    // "5 rounds hold values the game never stores and are left out"; empty
    // for none.
    static QString badRows(qsizetype count);
    // What stands in the way of the history, as the end of "The history
    // cannot be read: ..."; empty for none.
    static QString historyProblem(history::Problem problem);
    // The rounds the history has not taken yet, and why.
    static QString roundsWaiting(int count, const QString &why);
    // A damaged history moved aside and a new one begun.
    static QString movedAside(const QString &path);
    // The rounds of rounds.csv brought into the history.
    static QString imported(const history::ImportNote &note);
    // The five disc colours' names, black to red.
    static QString colourName(int colour);
};

} // namespace stats
