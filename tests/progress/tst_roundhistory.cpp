// rounds.csv: the line of a record, appending, reading back whatever the file
// holds, exporting and clearing.
#include "progress/historyreader.h"
#include "progress/historywriter.h"
#include "progress/recordparser.h"
#include "tests/progress/records.h"
#include "tests/support/files.h"
#include "tests/support/filesizelimit.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <ctime>

using namespace Qt::StringLiterals;
using namespace progress;
using records::line;
using records::scores;

namespace {

// Fifteen comma-separated column names ending in LF. lineFormat checks headerLine against it byte
// for byte, and most expected files below are built on it.
const QByteArray Header = "ended,speed,end,score,bonus,seconds,black,blue,green,yellow,red,misses,accuracy,"
                          "mean_gap_ms,shortest_gap_ms\n";

RoundRecord counted(std::array<int, 5> hits, std::int32_t misses)
{
    RoundRecord record = records::round();
    record.hits = hits;
    record.misses = misses;
    record.meanGapMs.reset();
    record.shortestGapMs.reset();
    return record;
}

// A line of round(score) with field `column` replaced by `value`.
QByteArray lineWith(std::int32_t score, int column, const QByteArray &value)
{
    // chopped(1) drops the LF before splitting, so the last field carries no line end, and the LF
    // is put back after joining. Plain splitting works because lines written by recordLine hold no
    // quotes, as the lineFormat rows show.
    QList<QByteArray> fields = line(score).chopped(1).split(',');
    fields[column] = value;
    return fields.join(',') + '\n';
}

// Every line of `lines` with a field "version" after the second and a
// field "note" at the end, as a later version might write them.
QByteArray withExtraColumns(const QList<QByteArray> &lines, const QByteArray &note)
{
    QByteArray file;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QList<QByteArray> fields = lines[i].chopped(1).split(',');
        fields.insert(2, i == 0 ? "version" : "2");
        fields << (i == 0 ? QByteArray("note") : note);
        file += fields.join(',') + '\n';
    }
    return file;
}

// The lines with their fields in the opposite order.
QByteArray reversedColumns(const QList<QByteArray> &lines)
{
    // Every line is reversed, header included, so each value stays under its own name. Only a
    // reader that finds columns by name reads the same records from the result.
    QByteArray file;
    for (const QByteArray &text : lines) {
        QList<QByteArray> fields = text.chopped(1).split(',');
        std::reverse(fields.begin(), fields.end());
        file += fields.join(',') + '\n';
    }
    return file;
}

// The history of a file holding `bytes`.
History writeAndRead(const QString &path, const QByteArray &bytes)
{
    // qFatal ends the whole run, since QVERIFY cannot be used in a function that returns a
    // History.
    if (!support::writeFile(path, bytes)) qFatal("cannot write %s", qPrintable(path));
    return readHistory(path);
}

} // namespace

class TestRoundHistory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void lineFormat_data();
    void lineFormat();
    void appendsReadBackAndExport();
    void appendAfterWhatIsThere_data();
    void appendAfterWhatIsThere();
    void unwritable_data();
    void unwritable();
    void fullDiskLeavesNoHalfLine();
    void badInput_data();
    void badInput();
    void keepsTheLast_data();
    void keepsTheLast();
    void exportCopiesEveryByte_data();
    void exportCopiesEveryByte();
    void exportOfNoHistoryWritesNothing();
    void notARegularFile_data();
    void notARegularFile();

private:
    // One temporary directory for the whole test case; each test function uses its own file name
    // in it.
    QTemporaryDir m_dir;
};

// The zone must be set before any local time is converted, so that the lineFormat rows get +01:00
// in winter and +02:00 in summer.
void TestRoundHistory::initTestCase()
{
    // Central European time, summer time included, for the local-time rows.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    QVERIFY(m_dir.isValid());
}

