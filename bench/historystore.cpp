// The round history's database measured.
#include "bench/historystore.h"

#include "bench/samples.h"
#include "bench/summary.h"
#include "history/database.h"
#include "history/recorder.h"
#include "history/rounds.h"
#include "history/sql.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int PressesPerRound = 60;
constexpr int StoredRounds = 400;
constexpr int ComparedRounds = 300;

// A round of `PressesPerRound` presses, all of them charged but its hits.
progress::RoundRecord roundOfPresses(int n)
{
    progress::RoundRecord round = sampleRound(n);
    round.misses = PressesPerRound - round.totalHits();
    return round;
}

// The presses of a round, a hit now and then among the misses.
QList<progress::ClickRecord> presses(int n)
{
    QList<progress::ClickRecord> all;
    for (int i = 0; i < PressesPerRound; ++i)
        all.append({.ms = 900 * i + n % 100,
                    .x = 40 + (37 * i + n) % 560,
                    .y = 30 + (53 * i + n) % 380,
                    .hit = i % 4 == 0,
                    .disc = i % 20,
                    .discSize = 20 + 8 * (i % 5),
                    .discX = 300.5 - i,
                    .discY = 200.25 + i,
                    .distance = 12.5 + i % 7,
                    .discDx = 1 - i % 3,
                    .discDy = i % 2 == 0 ? 2 : -2});
    return all;
}

// The data folder for this process, beside the benchmark on the disk the
// build is on (a temporary folder may be held in memory, where a sync costs
// nothing); none when it cannot be made, so that the player's own history is
// never used instead.
std::unique_ptr<QTemporaryDir> dataFolder()
{
    auto dir = std::make_unique<QTemporaryDir>(QCoreApplication::applicationDirPath()
                                               + QStringLiteral("/history-data-XXXXXX"));
    if (!dir->isValid()) return nullptr;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir->path()));
    return dir;
}

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

QJsonObject withP95(const std::vector<double> &ms)
{
    QJsonObject result = summarise(ms);
    result.insert(QStringLiteral("p95"), percentile(ms, 0.95));
    return result;
}

// Stores the round numbered `n` with its presses; its time in `ms`.
bool timedStore(const history::Connection &connection, int n, std::vector<double> &ms)
{
    const progress::RoundRecord round = roundOfPresses(n);
    const QList<progress::ClickRecord> clicks = presses(n);
    QElapsedTimer clock;
    clock.start();
    const bool stored = history::store(connection.database(), round, clicks).outcome.ok();
    ms.push_back(msSince(clock));
    return stored;
}

} // namespace

history::Outcome fillHistory(const history::Connection &connection, const HistoryShape &shape)
{
    const QSqlDatabase db = connection.database();
    history::sql::Transaction transaction(db, history::sql::Transaction::Write);
    if (!transaction.begun().ok()) return transaction.begun();
    history::RoundInserter inserter(db);
    history::Outcome outcome;
    const int firstPressed = shape.pressedRounds < 0 ? 0 : shape.rounds - shape.pressedRounds;
    const QDateTime lastEnded
        = shape.lastEnded.isValid() ? shape.lastEnded.toOffsetFromUtc(shape.lastEnded.offsetFromUtc()) : QDateTime();
    for (int n = 0; n < shape.rounds; ++n) {
        const QList<progress::ClickRecord> roundPresses = shape.pressesPerRound == 0 || n < firstPressed
            ? QList<progress::ClickRecord>()
            : presses(n).first(std::min(shape.pressesPerRound, PressesPerRound));
        progress::RoundRecord round = sampleRoundAtFixedOffset(n);
        if (lastEnded.isValid()) round.ended = lastEnded.addSecs(-qint64(shape.rounds - 1 - n) * 70);
        if (!inserter.insert(round, roundPresses, {}, &outcome)) return outcome;
    }
    return transaction.commit();
}

