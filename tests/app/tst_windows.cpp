// The game's windows together, as a player meets them on a desktop: where
// the secondary windows open, which window has the keyboard, and what the
// main window's menu bar and shortcuts do while another window is in front.
// Runs offscreen, and on a real X server with and without a window manager.
#include "app/app.h"
#include "shell/menubars.h"
#include "shell/module1.h"
#include "game/window1.h"
#include "info/help.h"
#include "info/helpprinter.h"
#include "prefs/prefmodule.h"
#include "scores/congratulations.h"
#include "scores/gamescores.h"
#include "scores/scoretable.h"
#include "stats/statistics.h"
#include "stats/windowsettings.h"
#include "tests/support/freshgame.h"
#include "tests/support/windows.h"
#include "ui/menuhandlers.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The window a command opens, and where its client area goes relative to the
// main window's: right of the main window's right edge, or down and right of
// its top-left corner.
struct Placement {
    const char *item;
    const char *window;
    bool besideMainWindow;
    int gap;
};

const Placement Placements[] = {
    {"CheckforUpdateCheckNow", "selfTest", false, 20},
    {"HelpAboutBox", "AboutBox", false, 20},
    {"HelpShowHelp", "Help", true, 20},
    {"HighScoresShowHighScores", "GameScores", true, 20},
};

QPoint expectedPlace(const Window1 *w, bool besideMainWindow, int gap, int downBy = 0)
{
    return besideMainWindow ? QPoint(w->left() + w->width() + gap, w->top() + downBy)
                            : QPoint(w->left() + gap, w->top() + gap);
}

ui::Window *openWindow(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<ui::Window *>(top);
        if (window && top->objectName() == name && !window->isClosed()) return window;
    }
    return nullptr;
}

// Keys as a player types them: to whichever window has the keyboard.
void typeToFocus(const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, QGuiApplication::focusWindow(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void pressToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
}

// Lets the clock run out on a round that scored `score`.
void playRoundByTheClock(Window1 *w, int score)
{
    w->MyStart_Action();
    Module1::MyScore = score;
    while (Module1::Seconds > 0)
        w->Timer2_Action();
}

// Brings a window up as a player does: with its menu command, or for the
// name entry ("round") with a round that makes the top ten. Null when it
// does not come up.
ui::Window *bringUp(Window1 *w, const QString &item, const QString &name)
{
    if (item == u"round")
        playRoundByTheClock(w, 500);
    else if (!ui::dispatchMenuCommand(item))
        return nullptr;
    ui::Window *window = openWindow(name);
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// The position of each game window at the moment it is first shown.
class FirstShows final : public QObject {
public:
    FirstShows() { qApp->installEventFilter(this); }
    QHash<QString, QPoint> places;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<ui::Window *>(watched);
        if (window && event->type() == QEvent::Show && !places.contains(window->objectName()))
            places.insert(window->objectName(), QPoint(window->left(), window->top()));
        return false;
    }
};

} // namespace

class TestWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void windowsArePlacedBeforeTheyAreShown();
    void commandsBringTheirWindowBack_data();
    void commandsBringTheirWindowBack();
    void placedWindowsStayOnTheScreen_data();
    void placedWindowsStayOnTheScreen();
    void windowsOpenClearOfEachOther_data();
    void windowsOpenClearOfEachOther();
    void placesOnTwoScreens_data();
    void placesOnTwoScreens();
    void nameEntryTakesTheKeyboard();
    void returnAfterTheClockPressesStart();
    void soundCommandsFromTheMainBarWithAnotherWindowInFront_data();
    void soundCommandsFromTheMainBarWithAnotherWindowInFront();
    void applicationShortcutsWorkInEveryWindow_data();
    void applicationShortcutsWorkInEveryWindow();

private:
    Window1 *openMainWindow();
    static void activate(QWidget *window);
    std::unique_ptr<App> m_app;
};

void TestWindows::init()
{
    QFile::remove(prefModule::prefsPath());
    QFile::remove(scores::scoreFilePath());
    QFile::remove(stats::windowSettingsPath());
    freshgame::reset();
    m_app = std::make_unique<App>();
}

