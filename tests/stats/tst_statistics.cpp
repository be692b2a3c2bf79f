// The Statistics window: opened from the High Scores menu beside the main
// window, the figures and charts of the chosen speed from the history's
// database, a friendly sentence before the first round, bad rows counted,
// updates when a round ends, following its speed and kind and saying how it
// went, what the history has to say (rounds waiting, rounds.csv imported, a
// damaged database moved aside), export, clearing after asking, and what a
// screen reader and the keyboard get.
#include "app/app.h"
#include "charts/barchart.h"
#include "charts/linechart.h"
#include "game/window1.h"
#include "history/keeper.h"
#include "history/sql.h"
#include "palette/palette.h"
#include "progress/historywriter.h"
#include "shell/menubars.h"
#include "stats/statistics.h"
#include "stats/windowsettings.h"
#include "tests/history/played.h"
#include "tests/support/freshgame.h"
#include "tests/progress/records.h"
#include "tests/support/accessibility.h"
#include "tests/support/files.h"
#include "tests/support/history.h"
#include "tests/support/messagebox.h"
#include "tests/support/unwritablefolder.h"
#include "tests/support/windows.h"
#include "ui/screenreader.h"
#include "ui/speech.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using progress::RoundRecord;

namespace {

RoundRecord round(Speed speed, std::int32_t score, int minutes, progress::RoundEnd end = progress::RoundEnd::Clock)
{
    RoundRecord record = records::round(score, minutes);
    record.speed = speed;
    record.end = end;
    return record;
}

// Three Slow rounds (the best of them cleared) and one Fast round.
QList<RoundRecord> fixture()
{
    return {round(Speed::Slow, 1000, 0), round(Speed::Fast, 9000, 1),
            round(Speed::Slow, 3000, 2, progress::RoundEnd::Cleared), round(Speed::Slow, 2000, 3)};
}

// Rounds of ten minutes with discs twice the size.
history::RoundSettings assisted()
{
    history::RoundSettings settings;
    settings.roundSeconds = 600;
    settings.discSizePercent = 200;
    return settings;
}

// A round of assisted(), as long as one played out.
RoundRecord assistedRound(Speed speed, std::int32_t score, int minutes)
{
    RoundRecord record = round(speed, score, minutes);
    record.seconds = 600;
    return record;
}

// Adds the rounds to the history and returns the first error, or nothing.
// The test function checks it, so that a failure ends the test there.
[[nodiscard]] QString writeHistory(const QList<RoundRecord> &rounds)
{
    return support::storeRounds(rounds);
}

// A statement of a foreign tool on the history's database; its error, or
// nothing.
[[nodiscard]] QString runSql(const QString &statement)
{
    const history::Opened opened = history::openDatabase(history::databasePath());
    if (!opened.connection) return opened.outcome.detail;
    return history::sql::run(opened.connection->database(), statement).detail;
}

QString figureText(Statistics *window, const QString &name)
{
    const QLabel *figure = window->figure(name);
    return figure ? figure->text() : u"(no figure %1)"_s.arg(name);
}

// Answers the next file dialog with `path`, as a player choosing that file,
// and Yes when the dialog asks whether to replace a file of that name.
class NextFileDialog final : public QObject {
public:
    explicit NextFileDialog(QString path, QString filter = {})
        : m_path(std::move(path))
        , m_filter(std::move(filter))
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            m_poll.stop();
            seen = true;
            m_confirm.start(10);
            if (!m_filter.isEmpty()) dialog->selectNameFilter(m_filter);
            dialog->selectFile(m_path);
            static_cast<QDialog *>(dialog)->accept(); // as its Save button does
            m_confirm.stop();
            if (chosen) chosen();
        });
        connect(&m_confirm, &QTimer::timeout, this, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isVisible() && qobject_cast<QFileDialog *>(box->parent()))
                box->button(QMessageBox::Yes)->click();
        });
        m_poll.start(10);
    }
    bool seen = false;
    // Runs once the dialog is gone, before what the choice leads to.
    std::function<void()> chosen;

private:
    QString m_path;
    QString m_filter;
    QTimer m_poll;
    QTimer m_confirm;
};

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void menuItemOpensOneWindowBesideTheMain();
    void remembersWhereThePlayerLeftIt_data();
    void remembersWhereThePlayerLeftIt();
    void noRoundsYet();
    void figuresOfTheChosenSpeed();
    void hitsChartInThePaletteInUse_data();
    void hitsChartInThePaletteInUse();
    void badRowsCountedAndLeftAlone();
    void roundEndingWhileOpen();
    void standardAndAssistedApart();
    void storedRoundJoinsItsKind();
    void followsTheRoundJustPlayed_data();
    void followsTheRoundJustPlayed();
    void saysWhenARoundIsPaused();
    void historyThatCannotBeSaved();
    void busyHistoryWaits();
    void figuresCountEveryRound();
    void roundsCsvImportedAndToldOnce();
    void damagedHistoryMovedAside();
    void exportWritesEveryRound_data();
    void exportWritesEveryRound();
    void unreadableHistory();
    void clearAsksFirst_data();
    void clearAsksFirst();
    void screenReaderAndKeyboard();

