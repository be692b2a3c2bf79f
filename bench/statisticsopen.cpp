// The Statistics window on a long history.
#include "bench/statisticsopen.h"

#include "bench/historystore.h"
#include "bench/samples.h"
#include "bench/summary.h"
#include "history/database.h"
#include "history/keeper.h"
#include "stats/statistics.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <vector>

namespace {

constexpr int Opens = 10;
constexpr int AddedRounds = 50;

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// The window made, its figures read and shown, and painted once; its time.
std::optional<double> timedOpen()
{
    QElapsedTimer clock;
    clock.start();
    Statistics *window = Statistics::instance();
    QSignalSpy shown(window, &Statistics::historyShown);
    if (window->isReading() && !shown.wait(60000)) return std::nullopt;
    window->grab();
    return msSince(clock);
}

// This process's peak resident memory in MB (VmHWM).
double peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

QJsonObject failed(const QString &why)
{
    return {{QStringLiteral("error"), why}};
}

} // namespace

QJsonObject measureStatisticsOpen(int rounds, int pressesPerRound)
{
    QTemporaryDir data;
    if (!data.isValid()) return failed(QStringLiteral("no data folder"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    if (rounds > 0) {
        const history::Opened opened = history::openDatabase(history::databasePath());
        if (!opened.connection) return failed(opened.outcome.detail);
        if (const history::Outcome filled = fillHistory(*opened.connection, rounds, pressesPerRound); !filled.ok())
            return failed(filled.detail);
    }

    // The first time loads Qt SQL and opens the database; the others find
    // them ready, as a player's second look does.
    std::vector<double> later;
    const std::optional<double> first = timedOpen();
    if (!first) return failed(QStringLiteral("the figures never came"));
    for (int i = 1; i < Opens; ++i) {
        delete Statistics::existing();
        const std::optional<double> ms = timedOpen();
        if (!ms) return failed(QStringLiteral("the figures never came"));
        later.push_back(*ms);
    }

    Statistics *window = Statistics::existing();
    std::vector<double> addMs;
    for (int n = 0; n < AddedRounds; ++n) {
        const progress::RoundRecord round = sampleRound(rounds + n);
        QElapsedTimer clock;
        clock.start();
        window->addRound(round, history::RoundSettings{}); // a standard round
        window->grab();
        addMs.push_back(msSince(clock));
    }
    delete window;
    return {{QStringLiteral("rounds"), rounds},
            {QStringLiteral("first_open_ms"), *first},
            {QStringLiteral("open_ms"), summarise(later)},
            {QStringLiteral("add_round_ms"), summarise(addMs)},
            {QStringLiteral("peak_mb"), peakMb()}};
}
