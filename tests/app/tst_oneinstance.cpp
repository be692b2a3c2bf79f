// One game per set of files, with the real game as child processes: a second
// start brings the running game forward and leaves; a lock left by a killed
// game blocks no start; a running game that cannot be reached is named; and
// a second start writes none of the game's files.
#include "instance/singleinstance.h"
#include "tests/support/windows.h"
#include "ui/files.h"
#include "ui/window.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A start of the game under ASan takes a second or two on a loaded machine.
constexpr int GameTimeout = 30000;

QString lockPath()
{
    return ui::preferencesFile(u"tarvolen.lock"_s);
}

// The process id in the lock file, 0 when there is none.
qint64 lockHolder()
{
    qint64 pid = 0;
    QString host;
    QString application;
    QLockFile(lockPath()).getLockInfo(&pid, &host, &application);
    return pid;
}

// Every file of the preferences and data folders with its content: what a
// second start must leave as it was.
QMap<QString, QByteArray> gameFiles()
{
    QMap<QString, QByteArray> files;
    for (const auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation}) {
        QDirIterator it(QStandardPaths::writableLocation(location), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            files.insert(file.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : "unreadable"_ba);
        }
    }
    return files;
}

// Whether a game listens on `server` and comes forward when asked.
bool answers(const QString &server)
{
    QLocalSocket asking;
    asking.connectToServer(server);
    if (!asking.waitForConnected(GameTimeout)) return false;
    asking.write("raise\n");
    QByteArray answer;
    while (!answer.endsWith('\n') && asking.waitForReadyRead(GameTimeout))
        answer += asking.readAll();
    return answer == "raised\n";
}

// Writes the lock file as another program would leave it, `age` old.
bool writeLock(const QByteArray &content, std::chrono::hours age)
{
    QFile file(lockPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush()) return false;
    return file.setFileTime(QDateTime::currentDateTime().addSecs(-std::chrono::seconds(age).count()),
                            QFileDevice::FileModificationTime);
}

// Whether the test runs on X11 under a window manager, which grants a
// running game the keyboard when it asks. With none, the X server refuses a
// request stamped earlier than the last change of focus, and the game has
// seen no X event since its window came up.
bool underWindowManager()
{
    if (QGuiApplication::platformName() != u"xcb") return false;
    QProcess xprop;
    xprop.start(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s});
    return xprop.waitForFinished() && xprop.readAllStandardOutput().contains("window id");
}

} // namespace

class TestOneInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void secondStartBringsRunningGameForward();
    void lockLeftBehindBlocksNoStart_data();
    void lockLeftBehindBlocksNoStart();
    void unreachableGameIsNamed_data();
    void unreachableGameIsNamed();
    void bringToFrontRestoresMinimisedWindow();

private:
    // Starts the game and waits until it holds the lock and answers.
    QProcess *startGame();
    // Starts the game and waits for it to leave; its exit code.
    int runSecondGame();

    std::vector<std::unique_ptr<QProcess>> m_games;
};

void TestOneInstance::init()
{
    for (const auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation}) {
        QDir folder(QStandardPaths::writableLocation(location));
        folder.removeRecursively();
        folder.mkpath(u"."_s);
    }
}

void TestOneInstance::cleanup()
{
    for (const auto &game : m_games) {
        game->kill();
        game->waitForFinished(GameTimeout);
    }
    m_games.clear();
    support::closeAllWindows();
    VERIFY_NO_WINDOW_LEFT();
}

QProcess *TestOneInstance::startGame()
{
    auto *game = m_games.emplace_back(std::make_unique<QProcess>()).get();
    game->setProcessChannelMode(QProcess::ForwardedChannels);
    game->start(QStringLiteral(TARVOLEN_GAME), {});
    [&] { QVERIFY(game->waitForStarted(GameTimeout)); }();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(lockHolder() == game->processId(), GameTimeout); }();
    // It listens just after taking the lock, and answers from its event
    // loop, which opens the main window first.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(answers(instance::SingleInstance::serverName(lockPath())), GameTimeout); }();
    return game;
}

int TestOneInstance::runSecondGame()
{
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QStringLiteral(TARVOLEN_GAME), {});
    if (!second.waitForFinished(GameTimeout) || second.exitStatus() != QProcess::NormalExit) {
        second.kill();
        second.waitForFinished();
        return -1;
    }
    return second.exitCode();
}

