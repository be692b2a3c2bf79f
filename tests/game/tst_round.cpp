// A round as the player plays it: movement, set-up, the clock, hits, misses,
// the bonus, and the states of the buttons, the speed group and the timers.
#include "shell/laser.h"
#include "shell/menubars.h"
#include "shell/module1.h"
#include "game/movement.h"
#include "game/myball.h"
#include "game/window1.h"
#include "tests/support/freshgame.h"
#include "prefs/prefmodule.h"
#include "tests/support/windows.h"
#include "ui/controls.h"
#include "ui/files.h"
#include "ui/sound.h"
#include "ui/speech.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Bounds handed to moveStep in the step rows. Right and bottom limits are 20 + 460 = 480. The rows
// expect an axis to reverse without moving once its next left or top reaches 20 or less, or once
// that plus the target's size reaches 480 or more.
const QRect Field(20, 20, 460, 460);

// Clicks where the pointer is, as a player would: the window decides which
// control is under it.
void clickAt(Window1 *w, QWidget *inside, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    // Maps the point from the inner widget's coordinates into the window's. The event is then sent
    // to the window handle, so Qt's own hit testing picks the receiver. A click in the empty
    // corner of a small disc's box can therefore fall through to whatever lies beneath.
    const QPoint inWindow = inside->mapTo(w, pos);
    QTest::mouseClick(w->windowHandle(), button, {}, inWindow);
}

QPoint centre(const QWidget *widget)
{
    // Centre in the widget's own coordinates: a 20-pixel disc gives (10, 10), a 12-pixel one (6,
    // 6).
    return {widget->width() / 2, widget->height() / 2};
}

} // namespace

// Each private slot is one test function. Qt runs init before and cleanup after every function and
// every data row, and initTestCase once before all of them.
class TestRound : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void step_data();
    void step();
    void timerStepsEveryTargetHiddenOnesToo();
    void setUpGivesGroupsTheirValues();
    void startPlacesTargetsWithAlternatingDraws();
    void states_data();
    void states();
    void speedButtonsSetPeriodAndWord();
    void hitScores_data();
    void hitScores();
    void clearingTheFieldEndsTheRoundWithBonus();
    void clockEndsTheRoundAtZero();
    void clicksWhileNoRoundChangeNothing();
    void clicksThatCostAndThatDoNot();
    void onlyThePrimaryButtonShoots_data();
    void onlyThePrimaryButtonShoots();
    void clickInBoxCornerGoesToWhatLiesBeneath();
    void everyQuickPressCounts_data();
    void everyQuickPressCounts();
    void soundOffSaysAndPlaysNothing();
    void soundMenuHandlers();
    void closingSavesPosition_data();
    void closingSavesPosition();

private:
    // Picks the speed before the round starts, because the speed group is disabled while a round
    // runs.
    Window1 *startRound(Speed speed = Speed::Slow);
    // Every line the speaker emitted since init, in order. Tests compare it to the end-of-round
    // phrases.
    QStringList m_spoken;
};

void TestRound::initTestCase()
{
    // Keeps speech silent while still emitting spoken, so the tests can see what would have been
    // said.
    ui::Speaker::instance().setEngineEnabled(false);
    connect(&ui::Speaker::instance(), &ui::Speaker::spoken, this, [this](const QString &text) { m_spoken << text; });
}

void TestRound::init()
{
    // Runs before each function and data row, so no round, score or spoken line carries over from
    // the previous case.
    freshgame::reset();
    m_spoken.clear();
}

void TestRound::cleanup()
{
    support::closeAllWindows();
    // Checks that the close left nothing open, so the next case starts with no stray window.
    VERIFY_NO_WINDOW_LEFT();
}

