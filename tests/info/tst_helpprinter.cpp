// Printing the help: where the blocks break, the footers' places and texts
// on one, three and no pages of text, the printed PDF itself with each line
// on one page, the dialog's page range, copies and page order, and the help
// window closed afterwards in every case.
#include "info/help.h"
#include "info/helpprinter.h"
#include "info/printing/printtext.h"
#include "tests/support/windows.h"
#include "ui/menubar.h"
#include "ui/menuhandlers.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using info::FooterText;

namespace {

// A word of a printed PDF with its box in 1/72 inch from the page's top left.
struct Word {
    // Counted from 1: the first page tag raises it from 0.
    int page;
    QRectF box;
    QString text;
};

// Runs a poppler tool and returns its standard output. If the tool takes longer than 60 seconds or
// exits non-zero, it returns an empty string, which makes pdfPages give -1 and pdfWords give no
// words.
QString runPoppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString &path)
{
    const QString info = runPoppler(u"pdfinfo"_s, {path});
    // pdfinfo prints one "Pages:" line. Multiline mode lets `^` match at the start of that line.
    const auto match = QRegularExpression(u"^Pages:\\s+(\\d+)"_s, QRegularExpression::MultilineOption).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QList<Word> pdfWords(const QString &path)
{
    const QString xhtml = runPoppler(u"pdftotext"_s, {u"-bbox"_s, path, u"-"_s});
    static const QRegularExpression tag(
        uR"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    QList<Word> words;
    int page = 0;
    for (const auto &match : tag.globalMatch(xhtml)) {
        // An empty first capture means a page tag, so the words that follow belong to the next
        // page.
        if (match.captured(1).isEmpty()) {
            ++page;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        QString text = match.captured(5);
        text.replace(u"&apos;"_s, u"'"_s).replace(u"&quot;"_s, u"\""_s).replace(u"&lt;"_s, u"<"_s);
        // `&amp;` is decoded last, so "&amp;lt;" becomes "&lt;" and not "<".
        text.replace(u"&gt;"_s, u">"_s).replace(u"&amp;"_s, u"&"_s);
        words << Word{page, QRectF(topLeft, bottomRight), text};
    }
    return words;
}

// Paragraphs that each start with their number and wrap over a few lines:
// long enough a text that its layout is lazy, and pages break inside them.
QString numberedParagraphs(int count)
{
    QStringList paragraphs;
    for (int i = 1; i <= count; ++i) {
        paragraphs << QString::number(i)
                + u" targets drift across the grey field and bounce off its edges while the player"
                  u" clicks on them before the clock runs out, the smaller ones faster than the rest,"
                  u" and every click that misses costs ten points"_s;
    }
    // Each paragraph begins with its number, so the printed numbers show which paragraphs start on
    // which page.
    return paragraphs.join(u'\r');
}

// Short numbered rows of one line each, as paragraphs of their own or as the
// lines of a single paragraph, so that pages break inside it.
QString numberedRows(int count, QChar separator)
{
    // With the separator U+2028 (QChar::LineSeparator), the rows are line breaks inside one
    // paragraph; with '\r' they are separate paragraphs.
    QStringList rows;
    for (int i = 1; i <= count; ++i)
        rows << u"Row "_s + QString::number(i) + u" of the list"_s;
    return rows.join(separator);
}

// Splits on any Unicode white space, so line separators and paragraph breaks separate words just
// as they do in the PDF's word list.
QStringList wordsOf(const QString &text)
{
    static const QRegularExpression space(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
    return text.split(space, Qt::SkipEmptyParts);
}

bool isNumber(const QString &text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// The footers of a print of `pages` pages: those before the last stand at
// H - 16, the last page's at H.
QList<FooterText> expectedFooters(int pages, int H, const QString &stamp)
{
    QList<FooterText> footers;
    for (int page = 1; page <= pages; ++page) {
        // With pages = 3 and H = 700, pages 1 and 2 have their footers at 684 and page 3 at 700.
        const int y = page < pages ? H - 16 : H;
        // Two footers per page: "page N" at x 40 and the time stamp at x 100.
        footers << FooterText{page, 40, y, u"page "_s + QString::number(page)} << FooterText{page, 100, y, stamp};
    }
    return footers;
}

// Default keeps the printer's paper. Tiny is 288 by 72 points with no margins, too low for any
// text block.
enum class Paper { Default, A5, Landscape, Tiny };

// Counts how often a window of the given name is shown.
class ShowCount final : public QObject {
public:
    explicit ShowCount(QString name)
        : m_name(std::move(name))
    {
        // Filters events for the whole application, so Show events of windows that appear during
        // printing are seen. Destroying this object removes the filter.
        qApp->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && watched->objectName() == m_name) ++count;
        // Only counts, and always lets the event through.
        return false;
    }

private:
    QString m_name;
};

} // namespace

// Needed so that Paper can be a QTest data column.
Q_DECLARE_METATYPE(Paper)

class TestHelpPrinter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void footerStamp_data();
    void footerStamp();
    void blockEnds_data();
    void blockEnds();
    void printedPages_data();
    void printedPages();
    void pageSequence_data();
    void pageSequence();
    void printOptions_data();
    void printOptions();
    void cancelPrintsNothing_data();
    void cancelPrintsNothing();
    void unwritableOutputPrintsNothing();
    void printFromTheHelpWindowsOwnMenu();

private:
    // Answers the print dialog with "print" into `file`, on the paper given
    // and with the further choices `choose` makes; the printable area that
    // the print is laid out for lands in `area`.
    void answerDialog(const QString &file, Paper paper = Paper::Default,
                      const std::function<void(QPrinter &)> &choose = {});
    // The words of each page's block of text in a printed PDF, and the
    // footer's page number of each page.
    QList<QStringList> blockWords(const QString &file, QList<int> *footerPages) const;
    // Every PDF goes into the temporary folder, which is removed along with the test object.
    QString pdfPath(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    QTemporaryDir m_dir;
    // Set each time the dialog answer runs, so it always describes the most recent print.
    QRect m_area;
    // Number of numbered paragraphs that fill two pages and half of a third, measured in
    // initTestCase.
    int m_threePages = 0;
};

void TestHelpPrinter::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "poppler-utils is needed");
    QVERIFY(m_dir.isValid());

    // How many paragraphs a page holds here, for a text of three pages.
    const QString probe = pdfPath("probe.pdf");
    // The dialog hook must be set before printHelp(), which calls it.
    answerDialog(probe);
    Help::instance()->TextArea1->setPlainText(numberedParagraphs(400));
    QVERIFY(!info::printHelp().isEmpty());
    const QList<Word> words = pdfWords(probe);
    const int perPage = int(
        std::count_if(words.cbegin(), words.cend(), [](const Word &w) { return w.page == 1 && isNumber(w.text); }));
    QVERIFY(perPage > 4);
    QVERIFY(pdfPages(probe) > 3); // a long text is printed whole
    // With 10 per page this gives 25 paragraphs: two full pages and five paragraphs on a third.
    m_threePages = 2 * perPage + perPage / 2;
}

void TestHelpPrinter::cleanup()
{
    // Clears the dialog hook, so no later test prints through an answer left from an earlier one.
    info::setPrintDialog({});
    if (Help *help = Help::existing()) help->Close();
    VERIFY_NO_WINDOW_LEFT();
}

void TestHelpPrinter::answerDialog(const QString &file, Paper paper, const std::function<void(QPrinter &)> &choose)
{
    // Captures `this`, so m_area is written when printHelp() asks the dialog, and it is read after
    // the print.
    info::setPrintDialog([this, file, paper, choose](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        if (paper == Paper::A5) printer.setPageSize(QPageSize(QPageSize::A5));
        if (paper == Paper::Landscape) printer.setPageOrientation(QPageLayout::Landscape);
        if (paper == Paper::Tiny) {
            printer.setPageSize(QPageSize(QSizeF(288, 72), QPageSize::Point));
            // 72 points of height leave H = 72 - 24 = 48, and the block height H - 60 is -12.
            printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        }
        if (choose) choose(printer);
        m_area = printer.pageLayout().paintRectPoints();
        // True accepts the dialog. cancelPrintsNothing returns false instead.
        return true;
    });
}

QList<QStringList> TestHelpPrinter::blockWords(const QString &file, QList<int> *footerPages) const
{
    // The footer baselines, measured from the page top: H for the last page and H - 16 for the
    // others. A word is a footer word if either baseline runs through its box.
    const double H = m_area.top() + m_area.height() - 24;
    const auto onBaseline = [](const Word &word, double y) { return word.box.top() < y && y < word.box.bottom(); };
    QList<QStringList> pages(pdfPages(file));
    footerPages->fill(0, pages.size());
    QString previous;
    for (const Word &word : pdfWords(file)) {
        if (!onBaseline(word, H - 16) && !onBaseline(word, H))
            pages[word.page - 1] << word.text;
        else if (previous == u"page")
            (*footerPages)[word.page - 1] = word.text.toInt();
        previous = word.text;
    }
    return pages;
}

void TestHelpPrinter::footerStamp_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("stamp");

    QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates) << "2:07 PM, 3/5/24";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "14:07, 05.03.24";
}

