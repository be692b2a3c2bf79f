// The benchmark runner: start-up time and memory against a bare Qt window,
// then the tick, the click, the timers and the idle cost measured inside
// game processes, the files (a 10 MB line, the round history), the history's
// database (storing a round, the recorder's call) and the statistics (the
// line chart's paint, opening the window). Prints one table and writes the
// figures as JSON.
//
//   tarvolen_bench [--runs N] [--timer-seconds S] [--large-history ROUNDS] [--json FILE]
#include "bench/historystore.h"
#include "bench/measure.h"
#include "bench/samples.h"
#include "bench/statisticsopen.h"
#include "history/insightreport.h"
#include "progress/historyreader.h"
#include "progress/historywriter.h"
#include "ui/files.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

// The process's environment, copied into the spawned child's envp in timeProcess so that the
// variables runAll sets reach it.
extern char **environ;

namespace {

// All zeros when the spawn failed, and those zeros then count as 0 ms and 0 MB in the medians.
struct Run {
    double ms = 0;
    double maxRssMb = 0;
};

// Starts `program` and waits for it, measuring its wall time and peak
// memory. `extraEnvironment` ("NAME=value") adds to this program's own.
Run timeProcess(const QString &program, const QStringList &args = {}, const QByteArrayList &extraEnvironment = {})
{
    // Pointers into environ, not copies; they need to stay valid only until posix_spawn returns.
    std::vector<char *> envp;
    for (char **variable = environ; *variable; ++variable)
        envp.push_back(*variable);
    // A mutable copy gives data() buffers that live until this function returns, past the spawn
    // below.
    QByteArrayList extra = extraEnvironment;
    for (QByteArray &variable : extra)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    // Owns the encoded bytes behind argv. argv[0] is also the path handed to posix_spawn, which
    // does no PATH search, so `program` must name the file itself.
    std::vector<QByteArray> storage{program.toLocal8Bit()};
    for (const QString &arg : args)
        storage.push_back(arg.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &s : storage)
        argv.push_back(s.data());
    // argv ends in a null pointer, as exec expects.
    argv.push_back(nullptr);

    // Started before the spawn, so the time covers exec, loading and the whole run up to the
    // child's exit.
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    // A failed spawn yields an all-zero Run rather than an error, and nothing is waited for.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return {};
    int status = 0;
    rusage usage{};
    // Blocks until this child exits and takes its own resource usage; ru_maxrss is in kilobytes on
    // Linux, so 51,200 becomes 50 MB.
    wait4(pid, &status, 0, &usage);
    return {double(clock.nsecsElapsed()) / 1e6, double(usage.ru_maxrss) / 1024.0};
}

// Sentinel for pinTo and measureInChild: the child stays on whatever cores the scheduler gives it.
constexpr int AnyCore = -1;

// Keeps a child process to one core, so that a load on the other core is
// really beside it and never takes its turn on the same one.
void pinTo(QProcess &process, int core)
{
    // On a one-core machine nothing is pinned, so a Burner and the game then share that core.
    if (core == AnyCore || QThread::idealThreadCount() < 2) return;
    // The modifier runs in the child after fork and before exec, so pid 0 means the child itself,
    // and the mask carries over into the program it execs.
    process.setChildProcessModifier([core] {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(core, &set);
        sched_setaffinity(0, sizeof set, &set);
    });
}

// Runs one measurement in a child process of this program and reads its JSON.
QJsonObject measureInChild(const QString &what, const QString &platform, const QStringList &extra = {},
                           const QString &display = {}, int core = AnyCore)
{
    QProcess child;
    pinTo(child, core);
    // Starts from this process's environment, so that the variables runAll set reach the child,
    // then overrides the platform for this child alone.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
    child.setProcessEnvironment(env);
    // Standard error goes straight to this console, which keeps standard output for the one JSON
    // line.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Re-runs this same executable with --measure, which main routes to the measuring function;
    // `extra` becomes argv[3] onward.
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--measure"), what} + extra);
    // There is no timeout, so a hung measurement blocks the whole run.
    child.waitForFinished(-1);
    // Output that is not a JSON object, including no output at all, gives an empty object, which
    // the table reads as not measured or as zeros.
    return QJsonDocument::fromJson(child.readAllStandardOutput()).object();
}

// With an even count this is the upper of the two middles: {1, 2, 3, 4} gives 3. An empty list
// gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

QJsonObject spread(const std::vector<double> &values)
{
    // min_element and max_element are dereferenced directly, so `values` must not be empty.
    return {{QStringLiteral("min"), *std::min_element(values.begin(), values.end())},
            {QStringLiteral("median"), median(values)},
            {QStringLiteral("max"), *std::max_element(values.begin(), values.end())}};
}

QJsonObject startup(int runs)
{
    const QString dir = QCoreApplication::applicationDirPath();
    // Both baselines sit beside this program in its folder, as does the game's start-up program.
    const QString game = dir + QStringLiteral("/bench_startup_game");
    const QString baseline = dir + QStringLiteral("/bench_baseline");
    const QString textBaseline = dir + QStringLiteral("/bench_baseline_text");
    for (const QString &program : {game, baseline, textBaseline})
        timeProcess(program); // warm the page cache
    std::vector<double> gameMs, baseMs, textMs, gameMb, baseMb, textMb;
    // The three programs take turns within each run, so a change in the machine's load part-way
    // through falls on all three alike.
    for (int i = 0; i < runs; ++i) {
        const Run g = timeProcess(game);
        const Run b = timeProcess(baseline);
        const Run t = timeProcess(textBaseline);
        gameMs.push_back(g.ms);
        gameMb.push_back(g.maxRssMb);
        baseMs.push_back(b.ms);
        baseMb.push_back(b.maxRssMb);
        textMs.push_back(t.ms);
        textMb.push_back(t.maxRssMb);
    }
    // The ratios compare medians: 120 ms for the game against 100 ms for the baseline gives 1.2,
    // within runAll's goal of 1.25. Memory is compared only with the bare baseline.
    return {{QStringLiteral("game_ms"), spread(gameMs)},
            {QStringLiteral("baseline_ms"), spread(baseMs)},
            {QStringLiteral("text_baseline_ms"), spread(textMs)},
            {QStringLiteral("game_rss_mb"), spread(gameMb)},
            {QStringLiteral("baseline_rss_mb"), spread(baseMb)},
            {QStringLiteral("text_baseline_rss_mb"), spread(textMb)},
            {QStringLiteral("time_ratio"), median(gameMs) / median(baseMs)},
            {QStringLiteral("time_ratio_to_text_baseline"), median(gameMs) / median(textMs)},
            {QStringLiteral("rss_ratio"), median(gameMb) / median(baseMb)}};
}

// The game's start-up in German against English, the runs interleaved.
QJsonObject languageStartup(int runs)
{
    const QString game = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_startup_game");
    // This is the only difference from the English runs, because runAll has cleared LANGUAGE,
    // LC_ALL and LC_MESSAGES and set LANG to C.UTF-8 in this process's environment.
    const QByteArrayList german{"LANGUAGE=de"};
    timeProcess(game, {}, german); // warm the page cache, Qt's German texts included
    std::vector<double> germanMs, englishMs, germanMb, englishMb, loadMs;
    for (int i = 0; i < runs; ++i) {
        // The German texts' load alone, timed in a fresh offscreen child each run, beside the two
        // start-ups.
        const QJsonObject load = measureInChild(QStringLiteral("translation"), QStringLiteral("offscreen"));
        // One failed child empties the whole result, so every German figure in the table reads as
        // zero and the load goal fails.
        if (load.isEmpty()) return {};
        loadMs.push_back(load[QStringLiteral("load_ms")].toDouble());
        // German and English alternate within each run, so their difference is not drift between
        // two batches.
        const Run de = timeProcess(game, {}, german);
        const Run en = timeProcess(game);
        germanMs.push_back(de.ms);
        germanMb.push_back(de.maxRssMb);
        englishMs.push_back(en.ms);
        englishMb.push_back(en.maxRssMb);
    }
    // The differences are of medians: for example, 103.5 − 101.0 gives 2.5 ms for extra_ms.
    return {{QStringLiteral("german_ms"), spread(germanMs)},
            {QStringLiteral("english_ms"), spread(englishMs)},
            {QStringLiteral("german_rss_mb"), spread(germanMb)},
            {QStringLiteral("english_rss_mb"), spread(englishMb)},
            {QStringLiteral("extra_ms"), median(germanMs) - median(englishMs)},
            {QStringLiteral("load_ms"), spread(loadMs)},
            {QStringLiteral("extra_rss_mb"), median(germanMb) - median(englishMb)}};
}

// Reads a file of one 10 MB line as the preferences and score files are read.
QJsonObject longLine(int runs)
{
    // The temporary folder and its file are removed when the function returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.txt"));
    // 10 << 20 is 10,485,760 bytes; the file holds that many plus one newline.
    constexpr qsizetype Bytes = 10 << 20;
    {
        QFile file(path);
        // A file that will not open, or a short write, returns an empty object, which the table
        // shows as read failed.
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(Bytes, 'w') + "\n") != Bytes + 1) return {};
    }
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        // The limit allows exactly the line and its newline; the read counts only if the line
        // comes back with all 10,485,760 characters.
        const auto in = ui::TextInputStream::open(path, Bytes + 1);
        const bool whole = in && in->readLine().size() == Bytes;
        // The time is recorded before the check, but a failed read discards every figure by
        // returning an empty object.
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!whole) return {};
    }
    return {{QStringLiteral("read_ms"), spread(ms)}};
}