void TestWindows::cleanup()
{
    info::setPrintDialog({});
    support::closeAllWindows();
    VERIFY_NO_WINDOW_LEFT();
    m_app.reset();
}

Window1 *TestWindows::openMainWindow()
{
    m_app->Event_Open();
    Window1 *w = Window1::instance();
    if (!QTest::qWaitForWindowExposed(w)) return nullptr;
    activate(w);
    return w;
}

void TestWindows::activate(QWidget *window)
{
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
}

// Windows opened beside the main window are given their place before they
// are first shown: a window manager may ignore a move of a window already
// shown, and a compositing desktop would show it jump.
void TestWindows::windowsArePlacedBeforeTheyAreShown()
{
    Window1 *w = openMainWindow();
    QVERIFY(w);
    FirstShows shows;
    for (const Placement &p : Placements) {
        QVERIFY(ui::dispatchMenuCommand(QLatin1String(p.item)));
        QCOMPARE(shows.places.value(QLatin1String(p.window)), expectedPlace(w, p.besideMainWindow, p.gap));
        openWindow(QLatin1String(p.window))->close();
    }

    playRoundByTheClock(w, 500);
    QCOMPARE(shows.places.value(u"Congratulations"_s), expectedPlace(w, true, 40, 20));
}

void TestWindows::commandsBringTheirWindowBack_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("before"); // the window before the command: closed, open or minimised

    for (int i = 0; i < int(std::size(Placements)); ++i) {
        for (const char *before : {"closed", "open", "minimised"})
            QTest::addRow("%s, %s", Placements[i].window, before) << i << QString::fromLatin1(before);
    }
}

void TestWindows::commandsBringTheirWindowBack()
{
    QFETCH(int, command);
    QFETCH(QString, before);
    const Placement &p = Placements[command];

    Window1 *w = openMainWindow();
    QVERIFY(w);
    if (before != u"closed") {
        QVERIFY(ui::dispatchMenuCommand(QLatin1String(p.item)));
        ui::Window *window = openWindow(QLatin1String(p.window));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->setTop(window->top() + 30);
        if (before == u"minimised") {
            window->showMinimized();
            QTRY_VERIFY(window->windowHandle()->windowStates() & Qt::WindowMinimized);
        }
        activate(w);
    }

    QVERIFY(ui::dispatchMenuCommand(QLatin1String(p.item)));
    ui::Window *window = openWindow(QLatin1String(p.window));
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible() && !window->isMinimized());
    QTRY_COMPARE(window->windowHandle()->windowStates(), Qt::WindowNoState);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(QPoint(window->left(), window->top()), expectedPlace(w, p.besideMainWindow, p.gap));
    QTRY_VERIFY(window->isActiveWindow());
}

void TestWindows::placedWindowsStayOnTheScreen_data()
{
    QTest::addColumn<QString>("item"); // a menu item, or "round" for the name entry
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("mainWindowFromBottomRight"); // the main window's frame, from the screen's corner

    for (const Placement &p : Placements) {
        QTest::addRow("%s near the right edge", p.window)
            << QString::fromLatin1(p.item) << QString::fromLatin1(p.window) << QPoint(0, 300);
        QTest::addRow("%s in the bottom right corner", p.window)
            << QString::fromLatin1(p.item) << QString::fromLatin1(p.window) << QPoint(0, 0);
    }
    QTest::newRow("name entry near the right edge") << u"round"_s << u"Congratulations"_s << QPoint(0, 300);
}