private:
    // The Statistics window opened from its menu item, once the history's
    // figures are in it; null when none shows.
    Statistics *open();
    std::unique_ptr<App> m_app;
};

void TestStatistics::initTestCase()
{
    ui::Speaker::instance().setEngineEnabled(false);
    m_app = std::make_unique<App>();
}

void TestStatistics::init()
{
    freshgame::reset();
    support::removeHistory();
    QFile::remove(stats::windowSettingsPath());
}

void TestStatistics::cleanup()
{
    support::closeAllWindows();
    VERIFY_NO_WINDOW_LEFT();
}

Statistics *TestStatistics::open()
{
    const auto *bar = Window1::instance()->findChild<MenuBar1 *>();
    QAction *item = bar ? bar->Child(u"HighScoresShowStatistics"_s) : nullptr;
    if (!item) return nullptr;
    item->trigger();
    // The figures come from the history's own thread.
    Statistics *window = Statistics::existing();
    if (!window || !QTest::qWaitFor([window] { return window->isVisible() && !window->isReading(); }, 30000))
        return nullptr;
    return window;
}

void TestStatistics::menuItemOpensOneWindowBesideTheMain()
{
    Window1 *main = Window1::instance();
    auto *menu = main->findChild<QMenu *>(u"HighScoresMenu"_s);
    QVERIFY(menu);
    const QList<QAction *> items = menu->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->objectName(), u"HighScoresShowHighScores"_s);
    QCOMPARE(items[0]->text(), u"Show High Scores"_s);
    QCOMPARE(items[1]->objectName(), u"HighScoresShowStatistics"_s);
    QCOMPARE(items[1]->text(), u"Show Statistics"_s);

    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(window->objectName(), u"Statistics"_s);
    QCOMPARE(window->windowTitle(), u"Tarvolen Statistics"_s);
    QVERIFY(!window->isModal());
    QVERIFY(window->minimumSize() != window->maximumSize());
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!window->frameGeometry().intersects(main->frameGeometry()));
    QVERIFY(window->left() > main->left() + main->width());
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));

    QCOMPARE(open(), window);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget *w) { return qobject_cast<Statistics *>(w) && w->isVisible(); }),
             1);
}

void TestStatistics::remembersWhereThePlayerLeftIt_data()
{
    QTest::addColumn<QByteArray>("file"); // the settings file before the window opens; empty: none
    QTest::addColumn<QRect>("given"); // where the player then puts the window; null: nowhere
    QTest::addColumn<QSize>("size"); // its size when it opens next; empty: as without a file
    QTest::addColumn<QPoint>("place"); // its place then; null: anywhere clear of the main window

    const QRect given(640, 320, 620, 640);
    QTest::newRow("moved and resized") << QByteArray() << given << given.size() << given.topLeft();
    QTest::newRow("left where it opened") << QByteArray() << QRect() << QSize() << QPoint();
    QTest::newRow("damaged file") << QByteArray("[Statistics]\nleft=abc\ntop=1e9\nwidth=-5\nheight=\n\0\xff") << QRect()
                                  << QSize() << QPoint();
    QTest::newRow("not a settings file") << QByteArray(4096, '\xff') << QRect() << QSize() << QPoint();
    QTest::newRow("off every screen: its size, on the screen")
        << QByteArray("[Statistics]\nleft=5000\ntop=5000\nwidth=600\nheight=660\n") << QRect() << QSize(600, 660)
        << QPoint();
}

// The size and place the player gives the window come back the next time
// it opens, from a settings file of its own; a place no screen shows any
// more, or a damaged file, leaves it beside the main window.
void TestStatistics::remembersWhereThePlayerLeftIt()
{
    QFETCH(QByteArray, file);
    QFETCH(QRect, given);
    QFETCH(QSize, size);
    QFETCH(QPoint, place);

    if (!file.isEmpty()) {
        QDir().mkpath(QFileInfo(stats::windowSettingsPath()).path());
        QFile settings(stats::windowSettingsPath());
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(file);
    }
    Statistics *window = open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize fresh = window->size();
    if (!given.isNull()) {
        window->setGeometry(given);
        QTRY_COMPARE(window->geometry(), given);
    }
    window->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (file.isEmpty()) QCOMPARE(QFileInfo::exists(stats::windowSettingsPath()), !given.isNull());

    window = open();
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    QVERIFY(!window->frameGeometry().intersects(Window1::instance()->frameGeometry()));
    QCOMPARE(window->size(), size.isEmpty() ? fresh : size);
    if (!place.isNull()) QCOMPARE(window->geometry().topLeft(), place);
}

