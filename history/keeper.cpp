// The game's way to its round history.
#include "history/keeper.h"

#include "ui/feature.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace history {

namespace {

bool s_loaded = false;

// Why nothing can be done without the plugin, for the log and the window.
Outcome missingPlugin()
{
    return {Problem::CannotOpen, u"the history's plugin could not be loaded"_s};
}

// `done` with `value` on `receiver`'s thread later, as the service answers.
template <typename Value>
void answerLater(QObject *receiver, std::function<void(const Value &)> done, Value value)
{
    QMetaObject::invokeMethod(
        receiver, [done = std::move(done), value = std::move(value)] { done(value); }, Qt::QueuedConnection);
}

QPointer<Keeper> &theKeeper()
{
    static QPointer<Keeper> keeper;
    return keeper;
}

} // namespace

Keeper &Keeper::instance()
{
    if (!theKeeper()) theKeeper() = new Keeper;
    return *theKeeper();
}

Keeper *Keeper::existing()
{
    return theKeeper();
}

Keeper::Keeper()
    : QObject(QCoreApplication::instance())
{
    setObjectName(u"HistoryKeeper"_s);
    // The history's thread is let go while the application still delivers
    // events to it: at quitting, where the rounds still waiting are tried
    // once more; or, for a program that never ran its event loop, as the
    // application's destruction begins, for by the time it deletes its
    // children that thread could no longer be told to finish.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Keeper::close);
    qAddPostRoutine([] {
        if (Keeper *keeper = Keeper::existing()) keeper->close();
    });
}

Keeper::~Keeper() = default;

bool Keeper::databaseLoaded()
{
    return s_loaded;
}

Service *Keeper::service()
{
    if (!m_tried) {
        m_tried = true;
        if (auto *backend = ui::feature<Backend>(PluginName)) {
            s_loaded = true;
            m_service = backend->open(this);
        }
    }
    return m_service.get();
}

void Keeper::store(const progress::RoundRecord &round, const QList<progress::ClickRecord> &clicks,
                   const RoundSettings &settings)
{
    if (Service *to = service()) {
        to->store(round, clicks, settings);
        return;
    }
    // Without the database the round is lost with the process; the window
    // says so as it would of a round waiting for a busy database.
    waiting(m_waiting + 1, missingPlugin());
}

void Keeper::readReport(QObject *receiver, std::function<void(const Report &)> done)
{
    if (Service *from = service()) return from->readReport(receiver, std::move(done));
    answerLater(receiver, std::move(done), Report{missingPlugin(), {}, 0, {}});
}

void Keeper::readInsight(const InsightQuery &query, QObject *receiver, std::function<void(const InsightReport &)> done)
{
    if (Service *from = service()) return from->readInsight(query, receiver, std::move(done));
    InsightReport nothing;
    nothing.query = query;
    nothing.outcome = missingPlugin();
    answerLater(receiver, std::move(done), nothing);
}

void Keeper::exportHistory(const QString &roundsPath, const QString &clicksPath, QObject *receiver,
                           std::function<void(const Exported &)> done)
{
    if (Service *from = service()) return from->exportHistory(roundsPath, clicksPath, receiver, std::move(done));
    Exported nothing;
    nothing.outcome = missingPlugin();
    answerLater(receiver, std::move(done), nothing);
}

void Keeper::clearHistory(QObject *receiver, std::function<void(const Outcome &)> done)
{
    if (Service *of = service()) return of->clearHistory(receiver, std::move(done));
    answerLater(receiver, std::move(done), missingPlugin());
}

void Keeper::forgetNotes()
{
    if (Service *of = service()) of->forgetNotes();
}

void Keeper::readRecentRounds(Speed speed, qsizetype count, QObject *receiver,
                              std::function<void(const RecentRounds &)> done)
{
    if (Service *from = service()) return from->readRecentRounds(speed, count, receiver, std::move(done));
    answerLater(receiver, std::move(done), RecentRounds{missingPlugin(), {}});
}

void Keeper::close()
{
    m_service.reset();
    m_tried = false;
    if (m_waiting > 0) waiting(0, {});
}

void Keeper::stored(const progress::RoundRecord &round, const RoundSettings &settings)
{
    Q_EMIT roundStored(round, settings);
}

void Keeper::waiting(int count, const Outcome &why)
{
    m_waiting = count;
    m_whyWaiting = why;
    Q_EMIT waitingChanged(count, why);
}

void Keeper::replaced(const QString &movedAside)
{
    Q_EMIT historyReplaced(movedAside);
}

} // namespace history
