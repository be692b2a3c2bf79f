// The views of progress by day: the score by day and its words, the
// streaks sentence, the calendar's squares, its keyboard and what a screen
// reader hears, the empty history, and room for the texts in English and
// German at the size of the Statistics window's tab.
#include "dayviews/daychart.h"
#include "dayviews/dayviews.h"
#include "dayviews/playcalendar.h"
#include "i18n/language.h"
#include "insight/days.h"
#include "tests/support/accessibility.h"
#include "tests/support/colourvision.h"
#include "tests/support/windows.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace Qt::StringLiterals;
using dayviews::DayChart;
using dayviews::DayViews;
using dayviews::DrawnText;
using dayviews::PlayCalendar;
using insight::Day;
using insight::DayFigures;

namespace {

// Every figure takes its calendar start from this fixed date rather than the clock:
// Today.addDays(1 - CalendarDays) gives 14 December 2025, the calendar's first day in the tests
// below, and Today itself is the last square.
const QDate Today(2026, 12, 13); // a Sunday
// Weeks here run from Monday, so both Sundays, the calendar's first day and today, sit in row 6 of
// the calendar.
const QLocale British(QLocale::English, QLocale::UnitedKingdom);
// Weeks here run from Sunday, so the Sundays sit in row 0, and dates read month first, as in 12/7.
const QLocale American(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

// Builds the figures and fills the calendar's per-day counts from the days, indexed by days since
// the calendar start: 14 December 2025 goes to index 0 and today to the last index.
DayFigures figuresOf(const QList<Day> &days, qsizetype current, qsizetype longest)
{
    // The trailing braces leave the per-day counts value-initialised, so a date without a Day
    // keeps no rounds.
    DayFigures figures{days, current, longest, Today.addDays(1 - insight::CalendarDays), {}};
    for (const Day &day : days) {
        const qint64 index = figures.calendarStart.daysTo(day.date);
        // Days before the calendar start or after today are kept in the list but have no square.
        if (index >= 0 && index < insight::CalendarDays) figures.calendar[index] = day.rounds;
    }
    return figures;
}

// A year of play: the calendar's first day, eleven days in a row in
// November with 21 rounds on the 3rd, and the last week but for two days.
DayFigures aYear()
{
    // Fields run date, rounds, best, median; the chart's words for 11 December read best 300,
    // median 212.5, 2 rounds.
    QList<Day> days{{QDate(2025, 12, 14), 2, 150, 120}};
    for (int day = 1; day <= 11; ++day)
        days << Day{QDate(2026, 11, day), day == 3 ? 21 : 3, 1000 + 10 * day, 800};
    // 8 and 9 December are missing and 7 December scores below zero; 1 + 11 + 5 gives the 17 days
    // the chart and calendar count.
    days << Day{QDate(2026, 12, 7), 1, -50, -50} << Day{QDate(2026, 12, 10), 1, 400, 400}
         << Day{QDate(2026, 12, 11), 2, 300, 212.5} << Day{QDate(2026, 12, 12), 1, 700, 700}
         << Day{QDate(2026, 12, 13), 6, 4200, 3100};
    // The current streak of 4 is 10 to 13 December; the longest, 11, is 1 to 11 November.
    return figuresOf(days, 4, 11);
}

// Seven days in a row, 7 to 13 December, one round each, so both streaks are 7.
DayFigures lastWeek()
{
    QList<Day> days;
    for (QDate date(2026, 12, 7); date <= Today; date = date.addDays(1))
        days << Day{date, 1, 100, 100};
    return figuresOf(days, 7, 7);
}

// Shows the views at 520 by 300 unless told otherwise; the caller owns them, and cleanup closes
// whatever is still open.
std::unique_ptr<DayViews> viewsOf(const DayFigures &figures, const QLocale &locale = British, QSize size = {520, 300})
{
    auto views = std::make_unique<DayViews>();
    views->setLocale(locale);
    views->setFigures(figures);
    views->resize(size);
    views->show();
    return views;
}

// Renders straight into an image of the widget's size, so pixels can be read at the views' own
// coordinates.
QImage painted(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    widget.render(&image);
    return image;
}

} // namespace

class TestDayViews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void scoreByDay();
    void dateAxis_data();
    void dateAxis();
    void streaks_data();
    void streaks();
    void calendarColumnsAndRows_data();
    void calendarColumnsAndRows();
    void calendarSquares();
    void shadesStayApart_data();
    void shadesStayApart();
    void arrowKeysMoveTheDay_data();
    void arrowKeysMoveTheDay();
    void pointerReadsTheDay();
    void noRoundsYet();
    void oddDays();
    void datesInTheGamesLanguage_data();
    void datesInTheGamesLanguage();
    void textsFit_data();
    void textsFit();
};

