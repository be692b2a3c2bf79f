// The game's two files when the file system fails it or hands it nonsense:
// an unwritable preferences folder, paths taken by folders, a full disk, a
// process killed in the middle of a save, and files of garbage, NUL bytes,
// CRLF line ends and 10 MB lines. No high score and no setting may be lost.
#include "shell/module1.h"
#include "game/window1.h"
#include "prefs/prefmodule.h"
#include "scores/congratulations.h"
#include "scores/gamescores.h"
#include "scores/scoretable.h"
#include "tests/reliability/savedfiles.h"
#include "tests/scores/scorefiles.h"
#include "tests/support/freshgame.h"
#include "tests/support/windows.h"
#include "ui/files.h"
#include "ui/text.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/mount.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using savedfiles::Kind;

Q_DECLARE_METATYPE(Kind)

namespace {

constexpr int Kills = 500;

// Points the game's preferences folder at `folder` until the guard goes.
auto preferencesIn(const QString &folder)
{
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    return qScopeGuard([old] { qputenv("XDG_CONFIG_HOME", old); });
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The files of a folder other than the game's own two: what a save left
// behind.
QStringList strayFiles(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(u"tarvolen.txt"_s);
    names.removeAll(u".Y34RPVV2H6.txt"_s);
    return names;
}

// Name entry as the player does it: type the name, press Return.
void enterHighScore(std::int32_t score, const QString &name)
{
    Congratulations *c = Congratulations::instance();
    c->recordRound(score, 0, u"Fast"_s);
    c->show();
    c->NameField->clear();
    QTest::keyClicks(c->NameField, name);
    QTest::keyClick(c->NameField, Qt::Key_Return);
    QVERIFY(c->isHidden());
}

// The next line a process prints, without its line end; empty when none
// comes within a minute.
QByteArray readLineFrom(QProcess &process)
{
    QDeadlineTimer deadline(60000);
    while (!process.canReadLine() && process.state() == QProcess::Running && !deadline.hasExpired())
        process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    return process.readLine().trimmed();
}

// Runs the save child; returns what it printed.
QByteArray runSaveChild(const QString &folder, const QStringList &arguments)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_s, folder);
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(SAVE_CHILD), arguments);
    if (!child.waitForFinished(60000)) return "<no end>";
    return child.readAllStandardOutput().trimmed();
}

QString kindWord(Kind kind)
{
    return kind == Kind::Prefs ? u"prefs"_s : u"scores"_s;
}

} // namespace

class TestFileFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fileSizeLimit_data();
    void fileSizeLimit();
    void fullDiskKeepsFilesAndTable();
    void unusableFolder_data();
    void unusableFolder();
    void killedWhileSaving_data();
    void killedWhileSaving();
    void oddScoreFile_data();
    void oddScoreFile();
    void oddPrefsFile_data();
    void oddPrefsFile();
    void notARegularFile_data();
    void notARegularFile();
};

void TestFileFaults::init()
{
    freshgame::clear();
    freshgame::seed();
    QFile::remove(prefModule::prefsPath());
    QFile::remove(scores::scoreFilePath());
}

void TestFileFaults::cleanup()
{
    support::closeAllWindows();
    VERIFY_NO_WINDOW_LEFT();
}

void TestFileFaults::fileSizeLimit_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<bool>("saved");

    QTest::newRow("preferences, disk full after 16 bytes") << Kind::Prefs << u"16"_s << false;
    QTest::newRow("scores, disk full after 16 bytes") << Kind::Scores << u"16"_s << false;
    QTest::newRow("preferences, room enough") << Kind::Prefs << u"65536"_s << true;
    QTest::newRow("scores, room enough") << Kind::Scores << u"65536"_s << true;
}

void TestFileFaults::fileSizeLimit()
{
    QFETCH(Kind, kind);
    QFETCH(QString, limit);
    QFETCH(bool, saved);

    QTemporaryDir dir;
    auto restore = preferencesIn(dir.path());
    QVERIFY(savedfiles::save(kind, 1));
    const QByteArray newer = savedfiles::read(savedfiles::path(kind));
    QVERIFY(savedfiles::save(kind, 0));
    const QByteArray older = savedfiles::read(savedfiles::path(kind));

    const QByteArray said = runSaveChild(dir.path(), {kindWord(kind), u"once"_s, u"1"_s, limit});
    QCOMPARE(said, saved ? QByteArray("saved") : QByteArray("failed"));
    QCOMPARE(savedfiles::read(savedfiles::path(kind)), saved ? newer : older);
    QCOMPARE(strayFiles(dir.path()), QStringList());
}

