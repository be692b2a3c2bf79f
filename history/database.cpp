// The round history's database: opening it and its schema.
#include "history/database.h"

#include "history/presspacks.h"
#include "history/sql.h"
#include "history/totals.h"
#include "ui/files.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace history {

namespace {

// SQLite's primary result codes the history tells apart.
enum SqliteCode {
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteIoError = 10,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteNotADatabase = 26,
};

struct Migration {
    int version;
    std::vector<const char *> statements;
    // Statements the program composes, run after those above.
    QStringList (*composed)() = nullptr;
};

// Each migration takes the schema from the version before it to its own.
// Released migrations are never edited: a change is a new one at the end.
const std::array Migrations{
    // The rounds as rounds.csv keeps them: `ended` in the file's words (the
    // local time and its offset), and the same moment in milliseconds since
    // 1970 UTC for ordering. Accuracy in tenths of a percent, none without a
    // click; the gaps none below two hits.
    Migration{1, {R"(CREATE TABLE rounds (
                      id INTEGER PRIMARY KEY,
                      ended TEXT NOT NULL,
                      ended_utc_ms INTEGER NOT NULL,
                      speed TEXT NOT NULL,
                      "end" TEXT NOT NULL,
                      score INTEGER NOT NULL,
                      bonus INTEGER NOT NULL,
                      seconds INTEGER NOT NULL,
                      black INTEGER NOT NULL,
                      blue INTEGER NOT NULL,
                      green INTEGER NOT NULL,
                      yellow INTEGER NOT NULL,
                      red INTEGER NOT NULL,
                      misses INTEGER NOT NULL,
                      accuracy_tenths INTEGER,
                      mean_gap_ms INTEGER,
                      shortest_gap_ms INTEGER))"}},
    // The settings a round was played with, each defaulting to the game's
    // own play; every press of a round; a key-value table for what the
    // history notes about itself (the import of rounds.csv).
    Migration{2,
              {"ALTER TABLE rounds ADD COLUMN disc_size_percent INTEGER NOT NULL DEFAULT 100",
               "ALTER TABLE rounds ADD COLUMN disc_speed_percent INTEGER NOT NULL DEFAULT 100",
               "ALTER TABLE rounds ADD COLUMN round_seconds INTEGER NOT NULL DEFAULT 60",
               "ALTER TABLE rounds ADD COLUMN misses_free INTEGER NOT NULL DEFAULT 0",
               "ALTER TABLE rounds ADD COLUMN colour_safe INTEGER NOT NULL DEFAULT 0",
               "ALTER TABLE rounds ADD COLUMN practice INTEGER NOT NULL DEFAULT 0",
               R"(CREATE TABLE clicks (
                      id INTEGER PRIMARY KEY,
                      round INTEGER NOT NULL REFERENCES rounds(id) ON DELETE CASCADE,
                      ms INTEGER NOT NULL,
                      x INTEGER NOT NULL,
                      y INTEGER NOT NULL,
                      hit INTEGER NOT NULL,
                      disc INTEGER NOT NULL,
                      disc_size INTEGER NOT NULL,
                      disc_x REAL NOT NULL,
                      disc_y REAL NOT NULL,
                      distance REAL NOT NULL,
                      disc_dx INTEGER NOT NULL,
                      disc_dy INTEGER NOT NULL))",
               "CREATE INDEX clicks_by_round ON clicks(round, ms)",
               "CREATE INDEX rounds_by_speed_and_time ON rounds(speed, ended_utc_ms)",
               "CREATE INDEX rounds_by_time ON rounds(ended_utc_ms)",
               "CREATE TABLE meta (key TEXT PRIMARY KEY, value)"}},
    // The running totals of each speed and a count of the rows the game
    // never stores, kept by triggers in the transaction of every change to
    // the rounds, whatever program makes it, and filled from the rounds
    // there are; indexes to the best score and accuracy of each speed. The
    // Statistics window's figures then cost the same however long the
    // history. What schema() makes has since changed (the totals of each
    // speed and kind of round); totals::keep() remakes them on opening
    // whenever they differ, so no migration is needed for it.
    Migration{3, {}, &totals::schema},
};

