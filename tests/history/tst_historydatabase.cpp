// The history's database: its schema and migrations, a round stored and read
// back, and every fault a file at its path may bring.
#include "history/database.h"
#include "history/rounds.h"
#include "tests/history/rawdatabase.h"
#include "tests/progress/records.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/files.h"
#include "tests/support/unwritablefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;
using history::Problem;

// QTest data columns and QFETCH need these types registered with the meta-type system, including
// the list of click records.
Q_DECLARE_METATYPE(history::Problem)
Q_DECLARE_METATYPE(history::RoundSettings)
Q_DECLARE_METATYPE(QList<progress::ClickRecord>)

namespace {

// The first schema, as the first version of the game made it, with a round.
bool writeVersion1(const QString &path)
{
    // Builds the old schema through a raw connection, so that none of the history's code runs. The
    // round with id 7 is read back in migratesFromVersion1 and compared with records::round(), so
    // its values must stay equal to that record's.
    RawDatabase raw(path);
    return raw.exec({R"(CREATE TABLE rounds (
                            id INTEGER PRIMARY KEY, ended TEXT NOT NULL, ended_utc_ms INTEGER NOT NULL,
                            speed TEXT NOT NULL, "end" TEXT NOT NULL, score INTEGER NOT NULL,
                            bonus INTEGER NOT NULL, seconds INTEGER NOT NULL, black INTEGER NOT NULL,
                            blue INTEGER NOT NULL, green INTEGER NOT NULL, yellow INTEGER NOT NULL,
                            red INTEGER NOT NULL, misses INTEGER NOT NULL, accuracy_tenths INTEGER,
                            mean_gap_ms INTEGER, shortest_gap_ms INTEGER))",
                     "INSERT INTO rounds VALUES (7, '2026-12-13T09:15:02+01:00', 1797149702000, 'Slow', 'clock', "
                     "1230, 0, 60, 4, 4, 3, 2, 1, 6, 700, 2500, 800)",
                     "PRAGMA user_version = 1"});
}

QList<progress::ClickRecord> someClicks()
{
    // The third press gives fewer values than the others, so its last fields keep their defaults.
    // Its x of 300 lets the trigger in storesAllOrNothing refuse it; a press is refused there only
    // when its x is over 200.
    return {{120, 10, 20, true, 3, 80, 12.5, 22.25, 3.1, -2, 1},
            {900, 300, 40, false, 17, 20, 290.0, 48.5, 12.816005617976296, 5, -5},
            {1500, 0, 0, false, -1, 0, 0, 0, 0}};
}

// A database of `rounds` rounds, closed, its log played back into it.
bool writeDatabase(const QString &path, int rounds)
{
    // Returns false at the first store that fails; round i is made by records::round(i, i), and
    // every round gets the same three presses.
    const history::Opened opened = history::openDatabase(path);
    if (!opened.connection) return false;
    for (int i = 0; i < rounds; ++i)
        if (!history::store(opened.connection->database(), records::round(i, i), someClicks()).outcome.ok())
            return false;
    return true;
}

qint64 countRows(const QString &path, const char *table)
{
    RawDatabase raw(path);
    // `table` is run as a whole statement, as the callers pass one. A failed query gives an
    // invalid value, which reads as 0.
    return raw.value(table).toLongLong();
}

} // namespace