void TestHelpPrinter::footerStamp()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, stamp);
    const QLocale before;
    QLocale::setDefault(locale);
    // Restores the default locale even if the comparison below fails and returns early.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    // The 30 seconds are not shown: the stamp gives hours and minutes only.
    QCOMPARE(info::footerStamp(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 30))), stamp);
}

void TestHelpPrinter::blockEnds_data()
{
    QTest::addColumn<QList<double>>("lineBottoms");
    QTest::addColumn<double>("height");
    QTest::addColumn<QList<double>>("ends");

    QTest::newRow("no lines") << QList<double>{} << 100.0 << QList<double>{};
    QTest::newRow("all in one block") << QList<double>{10, 20, 30} << 100.0 << QList<double>{30};
    QTest::newRow("a line ending at the block's foot stays in it")
        << QList<double>{50, 100, 150} << 100.0 << QList<double>{100, 150};
    QTest::newRow("a line that would be cut goes to the next block")
        << QList<double>{30, 60, 90, 120} << 100.0 << QList<double>{90, 120};
    QTest::newRow("three blocks") << QList<double>{40, 80, 120, 160, 200, 240} << 100.0 << QList<double>{80, 160, 240};
    QTest::newRow("a line taller than a block is cut at the block's foot")
        << QList<double>{30, 250, 280} << 100.0 << QList<double>{30, 130, 230, 280};
    QTest::newRow("no room for a block") << QList<double>{10} << 0.0 << QList<double>{};
    QTest::newRow("negative room") << QList<double>{10} << -24.0 << QList<double>{};
}

