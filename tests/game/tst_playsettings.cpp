// A round played with the comfort settings: the discs' size and step, the
// round's length, free misses; the rules of a hit, a miss, the bonus and the
// clock at every setting; and assisted rounds, which the window names and
// keeps out of the top ten, stored with their settings.
#include "comfort/comfortsettings.h"
#include "comfort/play.h"
#include "game/myball.h"
#include "game/window1.h"
#include "history/keeper.h"
#include "scores/gamescores.h"
#include "shell/module1.h"
#include "speed/speed.h"
#include "tests/support/freshgame.h"
#include "tests/support/history.h"
#include "tests/support/windows.h"
#include "ui/speech.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using comfort::ComfortSettings;

namespace {

const QRect Field(20, 20, 460, 460);

ComfortSettings playedWith(int size, int speed, int seconds, bool missesFree)
{
    ComfortSettings settings;
    settings.discSizePercent = size;
    settings.discSpeedPercent = speed;
    settings.roundSeconds = seconds;
    settings.missesFree = missesFree;
    return settings;
}

// The points of a hit on `ball` at Slow, whatever the settings.
int hitPoints(const MyBall *ball)
{
    return TargetGroups[targetGroup(ball->Index())].points * speedFactors(Speed::Slow).hit;
}

QString lengthName(int seconds)
{
    return seconds == comfort::Untimed ? u"untimed"_s : QString::number(seconds) + u" s"_s;
}

} // namespace

class TestPlaySettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void rulesHoldAtEverySetting_data();
    void rulesHoldAtEverySetting();
    void assistedRoundsStayOutOfTheTopTen_data();
    void assistedRoundsStayOutOfTheTopTen();
    void settingsTakeHoldAtTheNextStart();
    void untimedClockCountsUpAndFits();

private:
    Window1 *startRound(const ComfortSettings &settings, QRadioButton *Window1::*speed = &Window1::RadioButton1);
};

void TestPlaySettings::initTestCase()
{
    ui::Speaker::instance().setEngineEnabled(false);
}

void TestPlaySettings::init()
{
    freshgame::reset();
}

void TestPlaySettings::cleanup()
{
    support::closeAllWindows();
    VERIFY_NO_WINDOW_LEFT();
    support::removeHistory();
}

Window1 *TestPlaySettings::startRound(const ComfortSettings &settings, QRadioButton *Window1::*speed)
{
    Window1 *w = Window1::instance();
    (w->*speed)->click();
    w->setComfortSettings(settings);
    w->MyStart_Action();
    return w;
}

void TestPlaySettings::rulesHoldAtEverySetting_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("missesFree");

    for (int size : {100, 250, 400})
        for (int speed : {100, 25, 0})
            for (int seconds : comfort::RoundLengths)
                for (bool missesFree : {false, true})
                    QTest::addRow("discs %d %%, speed %d %%, %s%s", size, speed, qPrintable(lengthName(seconds)),
                                  missesFree ? ", misses free" : "")
                        << size << speed << seconds << missesFree;
}