void TestStatistics::noRoundsYet()
{
    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(window->Pages->currentWidget(), window->NoRounds);
    QVERIFY(!window->ScoreChart->isVisible());
    QVERIFY(!window->HitsChart->isVisible());
    QCOMPARE(window->NoRounds->text(), u"No rounds at Slow yet. Play one, and how it went shows up here."_s);
    QVERIFY(window->HistoryStatus->isHidden());
}

void TestStatistics::figuresOfTheChosenSpeed()
{
    QCOMPARE(writeHistory(fixture()), QString());
    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(window->shownSpeed(), Speed::Slow);
    QCOMPARE(window->Pages->currentIndex(), 0);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"3"_s);
    QCOMPARE(figureText(window, u"FieldsCleared"_s), u"1"_s);
    QCOMPARE(figureText(window, u"TimePlayed"_s), u"3 min 0 s"_s);
    QVERIFY2(figureText(window, u"PersonalBest"_s).startsWith(u"3000 on "_s),
             qPrintable(figureText(window, u"PersonalBest"_s)));
    QCOMPARE(figureText(window, u"LastTenAverage"_s), u"2000"_s);
    QCOMPARE(figureText(window, u"BestAccuracy"_s), u"70.0 %"_s);
    QCOMPARE(figureText(window, u"AverageAccuracy"_s), u"70.0 %"_s);
    QCOMPARE(window->ScoreChart->values(), (QList<double>{1000, 3000, 2000}));
    QCOMPARE(window->ScoreChart->marked(), 1);
    QCOMPARE(window->HitsChart->count(), 5);
    QCOMPARE(window->HitsChart->bars()[0].value, 12.0);
    QCOMPARE(window->HitsChart->bars()[4].value, 3.0);
    QVERIFY(window->HitsChart->caption().contains(u"70.0 %"_s));

    // The table sums up every speed, whichever is chosen.
    QCOMPARE(window->SpeedTable->item(0, 0)->text(), u"3"_s);
    QCOMPARE(window->SpeedTable->item(0, 1)->text(), u"3000"_s);
    QCOMPARE(window->SpeedTable->item(1, 0)->text(), u"0"_s);
    QCOMPARE(window->SpeedTable->item(2, 1)->text(), u"9000"_s);
    // Every row shows whole, the last one too.
    for (int row = 0; row < window->SpeedTable->rowCount(); ++row) {
        const QRect cell = window->SpeedTable->visualItemRect(window->SpeedTable->item(row, 0));
        QVERIFY2(window->SpeedTable->viewport()->rect().contains(cell),
                 qPrintable(u"row %1 at %2..%3 of %4"_s.arg(row)
                                .arg(cell.top())
                                .arg(cell.bottom())
                                .arg(window->SpeedTable->viewport()->height())));
    }

    window->SpeedChoice->setCurrentIndex(2);
    QCOMPARE(window->shownSpeed(), Speed::Fast);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"1"_s);
    QCOMPARE(window->ScoreChart->values(), QList<double>{9000});
    window->SpeedChoice->setCurrentIndex(1);
    QCOMPARE(window->Pages->currentWidget(), window->NoRounds);
    QVERIFY(window->NoRounds->text().contains(u"Medium"_s));
}

// Rows a foreign tool wrote, of values the game never stores, are counted and
// passed over, and left in the file.
void TestStatistics::hitsChartInThePaletteInUse_data()
{
    QTest::addColumn<bool>("colourSafe");
    QTest::newRow("the design's colours") << false;
    QTest::newRow("the colour-safe colours") << true;
}

// The bars take the colours the discs are drawn in.
void TestStatistics::hitsChartInThePaletteInUse()
{
    QFETCH(bool, colourSafe);
    palette::setColourSafe(colourSafe);
    const auto switchOff = qScopeGuard([] { palette::setColourSafe(false); });
    QCOMPARE(writeHistory(fixture()), QString());
    Statistics *window = open();
    QVERIFY(window);
    const QList<charts::BarChart::Bar> bars = window->HitsChart->bars();
    QCOMPARE(bars.size(), palette::GroupCount);
    for (int group = 0; group < palette::GroupCount; ++group)
        QCOMPARE(bars[group].color, colourSafe ? palette::colourSafeColour(group) : palette::designColour(group));
}

void TestStatistics::badRowsCountedAndLeftAlone()
{
    QCOMPARE(writeHistory({round(Speed::Slow, 500, 0), round(Speed::Slow, 700, 1)}), QString());
    QCOMPARE(runSql(u"UPDATE rounds SET score = 'lots' WHERE score = 700"_s), QString());
    QCOMPARE(writeHistory({round(Speed::Slow, 900, 2)}), QString());
    QCOMPARE(runSql(u"UPDATE rounds SET black = 5 WHERE score = 900"_s), QString());

    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"1"_s);
    QVERIFY(window->HistoryStatus->isVisible());
    QCOMPARE(window->HistoryStatus->text(),
             u"2 rounds of the history hold values the game never stores and are left out"_s);
    QCOMPARE(support::countRows(u"rounds"_s), 3);
}

