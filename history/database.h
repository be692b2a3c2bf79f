// The round history's database: where it lives, a connection to it opened
// safely whatever lies at its path, and its schema brought up to date.
#pragma once

#include "history/outcome.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <memory>

namespace history {

// history.sqlite in the folder "tarvolen" of the user's data folder
// ($XDG_DATA_HOME, by default ~/.local/share), beside rounds.csv. Creates
// nothing.
QString databasePath();

// The schema version this build writes (PRAGMA user_version).
int schemaVersion();

// The Problem an error of the SQLite driver stands for.
Outcome outcomeOf(const QSqlError &error);

// One connection of the Qt SQL driver, under a name of its own, for the
// thread that opened it alone. Closed and unregistered when destroyed, which
// must happen on that thread once no query of it is left.
class Connection final {
public:
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    QSqlDatabase database() const;
    QString path() const { return m_path; }
    bool readOnly() const { return m_readOnly; }

private:
    friend struct Opener;
    Connection(QString name, QString path, bool readOnly);

    QString m_name;
    QString m_path;
    bool m_readOnly = false;
};

struct OpenOptions {
    // How long a write waits for another program (another copy of the game,
    // a backup tool) to let go of the database before it gives up.
    int busyTimeoutMs = 5000;
    // Whether opening runs PRAGMA quick_check, which reads the whole file;
    // without it, quickCheck() may run it later.
    bool quickCheck = true;
};

struct Opened {
    // Null when the database cannot be used at all; read-only when
    // `outcome` says ReadOnly.
    std::unique_ptr<Connection> connection;
    Outcome outcome;
    // Where a damaged database was moved ("history.sqlite.damaged-
    // 20261213-091502"), empty when none was.
    QString movedAside;
};

// Opens the database at `path`, making it and its folder when missing, and
// brings its schema up to schemaVersion(), one migration after another, each
// in a transaction of its own. Never blocks on what is no regular file and
// never writes to it; never touches a database of a later schema. A file
// that is not SQLite, or fails PRAGMA quick_check, is renamed to
// "<path>.damaged-yyyyMMdd-HHmmss" (with its -wal and -shm files) and a new
// database started in its place; nothing is deleted.
Opened openDatabase(const QString &path, const OpenOptions &options = {});

// PRAGMA quick_check on an open database: Damaged when it finds a fault.
Outcome quickCheck(const QSqlDatabase &db);
// The same through a connection of its own that only reads, opened and
// closed on the calling thread: for a check beside another connection's
// work (in WAL mode neither waits for the other).
Outcome quickCheckFile(const QString &path, const OpenOptions &options = {});

} // namespace history