void TestRoundHistory::lineFormat_data()
{
    QTest::addColumn<RoundRecord>("record");
    QTest::addColumn<QByteArray>("line");

    // This line also serves the winter local-time row: in winter the local offset is the same
    // +01:00 that records::round sets explicitly.
    const QByteArray slow = "2026-12-13T09:15:02+01:00,Slow,clock,1230,0,60,4,4,3,2,1,6,70.0,2500,800\n";
    QTest::newRow("Slow to the clock") << records::round() << slow;

    RoundRecord cleared = records::round(17250);
    // A negative offset is written as given, with its minus sign, and the time is not converted to
    // UTC.
    cleared.ended = QDateTime(QDate(2027, 1, 2), QTime(23, 59, 59), Qt::OffsetFromUTC, -5 * 3600);
    cleared.speed = Speed::Fast;
    cleared.end = RoundEnd::Cleared;
    cleared.bonus = 18500;
    cleared.seconds = 23;
    cleared.hits = {4, 4, 4, 4, 4};
    cleared.misses = 0;
    cleared.meanGapMs = 1210;
    // A gap of 0 is written as "0". Only an empty optional gives an empty field.
    cleared.shortestGapMs = 0;
    QTest::newRow("Fast, cleared, west of UTC")
        << cleared << QByteArray("2027-01-02T23:59:59-05:00,Fast,cleared,17250,18500,23,4,4,4,4,4,0,100.0,1210,0\n");

    RoundRecord idle = counted({0, 0, 0, 0, 0}, 0);
    idle.ended = QDateTime(QDate(2026, 3, 1), QTime(0, 0, 0), Qt::UTC);
    idle.speed = Speed::Medium;
    idle.score = 0;
    QTest::newRow("no click: accuracy and gaps empty; UTC as +00:00")
        << idle << QByteArray("2026-03-01T00:00:00+00:00,Medium,clock,0,0,60,0,0,0,0,0,0,,,\n");

    RoundRecord one = counted({0, 0, 0, 0, 1}, 2);
    one.score = -20 + 200;
    QTest::newRow("one hit: no gap; 1 of 3 is 33.3")
        << one << QByteArray("2026-12-13T09:15:02+01:00,Slow,clock,180,0,60,0,0,0,0,1,2,33.3,,\n");
    RoundRecord sixteen = counted({1, 0, 0, 0, 0}, 15);
    sixteen.score = -30;
    QTest::newRow("1 of 16 is 6.25: half up to 6.3; score below 0")
        << sixteen << QByteArray("2026-12-13T09:15:02+01:00,Slow,clock,-30,0,60,1,0,0,0,0,15,6.3,,\n");

    RoundRecord winter = records::round();
    // A QDateTime with no zone is local time and is written with the offset of the TZ set in
    // initTestCase.
    winter.ended = QDateTime(QDate(2026, 12, 13), QTime(9, 15, 2));
    QTest::newRow("local time in winter") << winter << slow;
    RoundRecord summer = records::round();
    summer.ended = QDateTime(QDate(2026, 7, 1), QTime(18, 0, 9));
    QTest::newRow("local time in summer")
        << summer << QByteArray("2026-07-01T18:00:09+02:00,Slow,clock,1230,0,60,4,4,3,2,1,6,70.0,2500,800\n");
}

// Each row is checked both ways. recordLine must give the exact bytes, and parseRecordLine of
// those bytes must give back an equal record, so a change to the writer must be matched in the
// parser.
void TestRoundHistory::lineFormat()
{
    QFETCH(RoundRecord, record);
    QFETCH(QByteArray, line);

    QCOMPARE(headerLine(), Header);
    QCOMPARE(recordLine(record), line);
    QCOMPARE(parseRecordLine(line), std::optional<RoundRecord>(record));
}

