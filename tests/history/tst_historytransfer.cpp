// The history's rounds in and out of its database: rounds.csv imported once,
// CSV exported from one snapshot, everything cleared.
#include "history/database.h"
#include "history/import.h"
#include "history/rounds.h"
#include "progress/historyreader.h"
#include "tests/history/played.h"
#include "tests/history/rawdatabase.h"
#include "tests/progress/records.h"
#include "tests/support/files.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// A buffer that calls `onWrite` at its first write.
class WatchedBuffer final : public QBuffer {
public:
    // Set before the export starts; it is emptied at its first use, so it runs once however many
    // writes follow.
    std::function<void()> onWrite;

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        // std::exchange clears onWrite before calling it, so a write made from inside the
        // callback, or any later write, goes straight to the buffer and cannot run the callback
        // again.
        if (onWrite) std::exchange(onWrite, nullptr)();
        return QBuffer::writeData(data, size);
    }
};

// Gives the rounds export as bytes, or a "<failed: …>" marker holding the outcome's detail, so a
// QCOMPARE against the expected text shows why the export failed. No clicks device is passed, so
// only the rounds file is written.
QByteArray exported(const QSqlDatabase &db, qsizetype *skipped = nullptr)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const history::Outcome outcome = history::exportHistory(db, buffer, nullptr, skipped);
    return outcome.ok() ? buffer.data() : "<failed: " + outcome.detail.toUtf8() + '>';
}

using played::exportHeader;

// The lines of records::line(score) for each score, as the export writes
// rounds of the game's own play.
QByteArray exportLines(std::initializer_list<int> scores)
{
    QByteArray lines;
    for (int score : scores)
        lines += played::exportLine(records::line(score));
    return lines;
}

// The clicks export's header; its twelve columns line up with the rows expected in exportsClicks
// and exportsOneSnapshot.
const QByteArray ClicksHeader = "round_ended,ms,x,y,hit,disc,disc_size,disc_x,disc_y,distance,disc_dx,disc_dy\n";

} // namespace

class TestHistoryTransfer : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<history::Connection> m_connection;
    QSqlDatabase m_db;
    QString m_csv;