Window1 *TestRound::startRound(Speed speed)
{
    Window1 *w = Window1::instance();
    // Indexing by int(speed) - 1 relies on Slow, Medium and Fast being 1, 2 and 3. They pair with
    // RadioButton1 to RadioButton3, matching the words checked in speedButtonsSetPeriodAndWord.
    QRadioButton *buttons[] = {w->RadioButton1, w->RadioButton2, w->RadioButton3};
    buttons[int(speed) - 1]->click();
    w->MyStart_Action();
    return w;
}

void TestRound::step_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("speed");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("newSpeed");

    // Free move: 100 + 5 = 105 on both axes, with no edge near.
    QTest::newRow("free move") << 20 << QPoint(100, 100) << QPoint(5, 5) << QPoint(105, 105) << QPoint(5, 5);
    // 455 + 5 + 20 = 480 reaches the limit. x stays at 455 and its speed flips, while y still
    // moves.
    QTest::newRow("right edge reached exactly")
        << 20 << QPoint(455, 100) << QPoint(5, 5) << QPoint(455, 105) << QPoint(-5, 5);
    QTest::newRow("right edge passed: no clamping")
        << 20 << QPoint(456, 100) << QPoint(5, 5) << QPoint(456, 105) << QPoint(-5, 5);
    // 456 + 5 + 12 = 473 stays under 480, so the smaller disc moves on where a 20-pixel one would
    // bounce.
    QTest::newRow("small target gets more room")
        << 12 << QPoint(456, 100) << QPoint(5, 0) << QPoint(461, 100) << QPoint(5, 0);
    // 25 - 5 = 20 counts as reaching the left edge, so the disc stays and turns.
    QTest::newRow("left edge reached exactly")
        << 20 << QPoint(25, 100) << QPoint(-5, 0) << QPoint(25, 100) << QPoint(5, 0);
    QTest::newRow("top edge passed") << 20 << QPoint(100, 24) << QPoint(0, -9) << QPoint(100, 24) << QPoint(0, 9);
    QTest::newRow("bottom edge") << 14 << QPoint(100, 458) << QPoint(8, 8) << QPoint(108, 458) << QPoint(8, -8);
    // 457 + 5 + 20 = 482 on both axes: both speeds reverse and the disc does not move at all.
    QTest::newRow("corner: both reverse, no move")
        << 20 << QPoint(457, 457) << QPoint(5, 5) << QPoint(457, 457) << QPoint(-5, -5);
    // -146 + 5 = -141 is still at or below 20. The x speed flips even though the disc was heading
    // into the field, while y moves freely.
    QTest::newRow("parked outside the band stays")
        << 20 << QPoint(-146, 287) << QPoint(5, 5) << QPoint(-146, 292) << QPoint(-5, 5);
    QTest::newRow("zero speed stays") << 20 << QPoint(100, 100) << QPoint(0, 0) << QPoint(100, 100) << QPoint(0, 0);
}

void TestRound::step()
{
    QFETCH(int, size);
    QFETCH(QPoint, from);
    QFETCH(QPoint, speed);
    QFETCH(QPoint, to);
    QFETCH(QPoint, newSpeed);

    // Checks the pure step on a plain motion value first, with no widget involved.
    const TargetMotion after = moveStep({from.x(), from.y(), speed.x(), speed.y()}, QSize(size, size), Field);
    QCOMPARE(QPoint(after.left, after.top), to);
    QCOMPARE(QPoint(after.xSpeed, after.ySpeed), newSpeed);

    // The target does the same, reading its field afresh.
    Window1 *w = Window1::instance();
    MyBall *ball = w->MyBall1[0];
    // The size must match the row, because the edge test adds the disc's size to its next
    // position.
    ball->setFixedSize(size, size);
    ball->move(from);
    // Speeds are set directly so Move starts from the row's motion, not from the group values.
    ball->XSpeed = speed.x();
    ball->YSpeed = speed.y();
    ball->Move();
    QCOMPARE(ball->pos(), to);
    QCOMPARE(QPoint(ball->XSpeed, ball->YSpeed), newSpeed);
}