void TestWindows::placedWindowsStayOnTheScreen()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QPoint, mainWindowFromBottomRight);

    Window1 *w = openMainWindow();
    QVERIFY(w);
    const QRect screen = w->screen()->availableGeometry();
    // The main window sits wholly on the screen, its frame that far from the
    // bottom right corner.
    const QRect frame = w->frameGeometry();
    const QPoint client = w->geometry().topLeft() - frame.topLeft();
    const QPoint frameTopLeft
        = screen.bottomRight() - mainWindowFromBottomRight - QPoint(frame.width(), frame.height()) + QPoint(1, 1);
    w->setGeometry(QRect(frameTopLeft + client, w->size()));
    QTRY_COMPARE(w->geometry().topLeft(), frameTopLeft + client);
    QVERIFY(screen.contains(w->frameGeometry()));

    ui::Window *opened = bringUp(w, item, window);
    QVERIFY(opened);
    QTRY_VERIFY2(screen.contains(opened->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(opened->frameGeometry().x())
                                .arg(opened->frameGeometry().y())
                                .arg(opened->frameGeometry().width())
                                .arg(opened->frameGeometry().height())));
    // A window beside the main window goes to its other side rather than
    // over it; one that fits where it belongs stays there.
    const auto it = std::find_if(std::begin(Placements), std::end(Placements),
                                 [&](const Placement &p) { return item == QLatin1String(p.item); });
    if (it == std::end(Placements) || it->besideMainWindow) {
        QVERIFY(!opened->frameGeometry().intersects(w->frameGeometry()));
        QCOMPARE(opened->frameGeometry().right() < w->frameGeometry().left(), true);
    } else {
        QCOMPARE(QPoint(opened->left(), opened->top()), expectedPlace(w, false, it->gap));
    }
}

void TestWindows::windowsOpenClearOfEachOther_data()
{
    QTest::addColumn<int>("mainLeft"); // the main window's frame from the screen's left edge; -1: at its right edge
    QTest::addColumn<bool>("statisticsFirst"); // Statistics opened before the round rather than after it
    QTest::addColumn<bool>("room"); // the screen has room for Statistics beside the main window

    const std::tuple<const char *, int, bool> places[]
        = {{"left edge", 0, true}, {"x = 200", 200, true}, {"middle", 390, false}, {"right edge", -1, true}};
    for (const auto &[name, left, room] : places) {
        QTest::addRow("%s, Statistics before the round", name) << left << true << room;
        QTest::addRow("%s, Statistics after the round", name) << left << false << room;
    }
}

// Statistics, the high scores table and the name entry open where they
// hide neither the main window nor each other (the name entry alone goes
// over the table, where its name will appear), whole on the screen with the
// frame the window manager really gives them.
void TestWindows::windowsOpenClearOfEachOther()
{
    QFETCH(int, mainLeft);
    QFETCH(bool, statisticsFirst);
    QFETCH(bool, room);

    Window1 *w = openMainWindow();
    QVERIFY(w);
    const QRect screen = w->screen()->availableGeometry();
    const QPoint client = w->geometry().topLeft() - w->frameGeometry().topLeft();
    const int frameLeft = mainLeft < 0 ? screen.right() + 1 - w->frameGeometry().width() : screen.left() + mainLeft;
    w->setGeometry(QRect(QPoint(frameLeft, screen.top() + 100) + client, w->size()));
    QTRY_COMPARE(w->frameGeometry().left(), frameLeft);

    const auto faults = [&] {
        QStringList found;
        QList<ui::Window *> windows;
        for (ui::Window *window :
             {static_cast<ui::Window *>(Statistics::existing()), static_cast<ui::Window *>(GameScores::existing()),
              static_cast<ui::Window *>(Congratulations::existing())})
            if (window && window->isVisible()) windows << window;
        const auto where = [](const ui::Window *window) {
            const QRect r = window->frameGeometry();
            return QStringLiteral("%1 at %2,%3 %4x%5")
                .arg(window->objectName())
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };
        for (const ui::Window *window : std::as_const(windows)) {
            if (!screen.contains(window->frameGeometry())) found << where(window) + u" overhangs the screen"_s;
            if (window->frameGeometry().intersects(w->frameGeometry()) && (room || window != Statistics::existing()))
                found << where(window) + u" covers the main window"_s;
            for (const ui::Window *other : std::as_const(windows)) {
                const QSet<const ui::Window *> pair{window, other};
                const bool designed
                    = pair == QSet<const ui::Window *>{Congratulations::existing(), GameScores::existing()};
                if (window < other && !designed && window->frameGeometry().intersects(other->frameGeometry()))
                    found << where(window) + u" covers "_s + where(other);
            }
        }
        return found.join(u"; "_s);
    };

    if (statisticsFirst) QVERIFY(bringUp(w, u"HighScoresShowStatistics"_s, u"Statistics"_s));
    QVERIFY(bringUp(w, u"round"_s, u"Congratulations"_s));
    QVERIFY(QTest::qWaitForWindowExposed(GameScores::existing()));
    QTRY_COMPARE(faults(), QString());
    if (!statisticsFirst) {
        QVERIFY(bringUp(w, u"HighScoresShowStatistics"_s, u"Statistics"_s));
        QTRY_COMPARE(faults(), QString());
    }
    Congratulations::existing()->NameField->setText(u"Ann"_s);
    Congratulations::existing()->Enter->click();
    QTRY_COMPARE(faults(), QString());
}