void TestStatistics::roundEndingWhileOpen()
{
    QCOMPARE(writeHistory({round(Speed::Slow, 500, 0)}), QString());
    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"1"_s);

    Window1 *main = Window1::instance();
    main->RadioButton1->click();
    main->MyStart_Action();
    for (int i = 0; i < 60; ++i)
        main->Timer2_Action();
    QTRY_COMPARE_WITH_TIMEOUT(figureText(window, u"RoundsPlayed"_s), u"2"_s, 30000);
    QCOMPARE(window->ScoreChart->values(), (QList<double>{500, 0}));
    QVERIFY(window->HistoryStatus->isHidden());
}

// Assisted rounds have figures, charts and a table of their own, never mixed
// with the standard ones; the kind chosen is the one shown the next time.
void TestStatistics::standardAndAssistedApart()
{
    QCOMPARE(writeHistory(fixture()), QString());
    // The colour-safe palette alone keeps a round standard.
    history::RoundSettings colourSafe;
    colourSafe.colourSafe = true;
    QCOMPARE(support::storeRounds({round(Speed::Slow, 4000, 4)}, {}, colourSafe), QString());
    QCOMPARE(support::storeRounds({assistedRound(Speed::Slow, 50000, 5), assistedRound(Speed::Medium, 7000, 6)}, {},
                                  assisted()),
             QString());
    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(window->RoundsChoice->currentText(), u"Standard rounds"_s);
    QCOMPARE(window->shownKind(), history::RoundKind::Standard);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"4"_s);
    QCOMPARE(window->ScoreChart->values(), (QList<double>{1000, 3000, 2000, 4000}));
    QCOMPARE(window->SpeedTable->item(1, 0)->text(), u"0"_s);

    window->RoundsChoice->setCurrentIndex(1);
    QCOMPARE(window->RoundsChoice->currentText(), u"Assisted rounds"_s);
    QCOMPARE(window->shownSpeed(), Speed::Slow);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"1"_s);
    QCOMPARE(figureText(window, u"TimePlayed"_s), u"10 min 0 s"_s);
    QCOMPARE(window->ScoreChart->values(), QList<double>{50000});
    QCOMPARE(window->SpeedTable->item(0, 0)->text(), u"1"_s);
    QCOMPARE(window->SpeedTable->item(1, 1)->text(), u"7000"_s);
    QCOMPARE(window->SpeedTable->item(2, 0)->text(), u"0"_s);
    window->SpeedChoice->setCurrentIndex(2);
    QCOMPARE(window->Pages->currentWidget(), window->NoRounds);

    window->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = open();
    QVERIFY(window);
    QCOMPARE(window->shownKind(), history::RoundKind::Assisted);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"1"_s);
}

// A round stored while the window is open joins the figures of its kind
// alone.
void TestStatistics::storedRoundJoinsItsKind()
{
    QCOMPARE(writeHistory(fixture()), QString());
    Statistics *window = open();
    QVERIFY(window);
    QSignalSpy stored(&history::Keeper::instance(), &history::Keeper::roundStored);
    history::Keeper::instance().store(assistedRound(Speed::Slow, 50000, 5), {}, assisted());
    QVERIFY(stored.wait(30000));
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"1"_s);
    QCOMPARE(window->ScoreChart->values(), QList<double>{50000});
    window->showKind(history::RoundKind::Standard);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"3"_s);
    QCOMPARE(window->SpeedTable->item(0, 0)->text(), u"3"_s);

    history::Keeper::instance().store(round(Speed::Slow, 600, 7), {});
    QVERIFY(stored.wait(30000));
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"4"_s);
    QCOMPARE(window->ScoreChart->values(), (QList<double>{1000, 3000, 2000, 600}));
    window->showKind(history::RoundKind::Assisted);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"1"_s);
}