// Runs after each test so the next one starts with no window open.
void TestDayViews::cleanup()
{
    support::closeAllWindows();
    VERIFY_NO_WINDOW_LEFT();
}

void TestDayViews::scoreByDay()
{
    const auto views = viewsOf(aYear());
    DayChart *chart = views->chart();
    QCOMPARE(chart->objectName(), u"DayChart"_s);
    // One point per played day: the 17 days of aYear.
    QCOMPARE(chart->count(), 17);
    // The days lie as far apart as their dates: 26 days from 11 November to
    // 7 December, one from 12 to 13 December.
    const double longGap = chart->bestPosition(12).x() - chart->bestPosition(11).x();
    const double shortGap = chart->bestPosition(16).x() - chart->bestPosition(15).x();
    QVERIFY2(std::abs(longGap / shortGap - 26) < 0.1, qPrintable(QString::number(longGap / shortGap)));
    // On 11 December best 300 is above median 212.5, and a higher value is drawn higher, at a
    // smaller y.
    QVERIFY(chart->bestPosition(14).y() < chart->medianPosition(14).y());
    // On 7 December best and median are both -50, so both land on one point.
    QCOMPARE(chart->bestPosition(12), chart->medianPosition(12));
    // The rounds' bars stand in proportion: 21 rounds on 3 November, 6 today.
    QVERIFY(chart->roundsBar(3).height() > 10);
    // 6 of 21 rounds: a 42-pixel bar on 3 November means a 12-pixel bar today, with a pixel
    // allowed for rounding.
    QVERIFY(std::abs(chart->roundsBar(16).height() - chart->roundsBar(3).height() * 6 / 21) <= 1);
    QVERIFY(chart->plotArea().contains(chart->bestPosition(16)));

    const QString summary = u"Scores by day from Sunday, 14 December 2025 to Sunday, 13 December 2026: highest best "
                            "4,200 on Sunday, 13 December 2026, latest median 3,100."_s;
    QCOMPARE(chart->description(), summary);
    // End goes to the last day, 16, and two Lefts to 14, 11 December, whose words follow the
    // summary in what is announced.
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_End);
    QTest::keyClick(chart, Qt::Key_Left);
    QTest::keyClick(chart, Qt::Key_Left);
    QCOMPARE(accessibility::announced(chart, QAccessible::Description),
             summary + u" Friday, 11 December 2026: best 300, median 212.5, 2 rounds"_s);
    // A click on a day's point makes it the current one.
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->bestPosition(12).toPoint());
    QCOMPARE(chart->current(), 12);
    // The highlighted day's words leave the bars at the foot in sight.
    chart->setCurrent(14);
    const QImage image = painted(*chart);
    const charts::ChartColors colors = charts::chartColors(chart->palette());
    // No line runs across the eleven months without a round, and the day
    // before them shows as a dot.
    const QPointF lone = chart->bestPosition(0);
    QCOMPARE(QColor(image.pixel(((lone + chart->bestPosition(1)) / 2).toPoint())), colors.background);
    QCOMPARE(QColor(image.pixel(lone.toPoint())), colors.average);
    const QRectF bar = chart->roundsBar(3);
    // The rounds' bars are painted in the chart colours' mix of text and background at 0.6.
    QCOMPARE(QColor(image.pixel(bar.center().toPoint())), charts::mix(colors.text, colors.background, 0.6));
    const QStringList faults = accessibility::announcementFaults({chart, views->calendar()});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // The streaks read as the figures do: the keyboard reaches them.
    QCOMPARE(views->streaks()->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(accessibility::announced(views->streaks(), QAccessible::Name), views->streaks()->text());
    QCOMPARE(QAccessible::queryAccessibleInterface(views->calendar())->role(), QAccessible::Chart);
}

