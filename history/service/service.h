// The history's database as the game uses it: a plugin loaded the first time
// a round ends or the Statistics window opens, so that neither Qt SQL nor
// its driver is loaded at start-up. Everything it does runs on a thread of
// its own; answers arrive on the asker's thread.
#pragma once

#include "history/insightreport.h"
#include "history/recent.h"
#include "history/report.h"
#include "history/settings.h"
#include "progress/clickrecord.h"
#include "progress/roundrecord.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

namespace history {

// What the history tells whoever opened it, on the thread that opened it.
class Events {
public:
    virtual ~Events() = default;
    virtual void stored(const progress::RoundRecord &round, const RoundSettings &settings) = 0;
    // The rounds kept in memory because the database did not take them yet,
    // and why; 0 with None when every round is in.
    virtual void waiting(int count, const Outcome &why) = 0;
    // A damaged database was moved to `movedAside`; a new one took its place.
    virtual void replaced(const QString &movedAside) = 0;
};

class Service {
public:
    virtual ~Service() = default;

    // Returns at once.
    virtual void store(const progress::RoundRecord &round, const QList<progress::ClickRecord> &clicks,
                       const RoundSettings &settings)
        = 0;
    // Each answers through `done` on `receiver`'s thread, after every round
    // stored before; not at all once `receiver` is gone.
    virtual void readReport(QObject *receiver, std::function<void(const Report &)> done) = 0;
    // The insight figures of the rounds `query` asks for, reckoned on the
    // history's thread.
    virtual void readInsight(const InsightQuery &query, QObject *receiver,
                             std::function<void(const InsightReport &)> done)
        = 0;
    // Every round to `roundsPath`, and every press to `clicksPath` unless it
    // is empty, as CSV, from one snapshot; each file replaced whole or not
    // at all.
    virtual void exportHistory(const QString &roundsPath, const QString &clicksPath, QObject *receiver,
                               std::function<void(const Exported &)> done)
        = 0;
    virtual void clearHistory(QObject *receiver, std::function<void(const Outcome &)> done) = 0;
    // The player was told the notes of the last report: they go.
    virtual void forgetNotes() = 0;
    // The last `count` rounds of `speed`, standard and assisted, with their
    // presses, oldest first.
    virtual void readRecentRounds(Speed speed, qsizetype count, QObject *receiver,
                                  std::function<void(const RecentRounds &)> done)
        = 0;
};

// The plugin's one object.
class Backend {
public:
    virtual ~Backend() = default;
    // The history in the user's data folder, importing rounds.csv once.
    // `events` must outlive the service.
    virtual std::unique_ptr<Service> open(Events *events) = 0;
};

inline constexpr char PluginName[] = "tarvolen_historydb";

} // namespace history

#define TARVOLEN_HISTORY_IID "org.example.tarvolen.History/2"
Q_DECLARE_INTERFACE(history::Backend, TARVOLEN_HISTORY_IID)