void TestRound::timerStepsEveryTargetHiddenOnesToo()
{
    Window1 *w = startRound();
    // A hidden target must still be stepped. The check below confirms that it moved and stayed
    // hidden.
    w->MyBall1[3]->hide();
    QList<QPoint> before;
    for (MyBall *ball : w->MyBall1)
        before << ball->pos();
    w->Timer1_Action();
    for (int i = 0; i < TargetCount; ++i)
        QVERIFY2(w->MyBall1[i]->pos() != before[i], qPrintable(u"target %1 did not move"_s.arg(i)));
    QVERIFY(w->MyBall1[3]->isHidden());
    // The timer drives the same step.
    QSignalSpy ticks(w->Timer1, &QTimer::timeout);
    // The round's start has Timer1 running, so the first timeout ends the wait.
    QVERIFY(ticks.wait(30000)); // returns at the first tick; the bound is for a stuck timer
}

void TestRound::setUpGivesGroupsTheirValues()
{
    Window1 *w = Window1::instance();
    struct Expected {
        int size, points, x, y;
    };
    // Four targets per group: indexes 0–3 take the first entry, 16–19 the last. Sizes fall by 2
    // pixels and points rise by 2 from group to group.
    const Expected groups[] = {{20, 12, 5, 5}, {18, 14, -6, 6}, {16, 16, -7, 7}, {14, 18, 8, -8}, {12, 20, -9, -9}};
    for (int i = 0; i < TargetCount; ++i) {
        const Expected &e = groups[i / 4];
        MyBall *ball = w->MyBall1[i];
        QCOMPARE(ball->size(), QSize(e.size, e.size));
        QCOMPARE(ball->Points, e.points);
        QCOMPARE(ball->XSpeed, e.x);
        QCOMPARE(ball->YSpeed, e.y);
    }
}

void TestRound::startPlacesTargetsWithAlternatingDraws()
{
    Window1 *w = Window1::instance();
    for (int round = 0; round < 3; ++round) {
        // Copies seeded like the ones installed in Module1, so they replay the same sequence of
        // draws.
        ui::Random horizontal(10 + round);
        ui::Random vertical(20 + round);
        Module1::RHorizontal = std::make_unique<ui::Random>(10 + round);
        Module1::RVertical = std::make_unique<ui::Random>(20 + round);
        // A target hidden before Start must be shown again by it.
        w->MyBall1[5]->hide(); // hit in an earlier round
        w->MyStart_Action();
        for (MyBall *ball : w->MyBall1) {
            QVERIFY(!ball->isHidden());
            // Each target takes one horizontal draw, then one vertical, in index order. Any other
            // order would shift every later position.
            QCOMPARE(ball->pos(), QPoint(horizontal.InRange(70, 430), vertical.InRange(70, 430)));
        }
        // Start only places targets; the last group keeps its 12-pixel size.
        QCOMPARE(w->MyBall1[19]->size(), QSize(12, 12));
        w->MyStop_Action();
    }
}

void TestRound::states_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("startEnabled");
    QTest::addColumn<bool>("startDefault");
    QTest::addColumn<bool>("stopEnabled");
    QTest::addColumn<bool>("groupEnabled");
    QTest::addColumn<bool>("timer1");
    QTest::addColumn<bool>("timer2");
    QTest::addColumn<QString>("time");

    // Columns: Start enabled, Start default, Stop enabled, speed group enabled, Timer1 active,
    // Timer2 active, and the time label.
    QTest::newRow("Ready") << "ready" << true << true << false << true << false << false << "60";
    QTest::newRow("Running") << "running" << false << false << true << false << true << true << "60";
    QTest::newRow("Stopped") << "stopped" << true << true << false << true << false << false << "57";
    QTest::newRow("Over") << "over" << true << true << false << true << false << false << "0";
    // After clearing, Timer1 keeps the hidden discs moving while the clock stops at 60 - 3 = 57.
    // Stop stays enabled to halt the movement.
    QTest::newRow("Cleared") << "cleared" << true << true << true << true << true << false << "57";
    QTest::newRow("Cleared then Stop") << "cleared-stop" << true << true << false << true << false << false << "57";
}