void TestHelpPrinter::blockEnds()
{
    QFETCH(QList<double>, lineBottoms);
    QFETCH(double, height);
    QFETCH(QList<double>, ends);
    QCOMPARE(info::blockEnds(lineBottoms, height), ends);
}

void TestHelpPrinter::printedPages_data()
{
    QTest::addColumn<bool>("windowOpen");
    QTest::addColumn<QString>("text"); // the open window's text
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<int>("pages"); // 0: more than one, as many as the text needs
    QTest::addColumn<bool>("printsText");

    const QChar lineBreak = QChar::LineSeparator;
    QTest::newRow("help window closed: its first text, one page") << false << QString() << Paper::Default << 1 << true;
    QTest::newRow("the player's edits are printed") << true << "Edited by the player" << Paper::Default << 1 << true;
    QTest::newRow("emptied text area: the footer alone") << true << "" << Paper::Default << 1 << false;
    QTest::newRow("three pages") << true << numberedParagraphs(m_threePages) << Paper::Default << 3 << true;
    QTest::newRow("landscape chosen in the dialog") << false << QString() << Paper::Landscape << 1 << true;
    QTest::newRow("paper too low for a block of text") << false << QString() << Paper::Tiny << 1 << false;
    // A line that ends a page is not in the next page's text as well.
    QTest::newRow("one-line paragraphs") << true << numberedRows(300, u'\r') << Paper::Default << 0 << true;
    QTest::newRow("breaks inside a paragraph of rows")
        << true << numberedRows(300, lineBreak) << Paper::Default << 0 << true;
    QTest::newRow("breaks inside a paragraph of rows, A5")
        << true << numberedRows(300, lineBreak) << Paper::A5 << 0 << true;
    QTest::newRow("breaks inside a paragraph of rows, landscape")
        << true << numberedRows(300, lineBreak) << Paper::Landscape << 0 << true;
    QTest::newRow("breaks inside wrapped paragraphs, A5")
        << true << numberedParagraphs(m_threePages) << Paper::A5 << 0 << true;
}

