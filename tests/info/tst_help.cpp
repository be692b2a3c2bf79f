// The help window: its frame and text area, the help text with its fixed
// heading places, the bold blue headings, the hidden selection probe and the
// selection hidden while the window is inactive.
#include "shell/menubars.h"
#include "i18n/language.h"
#include "info/help.h"
#include "tests/support/messagebox.h"
#include "tests/support/windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Where the credit line starts: "Icon Credit" sits at 909, so 909 + 11 letters + the colon + two
// carriage returns = 923.
constexpr int TextBeforeCredit = 923;

// The format of the character at `position` of the text area; a paragraph
// break has its paragraph's format.
QTextCharFormat formatAt(QTextEdit *edit, int position)
{
    const QTextBlock block = edit->document()->findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(position)) return fragment.charFormat();
    }
    return block.charFormat();
}

// Whether the text area's visible part shows any pixel of `color`.
bool shows(QTextEdit *edit, const QColor &color)
{
    const QImage image = edit->viewport()->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color) return true;
        }
    }
    return false;
}

// Whether `position` falls in the half-open range [offset, offset + length) of any heading, so the
// colon after a heading is outside it.
bool inHeading(int position)
{
    const auto headings = Help::headings();
    return std::any_of(headings.cbegin(), headings.cend(), [position](const Help::Heading &h) {
        return position >= h.offset && position < h.offset + h.length;
    });
}

} // namespace

// Each slot is run by QtTest in declaration order, and `cleanup` runs after each one.
class TestHelp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void window();
    void textArea();
    void textUpToCreditLine();
    void englishText();
    void headingPlaces_data();
    void headingPlaces();
    void headingsBoldBlueAndNothingElse();
    void headingsInAnotherLanguage_data();
    void headingsInAnotherLanguage();
    void opensWithCaretAtStart();
    void everyWindowStartsWithTheHelpText();
    void probeReportsSelection_data();
    void probeReportsSelection();
    void selectionHiddenWhileInactive();
};

// Closes any help window a test left open, so that every test starts with a new window and none is
// left over when the run ends.
void TestHelp::cleanup()
{
    if (Help *help = Help::existing()) help->Close();
    VERIFY_NO_WINDOW_LEFT();
}