void TestPlaySettings::rulesHoldAtEverySetting()
{
    QFETCH(int, size);
    QFETCH(int, speed);
    QFETCH(int, seconds);
    QFETCH(bool, missesFree);
    const ComfortSettings settings = playedWith(size, speed, seconds, missesFree);
    const bool untimed = seconds == comfort::Untimed;

    Window1 *w = startRound(settings);
    QCOMPARE(w->roundSettings(), settings);
    QCOMPARE(w->Time->text(), QString::number(seconds));
    for (MyBall *ball : w->MyBall1) {
        const TargetGroup &group = TargetGroups[targetGroup(ball->Index())];
        // Its size, whole inside the field and clear of its edges.
        QCOMPARE(ball->size(), QSize(group.size, group.size) * size / 100);
        QVERIFY2(Field.marginsRemoved({49, 49, 29, 29}).contains(ball->geometry()), qPrintable(ball->objectName()));
        // Its step, scaled, and never lost while the discs move at all.
        const QPoint step(ball->XSpeed, ball->YSpeed);
        QCOMPARE(step,
                 QPoint(comfort::discStep(group.xSpeed, group.xSpeed, settings),
                        comfort::discStep(group.ySpeed, group.ySpeed, settings)));
        QCOMPARE(step.isNull(), speed == 0);
    }
    QList<QPoint> before;
    for (const MyBall *ball : w->MyBall1)
        before << ball->pos();
    w->Timer1_Action();
    for (const MyBall *ball : w->MyBall1)
        QCOMPARE(ball->pos(), before[ball->Index()] + QPoint(ball->XSpeed, ball->YSpeed));

    // A miss costs 10 points or nothing; a hit scores as ever.
    int score = 0;
    w->Event_MouseDown(Field.left() + 1, Field.top() + 1);
    score -= missesFree ? 0 : 10;
    QCOMPARE(Module1::MyScore, score);
    for (int i = 0; i < 5; ++i)
        w->Timer2_Action();
    QCOMPARE(w->Time->text(), QString::number(untimed ? 5 : seconds - 5));
    // Clearing the field: the bonus is the seconds left at the speed's rate.
    for (MyBall *ball : w->MyBall1) {
        w->MyBall1_MouseDown(ball, QPoint(ball->width() / 2, ball->height() / 2));
        score += hitPoints(ball);
    }
    const int bonus = untimed ? 0 : (seconds - 5) * speedFactors(Speed::Slow).bonus;
    QCOMPARE(Module1::Bonus, bonus);
    QCOMPARE(Module1::MyScore, score + bonus);
    QVERIFY(w->MyStart->isEnabled());
    QVERIFY(!w->Timer2->isActive());
    QCOMPARE(w->secondsPlayed(), 5);

    // The clock ends a timed round at its length and never an untimed one.
    w->MyStart_Action();
    const int ticks = untimed ? 700 : seconds - 1;
    for (int i = 0; i < ticks; ++i)
        w->Timer2_Action();
    QVERIFY(!w->MyStart->isEnabled());
    QCOMPARE(w->Time->text(), untimed ? u"700"_s : u"1"_s);
    if (untimed) {
        w->MyStop_Action();
        QCOMPARE(w->secondsPlayed(), 700);
        return;
    }
    w->Timer2_Action();
    QVERIFY(w->MyStart->isEnabled());
    QVERIFY(!w->Timer1->isActive() && !w->Timer2->isActive());
    QCOMPARE(w->secondsPlayed(), seconds);
}

void TestPlaySettings::assistedRoundsStayOutOfTheTopTen_data()
{
    QTest::addColumn<ComfortSettings>("settings");
    QTest::addColumn<QString>("note");

    const ComfortSettings own;
    ComfortSettings colourSafe;
    colourSafe.colourSafe = true;
    colourSafe.autoPause = false;
    QTest::newRow("the game's own") << own << QString();
    QTest::newRow("colour-safe, no auto-pause") << colourSafe << QString();
    QTest::newRow("discs 125 %") << playedWith(125, 100, 60, false)
                                 << u"Assisted round, not for the top ten: discs 125 %"_s;
    QTest::newRow("speed 75 %") << playedWith(100, 75, 60, false)
                                << u"Assisted round, not for the top ten: speed 75 %"_s;
    QTest::newRow("30 seconds") << playedWith(100, 100, 30, false)
                                << u"Assisted round, not for the top ten: 30 seconds"_s;
    QTest::newRow("10 minutes, speed 50 %")
        << playedWith(100, 50, 600, false) << u"Assisted round, not for the top ten: speed 50 %, 10 minutes"_s;
    QTest::newRow("untimed") << playedWith(100, 100, comfort::Untimed, false)
                             << u"Assisted round, not for the top ten: untimed"_s;
    QTest::newRow("misses free") << playedWith(100, 100, 60, true)
                                 << u"Assisted round, not for the top ten: misses free"_s;
    QTest::newRow("all four") << playedWith(
        400, 0, 120, true) << u"Assisted round, not for the top ten: discs 400 %, speed 0 %, 2 minutes, misses free"_s;
}