namespace {

QJsonObject failed(const QString &why)
{
    return {{QStringLiteral("error"), why}};
}

QJsonObject failed(const char *step, const history::Outcome &outcome)
{
    return failed(QString(QLatin1String(step) + QStringLiteral(": ") + outcome.detail));
}

struct Filled {
    std::unique_ptr<history::Connection> connection;
    history::Outcome outcome;
    double buildSeconds = 0;
    double openMs = 0;
};

// A new database at `path` holding `rounds` rounds, closed once filled and
// opened again as the recorder's worker opens it, checking the whole file
// (PRAGMA quick_check).
Filled filledDatabase(const QString &path, int rounds)
{
    Filled filled;
    QElapsedTimer clock;
    clock.start();
    {
        history::Opened opened = history::openDatabase(path);
        filled.outcome = opened.outcome.ok() ? fillHistory(*opened.connection, rounds) : opened.outcome;
        if (!filled.outcome.ok()) return filled;
    }
    filled.buildSeconds = msSince(clock) / 1000;
    clock.start();
    history::Opened opened = history::openDatabase(path);
    filled.openMs = msSince(clock);
    filled.connection = std::move(opened.connection);
    filled.outcome = opened.outcome;
    return filled;
}

// The same rounds stored into a new database and into one of `largeRounds`
// rounds, in turn, so that a load on the machine falls on both alike.
QJsonObject compareWithLarge(const QString &folder, int largeRounds)
{
    const Filled small = filledDatabase(folder + QStringLiteral("/small.sqlite"), 0);
    if (!small.outcome.ok()) return failed("small database", small.outcome);
    const QString path = folder + QStringLiteral("/large.sqlite");
    const Filled large = filledDatabase(path, largeRounds);
    if (!large.outcome.ok()) return failed("large database", large.outcome);

    // Each first every other time, in case a store gains or loses by coming
    // right after the other's sync.
    std::vector<double> smallMs, largeMs;
    for (int i = 0; i < ComparedRounds; ++i) {
        const auto storeSmall = [&] { return timedStore(*small.connection, largeRounds + i, smallMs); };
        const auto storeLarge = [&] { return timedStore(*large.connection, largeRounds + i, largeMs); };
        const bool stored = i % 2 == 0 ? storeSmall() && storeLarge() : storeLarge() && storeSmall();
        if (!stored) return failed(QStringLiteral("store failed"));
    }
    return {{QStringLiteral("rounds"), largeRounds},
            {QStringLiteral("build_s"), large.buildSeconds},
            {QStringLiteral("file_mb"), double(QFileInfo(path).size()) / (1 << 20)},
            {QStringLiteral("open_ms"), large.openMs},
            {QStringLiteral("small_ms"), withP95(smallMs)},
            {QStringLiteral("large_ms"), withP95(largeMs)},
            {QStringLiteral("ratio"), percentile(largeMs, 0.5) / percentile(smallMs, 0.5)}};
}

// The time calls take on the calling thread: on the clock, on that thread's
// CPU, and how many of them another thread displaced from its core for a
// while (a thread woken up may take the core of the one that woke it).
class CallTimes {
public:
    template <typename Call>
    void time(Call call)
    {
        const Thread before = now();
        QElapsedTimer clock;
        clock.start();
        call();
        const double wall = msSince(clock);
        const Thread after = now();
        m_wallMs.push_back(wall);
        m_cpuMs.push_back(after.cpuMs - before.cpuMs);
        if (after.displaced > before.displaced)
            ++m_displaced;
        else
            m_undisplacedMaxMs = std::max(m_undisplacedMaxMs, wall);
    }

    QJsonObject figures() const
    {
        return {{QStringLiteral("wall_ms"), summarise(m_wallMs)},
                {QStringLiteral("cpu_ms"), summarise(m_cpuMs)},
                {QStringLiteral("displaced"), m_displaced},
                {QStringLiteral("undisplaced_max_ms"), m_undisplacedMaxMs}};
    }

private:
    struct Thread {
        double cpuMs = 0;
        long displaced = 0; // involuntary context switches
    };

    static Thread now()
    {
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return {double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6, usage.ru_nivcsw};
    }

    std::vector<double> m_wallMs;
    std::vector<double> m_cpuMs;
    int m_displaced = 0;
    double m_undisplacedMaxMs = 0;
};

// Waits until the recorder has stored `count` rounds in all.
bool waitForStored(QSignalSpy &stored, int count)
{
    while (stored.count() < count)
        if (!stored.wait(10000)) return false;
    return true;
}

} // namespace

QJsonObject measureHistoryStore(int largeRounds)
{
    const auto data = dataFolder();
    if (!data) return failed(QStringLiteral("no data folder"));
    history::Opened opened = history::openDatabase(history::databasePath());
    if (!opened.outcome.ok()) return failed("open", opened.outcome);
    std::vector<double> ms;
    for (int i = 0; i < StoredRounds; ++i)
        if (!timedStore(*opened.connection, i, ms)) return failed(QStringLiteral("store failed"));
    QJsonObject result{{QStringLiteral("store_ms"), withP95(ms)}};
    if (largeRounds > 0) result.insert(QStringLiteral("large"), compareWithLarge(data->path(), largeRounds));
    return result;
}

QJsonObject measureRecorderCall()
{
    const auto data = dataFolder();
    if (!data) return failed(QStringLiteral("no data folder"));
    history::Recorder recorder(history::databasePath());
    QSignalSpy stored(&recorder, &history::Recorder::stored);

    // One round at a time, as the game ends them: the worker waits for it.
    CallTimes idle;
    std::vector<double> onDiskMs;
    for (int i = 0; i < StoredRounds / 2; ++i) {
        const progress::RoundRecord round = roundOfPresses(i);
        const QList<progress::ClickRecord> clicks = presses(i);
        QElapsedTimer clock;
        clock.start();
        idle.time([&] { recorder.store(round, clicks); });
        if (!waitForStored(stored, i + 1)) return failed(QStringLiteral("not stored"));
        onDiskMs.push_back(msSince(clock));
    }
    // Rounds given one after another while the worker stores those before.
    CallTimes busy;
    for (int i = StoredRounds / 2; i < StoredRounds; ++i) {
        const progress::RoundRecord round = roundOfPresses(i);
        const QList<progress::ClickRecord> clicks = presses(i);
        busy.time([&] { recorder.store(round, clicks); });
    }
    if (!waitForStored(stored, StoredRounds)) return failed(QStringLiteral("not stored"));
    return {{QStringLiteral("idle_worker"), idle.figures()},
            {QStringLiteral("busy_worker"), busy.figures()},
            {QStringLiteral("stored_after_ms"), summarise(onDiskMs)}};
}
