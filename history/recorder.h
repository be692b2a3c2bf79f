// Rounds stored in the history's database off the GUI thread: the caller
// never waits for the disk, and a round the database cannot take yet is kept
// in memory and tried again. Every other use of the database (reading the
// figures, export, clearing) runs on the same thread, in the order given.
#pragma once

#include "history/database.h"
#include "history/settings.h"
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
    // At most this many rounds wait in memory; beyond it the oldest goes,
    // and the log says so.
    int maxPending = 10000;
    // A rounds.csv to import (importRoundsCsv) once the database is open for
    // writing; none when empty.
    QString importCsv;
    // Runs on the worker's thread before each attempt to store a round; for
    // tests.
    std::function<void()> beforeStore;
};

// What a job run on the worker's thread is given.
struct Access {
    const Connection *connection = nullptr; // null when the database cannot be opened
    Outcome outcome; // why not; ReadOnly with a connection that can only read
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

    // Runs `job` on the worker's thread after every round and job given
    // before it, with the database open when it can be. The database is
    // opened without PRAGMA quick_check, which runs once a session beside
    // the worker, on a thread and a connection of its own, so that neither a
    // round nor an answer waits for a read of the whole file.
    void run(std::function<void(const Access &)> job);

Q_SIGNALS:
    void stored(qint64 id, const progress::RoundRecord &round, const history::RoundSettings &settings);
    // The rounds kept in memory because the database did not take them yet.
    void pendingChanged(int count);
    // A round could not be stored; reported again only when the problem
    // changes or after a round was stored.
    void problem(const history::Outcome &outcome);
    // The database failed its check and was moved to `movedAside`; a new,
    // empty one took its place.
    void replaced(const QString &movedAside);

private:
    QThread m_thread;
    RecorderWorker *m_worker = nullptr; // lives on m_thread and is deleted there
};

} // namespace history