void TestHelp::window()
{
    Help *help = Help::instance();
    QVERIFY(help->isVisible());
    QCOMPARE(help->objectName(), u"Help"_s);
    QCOMPARE(help->windowTitle(), u"Tarvolen Help"_s);
    QCOMPARE(help->findChild<QWidget *>(u"content"_s)->size(), QSize(340, 315));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(help->minimumSize(), help->maximumSize());
    QVERIFY(help->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(help->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    auto *bar = help->findChild<MenuBar2 *>();
    QVERIFY(bar);
    // The menu bar in the help window must be the shared instance, not a separate copy.
    QCOMPARE(bar, MenuBar2::instance());
}

void TestHelp::textArea()
{
    QTextEdit *area = Help::instance()->TextArea1;
    QCOMPARE(area->objectName(), u"TextArea1"_s);
    QCOMPARE(area->geometry(), QRect(20, 20, 300, 275));
    QVERIFY(!area->isReadOnly());
    QVERIFY(area->acceptRichText());
    QVERIFY(area->tabChangesFocus());
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    QVERIFY(area->verticalScrollBar()->maximum() > 0); // the text is longer than the area
    QVERIFY(!area->font().bold());
}

void TestHelp::textUpToCreditLine()
{
    const QString text = helpText();
    const QString lastHeading = u"Icon Credit:\r\r"_s;
    QCOMPARE(text.indexOf(lastHeading) + lastHeading.size(), TextBeforeCredit);
    // The credit is everything from 923 up to the next carriage return. This requires a return
    // after it, which the heading that follows supplies.
    const QString credit = text.mid(TextBeforeCredit, text.indexOf(u"\r"_s, TextBeforeCredit) - TextBeforeCredit);
    QVERIFY(!credit.isEmpty());
    QVERIFY(!credit.contains(u'\r') && !credit.contains(u'\n'));
    QVERIFY(credit.contains(u"Tarvolen team"_s));
    // fourteen paragraphs, then two headings, each with a paragraph
    QCOMPARE(text.count(u"\r\r"_s), 17);
    // `section(..., -1)` is the text after the last double return. So Throughput must be the last
    // heading, and its paragraph ends the text with no break after it.
    QVERIFY(text.endsWith(u"\r\rThroughput:\r\r"_s + text.section(u"\r\r"_s, -1)));
    // No triple return means no empty paragraph anywhere.
    QVERIFY(!text.contains(u"\r\r\r"_s));
    QVERIFY(!text.contains(u'\n'));

    // In the text area each carriage return is one paragraph break, so the
    // places in the text are the places in the area.
    QTextDocument *doc = Help::instance()->TextArea1->document();
    // A QTextDocument always holds one final paragraph separator, hence the minus one.
    QCOMPARE(doc->characterCount() - 1, text.size());
    QCOMPARE(doc->blockCount(), text.count(u'\r') + 1);
    QCOMPARE(doc->toPlainText(), QString(text).replace(u'\r', u'\n'));
}

// Built from its translatable sections, the English text is still the
// game's own, character for character.
void TestHelp::englishText()
{
    QCOMPARE(
        helpText(),
        u"Introduction:\r\r"
        u"Tarvolen was developed to help Users have some fun while practicing their mouse skills.  "
        u"Each play gives the User sixty seconds to eliminate twenty moving targets by clicking on them.\r\r"
        u"Speed Options:\r\r"
        u"There are three speed options:  Slow, Medium and Fast.  The faster the speed and the smaller "
        u"the target, the more difficult it is to eliminate a target and the higher the awarded points.\r\r"
        u"Points:\r\r"
        u"Besides getting points for eliminating a target, you are awarded bonus points if you eliminate "
        u"all targets before your time runs out.  Each mouse click costs 10 points (ammo charge).\r\r"
        u"High Scores:\r\r"
        u"The Game Scores Window saves the top 10 (positive) scores, sorted by points.  "
        u"The player's name, score, bonus points, and speed are saved.\r\r"
        u"Sound:\r\r"
        u"Sound can be turned on/off from the menu bar.\r\r"
        u"Saved Data:\r\r"
        u"Window location, speed setting and high scores are saved automatically between sessions.\r\r"
        u"Icon Credit:\r\r"
        u"The game and its application icon were made by the Tarvolen team.\r\r"
        u"Pause and Settings:\r\r"
        u"P, the Pause key or Pause in the File menu holds a round where it stands; the same again goes on.  "
        u"Settings in the Edit menu offers colour-safe discs, in colours that stay apart for colour-blind "
        u"players and with a shape on each group, and auto-pause, which pauses a running round when the game "
        u"window loses the keyboard; neither changes the scoring.  For easier play the discs can be made up "
        u"to four times as large, and slower until they stand still; a round can last from 30 seconds to 10 "
        u"minutes, or be untimed and end when the field is clear; and misses can cost nothing.  These four "
        u"hold from the next round on, and a round played with any of them changed is assisted: it is kept in "
        u"the history but never enters the high scores.  Practice the Weak Spot in the File menu, or the "
        u"Statistics window's Practice button, starts a practice round at that speed, made from your last 100 "
        u"rounds: eight discs of the size you hit least often, starting where you miss most, and three of each "
        u"other size.  A practice round is assisted too, and the history marks it as practice.\r\r"
        u"Throughput:\r\r"
        u"Throughput, in the Statistics window, measures your aim in bits per second: how far each hit took the pointer, against how widely your clicks spread about the discs' centres, divided by the time it took.  Moving faster and landing closer to the centre both raise it, so it shows progress that the score alone can hide; a round needs three hits for a figure."_s);
}

void TestHelp::headingPlaces_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("offset");

    const char *headings[] = {"Introduction", "Speed Options",      "Points",    "High Scores", "Sound", "Saved Data",
                              "Icon Credit",  "Pause and Settings", "Throughput"};
    // Offsets in the same order as the names. Each offset is the first character of the heading's
    // name.
    const int offsets[] = {0, 200, 404, 597, 751, 806, 909, 990, 2080};
    for (int row = 0; row < 9; ++row)
        QTest::newRow(headings[row]) << row << QString::fromLatin1(headings[row]) << offsets[row];
}

void TestHelp::headingPlaces()
{
    QFETCH(int, row);
    QFETCH(QString, heading);
    QFETCH(int, offset);
    const Help::Heading place = Help::headings()[row];
    QCOMPARE(place.offset, offset);
    QCOMPARE(place.length, heading.size());
    // `length + 3` covers the name, its colon and the two returns after it.
    QCOMPARE(helpText().mid(place.offset, place.length + 3), heading + u":\r\r"_s);
    // Every heading after the first follows a blank line, that is, two returns.
    QVERIFY(place.offset == 0 || helpText().mid(place.offset - 2, 2) == u"\r\r"_s);
}

void TestHelp::headingsBoldBlueAndNothingElse()
{
    QTextEdit *area = Help::instance()->TextArea1;
    // Every position except the document's trailing separator.
    const int length = area->document()->characterCount() - 1;
    int boldBlue = 0;
    for (int position = 0; position < length; ++position) {
        const QTextCharFormat format = formatAt(area, position);
        const bool heading = inHeading(position);
        const QByteArray where = "at " + QByteArray::number(position);
        // Bold exactly where a heading is, and nowhere else.
        QVERIFY2((format.fontWeight() == QFont::Bold) == heading, where.constData());
        if (heading) {
            QVERIFY2(format.foreground().color() == QColor(0, 0, 255), where.constData());
            ++boldBlue;
        } else {
            // Plain text may leave the foreground unset, or set it to black; any other colour
            // fails.
            QVERIFY2(!format.hasProperty(QTextFormat::ForegroundBrush)
                         || format.foreground().color() == QColor(Qt::black),
                     where.constData());
        }
    }
    // 96, the sum of the nine heading lengths, so that every heading character was seen bold and
    // blue.
    QCOMPARE(boldBlue, 12 + 13 + 6 + 11 + 5 + 10 + 11 + 18 + 10);
}

void TestHelp::headingsInAnotherLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("colon"); // as the language writes it after a heading

    QTest::newRow("German") << u"de"_s << u"Einleitung"_s << u":"_s;
    QTest::newRow("French") << u"fr"_s << u"Introduction"_s << u"\u00a0:"_s;
}