void TestPlaySettings::assistedRoundsStayOutOfTheTopTen()
{
    QFETCH(ComfortSettings, settings);
    QFETCH(QString, note);

    QSignalSpy stored(&history::Keeper::instance(), &history::Keeper::roundStored);
    Window1 *w = Window1::instance();
    w->setComfortSettings(settings);
    // Said above the field while the round is set up and played.
    QCOMPARE(w->AssistedNote->isVisibleTo(w), !note.isEmpty());
    QVERIFY(!w->AssistedNote->geometry().intersects(Field));
    if (!note.isEmpty()) {
        // Whole where it fits, else the first words; whole to a screen reader.
        const QFontMetrics metrics = w->AssistedNote->fontMetrics();
        const bool fits = metrics.boundingRect(note).width() <= w->AssistedNote->width();
        QCOMPARE(w->AssistedNote->text(), fits ? note : u"Assisted round, not for the top ten"_s);
        QCOMPARE(w->AssistedNote->accessibleDescription(), note);
        QCOMPARE(w->AssistedNote->toolTip(), note);
    }
    startRound(settings, &Window1::RadioButton2);
    QCOMPARE(w->AssistedNote->isVisibleTo(w), !note.isEmpty());

    // A score that beats the whole table: the field cleared at once.
    for (MyBall *ball : w->MyBall1)
        w->MyBall1_MouseDown(ball, QPoint(ball->width() / 2, ball->height() / 2));
    QVERIFY(w->MyStart->isEnabled());
    QCOMPARE(Module1::NewHighScoreFlag, note.isEmpty());
    QCOMPARE(GameScores::existing() != nullptr, note.isEmpty());

    // Stored with what it was played with.
    QVERIFY(support::waitForStored(stored, 1));
    const auto round = support::lastStoredRound();
    QVERIFY(round);
    QCOMPARE(round->round.score, Module1::MyScore);
    history::RoundSettings expected;
    expected.discSizePercent = settings.discSizePercent;
    expected.discSpeedPercent = settings.discSpeedPercent;
    expected.roundSeconds = settings.roundSeconds;
    expected.missesFree = settings.missesFree;
    expected.colourSafe = settings.colourSafe;
    QCOMPARE(round->settings, expected);
}

void TestPlaySettings::settingsTakeHoldAtTheNextStart()
{
    Window1 *w = startRound({});
    const QSize largest = w->MyBall1[0]->size();
    // Chosen while a round runs: this round plays on as it began.
    const ComfortSettings easier = playedWith(400, 50, 30, true);
    w->setComfortSettings(easier);
    QCOMPARE(w->MyBall1[0]->size(), largest);
    QVERIFY(w->AssistedNote->isHidden());
    w->Event_MouseDown(Field.left() + 1, Field.top() + 1);
    QCOMPARE(Module1::MyScore, -10);
    QCOMPARE(w->roundSettings(), ComfortSettings{});

    // The next round is set up with them, and the window says so at once.
    w->MyStop_Action();
    QCOMPARE(w->roundSettings(), easier);
    QVERIFY(w->AssistedNote->isVisibleTo(w));
    w->MyStart_Action();
    QCOMPARE(w->MyBall1[0]->size(), largest * 4);
    QCOMPARE(w->Time->text(), u"30"_s);
    w->Event_MouseDown(Field.left() + 1, Field.top() + 1);
    QCOMPARE(Module1::MyScore, 0);
    // Back to the game's own: the discs too, going the way they went.
    const QPoint going(w->MyBall1[0]->XSpeed, w->MyBall1[0]->YSpeed);
    w->MyStop_Action();
    w->setComfortSettings({});
    QVERIFY(w->AssistedNote->isHidden());
    w->MyStart_Action();
    QCOMPARE(w->MyBall1[0]->size(), largest);
    const auto own = [](int going) { return going < 0 ? -5 : 5; }; // black's step
    QCOMPARE(QPoint(w->MyBall1[0]->XSpeed, w->MyBall1[0]->YSpeed), QPoint(own(going.x()), own(going.y())));
}

void TestPlaySettings::untimedClockCountsUpAndFits()
{
    Window1 *w = startRound(playedWith(100, 100, comfort::Untimed, false));
    for (int i = 0; i < 1000; ++i)
        w->Timer2_Action();
    QCOMPARE(w->Time->text(), u"1000"_s);
    QVERIFY(w->Time->fontMetrics().boundingRect(w->Time->text()).width() <= w->Time->width());
    QVERIFY(!w->MyStart->isEnabled());
}

QTEST_MAIN(TestPlaySettings)
#include "tst_playsettings.moc"
