// Rounds stored through the recorder, off the GUI thread, into a real
// database: whole, in order, and kept while the database is busy.
#include "history/database.h"
#include "history/recorder.h"
#include "history/rounds.h"
#include "tests/history/rawdatabase.h"
#include "tests/progress/records.h"
#include "tests/support/files.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

QList<progress::ClickRecord> clicks(int count)
{
    QList<progress::ClickRecord> all;
    for (int i = 0; i < count; ++i)
        all.append({.ms = 100 * i,
                    .x = i,
                    .y = 2 * i,
                    .hit = i % 2 == 0,
                    .disc = i,
                    .discSize = 40,
                    .discX = 1.5,
                    .discY = 2.5,
                    .distance = 3.25,
                    .discDx = 1,
                    .discDy = -1});
    return all;
}

QList<int> scoresInDatabase(const QString &path)
{
    RawDatabase raw(path);
    QSqlQuery query(raw.database());
    QList<int> scores;
    if (!query.exec(u"SELECT score FROM rounds ORDER BY id"_s)) return {-1};
    while (query.next())
        scores << query.value(0).toInt();
    return scores;
}

} // namespace

class TestHistoryRecorder : public QObject {
    Q_OBJECT

private:
    QString m_path; // a database of the test function's own, made by init()
    QTemporaryDir m_dir;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(u"history-%1.sqlite"_s.arg(QTest::currentTestFunction()));
        QVERIFY(history::openDatabase(m_path).connection);
    }

    // The SQL runs on the worker, the rounds arrive whole and the GUI hears
    // of each on its own thread.
    void storesRoundsOffTheCallingThread()
    {
        std::atomic<QThread *> storingThread = nullptr;
        history::RecorderOptions options;
        options.beforeStore = [&storingThread] { storingThread = QThread::currentThread(); };
        QList<QThread *> signalThreads;
        QList<qint64> ids;
        const history::RoundSettings practice{.discSizePercent = 150, .practice = true};
        {
            history::Recorder recorder(m_path, options);
            connect(
                &recorder, &history::Recorder::stored, this,
                [&](qint64 id, const progress::RoundRecord &) {
                    signalThreads << QThread::currentThread();
                    ids << id;
                },
                Qt::DirectConnection);
            recorder.store(records::round(1, 1), clicks(3));
            recorder.store(records::round(2, 2), {}, practice);
            recorder.store(records::round(3, 3), clicks(25));
            QTRY_COMPARE(ids.size(), 3);
        }
        QVERIFY(storingThread.load());
        QVERIFY(storingThread.load() != QThread::currentThread());
        QCOMPARE(signalThreads, QList<QThread *>(3, QThread::currentThread()));

        history::Opened reader = history::openDatabase(m_path);
        QVERIFY(reader.connection);
        const QList<QList<progress::ClickRecord>> expected{clicks(3), {}, clicks(25)};
        for (int i = 0; i < 3; ++i) {
            const std::optional<history::StoredRound> round = history::readRound(reader.connection->database(), ids[i]);
            QVERIFY(round);
            QCOMPARE(round->round, records::round(i + 1, i + 1));
            QCOMPARE(round->clicks, expected[i]);
            QCOMPARE(round->settings, i == 1 ? practice : history::RoundSettings{});
        }
    }

    // A round the busy database refuses waits in memory and is stored by the
    // retry once the lock goes, before the round given after it.
    void keepsRoundsWhileTheDatabaseIsBusy()
    {
        RawDatabase other(m_path);
        QVERIFY(other.exec({"BEGIN IMMEDIATE"}));
        history::RecorderOptions options;
        options.open.busyTimeoutMs = 50;
        options.retryMs = 100;
        history::Recorder recorder(m_path, options);
        QSignalSpy pending(&recorder, &history::Recorder::pendingChanged);
        QSignalSpy problems(&recorder, &history::Recorder::problem);
        QSignalSpy stored(&recorder, &history::Recorder::stored);

        recorder.store(records::round(1, 1), clicks(2));
        QTRY_COMPARE(pending.size(), 1);
        QCOMPARE(pending.at(0).at(0).toInt(), 1);
        QTRY_COMPARE(problems.size(), 1);
        QCOMPARE(problems.at(0).at(0).value<history::Outcome>().problem, history::Problem::Busy);
        recorder.store(records::round(2, 2), clicks(1));
        QTRY_COMPARE(pending.size(), 2);
        QCOMPARE(pending.at(1).at(0).toInt(), 2);
        QCOMPARE(stored.size(), 0);

        QVERIFY(other.exec({"COMMIT"}));
        QTRY_COMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0).at(1).value<progress::RoundRecord>().score, 1);
        QCOMPARE(stored.at(1).at(1).value<progress::RoundRecord>().score, 2);
        QCOMPARE(pending.last().at(0).toInt(), 0);
        QCOMPARE(scoresInDatabase(m_path), (QList<int>{1, 2}));
    }

    // The recorder's end tries once more what is still waiting.
    void storesWhatWaitsWhenDestroyed()
    {
        RawDatabase other(m_path);
        QVERIFY(other.exec({"BEGIN IMMEDIATE"}));
        {
            history::RecorderOptions options;
            options.open.busyTimeoutMs = 50;
            options.retryMs = 60 * 60 * 1000;
            history::Recorder recorder(m_path, options);
            QSignalSpy pending(&recorder, &history::Recorder::pendingChanged);
            recorder.store(records::round(7, 7), {});
            QTRY_COMPARE(pending.size(), 1);
            QVERIFY(other.exec({"COMMIT"}));
        }
        QCOMPARE(scoresInDatabase(m_path), QList<int>{7});
    }
    // A database whose damage only PRAGMA quick_check finds is opened for the
    // first answer without it; the check follows, moves the file aside and
    // begins a new one, and the recorder says where the old one went.
    void damageFoundByTheLaterCheck()
    {
        {
            const history::Opened opened = history::openDatabase(m_path);
            QVERIFY(opened.connection);
            for (int i = 0; i < 300; ++i)
                QVERIFY(history::store(opened.connection->database(), records::round(i, i), clicks(8)).outcome.ok());
        }
        QByteArray bytes = support::readFile(m_path);
        QVERIFY(bytes.size() > 40 * 4096);
        // A page of the presses, which opening and the first answer never read.
        bytes.replace(bytes.size() - 20 * 4096, 4096, QByteArray(4096, '\x5a'));
        QVERIFY(support::writeFile(m_path, bytes));

        history::Recorder recorder(m_path);
        QSignalSpy replaced(&recorder, &history::Recorder::replaced);
        std::atomic<bool> answered = false;
        recorder.run([&answered](const history::Access &access) { answered = access.outcome.ok(); });
        QVERIFY(replaced.wait(30000));
        QVERIFY(answered);
        const QString aside = replaced[0][0].toString();
        QVERIFY2(aside.startsWith(m_path + u".damaged-"_s), qPrintable(aside));
        QCOMPARE(support::readFile(aside), bytes);

        // The new history takes rounds, and tells of the old one once.
        QSignalSpy stored(&recorder, &history::Recorder::stored);
        recorder.store(records::round(1, 1), clicks(2));
        QVERIFY(stored.wait(30000));
        QCOMPARE(scoresInDatabase(m_path), QList<int>{1});
    }

    // Two processes storing at once lose none of their rounds, though the
    // short busy timeout makes each refuse some while the other writes.
    void twoProcessesLoseNoRound()
    {
        constexpr int Rounds = 200;
        std::array<QProcess, 2> children;
        for (int i = 0; i < 2; ++i)
            children[i].start(QStringLiteral(STORE_CHILD),
                              {m_path, QString::number(Rounds), QString::number(i * Rounds), u"20"_s});
        for (QProcess &child : children) {
            QVERIFY(child.waitForFinished(60 * 1000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
        }
        QList<int> scores = scoresInDatabase(m_path);
        std::sort(scores.begin(), scores.end());
        QList<int> expected(2 * Rounds);
        std::iota(expected.begin(), expected.end(), 0);
        QCOMPARE(scores, expected);
        QCOMPARE(RawDatabase(m_path).value("SELECT count(*) FROM clicks").toInt(), 2 * Rounds);
    }
};

QTEST_GUILESS_MAIN(TestHistoryRecorder)
#include "tst_historyrecorder.moc"