void TestRound::states()
{
    QFETCH(QString, how);
    QFETCH(bool, startEnabled);
    QFETCH(bool, startDefault);
    QFETCH(bool, stopEnabled);
    QFETCH(bool, groupEnabled);
    QFETCH(bool, timer1);
    QFETCH(bool, timer2);
    QFETCH(QString, time);

    Window1 *w = Window1::instance();
    if (how != u"ready") {
        w->MyStart_Action();
        if (how != u"running")
            for (int i = 0; i < (how == u"over" ? 60 : 3); ++i)
                w->Timer2_Action();
        if (how == u"stopped") w->MyStop_Action();
        if (how.startsWith(u"cleared")) {
            for (MyBall *ball : w->MyBall1)
                clickAt(w, ball, centre(ball));
            // M counts hits, and all 20 targets were hit.
            QCOMPARE(Module1::M, 20);
        }
        if (how == u"cleared-stop") w->MyStop_Action();
    }
    QCOMPARE(w->MyStart->isEnabled(), startEnabled);
    QCOMPARE(w->MyStart->isDefault(), startDefault);
    QCOMPARE(w->MyStop->isEnabled(), stopEnabled);
    // Stop is the default button only while a round is running.
    QCOMPARE(w->MyStop->isDefault(), how == u"running");
    QCOMPARE(w->GroupBox1->isEnabled(), groupEnabled);
    QCOMPARE(w->Timer1->isActive(), timer1);
    QCOMPARE(w->Timer2->isActive(), timer2);
    QCOMPARE(w->Time->text(), time);
    // Stop leaves Bonus at 0, even after the clearing hit had set one.
    if (how == u"stopped" || how == u"cleared-stop") QCOMPARE(Module1::Bonus, 0);

    // Return presses the default button.
    QTest::keyClick(w, Qt::Key_Return);
    // In every row, exactly one of Start and Stop is default. Pressing it either starts a round,
    // disabling Start, or stops one, enabling it.
    QCOMPARE(w->MyStart->isEnabled(), !startEnabled);
}

void TestRound::speedButtonsSetPeriodAndWord()
{
    Window1 *w = Window1::instance();
    w->RadioButton3->click();
    // Each speed sets the movement timer's period in milliseconds: 75 for Fast, 100 for Medium,
    // 200 for Slow.
    QCOMPARE(w->Timer1->interval(), 75);
    QCOMPARE(prefModule::MySpeed, u"Fast"_s);
    w->RadioButton2->click();
    QCOMPARE(w->Timer1->interval(), 100);
    QCOMPARE(prefModule::MySpeed, u"Medium"_s);
    w->RadioButton1->click();
    QCOMPARE(w->Timer1->interval(), 200);
    QCOMPARE(prefModule::MySpeed, u"Slow"_s);
    // The points do not depend on the speed.
    QCOMPARE(w->MyBall1[16]->Points, 20);
}

void TestRound::hitScores_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("points");

    // Hit score is Points times a speed factor: 12 × 10 = 120 at Slow.
    QTest::newRow("black at Slow") << int(Speed::Slow) << 0 << 120;
    // Index 5 is in the second group: 14 × 25 = 350 at Medium.
    QTest::newRow("blue at Medium") << int(Speed::Medium) << 5 << 350;
    // Index 11 is in the third group: 16 × 50 = 800 at Fast.
    QTest::newRow("green at Fast") << int(Speed::Fast) << 11 << 800;
    QTest::newRow("yellow at Slow") << int(Speed::Slow) << 13 << 180;
    // Index 19 is in the last group: 20 × 50 = 1000 at Fast.
    QTest::newRow("red at Fast") << int(Speed::Fast) << 19 << 1000;
}