void TestDayViews::dateAxis_data()
{
    QTest::addColumn<DayFigures>("figures");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("labels");
    // For a week every day gets a label in the locale's short day-month form: dd/MM, dd.MM or M/d.
    QTest::newRow("a week: every day") << lastWeek() << British
                                       << QStringList{u"07/12"_s, u"08/12"_s, u"09/12"_s, u"10/12"_s,
                                                      u"11/12"_s, u"12/12"_s, u"13/12"_s};
    QTest::newRow("a week in German") << lastWeek() << German
                                      << QStringList{u"07.12"_s, u"08.12"_s, u"09.12"_s, u"10.12"_s,
                                                     u"11.12"_s, u"12.12"_s, u"13.12"_s};
    QTest::newRow("a week in American") << lastWeek() << American
                                        << QStringList{u"12/7"_s,  u"12/8"_s,  u"12/9"_s, u"12/10"_s,
                                                       u"12/11"_s, u"12/12"_s, u"12/13"_s};
    QTest::newRow("one day") << figuresOf({{Today, 3, 500, 400}}, 1, 1) << British << QStringList{u"13/12"_s};
    // Over a year every second month is labelled, and January is named by its year instead.
    QTest::newRow("a year: months, the year at January")
        << aYear() << British << QStringList{u"2026"_s, u"Mar"_s, u"May"_s, u"Jul"_s, u"Sept"_s, u"Nov"_s};
}

void TestDayViews::dateAxis()
{
    QFETCH(DayFigures, figures);
    QFETCH(QLocale, locale);
    QFETCH(QStringList, labels);
    const auto views = viewsOf(figures, locale);
    QCOMPARE(views->chart()->dateLabels(), labels);
}

void TestDayViews::streaks_data()
{
    QTest::addColumn<qsizetype>("current");
    QTest::addColumn<qsizetype>("longest");
    QTest::addColumn<QString>("sentence");
    // One takes the singular; zero and more take the plural.
    QTest::newRow("days") << qsizetype(4) << qsizetype(11) << u"Current streak: 4 days. Longest: 11 days."_s;
    QTest::newRow("one day") << qsizetype(1) << qsizetype(1) << u"Current streak: 1 day. Longest: 1 day."_s;
    QTest::newRow("broken") << qsizetype(0) << qsizetype(2) << u"Current streak: 0 days. Longest: 2 days."_s;
}

void TestDayViews::streaks()
{
    QFETCH(qsizetype, current);
    QFETCH(qsizetype, longest);
    QFETCH(QString, sentence);
    // Only the streaks change; the days stay those of aYear.
    DayFigures figures = aYear();
    figures.currentStreak = current;
    figures.longestStreak = longest;
    const auto views = viewsOf(figures);
    QCOMPARE(views->streaks()->objectName(), u"Streaks"_s);
    QVERIFY(views->streaks()->isVisible());
    QCOMPARE(views->streaks()->text(), sentence);
}

void TestDayViews::calendarColumnsAndRows_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("firstRow"); // of the calendar's first day, 14 December 2025, a Sunday
    QTest::addColumn<int>("todayRow");
    // 14 December 2025 and today are both Sundays, so they share a row whichever day begins the
    // week.
    QTest::newRow("weeks from Monday") << British << 6 << 6;
    QTest::newRow("weeks from Sunday") << American << 0 << 0;
}

void TestDayViews::calendarColumnsAndRows()
{
    QFETCH(QLocale, locale);
    QFETCH(int, firstRow);
    QFETCH(int, todayRow);
    const auto views = viewsOf(aYear(), locale);
    const PlayCalendar *calendar = views->calendar();
    QCOMPARE(calendar->today(), Today);
    for (int row = 0; row < 7; ++row) {
        // Squares before the first day stay empty: in British weeks column 0 has rows 0 to 5 empty
        // and row 6 is 14 December 2025; in American weeks rows 0 to 6 run 14 to 20 December.
        QCOMPARE(calendar->dateAt(0, row), row < firstRow ? QDate() : QDate(2025, 12, 14).addDays(row - firstRow));
        QCOMPARE(calendar->dateAt(PlayCalendar::Weeks - 1, row),
                 row > todayRow ? QDate() : Today.addDays(row - todayRow));
    }
    // Weeks are columns and days rows, each square apart from the others.
    const QRectF first = calendar->cellRect(QDate(2025, 12, 14));
    const QRectF next = calendar->cellRect(QDate(2025, 12, 15));
    const QRectF aWeekOn = calendar->cellRect(QDate(2025, 12, 21));
    QVERIFY(!first.isEmpty());
    QCOMPARE(aWeekOn.top(), first.top());
    QVERIFY(aWeekOn.left() > first.right());
    // Sunday to Monday moves one row down in American weeks but to the next column in British
    // ones, hence either.
    QVERIFY(next.left() > first.right() || next.top() > first.bottom());
    QVERIFY(calendar->rect().contains(calendar->cellRect(Today).toRect()));
    // Days outside the 365-day window have no square, as the empty rectangles of tomorrow and of
    // 13 December 2025 show.
    QVERIFY(calendar->cellRect(Today.addDays(1)).isEmpty());
    QVERIFY(calendar->cellRect(QDate(2025, 12, 13)).isEmpty());
}

