// The feed without a window: reading elements, comparing versions and
// judging whole replies.
#include "update/feed.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(feed::Version)

class TestFeed : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest runs each of these slots once per row of the `_data` slot with the same name. The
    // row's columns are read back by name with QFETCH, so a column's name and type must match in
    // both slots.
    void returnValue_data();
    void returnValue();
    void versions_data();
    void versions();
    void evaluate_data();
    void evaluate();
    void shownText_data();
    void shownText();
    void shownTextKeepsCharactersWhole();
    void breakableText_data();
    void breakableText();
};

// Each row checks two functions at once. `expected` is what returnValue gives back, and `present`
// is whether hasElement finds a complete element; both give nothing when the element is
// incomplete.
void TestFeed::returnValue_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("present");

    const QString doc = u"<?xml version=\"1.0\"?>\n<Feed>\n<Free>No</Free>\n"
                        u"<CurrentVersion>2.1.0</CurrentVersion>\n<Description>Faster.</Description>\n</Feed>\n"_s;
    QTest::newRow("in a document") << doc << u"CurrentVersion"_s << u"2.1.0"_s << true;
    QTest::newRow("any order") << doc << u"Free"_s << u"No"_s << true;
    // Tag names match without regard to case, even when the opening and closing tags differ in
    // case from each other.
    QTest::newRow("tags in lower case") << u"<currentversion>1.2</CURRENTVERSION>"_s << u"CurrentVersion"_s << u"1.2"_s
                                        << true;
    // The value is handed back exactly as written: entities stay encoded, nested markup stays, and
    // surrounding blanks and line breaks are kept.
    QTest::newRow("content literal") << u"<Description> a &amp; <b>b</b>\n</Description>"_s << u"Description"_s
                                     << u" a &amp; <b>b</b>\n"_s << true;
    // Here the two functions differ. The text is empty, yet the element counts as present, so
    // callers that must tell "empty" from "absent" need hasElement.
    QTest::newRow("empty element") << u"<Free></Free>"_s << u"Free"_s << QString() << true;
    // The value runs from the first opening tag to the first closing tag after it, so the second
    // Free element is never read.
    QTest::newRow("first element, next closing tag")
        << u"<Free>Yes</Free><Free>No</Free>"_s << u"Free"_s << u"Yes"_s << true;
    QTest::newRow("missing closing tag") << u"<Free>Yes"_s << u"Free"_s << QString() << false;
    // A closing tag counts only when it comes after an opening tag; one found earlier in the text
    // does not make the element present.
    QTest::newRow("closing tag only before opening tag") << u"</Free><Free>Yes"_s << u"Free"_s << QString() << false;
    // Guards against reading from the document's start when the opening
    // tag is absent: that would hand back a fragment of unrelated text.
    QTest::newRow("missing opening tag") << u"<Feed>some long text</Free>"_s << u"Free"_s << QString() << false;
    // A tag whose name only begins with the sought name is another element, so the value comes
    // from the later `<Free>`.
    QTest::newRow("longer name is another element")
        << u"<FreeX>1</FreeX><Free>2</Free>"_s << u"Free"_s << u"2"_s << true;
    QTest::newRow("non-ASCII") << u"<Description>Schneller – grün</Description>"_s << u"Description"_s
                               << u"Schneller – grün"_s << true;
}

// Both calls get the same content and name, so each row pins down the text and the presence rule
// together.
void TestFeed::returnValue()
{
    QFETCH(QString, content);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QFETCH(bool, present);
    QCOMPARE(feed::returnValue(content, name), expected);
    QCOMPARE(feed::hasElement(content, name), present);
}

