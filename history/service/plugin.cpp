// The history's database behind the service the game asks: the recorder's
// thread does the work, and answers go back to the asker's thread.
#include "history/service/service.h"

#include "history/database.h"
#include "history/insightread.h"
#include "history/notes.h"
#include "history/overview.h"
#include "history/recentrounds.h"
#include "history/recorder.h"
#include "history/rounds.h"
#include "progress/historywriter.h"

#include <QMetaObject>
#include <QPointer>
#include <QSaveFile>

#include <memory>

namespace history {

namespace {

// Calls `done` with `value` on the GUI thread through `via`, which lives
// there and outlives every job, unless `receiver` is gone by then. The
// receiver is looked at on its own thread only.
template <typename Value>
void answer(QObject *via, QPointer<QObject> receiver, std::function<void(const Value &)> done, Value value)
{
    // The job runs on the worker's thread, so `done` is queued to `via`'s thread. `value` is moved
    // into the call and travels with it.
    QMetaObject::invokeMethod(
        via,
        [receiver = std::move(receiver), done = std::move(done), value = std::move(value)] {
            // The receiver may have been destroyed while the job ran. The QPointer is then null,
            // and the answer is dropped.
            if (receiver) done(value);
        },
        Qt::QueuedConnection);
}

Report reportOf(const Access &access)
{
    Report report;
    report.outcome = access.outcome;
    // Without a connection, the report carries only the reason, such as a file that cannot be
    // opened. A ReadOnly outcome comes with a connection and goes on to the figures.
    if (!access.connection) return report;
    const QSqlDatabase db = access.connection->database();
    Outcome read;
    std::optional<Overview> overview = readOverview(db, &read);
    if (!overview) {
        report.outcome = read;
        return report;
    }
    report.summaries = std::move(overview->summaries);
    report.badRows = overview->badRows;
    // A failure reading the notes is not reported; the figures still go out.
    Outcome ignored;
    report.notes = readNotes(db, &ignored);
    return report;
}

// Writes the files through QSaveFile: a file is replaced only once it is
// whole, and left as it was when anything fails.
Exported exportTo(const Access &access, const QString &roundsPath, const QString &clicksPath)
{
    Exported exported;
    // An export only reads, so ReadOnly is no problem for it. Any other outcome stays.
    exported.outcome = access.outcome.problem == Problem::ReadOnly ? Outcome{} : access.outcome;
    if (!access.connection) return exported;
    QSaveFile rounds(roundsPath);
    QSaveFile clicks(clicksPath);
    const bool withClicks = !clicksPath.isEmpty();
    if (!rounds.open(QIODevice::WriteOnly) || (withClicks && !clicks.open(QIODevice::WriteOnly))) {
        // Once the rounds' file is open, the failure must be the presses' file. For example, a
        // presses' path in a missing folder gives clicks.errorString().
        exported.fileError = rounds.isOpen() ? clicks.errorString() : rounds.errorString();
        return exported;
    }
    exported.outcome
        = exportHistory(access.connection->database(), rounds, withClicks ? &clicks : nullptr, &exported.skipped);
    if (!exported.outcome.ok()) {
        // A failed write says so through its device: that is the file's.
        if (exported.outcome.problem == Problem::CannotOpen) {
            exported.fileError = exported.outcome.detail;
            exported.outcome = {};
        }
        // Neither file is committed, so QSaveFile discards both and the files on the disk stay as
        // they were.
        return exported;
    }
    // The presses' file is committed first, so a failure there also keeps the rounds' file from
    // being replaced. A failing rounds' commit after that leaves the presses' file already
    // replaced.
    if (withClicks && !clicks.commit()) {
        exported.fileError = clicks.errorString();
        return exported;
    }
    if (!rounds.commit()) exported.fileError = rounds.errorString();
    return exported;
}

class DatabaseService final : public Service {
public:
    explicit DatabaseService(Events *events)
        : m_events(events)
    {
        RecorderOptions options;
        options.importCsv = progress::historyFilePath();
        // Existing rounds.csv data is imported once the database opens for writing. The recorder
        // is the context of every connection below, so the lambdas that use `this` go when it
        // does.
        m_recorder = std::make_unique<Recorder>(databasePath(), options);
        QObject *recorder = m_recorder.get();
        QObject::connect(m_recorder.get(), &Recorder::stored, recorder,
                         [this](qint64, const progress::RoundRecord &round, const RoundSettings &settings) {
                             m_events->stored(round, settings);
                         });
        QObject::connect(m_recorder.get(), &Recorder::problem, recorder,
                         [this](const Outcome &outcome) { m_why = outcome; });
        QObject::connect(m_recorder.get(), &Recorder::pendingChanged, recorder, [this](int count) {
            // A count of zero clears the reason. For example, problem(X) and then
            // pendingChanged(3) gives waiting(3, X); a later pendingChanged(0) gives waiting(0,
            // {}).
            if (count == 0) m_why = {};
            m_events->waiting(count, m_why);
        });
        QObject::connect(m_recorder.get(), &Recorder::replaced, recorder,
                         [this](const QString &aside) { m_events->replaced(aside); });
    }