void TestStatistics::followsTheRoundJustPlayed_data()
{
    QTest::addColumn<QList<RoundRecord>>("earlier"); // standard rounds besides fixture()'s
    QTest::addColumn<RoundRecord>("played");
    QTest::addColumn<history::RoundSettings>("settings");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("marked"); // the best round's place on the chart then

    // Besides fixture(): an assisted round of 40000 at Slow.
    const history::RoundSettings standard;
    history::RoundSettings practice;
    practice.practice = true;
    const QList<RoundRecord> none;
    QTest::newRow("better than the best: a new best")
        << none << round(Speed::Slow, 3500, 10) << standard
        << u"New personal best: 3500! 1500 above your average of the last 3 rounds."_s << 3;
    QTest::newRow("as good as the best: no new best")
        << none << round(Speed::Slow, 3000, 10) << standard
        << u"This round: 3000, 1000 above your average of the last 3 rounds."_s << 1;
    QTest::newRow("below the average") << none << round(Speed::Slow, 1500, 10) << standard
                                       << u"This round: 1500, 500 below your average of the last 3 rounds."_s << 1;
    // Two better rounds before the last ten are left out of the average.
    QList<RoundRecord> twelve{round(Speed::Slow, 9000, 4), round(Speed::Slow, 9000, 5)};
    for (int i = 0; i < 10; ++i)
        twelve << round(Speed::Slow, 1000, 6 + i);
    QTest::newRow("the average of the last ten alone")
        << twelve << round(Speed::Slow, 1000, 20) << standard
        << u"This round: 1000, the same as your average of the last 10 rounds."_s << 3;
    QTest::newRow("first round of a speed: no new best")
        << none << round(Speed::Medium, 700, 10) << standard << u"Your first round at Medium: 700."_s << 0;
    QTest::newRow("another speed") << none << round(Speed::Fast, 8000, 10) << standard
                                   << u"This round: 8000, 1000 below your last round."_s << 0;
    QTest::newRow("assisted: its kind") << none << assistedRound(Speed::Slow, 50000, 10) << assisted()
                                        << u"New personal best: 50000! 10000 above your last round."_s << 1;
    QTest::newRow("practice: assisted") << none << round(Speed::Slow, 30000, 10) << practice
                                        << u"This round: 30000, 10000 below your last round."_s << 0;
}

// A round stored while the window is open: the window shows its speed and
// kind, and says how it went against the rounds before it, a new personal
// best too, marked on the chart and told to a screen reader. The kind it
// followed is not kept as the player's choice, and the line goes once the
// player chooses other rounds.
void TestStatistics::followsTheRoundJustPlayed()
{
    QFETCH(QList<RoundRecord>, earlier);
    QFETCH(RoundRecord, played);
    QFETCH(history::RoundSettings, settings);
    QFETCH(QString, line);
    QFETCH(int, marked);

    QCOMPARE(writeHistory(fixture() + earlier), QString());
    QCOMPARE(support::storeRounds({assistedRound(Speed::Slow, 40000, 3)}, {}, assisted()), QString());
    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(window->shownSpeed(), Speed::Slow);
    QCOMPARE(window->shownKind(), history::RoundKind::Standard);
    QVERIFY(window->LastRound->isHidden());

    QSignalSpy told(&ui::ScreenReader::instance(), &ui::ScreenReader::told);
    QSignalSpy stored(&history::Keeper::instance(), &history::Keeper::roundStored);
    QSignalSpy insight(window, &Statistics::insightShown);
    history::Keeper::instance().store(played, {}, settings);
    QVERIFY(stored.wait(30000));
    QCOMPARE(window->shownSpeed(), played.speed);
    QCOMPARE(window->shownKind(), settings.kind());
    QCOMPARE(window->Pages->currentIndex(), 0);
    QCOMPARE(window->LastRound->text(), line);
    QVERIFY(window->LastRound->isVisible());
    QCOMPARE(accessibility::announced(window->LastRound, QAccessible::Name), line);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0][0].value<QWidget *>(), window->LastRound);
    QCOMPARE(told[0][1].toString(), line);
    QCOMPARE(window->ScoreChart->values().constLast(), double(played.score));
    QCOMPARE(window->ScoreChart->marked(), marked);
    QVERIFY(figureText(window, u"PersonalBest"_s)
                .startsWith(QString::number(window->ScoreChart->values().value(marked)) + u' '));
    // The views are read again for the round's speed and kind, with it.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 30000);
    QVERIFY(!insight.isEmpty());
    const auto report = insight.constLast().first().value<history::InsightReport>();
    QCOMPARE(report.query.speed, played.speed);
    QCOMPARE(report.query.kind, settings.kind());
    QCOMPARE(QString::number(report.rounds), figureText(window, u"RoundsPlayed"_s));
    QCOMPARE(stats::rememberedStatisticsRounds(), history::RoundKind::Standard);

    window->showPeriod(history::Period::AllRounds);
    QVERIFY(window->LastRound->isHidden());
}

// The window says when the round being played is paused, and no longer
// once it goes on; a window opened during the pause says it too.
void TestStatistics::saysWhenARoundIsPaused()
{
    Window1 *main = Window1::instance();
    const auto *bar = main->findChild<MenuBar1 *>();
    QAction *pause = bar ? bar->Child(u"FilePause"_s) : nullptr;
    QVERIFY(pause);
    main->MyStart_Action();
    pause->trigger();
    QVERIFY(main->paused());
    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(window->HistoryStatus->text(), u"A round is paused."_s);
    QVERIFY(window->HistoryStatus->isVisible());

    pause->trigger();
    QVERIFY(!main->paused());
    QVERIFY(window->HistoryStatus->isHidden());
    pause->trigger();
    QCOMPARE(window->HistoryStatus->text(), u"A round is paused."_s);
    main->MyStop->click();
    QVERIFY(window->HistoryStatus->isHidden());
}

