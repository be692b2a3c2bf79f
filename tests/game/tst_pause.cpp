// Pausing a round: by the P and Pause keys, the File menu's item and the
// window losing the keyboard or being minimised; the round goes on exactly
// where it stood, and a paused round can be neither seen nor played.
#include "comfort/comfortsettings.h"
#include "game/myball.h"
#include "game/window1.h"
#include "shell/menubars.h"
#include "shell/module1.h"
#include "tests/support/files.h"
#include "tests/support/freshgame.h"
#include "tests/support/windows.h"
#include "ui/speech.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

void clickAt(Window1 *w, QWidget *inside, QPoint pos)
{
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, inside->mapTo(w, pos));
}

void hit(Window1 *w, int index)
{
    MyBall *ball = w->MyBall1[index];
    ball->raise();
    clickAt(w, ball, {ball->width() / 2, ball->height() / 2});
}

QAction *pauseItem()
{
    return MenuBar1::instance()->Child(u"FilePause"_s);
}

const QTimer *resumeTimer(const Window1 *w, const char *name)
{
    return w->findChild<QTimer *>(QLatin1String(name));
}

// Makes `window` the one with the keyboard, through the platform where it
// can, and says whether it is.
bool activate(QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 2000)) QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// The discs as they stand: where, and which are in play.
struct Field {
    QList<QPoint> places;
    QList<bool> shown;
    friend bool operator==(const Field &, const Field &) = default;
};

Field fieldOf(const Window1 *w)
{
    Field field;
    for (const MyBall *ball : w->MyBall1) {
        field.places << ball->pos();
        field.shown << !ball->isHidden();
    }
    return field;
}

// A comfort settings file of `content`; an empty content leaves none.
void writeComfortSettings(const QByteArray &content)
{
    const QString path = comfort::comfortSettingsPath();
    QFile::remove(path);
    if (content.isEmpty()) return;
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(support::writeFile(path, content));
}

} // namespace

class TestPause : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pauseAndGoOn_data();
    void pauseAndGoOn();
    void noPauseOutsideARound_data();
    void noPauseOutsideARound();
    void stopEndsAPausedRound_data();
    void stopEndsAPausedRound();
    void openingAMenuIsNoPause();
    void pausedTimeIsNotPlayed();
    void screenReadersHearThePause();
    void autoPauseSetting_data();
    void autoPauseSetting();

private:
    Window1 *startRound();
    void pauseBy(Window1 *w, const QString &how);
    void goOnBy(Window1 *w, const QString &how);
    QWidget *m_other = nullptr;
};

void TestPause::initTestCase()
{
    ui::Speaker::instance().setEngineEnabled(false);
}

void TestPause::init()
{
    freshgame::reset();
    writeComfortSettings({});
}

void TestPause::cleanup()
{
    support::closeAllWindows();
    m_other = nullptr;
    VERIFY_NO_WINDOW_LEFT();
}

Window1 *TestPause::startRound()
{
    Window1 *w = Window1::instance();
    w->show();
    if (!activate(w)) qWarning("the main window did not take the keyboard");
    w->MyStart_Action();
    return w;
}

void TestPause::pauseBy(Window1 *w, const QString &how)
{
    if (how == u"P key") {
        QTest::keyClick(w, Qt::Key_P);
    } else if (how == u"Pause key") {
        QTest::keyClick(w, Qt::Key_Pause);
    } else if (how == u"menu item") {
        pauseItem()->trigger();
    } else if (how == u"focus loss") {
        if (!m_other) {
            m_other = new QWidget;
            m_other->setObjectName(u"Other"_s);
            m_other->setAttribute(Qt::WA_DeleteOnClose);
            m_other->setGeometry(600, 100, 100, 100);
        }
        m_other->show();
        QVERIFY(activate(m_other));
    } else {
        w->showMinimized();
        // A window manager minimises the window in its own time: restoring
        // it before then would see it minimised after the round went on.
        if (qEnvironmentVariableIsSet("TARVOLEN_TEST_WINDOW_MANAGER"))
            QTRY_VERIFY_WITH_TIMEOUT(!w->windowHandle()->isExposed(), 30000);
    }
}

