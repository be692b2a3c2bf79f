// The insight figures of the Statistics window read from a long history:
// the rounds of a period with their presses, and the figures reckoned from
// them, as the history's thread does. Prints one JSON object.
//
//     bench_insightread ROUNDS PRESSES_PER_ROUND
#include "bench/historystore.h"
#include "history/insightread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 5;

struct Timed {
    double readMs = 0;
    double figuresMs = 0;
    qsizetype rounds = 0;
};

Timed timedRead(const QSqlDatabase &db, const history::InsightQuery &query)
{
    QElapsedTimer clock;
    clock.start();
    history::Outcome outcome;
    const std::optional<history::InsightRounds> read = history::readInsightRounds(db, query, &outcome);
    Timed timed;
    timed.readMs = double(clock.nsecsElapsed()) / 1e6;
    if (!read) return timed;
    clock.restart();
    insight::InsightOptions options;
    options.today = query.now.date();
    const insight::Insight figures = insight::insightOf(read->rounds, read->previous, options);
    timed.figuresMs = double(clock.nsecsElapsed()) / 1e6;
    // The figures' own count of rounds, so that reckoning them is not left out.
    timed.rounds = figures.throughput.size();
    return timed;
}

QJsonObject medianOf(const QSqlDatabase &db, history::Period period)
{
    const history::InsightQuery query{Speed::Slow, history::RoundKind::Standard, period, QDateTime::currentDateTime()};
    std::vector<Timed> runs;
    for (int run = 0; run < Runs; ++run)
        runs.push_back(timedRead(db, query));
    const auto median = [&runs](double Timed::*field) {
        std::vector<double> values;
        for (const Timed &timed : runs)
            values.push_back(timed.*field);
        std::nth_element(values.begin(), values.begin() + Runs / 2, values.end());
        return values[Runs / 2];
    };
    return {{QStringLiteral("rounds_read"), double(runs.front().rounds)},
            {QStringLiteral("read_ms"), median(&Timed::readMs)},
            {QStringLiteral("figures_ms"), median(&Timed::figuresMs)}};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: bench_insightread ROUNDS PRESSES_PER_ROUND\n");
        return 2;
    }
    QTemporaryDir folder;
    history::Opened opened = history::openDatabase(folder.filePath(QStringLiteral("history.sqlite")));
    if (!opened.connection) return 1;
    QElapsedTimer clock;
    clock.start();
    if (!fillHistory(*opened.connection, args[1].toInt(), args[2].toInt()).ok()) return 1;
    const double fillSeconds = double(clock.elapsed()) / 1000;
    const QSqlDatabase db = opened.connection->database();
    QJsonObject all{{QStringLiteral("rounds"), args[1].toInt()},
                    {QStringLiteral("presses_per_round"), args[2].toInt()},
                    {QStringLiteral("fill_s"), fillSeconds},
                    {QStringLiteral("last_100_rounds"), medianOf(db, history::Period::LastHundredRounds)},
                    {QStringLiteral("all_rounds"), medianOf(db, history::Period::AllRounds)}};
    std::printf("%s\n", QJsonDocument(all).toJson(QJsonDocument::Compact).constData());
    return 0;
}