// The round history: a record appended as each round ends (to a file that
// grows to `appends` lines), and a history of 10,000 rounds read whole.
QJsonObject roundHistory(int appends, int reads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rounds.csv"));
    std::vector<double> appendMs;
    // The file grows by one record per call, so later appends run against a longer file.
    for (int i = 0; i < appends; ++i) {
        // The round is built before the clock starts, so only appendRound is timed.
        const progress::RoundRecord round = sampleRound(i);
        QElapsedTimer clock;
        clock.start();
        const bool written = progress::appendRound(path, round).ok();
        appendMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!written) return {};
    }
    QList<progress::RoundRecord> rounds;
    // These rounds end 70 seconds apart, as sampleRound spaces them; they are written once,
    // untimed, and then read back `reads` times.
    for (int i = 0; i < 10000; ++i)
        rounds << sampleRound(i);
    const QString longPath = dir.filePath(QStringLiteral("long.csv"));
    if (!progress::writeHistory(rounds, longPath).ok()) return {};
    std::vector<double> readMs;
    for (int i = 0; i < reads; ++i) {
        QElapsedTimer clock;
        clock.start();
        // A read counts only if it returns as many records as were written.
        const bool whole = progress::readHistory(longPath).records.size() == rounds.size();
        readMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!whole) return {};
    }
    return {{QStringLiteral("append_ms"), spread(appendMs)}, {QStringLiteral("read_10000_ms"), spread(readMs)}};
}