// The keys and the item go on as they paused; after a focus loss or a
// minimise the player comes back to the window and presses P.
void TestPause::goOnBy(Window1 *w, const QString &how)
{
    if (how == u"minimise") w->showNormal();
    if (how == u"focus loss" || how == u"minimise") {
        QVERIFY(activate(w));
        QVERIFY(w->paused()); // coming back is no resume
    }
    if (how == u"Pause key")
        QTest::keyClick(w, Qt::Key_Pause);
    else if (how == u"menu item")
        pauseItem()->trigger();
    else
        QTest::keyClick(w, Qt::Key_P);
}

void TestPause::pauseAndGoOn_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("how");
    for (const char *moment : {"before the first tick", "between ticks", "1 s left", "before the clearing hit"}) {
        for (const char *how : {"P key", "Pause key", "menu item", "focus loss", "minimise"})
            QTest::addRow("%s, %s", moment, how) << QString::fromLatin1(moment) << QString::fromLatin1(how);
    }
}

void TestPause::pauseAndGoOn()
{
    QFETCH(QString, moment);
    QFETCH(QString, how);

    Window1 *w = startRound();
    if (moment == u"between ticks") {
        // A real movement tick: the clock's second has partly passed.
        QSignalSpy moved(w->Timer1, &QTimer::timeout);
        QVERIFY(moved.wait(30000));
        w->Timer2_Action();
    } else if (moment == u"1 s left") {
        for (int i = 0; i < 59; ++i)
            w->Timer2_Action();
    } else if (moment == u"before the clearing hit") {
        for (int i = 0; i < 19; ++i)
            hit(w, i);
        QCOMPARE(Module1::M, 19);
    }
    const int seconds = Module1::Seconds;
    const int score = Module1::MyScore;
    const int secondLeftMs = w->Timer2->remainingTime();
    const Field before = fieldOf(w);
    QSignalSpy changed(w, &Window1::pausedChanged);

    pauseBy(w, how);
    QVERIFY(w->paused());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!w->Timer1->isActive() && !w->Timer2->isActive());
    QVERIFY(pauseItem()->isEnabled() && pauseItem()->isChecked());
    QVERIFY(w->PauseNotice->isVisibleTo(w) && w->PauseHint->isVisibleTo(w));
    for (const MyBall *ball : w->MyBall1)
        QVERIFY(ball->isHidden());

    // Shots at where the discs were cost nothing and are not kept.
    const qsizetype presses = w->roundTally().clicks().size();
    clickAt(w, w->Rectangle1, before.places[19] - w->Rectangle1->pos() + QPoint(6, 6));
    clickAt(w, w->Rectangle1, {5, 5});
    clickAt(w, w->Label2, {5, 5});
    QCOMPARE(Module1::MyScore, score);
    QCOMPARE(Module1::M, moment == u"before the clearing hit" ? 19 : 0);
    QCOMPARE(w->roundTally().clicks().size(), presses);

    goOnBy(w, how);
    QVERIFY(!w->paused());
    QCOMPARE(changed.count(), 2);
    QVERIFY(!pauseItem()->isChecked());
    QVERIFY(w->PauseNotice->isHidden() && w->PauseHint->isHidden());
    QCOMPARE(fieldOf(w), before);
    QCOMPARE(Module1::Seconds, seconds);
    QCOMPARE(w->Time->text(), QString::number(seconds));
    // The second that was running goes on with what was left of it, never
    // with a whole one.
    const QTimer *clockResume = resumeTimer(w, "Timer2Resume");
    QVERIFY(clockResume->isActive());
    QVERIFY2(
        clockResume->remainingTime() <= secondLeftMs,
        qPrintable(u"%1 ms left before the pause, %2 after"_s.arg(secondLeftMs).arg(clockResume->remainingTime())));

    if (moment == u"before the clearing hit") {
        // Cleared before the clock's second is out: the clock stays stopped.
        hit(w, 19);
        QCOMPARE(Module1::M, 20);
        QCOMPARE(Module1::Bonus, seconds * 100);
        QVERIFY(!clockResume->isActive() && !w->Timer2->isActive());
        QVERIFY(!pauseItem()->isEnabled());
        QTest::keyClick(w, Qt::Key_P);
        QVERIFY(!w->paused());
        return;
    }
    // A window manager may take the keyboard away once more as it gives the
    // window back, which pauses the round again: P goes on again.
    QTRY_VERIFY_WITH_TIMEOUT(Module1::Seconds == seconds - 1 || w->paused(), 30000);
    if (w->paused() && (how == u"focus loss" || how == u"minimise")) {
        QVERIFY(activate(w));
        QTest::keyClick(w, Qt::Key_P);
    }
    QTRY_COMPARE_WITH_TIMEOUT(Module1::Seconds, seconds - 1, 30000);
    QCOMPARE(w->Timer2->isActive(), seconds > 1);
    QCOMPARE(w->MyStart->isEnabled(), seconds == 1); // the last second ends the round
    QCOMPARE(w->Timer2->interval(), 1000);
}

