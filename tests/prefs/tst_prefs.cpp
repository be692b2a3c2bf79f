// The preferences file: what each kind of line does, the exact bytes written,
// and that a failed save keeps the old file.
#include "shell/module1.h"
#include "prefs/prefmodule.h"
#include "tests/support/files.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/freshgame.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// Every slot below is preceded by init, so each test reads only the preference file it writes
// itself and starts from the values freshgame::clear leaves: 0, 0, an empty speed and sound off,
// as the empty-file row of reading_data shows.
class TestPrefs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void firstRunDefaults();
    void reading_data();
    void reading();
    void directivesKeepFileOrder();
    void savedBytes();
    void roundTrip();
    void failedSaveKeepsOldFile();
};

// Runs before every test function and before each data row of reading. Without removing the file,
// loadPrefs would read whatever an earlier test saved, and firstRunDefaults could not see the
// first-run values.
void TestPrefs::init()
{
    freshgame::clear();
    QFile::remove(prefModule::prefsPath());
}

void TestPrefs::firstRunDefaults()
{
    // With no file at prefsPath, loadPrefs applies its defaults. The empty-file row of
    // reading_data shows that an existing empty file is handled differently.
    prefModule::loadPrefs();
    QCOMPARE(prefModule::Window1Top, 50);
    QCOMPARE(prefModule::Window1Left, 20);
    QCOMPARE(prefModule::MySpeed, u"Slow"_s);
    QCOMPARE(Module1::SoundFlag, true);
}

void TestPrefs::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("sound");

    // Each row gives the file's bytes, then the top, left, speed and sound expected after
    // loadPrefs. A field the file never sets keeps its cleared value.
    QTest::newRow("as written") << QByteArray("#Window1Position 50,20\n#MySpeed Medium\n#Sound True\n") << 50 << 20
                                << "Medium" << true;
    QTest::newRow("CRLF line ends") << QByteArray("#Window1Position 7,8\r\n#MySpeed Fast\r\n#Sound True\r\n") << 7 << 8
                                    << "Fast" << true;
    QTest::newRow("empty file: start-up values, not defaults") << QByteArray() << 0 << 0 << "" << false;
    QTest::newRow("empty first line ends reading")
        << QByteArray("\n#Window1Position 5,5\n#Sound True\n") << 0 << 0 << "" << false;
    QTest::newRow("names ignore letter case") << QByteArray("#SOUND true\n#myspeed Fast\n") << 0 << 0 << "Fast" << true;
    // Only the first space separates the name from its value. Here the second space becomes part
    // of the value, so speed reads " Fast" and sound, given " True", stays false.
    QTest::newRow("two spaces: value begins with a blank")
        << QByteArray("#Sound  True\n#MySpeed  Fast\n") << 0 << 0 << " Fast" << false;
    QTest::newRow("no comma: left is 0") << QByteArray("#Window1Position 120\n") << 120 << 0 << "" << false;
    QTest::newRow("negative and extra fields")
        << QByteArray("#Window1Position -30,-40,99\n") << -30 << -40 << "" << false;
    // "abc" reads 0, while "12px" reads 12: leading digits count and trailing text is dropped.
    QTest::newRow("not a number reads 0") << QByteArray("#Window1Position abc,12px\n") << 0 << 12 << "" << false;
    // Out-of-range numbers are clamped to the Int32 bounds rather than wrapped: 99999999999 gives
    // 2147483647, and its negative gives -2147483648.
    QTest::newRow("beyond Int32 reads the nearest Int32")
        << QByteArray("#Window1Position 99999999999,-99999999999\n") << 2147483647 << -2147483647 - 1 << "" << false;
    // A directive with no space is skipped, but reading goes on, as the #Sound line after it still
    // takes effect.
    QTest::newRow("directive without space ignored") << QByteArray("#MySpeed\n#Sound True\n") << 0 << 0 << "" << true;
    QTest::newRow("last one wins") << QByteArray("#MySpeed Fast\n#MySpeed Medium\n") << 0 << 0 << "Medium" << false;
    QTest::newRow("comment skipped") << QByteArray("#MySpeed Fast\n'a comment\n#Sound True\n") << 0 << 0 << "Fast"
                                     << true;
    // A line starting with ' is skipped. Any other first character, here x, ends reading, so the
    // #Sound line after it never applies.
    QTest::newRow("other first character stops reading")
        << QByteArray("#MySpeed Fast\nx\n#Sound True\n") << 0 << 0 << "Fast" << false;
    QTest::newRow("unknown speed kept unchanged") << QByteArray("#MySpeed Warp 9\n") << 0 << 0 << "Warp 9" << false;
    QTest::newRow("unknown directive has no effect")
        << QByteArray("#Colour blue\n#Sound True\n") << 0 << 0 << "" << true;
    // The explicit length 30 keeps the embedded NUL in the array. The line of raw bytes stops
    // reading, so #MySpeed on the same line never sets the speed.
    QTest::newRow("binary garbage after a directive")
        << QByteArray("#Sound True\n\x01\x02\0\xff#MySpeed Fast\n", 30) << 0 << 0 << "" << true;
    // The length 15 keeps the NUL, and the value runs through it to the line end.
    QTest::newRow("NUL inside a value") << QByteArray("#MySpeed Fa\0st\n", 15) << 0 << 0 << u"Fa\0st"_s << false;
    // The value bytes are read as UTF-8, as the expected QString shows.
    QTest::newRow("non-ASCII speed word kept")
        << QByteArray("#MySpeed Schnell\xc3\xa9\n") << 0 << 0 << u"Schnellé"_s << false;
}