// The heading places follow the translated text; the highlight leaves out
// the colon, whatever the language puts before it.
void TestHelp::headingsInAnotherLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, first);
    QFETCH(QString, colon);

    // The translation is held until the end of the function, so helpText() and headings() below
    // are read in that language.
    const i18n::Translation translation({language});
    const QString text = helpText();
    const auto places = Help::headings();
    QCOMPARE(text.mid(places[0].offset, places[0].length), first);
    QTextEdit *area = Help::instance()->TextArea1;
    for (const Help::Heading &place : places) {
        // After each heading comes the language's own colon (French puts a no-break space before
        // it), then two returns.
        QCOMPARE(text.mid(place.offset + place.length, colon.size() + 2), colon + u"\r\r"_s);
        QCOMPARE(formatAt(area, place.offset).fontWeight(), int(QFont::Bold));
        // The character right after the heading is the colon or its space, and it must stay normal
        // weight.
        QCOMPARE(formatAt(area, place.offset + place.length).fontWeight(), int(QFont::Normal));
    }
}

void TestHelp::opensWithCaretAtStart()
{
    const QTextCursor cursor = Help::instance()->TextArea1->textCursor();
    QCOMPARE(cursor.position(), 0);
    QVERIFY(!cursor.hasSelection());
}

void TestHelp::everyWindowStartsWithTheHelpText()
{
    QTextEdit *area = Help::instance()->TextArea1;
    // Edits the text, then closes the window, to show that the edit does not carry over.
    area->setPlainText(u"edited"_s);
    Help::instance()->Close();
    // Pending deferred deletions run here, before the window is asked for again, so the checks
    // below judge the window that follows the edited one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    area = Help::instance()->TextArea1;
    QCOMPARE(area->document()->characterCount() - 1, helpText().size());
    // 200 is the start of "Speed Options", so it is bold again without any edit.
    QCOMPARE(formatAt(area, 200).fontWeight(), int(QFont::Bold));
    // The highlight is part of the opening text, not an edit to undo.
    QVERIFY(!area->document()->isUndoAvailable());
}