// A real full file system: a small tmpfs, filled to the last byte.
void TestFileFaults::fullDiskKeepsFilesAndTable()
{
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("tarvolen-test", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=700") != 0)
        QSKIP("mounting a small file system needs root");
    auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
    auto restore = preferencesIn(dir.path());

    QVERIFY(savedfiles::save(Kind::Prefs, 0));
    QVERIFY(savedfiles::save(Kind::Scores, 0));
    const QByteArray oldPrefs = savedfiles::read(prefModule::prefsPath());
    const QByteArray oldScores = savedfiles::read(scores::scoreFilePath());
    GameScores *table = GameScores::instance();
    QCOMPARE(table->rows(), savedfiles::scoreRows(0));

    const QString fillerPath = dir.filePath(u"filler"_s);
    {
        QFile filler(fillerPath);
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) { }
        while (filler.write("x", 1) == 1) { }
    }

    // Nothing more fits: the saves fail, the old files stay whole, and the
    // table keeps the new entry the player sees.
    QVERIFY(!savedfiles::save(Kind::Prefs, 1));
    QCOMPARE(savedfiles::read(prefModule::prefsPath()), oldPrefs);
    enterHighScore(950, u"Zed"_s);
    QCOMPARE(table->HighScores->rowCount(), scores::TableRows);
    QCOMPARE(table->cellText(1, scores::NameColumn), u"Zed"_s);
    QCOMPARE(table->cellText(1, scores::ScoreColumn), u"950"_s);
    QCOMPARE(savedfiles::read(scores::scoreFilePath()), oldScores);
    QCOMPARE(strayFiles(dir.path()), QStringList{u"filler"_s});

    // Once there is room again the next change saves the whole table, the
    // entry made while the disk was full included.
    QVERIFY(QFile::remove(fillerPath));
    enterHighScore(1200, u"Amy"_s);
    QCOMPARE(table->cellText(0, scores::NameColumn), u"Amy"_s);
    QCOMPARE(table->cellText(2, scores::NameColumn), u"Zed"_s);
    QCOMPARE(savedfiles::read(scores::scoreFilePath()), scorefiles::tableAsFile(table->rows()));
    QVERIFY(savedfiles::save(Kind::Prefs, 1));
    QCOMPARE(strayFiles(dir.path()), QStringList());
}

void TestFileFaults::unusableFolder_data()
{
    QTest::addColumn<bool>("parentIsFile");
    QTest::newRow("preferences folder under a regular file") << true;
    QTest::newRow("both files' paths taken by folders") << false;
}

// A first run where nothing can be written: the game starts on its defaults
// and placeholder rows, and a high score stays in the table.
void TestFileFaults::unusableFolder()
{
    QFETCH(bool, parentIsFile);

    QTemporaryDir dir;
    QString folder = dir.path();
    if (parentIsFile) {
        writeFile(dir.filePath(u"file"_s), "not a folder\n");
        folder = dir.filePath(u"file/config"_s);
    }
    auto restore = preferencesIn(folder);
    if (!parentIsFile) {
        QVERIFY(QDir().mkpath(prefModule::prefsPath()));
        QVERIFY(QDir().mkpath(scores::scoreFilePath()));
    }

    prefModule::loadPrefs();
    QCOMPARE(prefModule::Window1Top, prefModule::DefaultTop);
    QCOMPARE(prefModule::Window1Left, prefModule::DefaultLeft);
    QCOMPARE(prefModule::MySpeed, u"Slow"_s);
    QVERIFY(Module1::SoundFlag);

    GameScores *table = GameScores::instance();
    QCOMPARE(table->rows(), scores::ScoreRows(scores::TableRows, scores::placeholderRow()));
    enterHighScore(300, u"Zed"_s);
    QCOMPARE(table->HighScores->rowCount(), scores::TableRows);
    QCOMPARE(table->cellText(0, scores::NameColumn), u"Zed"_s);
    QCOMPARE(table->cellText(0, scores::ScoreColumn), u"300"_s);

    QVERIFY(!prefModule::savePrefs(50, 20));
    if (parentIsFile) {
        QCOMPARE(savedfiles::read(dir.filePath(u"file"_s)), QByteArray("not a folder\n"));
    } else {
        QVERIFY(QFileInfo(prefModule::prefsPath()).isDir());
        QVERIFY(QFileInfo(scores::scoreFilePath()).isDir());
        QCOMPARE(strayFiles(folder), QStringList());
    }
}