void TestRoundHistory::appendsReadBackAndExport()
{
    // A missing history under missing folders reads as empty, and reading creates none of the
    // folders. appendRound later creates them and writes the header before the first record.
    const QString path = m_dir.filePath(u"new/folder/rounds.csv"_s);
    QCOMPARE(readHistory(path).records.size(), 0); // missing: empty, and nothing made
    QVERIFY(!QFileInfo::exists(m_dir.filePath(u"new"_s)));

    const QList<RoundRecord> rounds{records::round(10, 1), records::round(20, 2), counted({0, 0, 0, 0, 0}, 3)};
    for (const RoundRecord &record : rounds)
        QVERIFY(appendRound(path, record).ok());
    const QByteArray file = support::readFile(path);
    QCOMPARE(file, Header + recordLine(rounds[0]) + recordLine(rounds[1]) + recordLine(rounds[2]));

    const History history = readHistory(path);
    QCOMPARE(history.records, rounds);
    QCOMPARE(history.badLines, 0);
    QVERIFY(history.error.isEmpty());
    // The QIODevice overload reads the same bytes to the same records as the path overload.
    QBuffer bytes;
    bytes.setData(file);
    QVERIFY(bytes.open(QIODevice::ReadOnly));
    QCOMPARE(readHistory(bytes).records, rounds);

    const QString exported = m_dir.filePath(u"exported.csv"_s);
    QVERIFY(exportHistory(path, exported).ok());
    QCOMPARE(support::readFile(exported), file);

    // Clearing leaves only the header, and appends then follow it as in a new file.
    QVERIFY(clearHistory(path).ok());
    QCOMPARE(support::readFile(path), Header);
    QVERIFY(appendRound(path, rounds[0]).ok());
    QCOMPARE(support::readFile(path), Header + recordLine(rounds[0]));
}

void TestRoundHistory::appendAfterWhatIsThere_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<std::int32_t>>("before");
    QTest::addColumn<QByteArray>("appended");
    QTest::addColumn<int>("badAfter");

    // When the file does not end in LF, appendRound first adds one. The cut line then stays a
    // single bad line, and the new record becomes a whole line of its own.
    QTest::newRow("a record cut off") << Header + line(1) + line(2).left(40) << QList<std::int32_t>{1}
                                      << Header + line(1) + line(2).left(40) + '\n' + line(3) << 1;
    // The header and the first record go in one write; cut off, the rest
    // still reads in the columns as written.
    QTest::newRow("the header cut off") << Header.left(9) << QList<std::int32_t>{} << Header.left(9) + '\n' + line(3)
                                        << 1;
    // A file that already ends in LF gets the record directly, with nothing written before it.
    QTest::newRow("whole lines: nothing added between")
        << Header + line(1) << QList<std::int32_t>{1} << Header + line(1) + line(3) << 0;
    // A file of reordered columns would otherwise get lines it cannot read.
    QTest::newRow("columns reordered: the record follows the header")
        << reversedColumns({Header, line(1)}) << QList<std::int32_t>{1} << reversedColumns({Header, line(1), line(3)})
        << 0;
    // line(3) still ends in its LF. Inserting an empty field at index 2 gives the empty version
    // value the writer is expected to put there. Nothing is written for the trailing note column.
    QList<QByteArray> third = line(3).split(',');
    third.insert(2, QByteArray());
    QTest::newRow("a later version's columns: left empty")
        << withExtraColumns({Header, line(1)}, "n") << QList<std::int32_t>{1}
        << withExtraColumns({Header, line(1)}, "n") + third.join(',') << 0;
    // Its line end completes the header, which then says where the record's
    // values stand.
    const QByteArray reversedHeader = reversedColumns({Header});
    // Before the append, the unfinished header counts as one bad line. After the append it is
    // whole, and the record written in its order reads with no bad line.
    QTest::newRow("reordered header without its line end")
        << reversedHeader.chopped(1) << QList<std::int32_t>{} << reversedColumns({Header, line(3)}) << 0;
}

void TestRoundHistory::appendAfterWhatIsThere()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<std::int32_t>, before);
    QFETCH(QByteArray, appended);
    QFETCH(int, badAfter);

    const QString path = m_dir.filePath(u"torn.csv"_s);
    History history = writeAndRead(path, file);
    // A last line without an LF is counted as one bad line on the first read.
    const bool torn = !file.endsWith('\n');
    QCOMPARE(scores(history.records), before);
    QCOMPARE(history.badLines, torn ? 1 : 0);

    // Score 3 at minute 3 keeps this record distinct from line(1) and line(2) in both score and
    // time.
    QVERIFY(appendRound(path, records::round(3, 3)).ok());
    QCOMPARE(support::readFile(path), appended);
    history = readHistory(path);
    QCOMPARE(scores(history.records), before + QList<std::int32_t>{3});
    QCOMPARE(history.badLines, badAfter);
}

