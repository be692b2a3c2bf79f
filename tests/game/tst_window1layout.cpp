// The main window as the player first sees it: geometry, texts, state,
// tab order, and the twenty targets parked out of sight.
#include "shell/menubars.h"
#include "shell/module1.h"
#include "game/myball.h"
#include "game/window1.h"
#include "prefs/prefmodule.h"
#include "tests/support/accessibility.h"
#include "tests/support/freshgame.h"
#include "tests/support/windows.h"
#include "ui/controls.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Each slot takes its window from Window1::instance() after init has reset the game to first-run
// defaults, and cleanup closes it again; the data-driven slots set preferences before that first
// instance() call, so the window built for the row is the one that reads them.
class TestWindow1Layout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void window();
    void controls_data();
    void controls();
    void startingState();
    void targetsParkedOutOfSight();
    void tabOrder();
    void everyControlHasAnAccessibleNameAndDescription();
    void storedPositionApplied_data();
    void storedPositionApplied();
    void speedAndSoundFromPreferences_data();
    void speedAndSoundFromPreferences();
};

void TestWindow1Layout::init()
{
    // Runs before every slot and before every data row, so one row's stored preferences never
    // reach the next.
    freshgame::reset(); // no preferences file: the first-run defaults
}

void TestWindow1Layout::cleanup()
{
    // existing() is asked rather than instance(), so a slot that never opened the window does not
    // have one built here only to be closed.
    if (Window1 *w = Window1::existing()) w->Close();
    VERIFY_NO_WINDOW_LEFT();
}

void TestWindow1Layout::window()
{
    Window1 *w = Window1::instance();
    QCOMPARE(w->objectName(), u"Window1"_s);
    QCOMPARE(w->windowTitle(), u"Tarvolen"_s);
    QWidget *content = w->findChild<QWidget *>(u"content"_s);
    QCOMPARE(content->size(), QSize(500, 582));
    QVERIFY(w->findChild<MenuBar1 *>());
    QCOMPARE(w->width(), 500);
    // Only a lower bound, because the window also holds the menu bar found above, which can add
    // height beyond the 500 by 582 content area.
    QVERIFY(w->height() >= 582);
    // Equal minimum and maximum sizes are what keep the window at one size.
    QCOMPARE(w->minimumSize(), w->maximumSize()); // not resizable
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
}

// Rectangles are in content-area coordinates. The play field and the speed group have no text to
// compare, since controls checks text only on labels and buttons; the group's empty title is
// checked in startingState.
void TestWindow1Layout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("play field") << "Rectangle1" << QRect(20, 20, 460, 460) << "";
    QTest::newRow("Start") << "MyStart" << QRect(23, 503, 80, 20) << "Start";
    QTest::newRow("Stop") << "MyStop" << QRect(23, 542, 80, 20) << "Stop";
    QTest::newRow("score") << "Score" << QRect(357, 529, 120, 35) << "0";
    QTest::newRow("score caption") << "Label2" << QRect(367, 500, 100, 25) << "Score";
    QTest::newRow("time caption") << "Label3" << QRect(285, 501, 100, 25) << "Time";
    QTest::newRow("time") << "Time" << QRect(305, 529, 60, 35) << "60";
    QTest::newRow("speed group") << "GroupBox1" << QRect(157, 492, 104, 79) << "";
    QTest::newRow("Slow") << "RadioButton1" << QRect(175, 496, 75, 20) << "Slow";
    QTest::newRow("Medium") << "RadioButton2" << QRect(175, 520, 79, 20) << "Medium";
    QTest::newRow("Fast") << "RadioButton3" << QRect(175, 544, 72, 20) << "Fast";
}

