// The framework services: implicit window instances, window positions, menu
// routing, text files, the random generator and the plugins loaded on first
// use.
#include "tests/support/files.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/windows.h"
#include "tests/ui/greeter.h"
#include "ui/feature.h"
#include "ui/files.h"
#include "ui/implicitinstance.h"
#include "ui/menuhandlers.h"
#include "ui/random.h"
#include "ui/sound.h"
#include "ui/window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A bare window that is also its own implicit instance, 120 by 80, so the tests can make, reuse
// and destroy one through Probe::instance() and Probe::existing(). It counts constructions and
// opens so that a new instance can be told from a reused one.
class Probe final : public ui::Window, public ui::Implicit<Probe> {
public:
    Probe()
        : ui::Window(120, 80)
    {
        ++constructed;
    }
    // Both counters are static, so they keep counting across test functions. Only
    // implicitInstanceLifecycle reads them, and it resets them first.
    static inline int constructed = 0;
    static inline int opened = 0;

protected:
    // Counts each open, so the lifecycle test can expect exactly one open for each instance that
    // instance() constructs.
    void Event_Open() override { ++opened; }
};

// Drains a stream into a list of lines. A null stream, as returned by a failed open, gives an
// empty list, so a comparison then fails instead of crashing.
QStringList readLines(std::unique_ptr<ui::TextInputStream> in)
{
    QStringList lines;
    while (in && !in->atEnd())
        lines << in->readLine();
    return lines;
}

} // namespace

class TestFramework : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void implicitInstanceLifecycle();
    void positionRoundTrip();
    void windowsKeptOnTheScreen_data();
    void windowsKeptOnTheScreen();
    void menuCommandsGoToFrontWindowFirst();
    void editItemsEditTheFocusedText();
    void quitClosesTheMainWindowFirst();
    void linesReadWithEitherTerminator();
    void writeReplacesWholeFile();
    void linesReadBackAsWritten_data();
    void linesReadBackAsWritten();
    void failedWriteKeepsOldFile();
    void randomStaysInRangeAndRepeats();
    void missingSoundFileGivesNoSound();
    void unusablePluginCountsAsMissing_data();
    void unusablePluginCountsAsMissing();
};

// Runs after every test function. The Probe is closed first because several tests leave it open.
// The line edit made in editItemsEditTheFocusedText is the Probe's child, so it goes with it. Any
// other window still open then fails the test.
void TestFramework::cleanup()
{
    if (Probe *probe = Probe::existing()) probe->Close();
    VERIFY_NO_WINDOW_LEFT();
}

void TestFramework::implicitInstanceLifecycle()
{
    // The other tests construct Probes too, so the counters start from zero here.
    Probe::constructed = Probe::opened = 0;
    QVERIFY(!Probe::existing());

    // The first reference constructs the window, opens it and shows it.
    Probe *first = Probe::instance();
    QVERIFY(first->isVisible());
    // A second reference returns the same object without constructing or opening again, so opened
    // stays at 1.
    QCOMPARE(Probe::instance(), first);
    QCOMPARE(Probe::opened, 1);

    first->hide(); // hiding keeps the instance
    QCOMPARE(Probe::instance(), first);
    QCOMPARE(Probe::constructed, 1);

    first->Close(); // closing destroys it; the next reference makes a new one at once
    QVERIFY(!Probe::existing());
    Probe *second = Probe::instance();
    QVERIFY(second != first);
    QCOMPARE(Probe::constructed, 2);
    QCOMPARE(Probe::opened, 2);
}

// Position setters and getters must give back what was set. A move must also leave the 120 x 80
// size unchanged.
void TestFramework::positionRoundTrip()
{
    Probe *probe = Probe::instance();
    probe->setTop(50);
    probe->setLeft(20);
    QCOMPARE(probe->top(), 50);
    QCOMPARE(probe->left(), 20);
    QCOMPARE(probe->width(), 120);
    QCOMPARE(probe->height(), 80);
    // Opening again at what was read must not creep.
    probe->setTop(probe->top());
    probe->setLeft(probe->left());
    QCOMPARE(probe->top(), 50);
    QCOMPARE(probe->left(), 20);
}