private Q_SLOTS:
    // m_dir lives as long as the test object, so files left by an earlier test function are
    // removed here: the CSV, its ".imported" rename, and the database with its -wal and -shm
    // files. Each test then opens a new, empty history.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_csv = m_dir.filePath(u"rounds.csv"_s);
        QFile::remove(m_csv);
        QFile::remove(m_csv + u".imported"_s);
        const QString path = m_dir.filePath(u"history.sqlite"_s);
        for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s})
            QFile::remove(path + suffix);
        history::Opened opened = history::openDatabase(path);
        QVERIFY(opened.connection);
        m_connection = std::move(opened.connection);
        m_db = m_connection->database();
    }
    void cleanup()
    {
        // The QSqlDatabase handle is dropped before the connection that owns it is reset.
        m_db = {};
        m_connection.reset();
    }

    void importsReadableRoundsOnce()
    {
        // Seven lines follow the header: rounds 1, 2 and 3, which are imported, and four lines
        // counted as bad. These are "not,a,round", the Turbo line, the 70 KiB line of 'x' and
        // round 4 with its last nine bytes cut.
        const QByteArray bytes = progress::headerLine() + records::line(1) + "not,a,round\n" + records::line(2)
            + "2026-12-13T09:15:02+01:00,Turbo,clock,5,0,60,0,0,0,0,0,0,,,\n" + records::line(3)
            + QByteArray(70 * 1024, 'x') + '\n' + records::line(4).chopped(9);
        QVERIFY(support::writeFile(m_csv, bytes));
        const history::Imported imported = history::importRoundsCsv(m_db, m_csv);
        QVERIFY2(imported.outcome.ok(), qPrintable(imported.outcome.detail));
        QVERIFY(imported.done);
        QCOMPARE(imported.rounds, 3);
        QCOMPARE(imported.badLines, 4);
        QCOMPARE(imported.renamedTo, m_csv + u".imported"_s);
        QVERIFY(!QFileInfo::exists(m_csv));
        QCOMPARE(support::readFile(imported.renamedTo), bytes);
        QCOMPARE(exported(m_db), exportHeader() + exportLines({1, 2, 3}));

        // Once: a file put back is not read again.
        QVERIFY(QFile::copy(imported.renamedTo, m_csv));
        // The file copied back is neither read nor renamed (done is false, its bytes are
        // unchanged), and the export still holds only rounds 1 to 3.
        const history::Imported again = history::importRoundsCsv(m_db, m_csv);
        QVERIFY(again.outcome.ok());
        QVERIFY(!again.done);
        QCOMPARE(support::readFile(m_csv), bytes);
        QCOMPARE(exported(m_db), exportHeader() + exportLines({1, 2, 3}));
    }

    void unreadableFileIsLeftForLater()
    {
        // A FIFO at the CSV's path gives the import a path it cannot read as a file.
        support::Fifo fifo(m_csv);
        QVERIFY(fifo.ok());
        const history::Imported imported = history::importRoundsCsv(m_db, m_csv);
        QVERIFY(!imported.outcome.ok());
        QVERIFY(!imported.done);
        QVERIFY(fifo.intact());
        // A failed import writes nothing to meta, so the file is tried again on a later call.
        QCOMPARE(RawDatabase(m_connection->path()).value("SELECT count(*) FROM meta").toInt(), 0);

        // A CSV that does not exist is not a failure; there is simply nothing to import.
        const history::Imported missing = history::importRoundsCsv(m_db, m_dir.filePath(u"none.csv"_s));
        QVERIFY(missing.outcome.ok());
        QVERIFY(!missing.done);
    }

    // Oldest first, in the file's own format, whatever order they came in;
    // a row edited into what the game never writes is passed over.
    void exportsTheRowsStored()
    {
        // Stored as 30, 10, 20 but expected in the export as 10, 20, 30.
        for (int score : {30, 10, 20})
            QVERIFY(history::store(m_db, records::round(score, score), {}).outcome.ok());
        qsizetype skipped = -1;
        QCOMPARE(exported(m_db, &skipped), exportHeader() + exportLines({10, 20, 30}));
        QCOMPARE(skipped, 0);

        RawDatabase raw(m_connection->path());
        // A row changed by hand to a speed value the export will not write is left out, and
        // skipped counts it.
        QVERIFY(raw.exec({"UPDATE rounds SET speed = 'Turbo' WHERE score = 20"}));
        QCOMPARE(exported(m_db, &skipped), exportHeader() + exportLines({10, 30}));
        QCOMPARE(skipped, 1);
    }

    // The settings a round was played with follow its columns, so that an
    // assisted round can be told from a standard one; rounds longer than
    // the game's own are exported whole.
    void exportsTheSettings()
    {
        progress::RoundRecord untimed = records::round(10, 10);
        untimed.end = progress::RoundEnd::Cleared;
        untimed.seconds = 5000;
        history::RoundSettings untimedSettings;
        // Together with the next three lines, these settings give the expected line's last six
        // columns, 400,0,0,0,0,1, while tenMinutesSettings gives 100,100,600,1,1,0.
        untimedSettings.roundSeconds = 0;
        untimedSettings.discSizePercent = 400;
        untimedSettings.discSpeedPercent = 0;
        untimedSettings.practice = true;
        progress::RoundRecord tenMinutes = records::round(20, 20);
        tenMinutes.seconds = 600;
        history::RoundSettings tenMinutesSettings;
        tenMinutesSettings.roundSeconds = 600;
        tenMinutesSettings.missesFree = true;
        tenMinutesSettings.colourSafe = true;
        QVERIFY(history::store(m_db, untimed, {}, untimedSettings).outcome.ok());
        QVERIFY(history::store(m_db, tenMinutes, {}, tenMinutesSettings).outcome.ok());
        QVERIFY(history::store(m_db, records::round(30, 30), {}).outcome.ok());
        qsizetype skipped = -1;
        QCOMPARE(exported(m_db, &skipped),
                 exportHeader()
                     + "2026-12-13T09:25:02+01:00,Slow,cleared,10,0,5000,4,4,3,2,1,6,70.0,2500,800,400,0,0,0,0,1\n"
                       "2026-12-13T09:35:02+01:00,Slow,clock,20,0,600,4,4,3,2,1,6,70.0,2500,800,100,100,600,1,1,0\n"
                     + exportLines({30}));
        QCOMPARE(skipped, 0);
    }

    void exportsClicks()
    {
        // The second click gives nine values, so discDx and discDy take their defaults and export
        // as 0,0. The export lists clicks by ms (120 before 900), writes doubles with full
        // round-trip digits (0.1 as 0.10000000000000001, 290.0 as 290) and quotes the round's end
        // time.
        const QList<progress::ClickRecord> clicks{{900, 300, 40, false, 17, 20, 290.0, 48.5, 12.8, 5, -5},
                                                  {120, 10, 20, true, 3, 80, 12.5, 22.25, 0.1}};
        QVERIFY(history::store(m_db, records::round(), clicks).outcome.ok());
        QBuffer rounds;
        QBuffer buffer;
        rounds.open(QIODevice::WriteOnly);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(history::exportHistory(m_db, rounds, &buffer).ok());
        QCOMPARE(rounds.data(), exportHeader() + played::exportLine(progress::recordLine(records::round())));
        QCOMPARE(buffer.data(),
                 ClicksHeader
                     + "\"2026-12-13T09:15:02+01:00\",120,10,20,1,3,80,12.5,22.25,0.10000000000000001,0,0\n"
                       "\"2026-12-13T09:15:02+01:00\",900,300,40,0,17,20,290,48.5,12.800000000000001,5,-5\n");
    }

    // A round stored by another connection while the export runs is in
    // neither file: both are read from one snapshot.
    void exportsOneSnapshot()
    {
        const progress::ClickRecord click{120, 10, 20, true, 3, 80, 12.5, 22.25, 0.5};
        QVERIFY(history::store(m_db, records::round(10, 10), {click}).outcome.ok());
        const history::Opened other = history::openDatabase(m_connection->path());
        QVERIFY(other.connection);
        WatchedBuffer rounds;
        QBuffer clicks;
        rounds.open(QIODevice::WriteOnly);
        clicks.open(QIODevice::WriteOnly);
        // Starts as a failure reading "not called", so the check below also fails if the callback
        // never ran.
        history::Outcome storedMeanwhile{history::Problem::Failed, u"not called"_s};
        // Runs at the first write to the rounds buffer, when the export is already writing, and
        // stores round 20 through a second connection.
        rounds.onWrite = [&] {
            storedMeanwhile = history::store(other.connection->database(), records::round(20, 20), {click}).outcome;
        };
        QVERIFY(history::exportHistory(m_db, rounds, &clicks).ok());
        QVERIFY2(storedMeanwhile.ok(), qPrintable(storedMeanwhile.detail));
        // Neither output holds round 20, but a fresh export taken afterwards does.
        QCOMPARE(rounds.data(), exportHeader() + exportLines({10}));
        QCOMPARE(clicks.data(), ClicksHeader + "\"2026-12-13T09:25:02+01:00\",120,10,20,1,3,80,12.5,22.25,0.5,0,0\n");
        QCOMPARE(exported(m_db), exportHeader() + exportLines({10, 20}));
    }

    void clearsBothTables()
    {
        // One round with a single click, so both tables hold a row before the clear.
        QVERIFY(history::store(m_db, records::round(), {{120, 10, 20, true, 3, 80, 12.5, 22.25, 3.1}}).outcome.ok());
        QVERIFY(history::clearHistory(m_db).ok());
        RawDatabase raw(m_connection->path());
        QCOMPARE(raw.value("SELECT count(*) FROM rounds").toInt(), 0);
        QCOMPARE(raw.value("SELECT count(*) FROM clicks").toInt(), 0);
        // With both tables empty, the export is the header line alone.
        QCOMPARE(exported(m_db), exportHeader());
    }
};

// The tests need no GUI, only the event loop.
QTEST_GUILESS_MAIN(TestHistoryTransfer)
#include "tst_historytransfer.moc"
