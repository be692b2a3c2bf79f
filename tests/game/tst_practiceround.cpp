// The practice round: its twenty discs made up for the weak spot, scored as
// ever, kept out of the top ten and stored as practice; the plan read from
// the history, or the fallback when it cannot be read; the menu item; and
// the game's own round again at the next Start.
#include "app/app.h"
#include "comfort/comfortsettings.h"
#include "comfort/play.h"
#include "game/myball.h"
#include "game/window1.h"
#include "history/keeper.h"
#include "scores/gamescores.h"
#include "shell/menubars.h"
#include "shell/module1.h"
#include "speed/speed.h"
#include "stats/statistics.h"
#include "tests/support/freshgame.h"
#include "tests/support/history.h"
#include "tests/support/windows.h"
#include "ui/speech.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using practice::Area;
using practice::Plan;

namespace {

const QRect Field(20, 20, 460, 460);

QAction *practiceItem()
{
    return MenuBar1::instance()->Child(u"FilePractice"_s);
}

void hit(Window1 *w, MyBall *ball)
{
    w->MyBall1_MouseDown(ball, QPoint(ball->width() / 2, ball->height() / 2));
}

// Rounds of `speed` whose presses show `weak` hit one time in five, the
// other sizes nine in ten, and every miss at `missAt` on the field.
QString storeRoundsOf(Speed speed, int weak, QPoint missAt, int count)
{
    QList<progress::ClickRecord> clicks;
    int ms = 0;
    for (int size = 0; size < progress::ColourCount; ++size) {
        const int hits = size == weak ? 2 : 9;
        for (int i = 0; i < 10; ++i) {
            const bool isHit = i < hits;
            const QPoint at = isHit ? QPoint(230, 230) : missAt;
            clicks << progress::ClickRecord{ms += 300, at.x(), at.y(), isHit, size * 4, 20, 230, 230, 0, 5, 5};
        }
    }
    QList<progress::RoundRecord> rounds;
    for (int i = 0; i < count; ++i) {
        progress::RoundRecord round;
        round.ended = QDateTime(QDate(2026, 12, 1), QTime(9, 0)).addSecs(60 * i);
        round.speed = speed;
        round.seconds = progress::RoundSeconds;
        round.misses = 1;
        rounds << round;
    }
    return support::storeRounds(rounds, clicks);
}

// The rows of the history that the Statistics window and the export pass
// over as ones the game never stores.
qint64 badRounds()
{
    const history::Opened opened = history::openDatabase(history::databasePath());
    if (!opened.connection) return -1;
    QSqlQuery query(opened.connection->database());
    if (!query.exec(u"SELECT rounds FROM bad_rounds"_s) || !query.next()) return -1;
    return query.value(0).toLongLong();
}

} // namespace

class TestPracticeRound : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void practiceRoundIsMadeUpScoredAndKept_data();
    void practiceRoundIsMadeUpScoredAndKept();
    void nextStartPlaysTheGamesOwnRound();
    void menuItemFollowsTheRound();
    void planComesFromTheSpeedsLastRounds();
    void unreadableHistoryTakesTheFallback();
    void statisticsButtonPractisesTheSpeedShown();
};

void TestPracticeRound::initTestCase()
{
    ui::Speaker::instance().setEngineEnabled(false);
}

void TestPracticeRound::init()
{
    freshgame::reset();
}

void TestPracticeRound::cleanup()
{
    support::closeAllWindows();
    VERIFY_NO_WINDOW_LEFT();
    support::removeHistory();
}

void TestPracticeRound::practiceRoundIsMadeUpScoredAndKept_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<int>("discSize");
    QTest::addColumn<QString>("note");

    QTest::newRow("red, top left") << Plan{4, Area{0, 0}, true} << 100
                                   << u"Practice round, not for the top ten: red discs, top left"_s;
    QTest::newRow("black, bottom right, discs 200 %")
        << Plan{0, Area{2, 2}, true} << 200 << u"Practice round, not for the top ten: black discs, bottom right"_s;
    QTest::newRow("yellow, centre, discs 400 %")
        << Plan{3, Area{1, 1}, true} << 400 << u"Practice round, not for the top ten: yellow discs, centre"_s;
    QTest::newRow("green, whole field") << Plan{2, std::nullopt, true} << 100
                                        << u"Practice round, not for the top ten: green discs, whole field"_s;
}