void TestHelpPrinter::printedPages()
{
    QFETCH(bool, windowOpen);
    QFETCH(QString, text);
    QFETCH(Paper, paper);
    QFETCH(int, pages);
    QFETCH(bool, printsText);

    const QString file = pdfPath("help.pdf");
    QFile::remove(file);
    answerDialog(file, paper);
    // With the window closed, printHelp() must build its own window, with the original help text.
    if (windowOpen) Help::instance()->TextArea1->setPlainText(text);

    const ShowCount helpShown(QStringLiteral("Help"));
    const QDateTime before = QDateTime::currentDateTime();
    const QList<FooterText> footers = info::printHelp();
    const QDateTime after = QDateTime::currentDateTime();

    // Whether the window was open or made for the print, no help window is left afterwards.
    QVERIFY(!Help::existing());
    // A help window made for the print alone never shows, not even briefly.
    if (!windowOpen) QCOMPARE(helpShown.count, 0);
    QVERIFY(!footers.isEmpty());
    const QString stamp = footers.constLast().text;
    // The stamp of a minute the print took, however long a busy machine made it.
    QStringList stamps;
    // One stamp for each minute between the start and the end of the print.
    for (QDateTime minute = before; minute <= after; minute = minute.addSecs(60))
        stamps << info::footerStamp(minute);
    // The end time is added on its own, because the minute steps can pass it: from 14:07:50 to
    // 14:08:10 the loop yields only 14:07:50.
    stamps << info::footerStamp(after);
    QVERIFY2(stamps.contains(stamp), qPrintable(stamp + u" not in "_s + stamps.join(u", "_s)));
    if (pages == 0) {
        pages = footers.constLast().page;
        QVERIFY(pages > 1);
    }
    // The text block starts 36 points in from the area's left and top. It is W - 36 wide (the
    // area's width less 72) and H - 60 high (the area's height less 84).
    const int W = m_area.width() - 36;
    const int H = m_area.height() - 24;
    QCOMPARE(footers, expectedFooters(pages, H, stamp));

    // The real PDF: its pages, the footers where they were drawn, the text
    // inside the block and each line in the text of exactly one page.
    QCOMPARE(pdfPages(file), pages);
    const QList<Word> words = pdfWords(file);
    const QRectF block(m_area.left() + 36, m_area.top() + 36, W - 36, H - 60);
    QStringList printed;
    QMap<int, QList<Word>> footerWords;
    for (const Word &word : words) {
        const QByteArray what = word.text.toUtf8() + " on page " + QByteArray::number(word.page);
        // Footer baseline for this word's page: H - 16 on all pages before the last, and H on the
        // last page.
        const double baseline = m_area.top() + (word.page < pages ? H - 16 : H);
        if (word.box.top() < baseline && baseline < word.box.bottom()) {
            QVERIFY2(word.box.height() < 30, what.constData()); // drawn in points, not printer dots
            footerWords[word.page] << word;
            continue;
        }
        // No line is cut by a block's edge.
        QVERIFY2(block.adjusted(-1, -1, 1, 1).contains(word.box), what.constData());
        printed << word.text.normalized(QString::NormalizationForm_KC); // ligatures as their letters
    }
    QCOMPARE(footerWords.size(), pages);
    for (auto it = footerWords.cbegin(); it != footerWords.cend(); ++it) {
        QStringList texts;
        for (const Word &word : *it)
            texts << word.text;
        QCOMPARE(texts.join(u' '), u"page "_s + QString::number(it.key()) + u' ' + stamp);
        // The first footer word, "page", starts at x 40.
        QCOMPARE(qRound(it->constFirst().box.left()), m_area.left() + 40);
        // Index 2 skips "page" and the number, so this is the first word of the stamp, at x 100.
        QCOMPARE(qRound(it->at(2).box.left()), m_area.left() + 100);
    }
    // If no text is printed the block is empty. Otherwise the PDF's words, in order, are the
    // source text's words, each printed once.
    QCOMPARE(printed, printsText ? wordsOf(windowOpen ? text : helpText()) : QStringList());
}