// A history that cannot be opened says why; a round that ends meanwhile waits
// in memory, and the window says that too.
void TestStatistics::historyThatCannotBeSaved()
{
    const support::UnwritableFolder data("XDG_DATA_HOME");
    QVERIFY(data.isValid());

    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(window->HistoryStatus->text(), u"The history cannot be read: the history's file cannot be opened"_s);
    Window1 *main = Window1::instance();
    main->MyStart_Action();
    for (int i = 0; i < 60; ++i)
        main->Timer2_Action();
    QTRY_VERIFY_WITH_TIMEOUT(window->HistoryStatus->text().contains(u"\n1 round could not be saved yet: the history's "
                                                                    u"file cannot be opened. The game keeps trying "
                                                                    u"while it runs."_s),
                             30000);
    QVERIFY(window->HistoryStatus->isVisible());
    QCOMPARE(support::readFile(data.blocker()), data.blockerBytes());
}

// Another program holding the database past the time-out: the round waits,
// the window says so, and it goes in once the other lets go.
void TestStatistics::busyHistoryWaits()
{
    QCOMPARE(writeHistory({round(Speed::Slow, 500, 0)}), QString());
    Statistics *window = open();
    QVERIFY(window);
    history::Keeper &keeper = history::Keeper::instance();
    QSignalSpy waiting(&keeper, &history::Keeper::waitingChanged);
    {
        const history::Opened other = history::openDatabase(history::databasePath());
        QVERIFY(other.connection);
        const history::sql::Transaction holding(other.connection->database(), history::sql::Transaction::Write);
        QVERIFY(holding.begun().ok());

        Window1 *main = Window1::instance();
        main->MyStart_Action();
        for (int i = 0; i < 60; ++i)
            main->Timer2_Action();
        QVERIFY(waiting.wait(30000));
        QCOMPARE(keeper.waitingRounds(), 1);
        QVERIFY2(window->HistoryStatus->text().startsWith(u"1 round could not be saved yet: another program is "
                                                          u"using the history."_s),
                 qPrintable(window->HistoryStatus->text()));
    }
    QTRY_COMPARE_WITH_TIMEOUT(figureText(window, u"RoundsPlayed"_s), u"2"_s, 30000);
    QTRY_VERIFY(window->HistoryStatus->isHidden());
}

// The figures count every round however many there are; the chart shows the
// last ones, numbered as played.
void TestStatistics::figuresCountEveryRound()
{
    QList<RoundRecord> rounds{round(Speed::Slow, 9000, 0)};
    const qsizetype count = 2 * progress::SeriesRounds + 1;
    for (qsizetype i = 1; i < count; ++i)
        rounds << round(Speed::Slow, 10, int(i));
    {
        const history::Opened opened = history::openDatabase(history::databasePath());
        QVERIFY(opened.connection);
        const QSqlDatabase db = opened.connection->database();
        history::sql::Transaction all(db, history::sql::Transaction::Write);
        history::Outcome outcome;
        for (const RoundRecord &record : rounds)
            QVERIFY(history::insertRound(db, record, {}, {}, &outcome));
        QVERIFY(all.commit().ok());
    }

    Statistics *window = open();
    QVERIFY(window);
    const QString played = QString::number(count);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), played);
    QVERIFY2(figureText(window, u"PersonalBest"_s).startsWith(u"9000 on "_s),
             qPrintable(figureText(window, u"PersonalBest"_s)));
    QCOMPARE(figureText(window, u"LastTenAverage"_s), u"10"_s);
    QCOMPARE(window->SpeedTable->item(0, 0)->text(), played);
    QCOMPARE(window->SpeedTable->item(0, 1)->text(), u"9000"_s);
    QCOMPARE(window->ScoreChart->values().size(), progress::SeriesRounds);
    QCOMPARE(window->ScoreChart->firstNumber(), int(count + 1 - progress::SeriesRounds));
}

// The rounds of an earlier version's rounds.csv come into the history once;
// the file is kept under a new name, and the window tells it once.
void TestStatistics::roundsCsvImportedAndToldOnce()
{
    const QByteArray csv = progress::headerLine() + progress::recordLine(round(Speed::Slow, 1000, 0)) + "garbage\n"
        + progress::recordLine(round(Speed::Fast, 2000, 1));
    QVERIFY(QDir().mkpath(QFileInfo(progress::historyFilePath()).absolutePath()));
    QVERIFY(support::writeFile(progress::historyFilePath(), csv));

    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"1"_s);
    QCOMPARE(window->SpeedTable->item(2, 1)->text(), u"2000"_s);
    QCOMPARE(window->HistoryStatus->text(),
             u"2 rounds were brought in from rounds.csv, which is kept as rounds.csv.imported. "
             u"1 line of it could not be read and was left out."_s);
    QVERIFY(!QFileInfo::exists(progress::historyFilePath()));
    QCOMPARE(support::readFile(progress::historyFilePath() + u".imported"_s), csv);

    // Told once: the next session's window says nothing of it.
    window->Close();
    history::Keeper::instance().close();
    window = open();
    QVERIFY(window);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"1"_s);
    QVERIFY(window->HistoryStatus->isHidden());
}