QString newConnectionName()
{
    static QAtomicInt counter;
    // The counter's address tells apart the copies of this library in one
    // process (the game's plugin, a test that fills a database for it).
    return u"tarvolen-history-"_s + QString::number(quintptr(&counter), 16) + u'-'
        + QString::number(counter.fetchAndAddRelaxed(1));
}

Outcome failure(Problem problem, QString detail)
{
    return {problem, std::move(detail)};
}

// Brings the schema from `version` to the latest, one transaction a step.
// The version is read again under the write lock: another copy of the game
// may have migrated meanwhile.
Outcome migrate(const QSqlDatabase &db)
{
    for (const Migration &migration : Migrations) {
        sql::Transaction transaction(db, sql::Transaction::Write);
        if (!transaction.begun().ok()) return transaction.begun();
        Outcome outcome;
        const std::optional<QVariant> version = sql::value(db, u"PRAGMA user_version"_s, &outcome);
        if (!version) return outcome;
        if (version->toInt() >= migration.version) continue;
        for (const char *statement : migration.statements)
            if (outcome = sql::run(db, QString::fromUtf8(statement)); !outcome.ok()) return outcome;
        for (const QString &statement : migration.composed ? migration.composed() : QStringList())
            if (outcome = sql::run(db, statement); !outcome.ok()) return outcome;
        // A PRAGMA takes no bound values; the version is the program's own.
        outcome = sql::run(db, u"PRAGMA user_version = "_s + QString::number(migration.version));
        if (!outcome.ok()) return outcome;
        if (outcome = transaction.commit(); !outcome.ok()) return outcome;
    }
    return {};
}

// Whether the regular file at `path` starts as an SQLite database does; an
// empty file is a database not yet written.
Outcome checkHeader(const QString &path)
{
    QString reason;
    const std::unique_ptr<QFile> file = ui::openRegularFile(path, QIODevice::ReadOnly, &reason);
    if (!file) return failure(Problem::CannotOpen, reason);
    if (file->size() == 0) return {};
    static const QByteArray magic("SQLite format 3\0", 16);
    if (file->read(magic.size()) != magic) return failure(Problem::Damaged, u"not an SQLite database"_s);
    return {};
}

// Renames the damaged database and its journal files beside it, under a
// name no file has yet; the new name, or empty when it could not be moved.
QString moveAside(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString aside = path + u".damaged-"_s + stamp;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + u"-wal"_s); ++n)
        aside = path + u".damaged-"_s + stamp + u'-' + QString::number(n);
    if (!QFile::rename(path, aside)) return {};
    // The write-ahead log holds pages of the old file: left here, it would
    // be played into the new one.
    for (const QString &suffix : {u"-wal"_s, u"-shm"_s})
        if (QFileInfo::exists(path + suffix)) QFile::rename(path + suffix, aside + suffix);
    return aside;
}

} // namespace

QString databasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/tarvolen/history.sqlite"_s;
}

int schemaVersion()
{
    return Migrations.back().version;
}

Outcome outcomeOf(const QSqlError &error)
{
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    bool numeric = false;
    // Extended result codes keep the primary one in their low byte.
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (!numeric) return failure(Problem::Failed, detail);
    switch (code) {
    case SqliteBusy:
    case SqliteLocked:
        return failure(Problem::Busy, detail);
    case SqliteReadOnly:
        return failure(Problem::ReadOnly, detail);
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return failure(Problem::Damaged, detail);
    case SqliteFull:
        return failure(Problem::DiskFull, detail);
    case SqliteCantOpen:
        return failure(Problem::CannotOpen, detail);
    case SqliteIoError:
    default:
        return failure(Problem::Failed, detail);
    }
}

Connection::Connection(QString name, QString path, bool readOnly)
    : m_name(std::move(name))
    , m_path(std::move(path))
    , m_readOnly(readOnly)
{
}

Connection::~Connection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

