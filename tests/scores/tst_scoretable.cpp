// The score table without a window: the file's lines, loading, saving and
// the order of the rows.
#include "scores/scoretable.h"
#include "tests/scores/scorefiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace scorefiles;
using scores::ScoreRow;
using scores::ScoreRows;

namespace {

// A row from "name|score|bonus|speed".
ScoreRow row(const QString &cells)
{
    // Splits on '|' and fills cells in order, stopping at TableColumns; missing cells keep their
    // default empty value and extra parts are ignored, so "Bo|300" gives Bo, 300 and two empty
    // cells.
    const QStringList parts = cells.split(u'|');
    ScoreRow r;
    for (int i = 0; i < scores::TableColumns && i < parts.size(); ++i)
        r[i] = parts[i];
    return r;
}

} // namespace

// Tests the score table's free functions directly, each file-based case working in its own
// temporary folder.
class TestScoreTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parseLine_data();
    void parseLine();
    void lineFormats();
    void cleanName_data();
    void cleanName();
    void load_data();
    void load();
    void garbageLoadsAsTenRowsAndSavesWellFormed();
    void unreadableFileGivesPlaceholderRowsAndIsKept();
    void save_data();
    void save();
    void sort_data();
    void sort();
};

void TestScoreTable::parseLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("cells");

    QTest::newRow("full entry") << u"Ann\t1200\t500\tFast"_s << u"Ann|1200|500|Fast"_s;
    // The placeholder row is a space, 0, a space and a space; the cleared row has 0 as its only
    // non-empty cell.
    QTest::newRow("placeholder") << u" \t0\t \t "_s << u" |0| | "_s;
    QTest::newRow("cleared") << u"\t0\t\t"_s << u"|0||"_s;
    // With no TAB the whole line, spaces and digits included, lands in the name cell.
    QTest::newRow("no TAB: all of it is the name") << u"just text 42"_s << u"just text 42|||"_s;
    QTest::newRow("two fields") << u"Bo\t300"_s << u"Bo|300||"_s;
    QTest::newRow("fifth field dropped") << u"Cy\t1\t2\tSlow\textra"_s << u"Cy|1|2|Slow"_s;
    // A null line still yields four empty cells.
    QTest::newRow("empty line") << QString() << u"|||"_s;
    QTest::newRow("letters of any script") << u"Zoë\t10\t0\tMedium"_s << u"Zoë|10|0|Medium"_s;
}

void TestScoreTable::parseLine()
{
    QFETCH(QString, line);
    QFETCH(QString, cells);
    QCOMPARE(scores::parseScoreLine(line), row(cells));
}

void TestScoreTable::lineFormats()
{
    QCOMPARE(scores::formatScoreLine(scores::placeholderRow()), u" \t0\t \t "_s);
    QCOMPARE(scores::formatScoreLine(scores::clearedRow()), u"\t0\t\t"_s);
    QCOMPARE(scores::formatScoreLine(row(u"Ann|1200|0|Fast"_s)), u"Ann\t1200\t0\tFast"_s);
    // A default row formats as three TABs between four empty fields.
    QCOMPARE(scores::formatScoreLine(ScoreRow{}), u"\t\t\t"_s);
}

void TestScoreTable::cleanName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clean");

    QTest::newRow("plain") << u"Ann"_s << u"Ann"_s;
    QTest::newRow("TAB") << u"Ann\tLee"_s << u"Ann Lee"_s;
    // CR and both LFs each become one space: "\r\nAnn\n" gives "  Ann ".
    QTest::newRow("line breaks") << u"\r\nAnn\n"_s << u"  Ann "_s;
    QTest::newRow("other letters kept") << u"Jürgen Ø"_s << u"Jürgen Ø"_s;
}

void TestScoreTable::cleanName()
{
    QFETCH(QString, name);
    QFETCH(QString, clean);
    QCOMPARE(scores::cleanName(name), clean);
}

