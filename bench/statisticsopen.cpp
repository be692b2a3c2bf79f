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

#include <functional>
#include <map>
#include <vector>

namespace {

constexpr int Opens = 10;
constexpr int AddedRounds = 50;

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// Waits for `spy`'s signal unless it came already.
bool came(QSignalSpy &spy)
{
    return !spy.isEmpty() || spy.wait(60000);
}

struct Open {
    double figuresMs = 0; // its figures and charts read, shown and painted
    double everyViewMs = 0; // the insight views' too
};

// The window made, its figures read and shown, and painted; then the
// insight figures of every view read, shown and painted.
std::optional<Open> timedOpen()
{
    QElapsedTimer clock;
    clock.start();
    Statistics *window = Statistics::instance();
    QSignalSpy figures(window, &Statistics::historyShown);
    QSignalSpy views(window, &Statistics::insightShown);
    Open open;
    if (!came(figures)) return std::nullopt;
    window->grab();
    open.figuresMs = msSince(clock);
    if (!came(views)) return std::nullopt;
    window->grab();
    open.everyViewMs = msSince(clock);
    return open;
}

// The time from a choice to its views read, shown and painted.
std::optional<double> timedChoice(Statistics *window, const std::function<void()> &choose)
{
    QSignalSpy views(window, &Statistics::insightShown);
    QElapsedTimer clock;
    clock.start();
    choose();
    if (!came(views)) return std::nullopt;
    window->grab();
    return msSince(clock);
}

// Each period chosen in turn, three times, and each speed; the medians of
// each period and the summary of the speeds.
std::optional<QJsonObject> timedSwitches(Statistics *window)
{
    std::map<history::Period, std::vector<double>> periods;
    for (int pass = 0; pass < 3; ++pass)
        for (history::Period period : history::Periods) {
            if (period == window->shownPeriod()) continue;
            const std::optional<double> ms = timedChoice(window, [&] { window->showPeriod(period); });
            if (!ms) return std::nullopt;
            periods[period].push_back(*ms);
        }
    window->showPeriod(history::Period::LastHundredRounds);
    std::vector<double> speeds;
    for (int pass = 0; pass < 3; ++pass)
        for (Speed speed : PlayedSpeeds) {
            if (speed == window->shownSpeed()) continue;
            const std::optional<double> ms = timedChoice(window, [&] { window->showSpeed(speed); });
            if (!ms) return std::nullopt;
            speeds.push_back(*ms);
        }
    QJsonObject byPeriod;
    for (const auto &[period, ms] : periods)
        byPeriod.insert(QString::number(int(period)), summarise(ms)[QStringLiteral("median")]);
    return QJsonObject{{QStringLiteral("period_ms"), byPeriod}, {QStringLiteral("speed_ms"), summarise(speeds)}};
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

QJsonObject measureStatisticsOpen(int rounds, int pressesPerRound, int pressedRounds)
{
    QTemporaryDir data;
    if (!data.isValid()) return failed(QStringLiteral("no data folder"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    if (rounds > 0) {
        const history::Opened opened = history::openDatabase(history::databasePath());
        if (!opened.connection) return failed(opened.outcome.detail);
        // Up to a minute ago, so that the periods of days and the calendar
        // hold what they would for a player who played every day.
        const HistoryShape shape{rounds, pressesPerRound, pressedRounds, QDateTime::currentDateTime().addSecs(-60)};
        if (const history::Outcome filled = fillHistory(*opened.connection, shape); !filled.ok())
            return failed(filled.detail);
    }

    // The first time loads Qt SQL and opens the database; the others find
    // them ready, as a player's second look does.
    std::vector<double> later;
    std::vector<double> laterEveryView;
    const std::optional<Open> first = timedOpen();
    if (!first) return failed(QStringLiteral("the figures never came"));
    for (int i = 1; i < Opens; ++i) {
        delete Statistics::existing();
        const std::optional<Open> open = timedOpen();
        if (!open) return failed(QStringLiteral("the figures never came"));
        later.push_back(open->figuresMs);
        laterEveryView.push_back(open->everyViewMs);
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
    // Before the switches, which hold a period's rounds with every press.
    const double peak = peakMb();
    const std::optional<QJsonObject> switches = timedSwitches(window);
    if (!switches) return failed(QStringLiteral("the views never came"));
    delete window;
    return {{QStringLiteral("rounds"), rounds},
            {QStringLiteral("first_open_ms"), first->figuresMs},
            {QStringLiteral("open_ms"), summarise(later)},
            {QStringLiteral("first_open_every_view_ms"), first->everyViewMs},
            {QStringLiteral("open_every_view_ms"), summarise(laterEveryView)},
            {QStringLiteral("switch"), *switches},
            {QStringLiteral("add_round_ms"), summarise(addMs)},
            {QStringLiteral("peak_mb"), peak}};
}