void TestFileFaults::killedWhileSaving_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("preferences") << Kind::Prefs;
    QTest::newRow("scores") << Kind::Scores;
}

// A child saves the file over and over and is killed at a random moment, again
// and again: the file is always the one version or the other, whole. A kill
// may leave the temporary file of the save it cut off beside it, and nothing
// else; a completed save leaves none.
void TestFileFaults::killedWhileSaving()
{
    QFETCH(Kind, kind);

    QTemporaryDir dir;
    auto restore = preferencesIn(dir.path());
    QByteArray versions[2];
    QVERIFY(savedfiles::save(kind, 1));
    versions[1] = savedfiles::read(savedfiles::path(kind));
    QVERIFY(savedfiles::save(kind, 0));
    versions[0] = savedfiles::read(savedfiles::path(kind));
    QVERIFY(versions[0] != versions[1]);

    // One process started once forks a saver for each kill.
    QProcess server;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_s, dir.path());
    server.setProcessEnvironment(env);
    server.start(QStringLiteral(SAVE_CHILD), {kindWord(kind), u"serve"_s});
    QVERIFY2(server.waitForStarted(), qPrintable(server.errorString()));
    auto stop = qScopeGuard([&server] {
        server.closeWriteChannel();
        if (!server.waitForFinished(10000)) server.kill();
    });

    const QString fileName = QFileInfo(savedfiles::path(kind)).fileName();
    int seen[2] = {0, 0};
    for (int i = 0; i < Kills; ++i) {
        QCOMPARE(server.write("fork\n"), qint64(5));
        const QByteArray ready = readLineFrom(server);
        QVERIFY2(ready.startsWith("ready "), ready.constData());
        const pid_t saver = pid_t(ready.mid(6).toLongLong());
        QVERIFY(saver > 0);

        ::usleep(QRandomGenerator::global()->bounded(3000));
        QCOMPARE(::kill(saver, SIGKILL), 0);
        QCOMPARE(readLineFrom(server), "signal " + QByteArray::number(SIGKILL));

        const QByteArray now = savedfiles::read(savedfiles::path(kind));
        const int version = now == versions[0] ? 0 : now == versions[1] ? 1 : -1;
        QVERIFY2(version >= 0, qPrintable(u"kill %1 left a broken file: %2"_s.arg(i).arg(QString::fromUtf8(now))));
        ++seen[version];
    }
    qInfo("%d kills: version 0 found %d times, version 1 %d times", Kills, seen[0], seen[1]);

    const QStringList stray = strayFiles(dir.path());
    QVERIFY(stray.size() <= Kills);
    for (const QString &name : stray)
        QVERIFY2(name.startsWith(fileName + u'.'), qPrintable(name));
    QVERIFY(savedfiles::save(kind, 1));
    QCOMPARE(savedfiles::read(savedfiles::path(kind)), versions[1]);
    QCOMPARE(strayFiles(dir.path()), stray);

    // What the kills left is removed at the next start, once a minute old.
    qInfo("%lld temporary files left behind", qlonglong(stray.size()));
    for (const QString &name : stray) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
    }
    ui::removeStaleTemporaryFiles({savedfiles::path(kind)});
    QCOMPARE(strayFiles(dir.path()), QStringList());
    QCOMPARE(savedfiles::read(savedfiles::path(kind)), versions[1]);
}