void TestRound::hitScores()
{
    QFETCH(int, speed);
    QFETCH(int, index);
    QFETCH(int, points);

    Window1 *w = startRound(Speed(speed));
    MyBall *ball = w->MyBall1[index];
    // Discs may overlap after a random start; raising it ensures this one receives the click.
    ball->raise(); // nothing else on top of it
    clickAt(w, ball, centre(ball));
    QVERIFY(ball->isHidden());
    QCOMPARE(Module1::MyScore, points);
    QCOMPARE(w->Score->text(), QString::number(points));
    QCOMPARE(Module1::M, 1);
    // A hidden target cannot be hit again: the click is a miss now.
    clickAt(w, w->Rectangle1, ball->geometry().center() - w->Rectangle1->pos());
    // A miss costs 10 and leaves the hit count alone.
    QCOMPARE(Module1::MyScore, points - 10);
    QCOMPARE(Module1::M, 1);
}

void TestRound::clearingTheFieldEndsTheRoundWithBonus()
{
    // Sound on, so the end-of-round phrase is spoken and can be checked.
    Module1::SoundFlag = true;
    Window1 *w = startRound(Speed::Medium);
    for (int i = 0; i < 23; ++i)
        w->Timer2_Action(); // 37 seconds left
    for (int i = 0; i < 19; ++i) {
        w->MyBall1[i]->raise();
        clickAt(w, w->MyBall1[i], centre(w->MyBall1[i]));
    }
    // The nineteenth hit ends nothing.
    QVERIFY(w->Timer2->isActive());
    QVERIFY(!w->MyStart->isEnabled());
    // The field is worth 4 × (12 + 14 + 16 + 18 + 20) × 25 = 8000 at Medium. The unhit red disc is
    // 20 × 25 = 500.
    QCOMPARE(Module1::MyScore, 8000 - 500);
    QVERIFY(m_spoken.isEmpty());

    w->MyBall1[19]->raise();
    clickAt(w, w->MyBall1[19], centre(w->MyBall1[19]));
    QCOMPARE(Module1::M, 20);
    // 9250 is 37 × 250 for the 37 seconds left.
    QCOMPARE(Module1::Bonus, 9250);
    QCOMPARE(Module1::MyScore, 8000 + 9250);
    QCOMPARE(w->Score->text(), u"17250"_s);
    // Clearing freezes the clock where it stood; it does not run on to 0.
    QCOMPARE(w->Time->text(), u"37"_s);
    QCOMPARE(Module1::Seconds, 37);
    QVERIFY(!w->Timer2->isActive());
    QVERIFY(w->Timer1->isActive()); // the hidden targets go on moving
    QVERIFY(w->MyStart->isEnabled() && w->GroupBox1->isEnabled() && w->MyStop->isEnabled());
    QCOMPARE(m_spoken, QStringList{u"Nice game!"_s});
    // The flag was false after the reset, so only the end-of-round score check could have set it.
    QVERIFY(Module1::NewHighScoreFlag); // the score check ran against the table
}

void TestRound::clockEndsTheRoundAtZero()
{
    Module1::SoundFlag = true;
    Window1 *w = startRound();
    QStringList shown;
    for (int i = 0; i < 60; ++i) {
        w->Timer2_Action();
        shown << w->Time->text();
    }
    // The first tick already shows 59, so the label is updated after each decrement.
    QCOMPARE(shown.first(), u"59"_s);
    // Entry 50 is the 51st tick: 60 - 51 = 9.
    QCOMPARE(shown.at(50), u"9"_s);
    QCOMPARE(shown.last(), u"0"_s);
    QVERIFY(!w->Timer1->isActive());
    QVERIFY(!w->Timer2->isActive());
    // Exactly one phrase, spoken only when the clock hit 0.
    QCOMPARE(m_spoken, QStringList{u"Game over!"_s});
    QVERIFY(w->MyStart->isEnabled());
    // A late click changes nothing.
    clickAt(w, w->MyBall1[0], centre(w->MyBall1[0]));
    QCOMPARE(Module1::MyScore, 0);
    QVERIFY(!w->MyBall1[0]->isHidden());
}

