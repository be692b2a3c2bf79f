// Every scored round adds one record to the history, and only those: a round
// played to the clock, a cleared field, and not a round ended by Stop. Each
// press of such a round is kept too: where it landed and what it aimed at.
// The history's database stores them on a thread of its own.
#include "shell/module1.h"
#include "game/myball.h"
#include "game/window1.h"
#include "tests/support/freshgame.h"
#include "history/keeper.h"
#include "tests/progress/records.h"
#include "tests/support/files.h"
#include "tests/support/history.h"
#include "tests/support/unwritablefolder.h"
#include "tests/support/windows.h"
#include "ui/speech.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;
using progress::ClickRecord;
using progress::RoundEnd;
using progress::RoundRecord;

namespace {

void click(Window1 *w, QWidget *inside, QPoint pos)
{
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, inside->mapTo(w, pos));
}

// A click on disc `index`; whether it went. The test function checks it.
[[nodiscard]] bool hit(Window1 *w, int index)
{
    MyBall *ball = w->MyBall1[index];
    ball->raise();
    click(w, ball, {ball->width() / 2, ball->height() / 2});
    return ball->isHidden();
}

// A click on the field away from every disc.
void miss(Window1 *w)
{
    for (MyBall *ball : w->MyBall1)
        ball->move(400, 400);
    click(w, w->Rectangle1, {10, 10});
}

progress::History storedHistory()
{
    return support::storedRounds();
}

} // namespace

class TestRoundRecording : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void roundToTheClock();
    void clearedField();
    void stopRecordsNothing();
    void unwritableHistoryKeepsTheRound();
    void pressesRecordedWhereTheyLand();

private:
    // A round at `speed`, with hits that come `gapMs` apart.
    Window1 *startRound(QRadioButton *Window1::*speed, std::int64_t gapMs);
    std::int64_t m_now = 0;
};

void TestRoundRecording::initTestCase()
{
    ui::Speaker::instance().setEngineEnabled(false);
}

void TestRoundRecording::init()
{
    freshgame::reset();
    support::removeHistory();
}

void TestRoundRecording::cleanup()
{
    support::closeAllWindows();
    VERIFY_NO_WINDOW_LEFT();
}

Window1 *TestRoundRecording::startRound(QRadioButton *Window1::*speed, std::int64_t gapMs)
{
    Window1 *w = Window1::instance();
    (w->*speed)->click();
    w->roundTally().setClock([this, gapMs] { return m_now += gapMs; });
    w->MyStart_Action();
    return w;
}

void TestRoundRecording::roundToTheClock()
{
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-999);
    QSignalSpy stored(&history::Keeper::instance(), &history::Keeper::roundStored);
    Window1 *w = startRound(&Window1::RadioButton1, 250);
    QVERIFY(hit(w, 0)); // black
    QVERIFY(hit(w, 5)); // blue
    QVERIFY(hit(w, 19)); // red
    miss(w);
    for (int i = 0; i < 60; ++i)
        w->Timer2_Action();
    QVERIFY(support::waitForStored(stored, 1));

    const progress::History read = storedHistory();
    QCOMPARE(read.badLines, 0);
    const QList<RoundRecord> &records = read.records;
    QCOMPARE(records.size(), 1);
    RoundRecord expected;
    expected.ended = records[0].ended;
    expected.speed = Speed::Slow;
    expected.end = RoundEnd::Clock;
    expected.score = 120 + 140 + 200 - 10;
    expected.seconds = 60;
    expected.hits = {1, 1, 0, 0, 1};
    expected.misses = 1;
    expected.meanGapMs = 250;
    expected.shortestGapMs = 250;
    QCOMPARE(records[0], expected);
    QVERIFY(records[0].ended >= before && records[0].ended <= QDateTime::currentDateTime());
    QCOMPARE(stored[0][0].value<RoundRecord>().score, expected.score);
    // Its presses went in with it, in the order pressed.
    const auto round = support::lastStoredRound();
    QVERIFY(round);
    QCOMPARE(round->clicks, w->lastRoundClicks());
    QCOMPARE(round->clicks.size(), 4);
}

void TestRoundRecording::clearedField()
{
    QSignalSpy stored(&history::Keeper::instance(), &history::Keeper::roundStored);
    Window1 *w = startRound(&Window1::RadioButton2, 100);
    for (int i = 0; i < 23; ++i)
        w->Timer2_Action(); // 37 seconds left
    for (int i = 0; i < TargetCount; ++i)
        QVERIFY(hit(w, i));
    QCOMPARE(Module1::Bonus, 9250);
    // Stop after the field is cleared only stops the discs moving.
    w->MyStop->click();
    QVERIFY(support::waitForStored(stored, 1));

    const progress::History read = storedHistory();
    QCOMPARE(read.badLines, 0);
    const QList<RoundRecord> &records = read.records;
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].speed, Speed::Medium);
    QCOMPARE(records[0].end, RoundEnd::Cleared);
    QCOMPARE(records[0].score, 8000 + 9250);
    QCOMPARE(records[0].bonus, 9250);
    QCOMPARE(records[0].seconds, 23);
    QCOMPARE(records[0].hits, (std::array{4, 4, 4, 4, 4}));
    QCOMPARE(records[0].misses, 0);
    QCOMPARE(records[0].meanGapMs, 100);
}