void TestRoundHistory::unwritable_data()
{
    QTest::addColumn<bool>("parentIsFile");
    QTest::newRow("folder under a regular file") << true;
    QTest::newRow("a folder where the file should be") << false;
}

// As root, chmod stops nothing: the path itself stands in the way.
void TestRoundHistory::unwritable()
{
    QFETCH(bool, parentIsFile);

    QTemporaryDir dir;
    QVERIFY(support::writeFile(dir.filePath(u"file"_s), "not a folder\n"));
    // In the first row, a regular file stands where a folder is needed. In the second, the
    // existing temporary directory itself is given as the history path.
    const QString path = parentIsFile ? dir.filePath(u"file/tarvolen/rounds.csv"_s) : dir.path();

    // Each of the three writers must fail, and its error must name the path in the way: the
    // regular file in one row, the folder in the other.
    for (const WriteResult &result :
         {appendRound(path, records::round()), writeHistory({records::round()}, path), clearHistory(path)}) {
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(QDir::toNativeSeparators(parentIsFile ? dir.filePath(u"file"_s) : path)),
                 qPrintable(result.error));
    }
    // The regular file is unchanged, so no writer removed it or put a folder in its place.
    QCOMPARE(support::readFile(dir.filePath(u"file"_s)), QByteArray("not a folder\n"));
    const History history = readHistory(path);
    QCOMPARE(history.records.size(), 0);
    // Under a regular file the path simply does not exist, which reads as empty with no error,
    // just as a missing file does.
    QCOMPARE(history.error.isEmpty(), parentIsFile); // a folder exists but cannot be read
}

// A write that fails part way is cut back off: no half line is left for a
// later line end to complete into a wrong record.
void TestRoundHistory::fullDiskLeavesNoHalfLine()
{
    const QString path = m_dir.filePath(u"full.csv"_s);
    const QByteArray before = Header + line(1);
    QVERIFY(support::writeFile(path, before));
    {
        // The limit leaves 20 bytes beyond the existing file. That is fewer than one record line,
        // so the append stops partway through.
        FileSizeLimit limit(before.size() + 20);
        QVERIFY(limit.ok());
        const WriteResult result = appendRound(path, records::round(2, 2));
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(QDir::toNativeSeparators(path)) && result.error.contains(u"no room"_s),
                 qPrintable(result.error));
        QCOMPARE(support::readFile(path), before);
    }
    // Once the limit is gone, the same append leaves exactly `before` plus one whole line. Nothing
    // of the failed attempt remained in the file.
    QVERIFY(appendRound(path, records::round(2, 2)).ok());
    QCOMPARE(support::readFile(path), before + line(2));
}