void TestWindows::placesOnTwoScreens_data()
{
    QTest::addColumn<QString>("item"); // a menu item, or "round" for the name entry
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("mainRight"); // the right edge of the main window's frame
    QTest::addColumn<bool>("ownPlace"); // at its own place; else clear of the main window

    const int leftScreensEdge = 1279;
    const int rightScreensEdge = 2559;
    QTest::newRow("help beside, on the right screen") << u"HelpShowHelp"_s << u"Help"_s << leftScreensEdge << true;
    QTest::newRow("high scores beside, on the right screen")
        << u"HighScoresShowHighScores"_s << u"GameScores"_s << leftScreensEdge << true;
    QTest::newRow("name entry beside, on the right screen")
        << u"round"_s << u"Congratulations"_s << leftScreensEdge << true;
    QTest::newRow("Statistics, main window at the left screen's edge")
        << u"HighScoresShowStatistics"_s << u"Statistics"_s << leftScreensEdge << false;
    QTest::newRow("high scores, main window at the right screen's edge: mirrored")
        << u"HighScoresShowHighScores"_s << u"GameScores"_s << rightScreensEdge << false;
}

// A window whose own place lies on another screen than the main window's
// opens there; where it lies on none, it opens clear of the main window.
// Runs only on a desktop of two screens (tst_windows_two_screens).
void TestWindows::placesOnTwoScreens()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(int, mainRight);
    QFETCH(bool, ownPlace);
    if (QGuiApplication::screens().size() < 2) QSKIP("the desktop has one screen");

    Window1 *w = openMainWindow();
    QVERIFY(w);
    const QPoint client = w->geometry().topLeft() - w->frameGeometry().topLeft();
    const int frameLeft = mainRight + 1 - w->frameGeometry().width();
    w->setGeometry(QRect(QPoint(frameLeft, 100) + client, w->size()));
    QTRY_COMPARE(w->frameGeometry().left(), frameLeft);

    ui::Window *opened = bringUp(w, item, window);
    QVERIFY(opened);
    if (ownPlace) {
        const QPoint place = item == u"round" ? expectedPlace(w, true, 40, 20) : expectedPlace(w, true, 20);
        QTRY_COMPARE(QPoint(opened->left(), opened->top()), place);
    } else {
        QTRY_VERIFY(!opened->frameGeometry().intersects(w->frameGeometry()));
    }
    const auto screens = QGuiApplication::screens();
    QVERIFY(std::any_of(screens.cbegin(), screens.cend(), [&](const QScreen *screen) {
        return screen->availableGeometry().contains(opened->frameGeometry());
    }));
}

// After a round that made the top ten, typing and Return go to the name
// entry at once: the name is entered, not a new round started.
void TestWindows::nameEntryTakesTheKeyboard()
{
    Window1 *w = openMainWindow();
    QVERIFY(w);
    playRoundByTheClock(w, 500);
    Congratulations *entry = Congratulations::existing();
    QVERIFY(entry);
    QTRY_VERIFY(entry->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), entry->NameField);

    typeToFocus(u"Ann"_s);
    pressToFocus(Qt::Key_Return);
    QVERIFY(!entry->isVisible());
    QVERIFY(w->MyStart->isEnabled());
    QCOMPARE(GameScores::existing()->cellText(0, scores::NameColumn), u"Ann"_s);
    QCOMPARE(GameScores::existing()->cellText(0, scores::ScoreColumn), u"500"_s);

    // The keyboard is back with the main window: Return starts the next round.
    QTRY_VERIFY(w->isActiveWindow());
    pressToFocus(Qt::Key_Return);
    QVERIFY(!w->MyStart->isEnabled());
}

