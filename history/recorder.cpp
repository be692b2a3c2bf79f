// The recorder and its worker, which owns the connection on its own thread.
#include "history/recorder.h"

#include "history/import.h"
#include "history/notes.h"
#include "history/rounds.h"

#include <QMetaObject>
#include <QTimer>

#include <memory>

namespace history {

namespace {

struct PendingRound {
    progress::RoundRecord round;
    QList<progress::ClickRecord> clicks;
    RoundSettings settings;
};

} // namespace

class RecorderWorker final : public QObject {
public:
    RecorderWorker(QString path, RecorderOptions options, Recorder *recorder)
        : m_path(std::move(path))
        , m_options(std::move(options))
        , m_recorder(recorder)
    {
        m_retry->setInterval(m_options.retryMs);
        connect(m_retry, &QTimer::timeout, this, &RecorderWorker::flush);
    }

    void add(PendingRound round)
    {
        if (m_pending.size() >= m_options.maxPending) {
            qWarning("history: the database has refused %d rounds; the oldest is not stored: %s", int(m_pending.size()),
                     qPrintable(m_lastDetail));
            m_pending.removeFirst();
        }
        m_pending.append(std::move(round));
        flush();
    }

    void run(const std::function<void(const Access &)> &job)
    {
        const Outcome outcome = open();
        job(Access{m_connection.get(), outcome});
        checkOnce();
    }

    // Stores the rounds waiting, oldest first, until one fails.
    void flush()
    {
        while (!m_pending.isEmpty() && storeFirst()) { }
        if (m_pending.size() != m_reportedCount) {
            m_reportedCount = int(m_pending.size());
            report([count = m_reportedCount](Recorder *r) { Q_EMIT r->pendingChanged(count); });
        }
        if (m_pending.isEmpty())
            m_retry->stop();
        else if (!m_retry->isActive())
            m_retry->start();
        checkOnce();
    }

    // The last try, then the connection closed on this thread; what the
    // database still refuses is lost with the process, so the log says so.
    void finish()
    {
        m_finishing = true;
        flush();
        m_retry->stop();
        if (!m_pending.isEmpty())
            qWarning("history: %d rounds not stored: %s", int(m_pending.size()), qPrintable(m_lastDetail));
        // The check reports to this object, which goes after it.
        if (m_checker) m_checker->wait();
        m_connection.reset();
    }

private:
    bool storeFirst()
    {
        if (m_options.beforeStore) m_options.beforeStore();
        const PendingRound &first = m_pending.first();
        Stored result{open(), 0};
        if (result.outcome.ok())
            result = history::store(m_connection->database(), first.round, first.clicks, first.settings);
        if (!result.outcome.ok()) {
            fail(result.outcome);
            return false;
        }
        m_lastProblem = Problem::None;
        report([id = result.id, round = first.round, settings = first.settings](Recorder *r) {
            Q_EMIT r->stored(id, round, settings);
        });
        m_pending.removeFirst();
        return true;
    }

    // The connection, opened at the first use. One that can only read is
    // kept for reading, and reported as ReadOnly each time so that no round
    // is stored through it; a later open may find the file writable.
    Outcome open()
    {
        if (m_connection && !m_connection->readOnly()) return {};
        m_connection.reset();
        OpenOptions options = m_options.open;
        options.quickCheck = false;
        Opened opened = openDatabase(m_path, options);
        m_connection = std::move(opened.connection);
        if (!m_connection) return opened.outcome;
        afterOpen(opened.movedAside);
        return opened.outcome;
    }

    // What a writable database is told once open: a damaged one it replaced,
    // and the rounds of rounds.csv.
    void afterOpen(const QString &movedAside)
    {
        if (m_connection->readOnly()) return;
        const QSqlDatabase db = m_connection->database();
        if (!movedAside.isEmpty()) noteMovedAside(db, movedAside);
        if (m_options.importCsv.isEmpty()) return;
        const Imported imported = importRoundsCsv(db, m_options.importCsv);
        if (!imported.outcome.ok())
            qWarning("history: rounds.csv was not imported: %s", qPrintable(imported.outcome.detail));
        if (imported.done) noteImport(db, {imported.rounds, imported.badLines});
    }

    // PRAGMA quick_check, once a session after the first round or answer,
    // on a thread and a connection of its own, so that none waits for a read
    // of the whole file; a database that fails it is moved aside here and a
    // new one started.
    void checkOnce()
    {
        if (m_checker || !m_connection || m_finishing) return;
        m_checker.reset(QThread::create([this, path = m_path, options = m_options.open] {
            if (quickCheckFile(path, options).problem == Problem::Damaged)
                QMetaObject::invokeMethod(this, &RecorderWorker::replaceDamaged, Qt::QueuedConnection);
        }));
        m_checker->setObjectName(QStringLiteral("history check"));
        m_checker->start(QThread::LowestPriority);
    }

    void replaceDamaged()
    {
        qWarning("history: the database failed its check");
        m_connection.reset();
        Opened opened = openDatabase(m_path, m_options.open);
        m_connection = std::move(opened.connection);
        if (m_connection) afterOpen(opened.movedAside);
        if (!opened.movedAside.isEmpty())
            report([aside = opened.movedAside](Recorder *r) { Q_EMIT r->replaced(aside); });
    }

    void fail(const Outcome &outcome)
    {
        // A connection that failed for any reason but a busy database is
        // opened afresh next time.
        if (outcome.problem != Problem::Busy) m_connection.reset();
        m_lastDetail = outcome.detail;
        if (outcome.problem == m_lastProblem) return;
        m_lastProblem = outcome.problem;
        report([outcome](Recorder *r) { Q_EMIT r->problem(outcome); });
    }

    // Emits on the recorder's thread; nothing once the recorder is gone.
    template <typename Send>
    void report(Send send)
    {
        Recorder *recorder = m_recorder;
        QMetaObject::invokeMethod(
            recorder, [recorder, send] { send(recorder); }, Qt::QueuedConnection);
    }

    QString m_path;
    RecorderOptions m_options;
    Recorder *m_recorder;
    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<QThread> m_checker; // the check, started after the first round or answer
    bool m_finishing = false; // no check starts as the worker ends
    QList<PendingRound> m_pending;
    Problem m_lastProblem = Problem::None;
    QString m_lastDetail; // of the last failure, for the log
    int m_reportedCount = 0; // of the rounds waiting, as pendingChanged() last told
    QTimer *m_retry = new QTimer(this);
};

Recorder::Recorder(const QString &path, RecorderOptions options, QObject *parent)
    : QObject(parent)
    , m_worker(new RecorderWorker(path, std::move(options), this))
{
    qRegisterMetaType<progress::RoundRecord>();
    qRegisterMetaType<history::Outcome>();
    m_thread.setObjectName(QStringLiteral("history recorder"));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

Recorder::~Recorder()
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] {
        worker->finish();
        delete worker;
        QThread::currentThread()->quit();
    });
    m_thread.wait();
}

void Recorder::store(const progress::RoundRecord &round, const QList<progress::ClickRecord> &clicks,
                     const RoundSettings &settings)
{
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, pending = PendingRound{round, clicks, settings}] { worker->add(pending); });
}

void Recorder::run(std::function<void(const Access &)> job)
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, job = std::move(job)] { worker->run(job); });
}

} // namespace history
