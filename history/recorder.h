// Rounds stored in the history's database off the GUI thread: the caller
// never waits for the disk, and a round the database cannot take yet is kept
// in memory and tried again.
#pragma once

#include "history/database.h"
#include "history/rounds.h"
#include "progress/clickrecord.h"
#include "progress/roundrecord.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <functional>

namespace history {

class RecorderWorker;

struct RecorderOptions {
    OpenOptions open;
    // How often the rounds waiting are tried again while the database
    // refuses them; they are also tried before each new round.
    int retryMs = 2000;
    // Runs on the worker's thread before each attempt to store a round; for
    // tests.
    std::function<void()> beforeStore;
};

// Created on the GUI thread; its signals arrive there too.
class Recorder final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Recorder)

public:
    explicit Recorder(const QString &path, RecorderOptions options = {}, QObject *parent = nullptr);
    // Tries the rounds still waiting once more, then closes the connection
    // on its own thread and stops that thread.
    ~Recorder() override;

    // Returns at once; the round is stored on the worker's thread, after
    // every round given before it.
    void store(const progress::RoundRecord &round, const QList<progress::ClickRecord> &clicks,
               const history::RoundSettings &settings = {});

Q_SIGNALS:
    void stored(qint64 id, const progress::RoundRecord &round);
    // The rounds kept in memory because the database did not take them yet.
    void pendingChanged(int count);
    // A round could not be stored; reported again only when the problem
    // changes or after a round was stored.
    void problem(const history::Outcome &outcome);

private:
    QThread m_thread;
    RecorderWorker *m_worker = nullptr; // lives on m_thread and is deleted there
};

} // namespace history