void TestFileFaults::oddScoreFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name0");
    QTest::addColumn<double>("score0");
    QTest::addColumn<QByteArray>("savedLine0");

    QByteArray rest;
    for (int i = 1; i < 10; ++i)
        rest += "P" + QByteArray::number(i) + "\t" + QByteArray::number(1000 - 100 * i) + "\t0\tSlow\n";

    const QByteArray nul("A\0B\t9\0\x30\t0\tSl\0ow\n", 17);
    QTest::newRow("NUL bytes") << nul + rest << u"A\0B"_s << 9.0 << nul;
    QByteArray crlf = "Ann\t1000\t5\tFast\n" + rest;
    crlf.replace("\n", "\r\n");
    QTest::newRow("CRLF line ends") << crlf << u"Ann"_s << 1000.0 << QByteArray("Ann\t1000\t5\tFast\n");
    const QByteArray longName = QByteArray(10 << 20, 'n') + "\t1000\t0\tSlow\n";
    QTest::newRow("a 10 MB name") << longName + rest << QString(10 << 20, u'n') << 1000.0 << longName;
    const QByteArray longLine(10 << 20, 'w');
    QTest::newRow("a 10 MB line without a TAB")
        << longLine + "\n" + rest << QString(10 << 20, u'w') << 0.0 << longLine + "\t\t\t\n";
    const QByteArray longScore = "Ann\t" + QByteArray(10 << 20, '9') + "\t0\tSlow\n";
    QTest::newRow("a 10 MB score") << longScore + rest << u"Ann"_s << qInf() << longScore;
}

// The high scores window on a file it did not write: ten rows as read, a
// window that draws every cell, and a name edit that writes every other line
// back as it was.
void TestFileFaults::oddScoreFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name0);
    QFETCH(double, score0);
    QFETCH(QByteArray, savedLine0);

    writeFile(scores::scoreFilePath(), file);
    GameScores *w = GameScores::instance();
    QTableWidget *t = w->HighScores;
    QCOMPARE(t->rowCount(), scores::TableRows);
    QCOMPARE(w->cellText(0, scores::NameColumn), name0);
    QCOMPARE(ui::Val(w->cellText(0, scores::ScoreColumn)), score0);
    QCOMPARE(w->cellText(9, scores::NameColumn), u"P9"_s);

    // Guards against a hang: a cell is drawn from a short text however long
    // the cell is.
    for (int row = 0; row < t->rowCount(); ++row) {
        for (int column = 0; column < t->columnCount(); ++column)
            QVERIFY(t->model()->index(row, column).data(Qt::DisplayRole).toString().size() <= 200);
    }
    QVERIFY(!w->grab().isNull());

    // A name edit in the last row saves the table: the first line comes back
    // as it was read, NUL bytes and 10 MB included, with its four fields.
    const scores::ScoreRows before = w->rows();
    t->editItem(t->item(9, scores::NameColumn));
    auto *editor = t->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, u"Bob"_s);
    scores::ScoreRows after = before;
    after[9][scores::NameColumn] = u"Bob"_s;
    QCOMPARE(w->rows(), after);
    const QByteArray saved = savedfiles::read(scores::scoreFilePath());
    QCOMPARE(saved, scorefiles::tableAsFile(after));
    QVERIFY(saved.startsWith(savedLine0));
}

void TestFileFaults::oddPrefsFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QString>("selected");

    const QByteArray longWord(10 << 20, 's');
    QTest::newRow("a 10 MB speed word, CRLF: slow speed") << "#Sound True\r\n#MySpeed " + longWord + "\r\n"
                                                          << QString::fromLatin1(longWord) << true << u"Slow"_s;
    QTest::newRow("a 10 MB line that is no directive ends the reading") << "#MySpeed Fast\n" + QByteArray(10 << 20, 'x')
            + "\n#Sound True\n" << u"Fast"_s << false << u"Fast"_s;
    QTest::newRow("binary garbage first: start-up values")
        << QByteArray("\xff\xfe\0\x01#MySpeed Fast\n#Sound True\n", 30) << QString() << false << u"Slow"_s;
    QTest::newRow("NUL bytes in a value")
        << QByteArray("#Sound True\n#MySpeed Fa\0st\n", 26) << u"Fa\0st"_s << true << u"Slow"_s;
    // Regression: the whole line was read, however long, into memory several
    // times its size.
    QTest::newRow("a first line past the bound: read up to it")
        << "#MySpeed " + QByteArray(prefModule::MaxFileBytes + (1 << 20), 'f') + "\n#Sound True\n"
        << QString(prefModule::MaxFileBytes - 9, u'f') << false << u"Slow"_s;
}