void TestFramework::windowsKeptOnTheScreen_data()
{
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QPoint>("kept"); // the client area's top-left corner

    // A 1280 x 1024 screen, a frame of 4 px with a title bar of 24.
    QTest::newRow("on the screen") << QRect(540, 50, 340, 315) << QPoint(540, 50);
    // Worked example: client x 1280 plus width 340 plus right border 4 ends at 1624. Moving the
    // client to 1280 - 4 - 340 = 936 puts the frame's right edge exactly on the screen's edge at
    // 1280.
    QTest::newRow("past the right edge") << QRect(1280, 50, 340, 315) << QPoint(1280 - 4 - 340, 50);
    QTest::newRow("past the bottom") << QRect(540, 900, 340, 315) << QPoint(540, 1024 - 4 - 315);
    QTest::newRow("past both") << QRect(1300, 1000, 317, 95) << QPoint(1280 - 4 - 317, 1024 - 4 - 95);
    // A client top of 10 is less than the 24-pixel title bar, so the frame would start above the
    // screen. The client is moved down to 24, which puts the title bar at 0.
    QTest::newRow("title bar above the top") << QRect(100, 10, 340, 315) << QPoint(100, 24);
    QTest::newRow("left of the screen") << QRect(-50, 50, 340, 315) << QPoint(4, 50);
    // A window wider than the screen cannot fit, so its left border is kept on the screen, at
    // client x 4. Only the right side runs off.
    QTest::newRow("wider than the screen") << QRect(100, 50, 1400, 315) << QPoint(4, 50);
}

void TestFramework::windowsKeptOnTheScreen()
{
    QFETCH(QRect, client);
    QFETCH(QPoint, kept);
    // The margins are left, top, right and bottom, so the 24 is the title bar and the three 4s are
    // the border.
    QCOMPARE(ui::keptOnScreen(client, QMargins(4, 24, 4, 4), QRect(0, 0, 1280, 1024)), kept);
}

// Dispatch tries the active window's handlers before the application's. A handler's return value
// decides whether the command counts as handled.
void TestFramework::menuCommandsGoToFrontWindowFirst()
{
    QStringList calls;
    ui::applicationMenuHandlers().add(QStringLiteral("Shared"), [&] {
        calls << u"app"_s;
        return true;
    });
    ui::applicationMenuHandlers().add(QStringLiteral("AppOnly"), [&] {
        calls << u"app only"_s;
        return true;
    });
    Probe *probe = Probe::instance();
    probe->AddMenuHandler(QStringLiteral("Shared"), [&] {
        calls << u"window"_s;
        return true;
    });
    probe->AddMenuHandler(QStringLiteral("Declined"), [&] {
        calls << u"declined"_s;
        return false;
    });
    // Activation goes through the window system and need not be immediate. QTRY_COMPARE polls
    // until the probe is really the active window, and routing depends on that.
    QApplication::setActiveWindow(probe);
    QTRY_COMPARE(QApplication::activeWindow(), probe);

    // The window's "Shared" handler takes the command, so the application's handler of the same
    // name is never called and "app" never appears in calls.
    QVERIFY(ui::dispatchMenuCommand(QStringLiteral("Shared")));
    QVERIFY(ui::dispatchMenuCommand(QStringLiteral("AppOnly")));
    // The window's handler runs but returns false. The application has no "Declined" handler, so
    // the command counts as unhandled.
    QVERIFY(!ui::dispatchMenuCommand(QStringLiteral("Declined")));
    QVERIFY(!ui::dispatchMenuCommand(QStringLiteral("Nobody")));
    QCOMPARE(calls, (QStringList{u"window"_s, u"app only"_s, u"declined"_s}));
}

// Edit commands act on the focused text control. Trace: select all, copy "Tarvolen", clear to
// empty, paste twice for "TarvolenTarvolen", undo one paste for "Tarvolen", then select all and
// cut, which leaves it empty.
void TestFramework::editItemsEditTheFocusedText()
{
    Probe *probe = Probe::instance();
    auto *line = new QLineEdit(probe);
    line->show();
    line->setText(u"Tarvolen"_s);
    QApplication::setActiveWindow(probe);
    line->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), line);

    QVERIFY(ui::dispatchMenuCommand(u"EditSelectAll"_s));
    QCOMPARE(line->selectedText(), u"Tarvolen"_s);
    QVERIFY(ui::dispatchMenuCommand(u"EditCopy"_s));
    QVERIFY(ui::dispatchMenuCommand(u"EditClear"_s));
    QCOMPARE(line->text(), QString());
    QVERIFY(ui::dispatchMenuCommand(u"EditPaste"_s));
    QVERIFY(ui::dispatchMenuCommand(u"EditPaste"_s));
    QCOMPARE(line->text(), u"TarvolenTarvolen"_s);
    // Undo takes back only the last paste, not both.
    QVERIFY(ui::dispatchMenuCommand(u"EditUndo"_s));
    QCOMPARE(line->text(), u"Tarvolen"_s);
    line->selectAll();
    QVERIFY(ui::dispatchMenuCommand(u"EditCut"_s));
    QCOMPARE(line->text(), QString());

    // With no text control focused there is nothing to edit.
    line->clearFocus();
    probe->setFocus();
    QVERIFY(!ui::dispatchMenuCommand(u"EditPaste"_s));
}