void TestRoundHistory::badInput_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<std::int32_t>>("read");
    QTest::addColumn<int>("bad");

    const QList<std::int32_t> both{1, 2};
    // Putting each row's text between line(1) and line(2) also checks that the lines around a bad
    // one still read.
    const auto around = [](const QByteArray &middle) -> QByteArray { return Header + line(1) + middle + line(2); };
    QTest::newRow("garbage line") << around("hello, world\n") << both << 1;
    QTest::newRow("binary garbage") << around(QByteArray("\x80\xff\x01\x7f\xfe\n", 6)) << both << 1;
    // 10 << 20 is 10485760 bytes. The reader must skip the whole line as a single bad line and go
    // on.
    const QByteArray longLine = QByteArray(10 << 20, 'x') + '\n';
    QTest::newRow("a 10 MB line") << around(longLine) << both << 1;
    // A 10 MB first line is no header and counts as bad. The records after it still read, as in
    // the "no header" row.
    QTest::newRow("a 10 MB first line: no header") << longLine + line(1) + line(2) << both << 1;
    // Dropping everything after the last comma leaves 14 fields, one short.
    QTest::newRow("a missing column") << around(line(3).left(line(3).lastIndexOf(',')) + '\n') << both << 1;
    QTest::newRow("a column too many still reads")
        << around(line(3).chopped(1) + ",9\n") << QList<std::int32_t>{1, 3, 2} << 0;
    QTest::newRow("CRLF line ends") << QByteArray(Header + line(1) + line(2)).replace("\n", "\r\n") << both << 0;
    // The "\r\n" after line(1)'s own LF forms an empty line holding only a CR. Like a truly empty
    // line, it is neither read nor counted as bad.
    QTest::newRow("empty lines pass uncounted") << Header + "\n" + line(1) + "\r\n\n" + line(2) << both << 0;
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + Header + line(1) + line(2) << both << 0;
    QTest::newRow("the header again") << around(Header) << both << 1;
    QTest::newRow("only a header") << Header << QList<std::int32_t>{} << 0;
    QTest::newRow("empty file") << QByteArray() << QList<std::int32_t>{} << 0;
    QTest::newRow("no header") << line(1) + line(2) << both << 0;
    // An unreadable header counts as one bad line, and the records after it still read in the
    // columns as written.
    QTest::newRow("garbage header") << "foo;bar\n" + line(1) + line(2) << both << 1;
    QTest::newRow("header missing a column")
        << QByteArray(Header).replace("misses,", "") + line(1) + line(2) << both << 1;

    QTest::newRow("extra columns of a later version, quoted comma")
        << withExtraColumns({Header, line(1), line(2)}, "\"a, \"\"b\"\"\"") << both << 0;
    // Both record lines are rejected, not just ignored in their extra column: a NUL in any field
    // makes the whole line bad.
    QTest::newRow("NUL byte in an extra column")
        << withExtraColumns({Header, line(1), line(2)}, QByteArray("a\0b", 3)) << QList<std::int32_t>{} << 2;
    QTest::newRow("columns found by name in any order") << reversedColumns({Header, line(1), line(2)}) << both << 0;

    // Replacing every comma with "," between quotes, and quoting the two ends, wraps each field of
    // line(3) in quotes. Quoted fields read as their content.
    QTest::newRow("quoted fields") << around(QByteArray("\"" + line(3).chopped(1) + "\"\n").replace(",", "\",\""))
                                   << QList<std::int32_t>{1, 3, 2} << 0;
    const struct {
        const char *name;
        int column;
        QByteArray value;
    } fields[] = {
        {"quote never closed", SpeedColumn, "\"Slow"},
        {"quote inside a field", SpeedColumn, "Sl\"ow"},
        {"text after a closing quote", SpeedColumn, "\"Slow\"x"},
        {"doubled quote in a word", SpeedColumn, "\"Sl\"\"ow\""},
        {"speed unknown", SpeedColumn, "Turbo"},
        {"speed in lower case", SpeedColumn, "slow"},
        {"end unknown", EndColumn, "timeout"},
        {"30 February", EndedColumn, "2026-02-30T09:15:02+01:00"},
        {"hour 24", EndedColumn, "2026-12-13T24:00:00+01:00"},
        {"offset over 14 hours", EndedColumn, "2026-12-13T09:15:02+15:00"},
        {"no offset", EndedColumn, "2026-12-13T09:15:02"},
        {"milliseconds", EndedColumn, "2026-12-13T09:15:02.120+01:00"},
        {"score with +", ScoreColumn, "+5"},
        {"score with a space", ScoreColumn, " 5"},
        {"score with an exponent", ScoreColumn, "1e3"},
        {"score over 32 bits", ScoreColumn, "2147483648"},
        {"empty score", ScoreColumn, ""},
        {"bonus over 60 s at Fast", BonusColumn, "30001"},
        {"negative bonus", BonusColumn, "-1"},
        {"61 seconds", SecondsColumn, "61"},
        {"five black hits", BlackColumn, "5"},
        {"negative red hits", BlackColumn + 4, "-1"},
        {"negative misses", MissesColumn, "-1"},
        {"accuracy over 100", AccuracyColumn, "100.1"},
        {"accuracy empty after clicks", AccuracyColumn, ""},
        {"accuracy with a comma", AccuracyColumn, "70,0"},
        {"shortest gap above the mean", ShortestGapColumn, "2501"},
        {"gap empty after 14 hits", MeanGapColumn, ""},
    };
    for (const auto &[name, column, value] : fields)
        QTest::newRow(name) << around(lineWith(3, column, value)) << both << 1;
    // counted leaves both gap fields empty. chopped(2) removes the final comma and the LF, and
    // "5,5" then fills both gaps. A single hit has no gap, so the line must be rejected.
    QByteArray oneHit = recordLine(counted({0, 0, 0, 0, 1}, 0)).chopped(2) + "5,5\n";
    QTest::newRow("gaps after a single hit") << around(oneHit) << both << 1;
    // ",0,,," is the misses of 0 followed by the empty accuracy and gaps. The replacement gives an
    // accuracy to a round with no click.
    QTest::newRow("accuracy without a click")
        << around(recordLine(counted({0, 0, 0, 0, 0}, 0)).replace(",0,,,", ",0,0.0,,")) << both << 1;
}

