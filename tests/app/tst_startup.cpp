// Start-up: the application's menu handlers, the order of its Open event,
// the first-run main window, and the laser sound loaded once on first use.
#include "app/app.h"
#include "app/laser.h"
#include "app/module1.h"
#include "game/window1.h"
#include "prefs/prefmodule.h"
#include "ui/menuhandlers.h"
#include "ui/files.h"
#include "ui/sound.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startingValues();
    void applicationRegistersItsMenuHandlers();
    void openLoadsPrefsThenMakesGeneratorsThenShowsMainWindow();
    void laserLoadedOnceAndFailureRemembered();
};

void TestStartup::init()
{
    Module1::reset();
    prefModule::reset();
    resetLaser();
}

void TestStartup::cleanup()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        top->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestStartup::startingValues()
{
    QCOMPARE(Module1::Seconds, 60);
    QCOMPARE(Module1::MyScore, 0);
    QCOMPARE(Module1::SoundFlag, false);
    QVERIFY(!Module1::RHorizontal && !Module1::RVertical);
    QCOMPARE(prefModule::gDirectives.size(), std::size_t(1));
    QVERIFY(!prefModule::gDirectives[0]);
    QVERIFY(prefModule::MySpeed.isEmpty());
}

void TestStartup::applicationRegistersItsMenuHandlers()
{
    App app;
    QCOMPARE(App::instance(), &app);
    for (const char *name :
         {"CheckforUpdateCheckNow", "HelpAboutBox", "HelpShowHelp", "FilePrintHelp", "HighScoresShowHighScores"})
        QVERIFY2(ui::applicationMenuHandlers().contains(QLatin1String(name)), name);
}

void TestStartup::openLoadsPrefsThenMakesGeneratorsThenShowsMainWindow()
{
    QFile::remove(prefModule::prefsPath());
    App app;
    QVERIFY(!Window1::existing());
    app.Event_Open();
    QVERIFY(Module1::RHorizontal && Module1::RVertical);
    Window1 *w = Window1::existing();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    // First run: the defaults, applied before the window was shown.
    QCOMPARE(w->top(), 50);
    QCOMPARE(w->left(), 20);
    QVERIFY(w->RadioButton1->isChecked());
    QVERIFY(Module1::SoundFlag);
    QCOMPARE(laserLoadCount(), 0); // nothing is loaded before it is played
}

void TestStartup::laserLoadedOnceAndFailureRemembered()
{
    ui::Sound *first = Laser();
    QVERIFY(first); // Laser.wav ships in the resources folder
    QCOMPARE(Laser(), first);
    QCOMPARE(laserLoadCount(), 1);

    // A missing file yields no sound, and is not looked for again.
    resetLaser();
    QTemporaryDir empty;
    ui::setResourcesFolder(empty.path());
    const auto restore = qScopeGuard([] { ui::setResourcesFolder({}); });
    QVERIFY(!Laser());
    QCOMPARE(laserLoadCount(), 1);
    ui::setResourcesFolder({});
    QVERIFY(!Laser());
    QCOMPARE(laserLoadCount(), 1);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