// A round that does not make the top ten brings up the table, but the
// keyboard stays with the main window: Return starts the next round.
void TestWindows::returnAfterTheClockPressesStart()
{
    Window1 *w = openMainWindow();
    QVERIFY(w);
    playRoundByTheClock(w, -10);
    GameScores *scores = GameScores::existing();
    QVERIFY(scores);
    QVERIFY(!Congratulations::existing());
    QVERIFY(QTest::qWaitForWindowExposed(scores));
    QTRY_VERIFY(w->isActiveWindow());

    pressToFocus(Qt::Key_Return);
    QVERIFY(!w->MyStart->isEnabled());
}

void TestWindows::soundCommandsFromTheMainBarWithAnotherWindowInFront_data()
{
    QTest::addColumn<QString>("front"); // the item that brings the other window up
    QTest::addColumn<bool>("soundBefore");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("soundAfter");

    for (const char *front : {"HelpShowHelp", "HighScoresShowHighScores"}) {
        QTest::addRow("%s in front, Off", front) << QString::fromLatin1(front) << true << u"SoundSoundOff"_s << false;
        QTest::addRow("%s in front, On", front) << QString::fromLatin1(front) << false << u"SoundSoundOn"_s << true;
        QTest::addRow("%s in front, Off again", front)
            << QString::fromLatin1(front) << false << u"SoundSoundOff"_s << false;
    }
}

// Each window carries its own bar here, and the main window's bar belongs to
// the main window: its Sound items reach the main window's handler whichever
// window is active, and the ticks always show the sound setting.
void TestWindows::soundCommandsFromTheMainBarWithAnotherWindowInFront()
{
    QFETCH(QString, front);
    QFETCH(bool, soundBefore);
    QFETCH(QString, chosen);
    QFETCH(bool, soundAfter);

    Module1::SoundFlag = soundBefore;
    Window1 *w = openMainWindow();
    QVERIFY(w);
    MenuBar1 *bar = w->findChild<MenuBar1 *>();
    QVERIFY(ui::dispatchMenuCommand(front));
    QWidget *other = front == u"HelpShowHelp" ? static_cast<QWidget *>(Help::existing()) : GameScores::existing();
    QVERIFY(other);
    activate(other);

    bar->Child(chosen)->trigger();
    QCOMPARE(Module1::SoundFlag, soundAfter);
    QCOMPARE(bar->Child(u"SoundSoundOn"_s)->isChecked(), soundAfter);
    QCOMPARE(bar->Child(u"SoundSoundOff"_s)->isChecked(), !soundAfter);

    QVERIFY(w->close());
    QFile file(prefModule::prefsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains(soundAfter ? "#Sound True" : "#Sound False"));
}

void TestWindows::applicationShortcutsWorkInEveryWindow_data()
{
    QTest::addColumn<QString>("item"); // the command that opens the window, or "round"
    QTest::addColumn<QString>("window");

    QTest::newRow("high scores") << u"HighScoresShowHighScores"_s << u"GameScores"_s;
    QTest::newRow("About box") << u"HelpAboutBox"_s << u"AboutBox"_s;
    QTest::newRow("Self Test") << u"CheckforUpdateCheckNow"_s << u"selfTest"_s;
    QTest::newRow("name entry") << u"round"_s << u"Congratulations"_s;
}

// Windows without a bar of their own answer the main bar's Print Help and
// Quit shortcuts, as on a desktop with one menu bar for the application.
void TestWindows::applicationShortcutsWorkInEveryWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, window);

    Window1 *w = openMainWindow();
    QVERIFY(w);
    ui::Window *opened = bringUp(w, item, window);
    QVERIFY(opened);
    activate(opened);

    int asked = 0;
    info::setPrintDialog([&](QPrinter &) {
        ++asked;
        return false;
    });
    pressToFocus(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(asked, 1);

    // One move: under a window manager two would arrive one after the other.
    w->setGeometry(QRect(QPoint(222, 111), w->size()));
    QTRY_COMPARE(QPoint(w->left(), w->top()), QPoint(222, 111));
    activate(opened);
    pressToFocus(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!Window1::existing());
    QFile file(prefModule::prefsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readLine(), QByteArray("#Window1Position 111,222\n"));
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