void TestRoundHistory::badInput()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<std::int32_t>, read);
    QFETCH(int, bad);

    const QString path = m_dir.filePath(u"bad.csv"_s);
    const History history = writeAndRead(path, file);
    QCOMPARE(scores(history.records), read);
    // Each record read must equal the one its line was made from, not just match its score.
    for (const RoundRecord &record : history.records)
        QCOMPARE(record, records::round(record.score, record.score));
    QCOMPARE(history.badLines, bad);
    QVERIFY(history.error.isEmpty());
    QCOMPARE(support::readFile(path), file); // reading never writes
}

void TestRoundHistory::keepsTheLast_data()
{
    QTest::addColumn<qsizetype>("keep");
    QTest::addColumn<int>("first");

    // With keep 10 of scores 1 to 25, the records read start at 16. With keep 0, first is 26, and
    // rounds.mid(25) is empty.
    QTest::newRow("the last 10 of 25") << qsizetype(10) << 16;
    QTest::newRow("all 25") << qsizetype(25) << 1;
    QTest::newRow("more than there are") << qsizetype(100) << 1;
    QTest::newRow("none") << qsizetype(0) << 26;
}

void TestRoundHistory::keepsTheLast()
{
    QFETCH(qsizetype, keep);
    QFETCH(int, first);

    const QString path = m_dir.filePath(u"many.csv"_s);
    QList<RoundRecord> rounds;
    for (int score = 1; score <= 25; ++score)
        rounds << records::round(score, score);
    QVERIFY(writeHistory(rounds, path).ok());
    // The second argument limits the result to the last `keep` records of the file.
    const History history = readHistory(path, keep);
    QCOMPARE(history.records, rounds.mid(first - 1));
    QCOMPARE(history.badLines, 0);
}

void TestRoundHistory::exportCopiesEveryByte_data()
{
    QTest::addColumn<QByteArray>("file");

    // These bytes hold lines the reader rejects or cannot read whole. The export must still copy
    // them unchanged.
    QTest::newRow("bad lines, a later version's columns, a line cut off")
        << withExtraColumns({Header, line(1), line(2)}, "n") + "hello, world\n" + QByteArray("\0\xff\n", 3)
            + line(3).left(30);
    QTest::newRow("CRLF line ends and a byte-order mark")
        << "\xEF\xBB\xBF" + QByteArray(Header + line(1) + line(2)).replace("\n", "\r\n");
    QTest::newRow("a 10 MB line") << Header + line(1) + QByteArray(10 << 20, 'x') + '\n' + line(2);
    QTest::newRow("only a header") << Header;
    // Regression: the export wrote the rounds read, the last KeepRounds.
    QByteArray many = Header;
    // The loop runs KeepRounds + 1 times, one more than reading keeps, so an export rebuilt from
    // the rounds read would lose a line.
    for (qsizetype i = 0; i <= KeepRounds; ++i)
        many += line(1);
    QTest::newRow("more rounds than are kept in memory") << many;
}