// With the Probe as the main window, FileQuit has to close it. Closing a Probe destroys it, so no
// instance remains afterwards.
void TestFramework::quitClosesTheMainWindowFirst()
{
    Probe *probe = Probe::instance();
    ui::Window::setMainWindow(probe);
    QVERIFY(ui::dispatchMenuCommand(u"FileQuit"_s));
    QVERIFY(!Probe::existing());
}

void TestFramework::linesReadWithEitherTerminator()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The input mixes a CRLF ending, a LF ending, UTF-8 bytes for é and a last line with no
    // terminator, which still counts as a line.
    file.write("one\r\ntwo\nthr\xc3\xa9\ntail");
    file.close();

    auto in = ui::TextInputStream::open(path, 1 << 20);
    QVERIFY(in);
    QStringList lines;
    while (!in->atEnd())
        lines << in->readLine();
    QCOMPARE(lines, (QStringList{u"one"_s, u"two"_s, u"thré"_s, u"tail"_s}));
    // Reading past the end gives a null string, not an error.
    QCOMPARE(in->readLine(), QString()); // past the end
    // A "\r" is dropped wherever it stands; a UTF-16 byte-order mark makes
    // the file UTF-16.
    QCOMPARE(readLines(ui::TextInputStream::fromBytes("a\rb\r\r\nc")), (QStringList{u"ab"_s, u"c"_s}));
    // The length 12 is given explicitly: the two BOM bytes plus five UTF-16LE units for "Ann\nB".
    // Without it the literal would end at its first NUL byte.
    QCOMPARE(readLines(ui::TextInputStream::fromBytes(QByteArray("\xff\xfe"
                                                                 "A\0n\0n\0\n\0B\0",
                                                                 12))),
             (QStringList{u"Ann"_s, u"B"_s}));
    // A file that does not exist opens as a null stream.
    QVERIFY(!ui::TextInputStream::open(dir.filePath(QStringLiteral("missing.txt")), 1 << 20));
}

// The "sub" folder does not exist, so the first write must create it. The second write replaces
// the file rather than appending, and each line ends in "\n".
void TestFramework::writeReplacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/out.txt"));
    QVERIFY(ui::writeTextLines(path, {u"first"_s, u"zweite Zeile ü"_s}));
    QVERIFY(ui::writeTextLines(path, {u"only"_s}));
    QCOMPARE(support::readFile(path), QByteArray("only\n"));
}

void TestFramework::linesReadBackAsWritten_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("plain") << QStringList{u"#Sound True"_s, u"Ann\t16000\t500\tFast"_s};
    QTest::newRow("empty lines") << QStringList{QString(), u"\t0\t\t"_s, QString()};
    // Regression: a first line beginning with U+FEFF lost it, taken for a
    // byte-order mark when read.
    QTest::newRow("leading U+FEFF") << QStringList{u"\uFEFFAnn\t0"_s, u"\uFEFF"_s};
    // This row covers a character outside the Basic Multilingual Plane, stored as a surrogate
    // pair, and a NUL inside a line. Both must survive the round trip.
    QTest::newRow("non-ASCII and NUL") << QStringList{u"thré \u4E2D \U0001F600"_s, QString(u"a\0b"_s)};
}

// What is written reads back line for line, from the file and from its
// bytes alike.
void TestFramework::linesReadBackAsWritten()
{
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.txt"));
    QVERIFY(ui::writeTextLines(path, lines));

    // The same lines must come back whether they are read through the file or from its bytes in
    // memory.
    QCOMPARE(readLines(ui::TextInputStream::open(path, 1 << 20)), lines);
    QCOMPARE(readLines(ui::TextInputStream::fromBytes(support::readFile(path))), lines);
}

