// Start-up: the application's menu handlers, the order of its Open event,
// the first-run main window, the laser sound loaded once on first use, and
// the history's database (Qt SQL and its driver) loaded when a round ends.
#include "app/app.h"
#include "shell/laser.h"
#include "shell/module1.h"
#include "app/platform.h"
#include "game/window1.h"
#include "history/keeper.h"
#include "prefs/prefmodule.h"
#include "progress/historywriter.h"
#include "tests/support/freshgame.h"
#include "tests/support/windows.h"
#include "ui/files.h"
#include "ui/menuhandlers.h"
#include "ui/sound.h"
#include "ui/window.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each slot runs as a separate QTest case; initTestCase runs once before all of them, and init and
// cleanup wrap each one.
class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startingValues();
    void applicationRegistersItsMenuHandlers();
    void openLoadsPrefsThenMakesGeneratorsThenShowsMainWindow();
    void staleTemporaryFilesRemoved();
    void historyDatabaseLoadedWhenARoundEnds();
    void laserLoadedOnceAndFailureRemembered();
    void platformRequest_data();
    void platformRequest();
    void platformRequestNotInheritedByOtherPrograms_data();
    void platformRequestNotInheritedByOtherPrograms();
    void platformsThatPlaceWindows_data();
    void platformsThatPlaceWindows();

private:
    // The shared values as the program starts: before anything resets them,
    // with the application object made as main() makes it.
    struct StartValues {
        std::int32_t seconds = 0;
        std::int32_t score = 0;
        std::int32_t eliminated = 0;
        std::int32_t bonus = 0;
        bool newHighScore = true;
        bool sound = true;
        QString name;
        bool generators = true;
        std::size_t directives = 0;
        // True only when the list holds exactly one entry and that entry tests false with
        // operator!.
        bool firstDirectiveEmpty = false;
        QString speed;
        std::int32_t top = -1;
        std::int32_t left = -1;

        // Reads the shared values straight from Module1 and prefModule; generators is true when
        // either random generator exists.
        static StartValues now()
        {
            return {Module1::Seconds,
                    Module1::MyScore,
                    Module1::M,
                    Module1::Bonus,
                    Module1::NewHighScoreFlag,
                    Module1::SoundFlag,
                    Module1::Name,
                    Module1::RHorizontal || Module1::RVertical,
                    prefModule::gDirectives.size(),
                    prefModule::gDirectives.size() == 1 && !prefModule::gDirectives[0],
                    prefModule::MySpeed,
                    prefModule::Window1Top,
                    prefModule::Window1Left};
        }
    };
    // Filled once in initTestCase, before init() clears anything, so startingValues can compare
    // the program's first values with those after reset().
    StartValues m_atStart;
};

