// The two menu bars item by item, the routing of their commands, and the
// commands that open the secondary windows beside the main window.
#include "app/app.h"
#include "shell/menubars.h"
#include "shell/module1.h"
#include "game/window1.h"
#include "info/help.h"
#include "info/helpprinter.h"
#include "prefs/prefmodule.h"
#include "tests/support/freshgame.h"
#include "tests/support/windows.h"
#include "ui/menuhandlers.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One line per menu and item: name, caption, shortcut ("-" for a separator).
QStringList describe(const QMenuBar *bar)
{
    // Every top-level action must carry a menu, because its items are read without a check.
    QStringList lines;
    for (QAction *top : bar->actions()) {
        lines << top->objectName() + u" | "_s + top->text();
        for (QAction *item : top->menu()->actions()) {
            // A separator is shown as "-" instead of its text, so where the separators fall is
            // compared too.
            lines << u"  "_s + item->objectName() + u" | "_s + (item->isSeparator() ? u"-"_s : item->text()) + u" | "_s
                    + item->shortcut().toString();
        }
    }
    return lines;
}

// The items shared by both bars, listed in their exact order, including the object names of the
// separators.
const QStringList EditItems{
    u"EditMenu | &Edit"_s,          u"  EditUndo | &Undo | Ctrl+Z"_s, u"  UntitledMenu1 | - | "_s,
    u"  EditCut | Cu&t | Ctrl+X"_s, u"  EditCopy | &Copy | Ctrl+C"_s, u"  EditPaste | &Paste | Ctrl+V"_s,
    u"  EditClear | &Delete | "_s,  u"  UntitledMenu0 | - | "_s,      u"  EditSelectAll | Select &All | Ctrl+A"_s,
};

} // namespace

// Each test gets a new App and ends with no window left open, so the tests do not depend on one
// another's order.
class TestMenus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void mainMenuBar();
    void helpMenuBar();
    void commandsGoToTheFrontWindowFirst();
    void windowsOpenBesideTheMainWindow_data();
    void windowsOpenBesideTheMainWindow();
    void helpItemsEnabledBeforeTheMenuShows();
    void quitSavesThePreferences();
    void printHelpFromTheHelpWindowsBar();

private:
    Window1 *openMainWindow();
    std::unique_ptr<App> m_app;
};

// This runs before every test. freshgame::clear is called before the App is made, so the new App
// starts from what it leaves behind.
void TestMenus::init()
{
    freshgame::clear();
    m_app = std::make_unique<App>();
}

void TestMenus::cleanup()
{
    // The print-dialog hook that printHelpFromTheHelpWindowsBar sets is reset first. The windows
    // are then closed and checked for before the App is destroyed.
    info::setPrintDialog({});
    support::closeAllWindows();
    VERIFY_NO_WINDOW_LEFT();
    m_app.reset();
}

Window1 *TestMenus::openMainWindow()
{
    // The main window is made active because menu commands go to the front window first.
    m_app->Event_Open();
    Window1 *w = Window1::instance();
    QApplication::setActiveWindow(w);
    return w;
}

void TestMenus::mainMenuBar()
{
    Window1 *w = openMainWindow();
    QStringList expected{
        u"FileMenu | &File"_s,
        u"  FilePrintHelp | Print Help | Ctrl+P"_s,
        u"  FileQuit | &Quit | Ctrl+Q"_s,
        u"  UntitledMenu2 | - | "_s,
        u"  FilePause | &Pause | P"_s,
        u"  FilePractice | Practice the &Weak Spot | "_s,
    };
    // Settings comes after the Edit menu's own items, on this bar only.
    expected << EditItems << u"  UntitledMenu3 | - | "_s << u"  EditSettings | &Settings… | Ctrl+,"_s;
    // The Help menu's caption ends with a space, and the comparison is exact.
    expected << u"SoundMenu | Sound"_s << u"  SoundSoundOn | On | "_s << u"  SoundSoundOff | Off | "_s
             << u"HighScoresMenu | High Scores"_s << u"  HighScoresShowHighScores | Show High Scores | "_s
             << u"  HighScoresShowStatistics | Show Statistics | "_s << u"CheckforUpdateMenu | Check for Update"_s
             << u"  CheckforUpdateCheckNow | Check Now | "_s << u"HelpMenu | Help "_s
             << u"  HelpShowHelp | Show Help | "_s << u"  HelpAboutBox | About... | "_s;
    MenuBar1 *bar = w->findChild<MenuBar1 *>();
    QVERIFY(bar);
    QCOMPARE(describe(bar), expected);
    // These roles let the platform move the items into its own application menu.
    QCOMPARE(bar->Child(u"FileQuit"_s)->menuRole(), QAction::QuitRole);
    QCOMPARE(bar->Child(u"HelpAboutBox"_s)->menuRole(), QAction::AboutRole);
    QCOMPARE(bar->Child(u"EditSettings"_s)->menuRole(), QAction::PreferencesRole);
    QAction *pause = bar->Child(u"FilePause"_s);
    QVERIFY(pause->isCheckable());
    // Pause answers to both the P key and the Pause key.
    QCOMPARE(pause->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}));
}