class TestHistoryDatabase : public QObject {
    Q_OBJECT

private:
    // Made once for the whole class. init empties and remakes it, so each slot starts with no file
    // at the path. Slots that write a file before calling openDatabase make the two subfolders
    // themselves; the others leave that to openDatabase.
    QTemporaryDir m_dir;
    QString m_path;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(u"data/tarvolen/history.sqlite"_s);
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    void pathIsInTheDataFolder()
    {
        QCOMPARE(history::databasePath(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/tarvolen/history.sqlite"_s);
    }

    void newDatabaseHasTheSchema()
    {
        {
            // The inner scope ends the Opened before the raw connection looks, so the file is read
            // as the history's code left it.
            const history::Opened opened = history::openDatabase(m_path);
            QVERIFY2(opened.connection, qPrintable(opened.outcome.detail));
            QVERIFY(opened.outcome.ok());
            QVERIFY(opened.movedAside.isEmpty());
        }
        RawDatabase raw(m_path);
        QCOMPARE(raw.value("PRAGMA user_version").toInt(), history::schemaVersion());
        QCOMPARE(raw.value("PRAGMA journal_mode").toString(), u"wal"_s);
        // Names are sorted and joined by spaces, and SQLite's own internal objects are left out,
        // so any added or dropped table, index or trigger changes the string.
        QCOMPARE(raw.value("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_schema "
                           "WHERE name NOT LIKE 'sqlite_%' ORDER BY name)")
                     .toString(),
                 u"bad_rounds clicks clicks_by_round meta round_presses rounds rounds_best_accuracy rounds_best_score "
                 u"rounds_by_day rounds_by_speed_and_time rounds_by_time rounds_count_delete rounds_count_insert "
                 u"rounds_count_update rounds_last_of_kind speed_totals"_s);
    }

    void migratesFromVersion1()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        QVERIFY(writeVersion1(m_path));
        const history::Opened opened = history::openDatabase(m_path);
        QVERIFY2(opened.connection, qPrintable(opened.outcome.detail));
        const QSqlDatabase db = opened.connection->database();
        QCOMPARE(RawDatabase(m_path).value("PRAGMA user_version").toInt(), history::schemaVersion());
        // The old round kept, with the game's default settings.
        const std::optional<history::StoredRound> old = history::readRound(db, 7);
        QVERIFY(old);
        QCOMPARE(old->round, records::round());
        QCOMPARE(old->settings, history::RoundSettings{});
        QVERIFY(old->clicks.isEmpty());
        // A store after the migration shows that the tables added since the first schema accept a
        // round.
        QVERIFY(history::store(db, records::round(), someClicks()).outcome.ok());
    }

    void refusesANewerSchema()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        {
            RawDatabase raw(m_path);
            // A user_version of 99 stands above any schemaVersion() the code has. The raw
            // connection closes at the end of the scope, before the file's bytes are taken.
            QVERIFY(raw.exec({"CREATE TABLE later (x)", "PRAGMA user_version = 99"}));
        }
        const QByteArray before = support::readFile(m_path);
        const history::Opened opened = history::openDatabase(m_path);
        QVERIFY(!opened.connection);
        QCOMPARE(opened.outcome.problem, Problem::TooNew);
        // Same bytes means the refusal neither migrated nor rewrote the file.
        QCOMPARE(support::readFile(m_path), before);
    }

    void roundTrips_data()
    {
        QTest::addColumn<progress::RoundRecord>("round");
        QTest::addColumn<QList<progress::ClickRecord>>("clicks");
        QTest::addColumn<history::RoundSettings>("settings");

        QTest::newRow("clicks") << records::round() << someClicks() << history::RoundSettings{};
        progress::RoundRecord none = records::round(0);
        none.hits = {};
        none.misses = 0;
        none.meanGapMs = none.shortestGapMs = std::nullopt;
        QTest::newRow("no click") << none << QList<progress::ClickRecord>{} << history::RoundSettings{};
        progress::RoundRecord cleared = records::round(-250);
        cleared.speed = Speed::Fast;
        cleared.end = progress::RoundEnd::Cleared;
        cleared.bonus = 30000;
        // An offset of -9 × 3600 - 30 × 60 = -34200 seconds is a half-hour zone; it must come back
        // exactly.
        cleared.ended = QDateTime(QDate(2026, 3, 29), QTime(1, 59, 59), Qt::OffsetFromUTC, -9 * 3600 - 30 * 60);
        QTest::newRow("cleared, settings")
            << cleared << someClicks() << history::RoundSettings{400, 0, 120, true, true, true};
        // Longer than the game's own round, and without its bonus.
        progress::RoundRecord untimed = records::round(1500);
        untimed.end = progress::RoundEnd::Cleared;
        untimed.seconds = 86400;
        QTest::newRow("untimed") << untimed << someClicks() << history::RoundSettings{125, 75, 0, false, false, false};
    }
    void roundTrips()
    {
        QFETCH(progress::RoundRecord, round);
        QFETCH(QList<progress::ClickRecord>, clicks);
        QFETCH(history::RoundSettings, settings);
        const history::Opened opened = history::openDatabase(m_path);
        QVERIFY(opened.connection);
        // The default settings of the first two rows are passed explicitly here, so every row goes
        // through the same call.
        const history::Stored stored = history::store(opened.connection->database(), round, clicks, settings);
        QVERIFY2(stored.outcome.ok(), qPrintable(stored.outcome.detail));
        const std::optional<history::StoredRound> back = history::readRound(opened.connection->database(), stored.id);
        QVERIFY(back);
        QCOMPARE(back->round, round);
        // QDateTime equality compares instants only, so the formatted text is compared as well to
        // catch a lost UTC offset.
        QCOMPARE(progress::formatEnded(back->round.ended), progress::formatEnded(round.ended));
        QCOMPARE(back->settings, settings);
        QCOMPARE(back->clicks, clicks);
    }