void TestScoreTable::load_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected"); // ten rows as "name|score|bonus|speed"
    QTest::addColumn<QByteArray>("fileAfter");

    const QStringList placeholders(10, u" |0| | "_s);
    // A missing file is created with the placeholder content, and its rows are ten placeholder
    // rows.
    QTest::newRow("no file: the placeholder file is made") << false << QByteArray() << placeholders << PlaceholderFile;

    // Mixes LF and CRLF and leaves the last line unterminated; the expected "Medium" shows the CR
    // does not stay in the speed cell, and the file is kept unchanged.
    const QByteArray three = "Ann\t900\t0\tSlow\nBo\t800\t100\tMedium\r\nCy\t700\t0\tFast";
    QStringList threeRows{u"Ann|900|0|Slow"_s, u"Bo|800|100|Medium"_s, u"Cy|700|0|Fast"_s};
    threeRows += QStringList(7, u"|||"_s);
    QTest::newRow("three lines, CRLF and no last terminator") << true << three << threeRows << three;

    QByteArray twelve;
    QStringList twelveRows;
    for (int i = 1; i <= 12; ++i) {
        // Line i holds P<i> with 1300 − 100·i, so P1 has 1200 and P10 has 300; P11 and P12 are not
        // loaded but stay in the file.
        twelve += "P" + QByteArray::number(i) + "\t" + QByteArray::number(1300 - 100 * i) + "\t0\tSlow\n";
        if (i <= 10) twelveRows << u"P%1|%2|0|Slow"_s.arg(i).arg(1300 - 100 * i);
    }
    QTest::newRow("twelve lines: the first ten") << true << twelve << twelveRows << twelve;

    const QByteArray five = "Dee\t600\t50\tFast\tsurplus\n";
    QStringList fiveRows{u"Dee|600|50|Fast"_s};
    fiveRows += QStringList(9, u"|||"_s);
    QTest::newRow("a line of five fields") << true << five << fiveRows << five;

    // An empty existing file gives empty rows, not placeholders, and is not filled in.
    QTest::newRow("empty file stays, ten empty rows")
        << true << QByteArray() << QStringList(10, u"|||"_s) << QByteArray();

    const QByteArray utf8 = "Zo\xc3\xab\t100\t0\tSlow\n\xd0\xaf\xd0\xbd\t90\t0\tFast\n";
    QStringList utf8Rows{u"Zoë|100|0|Slow"_s, u"Ян|90|0|Fast"_s};
    utf8Rows += QStringList(8, u"|||"_s);
    QTest::newRow("UTF-8 names") << true << utf8 << utf8Rows << utf8;
}

void TestScoreTable::load()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    QFETCH(QByteArray, fileAfter);

    QTemporaryDir dir;
    // Each case uses its own temporary folder, so the real score file is never touched.
    const QString path = dir.filePath(u".Y34RPVV2H6.txt"_s);
    if (exists) writeScoreFile(file, path);

    const ScoreRows rows = scores::loadScoreFile(path);
    QCOMPARE(rows.size(), 10);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(rows[i], row(expected[i]));
    // Loading writes only a missing file; an existing one is left as it is.
    QCOMPARE(readScoreFile(path), fileAfter);
}

void TestScoreTable::garbageLoadsAsTenRowsAndSavesWellFormed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u".Y34RPVV2H6.txt"_s);
    QByteArray garbage;
    // 131 is odd, so any 256 consecutive values of i give every byte value once; the 4096 bytes
    // hold each value 16 times, TAB, LF and NUL among them.
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 131 + 7) % 256);
    writeScoreFile(garbage, path);

    const ScoreRows rows = scores::loadScoreFile(path);
    QCOMPARE(rows.size(), 10);
    QCOMPARE(readScoreFile(path), garbage);

    // Whatever it held, the next save writes ten lines of four fields.
    QVERIFY(scores::saveScoreFile(path, rows));
    const QList<QByteArray> lines = readScoreFile(path).split('\n');
    // Ten lines each ending in LF split into eleven pieces, the last one empty.
    QCOMPARE(lines.size(), 11);
    QVERIFY(lines.last().isEmpty());
    for (int i = 0; i < 10; ++i)
        QCOMPARE(lines[i].count('\t'), 3);
}

void TestScoreTable::unreadableFileGivesPlaceholderRowsAndIsKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u".Y34RPVV2H6.txt"_s);
    // The path is taken by a folder, so the file can be neither read nor written.
    QVERIFY(QDir(dir.path()).mkdir(u".Y34RPVV2H6.txt"_s)); // a folder where the file should be
    // Loading falls back to placeholder rows and leaves the folder in place.
    QCOMPARE(scores::loadScoreFile(path), ScoreRows(10, scores::placeholderRow()));
    QVERIFY(QFileInfo(path).isDir());
    // Saving reports failure instead of replacing the folder.
    QVERIFY(!scores::saveScoreFile(path, ScoreRows(10, scores::clearedRow())));
    QVERIFY(QFileInfo(path).isDir());
}