// Which texts are versions, and which of them are newer than the running 1.0.0.
void TestFeed::versions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("newer");

    QTest::newRow("equal") << u"1.0.0"_s << true << false;
    // Missing fields read as 0. So "1.0" equals 1.0.0, and "1" does too, so neither is newer.
    QTest::newRow("missing bug field reads 0") << u"1.0"_s << true << false;
    QTest::newRow("major only") << u"1"_s << true << false;
    QTest::newRow("fourth field ignored") << u"1.0.0.7"_s << true << false;
    // Fields are compared as numbers: 01, 00 and 000 are 1, 0 and 0.
    QTest::newRow("numbers, not text") << u"01.00.000"_s << true << false;
    // Blanks, tabs and line breaks around the text are dropped; a blank inside it, as in the
    // "blank inside" row, makes it invalid.
    QTest::newRow("blanks around") << u" \t1.0.0\r\n"_s << true << false;
    QTest::newRow("older") << u"0.9.9"_s << true << false;
    // Fields are compared from the left and the first difference decides: 0 < 1 at major, so 99 in
    // the later fields never counts.
    QTest::newRow("older major, higher rest") << u"0.99.99"_s << true << false;
    QTest::newRow("newer bug") << u"1.0.1"_s << true << true;
    QTest::newRow("newer minor") << u"1.1"_s << true << true;
    QTest::newRow("newer major") << u"2.0.0"_s << true << true;
    // A 1 followed by 400 nines is beyond the range of any double, yet the text must still be
    // valid and newer than 1.0.0.
    QTest::newRow("number past any double") << u"1"_s + QString(400, u'9') << true << true;
    QTest::newRow("empty") << QString() << false << false;
    QTest::newRow("blanks only") << u" \n"_s << false << false;
    QTest::newRow("word") << u"abc"_s << false << false;
    // Only digits and dots are allowed; a suffix, a sign or commas make the whole text invalid,
    // not merely the field.
    QTest::newRow("suffix") << u"1.0.0-beta"_s << false << false;
    QTest::newRow("blank inside") << u"1.0 .1"_s << false << false;
    // Every field needs at least one digit, so an empty field between dots or at either end makes
    // the text invalid.
    QTest::newRow("empty field") << u"1..0"_s << false << false;
    QTest::newRow("trailing dot") << u"1."_s << false << false;
    QTest::newRow("leading dot") << u".1"_s << false << false;
    QTest::newRow("sign") << u"+1.0.0"_s << false << false;
    QTest::newRow("commas") << u"1,0,0"_s << false << false;
    // These are Arabic-Indic digits, which Unicode counts as digits; they are still rejected, so
    // only ASCII 0-9 count.
    QTest::newRow("digits of another script") << u"\u0661.\u0660.\u0660"_s << false << false;
}

void TestFeed::versions()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(bool, newer);
    QCOMPARE(feed::isVersion(text), valid);
    // isNewer is asked only for valid texts. The running version is given as a braced
    // feed::Version of major, minor and bug.
    if (valid) QCOMPARE(feed::isNewer(text, {1, 0, 0}), newer);
}

namespace {

// Builds the smallest feed evaluate accepts, with the three elements in a fixed order. Description
// defaults so that most rows only vary version and Free.
QByteArray feedBody(const QByteArray &version, const QByteArray &free, const QByteArray &description = "More targets.")
{
    return "<?xml version=\"1.0\"?><Update><CurrentVersion>" + version + "</CurrentVersion><Description>" + description
        + "</Description><Free>" + free + "</Free></Update>";
}

// The outcome as one comparable line.
QString describe(const feed::Outcome &outcome)
{
    // Checks the alternatives of the Outcome variant in turn. The final std::get is reached only
    // when the other three have been ruled out, and it throws if the outcome holds some
    // alternative not tested above.
    if (std::holds_alternative<feed::Silent>(outcome)) return u"silent"_s;
    if (std::holds_alternative<feed::Current>(outcome)) return u"current"_s;
    if (const auto *error = std::get_if<feed::Error>(&outcome)) return u"error "_s + QString::number(error->code);
    const auto &upgrade = std::get<feed::Upgrade>(outcome);
    // The free flag picks " free: " or " paid: ", so a wrong flag and a wrong description both
    // show in one QCOMPARE line.
    return u"upgrade "_s + upgrade.version + (upgrade.free ? u" free: "_s : u" paid: "_s) + upgrade.description;
}

} // namespace