void TestPrefs::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(QString, speed);
    QFETCH(bool, sound);

    QVERIFY(support::writeFile(prefModule::prefsPath(), file));
    prefModule::loadPrefs();
    QCOMPARE(prefModule::Window1Top, top);
    QCOMPARE(prefModule::Window1Left, left);
    QCOMPARE(prefModule::MySpeed, speed);
    QCOMPARE(Module1::SoundFlag, sound);
}

// gDirectives keeps an empty slot 0, then one entry per directive in file order, with names in
// lower case. "#NoSpace" has no space and gets no entry, so three slots in all.
void TestPrefs::directivesKeepFileOrder()
{
    QVERIFY(support::writeFile(prefModule::prefsPath(), "#Colour blue\n#MySpeed Fast\n#NoSpace\n"));
    QVERIFY(prefModule::extractDirectives(prefModule::prefsPath()));
    QCOMPARE(prefModule::gDirectives.size(), std::size_t(3));
    QVERIFY(!prefModule::gDirectives[0]);
    QCOMPARE(prefModule::gDirectives[1]->name, u"colour"_s);
    QCOMPARE(prefModule::gDirectives[1]->text, u"blue"_s);
    QCOMPARE(prefModule::gDirectives[2]->name, u"myspeed"_s);
    // Both an empty path and a missing file make extractDirectives return false.
    QVERIFY(!prefModule::extractDirectives(QString()));
    QVERIFY(!prefModule::extractDirectives(QDir::temp().filePath(u"tarvolen-no-such-file.txt"_s)));
}

// savePrefs(top, left) writes three LF-ended lines in a fixed order, keeps the sign of a negative
// value and spells sound as True or False.
void TestPrefs::savedBytes()
{
    prefModule::MySpeed = u"Medium"_s;
    Module1::SoundFlag = false;
    QVERIFY(prefModule::savePrefs(50, -20));
    QCOMPARE(support::readFile(prefModule::prefsPath()),
             QByteArray("#Window1Position 50,-20\n#MySpeed Medium\n#Sound False\n"));

    // An empty speed still writes the name and its space, which reading turns back into an empty
    // speed.
    prefModule::MySpeed.clear();
    Module1::SoundFlag = true;
    QVERIFY(prefModule::savePrefs(0, 0));
    QCOMPARE(support::readFile(prefModule::prefsPath()), QByteArray("#Window1Position 0,0\n#MySpeed \n#Sound True\n"));
}

void TestPrefs::roundTrip()
{
    prefModule::MySpeed = u"Fast"_s;
    Module1::SoundFlag = false;
    QVERIFY(prefModule::savePrefs(123, 456));
    // Clearing between the save and the load means the compared values can only have come from the
    // file.
    freshgame::clear();
    prefModule::loadPrefs();
    QCOMPARE(prefModule::Window1Top, 123);
    QCOMPARE(prefModule::Window1Left, 456);
    QCOMPARE(prefModule::MySpeed, u"Fast"_s);
    QCOMPARE(Module1::SoundFlag, false);
}

void TestPrefs::failedSaveKeepsOldFile()
{
    QVERIFY(prefModule::savePrefs(1, 2));
    const QByteArray before = support::readFile(prefModule::prefsPath());
    // The file's path taken by a folder: it cannot be replaced.
    QFile::remove(prefModule::prefsPath());
    // mkpath turns the file's path into a directory, which savePrefs cannot replace. The isDir
    // check then shows it left the directory where it was.
    QVERIFY(QDir().mkpath(prefModule::prefsPath()));
    QVERIFY(!prefModule::savePrefs(3, 4));
    QVERIFY(QFileInfo(prefModule::prefsPath()).isDir());
    // rmdir removes only an empty directory, so its success also shows savePrefs put nothing
    // inside it.
    QVERIFY(QDir().rmdir(prefModule::prefsPath()));

    // A disk that fills up partway through the save keeps the old file whole.
    QVERIFY(support::writeFile(prefModule::prefsPath(), before));
    // A 100-character speed makes the saved text far longer than the 16-byte limit below, so the
    // write runs out of room partway through.
    prefModule::MySpeed = QString(100, u'x');
    {
        // The limit holds only inside these braces, so the file is read back afterwards without
        // it.
        const FileSizeLimit full(16);
        QVERIFY(full.ok());
        QVERIFY(!prefModule::savePrefs(5, 6));
    }
    QCOMPARE(support::readFile(prefModule::prefsPath()), before);
    // No temporary file stays beside it.
    const QStringList files
        = QFileInfo(prefModule::prefsPath()).dir().entryList({u"tarvolen.txt*"_s}, QDir::Files | QDir::Hidden);
    QCOMPARE(files, QStringList{u"tarvolen.txt"_s});
}

QTEST_GUILESS_MAIN(TestPrefs)
#include "tst_prefs.moc"