void TestRound::clicksWhileNoRoundChangeNothing()
{
    Window1 *w = Window1::instance();
    // With no round running, a press is reported as handled but nothing is scored.
    QCOMPARE(w->Event_MouseDown(5, 5), true);
    clickAt(w, w->Rectangle1, {200, 200});
    QCOMPARE(w->Score->text(), u"0"_s);
    w->MyStart_Action();
    // A round that was started and stopped counts as no round for the click below.
    w->MyStop_Action();
    MyBall *ball = w->MyBall1[19];
    ball->raise();
    clickAt(w, ball, centre(ball));
    QVERIFY(!ball->isHidden());
    QCOMPARE(Module1::MyScore, 0);
}

void TestRound::clicksThatCostAndThatDoNot()
{
    Window1 *w = startRound();
    for (MyBall *ball : w->MyBall1)
        ball->move(400, 400); // away from the clicks below
    // A field click during a round costs 10 points.
    clickAt(w, w->Rectangle1, {10, 10});
    QCOMPARE(w->Score->text(), u"-10"_s);
    clickAt(w, w->Score, {5, 5});
    clickAt(w, w->Label3, {5, 5});
    // Labels and the bare background each cost 10 as well: 4 × -10 = -40.
    clickAt(w, w->findChild<QWidget *>(u"content"_s), {490, 5}); // the window's background
    QCOMPARE(Module1::MyScore, -40);
    // Disabled controls swallow the click without charge.
    clickAt(w, w->MyStart, centre(w->MyStart)); // disabled during the round
    clickAt(w, w->RadioButton2, {5, 5}); // disabled during the round
    QCOMPARE(Module1::MyScore, -40);
    // Stop ends the round, and the click on it is not charged as a miss.
    clickAt(w, w->MyStop, centre(w->MyStop));
    QVERIFY(w->MyStart->isEnabled());
    QCOMPARE(Module1::MyScore, -40);
}

void TestRound::onlyThePrimaryButtonShoots_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("scoreChange");
    QTest::addColumn<bool>("discGone");

    const std::pair<Qt::MouseButton, const char *> buttons[]
        = {{Qt::LeftButton, "left"}, {Qt::RightButton, "right"}, {Qt::MiddleButton, "middle"}};
    // 2 × 3 × 3 = 18 rows. Only the left button during a round scores: +120 on the disc, -10
    // anywhere else, and 0 for every other case.
    for (bool running : {true, false}) {
        for (const auto &[button, buttonName] : buttons) {
            const bool shoots = running && button == Qt::LeftButton;
            for (const char *where : {"disc", "field", "background"}) {
                const bool onDisc = qstrcmp(where, "disc") == 0;
                QTest::addRow("%s, %s on %s", running ? "round" : "no round", buttonName, where)
                    << running << button << QString::fromLatin1(where) << (shoots ? (onDisc ? 120 : -10) : 0)
                    << (shoots && onDisc);
            }
        }
    }
}

// A right or middle press scored hits yet cost nothing off a disc, so
// playing with them skipped every miss charge.
void TestRound::onlyThePrimaryButtonShoots()
{
    QFETCH(bool, running);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, where);
    QFETCH(int, scoreChange);
    QFETCH(bool, discGone);

    // Without a round, the window is used as it stands after reset.
    Window1 *w = running ? startRound() : Window1::instance();
    for (MyBall *ball : w->MyBall1)
        ball->move(400, 400); // away from the clicks below
    MyBall *disc = w->MyBall1[0]; // 12 points, 120 at Slow
    disc->move(100, 100);
    disc->raise();

    if (where == u"disc")
        clickAt(w, disc, centre(disc), button);
    else if (where == u"field")
        clickAt(w, w->Rectangle1, {10, 10}, button);
    else
        clickAt(w, w->findChild<QWidget *>(u"content"_s), {490, 5}, button);

    QCOMPARE(Module1::MyScore, scoreChange);
    QCOMPARE(w->Score->text(), QString::number(scoreChange));
    QCOMPARE(disc->isHidden(), discGone);
    QCOMPARE(Module1::M, discGone ? 1 : 0);
    // Guards that a right click opened no popup.
    QVERIFY(!QApplication::activePopupWidget()); // no context menu either
}