namespace {

// Sets the platform variables for one test and puts the old values back.
class ScopedEnvironment final {
    // A copy would put the old values back twice, once from each destructor.
    Q_DISABLE_COPY_MOVE(ScopedEnvironment)

public:
    // The old values are read before the new ones are set, so the destructor can restore what was
    // there.
    explicit ScopedEnvironment(const PlatformEnvironment &environment)
        : m_old(currentPlatformEnvironment())
    {
        set(environment);
    }
    ~ScopedEnvironment() { set(m_old); }

private:
    static void set(const PlatformEnvironment &environment)
    {
        const auto put = [](const char *name, const QByteArray &value) {
            // A null value unsets the variable; an empty but not null one sets it to the empty
            // string, which platformRequest treats differently from unset.
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        put("QT_QPA_PLATFORM", environment.qpaPlatform);
        put("DISPLAY", environment.display);
        put("WAYLAND_DISPLAY", environment.waylandDisplay);
        put("XDG_SESSION_TYPE", environment.sessionType);
    }

    // Any variable that was not set comes back as null here, so the destructor unsets it again.
    PlatformEnvironment m_old; // a null value: the variable was not set
};

// QT_QPA_PLATFORM as a program started now sees it.
QByteArray platformSeenByChild()
{
    QProcess child;
    // ${QT_QPA_PLATFORM-unset} prints "unset" only when the variable is absent; a variable set to
    // empty prints nothing.
    child.start(u"/bin/sh"_s, {u"-c"_s, u"printf %s \"${QT_QPA_PLATFORM-unset}\""_s});
    if (!child.waitForFinished()) return "did not run";
    return child.readAllStandardOutput();
}

} // namespace

void TestStartup::initTestCase()
{
    // The App is made as main() makes it, the values are read while it lives, and it is destroyed
    // when this function returns.
    const App app;
    m_atStart = StartValues::now();
}

void TestStartup::init()
{
    // Both run before each test, so one test's shared values and loaded laser do not carry into
    // the next.
    freshgame::clear();
    resetLaser();
}

void TestStartup::cleanup()
{
    support::closeAllWindows();
    VERIFY_NO_WINDOW_LEFT();
}

// The values a run starts with, and the same values again from reset().
void TestStartup::startingValues()
{
    // Every value is set away from its start value, so reset() must change each one for the checks
    // below to pass.
    Module1::Seconds = Module1::MyScore = Module1::M = Module1::Bonus = 7;
    Module1::NewHighScoreFlag = Module1::SoundFlag = true;
    Module1::Name = prefModule::MySpeed = u"Fast"_s;
    Module1::RHorizontal = std::make_unique<ui::Random>(1);
    prefModule::Window1Top = prefModule::Window1Left = 7;
    prefModule::gDirectives.push_back(directiveClass{u"sound"_s, u"True"_s});
    Module1::reset();
    prefModule::reset();

    // The snapshot from the start and the values after reset() must agree: for example Seconds is
    // 60 and Window1Top and Window1Left are 0 in both.
    for (const StartValues &values : {m_atStart, StartValues::now()}) {
        QCOMPARE(values.seconds, 60);
        QCOMPARE(values.score, 0);
        QCOMPARE(values.eliminated, 0);
        QCOMPARE(values.bonus, 0);
        QCOMPARE(values.newHighScore, false);
        QCOMPARE(values.sound, false);
        QVERIFY(values.name.isEmpty());
        QVERIFY(!values.generators);
        QCOMPARE(values.directives, std::size_t(1));
        QVERIFY(values.firstDirectiveEmpty);
        QVERIFY(values.speed.isEmpty());
        QCOMPARE(values.top, 0);
        QCOMPARE(values.left, 0);
    }
}

// The handlers come and go with the application object: one left behind
// would call an object that is gone.
void TestStartup::applicationRegistersItsMenuHandlers()
{
    // The handlers App must register while it exists; the same list is checked absent once it is
    // gone.
    const char *const names[]
        = {"CheckforUpdateCheckNow",  "HelpAboutBox", "HelpShowHelp", "FilePrintHelp", "HighScoresShowHighScores",
           "HighScoresShowStatistics"};
    {
        App app;
        QCOMPARE(App::instance(), &app);
        for (const char *name : names)
            QVERIFY2(ui::applicationMenuHandlers().contains(QLatin1String(name)), name);
    }
    // The App above was destroyed at the closing brace, so no instance and none of its handlers
    // remain.
    QVERIFY(!App::instance());
    for (const char *name : names)
        QVERIFY2(!ui::applicationMenuHandlers().contains(QLatin1String(name)), name);
}

void TestStartup::openLoadsPrefsThenMakesGeneratorsThenShowsMainWindow()
{
    // With no preferences file this is a first run, so the window must take the defaults: top 50,
    // left 20, RadioButton1 checked and sound on.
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

namespace {

// Whether a library whose file name holds `name` is mapped into this process.
bool libraryLoaded(const QByteArray &name)
{
    // Each line of /proc/self/maps names a file mapped into the process, so a plain substring
    // search finds a loaded library.
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace

void TestStartup::historyDatabaseLoadedWhenARoundEnds()
{
    App app;
    app.Event_Open();
    Window1 *w = Window1::existing();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Before any round ends, neither the database nor the Qt SQL library may be loaded.
    QVERIFY(!history::Keeper::databaseLoaded());
    QVERIFY(!libraryLoaded("libQt6Sql"));

    w->MyStart_Action();
    // A round starts with Seconds at 60 (see startingValues), so 60 ticks run the clock out and
    // end the round.
    for (int i = 0; i < 60; ++i)
        w->Timer2_Action();
    QVERIFY(history::Keeper::databaseLoaded());
    QVERIFY(libraryLoaded("libQt6Sql"));
}

// A save cut off between writing its temporary file and the rename leaves
// the file behind; the next start removes it, and nothing of another name,
// nor one a save may be writing now.
void TestStartup::staleTemporaryFilesRemoved()
{
    const QString config = ui::preferencesFolder();
    const QString data = QFileInfo(progress::historyFilePath()).absolutePath();
    QVERIFY(QDir().mkpath(data));
    // One hour old, so these files count as left behind rather than being written now.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    const auto make = [](const QString &path, const QDateTime &written) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    };
    // Stale names end in a dot and six letters or digits after the saved file's own name, in the
    // folder where that file lives.
    const QStringList stale{config + u"/.Y34RPVV2H6.txt.AbC123"_s, config + u"/tarvolen.txt.x1Y2z3"_s,
                            data + u"/rounds.csv.QweRty"_s};
    // Kept: suffixes of five and seven characters, one with a dash, one with no dot, another base
    // name, a name in the wrong folder, a directory and a symlink.
    const QStringList kept{config + u"/.Y34RPVV2H6.txt.AbC12"_s,  config + u"/.Y34RPVV2H6.txt.AbC1234"_s,
                           config + u"/.Y34RPVV2H6.txt.Ab-123"_s, config + u"/.Y34RPVV2H6.txtxAbC123"_s,
                           config + u"/notes.txt.AbC123"_s,       data + u"/tarvolen.txt.x1Y2z3"_s,
                           config + u"/.Y34RPVV2H6.txt.Folder"_s, config + u"/tarvolen.txt.Linked"_s};
    // The guard clears every path even when a QVERIFY returns early; QFile::remove fails on a
    // directory, which then goes with removeRecursively.
    auto removeAll = qScopeGuard([&] {
        for (const QString &path : stale + kept)
            if (!QFile::remove(path)) QDir(path).removeRecursively();
    });
    for (const QString &path : stale)
        make(path, old);
    // The first six kept paths are plain files; index 6 becomes a directory and index 7 a symlink
    // to kept[0].
    for (const QString &path : kept.first(6))
        make(path, old);
    QVERIFY(QDir().mkpath(kept[6]));
    QVERIFY(QFile::link(kept[0], kept[7]));
    // A six-letter suffix like the stale ones, but written now, as a save in progress would be.
    const QString fresh = config + u"/.Y34RPVV2H6.txt.NowNow"_s;
    make(fresh, QDateTime::currentDateTime());

    App app;
    app.Event_Open();
    for (const QString &path : stale)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    for (const QString &path : kept + QStringList{fresh})
        QVERIFY2(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), qPrintable(path));
    QFile::remove(fresh);
}

void TestStartup::laserLoadedOnceAndFailureRemembered()
{
    ui::Sound *first = Laser();
    QVERIFY(first); // Laser.wav ships in the resources folder
    // A second call returns the same object and loads nothing again.
    QCOMPARE(Laser(), first);
    QCOMPARE(laserLoadCount(), 1);

    // A missing file yields no sound, and is not looked for again.
    resetLaser();
    QTemporaryDir empty;
    ui::setResourcesFolder(empty.path());
    // Puts the default resources folder back even when a check fails early.
    const auto restore = qScopeGuard([] { ui::setResourcesFolder({}); });
    QVERIFY(!Laser());
    QCOMPARE(laserLoadCount(), 1);
    ui::setResourcesFolder({});
    // With the real folder back, Laser() still gives null and the count stays 1: the failed
    // attempt is remembered, not retried.
    QVERIFY(!Laser());
    QCOMPARE(laserLoadCount(), 1);
}

void TestStartup::platformRequest_data()
{
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("request"); // empty: none

    // none is a null QByteArray (variable unset); ""_ba is set but empty.
    const QByteArray none;
    // The request asks for X11 first and falls back to Wayland.
    const QByteArray x11First("xcb;wayland");
    // A request is made only when Wayland is signalled, DISPLAY is non-empty and the user set no
    // QT_QPA_PLATFORM of their own.
    QTest::newRow("X11 session") << none << ":0"_ba << none << "x11"_ba << none;
    QTest::newRow("nothing known") << none << ":0"_ba << none << none << none;
    QTest::newRow("Wayland session: WAYLAND_DISPLAY") << none << ":0"_ba
                                                      << "wayland-0"_ba << none << x11First;
    QTest::newRow("Wayland session: XDG_SESSION_TYPE") << none << ":1"_ba << none << "wayland"_ba << x11First;
    QTest::newRow("Wayland session, both") << none << ":0"_ba
                                           << "wayland-0"_ba
                                           << "wayland"_ba << x11First;
    QTest::newRow("Wayland without X11 (no DISPLAY)") << none << none << "wayland-0"_ba
                                                      << "wayland"_ba << none;
    QTest::newRow("user's own platform wins") << "wayland"_ba
                                              << ":0"_ba
                                              << "wayland-0"_ba
                                              << "wayland"_ba << none;
    QTest::newRow("user's own offscreen wins") << "offscreen"_ba
                                               << ":0"_ba
                                               << "wayland-0"_ba << none << none;
    // Empty DISPLAY counts as no X11, so Wayland alone asks for nothing.
    QTest::newRow("empty DISPLAY is none") << none << ""_ba
                                           << "wayland-0"_ba
                                           << "wayland"_ba << none;
    QTest::newRow("empty Wayland values are none") << none << ":0"_ba
                                                   << ""_ba
                                                   << ""_ba << none;
    // An empty QT_QPA_PLATFORM is treated as unset, so the Wayland session still gets the request.
    QTest::newRow("empty QT_QPA_PLATFORM chooses nothing") << ""_ba
                                                           << ":0"_ba
                                                           << "wayland-0"_ba << none << x11First;
    QTest::newRow("other session type") << none << ":0"_ba << none << "tty"_ba << none;
}

void TestStartup::platformRequest()
{
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, request);

    // The struct is filled in field order: platform, DISPLAY, WAYLAND_DISPLAY, session type.
    const auto asked = ::platformRequest({qpaPlatform, display, waylandDisplay, sessionType});
    QCOMPARE(asked.value_or(QByteArray()), request);
    // Together with the compare above, this keeps a request with an empty value from passing as no
    // request.
    QCOMPARE(asked.has_value(), !request.isEmpty());
}

void TestStartup::platformRequestNotInheritedByOtherPrograms_data()
{
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("whileStarting");
    QTest::addColumn<QByteArray>("afterwards");

    QTest::newRow("request withdrawn") << QByteArray() << "xcb;wayland"_ba
                                       << "unset"_ba;
    QTest::newRow("user's own kept") << "offscreen"_ba
                                     << "offscreen"_ba
                                     << "offscreen"_ba;
}

// What the game asks Qt for must not reach the browser or the mail program.
void TestStartup::platformRequestNotInheritedByOtherPrograms()
{
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, whileStarting);
    QFETCH(QByteArray, afterwards);

    // A Wayland session with X11 available, so the request is made unless qpaPlatform holds the
    // user's own choice.
    const ScopedEnvironment session({qpaPlatform, ":0", "wayland-0", "wayland"});
    // Making PlatformRequest writes its request into QT_QPA_PLATFORM, as the compare below checks.
    PlatformRequest platform;
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), whileStarting);
    platform.withdraw();
    // A child shell shows what programs started later inherit: "unset" once the request is
    // withdrawn, or the user's own value kept.
    QCOMPARE(platformSeenByChild(), afterwards);
}

void TestStartup::platformsThatPlaceWindows_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("placesWindows");

    QTest::newRow("wayland") << u"wayland"_s << false;
    QTest::newRow("wayland-egl") << u"wayland-egl"_s << false;
    QTest::newRow("xcb") << u"xcb"_s << true;
    QTest::newRow("offscreen") << u"offscreen"_s << true;
}

void TestStartup::platformsThatPlaceWindows()
{
    QFETCH(QString, platform);
    QFETCH(bool, placesWindows);
    // The Wayland platforms are expected to report false, xcb and offscreen true.
    QCOMPARE(ui::platformPlacesWindows(platform), placesWindows);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