void TestDayViews::calendarSquares()
{
    const auto views = viewsOf(aYear());
    PlayCalendar *calendar = views->calendar();
    QCOMPARE(calendar->objectName(), u"PlayCalendar"_s);
    // Shades in even steps up to the busiest day's 21 rounds.
    const QList<std::pair<QDate, int>> levels{{QDate(2026, 11, 3), 4},
                                              {QDate(2026, 11, 1), 1},
                                              {Today, 2},
                                              {QDate(2026, 12, 11), 1},
                                              {QDate(2026, 12, 8), 0}};
    for (const auto &[date, level] : levels)
        QCOMPARE(calendar->levelOn(date), level);
    QCOMPARE(PlayCalendar::levelOf(5, 21), 1);
    QCOMPARE(PlayCalendar::levelOf(6, 21), 2);
    QCOMPARE(PlayCalendar::levelOf(16, 21), 4);
    // With no busiest day, a zero maximum, every count reads as level 0.
    QCOMPARE(PlayCalendar::levelOf(3, 0), 0);

    // The window must be on screen so the calendar has its shown size before its pixels are read.
    QVERIFY(QTest::qWaitForWindowExposed(views.get()));
    const QImage image = painted(*calendar);
    const auto pixelIn
        = [&image, calendar](QDate date) { return QColor(image.pixel(calendar->cellRect(date).center().toPoint())); };
    QCOMPARE(pixelIn(QDate(2026, 11, 3)), PlayCalendar::levelColour(4, calendar->palette()));
    QCOMPARE(pixelIn(QDate(2026, 11, 1)), PlayCalendar::levelColour(1, calendar->palette()));
    // A day without rounds shows the plain Base colour, not a pale shade.
    QCOMPARE(pixelIn(QDate(2026, 12, 8)), calendar->palette().color(QPalette::Base));
    // Today has a ring of the text's colour just outside its square, which
    // the day above it has not.
    const auto ringBeside = [&image, calendar](QDate date) {
        const QRectF cell = calendar->cellRect(date);
        // Reads the pixel one to the left of the square at its middle height, where only today's
        // ring is drawn.
        return qGray(image.pixel(int(cell.left()) - 1, int(cell.center().y())));
    };
    QVERIFY2(ringBeside(Today) < 128, qPrintable(QString::number(ringBeside(Today))));
    QVERIFY2(ringBeside(Today.addDays(-1)) > 200, qPrintable(QString::number(ringBeside(Today.addDays(-1)))));
    QCOMPARE(calendar->description(),
             u"Played on 17 of the last 365 days; most rounds on Tuesday, 3 November 2026: 21."_s);
}

void TestDayViews::shadesStayApart_data()
{
    QTest::addColumn<QColor>("ground");
    QTest::newRow("light") << QColor(Qt::white);
    QTest::newRow("dark") << QColor::fromRgb(0x1E1E1E);
}