void TestRound::clickInBoxCornerGoesToWhatLiesBeneath()
{
    Window1 *w = startRound();
    MyBall *small = w->MyBall1[19]; // 12 pixels, lies above the larger one
    MyBall *large = w->MyBall1[0]; // 20 pixels
    for (MyBall *ball : w->MyBall1)
        ball->move(300, 300);
    large->move(100, 100);
    small->move(100, 100);
    // The small one's top-left corner of its box is not its disc, and the
    // large disc does not reach there either: a miss.
    clickAt(w, small, {0, 0});
    QCOMPARE(Module1::MyScore, -10);
    QVERIFY(!small->isHidden());
    // Its bottom-right corner lies on the large disc beneath: a hit on that one.
    clickAt(w, small, {11, 11});
    QVERIFY(large->isHidden());
    QVERIFY(!small->isHidden());
    QCOMPARE(Module1::MyScore, -10 + 120);
}

void TestRound::everyQuickPressCounts_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("onDisc");
    QTest::addColumn<bool>("discBeneath"); // a second disc under the first
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("misses");

    // Columns: presses, whether a disc sits under the point, whether a second disc lies beneath
    // it, then the expected score, hits and misses.
    QTest::newRow("single on the field") << 1 << false << false << -10 << 0 << 1;
    QTest::newRow("double on the field") << 2 << false << false << -20 << 0 << 2;
    QTest::newRow("triple on the field") << 3 << false << false << -30 << 0 << 3;
    QTest::newRow("single on a disc") << 1 << true << false << 120 << 1 << 0;
    // The first press hides the disc: the next lands on what lay beneath.
    QTest::newRow("double on a disc, field beneath") << 2 << true << false << 120 - 10 << 1 << 1;
    QTest::newRow("triple on a disc, field beneath") << 3 << true << false << 120 - 20 << 1 << 2;
    QTest::newRow("double on a disc, disc beneath") << 2 << true << true << 240 << 2 << 0;
    // Two hits of 120 each, then the third press meets the bare field: 240 - 10.
    QTest::newRow("triple on a disc, disc beneath") << 3 << true << true << 240 - 10 << 2 << 1;
}

// A player's quick second press arrives as a double-click, which the window
// did not count: two misses in a row cost 10 points, not 20.
void TestRound::everyQuickPressCounts()
{
    QFETCH(int, presses);
    QFETCH(bool, onDisc);
    QFETCH(bool, discBeneath);
    QFETCH(int, score);
    QFETCH(int, hits);
    QFETCH(int, misses);

    Window1 *w = startRound();
    for (MyBall *ball : w->MyBall1)
        ball->move(400, 400); // away from the presses below
    const QPoint at(100, 100); // on the field, in the coordinates of the discs' parent
    // Subtracting the centre puts the disc's centre exactly on the press point.
    if (onDisc) w->MyBall1[0]->move(at - centre(w->MyBall1[0])); // 12 points, 120 at Slow
    if (discBeneath) w->MyBall1[1]->move(at - centre(w->MyBall1[1]));
    // Keeps disc 0 above disc 1 so the first press hits it.
    w->MyBall1[0]->raise();

    // The sequences of a player's quick presses: a double-click is press,
    // release, double-click, release; a third press is a press again.
    const QPoint inWindow = w->MyBall1[0]->parentWidget()->mapTo(w, at);
    // Two presses come from the double-click alone; three add one plain click after it; one is the
    // plain click only.
    if (presses >= 2) QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, inWindow);
    if (presses != 2) QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, inWindow);

    QCOMPARE(Module1::MyScore, score);
    QCOMPARE(Module1::M, hits);
    // The round tally must agree with M and with the score, counting every press.
    QCOMPARE(w->roundTally().record().totalHits(), hits);
    QCOMPARE(w->roundTally().record().misses, misses);
}

