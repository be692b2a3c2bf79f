// The game's way to its round history. The database behind it is a plugin
// loaded on first use: the first round that ends or the first look at the
// Statistics window, never at start-up.
#pragma once

#include "history/service/service.h"

#include <QObject>

#include <functional>
#include <memory>

namespace history {

class Keeper final : public QObject, private Events {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Keeper)

public:
    // The one keeper, made on the first call and gone with the application.
    static Keeper &instance();
    // The keeper if it was made, without making it.
    static Keeper *existing();
    ~Keeper() override;

    // Returns at once; the round goes in on the history's own thread.
    void store(const progress::RoundRecord &round, const QList<progress::ClickRecord> &clicks,
               const RoundSettings &settings = {});
    // As Service's: each answers on `receiver`'s thread, unless it is gone.
    void readReport(QObject *receiver, std::function<void(const Report &)> done);
    void readInsight(const InsightQuery &query, QObject *receiver, std::function<void(const InsightReport &)> done);
    void exportHistory(const QString &roundsPath, const QString &clicksPath, QObject *receiver,
                       std::function<void(const Exported &)> done);
    void clearHistory(QObject *receiver, std::function<void(const Outcome &)> done);
    void forgetNotes();
    void readRecentRounds(Speed speed, qsizetype count, QObject *receiver,
                          std::function<void(const RecentRounds &)> done);
    // Lets go of the database after storing what waits (as at the end);
    // the next use opens it again.
    void close();

    // The rounds the database has not taken yet, and why.
    int waitingRounds() const { return m_waiting; }
    const Outcome &whyWaiting() const { return m_whyWaiting; }

    // Whether the database's plugin has been loaded in this process.
    static bool databaseLoaded();

Q_SIGNALS:
    // The round is in the history, with the settings it was played with,
    // which tell its kind.
    void roundStored(const progress::RoundRecord &round, const history::RoundSettings &settings);
    void waitingChanged(int count, const history::Outcome &why);
    void historyReplaced(const QString &movedAside);

private:
    Keeper();
    // The service, loading the plugin on the first call; null when the
    // plugin is missing.
    Service *service();

    void stored(const progress::RoundRecord &round, const RoundSettings &settings) override;
    void waiting(int count, const Outcome &why) override;
    void replaced(const QString &movedAside) override;

    std::unique_ptr<Service> m_service;
    bool m_tried = false;
    int m_waiting = 0;
    Outcome m_whyWaiting;
};

} // namespace history