void TestHelpPrinter::pageSequence_data()
{
    QTest::addColumn<QPageRanges>("ranges");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<bool>("lastPageFirst");
    QTest::addColumn<QList<int>>("sequence");

    const auto range = [](int from, int to) {
        QPageRanges ranges;
        ranges.addRange(from, to);
        return ranges;
    };
    QPageRanges twoRanges = range(1, 1);
    twoRanges.addPage(3);

    QTest::newRow("all pages") << QPageRanges() << 1 << false << false << QList<int>{1, 2, 3};
    QTest::newRow("pages from 2 to 2") << range(2, 2) << 1 << false << false << QList<int>{2};
    // A range past the last page is clipped to the three pages.
    QTest::newRow("pages from 2 to 9") << range(2, 9) << 1 << false << false << QList<int>{2, 3};
    QTest::newRow("pages 1 and 3") << twoRanges << 1 << false << false << QList<int>{1, 3};
    QTest::newRow("range beyond the text") << range(4, 5) << 1 << false << false << QList<int>{};
    QTest::newRow("reverse order") << QPageRanges() << 1 << false << true << QList<int>{3, 2, 1};
    QTest::newRow("two copies collated") << QPageRanges() << 2 << true << false << QList<int>{1, 2, 3, 1, 2, 3};
    QTest::newRow("two copies not collated") << QPageRanges() << 2 << false << false << QList<int>{1, 1, 2, 2, 3, 3};
    // Pages 2 and 3, reversed to 3, 2, with the whole set printed once for each copy.
    QTest::newRow("range, copies and reverse order") << range(2, 3) << 2 << true << true << QList<int>{3, 2, 3, 2};
    QTest::newRow("no copies counts as one") << QPageRanges() << 0 << true << false << QList<int>{1, 2, 3};
}

void TestHelpPrinter::pageSequence()
{
    QFETCH(QPageRanges, ranges);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(bool, lastPageFirst);
    QFETCH(QList<int>, sequence);
    QCOMPARE(info::pageSequence(3, ranges, copies, collate, lastPageFirst), sequence);
}

void TestHelpPrinter::printOptions_data()
{
    QTest::addColumn<int>("from"); // 0: all pages
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<bool>("lastPageFirst");
    QTest::addColumn<QList<int>>("sequence");

    QTest::newRow("pages from 2 to 2") << 2 << 2 << 1 << false << false << QList<int>{2};
    QTest::newRow("the last page alone") << 3 << 3 << 1 << false << false << QList<int>{3};
    QTest::newRow("two copies collated") << 0 << 0 << 2 << true << false << QList<int>{1, 2, 3, 1, 2, 3};
    QTest::newRow("two copies not collated") << 0 << 0 << 2 << false << false << QList<int>{1, 1, 2, 2, 3, 3};
    QTest::newRow("reverse order") << 0 << 0 << 1 << false << true << QList<int>{3, 2, 1};
    QTest::newRow("range, copies and reverse order") << 1 << 2 << 2 << false << true << QList<int>{2, 2, 1, 1};
    QTest::newRow("range beyond the text: nothing printed") << 4 << 5 << 1 << false << false << QList<int>{};
}