void TestScoreTable::save_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("placeholder rows") << QStringList(10, u" |0| | "_s) << PlaceholderFile;
    QTest::newRow("cleared rows") << QStringList(10, u"|0||"_s) << ClearedFile;
    QStringList short3{u"Ann|900|0|Slow"_s, u"Bo|800||"_s, u"|||"_s};
    // Three rows given: missing cells and the seven missing rows are written as empty fields, each
    // line still with three TABs.
    QTest::newRow("rows missing at the end: three TABs each")
        << short3 << QByteArray("Ann\t900\t0\tSlow\nBo\t800\t\t\n") + QByteArray("\t\t\t\n").repeated(8);
    QStringList eleven(10, u"|0||"_s);
    eleven.prepend(u"Zoë|100|0|Fast"_s);
    // Eleven rows: Zoë first in UTF-8, then nine cleared rows; the eleventh row is dropped.
    QTest::newRow("eleven rows: the eleventh is not written, UTF-8 name")
        << eleven << QByteArray("Zo\xc3\xab\t100\t0\tFast\n") + QByteArray("\t0\t\t\n").repeated(9);
}

void TestScoreTable::save()
{
    QFETCH(QStringList, rows);
    QFETCH(QByteArray, file);

    QTemporaryDir dir;
    const QString path = dir.filePath(u".Y34RPVV2H6.txt"_s);
    // The old content is longer than any expected result, so any leftover tail would show in the
    // comparison below.
    writeScoreFile("old content that is longer than anything written here, to see it replaced whole\n"
                   "old content that is longer than anything written here, to see it replaced whole\n",
                   path);
    ScoreRows table;
    for (const QString &cells : rows)
        table << row(cells);
    QVERIFY(scores::saveScoreFile(path, table));
    QCOMPARE(readScoreFile(path), file);
    // What is written reads back as the same ten rows.
    const ScoreRows back = scores::loadScoreFile(path);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(back[i], i < table.size() ? table[i] : ScoreRow{});
}

void TestScoreTable::sort_data()
{
    QTest::addColumn<QStringList>("scores"); // rows 0 to 10, named A, B, C, ... in this order
    QTest::addColumn<QString>("order"); // names after sorting

    // K ties D at 600 and is placed after it: equal scores keep their order.
    QTest::newRow("equal to row 3: lands in row 4")
        << QStringList{u"900"_s, u"800"_s, u"700"_s, u"600"_s, u"500"_s, u"400"_s,
                       u"300"_s, u"200"_s, u"100"_s, u"50"_s,  u"600"_s}
        << u"ABCDKEFGHIJ"_s;
    QTest::newRow("100 ranks above 90 and below 150")
        << QStringList{u"300"_s, u"150"_s, u"90"_s, u"80"_s, u"70"_s, u"60"_s,
                       u"50"_s,  u"40"_s,  u"30"_s, u"20"_s, u"100"_s}
        << u"ABKCDEFGHIJ"_s;
    // Compared as numbers: 1000 first, then 200, 10 and 9; as text "9" would lead.
    QTest::newRow("numbers, not text: 9 below 10, 1000 above 200")
        << QStringList{u"9"_s, u"200"_s, u"10"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"1000"_s}
        << u"KBCADEFGHIJ"_s;
    QTest::newRow("blank and text scores count as 0, equal rows keep their order")
        << QStringList{u" "_s, u"abc"_s, u""_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"5"_s}
        << u"KABCDEFGHIJ"_s;
    // 12abc reads as 12; −5 (K) and −10 (A) end up last, in that order.
    QTest::newRow("a leading number counts: 12abc is 12; negatives sink")
        << QStringList{u"-10"_s, u"12abc"_s, u"11"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"-5"_s}
        << u"BCDEFGHIJKA"_s;
    QTest::newRow("new lowest score stays last")
        << QStringList{u"90"_s, u"80"_s, u"70"_s, u"60"_s, u"50"_s, u"40"_s, u"30"_s, u"20"_s, u"10"_s, u"5"_s, u"1"_s}
        << u"ABCDEFGHIJK"_s;
}

void TestScoreTable::sort()
{
    QFETCH(QStringList, scores);
    QFETCH(QString, order);

    ScoreRows rows;
    for (qsizetype i = 0; i < scores.size(); ++i)
        rows << ScoreRow{QString(QChar(char16_t(u'A' + i))), scores[i], QString::number(i), u"Slow"_s};
    // All eleven rows are kept and put in descending score order.
    scores::sortScoreRows(rows);
    QString names;
    for (const ScoreRow &r : rows) {
        names += r[scores::NameColumn];
        // Whole rows move: the bonus still belongs to its name.
        QCOMPARE(r[scores::BonusColumn].toInt(), r[scores::NameColumn].at(0).unicode() - u'A');
    }
    QCOMPARE(names, order);
}

QTEST_MAIN(TestScoreTable)
#include "tst_scoretable.moc"