Opened refused(Outcome outcome)
{
    Opened opened;
    opened.outcome = std::move(outcome);
    return opened;
}

struct Opener {
    // One attempt: a damaged database comes back as Damaged, closed.
    static Opened open(const QString &path, const OpenOptions &options)
    {
        const QFileInfo info(path);
        if (info.exists() && !info.isFile()) return refused(failure(Problem::NotARegularFile, ui::notARegularFile()));
        if (info.exists()) {
            if (Outcome header = checkHeader(path); !header.ok()) return refused(header);
        } else if (!QDir().mkpath(info.absolutePath())) {
            return refused(failure(Problem::CannotOpen, u"cannot make the folder "_s + info.absolutePath()));
        }
        // Permissions say nothing to root; SQLite then finds out on writing.
        const bool readOnly = info.exists() && !info.isWritable();

        const QString name = newConnectionName();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            db.setDatabaseName(path);
            QString connectOptions = u"QSQLITE_BUSY_TIMEOUT="_s + QString::number(options.busyTimeoutMs);
            if (readOnly) connectOptions += u";QSQLITE_OPEN_READONLY"_s;
            db.setConnectOptions(connectOptions);
        }
        std::unique_ptr<Connection> connection(new Connection(name, path, readOnly));
        QSqlDatabase db = connection->database();
        if (!db.open()) return refused(outcomeOf(db.lastError()));

        Outcome outcome;
        const std::optional<QVariant> version = sql::value(db, u"PRAGMA user_version"_s, &outcome);
        if (!version) return refused(outcome);
        if (version->toInt() > schemaVersion())
            return refused(failure(Problem::TooNew, u"schema version "_s + version->toString()));
        if (options.quickCheck)
            if (outcome = quickCheck(db); !outcome.ok()) return refused(outcome);

        if (readOnly) {
            if (version->toInt() < schemaVersion()) return refused(failure(Problem::ReadOnly, {}));
            return {std::move(connection), failure(Problem::ReadOnly, {}), {}};
        }
        // In WAL mode NORMAL may lose the last commits to a power cut; FULL
        // syncs the log at every commit, so a stored round is on the disk.
        for (const QString &pragma :
             {u"PRAGMA journal_mode = WAL"_s, u"PRAGMA synchronous = FULL"_s, u"PRAGMA foreign_keys = ON"_s})
            if (outcome = sql::run(db, pragma); !outcome.ok()) return refused(outcome);
        if (version->toInt() < schemaVersion())
            if (outcome = migrate(db); !outcome.ok()) return refused(outcome);
        // Another program may have dropped the triggers, and the totals
        // would then miss its changes and every later one.
        if (outcome = totals::keep(db); !outcome.ok()) return refused(outcome);
        // A copy of the presses: without it they are read row by row.
        keepPressPacks(db);
        return {std::move(connection), {}, {}};
    }
};

Outcome quickCheck(const QSqlDatabase &db)
{
    Outcome outcome;
    const std::optional<QVariant> check = sql::value(db, u"PRAGMA quick_check"_s, &outcome);
    if (!check) return outcome;
    if (check->toString() != u"ok"_s) return failure(Problem::Damaged, check->toString());
    return {};
}

Outcome quickCheckFile(const QString &path, const OpenOptions &options)
{
    if (!QFileInfo(path).isFile()) return failure(Problem::NotARegularFile, ui::notARegularFile());
    const QString name = newConnectionName();
    Outcome outcome;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT="_s + QString::number(options.busyTimeoutMs)
                             + u";QSQLITE_OPEN_READONLY"_s);
        outcome = db.open() ? quickCheck(db) : outcomeOf(db.lastError());
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return outcome;
}

Opened openDatabase(const QString &path, const OpenOptions &options)
{
    Opened opened = Opener::open(path, options);
    if (opened.outcome.problem != Problem::Damaged) return opened;
    const QString aside = moveAside(path);
    if (aside.isEmpty()) return opened;
    opened = Opener::open(path, options);
    opened.movedAside = aside;
    return opened;
}

} // namespace history