void TestRoundRecording::stopRecordsNothing()
{
    Window1 *w = startRound(&Window1::RadioButton3, 100);
    QVERIFY(hit(w, 3));
    miss(w);
    w->Timer2_Action();
    w->MyStop->click();
    // The round made not so much as the history's folder.
    QVERIFY(!QFileInfo::exists(QFileInfo(history::databasePath()).absolutePath()));
    QVERIFY(w->lastRoundClicks().isEmpty());

    // The next round counts from nothing: the stopped round's hit and miss
    // are not in it.
    QSignalSpy stored(&history::Keeper::instance(), &history::Keeper::roundStored);
    w->MyStart_Action();
    QVERIFY(hit(w, 7));
    for (int i = 0; i < 60; ++i)
        w->Timer2_Action();
    QVERIFY(support::waitForStored(stored, 1));
    const progress::History read = storedHistory();
    QCOMPARE(read.badLines, 0);
    const QList<RoundRecord> &records = read.records;
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].hits, (std::array{0, 1, 0, 0, 0}));
    QCOMPARE(records[0].misses, 0);
    QCOMPARE(w->lastRoundClicks().size(), 1);
    QCOMPARE(w->lastRoundClicks()[0].disc, 7);
}

// A history that cannot be written keeps the round in memory, says so
// without a box over the game, and stores it once it can.
void TestRoundRecording::unwritableHistoryKeepsTheRound()
{
    support::UnwritableFolder data("XDG_DATA_HOME");
    QVERIFY(data.isValid());
    history::Keeper &keeper = history::Keeper::instance();
    QSignalSpy waiting(&keeper, &history::Keeper::waitingChanged);
    QSignalSpy stored(&keeper, &history::Keeper::roundStored);

    Window1 *w = startRound(&Window1::RadioButton1, 100);
    QVERIFY(hit(w, 0));
    for (int i = 0; i < 60; ++i)
        w->Timer2_Action();
    QVERIFY(waiting.wait(30000));
    QCOMPARE(keeper.waitingRounds(), 1);
    QCOMPARE(keeper.whyWaiting().problem, history::Problem::CannotOpen);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(windows.begin(), windows.end(),
                         [](QWidget *window) { return qobject_cast<QMessageBox *>(window) && window->isVisible(); }));
    QCOMPARE(support::readFile(data.blocker()), data.blockerBytes());
    QCOMPARE(stored.count(), 0);

    // The game goes on, and once the folder can be made both rounds are kept.
    QVERIFY(QFile::remove(data.blocker()));
    QVERIFY(w->MyStart->isEnabled());
    w->MyStart_Action();
    for (int i = 0; i < 60; ++i)
        w->Timer2_Action();
    QVERIFY(support::waitForStored(stored, 2));
    QTRY_COMPARE(keeper.waitingRounds(), 0);
    const QList<RoundRecord> records = storedHistory().records;
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].hits, (std::array{1, 0, 0, 0, 0}));
    QCOMPARE(records[1].hits, (std::array{0, 0, 0, 0, 0}));
}

// The play field lies 20 pixels into the window: a press is kept in its
// coordinates, not the window's, with the disc it hit or the visible disc
// nearest to it.
void TestRoundRecording::pressesRecordedWhereTheyLand()
{
    Window1 *w = startRound(&Window1::RadioButton1, 100); // each press 100 ms on
    w->Timer1->stop(); // the discs stay where the test puts them
    for (MyBall *ball : w->MyBall1)
        ball->move(440, 40); // far from every press below
    MyBall *black = w->MyBall1[0]; // 20 pixels
    MyBall *blue = w->MyBall1[7]; // 18 pixels
    MyBall *red = w->MyBall1[19]; // 12 pixels
    black->move(120, 140); // field (100, 120), centre (110, 130)
    blue->move(60, 400); // field (40, 380), centre (49, 389)
    red->move(300, 200); // field (280, 180), centre (286, 186)
    red->XSpeed = 9; // as after a bounce off the left edge
    red->raise();

    click(w, black, {0, 0}); // the corner of its box, off the disc
    click(w, black, {10, 10}); // its centre
    click(w, red, {1, 6}); // just inside its left edge
    // A quick second press on the bare field, nearer the black disc, now
    // gone, than the blue.
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, w->Rectangle1->mapTo(w, QPoint(100, 200)));
    QCOMPARE(Module1::MyScore, -10 + 120 + 200 - 20);
    for (int i = 0; i < 60; ++i)
        w->Timer2_Action();

    const double toBlue = std::sqrt(51.0 * 51 + 189 * 189);
    const QList<ClickRecord> expected{
        {100, 100, 120, false, 0, 20, 110, 130, std::sqrt(200.0), 5, 5},
        {200, 110, 130, true, 0, 20, 110, 130, 0, 5, 5},
        {300, 281, 186, true, 19, 12, 286, 186, 5, 9, -9},
        {400, 100, 200, false, 7, 18, 49, 389, toBlue, -6, 6},
        {500, 100, 200, false, 7, 18, 49, 389, toBlue, -6, 6},
    };
    QCOMPARE(w->lastRoundClicks(), expected);
}

QTEST_MAIN(TestRoundRecording)
#include "tst_roundrecording.moc"