// An X server of our own for the measurements on a real window system.
class Xvfb {
public:
    // Uses display :93, with one 1280x1024 24-bit screen and no TCP listener. If Xvfb is not on
    // PATH, nothing starts and display() stays empty.
    Xvfb()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) return;
        m_process.start(xvfb,
                        {m_display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // waitForStarted only tells that the process began; the 800 ms sleep gives the server time
        // to accept clients before a child connects.
        if (m_process.waitForStarted()) QThread::msleep(800);
    }
    // Stops the server with SIGTERM and waits for it, for at most QProcess's default 30 seconds.
    ~Xvfb()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }
    // Empty when the server never started or has already exited, and then runAll skips the xcb
    // measurement.
    QString display() const { return m_process.state() == QProcess::Running ? m_display : QString(); }

private:
    QString m_display = QStringLiteral(":93");
    QProcess m_process;
};

// Keeps one core busy while it lives.
class Burner {
public:
    // A shell loop that never ends, pinned to `core` on machines with two or more cores, so that
    // it competes only there.
    explicit Burner(int core)
    {
        pinTo(m_process, core);
        m_process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        m_process.waitForStarted();
    }
    ~Burner()
    {
        // The loop never ends on its own; kill stops it before the wait.
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

// Negative field widths pad on the right, which gives left-aligned columns of 44, 40 and 26
// characters; longer text pushes the next column along.
QString row(const QString &figure, const QString &measured, const QString &goal, bool met)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(figure, -44)
        .arg(measured, -40)
        .arg(goal, -26)
        .arg(met ? "met" : "NOT MET");
}

// The Statistics window's rows: opening it at either size (the first time,
// which loads the database, and later ones) until its figures show and
// until every insight view does, each period and speed chosen, a round added
// to it, and its peak memory at a lifetime's history against an empty one.
QStringList statisticsRows(const QJsonObject &statistics, bool *met)
{
    // Formats a summary as min/median/max, for example 1.2/1.5/3.0 with one decimal.
    const auto mmm = [](const QJsonObject &o, int decimals) -> QString {
        return QString::number(o[QStringLiteral("min")].toDouble(), 'f', decimals) + QLatin1Char('/')
            + QString::number(o[QStringLiteral("median")].toDouble(), 'f', decimals) + QLatin1Char('/')
            + QString::number(o[QStringLiteral("max")].toDouble(), 'f', decimals);
    };
    QStringList lines;
    *met = true;
    // Adds one row for a first open and the later opens' summary. The first time defaults to -1
    // when the child wrote none, and the row then shows the child's error, or not measured.
    const auto firstAndLater
        = [&](const QJsonObject &at, const char *firstKey, const char *laterKey, const QString &figure, double goal) {
              const QJsonObject later = at[QLatin1String(laterKey)].toObject();
              const double first = at[QLatin1String(firstKey)].toDouble(-1);
              // Both the first open and the later median must beat the goal; a first open of 60 ms
              // against 50 fails even if the later opens take 20.
              const bool ok
                  = first >= 0 && !later.isEmpty() && first < goal && later[QStringLiteral("median")].toDouble() < goal;
              *met = *met && ok;
              lines << row(figure,
                           first < 0 ? at[QStringLiteral("error")].toString(QStringLiteral("not measured"))
                                     : QString(QString::number(first, 'f', 1) + QStringLiteral(" / ") + mmm(later, 1)),
                           QStringLiteral("< %1").arg(goal), ok);
          };
    // The year's history must show its figures within 50 ms and every view within 100; the
    // lifetime's history within 250 and 400.
    for (const auto &[name, title, figuresGoal, everyViewGoal] :
         {std::tuple{"year", "10,000 rounds, 400,000 presses", 50.0, 100.0},
          std::tuple{"lifetime", "1,000,000 rounds", 250.0, 400.0}}) {
        const QJsonObject at = statistics[QLatin1String(name)].toObject();
        firstAndLater(at, "first_open_ms", "open_ms",
                      QStringLiteral("open Statistics on %1 ms, first / later (min/med/max)").arg(QLatin1String(title)),
                      figuresGoal);
        firstAndLater(at, "first_open_every_view_ms", "open_every_view_ms",
                      QStringLiteral("  with every insight view, first / later"), everyViewGoal);
        // The slowest period's median, and the speeds'.
        const QJsonObject switches = at[QStringLiteral("switch")].toObject();
        // Keyed by the period's number, as the child writes it.
        const QJsonObject periods = switches[QStringLiteral("period_ms")].toObject();
        QStringList medians;
        double slowest = periods.isEmpty() ? -1 : 0;
        // The medians follow the order of history::Periods; a missing period shows as a dash.
        for (history::Period period : history::Periods) {
            const double ms = periods[QString::number(int(period))].toDouble(-1);
            medians << (ms < 0 ? QStringLiteral("-") : QString::number(ms, 'f', 1));
            slowest = ms < 0 ? -1 : std::max(slowest, ms);
        }
        // Met only when the slowest median is under 50 ms; an empty period map leaves slowest at
        // -1 and fails.
        const bool periodsMet = slowest >= 0 && slowest < 50;
        *met = *met && periodsMet;
        lines << row(QStringLiteral("  switch period ms (10/100 rounds, 7/30 days, all)"),
                     medians.join(QLatin1Char('/')), QStringLiteral("< 50"), periodsMet);
        const QJsonObject speeds = switches[QStringLiteral("speed_ms")].toObject();
        // The speeds are judged by one median over all the speed choices together.
        const bool speedsMet = !speeds.isEmpty() && speeds[QStringLiteral("median")].toDouble() < 50;
        *met = *met && speedsMet;
        lines << row(QStringLiteral("  switch speed ms (min/med/max)"),
                     speeds.isEmpty() ? QStringLiteral("not measured") : mmm(speeds, 1), QStringLiteral("< 50"),
                     speedsMet);
    }
    // Adding a round and the memory ratio are judged at the lifetime size only.
    const QJsonObject lifetime = statistics[QStringLiteral("lifetime")].toObject();
    const QJsonObject add = lifetime[QStringLiteral("add_round_ms")].toObject();
    const bool addMet = !add.isEmpty() && add[QStringLiteral("median")].toDouble() < 5;
    *met = *met && addMet;
    lines << row(QStringLiteral("add a round to the open window at 1,000,000 rounds ms"),
                 add.isEmpty() ? QStringLiteral("not measured") : mmm(add, 2), QStringLiteral("< 5"), addMet);
    const double lifetimeMb = lifetime[QStringLiteral("peak_mb")].toDouble();
    const double emptyMb = statistics[QStringLiteral("empty")].toObject()[QStringLiteral("peak_mb")].toDouble();
    // A ratio of peak memories: 125 MB against 100 MB gives 1.25, which meets the goal. An
    // empty-history figure of 0 fails the goal instead of being divided by.
    const bool memoryMet = emptyMb > 0 && lifetimeMb / emptyMb < 1.3;
    *met = *met && memoryMet;
    lines << row(QStringLiteral("peak memory, Statistics at 1,000,000 rounds / empty history"),
                 emptyMb > 0 ? QStringLiteral("%1 / %2 MB = %3")
                                   .arg(lifetimeMb, 0, 'f', 1)
                                   .arg(emptyMb, 0, 'f', 1)
                                   .arg(lifetimeMb / emptyMb, 0, 'f', 2)
                             : QStringLiteral("not measured"),
                 QStringLiteral("< 1.3"), memoryMet);
    return lines;
}

// The rows of the history's database: a round stored, the GUI thread's
// wait in Recorder::store() and a round stored beside a long history.
QStringList databaseRows(const QJsonObject &all, bool *met)
{
    // Joins the chosen keys of a summary with three decimals, or gives not measured for an empty
    // object.
    const auto ms = [](const QJsonObject &o, const QStringList &keys) {
        QStringList figures;
        for (const QString &key : keys)
            figures << QString::number(o[key].toDouble(), 'f', 3);
        return o.isEmpty() ? QStringLiteral("not measured") : figures.join(QLatin1Char('/'));
    };
    const QStringList medP95Max{QStringLiteral("median"), QStringLiteral("p95"), QStringLiteral("max")};
    const QStringList medMax{QStringLiteral("median"), QStringLiteral("max")};
    const auto median = [](const QJsonObject &o) { return o[QStringLiteral("median")].toDouble(); };

    const QJsonObject stored = all[QStringLiteral("history_store")].toObject();
    const QJsonObject storeMs = stored[QStringLiteral("store_ms")].toObject();
    // Assigns rather than ANDs, since this is the first check and `*met` starts here.
    const bool storeMet = !storeMs.isEmpty() && median(storeMs) < 5;
    QStringList lines{row(QStringLiteral("store a round of 60 presses ms (med/p95/max)"), ms(storeMs, medP95Max),
                          QStringLiteral("< 5 (median)"), storeMet)};
    *met = storeMet;

    // The call copies the round and posts it to the worker's thread; the
    // GUI thread never waits for the disk, however long the worker takes.
    // The worker it wakes may yet take its core for a while: the calls
    // displaced so, and the longest of the rest, tell that from the call's
    // own cost.
    const QJsonObject recorder = all[QStringLiteral("recorder_call")].toObject();
    // The recorder child reports the call twice, once with its worker idle and once with it busy,
    // and both must meet the goal.
    for (const char *worker : {"idle", "busy"}) {
        const QJsonObject call = recorder[QStringLiteral("%1_worker").arg(QLatin1String(worker))].toObject();
        const QJsonObject wall = call[QStringLiteral("wall_ms")].toObject();
        // Even the longest single call must stay under 0.2 ms, not just the median.
        const bool callMet = !wall.isEmpty() && median(wall) < 0.2 && wall[QStringLiteral("max")].toDouble() < 0.2;
        *met = *met && callMet;
        // Reads like 3/1000, rest max 0.045: the calls displaced, the calls timed, and the longest
        // of the others.
        const QString displaced = QString::number(call[QStringLiteral("displaced")].toInt()) + QLatin1Char('/')
            + QString::number(wall[QStringLiteral("count")].toInt()) + QStringLiteral(", rest max ")
            + QString::number(call[QStringLiteral("undisplaced_max_ms")].toDouble(), 'f', 3);
        lines << row(QStringLiteral("Recorder::store() ms, %1 worker (med/max)").arg(QLatin1String(worker)),
                     ms(wall, medMax), QStringLiteral("< 0.2 (median and max)"), callMet)
              << row(QStringLiteral("  its CPU ms (med/max)"), ms(call[QStringLiteral("cpu_ms")].toObject(), medMax),
                     QStringLiteral("(reference)"), !call.isEmpty())
              << row(QStringLiteral("  calls displaced by another thread"), displaced, QStringLiteral("(reference)"),
                     !call.isEmpty());
    }
    // How long after the call the round was stored; it is reported, not judged.
    const QJsonObject onDisk = recorder[QStringLiteral("stored_after_ms")].toObject();
    lines << row(QStringLiteral("round stored after the call ms (med/max)"), ms(onDisk, medMax),
                 QStringLiteral("(reference)"), !onDisk.isEmpty());

    const QJsonObject large = stored[QStringLiteral("large")].toObject();
    // Without a long-history result no rows are added, and the verdict stands on the figures
    // above.
    if (large.isEmpty()) return lines;
    const QString error = large[QStringLiteral("error")].toString();
    // A reported error fails the database goal outright and ends the rows there.
    if (!error.isEmpty()) {
        *met = false;
        return lines << row(QStringLiteral("store beside a long history"), error, QStringLiteral("not slower"), false);
    }
    // English grouping, so 1000000 prints as 1,000,000 in the labels.
    const QString rounds = QLocale(QLocale::English).toString(large[QStringLiteral("rounds")].toInt());
    const double ratio = large[QStringLiteral("ratio")].toDouble();
    // A store adds its rows beside the newest in each table and index, so
    // the rounds already there should not count; the ratio leaves room for
    // the noise of a sync to the disk.
    const bool largeMet = ratio <= 1.2;
    *met = *met && largeMet;
    lines << row(QStringLiteral("build a %1-round database s").arg(rounds),
                 QString::number(large[QStringLiteral("build_s")].toDouble(), 'f', 1) + QStringLiteral(" (")
                     + QString::number(large[QStringLiteral("file_mb")].toDouble(), 'f', 0) + QStringLiteral(" MB)"),
                 QStringLiteral("(reference)"), true)
          << row(QStringLiteral("open it (quick_check) ms"),
                 QString::number(large[QStringLiteral("open_ms")].toDouble(), 'f', 1), QStringLiteral("(reference)"),
                 true)
          << row(QStringLiteral("store into a new database ms (med/p95/max)"),
                 ms(large[QStringLiteral("small_ms")].toObject(), medP95Max), QStringLiteral("(in turn with below)"),
                 true)
          << row(QStringLiteral("store into %1 rounds ms (med/p95/max)").arg(rounds),
                 ms(large[QStringLiteral("large_ms")].toObject(), medP95Max), QStringLiteral("not slower"), largeMet)
          << row(QStringLiteral("  ratio of the medians"), QString::number(ratio, 'f', 2), QStringLiteral("<= 1.2"),
                 largeMet);
    return lines;
}

int runAll(int runs, int timerSeconds, int largeHistory, const QString &jsonPath)
{
    QTemporaryDir config; // the programs never see the player's files
    // Every variable set here must be in place before the first measurement, since each child
    // copies this process's environment when it starts.
    qputenv("XDG_CONFIG_HOME", config.filePath(QStringLiteral("config")).toLocal8Bit());
    QDir().mkpath(config.filePath(QStringLiteral("runtime")));
    // Owner-only (0700), the permissions Qt checks XDG_RUNTIME_DIR for.
    QFile::setPermissions(config.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", config.filePath(QStringLiteral("runtime")).toLocal8Bit());
    // Every child defaults to the offscreen platform, though measureInChild also sets it for each
    // child.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The programs run in English unless a measurement asks otherwise.
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(variable);
    qputenv("LANG", "C.UTF-8");

    // The measurements run one at a time, in this order, so none competes with another for the
    // cores.
    QJsonObject all;
    all.insert(QStringLiteral("startup"), startup(runs));
    // runs × 2 start-ups in each language, each run with its own load child.
    all.insert(QStringLiteral("language_startup"), languageStartup(runs * 2));
    // A third of the runs, at least one: 15 runs give 5 reads of the 10 MB line.
    all.insert(QStringLiteral("long_line"), longLine(std::max(1, runs / 3)));
    // 1,000 appends, and the 10,000-round read repeated `runs` times, at least once.
    all.insert(QStringLiteral("round_history"), roundHistory(1000, std::max(1, runs)));
    all.insert(QStringLiteral("history_store"),
               measureInChild(QStringLiteral("store"), QStringLiteral("offscreen"), {QString::number(largeHistory)}));
    all.insert(QStringLiteral("recorder_call"),
               measureInChild(QStringLiteral("recorder"), QStringLiteral("offscreen")));
    all.insert(QStringLiteral("offscreen"), measureInChild(QStringLiteral("tick"), QStringLiteral("offscreen")));
    {
        // The server lives only for this block and is terminated before the timer measurements
        // start.
        Xvfb x;
        // With no Xvfb the xvfb key stays absent, and its rows are skipped in the table.
        if (!x.display().isEmpty())
            all.insert(QStringLiteral("xvfb"),
                       measureInChild(QStringLiteral("tick"), QStringLiteral("xcb"), {}, x.display()));
    }
    // The game on the first core, the load (if any) on the second.
    const QStringList seconds{QString::number(timerSeconds)};
    all.insert(QStringLiteral("timers_idle"),
               measureInChild(QStringLiteral("timers"), QStringLiteral("offscreen"), seconds, {}, 0));
    {
        // The burner lives only for the busy measurement and is killed at the end of this block.
        Burner burner(1);
        all.insert(QStringLiteral("timers_busy"),
                   measureInChild(QStringLiteral("timers"), QStringLiteral("offscreen"), seconds, {}, 0));
    }
    // Ten seconds, matching the idle row's label below.
    all.insert(QStringLiteral("idle"),
               measureInChild(QStringLiteral("idle"), QStringLiteral("offscreen"), {QStringLiteral("10")}));
    all.insert(QStringLiteral("line_chart"), measureInChild(QStringLiteral("chart"), QStringLiteral("offscreen")));
    // The Statistics window at a player's year and at a lifetime: 10,000
    // rounds with 40 presses each; 1,000,000 rounds as an import leaves
    // them, the latest 10,000 played since with 40 presses each; and an
    // empty history for the memory it is measured against.
    QJsonObject statistics;
    // Each size runs in its own child, so no child's memory or caches carry over to another; a
    // pressed count of -1 means every round was pressed.
    for (const auto &[name, rounds, presses, pressed] :
         {std::tuple{"year", 10000, 40, -1}, std::tuple{"lifetime", 1000000, 40, 10000}, std::tuple{"empty", 0, 0, -1}})
        statistics.insert(
            QLatin1String(name),
            measureInChild(QStringLiteral("statistics"), QStringLiteral("offscreen"),
                           {QString::number(rounds), QString::number(presses), QString::number(pressed)}));
    all.insert(QStringLiteral("statistics"), statistics);

    // The table.
    const auto num = [](double v, int decimals = 2) { return QString::number(v, 'f', decimals); };
    const QJsonObject s = all[QStringLiteral("startup")].toObject();
    const auto mmm = [&](const QJsonObject &o, int d) -> QString {
        return num(o[QStringLiteral("min")].toDouble(), d) + QLatin1Char('/')
            + num(o[QStringLiteral("median")].toDouble(), d) + QLatin1Char('/')
            + num(o[QStringLiteral("max")].toDouble(), d);
    };
    // The header is a row with met set to true, its trailing " met" swapped for " verdict" so that
    // the header names the last column.
    QStringList lines{row(QStringLiteral("figure"), QStringLiteral("measured"), QStringLiteral("goal"), true)
                          .replace(QStringLiteral(" met"), QStringLiteral(" verdict"))};
    const double timeRatio = s[QStringLiteral("time_ratio")].toDouble();
    const double rssRatio = s[QStringLiteral("rss_ratio")].toDouble();
    lines << row(QStringLiteral("start-up ms game (min/med/max)"), mmm(s[QStringLiteral("game_ms")].toObject(), 1),
                 QString(), true)
          << row(QStringLiteral("start-up ms baseline"), mmm(s[QStringLiteral("baseline_ms")].toObject(), 1), QString(),
                 true)
          << row(QStringLiteral("start-up ms text baseline"), mmm(s[QStringLiteral("text_baseline_ms")].toObject(), 1),
                 QStringLiteral("(reference)"), true)
          << row(QStringLiteral("start-up ratio (medians)"), num(timeRatio), QStringLiteral("<= 1.25"),
                 timeRatio <= 1.25)
          << row(QStringLiteral("start-up ratio to text baseline"),
                 num(s[QStringLiteral("time_ratio_to_text_baseline")].toDouble()), QStringLiteral("(reference)"), true)
          << row(QStringLiteral("peak RSS MB game"), mmm(s[QStringLiteral("game_rss_mb")].toObject(), 1), QString(),
                 true)
          << row(QStringLiteral("peak RSS MB baseline"), mmm(s[QStringLiteral("baseline_rss_mb")].toObject(), 1),
                 QString(), true)
          << row(QStringLiteral("memory ratio (medians)"), num(rssRatio), QStringLiteral("<= 1.3"), rssRatio <= 1.3);
    // Starts from the two start-up goals; every later check is ANDed in.
    bool allMet = timeRatio <= 1.25 && rssRatio <= 1.3;
    {
        const QJsonObject l = all[QStringLiteral("language_startup")].toObject();
        const QJsonObject load = l[QStringLiteral("load_ms")].toObject();
        const double extraMs = l[QStringLiteral("extra_ms")].toDouble();
        const double extraMb = l[QStringLiteral("extra_rss_mb")].toDouble();
        // The whole start-up varies by more than a millisecond from run to
        // run; the load itself, timed inside a new process each run, is the
        // goal's figure.
        const bool loadMet = !load.isEmpty() && load[QStringLiteral("median")].toDouble() < 1.0;
        const bool memoryMet = extraMb < 0.5;
        allMet = allMet && loadMet && memoryMet;
        lines << row(QStringLiteral("start-up ms German (min/med/max)"),
                     mmm(l[QStringLiteral("german_ms")].toObject(), 1), QString(), true)
              << row(QStringLiteral("start-up ms English (min/med/max)"),
                     mmm(l[QStringLiteral("english_ms")].toObject(), 1), QString(), true)
              << row(QStringLiteral("start-up ms German - English"), num(extraMs), QStringLiteral("(reference)"), true)
              << row(QStringLiteral("German texts load ms (min/med/max)"), mmm(load, 3), QStringLiteral("< 1"), loadMet)
              << row(QStringLiteral("peak RSS MB German - English"), num(extraMb), QStringLiteral("< 0.5"), memoryMet);
    }
    // A platform whose child wrote nothing, such as xvfb without an X server, adds no rows and
    // leaves the verdict alone.
    for (const char *platform : {"offscreen", "xvfb"}) {
        const QJsonObject p = all[QLatin1String(platform)].toObject();
        if (p.isEmpty()) continue;
        const QJsonObject tick = p[QStringLiteral("tick_us")].toObject();
        const QJsonObject click = p[QStringLiteral("click_us")].toObject();
        const bool tickMet = tick[QStringLiteral("median")].toDouble() < 750;
        const bool clickMet = click[QStringLiteral("median")].toDouble() < 1000;
        allMet = allMet && tickMet && clickMet;
        lines << row(QStringLiteral("tick us, %1 (min/med/max)").arg(QLatin1String(platform)), mmm(tick, 0),
                     QStringLiteral("< 750 (1% of 75 ms)"), tickMet)
              << row(QStringLiteral("click us, %1 (min/med/max)").arg(QLatin1String(platform)), mmm(click, 0),
                     QStringLiteral("< 1000"), clickMet);
        // A round at the largest disc size and one with still discs cost no
        // more per tick than the game's own (within a tenth, the noise).
        for (const auto &[key, name] :
             {std::pair{"tick_us_largest_discs", "400 % discs"}, std::pair{"tick_us_still_discs", "still discs"}}) {
            const QJsonObject assisted = p[QLatin1String(key)].toObject();
            // Within a tenth of the game's own median: at 400 µs, the assisted rounds may take up
            // to 440 µs.
            const bool met
                = assisted[QStringLiteral("median")].toDouble() <= 1.1 * tick[QStringLiteral("median")].toDouble();
            allMet = allMet && met;
            lines << row(
                QStringLiteral("tick us, %1, %2 (min/med/max)").arg(QLatin1String(name), QLatin1String(platform)),
                mmm(assisted, 0), QStringLiteral("median <= 1.1 x the game's own"), met);
        }
    }
    for (const char *load : {"idle", "busy"}) {
        // The keys are timers_idle and timers_busy, as inserted above.
        const QJsonObject t = all[QStringLiteral("timers_%1").arg(QLatin1String(load))].toObject();
        const double p99 = t[QStringLiteral("interval_deviation_ms")].toObject()[QStringLiteral("p99")].toDouble();
        // A missing key is allowed: the sixty-tick error joins the verdict only when timerSeconds
        // is at least 60, as it is with the default of 62.
        const bool hasSixty = t.contains(QStringLiteral("sixty_ticks_error_ms"));
        const double sixty = t[QStringLiteral("sixty_ticks_error_ms")].toDouble();
        // At most 1 ms off the interval for 99% of the ticks.
        const bool p99Met = p99 <= 1.0;
        const bool sixtyMet = hasSixty && std::abs(sixty) <= 10.0;
        allMet = allMet && p99Met && (timerSeconds < 60 || sixtyMet);
        QStringList quarters;
        // Counts of the deviations in quarter-millisecond steps, printed as a slash-separated
        // list.
        for (const QJsonValue &count : t[QStringLiteral("deviation_quarters")].toArray())
            quarters << QString::number(count.toInt());
        lines << row(QStringLiteral("Fast interval p99 dev ms, %1 core").arg(QLatin1String(load)),
                     num(p99, 3) + QStringLiteral(" (by 1/4 ms: ") + quarters.join(QLatin1Char('/')) + QLatin1Char(')'),
                     QStringLiteral("<= 1"), p99Met);
        if (hasSixty)
            lines << row(QStringLiteral("sixty clock ticks - 60 s, ms, %1").arg(QLatin1String(load)), num(sixty, 2),
                         QStringLiteral("within 10"), sixtyMet);
    }
    const QJsonObject idle = all[QStringLiteral("idle")].toObject();
    const double cpu = idle[QStringLiteral("cpu_ms")].toDouble();
    // Needs both: under 5 ms of CPU in ten seconds, and no timer left running.
    const bool idleMet = cpu < 5.0 && !idle[QStringLiteral("timers_running")].toBool();
    allMet = allMet && idleMet;
    lines << row(QStringLiteral("idle CPU ms over 10 s"), num(cpu, 2), QStringLiteral("none (< 5, no timer)"), idleMet);

    const QJsonObject longLineMs = all[QStringLiteral("long_line")].toObject()[QStringLiteral("read_ms")].toObject();
    // An empty result, from a failed write or read, fails the goal and shows read failed.
    const bool longLineMet = !longLineMs.isEmpty() && longLineMs[QStringLiteral("median")].toDouble() < 1000;
    allMet = allMet && longLineMet;
    lines << row(QStringLiteral("10 MB line read ms (min/med/max)"),
                 longLineMs.isEmpty() ? QStringLiteral("read failed") : mmm(longLineMs, 1), QStringLiteral("< 1000"),
                 longLineMet);

    const QJsonObject history = all[QStringLiteral("round_history")].toObject();
    const QJsonObject appendMs = history[QStringLiteral("append_ms")].toObject();
    const QJsonObject readMs = history[QStringLiteral("read_10000_ms")].toObject();
    // Only appending has a goal; the 10,000-round read is a reference, and its row is marked met
    // whenever it ran.
    const bool appendMet = !appendMs.isEmpty() && appendMs[QStringLiteral("median")].toDouble() < 1.0;
    allMet = allMet && appendMet;
    lines << row(QStringLiteral("append a round record ms"),
                 appendMs.isEmpty() ? QStringLiteral("append failed") : mmm(appendMs, 3), QStringLiteral("< 1"),
                 appendMet)
          << row(QStringLiteral("read a 10,000-round history ms"),
                 readMs.isEmpty() ? QStringLiteral("read failed") : mmm(readMs, 1), QStringLiteral("(reference)"),
                 !readMs.isEmpty());
    {
        // databaseRows sets this itself, starting from its first check.
        bool databaseMet = false;
        lines << databaseRows(all, &databaseMet);
        allMet = allMet && databaseMet;
    }

    // Within a frame at 60 Hz, so a chart keeps up with a window being
    // resized.
    const QJsonObject chart = all[QStringLiteral("line_chart")].toObject();
    // Device pixel ratios 1 and 2, each with its own summary from the chart child.
    for (const char *ratio : {"1", "2"}) {
        const QJsonObject ms = chart[QStringLiteral("ratio_%1_ms").arg(QLatin1String(ratio))].toObject();
        const bool chartMet = !ms.isEmpty() && ms[QStringLiteral("median")].toDouble() < 16;
        allMet = allMet && chartMet;
        lines << row(QStringLiteral("paint a 1,000-round line chart ms, dpr %1").arg(QLatin1String(ratio)),
                     ms.isEmpty() ? QStringLiteral("not measured") : mmm(ms, 2),
                     QStringLiteral("< 16 (a frame at 60 Hz)"), chartMet);
    }

    {
        bool statisticsMet = false;
        lines << statisticsRows(all[QStringLiteral("statistics")].toObject(), &statisticsMet);
        allMet = allMet && statisticsMet;
    }

    // as_const keeps the range-for from detaching the shared list.
    for (const QString &line : std::as_const(lines))
        std::printf("%s\n", qPrintable(line));
    all.insert(QStringLiteral("all_goals_met"), allMet);
    QFile out(jsonPath);
    // Creates the file's folder first, since QFile does not; if the open still fails, no JSON is
    // written, but the path is printed anyway.
    QDir().mkpath(QFileInfo(jsonPath).absolutePath());
    if (out.open(QIODevice::WriteOnly)) out.write(QJsonDocument(all).toJson());
    std::printf("\nJSON: %s\n", qPrintable(QFileInfo(jsonPath).absoluteFilePath()));
    // Exits with 0 whatever the verdict, which is recorded only as all_goals_met in the JSON.
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Child mode: measureInChild starts this program as --measure followed by a name and its
    // arguments, and it prints one compact JSON line and exits.
    if (argc >= 3 && qstrcmp(argv[1], "--measure") == 0) {
        // A full QApplication, since the measurements create widgets and windows.
        QApplication application(argc, argv);
        const QByteArray what = argv[2];
        // Seconds, or the rounds of the long history.
        const int seconds = argc >= 4 ? QByteArray(argv[3]).toInt() : 30;
        QJsonObject result;
        // An unknown name leaves `result` empty, which prints as {}. The statistics measurement
        // takes presses and pressed rounds from argv[4] and argv[5], defaulting to 0 and -1 (all
        // rounds).
        if (what == "tick")
            result = measureTickAndClick();
        else if (what == "timers")
            result = measureTimers(seconds);
        else if (what == "idle")
            result = measureIdle(seconds);
        else if (what == "chart")
            result = measureChartPaint();
        else if (what == "statistics")
            result = measureStatisticsOpen(seconds, argc >= 5 ? QByteArray(argv[4]).toInt() : 0,
                                           argc >= 6 ? QByteArray(argv[5]).toInt() : -1);
        else if (what == "translation")
            result = measureTranslationLoad();
        else if (what == "store")
            result = measureHistoryStore(seconds);
        else if (what == "recorder")
            result = measureRecorderCall();
        // Compact, so the whole object stays on one line of standard output.
        std::printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
        return 0;
    }

    // The runner itself needs no GUI; only its children make windows.
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("start-up runs of each program"),
                                  QStringLiteral("N"), QStringLiteral("15"));
    const QCommandLineOption timerSeconds(QStringLiteral("timer-seconds"),
                                          QStringLiteral("length of each timer measurement"), QStringLiteral("S"),
                                          QStringLiteral("62"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("where to write the figures"),
                                  QStringLiteral("FILE"), QStringLiteral("bench-results.json"));
    const QCommandLineOption largeHistory(QStringLiteral("large-history"),
                                          QStringLiteral("rounds in the long history stored beside (0: none)"),
                                          QStringLiteral("ROUNDS"), QStringLiteral("1000000"));
    parser.addOptions({runs, timerSeconds, largeHistory, json});
    parser.process(application);
    // The values are read with toInt, so text that is not a number becomes 0.
    return runAll(parser.value(runs).toInt(), parser.value(timerSeconds).toInt(), parser.value(largeHistory).toInt(),
                  parser.value(json));
}