void TestWindow1Layout::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    Window1 *w = Window1::instance();
    QWidget *content = w->findChild<QWidget *>(u"content"_s);
    auto *control = w->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    // Positions count from the content area, also inside the group box.
    QCOMPARE(QRect(control->mapTo(content, QPoint(0, 0)), control->size()), geometry);
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QVERIFY(label->font().bold());
        // The two figures, "0" for Score and "60" for Time, are drawn at 30 pixels and every
        // caption at 20. For example, the score caption row with text "Score" expects 20.
        QCOMPARE(label->font().pixelSize(), text == u"0"_s || text == u"60"_s ? 30 : 20);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QCOMPARE(button->text(), text);
        QVERIFY(button->font().bold());
    }
}

void TestWindow1Layout::startingState()
{
    Window1 *w = Window1::instance();
    QVERIFY(w->MyStart->isEnabled());
    QVERIFY(w->MyStart->isDefault());
    QVERIFY(!w->MyStop->isEnabled());
    QVERIFY(!w->MyStop->isDefault());
    QVERIFY(w->GroupBox1->isEnabled());
    QVERIFY(w->GroupBox1->title().isEmpty());
    QVERIFY(w->RadioButton1->isChecked());
    QVERIFY(!w->Timer1->isActive());
    QVERIFY(!w->Timer2->isActive());
    // Timer1's interval is not fixed here; it comes from the stored speed and is checked in
    // speedAndSoundFromPreferences.
    QCOMPARE(w->Timer2->interval(), 1000);
    QCOMPARE(w->Timer1->timerType(), Qt::PreciseTimer);
    QCOMPARE(w->Timer2->timerType(), Qt::PreciseTimer);
    QCOMPARE(w->Rectangle1->FillColor, QColor(0xCC, 0xCC, 0xCC));
    QCOMPARE(w->Rectangle1->BorderColor, QColor(Qt::black));
}

void TestWindow1Layout::targetsParkedOutOfSight()
{
    Window1 *w = Window1::instance();
    const QRgb colours[] = {0x000000, 0x21A1FF, 0x26C44D, 0xF7E654, 0xFF0000};
    const int sizes[] = {20, 18, 16, 14, 12};
    // The twenty balls form five groups of four, and i / 4 picks the group's colour and size. Ball
    // 9 is in group 2, so it is 16 pixels wide and sits at x -146 because it is below 10; ball 12
    // is in group 3, 14 pixels wide, at x -114.
    for (int i = 0; i < 20; ++i) {
        MyBall *ball = w->findChild<MyBall *>(u"MyBall1_%1"_s.arg(i));
        QVERIFY(ball);
        QCOMPARE(ball, w->MyBall1[i]);
        QCOMPARE(ball->Index(), i);
        QCOMPARE(ball->x(), i < 10 ? -146 : -114);
        // Ball 0 at x -146 and 20 wide ends at -127, and ball 10 at x -114 and 16 wide ends at
        // -99; both lie left of zero.
        QVERIFY(ball->geometry().right() < 0); // wholly left of the content area
        QCOMPARE(ball->FillColor, QColor::fromRgb(colours[i / 4]));
        QCOMPARE(ball->size(), QSize(sizes[i / 4], sizes[i / 4]));
        QVERIFY(!ball->isHidden());
    }
    QCOMPARE(w->MyBall1[7]->y(), 511);
    QCOMPARE(w->MyBall1[8]->y(), 542);
    QCOMPARE(w->MyBall1[19]->y(), 574);
    // Nothing of a target is drawn on the window.
    const QImage shot = w->grab().toImage();
    // The extra window height above 582 is added so that the point is (21, 300) in the content
    // area, one pixel inside the play field's left edge at 20, where only the field's fill may
    // show.
    QCOMPARE(shot.pixelColor(21, 300 + (shot.height() - 582)), QColor(0xCC, 0xCC, 0xCC));
}

void TestWindow1Layout::tabOrder()
{
    Window1 *w = Window1::instance();
    QList<QWidget *> chain;
    QWidget *next = w->MyStart;
    // Takes five focus stops from MyStart and steps over widgets that take no focus. The chain is
    // circular and MyStart takes focus, so the inner loop always finds a stop.
    for (int i = 0; i < 5; ++i) {
        chain << next;
        next = next->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
    }
    QCOMPARE(chain, (QList<QWidget *>{w->MyStart, w->MyStop, w->RadioButton1, w->RadioButton2, w->RadioButton3}));
    for (MyBall *ball : w->MyBall1)
        QCOMPARE(ball->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w->Score->focusPolicy(), Qt::NoFocus);
}

