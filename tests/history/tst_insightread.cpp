// The insight figures read from a real history: each round's presses from
// its pack or from the presses table alike, a pack that does not hold what
// the table does never used, and the days counted where the rounds are kept.
#include "history/database.h"
#include "history/insightread.h"
#include "history/presspacks.h"
#include "history/rounds.h"
#include "insight/days.h"
#include "tests/history/rawdatabase.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QDateTime Now(QDate(2026, 12, 14), QTime(12, 0), Qt::OffsetFromUTC, 3600);

progress::RoundRecord roundEnded(const QDateTime &ended, int score, Speed speed = Speed::Slow)
{
    progress::RoundRecord round;
    round.ended = ended;
    round.speed = speed;
    round.score = score;
    round.seconds = progress::RoundSeconds;
    round.hits = {1, 1, 1, 1, 1};
    round.misses = 3;
    round.meanGapMs = 2000;
    round.shortestGapMs = 800;
    return round;
}

// Presses aimed at discs of every size, some wide of them.
QList<progress::ClickRecord> pressesOf(QRandomGenerator &random, int count)
{
    QList<progress::ClickRecord> presses;
    for (int i = 0; i < count; ++i) {
        const int disc = random.bounded(20);
        const int size = 20 - disc / 4 * 3;
        const double discX = random.bounded(400.0) + 20;
        const double discY = random.bounded(400.0) + 20;
        const int x = int(discX + random.bounded(2 * size) - size);
        const int y = int(discY + random.bounded(2 * size) - size);
        const double distance = std::hypot(x - discX, y - discY);
        presses << progress::ClickRecord{300 + i * 700 + random.bounded(300),
                                         x,
                                         y,
                                         distance <= size / 2.0,
                                         disc,
                                         size,
                                         discX,
                                         discY,
                                         distance,
                                         random.bounded(11) - 5,
                                         random.bounded(11) - 5};
    }
    return presses;
}

history::InsightQuery allRounds()
{
    return {Speed::Slow, history::RoundKind::Standard, history::Period::AllRounds, Now};
}

} // namespace