// The shades read in order, as more or less, for every kind of colour
// vision and in greyscale; and the palest is not the ground.
void TestDayViews::shadesStayApart()
{
    QFETCH(QColor, ground);
    QPalette palette;
    palette.setColor(QPalette::Base, ground);
    // Text stays legible on each ground: black on white, white on the dark grey.
    palette.setColor(QPalette::Text, ground.lightness() > 128 ? Qt::black : Qt::white);
    using colourvision::Vision;
    for (Vision vision :
         {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia, Vision::Greyscale}) {
        // The first level is compared with the ground itself, so the palest shade must differ from
        // it.
        QColor before = colourvision::seenWith(vision, ground);
        // A colour against itself has a contrast ratio of 1, so level 1 must already stand out
        // from the ground.
        double contrastBefore = 1;
        for (int level = 1; level <= PlayCalendar::Levels; ++level) {
            const QColor shade = colourvision::seenWith(vision, PlayCalendar::levelColour(level, palette));
            const double contrast = colourvision::contrastRatio(shade, colourvision::seenWith(vision, ground));
            QVERIFY2(contrast > contrastBefore, qPrintable(u"level %1 in vision %2"_s.arg(level).arg(int(vision))));
            // Each shade must also lie at least 8 apart in CIEDE2000 from the one below it, so
            // neighbours stay tellable apart.
            QVERIFY2(colourvision::deltaE2000(before, shade) >= 8,
                     qPrintable(u"level %1 in vision %2"_s.arg(level).arg(int(vision))));
            before = shade;
            contrastBefore = contrast;
        }
    }
}

void TestDayViews::arrowKeysMoveTheDay_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("words");
    // No day is chosen at first, so the first arrow of any kind only places the cursor on today.
    QTest::newRow("the first arrow: today") << QList<int>{Qt::Key_Up} << u"Sunday, 13 December 2026: 6 rounds"_s;
    // Left places the cursor on today, then Up moves one day back, to Saturday.
    QTest::newRow("up: the day before") << QList<int>{Qt::Key_Left, Qt::Key_Up}
                                        << u"Saturday, 12 December 2026: 1 round"_s;
    // Right places the cursor on today, then Left moves a whole week back.
    QTest::newRow("left: the week before")
        << QList<int>{Qt::Key_Right, Qt::Key_Left} << u"Sunday, 6 December 2026: no rounds"_s;
    QTest::newRow("down from today stays")
        << QList<int>{Qt::Key_Down, Qt::Key_Down} << u"Sunday, 13 December 2026: 6 rounds"_s;
    QTest::newRow("right from the last week stays")
        << QList<int>{Qt::Key_Up, Qt::Key_Right} << u"Sunday, 13 December 2026: 6 rounds"_s;
    QTest::newRow("home: the first day") << QList<int>{Qt::Key_Home} << u"Sunday, 14 December 2025: 2 rounds"_s;
    // From the first day Up and Left would leave the calendar, so the cursor stays put.
    QTest::newRow("up from the first day stays")
        << QList<int>{Qt::Key_Home, Qt::Key_Up, Qt::Key_Left} << u"Sunday, 14 December 2025: 2 rounds"_s;
    QTest::newRow("a week on from the first day")
        << QList<int>{Qt::Key_Home, Qt::Key_Right} << u"Sunday, 21 December 2025: no rounds"_s;
    QTest::newRow("end: today") << QList<int>{Qt::Key_Home, Qt::Key_End} << u"Sunday, 13 December 2026: 6 rounds"_s;
}

void TestDayViews::arrowKeysMoveTheDay()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, words);
    const auto views = viewsOf(aYear());
    PlayCalendar *calendar = views->calendar();
    for (int key : std::as_const(keys))
        QTest::keyClick(calendar, Qt::Key(key));
    QCOMPARE(calendar->cursorWords(), words);
    // The announcement is the calendar's summary, a space and the cursor's words, which are also
    // drawn among its texts.
    QCOMPARE(accessibility::announced(calendar, QAccessible::Description), calendar->description() + u' ' + words);
    const QList<DrawnText> texts = calendar->texts();
    QVERIFY(std::any_of(texts.cbegin(), texts.cend(), [&words](const DrawnText &text) { return text.text == words; }));
}

void TestDayViews::pointerReadsTheDay()
{
    const auto views = viewsOf(aYear());
    PlayCalendar *calendar = views->calendar();
    QVERIFY(QTest::qWaitForWindowExposed(views.get()));
    const QPoint third = calendar->cellRect(QDate(2026, 11, 3)).center().toPoint();
    // Sends the tool-tip event straight to the calendar at the centre of 3 November's square.
    QHelpEvent hover(QEvent::ToolTip, third, calendar->mapToGlobal(third));
    QApplication::sendEvent(calendar, &hover);
    // Waits for the tip to show its day's words.
    QTRY_COMPARE(QToolTip::text(), u"Tuesday, 3 November 2026: 21 rounds"_s);
    QTest::mouseClick(calendar, Qt::LeftButton, {}, third);
    QCOMPARE(calendar->cursor(), QDate(2026, 11, 3));
    // Between the squares of the last week and beyond today lies no day.
    const QRectF today = calendar->cellRect(Today);
    // One square's width right of today is beyond the last column, so the click chooses no day and
    // the cursor stays on 3 November.
    QTest::mouseClick(calendar, Qt::LeftButton, {}, (today.center() + QPointF(today.width(), 0)).toPoint());
    QCOMPARE(calendar->cursor(), QDate(2026, 11, 3));
}

