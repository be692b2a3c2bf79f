// The round history's database: where it lives, a connection to it opened
// safely whatever lies at its path, and its schema brought up to date.
#pragma once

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

// What stood in the way of a database operation. The player's words for each
// are the caller's, through tr(); `detail` below is for the log: the
// driver's or the system's words, or a few of this library's, in English.
enum class Problem {
    None,
    NotARegularFile, // a folder, FIFO, device or socket at the path: left alone
    Damaged, // not SQLite, cut short or failing quick_check: moved aside, a new one started
    TooNew, // written by a later version of the game: left alone
    ReadOnly, // the file cannot be written: opened for reading only
    Busy, // another program held the database past the time-out
    DiskFull,
    CannotOpen, // the folder or the file cannot be made or opened
    Failed, // any other error of the database
};

struct Outcome {
    Problem problem = Problem::None;
    QString detail; // for the log, not translated
    bool ok() const { return problem == Problem::None; }
};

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

} // namespace history