void TestWindow1Layout::everyControlHasAnAccessibleNameAndDescription()
{
    Window1 *w = Window1::instance();
    const QList<QWidget *> controls = accessibility::designedControls(w);
    // and the two texts of a paused round and the note of an assisted one
    QCOMPARE(controls.size(), 1 + 11 + 20 + 3);
    QCOMPARE(accessibility::announcementFaults(controls), QStringList());
    // Target names count from one while indexes count from zero, so ball 16 is announced as
    // "Target 17".
    QCOMPARE(accessibility::announced(w->MyBall1[16], QAccessible::Name), u"Target 17"_s);
    QCOMPARE(accessibility::announced(w->Score, QAccessible::Name), u"0"_s);
}

void TestWindow1Layout::storedPositionApplied_data()
{
    QTest::addColumn<int>("storedTop");
    QTest::addColumn<int>("storedLeft");
    QTest::addColumn<QPoint>("topLeft");

    // The stored values come top first, while the expected point is (left, top); for example, top
    // 100 and left 200 expect QPoint(200, 100). A position that cannot be reached expects the same
    // point as the first-run row.
    QTest::newRow("first-run default") << 50 << 20 << QPoint(20, 50);
    QTest::newRow("stored position") << 100 << 200 << QPoint(200, 100);
    QTest::newRow("unreachable falls back to the default") << -5000 << 90000 << QPoint(20, 50);
}

void TestWindow1Layout::storedPositionApplied()
{
    QFETCH(int, storedTop);
    QFETCH(int, storedLeft);
    QFETCH(QPoint, topLeft);
    // These must be set before instance(), because the window applies them when it is built.
    prefModule::Window1Top = storedTop;
    prefModule::Window1Left = storedLeft;
    Window1 *w = Window1::instance();
    QCOMPARE(QPoint(w->left(), w->top()), topLeft);
}

void TestWindow1Layout::speedAndSoundFromPreferences_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("period");

    // Speed names match without regard to case, as the "fast" row shows. Fast gives a 75 ms period
    // and Medium 100 ms. Any other text, including an empty one, selects Slow with 200 ms.
    QTest::newRow("Fast") << "Fast" << true << "RadioButton3" << 75;
    QTest::newRow("fast in lower case") << "fast" << false << "RadioButton3" << 75;
    QTest::newRow("Medium") << "Medium" << true << "RadioButton2" << 100;
    QTest::newRow("Slow, already selected, still sets 200 ms") << "Slow" << true << "RadioButton1" << 200;
    QTest::newRow("unknown is slow") << "Warp" << false << "RadioButton1" << 200;
    QTest::newRow("empty is slow") << "" << false << "RadioButton1" << 200;
}

void TestWindow1Layout::speedAndSoundFromPreferences()
{
    QFETCH(QString, stored);
    QFETCH(bool, sound);
    QFETCH(QString, selected);
    QFETCH(int, period);
    prefModule::MySpeed = stored;
    // The sound flag decides which of the two menu entries is checked; exactly one of them is.
    Module1::SoundFlag = sound;
    Window1 *w = Window1::instance();
    QVERIFY(w->findChild<QRadioButton *>(selected)->isChecked());
    QCOMPARE(w->Timer1->interval(), period);
    MenuBar1 *bar = w->findChild<MenuBar1 *>();
    QCOMPARE(bar->Child(u"SoundSoundOn"_s)->isChecked(), sound);
    QCOMPARE(bar->Child(u"SoundSoundOff"_s)->isChecked(), !sound);
}

QTEST_MAIN(TestWindow1Layout)
#include "tst_window1layout.moc"