// Two games on one set of files each saved the high scores they had read: the
// second start must reach the first, bring it forward and touch no file.
void TestOneInstance::secondStartBringsRunningGameForward()
{
    QProcess *first = startGame();
    QVERIFY(!QTest::currentTestFailed());
    // Another window has the keyboard until the game takes it back.
    QWidget other;
    other.setObjectName(u"other"_s);
    const bool activation = underWindowManager();
    if (activation) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    const auto before = gameFiles();
    QVERIFY(before.contains(lockPath()));

    QCOMPARE(runSecondGame(), 0); // 0 only once the first game has answered
    QCOMPARE(gameFiles(), before);
    QCOMPARE(first->state(), QProcess::Running);
    if (activation) QTRY_VERIFY_WITH_TIMEOUT(!other.isActiveWindow(), GameTimeout);
}

void TestOneInstance::lockLeftBehindBlocksNoStart_data()
{
    QTest::addColumn<bool>("killGame");
    QTest::newRow("game killed") << true;
    // The lock is made first and written next: a game cut off in between
    // leaves it empty.
    QTest::newRow("empty lock, an hour old") << false;
}

void TestOneInstance::lockLeftBehindBlocksNoStart()
{
    QFETCH(bool, killGame);
    if (killGame) {
        QProcess *killed = startGame();
        QVERIFY(!QTest::currentTestFailed());
        killed->kill(); // SIGKILL: the lock and the socket stay behind
        QVERIFY(killed->waitForFinished(GameTimeout));
        QVERIFY(QFile::exists(instance::SingleInstance::serverName(lockPath())));
    } else {
        QVERIFY(writeLock({}, std::chrono::hours(1)));
    }
    QVERIFY(QFile::exists(lockPath()));

    QProcess *next = startGame();
    QVERIFY(!QTest::currentTestFailed());
    const auto before = gameFiles();
    QCOMPARE(runSecondGame(), 0); // the new game listens where the old one did
    QCOMPARE(gameFiles(), before);
    QCOMPARE(next->state(), QProcess::Running);
}

void TestOneInstance::unreachableGameIsNamed_data()
{
    QTest::addColumn<bool>("otherComputer");
    QTest::addColumn<QString>("host");
    // The preferences folder shared with another computer: its game holds the
    // lock, and no socket of this computer leads to it. However long it has
    // been running, its lock is no less its own.
    QTest::newRow("game on another computer, an hour on") << true << u"elsewhere.example"_s;
    // A game of this computer that does not answer (here: the test holding
    // the lock itself, listening nowhere).
    QTest::newRow("game here, not answering") << false << QSysInfo::machineHostName();
}

void TestOneInstance::unreachableGameIsNamed()
{
    QFETCH(bool, otherComputer);
    QFETCH(QString, host);

    QLockFile held(lockPath());
    if (otherComputer) {
        // A lock file as the game on that computer writes it.
        QVERIFY(writeLock("4242\ntarvolen\n" + host.toUtf8() + "\n0123456789abcdef0123456789abcdef\nboot\n",
                          std::chrono::hours(1)));
    } else {
        QVERIFY(held.tryLock());
    }
    const auto before = gameFiles();

    auto *second = m_games.emplace_back(std::make_unique<QProcess>()).get();
    second->start(QStringLiteral(TARVOLEN_GAME), {});
    // The message names the computer; the box stays up until the player answers.
    const QByteArray named = QByteArray(" running on ") + host.toUtf8();
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += second->readAllStandardError()).contains(named), GameTimeout);
    QCOMPARE(second->state(), QProcess::Running);
    QCOMPARE(gameFiles(), before);
}

void TestOneInstance::bringToFrontRestoresMinimisedWindow()
{
    // The game's main window, as the running copy raises it; it deletes
    // itself when closed, so it is never closed here.
    const std::unique_ptr<ui::Window> window = std::make_unique<ui::Window>(200, 100);
    ui::Window &game = *window;
    game.setObjectName(u"game"_s);
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    game.showMinimized();
    QTRY_VERIFY(game.isMinimized());
    QWidget other;
    other.setObjectName(u"other"_s);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    game.bringToFront();
    QTRY_VERIFY(game.isActiveWindow());
    QVERIFY(!game.isMinimized());
    QVERIFY(game.isVisible());
}

QTEST_MAIN(TestOneInstance)
#include "tst_oneinstance.moc"