// The export is the history file, byte for byte, over an earlier backup.
void TestRoundHistory::exportCopiesEveryByte()
{
    QFETCH(QByteArray, file);

    const QString history = m_dir.filePath(u"history.csv"_s);
    const QString backup = m_dir.filePath(u"backup.csv"_s);
    QVERIFY(support::writeFile(history, file));
    // The backup exists with other content, and the export must replace all of it.
    QVERIFY(support::writeFile(backup, Header + line(7)));
    const WriteResult result = exportHistory(history, backup);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(support::readFile(backup), file);
    QCOMPARE(support::readFile(history), file);
}

// A history that cannot be read exports nothing: the earlier backup stays,
// and the error says which file could not be read.
void TestRoundHistory::exportOfNoHistoryWritesNothing()
{
    QTemporaryDir dir;
    const QString backup = dir.filePath(u"backup.csv"_s);
    QVERIFY(support::writeFile(backup, Header + line(7)));
    const QString folder = dir.filePath(u"folder"_s);
    QVERIFY(QDir().mkpath(folder));
    // A missing file and a folder each fail. The error names the history path, and the backup
    // keeps its earlier bytes.
    for (const QString &history : {dir.filePath(u"missing.csv"_s), folder}) {
        const WriteResult result = exportHistory(history, backup);
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(QDir::toNativeSeparators(history)), qPrintable(result.error));
        QCOMPARE(support::readFile(backup), Header + line(7));
    }
    // Only the backup is in the directory, so no failed export left a temporary or partial file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"backup.csv"_s});
}

void TestRoundHistory::notARegularFile_data()
{
    QTest::addColumn<QString>("linkTo");
    // An empty linkTo makes the FIFO itself the history path. The other rows make rounds.csv a
    // symbolic link to the FIFO or to /dev/zero.
    QTest::newRow("a FIFO") << QString();
    QTest::newRow("a link to a FIFO") << u"fifo"_s;
    QTest::newRow("a link to /dev/zero") << u"/dev/zero"_s;
}

// A history that is no regular file reads as one that cannot be read, at
// once, and nothing is written to it or put in its place.
void TestRoundHistory::notARegularFile()
{
    QFETCH(QString, linkTo);

    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"fifo"_s);
    const support::Fifo pipe(fifo);
    QVERIFY(pipe.ok());
    const QString path = linkTo.isEmpty() ? fifo : dir.filePath(u"rounds.csv"_s);
    if (!linkTo.isEmpty()) QVERIFY(QFile::link(linkTo == u"fifo"_s ? fifo : linkTo, path));

    const History history = readHistory(path);
    QCOMPARE(history.records.size(), 0);
    // The error must name the path as given, the link in the link rows, and say it is not a
    // regular file.
    QVERIFY2(history.error.contains(QDir::toNativeSeparators(path)) && history.error.contains(u"not a regular file"_s),
             qPrintable(history.error));

    const QString backup = dir.filePath(u"backup.csv"_s);
    const QString good = dir.filePath(u"good.csv"_s);
    QVERIFY(support::writeFile(backup, Header + line(7)));
    QVERIFY(support::writeFile(good, Header + line(1)));
    // An append to the history and an export from it must both fail with the same error.
    QList<WriteResult> results{appendRound(path, records::round()), exportHistory(path, backup)};
    // Never a save over a device in a test: a broken one run as root would
    // put a file in the device's place.
    if (linkTo != u"/dev/zero"_s) results << exportHistory(good, path) << clearHistory(path);
    for (const WriteResult &result : results) {
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(QDir::toNativeSeparators(path))
                     && result.error.contains(u"not a regular file"_s),
                 qPrintable(result.error));
    }
    QCOMPARE(support::readFile(backup), Header + line(7));
    // Nothing was written to the FIFO, and it is still in place.
    QVERIFY(!pipe.written());
    QVERIFY(pipe.intact());
    // A link row must still have a link at the path: no writer put a file in its place.
    QCOMPARE(QFileInfo(path).isSymLink(), !linkTo.isEmpty());
}

QTEST_GUILESS_MAIN(TestRoundHistory)
#include "tst_roundhistory.moc"
