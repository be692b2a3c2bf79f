// A made-up history with every press, for the screenshots of the Statistics
// window's views: two months of rounds by the insight tests' simulated
// player, who grows surer of every disc but the red one, presses a little
// behind the moving discs and misses most in the field's top left. Stored
// into the history of the data folder XDG_DATA_HOME names, its rounds ending
// up to now.
//
//     tarvolen_demo_history
#include "history/database.h"
#include "history/rounds.h"
#include "history/sql.h"
#include "progress/roundtally.h"
#include "tests/insight/simulatedplayer.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int Days = 60;

// The round's counts and gaps between hits as the game's tally keeps them,
// its presses fed to it at their times.
void tally(insight::Round &round)
{
    std::int64_t now = 0;
    progress::RoundTally tally([&now] { return now; });
    for (const progress::ClickRecord &click : round.clicks) {
        now = click.ms;
        if (click.hit)
            tally.hit(click.disc / progress::TargetsPerColour, click);
        else
            tally.miss(click);
    }
    const progress::RoundRecord counted = tally.record();
    round.record.hits = counted.hits;
    round.record.misses = counted.misses;
    round.record.meanGapMs = counted.meanGapMs;
    round.record.shortestGapMs = counted.shortestGapMs;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const history::Opened opened = history::openDatabase(history::databasePath());
    if (!opened.connection) {
        std::fprintf(stderr, "cannot open the history: %s\n", qPrintable(opened.outcome.detail));
        return 1;
    }
    const QSqlDatabase db = opened.connection->database();
    history::sql::Transaction transaction(db, history::sql::Transaction::Write);
    history::RoundInserter inserter(db);
    const QDateTime now = QDateTime::currentDateTime();
    int stored = 0;
    for (int daysAgo = Days - 1; daysAgo >= 0; --daysAgo) {
        // A day off now and then, and more rounds on some days.
        if (daysAgo % 9 == 4) continue;
        const double practised = double(Days - daysAgo) / Days;
        simulated::Plan plan;
        plan.hitRate = {0.72 + 0.2 * practised, 0.7 + 0.2 * practised, 0.68 + 0.2 * practised, 0.66 + 0.2 * practised,
                        0.5 + 0.05 * practised};
        plan.lagPx = -3;
        plan.missArea = QRect(0, 0, 150, 150);
        // Slow enough that most rounds end by the clock.
        plan.pressGapMs = {1500, 3900};
        simulated::Player player(plan, quint32(daysAgo + 1));
        const QDateTime evening = now.addDays(-daysAgo).addSecs(-3600);
        QList<insight::Round> rounds = player.history(2 + daysAgo * 7 % 5);
        for (qsizetype i = 0; i < rounds.size(); ++i) {
            insight::Round &round = rounds[i];
            round.record.ended = evening.addSecs(-600 * (rounds.size() - 1 - i));
            tally(round);
            history::Outcome outcome;
            if (!inserter.insert(round.record, round.clicks, {}, &outcome)) {
                std::fprintf(stderr, "cannot store a round: %s\n", qPrintable(outcome.detail));
                return 1;
            }
            ++stored;
        }
    }
    if (const history::Outcome committed = transaction.commit(); !committed.ok()) {
        std::fprintf(stderr, "cannot store the rounds: %s\n", qPrintable(committed.detail));
        return 1;
    }
    std::printf("%d rounds stored\n", stored);
    return 0;
}