void TestHelpPrinter::printOptions()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(bool, lastPageFirst);
    QFETCH(QList<int>, sequence);

    // The whole text once, to compare each page with.
    const QString text = numberedParagraphs(m_threePages);
    const QString whole = pdfPath("whole.pdf");
    answerDialog(whole);
    Help::instance()->TextArea1->setPlainText(text);
    // Three pages with two footers each. The window is closed afterwards, so the text is set again
    // below for the second print.
    QCOMPARE(info::printHelp().size(), 3 * 2);
    QList<int> wholeNumbers;
    const QList<QStringList> wholePages = blockWords(whole, &wholeNumbers);
    // Checks that m_threePages really gives three pages here.
    QCOMPARE(wholeNumbers, (QList<int>{1, 2, 3}));

    // The choices as the dialog leaves them in the printer.
    const QString file = pdfPath("options.pdf");
    QFile::remove(file);
    answerDialog(file, Paper::Default, [=](QPrinter &printer) {
        printer.setFromTo(from, to);
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        printer.setPageOrder(lastPageFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    });
    Help::instance()->TextArea1->setPlainText(text);
    const QList<FooterText> footers = info::printHelp();
    QVERIFY(!Help::existing());
    if (sequence.isEmpty()) {
        // A range that selects no page prints nothing, not even a file.
        QVERIFY(footers.isEmpty());
        QVERIFY(!QFile::exists(file));
        return;
    }

    // Each page with the text, the number and the footer's place it has in
    // the whole print.
    const int H = m_area.height() - 24;
    QList<FooterText> expected;
    const QList<FooterText> wholeFooters = expectedFooters(3, H, footers.constLast().text);
    for (const int page : sequence)
        expected << wholeFooters.mid(2 * (page - 1), 2);
    QCOMPARE(footers, expected);
    QList<int> numbers;
    const QList<QStringList> pages = blockWords(file, &numbers);
    QCOMPARE(numbers, sequence);
    for (qsizetype i = 0; i < sequence.size(); ++i)
        QCOMPARE(pages[i], wholePages[sequence[i] - 1]);
}

void TestHelpPrinter::cancelPrintsNothing_data()
{
    QTest::addColumn<bool>("windowOpen");
    QTest::newRow("help window open") << true;
    QTest::newRow("help window closed") << false;
}

void TestHelpPrinter::cancelPrintsNothing()
{
    QFETCH(bool, windowOpen);
    const QString file = pdfPath("cancelled.pdf");
    info::setPrintDialog([file](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        // False stands for Cancel in the dialog.
        return false;
    });
    if (windowOpen) Help::instance();
    QVERIFY(info::printHelp().isEmpty());
    // The dialog set an output file, but a cancelled print must not create it.
    QVERIFY(!QFile::exists(file));
    QVERIFY(!Help::existing());
}

void TestHelpPrinter::unwritableOutputPrintsNothing()
{
    // A folder whose parent is a regular file cannot be made, even by root.
    const QString blocker = pdfPath("blocker");
    // Creates `blocker` as an empty regular file.
    QFile(blocker).open(QIODevice::WriteOnly);
    answerDialog(blocker + u"/help.pdf"_s);
    // Printing fails because the path cannot be written. printHelp() then returns no footers and
    // still closes the window.
    QVERIFY(info::printHelp().isEmpty());
    QVERIFY(!Help::existing());
}

void TestHelpPrinter::printFromTheHelpWindowsOwnMenu()
{
    auto &handlers = ui::applicationMenuHandlers();
    // Registers a handler under the menu item's name. Triggering the item in the help window then
    // prints through printHelp().
    handlers.add(u"FilePrintHelp"_s, [] {
        info::printHelp();
        return true;
    });
    const QString file = pdfPath("from-menu.pdf");
    answerDialog(file);
    Help *help = Help::instance();
    QApplication::setActiveWindow(help);
    help->findChild<ui::MenuBar *>()->Child(u"FilePrintHelp"_s)->trigger();
    QCOMPARE(pdfPages(file), 1);
    // Printing from the window's own menu closes that window as well.
    QVERIFY(!Help::existing());
}

QTEST_MAIN(TestHelpPrinter)
#include "tst_helpprinter.moc"