void TestFramework::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    QVERIFY(ui::writeTextLines(path, {u"old"_s}));
    {
        // The disk fills up partway through the new text of the same file.
        const FileSizeLimit full(16);
        QVERIFY(full.ok());
        // One hundred characters are more than the 16-byte limit allows, so the write fails
        // partway through.
        QVERIFY(!ui::writeTextLines(path, {QString(100, u'n')}));
    }
    QCOMPARE(support::readFile(path), QByteArray("old\n"));
    // Hidden files are listed too. This shows the failed write left no partly written file beside
    // the old one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"out.txt"_s});
}

void TestFramework::randomStaysInRangeAndRepeats()
{
    // Two generators made from the same seed must give the same sequence.
    ui::Random a(7);
    ui::Random b(7);
    bool sawMin = false;
    bool sawMax = false;
    // Two thousand draws from the six values 70 to 75 should reach both ends, which shows that
    // both bounds are inclusive.
    for (int i = 0; i < 2000; ++i) {
        const int value = a.InRange(70, 75);
        QVERIFY(value >= 70 && value <= 75);
        QCOMPARE(b.InRange(70, 75), value);
        sawMin = sawMin || value == 70;
        sawMax = sawMax || value == 75;
    }
    QVERIFY(sawMin && sawMax);
    // When both bounds are equal, that bound is the only result.
    QCOMPARE(a.InRange(5, 5), 5);
}

void TestFramework::missingSoundFileGivesNoSound()
{
    QVERIFY(!ui::Sound::fromFile(QStringLiteral("/nonexistent/Laser.wav")));
}

void TestFramework::unusablePluginCountsAsMissing_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("file"); // written as the plugin's file when not empty
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("found"); // a file was found that is not a plugin of the interface
    QTest::newRow("plugin") << QByteArray("tarvolen_greeter") << QByteArray() << true << false;
    QTest::newRow("missing") << QByteArray("tarvolen_nosuchplugin") << QByteArray() << false << false;
    QTest::newRow("file that is no library")
        << QByteArray("tarvolen_garbage") << QByteArray("not a library\n") << false << true;
    QTest::newRow("library that is no plugin") << QByteArray("tarvolen_notaplugin") << QByteArray() << false << true;
    // It implements the interface but was made for another: it must not run.
    QTest::newRow("plugin of another interface")
        << QByteArray("tarvolen_othergreeter") << QByteArray() << false << true;
}

// The test and its plugins lie in a folder of their own, where the loader
// looks first.
void TestFramework::unusablePluginCountsAsMissing()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, file);
    QFETCH(bool, usable);
    QFETCH(bool, found);
    // Each row's plugin is looked up as lib<name>.so next to the test executable.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(u"lib%1.so"_s.arg(QLatin1String(name)));
    // Only the row with file bytes writes its file here, and the scope guard removes only that
    // file. The other rows rely on libraries that are already in that folder, or on a missing one.
    if (!file.isEmpty()) QVERIFY(support::writeFile(path, file));
    const auto remove = qScopeGuard([&] {
        if (!file.isEmpty()) QFile::remove(path);
    });
    // A file must exist exactly when the plugin is usable or a wrong file is found. In the
    // "missing" row there is none.
    QCOMPARE(QFileInfo::exists(path), usable || found);

    // Any warning fails the test unless it matches one of the expected warnings registered just
    // below.
    QTest::failOnWarning(QRegularExpression(u"."_s));
    if (found)
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(u"Tarvolen: %1 is not a plugin for %2"_s.arg(path, QLatin1String(GREETER_IID))));
    if (!usable)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(u"Tarvolen: the %1 plugin could not be loaded"_s.arg(QLatin1String(name))));
    Greeter *greeter = ui::feature<Greeter>(name.constData());
    QCOMPARE(greeter != nullptr, usable);
    if (greeter) QCOMPARE(greeter->greeting(), u"hello"_s);
    // The second lookup must return the same pointer. Each ignored message covers one occurrence,
    // so a repeated load attempt would warn again and trip failOnWarning.
    QCOMPARE(ui::feature<Greeter>(name.constData()), greeter); // looked up once, warned once
}

QTEST_MAIN(TestFramework)
#include "tst_framework.moc"