void TestPracticeRound::practiceRoundIsMadeUpScoredAndKept()
{
    QFETCH(Plan, plan);
    QFETCH(int, discSize);
    QFETCH(QString, note);

    QSignalSpy stored(&history::Keeper::instance(), &history::Keeper::roundStored);
    Window1 *w = Window1::instance();
    comfort::ComfortSettings settings;
    settings.discSizePercent = discSize;
    w->setComfortSettings(settings);
    w->RadioButton3->click();
    w->startPractice(plan);
    QVERIFY(!w->MyStart->isEnabled());

    // Eight of the weak size, three of each other: each disc as its group.
    std::array<int, progress::ColourCount> counts{};
    int worth = 0;
    const QRect area = plan.area ? practice::areaRect(*plan.area).translated(Field.topLeft()) : Field;
    for (const MyBall *ball : w->MyBall1) {
        const int group = ball->group();
        const TargetGroup &design = TargetGroups[group];
        ++counts[group];
        QCOMPARE(ball->FillColor, QColor::fromRgb(design.rgb));
        QCOMPARE(ball->Points, design.points);
        const int side = comfort::discSide(design.size, settings);
        QCOMPARE(ball->size(), QSize(side, side));
        QCOMPARE(QPoint(std::abs(ball->XSpeed), std::abs(ball->YSpeed)),
                 QPoint(std::abs(design.xSpeed), std::abs(design.ySpeed)));
        QVERIFY2(Field.marginsRemoved({49, 49, 29, 29}).contains(ball->geometry()), qPrintable(ball->objectName()));
        if (group == plan.weakSize) QVERIFY2(area.contains(ball->geometry()), qPrintable(ball->objectName()));
        worth += design.points * speedFactors(Speed::Fast).hit;
    }
    for (int group = 0; group < progress::ColourCount; ++group)
        QCOMPARE(counts[group], group == plan.weakSize ? practice::WeakCount : practice::OtherCount);

    // Named above the field, whole to a screen reader.
    QVERIFY(w->AssistedNote->isVisibleTo(w));
    QCOMPARE(w->AssistedNote->accessibleDescription(), note);

    // Scored as ever: a miss, every disc by its group, the bonus.
    w->Event_MouseDown(Field.left() + 1, Field.top() + 1);
    w->Timer2_Action();
    for (MyBall *ball : w->MyBall1)
        hit(w, ball);
    const int bonus = 59 * speedFactors(Speed::Fast).bonus;
    QCOMPARE(Module1::Bonus, bonus);
    QCOMPARE(Module1::MyScore, worth - 10 + bonus);

    // A score that would beat the whole table stays out of it.
    QVERIFY(w->MyStart->isEnabled());
    QVERIFY(!Module1::NewHighScoreFlag);
    QVERIFY(!GameScores::existing());

    // Kept as practice, with the hits on each colour and every press by
    // the disc's group.
    QVERIFY(support::waitForStored(stored, 1));
    const auto round = support::lastStoredRound();
    QVERIFY(round);
    QVERIFY(round->settings.practice);
    QCOMPARE(round->settings.discSizePercent, discSize);
    QCOMPARE(round->round.score, Module1::MyScore);
    QCOMPARE(round->round.hits[plan.weakSize], practice::WeakCount);
    QCOMPARE(badRounds(), 0);
    QCOMPARE(round->clicks.size(), 21);
    for (const progress::ClickRecord &click : std::as_const(round->clicks)) {
        if (click.hit) QCOMPARE(TargetGroups[click.disc / 4].size * discSize / 100, click.discSize);
    }
}

void TestPracticeRound::nextStartPlaysTheGamesOwnRound()
{
    Window1 *w = Window1::instance();
    w->startPractice(Plan{1, Area{2, 0}, true});
    QVERIFY(w->AssistedNote->isVisibleTo(w));
    w->MyStop_Action();
    // Once it is over the note goes: the next Start is the game's own.
    QVERIFY(!w->AssistedNote->isVisibleTo(w));

    w->MyStart_Action();
    QVERIFY(!w->practicePlan());
    QVERIFY(!w->AssistedNote->isVisibleTo(w));
    for (MyBall *ball : w->MyBall1) {
        const TargetGroup &design = TargetGroups[targetGroup(ball->Index())];
        QCOMPARE(ball->group(), targetGroup(ball->Index()));
        QCOMPARE(ball->FillColor, QColor::fromRgb(design.rgb));
        QCOMPARE(ball->Points, design.points);
        QCOMPARE(ball->size(), QSize(design.size, design.size));
    }
    for (MyBall *ball : w->MyBall1)
        hit(w, ball);
    // The game's own round enters the table again.
    QVERIFY(Module1::NewHighScoreFlag);
    QVERIFY(GameScores::existing());
}