void TestMenus::helpMenuBar()
{
    openMainWindow();
    // dispatchMenuCommand gives true only when some window handled the command.
    QVERIFY(ui::dispatchMenuCommand(u"HelpShowHelp"_s));
    Help *help = Help::existing();
    QVERIFY(help);
    QStringList expected{u"FileMenu | &File"_s, u"  FilePrintHelp | Print Help | Ctrl+P"_s};
    expected << EditItems;
    QCOMPARE(describe(help->findChild<MenuBar2 *>()), expected);
}

void TestMenus::commandsGoToTheFrontWindowFirst()
{
    Window1 *w = openMainWindow();
    // QTRY_COMPARE is used because window activation may not take effect at once.
    QTRY_COMPARE(QApplication::activeWindow(), w);
    QVERIFY(ui::dispatchMenuCommand(u"SoundSoundOff"_s));
    QVERIFY(!Module1::SoundFlag);
    // The sound items belong to the main window: with the help window in
    // front nobody handles them.
    QVERIFY(ui::dispatchMenuCommand(u"HelpShowHelp"_s));
    QApplication::setActiveWindow(Help::existing());
    QTRY_COMPARE(QApplication::activeWindow(), Help::existing());
    // No window handles the item, so it returns false and the sound stays off.
    QVERIFY(!ui::dispatchMenuCommand(u"SoundSoundOn"_s));
    QVERIFY(!Module1::SoundFlag);
}

void TestMenus::windowsOpenBesideTheMainWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("offset"); // from the main window's top-left corner

    // The first two rows expect their windows 20 across and 20 down from the main window. The last
    // two expect them 500 + 20 to the right, level with its top.
    QTest::newRow("Check Now") << "CheckforUpdateCheckNow"
                               << "selfTest" << QPoint(20, 20);
    QTest::newRow("About") << "HelpAboutBox"
                           << "AboutBox" << QPoint(20, 20);
    QTest::newRow("Show Help") << "HelpShowHelp"
                               << "Help" << QPoint(500 + 20, 0);
    QTest::newRow("Show High Scores") << "HighScoresShowHighScores"
                                      << "GameScores" << QPoint(500 + 20, 0);
}

void TestMenus::windowsOpenBesideTheMainWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QPoint, offset);

    Window1 *w = openMainWindow();
    QVERIFY(ui::dispatchMenuCommand(item));
    // Finds the first visible top-level widget with that object name; null when there is none.
    const auto find = [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == window && top->isVisible()) return qobject_cast<ui::Window *>(top);
        return static_cast<ui::Window *>(nullptr);
    };
    ui::Window *opened = find();
    QVERIFY(opened);
    QCOMPARE(QPoint(opened->left(), opened->top()), QPoint(w->left(), w->top()) + offset);

    // Moving the main window and choosing again moves the same window back.
    w->setTop(w->top() + 33);
    w->setLeft(w->left() + 44);
    opened->setTop(400);
    QVERIFY(ui::dispatchMenuCommand(item));
    QCOMPARE(find(), opened);
    QCOMPARE(QPoint(opened->left(), opened->top()), QPoint(w->left(), w->top()) + offset);
    // Exactly one visible window of that name must exist, so choosing the item again reuses the
    // window instead of opening a second one.
    int count = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        count += top->objectName() == window && top->isVisible();
    QCOMPARE(count, 1);
}

void TestMenus::helpItemsEnabledBeforeTheMenuShows()
{
    Window1 *w = openMainWindow();
    MenuBar1 *bar = w->findChild<MenuBar1 *>();
    // Both items are disabled by hand. Emitting aboutToShow alone must enable them again.
    bar->Child(u"HelpShowHelp"_s)->setEnabled(false);
    bar->Child(u"HelpAboutBox"_s)->setEnabled(false);
    QMenu *menu = bar->findChild<QMenu *>(u"HelpMenu"_s);
    Q_EMIT menu->aboutToShow();
    QVERIFY(bar->Child(u"HelpShowHelp"_s)->isEnabled());
    QVERIFY(bar->Child(u"HelpAboutBox"_s)->isEnabled());
}

void TestMenus::quitSavesThePreferences()
{
    // The preferences file is removed first, so the file read below can only have been written by
    // Quit.
    QFile::remove(prefModule::prefsPath());
    Window1 *w = openMainWindow();
    w->setTop(111);
    w->setLeft(222);
    w->findChild<MenuBar1 *>()->Child(u"FileQuit"_s)->trigger();
    QVERIFY(!Window1::existing());
    QFile file(prefModule::prefsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The position is written as top,left: setTop(111) and setLeft(222) give "111,222".
    QCOMPARE(file.readLine(), QByteArray("#Window1Position 111,222\n"));
}

void TestMenus::printHelpFromTheHelpWindowsBar()
{
    openMainWindow();
    QVERIFY(ui::dispatchMenuCommand(u"HelpShowHelp"_s));
    Help *help = Help::existing();
    QApplication::setActiveWindow(help);
    int asked = 0;
    // The dialog is replaced by one that counts its calls and declines. Printing must ask exactly
    // once and then close the help window.
    info::setPrintDialog([&](QPrinter &) {
        ++asked;
        return false;
    });
    help->findChild<MenuBar2 *>()->Child(u"FilePrintHelp"_s)->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(!Help::existing());
}

// QTEST_MAIN makes the QApplication the tests need before they run.
QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