    void store(const progress::RoundRecord &round, const QList<progress::ClickRecord> &clicks,
               const RoundSettings &settings) override
    {
        m_recorder->store(round, clicks, settings);
    }

    void readReport(QObject *receiver, std::function<void(const Report &)> done) override
    {
        // `via` is the recorder, which lives on the GUI thread, so answers arrive there.
        m_recorder->run([via = m_recorder.get(), to = QPointer(receiver),
                         done = std::move(done)](const Access &access) { answer(via, to, done, reportOf(access)); });
    }

    void readInsight(const InsightQuery &query, QObject *receiver,
                     std::function<void(const InsightReport &)> done) override
    {
        m_recorder->run([=, via = m_recorder.get(), to = QPointer(receiver)](const Access &access) {
            InsightReport report;
            report.query = query;
            report.outcome = access.outcome;
            QList<PressPack> unpacked;
            if (access.connection) {
                report = history::readInsight(access.connection->database(), query, &unpacked);
                // An ok read keeps the access outcome, so a ReadOnly history still says it cannot
                // be written.
                if (report.outcome.ok()) report.outcome = access.outcome;
            }
            answer(via, to, done, report);
            // The rounds read row by row (stored before the packs were kept)
            // are packed once the answer is on its way, so that the next
            // read is quick; a history that cannot be written keeps reading
            // them row by row.
            if (!unpacked.isEmpty() && access.outcome.ok()) storePressPacks(access.connection->database(), unpacked);
        });
    }

    void exportHistory(const QString &roundsPath, const QString &clicksPath, QObject *receiver,
                       std::function<void(const Exported &)> done) override
    {
        m_recorder->run([=, via = m_recorder.get(), to = QPointer(receiver)](const Access &access) {
            answer(via, to, done, exportTo(access, roundsPath, clicksPath));
        });
    }

    void clearHistory(QObject *receiver, std::function<void(const Outcome &)> done) override
    {
        m_recorder->run(
            [via = m_recorder.get(), to = QPointer(receiver), done = std::move(done)](const Access &access) {
                Outcome outcome = access.outcome;
                // A history that cannot be written is not cleared; the asker gets that outcome
                // back instead.
                if (access.connection && outcome.ok()) outcome = history::clearHistory(access.connection->database());
                answer(via, to, done, outcome);
            });
    }

    void forgetNotes() override
    {
        // No answer goes back. Notes are forgotten only when the history can be written.
        m_recorder->run([](const Access &access) {
            if (access.connection && access.outcome.ok()) history::forgetNotes(access.connection->database());
        });
    }

    void readRecentRounds(Speed speed, qsizetype count, QObject *receiver,
                          std::function<void(const RecentRounds &)> done) override
    {
        m_recorder->run([=, via = m_recorder.get(), to = QPointer(receiver)](const Access &access) {
            RecentRounds recent{access.outcome, {}};
            if (access.connection) {
                Outcome read;
                // A failed read replaces the access outcome and leaves the list empty.
                if (auto rounds = history::readRecentRounds(access.connection->database(), speed, count, &read))
                    recent.rounds = std::move(*rounds);
                else
                    recent.outcome = read;
            }
            answer(via, to, done, recent);
        });
    }

private:
    Events *m_events;
    // Set by the recorder's problem signal and cleared when no rounds wait.
    Outcome m_why; // of the rounds waiting
    std::unique_ptr<Recorder> m_recorder;
};

} // namespace

class HistoryPlugin final : public QObject, public Backend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARVOLEN_HISTORY_IID)
    Q_INTERFACES(history::Backend)

public:
    // Each call makes a service with a Recorder, and so a worker thread, of its own.
    std::unique_ptr<Service> open(Events *events) override { return std::make_unique<DatabaseService>(events); }
};

} // namespace history

#include "plugin.moc"