void TestPause::noPauseOutsideARound_data()
{
    QTest::addColumn<QString>("state");
    for (const char *state : {"ready", "stopped", "over", "cleared"})
        QTest::newRow(state) << QString::fromLatin1(state);
}

void TestPause::noPauseOutsideARound()
{
    QFETCH(QString, state);

    Window1 *w = Window1::instance();
    QVERIFY(activate(w));
    if (state != u"ready") {
        w->MyStart_Action();
        QVERIFY(pauseItem()->isEnabled());
    }
    if (state == u"stopped") w->MyStop_Action();
    for (int i = 0; state == u"over" && i < 60; ++i)
        w->Timer2_Action();
    for (int i = 0; state == u"cleared" && i < TargetCount; ++i)
        hit(w, i);
    QVERIFY(w->MyStart->isEnabled());

    QVERIFY(!pauseItem()->isEnabled());
    QTest::keyClick(w, Qt::Key_P);
    QTest::keyClick(w, Qt::Key_Pause);
    w->setPaused(true);
    w->showMinimized();
    QVERIFY(!w->paused());
    QVERIFY(!pauseItem()->isChecked());
    QVERIFY(w->PauseNotice->isHidden());
}

void TestPause::stopEndsAPausedRound_data()
{
    QTest::addColumn<bool>("goneOn");
    QTest::newRow("paused") << false;
    // Stopped before the held second is out: nothing starts again.
    QTest::newRow("just gone on") << true;
}

void TestPause::stopEndsAPausedRound()
{
    QFETCH(bool, goneOn);

    Window1 *w = startRound();
    hit(w, 3);
    w->Timer2_Action();
    const Field before = fieldOf(w);
    QSignalSpy recorded(w, &Window1::roundRecorded);
    QTest::keyClick(w, Qt::Key_P);
    if (goneOn) QTest::keyClick(w, Qt::Key_P);
    QCOMPARE(w->paused(), !goneOn);

    clickAt(w, w->MyStop, {w->MyStop->width() / 2, w->MyStop->height() / 2});
    QVERIFY(!w->paused());
    QVERIFY(w->MyStart->isEnabled() && !w->MyStop->isEnabled());
    QCOMPARE(fieldOf(w), before); // the discs stay where they stopped
    QVERIFY(w->PauseNotice->isHidden());
    QVERIFY(!pauseItem()->isEnabled() && !pauseItem()->isChecked());
    for (const char *timer : {"Timer1", "Timer2", "Timer1Resume", "Timer2Resume"})
        QVERIFY2(!resumeTimer(w, timer)->isActive(), timer);
    QCOMPARE(w->Time->text(), u"59"_s);
    QCOMPARE(recorded.count(), 0); // unscored, as Stop always is
}