void TestHelp::probeReportsSelection_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("message");

    // 13 is the length of "Speed Options", selected from 200.
    QTest::newRow("Speed Options selected") << 200 << 213 << "Start: 200 Length: 13";
    // The anchor is after the position, but the report still gives the lower end as the start and
    // a positive length.
    QTest::newRow("selected backwards") << 213 << 200 << "Start: 200 Length: 13";
    QTest::newRow("caret only") << 0 << 0 << "Start: 0 Length: 0";
}

void TestHelp::probeReportsSelection()
{
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, message);

    Help *help = Help::instance();
    QPushButton *probe = help->PushButton1;
    QCOMPARE(probe->objectName(), u"PushButton1"_s);
    // The probe is hidden, lies outside the content area, has no label and is not the default
    // button, so the player has no way to reach it.
    QVERIFY(!probe->isVisible());
    QVERIFY(!help->findChild<QWidget *>(u"content"_s)->rect().intersects(probe->geometry()));
    QVERIFY(probe->text().isEmpty());
    QVERIFY(!probe->isDefault());

    QTextCursor cursor = help->TextArea1->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    help->TextArea1->setTextCursor(cursor);

    QString shown;
    // Answers the message box the probe opens: it records the box's text and presses OK.
    const NextMessageBox answer([&shown](QMessageBox *box) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    probe->click();
    QCOMPARE(shown, message);
}

void TestHelp::selectionHiddenWhileInactive()
{
    Help *help = Help::instance();
    QTextEdit *area = help->TextArea1;
    // Highlight colours depend on whether the window is active, so the test waits for activation
    // before grabbing pixels.
    QApplication::setActiveWindow(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTextCursor cursor = area->textCursor();
    cursor.setPosition(0);
    // 40 characters: the 15 of "Introduction:" with its two returns, and 25 of the first
    // paragraph.
    cursor.setPosition(40, QTextCursor::KeepAnchor); // "Introduction" and plain text after it
    area->setTextCursor(cursor);
    const QPalette palette = area->palette();
    const QColor active = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor inactive = palette.color(QPalette::Inactive, QPalette::Highlight);
    // While the window is active, the selection is painted in the palette's active highlight
    // colour.
    QVERIFY(shows(area, active));

    // Another window active: the text is drawn as if nothing were selected,
    // the heading still blue, while the selection itself stays.
    QWidget other;
    other.setObjectName(u"Other"_s);
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!help->isActiveWindow());
    // Neither highlight colour may be painted, not even the inactive one a text edit would
    // normally use.
    QVERIFY(!shows(area, active));
    QVERIFY(!shows(area, inactive));
    QVERIFY(shows(area, QColor(0, 0, 255)));
    // Each paragraph break in a selection counts as one character, so 40 positions give 40
    // characters.
    QCOMPARE(area->textCursor().selectedText().size(), 40);

    other.close();
    QApplication::setActiveWindow(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    // Once the window is active again, the highlight comes back, because the selection was kept.
    QVERIFY(shows(area, active));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