// The game starting on a preferences file it did not write, and closing: it
// runs at the speed the file names, or slow, and writes a well-formed file.
void TestFileFaults::oddPrefsFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, speed);
    QFETCH(bool, sound);
    QFETCH(QString, selected);

    writeFile(prefModule::prefsPath(), file);
    prefModule::loadPrefs();
    QCOMPARE(prefModule::MySpeed, speed);
    QCOMPARE(Module1::SoundFlag, sound);

    Window1 *w = Window1::instance();
    const QRadioButton *buttons[] = {w->RadioButton1, w->RadioButton2, w->RadioButton3};
    const auto checked
        = std::find_if(std::begin(buttons), std::end(buttons), [](const QRadioButton *b) { return b->isChecked(); });
    QVERIFY(checked != std::end(buttons));
    QCOMPARE((*checked)->text(), selected);
    const QByteArray position = QByteArray::number(w->top()) + ',' + QByteArray::number(w->left());
    w->Close();
    QCOMPARE(savedfiles::read(prefModule::prefsPath()),
             "#Window1Position " + position + "\n#MySpeed " + selected.toLatin1() + "\n#Sound "
                 + (sound ? "True" : "False") + "\n");
}

void TestFileFaults::notARegularFile_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("linkTo");

    for (const Kind kind : {Kind::Prefs, Kind::Scores}) {
        const char *name = kind == Kind::Prefs ? "preferences" : "scores";
        QTest::addRow("%s: a FIFO", name) << kind << QString();
        QTest::addRow("%s: a link to a FIFO", name) << kind << u"fifo"_s;
        QTest::addRow("%s: a link to /dev/zero", name) << kind << u"/dev/zero"_s;
    }
}

// A FIFO or a device in place of a file reads as a file that cannot be
// opened, at once: the defaults, or the placeholder rows. A save leaves it
// as it is and writes nothing into it.
void TestFileFaults::notARegularFile()
{
    QFETCH(Kind, kind);
    QFETCH(QString, linkTo);

    QTemporaryDir dir;
    auto restore = preferencesIn(dir.path());
    const QString path = savedfiles::path(kind);
    const QString fifo = linkTo.isEmpty() ? path : dir.filePath(u"fifo"_s);
    const support::Fifo pipe(fifo);
    QVERIFY(pipe.ok());
    if (!linkTo.isEmpty()) QVERIFY(QFile::link(linkTo == u"fifo"_s ? fifo : linkTo, path));

    // Never a save over a device in a test: a broken one run as root would
    // put a file in the device's place.
    const bool save = linkTo != u"/dev/zero"_s;
    if (kind == Kind::Prefs) {
        prefModule::loadPrefs();
        QCOMPARE(prefModule::Window1Top, prefModule::DefaultTop);
        QCOMPARE(prefModule::Window1Left, prefModule::DefaultLeft);
        QCOMPARE(prefModule::MySpeed, u"Slow"_s);
        QVERIFY(Module1::SoundFlag);
        if (save) {
            Window1 *w = Window1::instance(); // the window shows, and saves when it closes
            QVERIFY(w->isVisible());
            w->Close();
        }
    } else {
        GameScores *table = GameScores::instance();
        QCOMPARE(table->rows(), scores::ScoreRows(scores::TableRows, scores::placeholderRow()));
        if (save) {
            enterHighScore(300, u"Zed"_s);
            QCOMPARE(table->cellText(0, scores::NameColumn), u"Zed"_s);
        }
    }
    QVERIFY(!pipe.written());
    QVERIFY(pipe.intact());
    QCOMPARE(QFileInfo(path).isSymLink(), !linkTo.isEmpty());
    QCOMPARE(strayFiles(dir.path()), QStringList());
}

QTEST_MAIN(TestFileFaults)
#include "tst_filefaults.moc"