void TestFeed::evaluate_data()
{
    // The columns fill a feed::Reply: the network error code, the HTTP status, whether the body
    // exceeded its size limit, and the body itself.
    QTest::addColumn<int>("networkError");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<bool>("tooLarge");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    QTest::newRow("current") << 0 << 200 << false << feedBody("1.0.0", "Yes") << u"current"_s;
    QTest::newRow("older is current") << 0 << 200 << false << feedBody("0.9.9", "Yes") << u"current"_s;
    // The version is trimmed before it is compared and also before it is reported: "\n 1.1\n"
    // comes back as "1.1".
    QTest::newRow("version in blanks") << 0 << 200 << false << feedBody("\n 1.1\n", "No")
                                       << u"upgrade 1.1 paid: More targets."_s;
    // A CurrentVersion element that is present but does not hold a valid version gives an error
    // carrying BadVersionCode.
    const QString badVersion = u"error "_s + QString::number(feed::BadVersionCode);
    QTest::newRow("empty version") << 0 << 200 << false << feedBody("", "Yes") << badVersion;
    QTest::newRow("version a word") << 0 << 200 << false << feedBody("abc", "Yes") << badVersion;
    QTest::newRow("version with a suffix") << 0 << 200 << false << feedBody("1.0.0-beta", "Yes") << badVersion;
    // Free is matched against "yes" without regard to case, but exactly otherwise: a leading blank
    // makes the upgrade paid.
    QTest::newRow("free Yes") << 0 << 200 << false << feedBody("1.1", "Yes") << u"upgrade 1.1 free: More targets."_s;
    QTest::newRow("free yes") << 0 << 200 << false << feedBody("1.1", "yes") << u"upgrade 1.1 free: More targets."_s;
    QTest::newRow("free YES") << 0 << 200 << false << feedBody("1.1", "YES") << u"upgrade 1.1 free: More targets."_s;
    QTest::newRow("paid No") << 0 << 200 << false << feedBody("1.1", "No") << u"upgrade 1.1 paid: More targets."_s;
    QTest::newRow("paid, blank before Yes")
        << 0 << 200 << false << feedBody("1.1", " Yes") << u"upgrade 1.1 paid: More targets."_s;
    // Without a Free element the upgrade is paid, and without a Description the description is
    // empty; no XML header or wrapping element is needed.
    QTest::newRow("paid, no Free element")
        << 0 << 200 << false << QByteArray("<CurrentVersion>2</CurrentVersion>") << u"upgrade 2 paid: "_s;
    QTest::newRow("description literal") << 0 << 200 << false << feedBody("1.1", "No", "<b>A</b> &amp; B")
                                         << u"upgrade 1.1 paid: <b>A</b> &amp; B"_s;
    QTest::newRow("UTF-8 description") << 0 << 200 << false << feedBody("1.1", "No", "gr\xc3\xbcn")
                                       << u"upgrade 1.1 paid: grün"_s;
    // An empty body with status 200 is silent rather than an error, so no message box follows.
    QTest::newRow("empty reply") << 0 << 200 << false << QByteArray() << u"silent"_s;
    // A 200 reply with no complete CurrentVersion element is an error whose code is the HTTP
    // status, 200.
    QTest::newRow("no feed in a page") << 0 << 200 << false << QByteArray("<html>Welcome</html>") << u"error 200"_s;
    QTest::newRow("version tag never closed")
        << 0 << 200 << false << QByteArray("<CurrentVersion>9.0.0") << u"error 200"_s;
    // A status other than 200 decides the code even when a network error is also set and the body
    // holds a valid feed: 203 with 404 gives error 404.
    QTest::newRow("not found page holding a feed") << 203 << 404 << false << feedBody("1.1", "Yes") << u"error 404"_s;
    QTest::newRow("server error, empty") << 401 << 500 << false << QByteArray() << u"error 500"_s;
    // With no status (0), the network error becomes the code.
    QTest::newRow("refused connection") << 1 << 0 << false << QByteArray() << u"error 1"_s;
    // With status 200 but a network error, the feed is ignored and the network error is reported.
    QTest::newRow("broken off after the status") << 2 << 200 << false << feedBody("1.1", "Yes") << u"error 2"_s;
    // An oversized body gives code 299, even though network error 5 is also set and the status is
    // 200.
    QTest::newRow("too large") << 5 << 200 << true << QByteArray() << u"error 299"_s;
}