// Where a menu took the window's keyboard, choosing Pause would undo the
// pause that opening the menu made.
void TestPause::openingAMenuIsNoPause()
{
    Window1 *w = startRound();
    auto *menu = MenuBar1::instance()->findChild<QMenu *>(u"FileMenu"_s);
    menu->popup(w->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QVERIFY(!w->paused());
    menu->close();
}

// The gaps between hits and the presses' times leave out the pause.
void TestPause::pausedTimeIsNotPlayed()
{
    Window1 *w = Window1::instance();
    std::int64_t now = 1000;
    w->roundTally().setClock([&now] { return now; });
    QVERIFY(activate(w));
    w->MyStart_Action();
    now += 400;
    hit(w, 0);
    now += 300;
    w->setPaused(true);
    now += 60000;
    w->setPaused(false);
    now += 200;
    hit(w, 1);
    const progress::RoundRecord record = w->roundTally().record();
    QCOMPARE(record.shortestGapMs, 500);
    QCOMPARE(w->roundTally().clicks().last().ms, 900);
    w->MyStop_Action();
}

// What a screen reader reads of the window and the field. (Offscreen, with
// no assistive technology listening, Qt 6.4 passes no change events on.)
void TestPause::screenReadersHearThePause()
{
    Window1 *w = startRound();
    const auto read = [](QWidget *widget, QAccessible::Text which) {
        return QAccessible::queryAccessibleInterface(widget)->text(which);
    };
    QTest::keyClick(w, Qt::Key_P);
    QCOMPARE(read(w, QAccessible::Name), u"Tarvolen, paused"_s);
    QCOMPARE(read(w->Rectangle1, QAccessible::Description), u"The round is paused and its targets are hidden"_s);
    QCOMPARE(read(w->PauseNotice, QAccessible::Name), u"Paused"_s);
    QCOMPARE(read(w->PauseHint, QAccessible::Name), u"Press P or choose Pause again to go on."_s);

    QTest::keyClick(w, Qt::Key_P);
    QCOMPARE(read(w, QAccessible::Name), u"Tarvolen"_s);
    QCOMPARE(read(w->Rectangle1, QAccessible::Description), u"The field in which the targets move"_s);
}

void TestPause::autoPauseSetting_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("autoPause");

    QTest::newRow("no file: on") << QByteArray() << true;
    QTest::newRow("off") << QByteArray("[General]\nautoPause=false\n") << false;
    QTest::newRow("off, no group") << QByteArray("autoPause=false\n") << false;
    QTest::newRow("off, other case") << QByteArray("autoPause=False\r\n") << false;
    QTest::newRow("on") << QByteArray("autoPause=true\n") << true;
    QTest::newRow("not a truth value") << QByteArray("autoPause=no\n") << true;
    QTest::newRow("number") << QByteArray("autoPause=0\n") << true;
    QTest::newRow("empty value") << QByteArray("autoPause=\n") << true;
    QTest::newRow("list") << QByteArray("autoPause=false, false\n") << true;
    QTest::newRow("other keys only") << QByteArray("[Other]\nautoPause=false\n") << true;
    QTest::newRow("binary") << QByteArray("\x00\xff[\x01=\n\xfe", 7) << true;
    QTest::newRow("too large to be the game's")
        << QByteArray("autoPause=false\n" + QByteArray(70 * 1024, '#') + '\n') << true;
    QTest::newRow("a folder") << QByteArray("folder") << true;
    QTest::newRow("a pipe, which would block") << QByteArray("pipe") << true;
}

void TestPause::autoPauseSetting()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, autoPause);

    const QString path = comfort::comfortSettingsPath();
    const auto remove = qScopeGuard([&path] {
        QFile::remove(path);
        QDir(path).removeRecursively();
    });
    if (content == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (content == "pipe") {
        QDir().mkpath(QFileInfo(path).path());
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        writeComfortSettings(content);
    }
    QCOMPARE(comfort::readComfortSettings().autoPause, autoPause);

    // The window reads it as it opens.
    Window1 *w = startRound();
    pauseBy(w, u"focus loss"_s);
    QCOMPARE(w->paused(), autoPause);
    QVERIFY(activate(w));
    if (w->paused()) QTest::keyClick(w, Qt::Key_P);
    pauseBy(w, u"minimise"_s);
    QCOMPARE(w->paused(), autoPause);
}

QTEST_MAIN(TestPause)
#include "tst_pause.moc"