void TestDayViews::noRoundsYet()
{
    // Two empty histories: one built from no days, with a valid calendar start, and one default,
    // without a start.
    for (const DayFigures &none : {insight::dayFigures(QList<insight::Day>(), Today), DayFigures{}}) {
        const auto views = viewsOf(none);
        QVERIFY(!views->streaks()->isVisible());
        const QString placeholder = u"No rounds yet. Play one, and each day you play shows up here."_s;
        QCOMPARE(views->chart()->placeholderText(), placeholder);
        QVERIFY(accessibility::announced(views->chart(), QAccessible::Description).contains(placeholder));
        QCOMPARE(views->calendar()->description(), u"No rounds in the last 365 days."_s);
        QVERIFY(views->chart()->texts().isEmpty());
        QTest::keyClick(views->calendar(), Qt::Key_Up);
        // Only with a calendar start can the cursor land on today; without it there are no words.
        QCOMPARE(views->calendar()->cursorWords(),
                 none.calendarStart.isValid() ? u"Sunday, 13 December 2026: no rounds"_s : QString());
        // It only has to paint without failing.
        painted(*views); // paints without a day to show
    }
}

// Days out of order, without a date or a median, or centuries apart are
// shown without a hang: a day without a date once kept the date axis
// counting for ever.
void TestDayViews::oddDays()
{
    DayChart chart;
    chart.resize(520, 200);
    // Five odd days: today, one without a date, year 1 with negative rounds, one with a NaN
    // median, and an ordinary one.
    chart.setDays({{Today, 2, 10, 5},
                   {QDate(), 1, 3, 3},
                   {QDate(1, 1, 1), -4, -7, -7},
                   {QDate(2026, 1, 5), 1, 1, qQNaN()},
                   {QDate(2026, 1, 6), 1, 1, 1}});
    // Two of the five are dropped, and the rest are ordered by date from year 1 to today.
    QCOMPARE(chart.count(), 3);
    QCOMPARE(chart.days().constFirst().date, QDate(1, 1, 1));
    QCOMPARE(chart.days().constLast().date, Today);
    QVERIFY(!chart.dateLabels().isEmpty());
    // Even the year-1 day yields words for a screen reader.
    chart.setCurrent(0);
    QVERIFY(!accessibility::announced(&chart, QAccessible::Description).isEmpty());
    painted(chart);

    PlayCalendar calendar;
    calendar.resize(520, 120);
    std::array<qsizetype, insight::CalendarDays> counts{};
    // Every count is negative except index 10, which is 24 December 2025.
    counts.fill(-3);
    counts[10] = 5;
    calendar.setCounts(Today.addDays(1 - insight::CalendarDays), counts);
    // A negative count shows as no rounds, level 0.
    QCOMPARE(calendar.levelOn(Today), 0);
    // The only positive count is the busiest day and takes the top level.
    QCOMPARE(calendar.levelOn(Today.addDays(10 + 1 - insight::CalendarDays)), PlayCalendar::Levels);
    painted(calendar);
}

void TestDayViews::datesInTheGamesLanguage_data()
{
    QTest::addColumn<QString>("language"); // the player's, as the game chooses its catalogue
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("dates");
    // Where the system speaks the game's language its country is kept, as en_GB and de_AT;
    // otherwise the language's own default country is used, as de_DE and en_US.
    QTest::newRow("English game, British system") << u"en"_s << British << u"en_GB"_s;
    QTest::newRow("German game, Austrian system")
        << u"de"_s << QLocale(QLocale::German, QLocale::Austria) << u"de_AT"_s;
    QTest::newRow("German game, British system") << u"de"_s << British << u"de_DE"_s;
    QTest::newRow("English game, German system") << u"en"_s << German << u"en_US"_s;
}

