// Rounds played with the comfort settings beside the game's own: a history of
// both kinds, their summaries apart, and what tells two of those apart.
#pragma once

#include "history/report.h"
#include "history/roundrow.h"
#include "history/settings.h"
#include "tests/progress/histories.h"

#include <QList>

#include <algorithm>

namespace played {

// `round` played with `settings`, its seconds and bonus as a round of that
// length can have them: the whole length when the clock ended it, at most
// that when cleared; a round the clock never ends is cleared with no bonus.
inline history::RoundRow playedWith(progress::RoundRecord round, const history::RoundSettings &settings)
{
    const int length = settings.roundSeconds;
    if (length == history::Untimed) {
        round.end = progress::RoundEnd::Cleared;
        round.seconds += 3600;
        round.bonus = 0;
    } else if (round.end == progress::RoundEnd::Clock) {
        round.seconds = length;
    } else {
        round.seconds = std::min(round.seconds, length - 1);
        round.bonus = (length - round.seconds) * 100;
    }
    return {round, settings};
}

// The rounds, most of them played with settings: each of the ways a round is
// assisted in turn, and rounds of the colour-safe palette alone, which are
// standard.
inline QList<history::RoundRow> withSettings(const QList<progress::RoundRecord> &rounds)
{
    using history::RoundSettings;
    RoundSettings colourSafe;
    colourSafe.colourSafe = true;
    RoundSettings tenMinutes;
    tenMinutes.roundSeconds = 600;
    RoundSettings untimed;
    untimed.roundSeconds = history::Untimed;
    RoundSettings largeStill;
    largeStill.discSizePercent = 400;
    largeStill.discSpeedPercent = 0;
    RoundSettings halfMinuteSlower;
    halfMinuteSlower.roundSeconds = 30;
    halfMinuteSlower.discSpeedPercent = 75;
    RoundSettings missesFree;
    missesFree.missesFree = true;
    missesFree.colourSafe = true;
    RoundSettings practice;
    practice.practice = true;
    const QList<RoundSettings> cycle{{},         tenMinutes,       colourSafe, untimed, {},
                                     largeStill, halfMinuteSlower, missesFree, practice};
    QList<history::RoundRow> rows;
    for (qsizetype i = 0; i < rounds.size(); ++i)
        rows << playedWith(rounds[i], cycle[i % cycle.size()]);
    return rows;
}

inline QList<history::RoundRow> standard(const QList<progress::RoundRecord> &rounds)
{
    QList<history::RoundRow> rows;
    for (const progress::RoundRecord &round : rounds)
        rows << history::RoundRow{round, {}};
    return rows;
}

// The summaries of each kind of `rows`, in their order.
inline history::KindSummaries summariesOf(const QList<history::RoundRow> &rows)
{
    history::KindSummaries summaries;
    for (const history::RoundRow &row : rows)
        summaries.of(row.settings.kind()).add(row.round);
    return summaries;
}

// The first figure in which `actual` differs from `expected`, with its kind;
// empty when none does.
inline QString difference(const history::KindSummaries &actual, const history::KindSummaries &expected)
{
    if (QString standard = histories::difference(actual.standard, expected.standard); !standard.isEmpty())
        return QStringLiteral("standard rounds: ") + standard;
    if (QString assisted = histories::difference(actual.assisted, expected.assisted); !assisted.isEmpty())
        return QStringLiteral("assisted rounds: ") + assisted;
    return {};
}

// The export's first line: the columns of rounds.csv, then the settings'.
inline QByteArray exportHeader()
{
    return progress::headerLine().chopped(1)
        + ",disc_size_percent,disc_speed_percent,round_seconds,misses_free,colour_safe,practice\n";
}

// `line` of rounds.csv as the export writes it, the round's settings after
// it: by default the game's own play.
inline QByteArray exportLine(const QByteArray &line, const QByteArray &settings = "100,100,60,0,0,0")
{
    return line.chopped(1) + ',' + settings + '\n';
}

} // namespace played