void TestRound::soundOffSaysAndPlaysNothing()
{
    // Sets the load count back to zero before checking that sound-off never loads the laser sound.
    resetLaser();
    Module1::SoundFlag = false;
    Window1 *w = startRound();
    w->MyBall1[0]->raise();
    clickAt(w, w->MyBall1[0], centre(w->MyBall1[0]));
    for (int i = 0; i < 60; ++i)
        w->Timer2_Action();
    QVERIFY(m_spoken.isEmpty());
    QCOMPARE(laserLoadCount(), 0); // never even read
    // The round ended by the clock still re-enables the speed group with sound off.
    QVERIFY(w->GroupBox1->isEnabled());

    Module1::SoundFlag = true;
    w->MyStart_Action();
    w->MyBall1[0]->raise();
    clickAt(w, w->MyBall1[0], centre(w->MyBall1[0]));
    w->MyStop_Action();
    w->MyStart_Action();
    QCOMPARE(laserLoadCount(), 1); // loaded once for every later shot
    QVERIFY(Laser());
    // One load serves three plays over the hit, the Stop and the second Start.
    QCOMPARE(Laser()->playCount(), 3);
}

void TestRound::soundMenuHandlers()
{
    Window1 *w = Window1::instance();
    QAction *on = w->findChild<MenuBar1 *>()->Child(u"SoundSoundOn"_s);
    QAction *off = w->findChild<MenuBar1 *>()->Child(u"SoundSoundOff"_s);
    // Running the Off handler twice leaves the same state, so the handler does not toggle.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(w->menuHandlers().run(u"SoundSoundOff"_s));
        QVERIFY(!Module1::SoundFlag && off->isChecked() && !on->isChecked());
    }
    QVERIFY(w->menuHandlers().run(u"SoundSoundOn"_s));
    QVERIFY(Module1::SoundFlag && on->isChecked() && !off->isChecked());
}

void TestRound::closingSavesPosition_data()
{
    QTest::addColumn<bool>("placesWindows");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("the live position") << true << QByteArray("120,240");
    // On a platform that reports every window at 0,0, that was saved and
    // the player's place lost.
    QTest::newRow("platform that cannot place windows: the stored one") << false << QByteArray("300,200");
}

void TestRound::closingSavesPosition()
{
    QFETCH(bool, placesWindows);
    QFETCH(QByteArray, saved);

    // The override below is meaningful only on a platform that reports real positions.
    QVERIFY(ui::platformPlacesWindows()); // the test platform can
    if (!placesWindows) ui::setPlatformPlacesWindows(false);
    // The guard restores the platform setting and deletes the prefs file. It runs even when a
    // QCOMPARE returns early.
    const auto restore = qScopeGuard([] {
        ui::setPlatformPlacesWindows(std::nullopt);
        QFile::remove(prefModule::prefsPath());
    });
    // Preset stored position, loaded before the window is first fetched.
    QVERIFY(ui::writeTextLines(prefModule::prefsPath(), {u"#Window1Position 300,200"_s}));
    prefModule::reset();
    prefModule::loadPrefs();

    Window1 *w = Window1::instance();
    // The first stored number is the top.
    QCOMPARE(w->top(), 300);
    w->setTop(120);
    w->setLeft(240);
    // Changes the speed so MySpeed Medium must appear in what Close writes.
    w->RadioButton2->click();
    w->Close();
    QFile file(prefModule::prefsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The position is written first as top,left, so 120,240 follows from setTop(120) and
    // setLeft(240). Speed and sound follow it.
    QCOMPARE(file.readAll(), "#Window1Position " + saved + "\n#MySpeed Medium\n#Sound False\n");
}

QTEST_MAIN(TestRound)
#include "tst_round.moc"