// Weekdays and months are named in the language of the game's texts, in
// the player's own country's way where the system speaks that language.
void TestDayViews::datesInTheGamesLanguage()
{
    QFETCH(QString, language);
    QFETCH(QLocale, system);
    QFETCH(QString, dates);
    const QLocale before;
    QLocale::setDefault(system);
    // Puts the default locale back after the row, so the next test sees the system's again.
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    // The catalogue for the row's language is held while the views are built.
    const i18n::Translation translation({language});
    const DayViews views;
    QCOMPARE(views.locale().name(), dates);
    QCOMPARE(views.calendar()->locale().name(), dates);
}

void TestDayViews::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QString() << British;
    QTest::newRow("German") << u"de"_s << German;
}

// At the size of the Statistics window's tab every text lies inside its
// view, none over another, the calendar's day unshortened.
void TestDayViews::textsFit()
{
    QFETCH(QString, language);
    QFETCH(QLocale, locale);
    const i18n::Translation translation(language.isEmpty() ? QStringList{u"en"_s} : QStringList{language});
    const auto views = viewsOf(aYear(), locale);
    QVERIFY(QTest::qWaitForWindowExposed(views.get()));
    // A current day makes the chart draw its longest words too.
    views->chart()->setCurrent(14);
    // The longest words: a Wednesday in September.
    views->calendar()->setFocus();
    QTest::keyClick(views->calendar(), Qt::Key_Up);
    // Each Up moves one day back, from today to 30 September 2026, 74 days earlier and so a
    // Wednesday.
    while (views->calendar()->cursor() > QDate(2026, 9, 30))
        QTest::keyClick(views->calendar(), Qt::Key_Up);
    QCOMPARE(views->calendar()->cursor(), QDate(2026, 9, 30));

    QStringList faults;
    // Both views are checked as charts: every text box must lie within the view, and no two may
    // overlap, each pair tested once.
    for (const charts::Chart *view :
         {static_cast<charts::Chart *>(views->chart()), static_cast<charts::Chart *>(views->calendar())}) {
        const QList<DrawnText> texts = view == views->chart() ? views->chart()->texts() : views->calendar()->texts();
        QVERIFY(!texts.isEmpty());
        for (int i = 0; i < texts.size(); ++i) {
            if (!QRectF(view->rect()).contains(texts[i].box))
                faults << view->objectName() + u": \""_s + texts[i].text + u"\" reaches out of it"_s;
            for (int j = i + 1; j < texts.size(); ++j)
                if (texts[i].box.intersects(texts[j].box))
                    faults << view->objectName() + u": \""_s + texts[i].text + u"\" over \""_s + texts[j].text + u'"';
        }
    }
    // The plot keeps at least three lines of text in height.
    QVERIFY(views->chart()->plotArea().height() >= 3 * views->chart()->fontMetrics().height());
    // The calendar takes the height its squares need at its width, and the
    // chart the rest.
    QCOMPARE(views->calendar()->height(), views->calendar()->heightForWidth(views->calendar()->width()));
    const QString words = views->calendar()->cursorWords();
    const QList<DrawnText> calendarTexts = views->calendar()->texts();
    // The cursor's full words must be among the calendar's drawn texts; a shortened version would
    // not match.
    if (std::none_of(calendarTexts.cbegin(), calendarTexts.cend(),
                     [&words](const DrawnText &t) { return t.text == words; }))
        faults << u"PlayCalendar: \""_s + words + u"\" is shortened"_s;
    const QLabel *streaks = views->streaks();
    // The streaks label must hold its sentence at its width.
    if (streaks->heightForWidth(streaks->width()) > streaks->height())
        faults << u"Streaks: \""_s + streaks->text() + u"\" is taller than the label"_s;
    // In a translated run the streaks sentence must not be left in English.
    if (!language.isEmpty()) QVERIFY(!streaks->text().startsWith(u"Current streak"_s));

    // When the variable names a folder, a picture of the views is saved there for a person to
    // check by eye.
    if (const QString shots = qEnvironmentVariable("TARVOLEN_FIT_SHOTS"); !shots.isEmpty())
        views->grab().save(QDir(shots).filePath(u"%1-DayViews.png"_s.arg(language.isEmpty() ? u"en"_s : language)));
    // Every fault found is reported at once, one per line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestDayViews)
#include "tst_dayviews.moc"
