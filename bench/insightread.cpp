// The insight figures of the Statistics window read from a long history, as
// the history's thread reads and reckons them for each period: the rounds
// with their presses, the figures, and the days of the last year. Prints
// one JSON object.
//
//     bench_insightread ROUNDS PRESSES_PER_ROUND [PRESSED_ROUNDS]
//
// The rounds end 70 seconds apart up to now; only the latest PRESSED_ROUNDS
// have presses when it is given, as in a history begun with an import of
// rounds.csv.
#include "bench/historystore.h"
#include "bench/summary.h"
#include "history/insightread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 7;

QJsonObject timedPeriod(const QSqlDatabase &db, history::Period period, const QDateTime &now)
{
    const history::InsightQuery query{Speed::Slow, history::RoundKind::Standard, period, now};
    std::vector<double> ms;
    qsizetype rounds = 0;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        const history::InsightReport report = history::readInsight(db, query);
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!report.outcome.ok()) return {{QStringLiteral("error"), report.outcome.detail}};
        rounds = report.rounds;
    }
    QJsonObject timed = summarise(ms);
    timed.insert(QStringLiteral("rounds_read"), double(rounds));
    return timed;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 4) {
        std::fprintf(stderr, "usage: bench_insightread ROUNDS PRESSES_PER_ROUND [PRESSED_ROUNDS]\n");
        return 2;
    }
    QTemporaryDir folder;
    history::Opened opened = history::openDatabase(folder.filePath(QStringLiteral("history.sqlite")));
    if (!opened.connection) return 1;
    const QDateTime now = QDateTime::currentDateTime();
    const HistoryShape shape{args[1].toInt(), args[2].toInt(), args.size() == 4 ? args[3].toInt() : -1,
                             now.addSecs(-60)};
    QElapsedTimer clock;
    clock.start();
    if (!fillHistory(*opened.connection, shape).ok()) return 1;
    const double fillSeconds = double(clock.elapsed()) / 1000;
    const QSqlDatabase db = opened.connection->database();
    QJsonObject all{{QStringLiteral("rounds"), shape.rounds},
                    {QStringLiteral("presses_per_round"), shape.pressesPerRound},
                    {QStringLiteral("pressed_rounds"), shape.pressedRounds},
                    {QStringLiteral("fill_s"), fillSeconds}};
    for (const auto &[name, period] :
         {std::pair{"last_10_rounds", history::Period::LastTenRounds},
          std::pair{"last_100_rounds", history::Period::LastHundredRounds},
          std::pair{"last_7_days", history::Period::LastWeek}, std::pair{"last_30_days", history::Period::LastMonth},
          std::pair{"all_rounds", history::Period::AllRounds}})
        all.insert(QLatin1String(name), timedPeriod(db, period, now));
    std::printf("%s\n", QJsonDocument(all).toJson(QJsonDocument::Compact).constData());
    return 0;
}