    // A round whose presses cannot be stored is not stored either.
    void storesAllOrNothing()
    {
        const history::Opened opened = history::openDatabase(m_path);
        QVERIFY(opened.connection);
        RawDatabase raw(m_path);
        QVERIFY(raw.exec({"CREATE TRIGGER no_far_clicks BEFORE INSERT ON clicks WHEN NEW.x > 200 "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"}));
        // The trigger lets the first press in and aborts on the second, whose x is 300. Zero rows
        // in both tables show that the round and its first press were undone together.
        const history::Stored stored = history::store(opened.connection->database(), records::round(), someClicks());
        QVERIFY(!stored.outcome.ok());
        QCOMPARE(raw.value("SELECT count(*) FROM rounds").toInt(), 0);
        QCOMPARE(raw.value("SELECT count(*) FROM clicks").toInt(), 0);
    }

    // What lies at the path: the game still plays, and the player's file is
    // never overwritten or deleted.
    void faults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<bool>("movedAside");

        // An empty file is opened in place as a new database; files with content that fails to
        // open or check are renamed aside.
        QTest::newRow("empty file") << u"empty"_s << Problem::None << false;
        QTest::newRow("not SQLite") << u"random"_s << Problem::None << true;
        QTest::newRow("text") << u"text"_s << Problem::None << true;
        QTest::newRow("not SQLite, with a log") << u"random+wal"_s << Problem::None << true;
        QTest::newRow("truncated") << u"truncated"_s << Problem::None << true;
        QTest::newRow("corrupted") << u"corrupted"_s << Problem::None << true;
        // A folder, a FIFO, or a link to one gives no connection, and nothing is moved.
        QTest::newRow("folder") << u"folder"_s << Problem::NotARegularFile << false;
        QTest::newRow("FIFO") << u"fifo"_s << Problem::NotARegularFile << false;
        QTest::newRow("link to a FIFO") << u"fifo link"_s << Problem::NotARegularFile << false;
        QTest::newRow("unwritable folder") << u"unwritable"_s << Problem::CannotOpen << false;
    }
    void faults()
    {
        QFETCH(QString, fault);
        QFETCH(Problem, problem);
        QFETCH(bool, movedAside);
        const QString folder = QFileInfo(m_path).path();
        QVERIFY(QDir().mkpath(folder));
        std::optional<support::Fifo> fifo;
        QString path = m_path;
        if (fault == u"empty"_s) {
            QVERIFY(support::writeFile(m_path, {}));
        } else if (fault.startsWith(u"random"_s)) {
            QByteArray bytes(8192, Qt::Uninitialized);
            // Seed 21 gives the same bytes on every run; fillRange counts 32-bit words, hence the
            // size divided by four.
            QRandomGenerator(21).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
            QVERIFY(support::writeFile(m_path, bytes));
            if (fault.endsWith(u"+wal"_s)) QVERIFY(support::writeFile(m_path + u"-wal"_s, "the old log"));
        } else if (fault == u"text"_s) {
            QVERIFY(support::writeFile(m_path, records::line(1230)));
        } else if (fault == u"truncated"_s || fault == u"corrupted"_s) {
            // 300 rounds make the file larger than sixteen 4096-byte pages, so halving it cuts
            // into the data, and overwriting the sixth page, at offset 5 × 4096, spoils a page
            // inside it.
            QVERIFY(writeDatabase(m_path, 300));
            QByteArray bytes = support::readFile(m_path);
            QVERIFY(bytes.size() > 16 * 4096);
            if (fault == u"truncated"_s)
                bytes.truncate(bytes.size() / 2);
            else
                bytes.replace(5 * 4096, 4096, QByteArray(4096, '\x5a'));
            QVERIFY(support::writeFile(m_path, bytes));
        } else if (fault == u"folder"_s) {
            QVERIFY(QDir().mkpath(m_path));
        } else if (fault == u"fifo"_s || fault == u"fifo link"_s) {
            // For the link case, the FIFO lives elsewhere in the folder and the database path is a
            // symbolic link to it.
            const QString fifoPath = fault == u"fifo"_s ? m_path : m_dir.filePath(u"fifo"_s);
            fifo.emplace(fifoPath);
            QVERIFY(fifo->ok());
            if (fault == u"fifo link"_s) QVERIFY(QFile::link(fifoPath, m_path));
        }
        std::optional<support::UnwritableFolder> unwritable;
        if (fault == u"unwritable"_s) {
            unwritable.emplace("XDG_DATA_HOME");
            QVERIFY(unwritable->isValid());
            // The path is read after XDG_DATA_HOME has been pointed at the blocked folder, so it
            // lies inside that folder.
            path = history::databasePath();
        }
        // Reading a FIFO would wait for a writer.
        const QByteArray before = QFileInfo(m_path).isFile() ? support::readFile(m_path) : QByteArray();

        const history::Opened opened = history::openDatabase(path);
        QCOMPARE(opened.outcome.problem, problem);
        // A connection is given exactly when no problem is reported.
        QCOMPARE(bool(opened.connection), problem == Problem::None);
        QCOMPARE(!opened.movedAside.isEmpty(), movedAside);
        if (movedAside) {
            QVERIFY(opened.movedAside.startsWith(m_path + u".damaged-"_s));
            // The moved file keeps the bytes taken before opening, so the player's data survives
            // under the new name.
            QCOMPARE(support::readFile(opened.movedAside), before);
            // The old log goes with its file: left, it would be played into the new one.
            if (fault.endsWith(u"+wal"_s)) QCOMPARE(support::readFile(opened.movedAside + u"-wal"_s), "the old log");
        }
        // Where a connection is given, a store into it must work.
        if (opened.connection)
            QVERIFY(history::store(opened.connection->database(), records::round(), someClicks()).outcome.ok());
        if (fault == u"folder"_s) QVERIFY(QFileInfo(m_path).isDir());
        if (fifo) {
            QVERIFY(fifo->intact());
            QVERIFY(!fifo->written());
        }
        // The blocker's bytes are unchanged, so the failed open wrote nothing there.
        if (unwritable) QCOMPARE(support::readFile(unwritable->blocker()), unwritable->blockerBytes());
    }

    // Another program holding the write lock is waited for, then named.
    void busyIsWaitedForThenReported()
    {
        QVERIFY(writeDatabase(m_path, 1));
        RawDatabase holder(m_path);
        // BEGIN IMMEDIATE plus an uncommitted delete holds the write lock until the rollback. The
        // 200 ms timeout keeps the wait short.
        QVERIFY(holder.exec({"BEGIN IMMEDIATE", "DELETE FROM clicks"}));
        const history::Opened opened = history::openDatabase(m_path, {.busyTimeoutMs = 200});
        QVERIFY2(opened.connection, qPrintable(opened.outcome.detail));
        const QSqlDatabase db = opened.connection->database();
        const history::Stored stored = history::store(db, records::round(), someClicks());
        QCOMPARE(stored.outcome.problem, Problem::Busy);
        QVERIFY(holder.exec({"ROLLBACK"}));
        QVERIFY(history::store(db, records::round(), someClicks()).outcome.ok());
        // One round from writeDatabase plus the store after the rollback; the refused store added
        // none.
        QCOMPARE(countRows(m_path, "SELECT count(*) FROM rounds"), 2);
    }

    // A database still in its first journal mode that another program holds
    // locked cannot even be opened: said so, and left as it is.
    void lockedOnOpen()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        RawDatabase holder(m_path);
        // An exclusive transaction on a database still in its first journal mode blocks even
        // reading. The count after the commit shows that the open changed nothing.
        QVERIFY(holder.exec({"CREATE TABLE t (x)", "BEGIN EXCLUSIVE", "INSERT INTO t VALUES (1)"}));
        const history::Opened opened = history::openDatabase(m_path, {.busyTimeoutMs = 200});
        QVERIFY(!opened.connection);
        QCOMPARE(opened.outcome.problem, Problem::Busy);
        QVERIFY(opened.movedAside.isEmpty());
        QVERIFY(holder.exec({"COMMIT"}));
        QCOMPARE(holder.value("SELECT count(*) FROM t").toInt(), 1);
    }

    void fullDiskKeepsWhatWasStored()
    {
        QVERIFY(writeDatabase(m_path, 1));
        const history::Opened opened = history::openDatabase(m_path);
        QVERIFY(opened.connection);
        const QSqlDatabase db = opened.connection->database();
        const QList<progress::ClickRecord> clicks(2000, someClicks().first());
        history::Stored stored;
        {
            // The cap lets the file grow only 64 KiB past its present size, and it ends with the
            // scope, before the last store.
            FileSizeLimit limit(QFileInfo(m_path).size() + 64 * 1024);
            QVERIFY(limit.ok());
            // Each round carries 2000 presses, so the cap is reached within a few rounds; the loop
            // stops at the first failure, or after 100 stores.
            for (int i = 0; i < 100 && stored.outcome.ok(); ++i)
                stored = history::store(db, records::round(), clicks);
        }
        QVERIFY(!stored.outcome.ok());
        QVERIFY2(stored.outcome.problem == Problem::DiskFull || stored.outcome.problem == Problem::Failed,
                 qPrintable(stored.outcome.detail));
        RawDatabase raw(m_path);
        QCOMPARE(raw.value("PRAGMA quick_check").toString(), u"ok"_s);
        QCOMPARE(raw.value("SELECT count(*) FROM clicks").toLongLong(),
                 raw.value("SELECT count(*) FROM rounds").toLongLong() * 2000 - 2000 + 3);
        QVERIFY(history::store(db, records::round(), someClicks()).outcome.ok());
    }

    void readOnlyFileIsOnlyRead()
    {
        // Root bypasses file permissions, so the read-only case cannot be produced.
        if (::geteuid() == 0) QSKIP("permissions stop nothing for root");
        QVERIFY(writeDatabase(m_path, 1));
        QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner));
        const QByteArray before = support::readFile(m_path);
        const history::Opened opened = history::openDatabase(m_path);
        // A read-only file still gives a connection for reading, while stores fail and the bytes
        // stay as they were.
        QCOMPARE(opened.outcome.problem, Problem::ReadOnly);
        QVERIFY(opened.connection);
        QVERIFY(history::readRound(opened.connection->database(), 1));
        QVERIFY(!history::store(opened.connection->database(), records::round(), {}).outcome.ok());
        QCOMPARE(support::readFile(m_path), before);
    }
};

QTEST_GUILESS_MAIN(TestHistoryDatabase)
#include "tst_historydatabase.moc"