// A file in the history's place that is no database is kept under a new name,
// and a new history begun; the window says where the old one went.
void TestStatistics::damagedHistoryMovedAside()
{
    const QByteArray damaged("this is not an SQLite database, whatever its name\n");
    QVERIFY(QDir().mkpath(QFileInfo(history::databasePath()).absolutePath()));
    QVERIFY(support::writeFile(history::databasePath(), damaged));

    Statistics *window = open();
    QVERIFY(window);
    const QString status = window->HistoryStatus->text();
    QVERIFY2(status.startsWith(u"The history was damaged. It was moved to "_s), qPrintable(status));
    const QString aside = status.section(u" to "_s, 1).section(u" and a new one"_s, 0, 0);
    QVERIFY2(aside.contains(u"history.sqlite.damaged-"_s), qPrintable(aside));
    QCOMPARE(support::readFile(aside), damaged);
    QCOMPARE(window->Pages->currentWidget(), window->NoRounds);

    Window1 *main = Window1::instance();
    main->MyStart_Action();
    for (int i = 0; i < 60; ++i)
        main->Timer2_Action();
    QTRY_COMPARE_WITH_TIMEOUT(figureText(window, u"RoundsPlayed"_s), u"1"_s, 30000);
}

void TestStatistics::exportWritesEveryRound_data()
{
    QTest::addColumn<bool>("withClicks");
    QTest::newRow("rounds") << false;
    QTest::newRow("rounds and clicks") << true;
}

// The export holds every round as rounds.csv did, the rows the game cannot
// read left out, over an earlier file of that name; with the clicks, a
// second file beside it.
void TestStatistics::exportWritesEveryRound()
{
    QFETCH(bool, withClicks);
    const progress::ClickRecord press{.ms = 250,
                                      .x = 10,
                                      .y = 20,
                                      .hit = true,
                                      .disc = 3,
                                      .discSize = 20,
                                      .discX = 12.5,
                                      .discY = 20,
                                      .distance = 2.5,
                                      .discDx = 3,
                                      .discDy = -3};
    QCOMPARE(support::storeRounds(fixture(), {press}), QString());
    QCOMPARE(runSql(u"UPDATE rounds SET speed = 'Turbo' WHERE score = 9000"_s), QString());
    Statistics *window = open();
    QVERIFY(window);
    QTemporaryDir dir;
    const QString target = dir.filePath(u"export.csv"_s);
    const QString clicks = dir.filePath(u"export-clicks.csv"_s);
    QVERIFY(support::writeFile(target, "an earlier backup\n"));
    NextFileDialog answer(
        target, withClicks ? u"Rounds and every click, two CSV files (*.csv)"_s : u"Rounds, one CSV file (*.csv)"_s);
    window->ExportHistory->click();
    QVERIFY(answer.seen);
    QTRY_VERIFY_WITH_TIMEOUT(window->ExportHistory->isEnabled(), 30000);

    QByteArray expected = played::exportHeader();
    for (const RoundRecord &record : fixture())
        if (record.score != 9000) expected += played::exportLine(progress::recordLine(record));
    QCOMPARE(support::readFile(target), expected);
    QCOMPARE(QFileInfo::exists(clicks), withClicks);
    if (withClicks) {
        const QList<QByteArray> lines = support::readFile(clicks).split('\n');
        QCOMPARE(lines.size(), 1 + fixture().size() + 1); // the header, a press a round, the last line's end
        QCOMPARE(lines[0], "round_ended,ms,x,y,hit,disc,disc_size,disc_x,disc_y,distance,disc_dx,disc_dy");
        QCOMPARE(lines[1], '"' + progress::formatEnded(fixture()[0].ended) + "\",250,10,20,1,3,20,12.5,20,2.5,3,-3");
    }
}