class TestInsightRead : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + u".sqlite"_s);
    }

    void packsHoldEveryPress_data()
    {
        QTest::addColumn<QList<progress::ClickRecord>>("presses");
        QRandomGenerator random(7);
        QTest::newRow("none") << QList<progress::ClickRecord>();
        QTest::newRow("a round's") << pressesOf(random, 60);
        constexpr int Min16 = std::numeric_limits<qint16>::min();
        constexpr int Max16 = std::numeric_limits<qint16>::max();
        QTest::newRow("at the bounds") << QList<progress::ClickRecord>{
            {std::numeric_limits<qint32>::min(), Min16, Max16, true, -128, Max16, -1e300, 1e-300, 0.1, Min16, Max16},
            {std::numeric_limits<qint32>::max(), Max16, Min16, false, 127, Min16, 0.0, -0.0, 1e300, Max16, Min16}};
    }

    void packsHoldEveryPress()
    {
        QFETCH(QList<progress::ClickRecord>, presses);
        const QByteArray pack = history::packPresses({3, 1234567, presses});
        QVERIFY(!pack.isEmpty());
        const auto unpacked = history::unpackPresses(pack, 1234567);
        QVERIFY(unpacked);
        QCOMPARE(*unpacked, presses);
    }

    void pressesBeyondThePackAreNotPacked_data()
    {
        QTest::addColumn<progress::ClickRecord>("press");
        QTest::newRow("x") << progress::ClickRecord{0, 40000, 0, false, 1, 20, 0, 0, 0, 0, 0};
        QTest::newRow("y") << progress::ClickRecord{0, 0, -40000, false, 1, 20, 0, 0, 0, 0, 0};
        QTest::newRow("disc") << progress::ClickRecord{0, 0, 0, false, 200, 20, 0, 0, 0, 0, 0};
        QTest::newRow("size") << progress::ClickRecord{0, 0, 0, false, 1, 1 << 20, 0, 0, 0, 0, 0};
        QTest::newRow("step") << progress::ClickRecord{0, 0, 0, false, 1, 20, 0, 0, 0, 0, -1 << 20};
    }

    void pressesBeyondThePackAreNotPacked()
    {
        QFETCH(progress::ClickRecord, press);
        QVERIFY(history::packPresses({1, 0, {{}, press}}).isEmpty());
    }

    void damagedPacksAreRefused_data()
    {
        QTest::addColumn<QByteArray>("pack");
        QTest::addColumn<qint64>("ended");
        QRandomGenerator random(11);
        const QByteArray good = history::packPresses({1, 500, pressesOf(random, 2)});
        QVERIFY(history::unpackPresses(good, 500));
        const auto changed = [&good](qsizetype at, char value) {
            QByteArray bytes = good;
            bytes[at] = value;
            return bytes;
        };
        QTest::newRow("empty") << QByteArray() << qint64(500);
        QTest::newRow("header alone") << good.first(15) << qint64(500);
        QTest::newRow("a byte short") << good.chopped(1) << qint64(500);
        QTest::newRow("a byte over") << good + '\0' << qint64(500);
        QTest::newRow("another form") << changed(0, 'x') << qint64(500);
        QTest::newRow("a later version") << changed(2, 2) << qint64(500);
        QTest::newRow("another round's") << good << qint64(501);
        QTest::newRow("more presses than held") << changed(11, 3) << qint64(500);
        QTest::newRow("a hit neither true nor false") << changed(15 + 8, 2) << qint64(500);
    }

    void damagedPacksAreRefused()
    {
        QFETCH(QByteArray, pack);
        QFETCH(qint64, ended);
        QVERIFY(!history::unpackPresses(pack, ended));
    }

    // The figures are the same whether a round's presses come from its pack
    // or from the table; a missing, damaged or stale pack is passed over
    // for the table, and packed again afterwards.
    void packsAndRowsGiveTheSameFigures()
    {
        const history::Opened opened = history::openDatabase(m_path);
        QVERIFY(opened.connection);
        const QSqlDatabase db = opened.connection->database();
        QRandomGenerator random(23);
        for (int n = 0; n < 40; ++n) {
            QList<progress::ClickRecord> presses = pressesOf(random, 20 + n % 7);
            // A history edited by hand may hold a round's presses out of
            // time order.
            if (n == 5) std::swap(presses[2], presses[9]);
            QVERIFY(history::store(db, roundEnded(Now.addSecs(-3600 + n * 70), 1000 + n), presses).outcome.ok());
        }
        QList<history::PressPack> unpacked;
        const history::InsightReport packed = history::readInsight(db, allRounds(), &unpacked);
        QVERIFY2(packed.outcome.ok(), qPrintable(packed.outcome.detail));
        QCOMPARE(packed.rounds, 40);
        QVERIFY(unpacked.isEmpty());

        RawDatabase raw(m_path);
        QVERIFY(raw.exec({"DELETE FROM round_presses WHERE round % 2 = 0",
                          "UPDATE round_presses SET presses = x'00' WHERE round = 3",
                          "UPDATE round_presses SET presses = substr(presses, 1, 60) WHERE round = 5",
                          // The round's time changed since it was packed.
                          "UPDATE rounds SET ended_utc_ms = ended_utc_ms + 1 WHERE id = 7"}));
        const history::InsightReport fromRows = history::readInsight(db, allRounds(), &unpacked);
        QVERIFY(fromRows.outcome.ok());
        QVERIFY(fromRows.insight == packed.insight);
        QList<qint64> rows;
        for (const history::PressPack &pack : unpacked)
            rows << pack.round;
        std::sort(rows.begin(), rows.end());
        QList<qint64> expected{3, 5, 7};
        for (qint64 id = 2; id <= 40; id += 2)
            expected << id;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(rows, expected);

        QVERIFY(history::storePressPacks(db, unpacked).ok());
        QCOMPARE(raw.value("SELECT count(*) FROM round_presses").toInt(), 40);
        unpacked.clear();
        QVERIFY(history::readInsight(db, allRounds(), &unpacked).insight == packed.insight);
        QVERIFY(unpacked.isEmpty());

        // A history an older game kept has no packs at all.
        QVERIFY(raw.exec({"DROP TABLE round_presses"}));
        QVERIFY(history::readInsight(raw.database(), allRounds(), &unpacked).insight == packed.insight);
        QCOMPARE(unpacked.size(), 40);
    }

    // A pack goes only beside the round it was made for, and goes with it.
    void packsFollowTheirRounds()
    {
        const history::Opened opened = history::openDatabase(m_path);
        QVERIFY(opened.connection);
        const QSqlDatabase db = opened.connection->database();
        QRandomGenerator random(5);
        const QList<progress::ClickRecord> presses = pressesOf(random, 10);
        const history::Stored stored = history::store(db, roundEnded(Now, 10), presses);
        QVERIFY(stored.outcome.ok());
        const qint64 ended = Now.toMSecsSinceEpoch();
        RawDatabase raw(m_path);
        QVERIFY(raw.exec({"DELETE FROM round_presses"}));
        QVERIFY(history::storePressPacks(db, {{stored.id, ended + 1, presses}, {stored.id + 1, ended, presses}}).ok());
        QCOMPARE(raw.value("SELECT count(*) FROM round_presses").toInt(), 0);
        QVERIFY(history::storePressPacks(db, {{stored.id, ended, presses}}).ok());
        QCOMPARE(raw.value("SELECT count(*) FROM round_presses").toInt(), 1);

        QVERIFY(history::clearHistory(db).ok());
        QCOMPARE(raw.value("SELECT count(*) FROM round_presses").toInt(), 0);
    }

    // The days as the history counts them are the days of the rounds the
    // figures would count one by one: the valid rounds of the speed and
    // kind dated from a year before today on, by the date each was played.
    void daysCountedWhereTheRoundsAre()
    {
        const history::Opened opened = history::openDatabase(m_path);
        QVERIFY(opened.connection);
        const QSqlDatabase db = opened.connection->database();
        QList<insight::Round> counted;
        const auto store = [&](const progress::RoundRecord &round, const history::RoundSettings &settings = {}) {
            return history::store(db, round, {}, settings).outcome.ok();
        };
        const QDate today = Now.date();
        // Days with one to four rounds, scores in no order, some in the
        // player's zone of the day and some not.
        int score = 0;
        for (int daysAgo : {365, 300, 31, 30, 7, 6, 2, 1, 0}) {
            for (int n = 0; n <= daysAgo % 4; ++n) {
                score = (score * 37 + 11) % 500;
                const QDateTime ended(today.addDays(-daysAgo), QTime(8 + n, 30), Qt::OffsetFromUTC,
                                      n % 2 ? -5 * 3600 : 3600);
                QVERIFY(store(roundEnded(ended, score)));
                counted << insight::Round{roundEnded(ended, score), 0, {}};
            }
        }
        // A round late in the evening west of Greenwich is of its own day.
        const QDateTime evening(today.addDays(-3), QTime(23, 30), Qt::OffsetFromUTC, -8 * 3600);
        QVERIFY(store(roundEnded(evening, 77)));
        counted << insight::Round{roundEnded(evening, 77), 0, {}};
        // None of these count: before the year, another speed, assisted.
        QVERIFY(store(roundEnded(Now.addDays(-366), 4000)));
        QVERIFY(store(roundEnded(Now.addDays(-1), 4000, Speed::Fast)));
        history::RoundSettings practice;
        practice.practice = true;
        QVERIFY(store(roundEnded(Now.addDays(-1), 4000), practice));
        // Nor one edited into a row the game never stores.
        QVERIFY(store(roundEnded(Now.addDays(-2), 4000)));
        RawDatabase raw(m_path);
        QVERIFY(raw.exec({"UPDATE rounds SET black = 9 WHERE score = 4000 AND speed = 'Slow' AND practice = 0 AND "
                          "ended_utc_ms > (SELECT min(ended_utc_ms) + 1 FROM rounds WHERE score = 4000)"}));

        const history::InsightReport report = history::readInsight(db, allRounds());
        QVERIFY2(report.outcome.ok(), qPrintable(report.outcome.detail));
        const insight::DayFigures expected = insight::dayFigures(counted, today);
        QCOMPARE(report.insight.days.days, expected.days);
        QVERIFY(report.insight.days == expected);
        QCOMPARE(report.insight.days.currentStreak, 4);

        // A window that has the days asks for the period's figures alone.
        history::InsightQuery periodAlone = allRounds();
        periodAlone.withDays = false;
        const history::InsightReport withoutDays = history::readInsight(db, periodAlone);
        QVERIFY(withoutDays.outcome.ok());
        QVERIFY(withoutDays.insight.days == insight::DayFigures());
        QCOMPARE(withoutDays.rounds, report.rounds);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestInsightRead)
#include "tst_insightread.moc"
