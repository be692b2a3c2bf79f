// The last rounds of a speed read back with their presses, for the practice
// plan: the newest of that speed only, both kinds, oldest first; rows the
// game never stores passed over; a practice round's hits on one colour
// beyond four kept.
#include "history/database.h"
#include "history/recentrounds.h"
#include "history/rounds.h"
#include "tests/history/rawdatabase.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

progress::RoundRecord roundAt(Speed speed, int minute, std::array<int, progress::ColourCount> hits = {})
{
    progress::RoundRecord round;
    round.ended = QDateTime(QDate(2026, 12, 1), QTime(9, minute), Qt::OffsetFromUTC, 3600);
    round.speed = speed;
    round.seconds = progress::RoundSeconds;
    round.hits = hits;
    round.score = minute;
    return round;
}

// A press that tells its round apart: at x = the round's minute.
QList<progress::ClickRecord> pressesOf(int minute)
{
    return {{100, minute, 5, false, 3, 20, 50, 50, 45, 5, 5}, {200, minute, 6, true, 16, 12, 60, 6, 0, -9, -9}};
}

} // namespace

class TestRecentRounds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lastRoundsOfTheSpeed();
    void practiceHitsBeyondFourPerColour_data();
    void practiceHitsBeyondFourPerColour();

private:
    QTemporaryDir m_dir;
};

void TestRecentRounds::lastRoundsOfTheSpeed()
{
    const QString path = m_dir.filePath(u"last.sqlite"_s);
    {
        const history::Opened opened = history::openDatabase(path);
        QVERIFY(opened.connection);
        const QSqlDatabase db = opened.connection->database();
        history::RoundSettings practice;
        practice.practice = true;
        for (int minute : {1, 2, 3, 4, 5}) {
            const Speed speed = minute == 4 ? Speed::Slow : Speed::Fast;
            QVERIFY(history::store(db, roundAt(speed, minute), pressesOf(minute),
                                   minute == 3 ? practice : history::RoundSettings{})
                        .outcome.ok());
        }
    }
    // The newest Fast round, edited by hand into one the game never stores.
    RawDatabase raw(path);
    QVERIFY(raw.exec({"UPDATE rounds SET black = 9 WHERE score = 5"}));

    const history::Opened opened = history::openDatabase(path);
    QVERIFY(opened.connection);
    history::Outcome outcome;
    const auto rounds = history::readRecentRounds(opened.connection->database(), Speed::Fast, 2, &outcome);
    QVERIFY2(rounds, qPrintable(outcome.detail));
    QCOMPARE(rounds->size(), 2);
    QCOMPARE(rounds->at(0).round.score, 2);
    QCOMPARE(rounds->at(1).round.score, 3);
    QVERIFY(rounds->at(1).settings.practice);
    for (const history::PlayedRound &played : *rounds)
        QCOMPARE(played.clicks, pressesOf(played.round.score));
    QCOMPARE(history::readRecentRounds(opened.connection->database(), Speed::Medium, 100, &outcome)->size(), 0);
}

void TestRecentRounds::practiceHitsBeyondFourPerColour_data()
{
    QTest::addColumn<bool>("practice");
    QTest::addColumn<int>("redHits");
    QTest::addColumn<bool>("kept");
    QTest::newRow("game's own, four") << false << 4 << true;
    QTest::newRow("game's own, five") << false << 5 << false;
    QTest::newRow("practice, eight") << true << 8 << true;
    QTest::newRow("practice, twenty") << true << 20 << true;
    QTest::newRow("practice, twenty-one") << true << 21 << false;
}

// Kept means read back and counted in the totals, not passed over.
void TestRecentRounds::practiceHitsBeyondFourPerColour()
{
    QFETCH(bool, practice);
    QFETCH(int, redHits);
    QFETCH(bool, kept);
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".sqlite"_s);
    const history::Opened opened = history::openDatabase(path);
    QVERIFY(opened.connection);
    const QSqlDatabase db = opened.connection->database();
    history::RoundSettings settings;
    settings.practice = practice;
    progress::RoundRecord round = roundAt(Speed::Fast, 1, {0, 0, 0, 0, redHits});
    round.meanGapMs = 500;
    round.shortestGapMs = 300;
    QVERIFY(history::store(db, round, {}, settings).outcome.ok());
    const auto rounds = history::readRecentRounds(db, Speed::Fast, 100, nullptr);
    QVERIFY(rounds);
    QCOMPARE(rounds->size(), kept ? 1 : 0);
    RawDatabase raw(path);
    QCOMPARE(raw.value("SELECT rounds FROM bad_rounds").toInt(), kept ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestRecentRounds)
#include "tst_recentrounds.moc"