void TestFeed::evaluate()
{
    QFETCH(int, networkError);
    QFETCH(int, httpStatus);
    QFETCH(bool, tooLarge);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    // Aggregate initialization, so the order must follow feed::Reply's fields: network error,
    // status, size flag, content.
    const feed::Reply reply{networkError, httpStatus, tooLarge, content};
    QCOMPARE(describe(feed::evaluate(reply, {1, 0, 0})), expected);
}

void TestFeed::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("short: whole") << u"New.\nFast."_s << u"New.\nFast."_s;
    QTest::newRow("exactly the length: whole") << u"abcdefghij"_s << u"abcdefghij"_s;
    // The ellipsis counts toward the limit: 11 characters become the first 9 plus one ellipsis, 10
    // in all.
    QTest::newRow("longer: cut") << u"abcdefghijk"_s << u"abcdefghi\u2026"_s;
    QTest::newRow("three lines: whole") << u"a\nb\nc"_s << u"a\nb\nc"_s;
    // With a limit of three lines, the text is cut at the third line break, and the ellipsis takes
    // the place of that break.
    QTest::newRow("fourth line: cut at the third break") << u"a\nb\nc\nd"_s << u"a\nb\nc\u2026"_s;
    QTest::newRow("empty") << QString() << QString();
}

// Ten characters, three lines.
void TestFeed::shownText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(feed::shownText(text, 10, 3), shown);
}

// Regression: a cut between the two halves of an emoji left half of it,
// which no font can show.
void TestFeed::shownTextKeepsCharactersWhole()
{
    // The emoji is two UTF-16 units. With a limit of 4, "ab😀cd" (6 units) keeps 3 units; the third
    // is the emoji's first half, so it is dropped, giving "ab…". "a😀cd" keeps a and both halves,
    // so the emoji stays whole.
    QCOMPARE(feed::shownText(u"ab\U0001F600cd"_s, 4, 5), u"ab\u2026"_s);
    QCOMPARE(feed::shownText(u"a\U0001F600cd"_s, 4, 5), u"a\U0001F600\u2026"_s);
}

void TestFeed::breakableText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Words no longer than the limit are left as they are; blanks, tabs and line breaks separate
    // words.
    QTest::newRow("short words stay") << u"abcd ef\ngh"_s << u"abcd ef\ngh"_s;
    // U+200B, a zero-width space, goes between each pair of characters of a long word, so a label
    // may wrap it anywhere without any visible mark.
    QTest::newRow("long word breaks anywhere") << u"abcde"_s << u"a\u200bb\u200bc\u200bd\u200be"_s;
    QTest::newRow("only the long word") << u"ab\tcdefg\nhi"_s << u"ab\tc\u200bd\u200be\u200bf\u200bg\nhi"_s;
    // Both words here are five UTF-16 units, over the limit of four, so they are broken; no U+200B
    // goes between an emoji's halves or between a letter and its combining accent.
    QTest::newRow("emoji kept whole") << u"a\U0001F600bc"_s << u"a\u200b\U0001F600\u200bb\u200bc"_s;
    QTest::newRow("accent kept with its letter") << u"e\u0301bcd"_s << u"e\u0301\u200bb\u200bc\u200bd"_s;
    QTest::newRow("empty") << QString() << QString();
}

// Words of more than four characters.
void TestFeed::breakableText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(feed::breakableText(text, 4), shown);
}

// A test main without widgets: the feed functions need only a core application.
QTEST_GUILESS_MAIN(TestFeed)
#include "tst_feed.moc"