// A FIFO in the database's place is never opened nor waited on: the window
// says why, and an export fails without touching the file it was to replace.
void TestStatistics::unreadableHistory()
{
    QTemporaryDir dir;
    const support::Fifo pipe(dir.filePath(u"fifo"_s));
    QVERIFY(pipe.ok());
    QVERIFY(QDir().mkpath(QFileInfo(history::databasePath()).absolutePath()));
    QVERIFY(QFile::link(dir.filePath(u"fifo"_s), history::databasePath()));

    Statistics *window = open();
    QVERIFY(window);
    QVERIFY(window->HistoryStatus->isVisible());
    QCOMPARE(window->HistoryStatus->text(), u"The history cannot be read: the history's file is not a regular file"_s);

    const QString target = dir.filePath(u"export.csv"_s);
    QVERIFY(support::writeFile(target, "an earlier backup\n"));
    NextFileDialog answer(target);
    // Only the box that comes after the file dialog's own question.
    std::unique_ptr<MessageBoxRecorder> box;
    answer.chosen = [&box] { box = std::make_unique<MessageBoxRecorder>(); };
    window->ExportHistory->click();
    QVERIFY(answer.seen);
    QTRY_VERIFY_WITH_TIMEOUT(box && box->seen, 30000);
    QCOMPARE(box->text, u"The history could not be exported: the history's file is not a regular file"_s);
    QCOMPARE(support::readFile(target), QByteArray("an earlier backup\n"));
    QVERIFY(!pipe.written());
}

void TestStatistics::clearAsksFirst_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("Cancel keeps every round") << u"Cancel"_s << false;
    QTest::newRow("Clear History empties it") << u"Clear History"_s << true;
}

void TestStatistics::clearAsksFirst()
{
    QFETCH(QString, press);
    QFETCH(bool, cleared);
    QCOMPARE(support::storeRounds(fixture(), {progress::ClickRecord{.ms = 100}}), QString());
    Statistics *window = open();
    QVERIFY(window);
    QSignalSpy stored(&history::Keeper::instance(), &history::Keeper::roundStored);
    history::Keeper::instance().store(round(Speed::Slow, 500, 10), {});
    QVERIFY(stored.wait(30000));
    MessageBoxRecorder box(press);
    window->ClearHistory->click();
    QVERIFY(box.seen);
    QCOMPARE(box.defaultButton, u"Cancel"_s);
    QCOMPARE(box.escapeButton, u"Cancel"_s);
    QVERIFY(box.allPlain);
    QTRY_VERIFY_WITH_TIMEOUT(window->ClearHistory->isEnabled() && !window->isReading(), 30000);
    if (cleared) {
        QCOMPARE(support::countRows(u"rounds"_s), 0);
        QCOMPARE(support::countRows(u"clicks"_s), 0);
        QCOMPARE(window->Pages->currentWidget(), window->NoRounds);
        QCOMPARE(window->SpeedTable->item(0, 0)->text(), u"0"_s);
        // The line on the last round goes with it.
        QVERIFY(window->LastRound->text().isEmpty());
    } else {
        QCOMPARE(support::countRows(u"rounds"_s), 5);
        QCOMPARE(support::countRows(u"clicks"_s), 4);
        QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"4"_s);
        QVERIFY(window->LastRound->isVisible());
    }
}

void TestStatistics::screenReaderAndKeyboard()
{
    QCOMPARE(writeHistory(fixture()), QString());
    Statistics *window = open();
    QVERIFY(window);
    const QList<QWidget *> controls = accessibility::designedControls(window);
    QStringList unnamed;
    for (QWidget *control : controls)
        if (control->isVisible() && accessibility::announced(control, QAccessible::Name).isEmpty())
            unnamed << control->objectName();
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));

    const QString scores = accessibility::announced(window->ScoreChart, QAccessible::Description);
    QVERIFY2(scores.startsWith(u"Slow, last 3 rounds: best 3000 on "_s), qPrintable(scores));
    QVERIFY2(scores.contains(u"average 2000, falling."_s), qPrintable(scores));
    const QString hits = accessibility::announced(window->HitsChart, QAccessible::Description);
    QVERIFY2(
        hits.startsWith(u"Hits per colour at Slow: black 12, blue 12, green 9, yellow 6, red 3; accuracy 70.0 %."_s),
        qPrintable(hits));

    // Tab reaches every figure and both charts.
    const QStringList reached = accessibility::objectNames(accessibility::tabChain(window->SpeedChoice, 30));
    for (const char *name : {"RoundsChoice", "RoundsPlayed", "FieldsCleared", "TimePlayed", "PersonalBest",
                             "LastTenAverage", "BestAccuracy", "AverageAccuracy", "HitsChart", "ScoreChart",
                             "SpeedTable", "ExportHistory", "ClearHistory", "CloseStatistics"})
        QVERIFY2(reached.contains(QLatin1String(name)), qPrintable(reached.join(u", "_s)));
    QVERIFY(!reached.contains(u"LastRound"_s));

    // The line on the round just played is read and reached as the figures.
    QSignalSpy stored(&history::Keeper::instance(), &history::Keeper::roundStored);
    history::Keeper::instance().store(round(Speed::Slow, 3500, 10), {});
    QVERIFY(stored.wait(30000));
    QVERIFY(accessibility::objectNames(accessibility::tabChain(window->SpeedChoice, 30)).contains(u"LastRound"_s));
    window->LastRound->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->LastRound, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(window->LastRound->selectedText(), window->LastRound->text());
}

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
