// The text functions: 1-based positions, letter case ignored, lenient numbers.
#include "ui/text.h"

#include <QTest>

#include <limits>

using namespace ui;

class TestText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void inStr_data();
    void inStr();
    void mid_data();
    void mid();
    void nthField_data();
    void nthField();
    void val_data();
    void val();
    void strAndEquality();
    void toInt32_data();
    void toInt32();
};

// InStr returns the 1-based position of find in source, or 0 when it is absent. For example, in
// "a,b,c" from start 3, character 3 is 'b' and the next comma is at 4.
void TestText::inStr_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("expected");

    QTest::newRow("first character") << 1 << "#Sound True"
                                     << "#" << 1;
    QTest::newRow("ignores letter case") << 1 << "<currentversion>1"
                                         << "<CurrentVersion>" << 1;
    QTest::newRow("not found") << 1 << "abc"
                               << "x" << 0;
    QTest::newRow("from a later start") << 3 << "a,b,c"
                                        << "," << 4;
    QTest::newRow("start past the end") << 9 << "abc"
                                        << "c" << 0;
    QTest::newRow("start before 1 counts as 1") << -4 << "abc"
                                                << "a" << 1;
    // An empty find matches at once, so its position is the start itself.
    QTest::newRow("empty find is found at start") << 2 << "abc"
                                                  << "" << 2;
    QTest::newRow("empty source") << 1 << ""
                                  << "a" << 0;
}

void TestText::inStr()
{
    QFETCH(int, start);
    QFETCH(QString, source);
    QFETCH(QString, find);
    QFETCH(int, expected);
    QCOMPARE(InStr(start, source, find), expected);
    // The overload without a start begins at 1, so it is checked only on the rows that start at 1.
    if (start == 1) QCOMPARE(InStr(source, find), expected);
}

// Mid's start is 1-based. "#MySpeed Fast" from 2 for 7 takes characters 2 to 8, "MySpeed"; from 10
// with no length it takes the rest, "Fast".
void TestText::mid_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");

    QTest::newRow("middle") << "#MySpeed Fast" << 2 << 7 << "MySpeed";
    QTest::newRow("to the end without length") << "#MySpeed Fast" << 10 << -1 << "Fast";
    QTest::newRow("length past the end") << "abc" << 2 << 10 << "bc";
    QTest::newRow("start past the end") << "abc" << 4 << 1 << "";
    QTest::newRow("zero length") << "abc" << 1 << 0 << "";
    QTest::newRow("negative length gives nothing") << "abc" << 2 << -5 << "";
    QTest::newRow("start 0 counts as 1") << "abc" << 0 << 2 << "ab";
}

void TestText::mid()
{
    QFETCH(QString, source);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, expected);
    // -1 in the table stands for "no length given".
    QCOMPARE(length == -1 ? Mid(source, start) : Mid(source, start, length), expected);
}

// Fields are counted from 1, and empty fields count. "\t0\t\t" splits into "", "0", "", "", which
// is four fields, so field 5 and field 0 come out empty.
void TestText::nthField_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first") << "50,20"
                           << "," << 1 << "50";
    QTest::newRow("second") << "50,20"
                            << "," << 2 << "20";
    QTest::newRow("missing field is empty") << "120"
                                            << "," << 2 << "";
    QTest::newRow("empty fields count") << "\t0\t\t"
                                        << "\t" << 2 << "0";
    QTest::newRow("last empty field") << "\t0\t\t"
                                      << "\t" << 4 << "";
    QTest::newRow("past the last field") << "\t0\t\t"
                                         << "\t" << 5 << "";
    QTest::newRow("field 0 is empty") << "a.b"
                                      << "." << 0 << "";
    // The separator is matched ignoring letter case, so "xy" splits "aXYbXYc" into "a", "b" and
    // "c".
    QTest::newRow("multi-character separator") << "aXYbXYc"
                                               << "xy" << 3 << "c";
}

void TestText::nthField()
{
    QFETCH(QString, source);
    QFETCH(QString, separator);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(NthField(source, separator, n), expected);
}

// Val reads the longest number at the start of the text after blanks and gives 0 when there is
// none. In "0.9.9" the second dot ends it at 0.9, and in "2em" an e with no digits after it is not
// an exponent.
void TestText::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("integer") << "1200" << 1200.0;
    QTest::newRow("negative") << "-10" << -10.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("leading number of a text") << "12abc" << 12.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("one blank") << " " << 0.0;
    QTest::newRow("leading blanks skipped") << "  7" << 7.0;
    QTest::newRow("fraction") << "1.5x" << 1.5;
    QTest::newRow("version field stops at dot") << "0.9.9" << 0.9;
    QTest::newRow("exponent") << "2e3" << 2000.0;
    QTest::newRow("e without digits is not an exponent") << "2em" << 2.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("dot alone") << "." << 0.0;
    // An overflowing exponent gives an infinity with the number's sign rather than 0 or a failure.
    QTest::newRow("too large: an infinity of its sign") << "-1e400" << -std::numeric_limits<double>::infinity();
    // Regression: a number too close to 0 for a double read as an infinity.
    QTest::newRow("too small: 0") << "42222222e-22222" << 0.0;
    QTest::newRow("too small and negative: 0") << "-1e-400" << 0.0;
}

void TestText::val()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Val(text), expected);
}

// Str writes the plain digits with a sign only when negative. textEquals ignores letter case but
// not blanks, so " Yes" differs from "Yes".
void TestText::strAndEquality()
{
    QCOMPARE(Str(0), u"0");
    QCOMPARE(Str(-10), u"-10");
    QCOMPARE(Str(16000), u"16000");
    QVERIFY(textEquals(u"fast", u"Fast"));
    QVERIFY(textEquals(u"YES", u"yes"));
    QVERIFY(!textEquals(u" Yes", u"Yes"));
    QCOMPARE(Lowercase(u"Window1Position"), u"window1position");
}

// toInt32 truncates toward zero, so -3.7 gives -3. Values outside int, infinity included, are
// clamped to the nearest end of the range.
void TestText::toInt32_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("in range") << 120.0 << 120;
    QTest::newRow("fraction toward zero") << -3.7 << -3;
    QTest::newRow("above the range") << 1e12 << std::numeric_limits<int>::max();
    QTest::newRow("below the range") << -1e12 << std::numeric_limits<int>::min();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << std::numeric_limits<int>::max();
}

void TestText::toInt32()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(ui::toInt32(value), expected);
}

QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