void TestPracticeRound::menuItemFollowsTheRound()
{
    Window1 *w = Window1::instance();
    QVERIFY(practiceItem()->isEnabled());
    QCOMPARE(practiceItem()->text(), u"Practice the &Weak Spot"_s);
    w->MyStart_Action();
    QVERIFY(!practiceItem()->isEnabled());
    w->MyStop_Action();
    QVERIFY(practiceItem()->isEnabled());
    w->startPractice(Plan{});
    QVERIFY(!practiceItem()->isEnabled());
    // Chosen while a round runs (by its key, say), it changes nothing.
    const Plan played = *w->practicePlan();
    w->practiceWeakSpot(Speed::Fast);
    QCOMPARE(*w->practicePlan(), played);
    w->MyStop_Action();
    QVERIFY(practiceItem()->isEnabled());
}

// The plan is made of the last rounds at the speed chosen, not another's.
void TestPracticeRound::planComesFromTheSpeedsLastRounds()
{
    QCOMPARE(storeRoundsOf(Speed::Fast, 2, QPoint(50, 400), 30), QString());
    QCOMPARE(storeRoundsOf(Speed::Slow, 4, QPoint(400, 50), 30), QString());
    Window1 *w = Window1::instance();
    w->show();
    w->RadioButton3->click();
    practiceItem()->trigger();
    QTRY_VERIFY(!w->MyStart->isEnabled());
    QCOMPARE(*w->practicePlan(), (Plan{2, Area{0, 2}, true}));
    QVERIFY(w->RadioButton3->isChecked());
    QCOMPARE(w->AssistedNote->accessibleDescription(),
             u"Practice round, not for the top ten: green discs, bottom left"_s);
    w->MyStop_Action();

    // Asked for another speed, as the Statistics window does: that speed's
    // rounds, and the round is played at it.
    w->practiceWeakSpot(Speed::Slow);
    QTRY_VERIFY(!w->MyStart->isEnabled());
    QCOMPARE(*w->practicePlan(), (Plan{4, Area{2, 0}, true}));
    QVERIFY(w->RadioButton1->isChecked());
}

void TestPracticeRound::unreadableHistoryTakesTheFallback()
{
    // A folder where the database would be: the history cannot be opened.
    QVERIFY(QDir().mkpath(history::databasePath()));
    Window1 *w = Window1::instance();
    w->practiceWeakSpot(Speed::Medium);
    QTRY_VERIFY(!w->MyStart->isEnabled());
    QCOMPARE(*w->practicePlan(), practice::fallbackPlan());
    QCOMPARE(w->AssistedNote->accessibleDescription(),
             u"Practice round, not for the top ten: red discs, whole field (the history could not be read)"_s);
    w->MyStop_Action();
}

void TestPracticeRound::statisticsButtonPractisesTheSpeedShown()
{
    QCOMPARE(storeRoundsOf(Speed::Medium, 1, QPoint(230, 230), 30), QString());
    App app;
    app.Event_Open();
    Window1 *w = Window1::instance();
    w->RadioButton1->click();
    app._HighScoresShowStatistics_Action();
    Statistics *statistics = Statistics::existing();
    QVERIFY(statistics);
    statistics->showSpeed(Speed::Medium);
    auto *button = statistics->findChild<QPushButton *>(u"PracticeWeakSpot"_s);
    QVERIFY(button);
    button->click();
    QTRY_VERIFY(!w->MyStart->isEnabled());
    QVERIFY(w->RadioButton2->isChecked());
    QCOMPARE(*w->practicePlan(), (Plan{1, Area{1, 1}, true}));
    // Usable, as the menu item is, only while no round runs.
    QVERIFY(!button->isEnabled());
    w->MyStop_Action();
    QVERIFY(button->isEnabled());
}

QTEST_MAIN(TestPracticeRound)
#include "tst_practiceround.moc"
