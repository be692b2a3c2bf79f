// The Statistics window's insight views from a real history: the disc
// sizes' table with its trend, where hits land on the disc and the lag in
// words, the misses' map, the throughput chart and the weak spot; the
// period choice reading the rounds it names; answers to an earlier choice
// dropped; and the note when the figures are of the latest rounds only.
#include "app/app.h"
#include "charts/discscatter.h"
#include "charts/heatmap.h"
#include "charts/linechart.h"
#include "discs/discs.h"
#include "dayviews/daychart.h"
#include "dayviews/dayviews.h"
#include "dayviews/playcalendar.h"
#include "history/keeper.h"
#include "history/rounds.h"
#include "history/sql.h"
#include "stats/insighttabs.h"
#include "stats/statistics.h"
#include "stats/windowsettings.h"
#include "tests/support/accessibility.h"
#include "tests/support/freshgame.h"
#include "tests/support/history.h"
#include "tests/support/windows.h"
#include "ui/speech.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;
using progress::ClickRecord;
using progress::RoundRecord;

Q_DECLARE_METATYPE(history::Period)

namespace {

struct Played {
    RoundRecord record;
    QList<ClickRecord> clicks;
};

// The lag of the hits behind their disc, in pixels: 2 and 4 in turn.
constexpr double MeanLagPx = 3;
// Each disc moves right by this many pixels a tick.
constexpr int StepPx = 5;

// A standard Fast round: two hits on each size, a second apart, behind a
// disc moving right; then two misses beside a black disc and `redMisses`
// beside a red one, all pressed at (20, 20), the top left of the field.
Played played(const QDateTime &ended, int redMisses)
{
    Played round;
    RoundRecord &record = round.record;
    record.ended = ended;
    record.speed = Speed::Fast;
    record.end = progress::RoundEnd::Clock;
    record.seconds = progress::RoundSeconds;
    record.score = 1000;
    record.hits = {2, 2, 2, 2, 2};
    record.misses = redMisses + 2;
    record.meanGapMs = 1000;
    record.shortestGapMs = 1000;
    int ms = 0;
    for (int size = 0; size < insight::SizeCount; ++size)
        for (int k = 0; k < 2; ++k) {
            ClickRecord click;
            click.ms = ms += 1000;
            click.hit = true;
            click.disc = size * progress::TargetsPerColour + k;
            click.discSize = TargetGroups[std::size_t(size)].size;
            click.discX = 100 + 60 * size;
            click.discY = 150 + 150 * k;
            const int lag = k == 0 ? 2 : 4;
            click.x = int(click.discX) - lag;
            click.y = int(click.discY) + (k == 0 ? 1 : -1);
            click.distance = std::hypot(double(lag), 1.0);
            click.discDx = StepPx;
            round.clicks << click;
        }
    for (int i = 0; i < redMisses + 2; ++i) {
        ClickRecord click;
        click.ms = ms += 300;
        click.x = click.y = 20;
        click.disc = i < redMisses ? 4 * progress::TargetsPerColour : 0;
        click.discSize = TargetGroups[std::size_t(click.disc / progress::TargetsPerColour)].size;
        click.discX = click.discY = 60;
        click.distance = std::hypot(40.0, 40.0);
        click.discDx = StepPx;
        round.clicks << click;
    }
    return round;
}

// Stores the rounds in one transaction; the first error, or nothing.
[[nodiscard]] QString store(const QList<Played> &rounds)
{
    const history::Opened opened = history::openDatabase(history::databasePath());
    if (!opened.connection) return opened.outcome.detail;
    const QSqlDatabase db = opened.connection->database();
    history::sql::Transaction transaction(db, history::sql::Transaction::Write);
    if (!transaction.begun().ok()) return transaction.begun().detail;
    history::RoundInserter inserter(db);
    history::Outcome outcome;
    for (const Played &round : rounds)
        if (!inserter.insert(round.record, round.clicks, {}, &outcome)) return outcome.detail;
    return transaction.commit().detail;
}

// Twenty rounds an hour apart: the ten before the last ten miss no red disc.
QList<Played> twentyRounds()
{
    QList<Played> rounds;
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 20; i > 0; --i)
        rounds << played(now.addSecs(-3600 * i), i > 10 ? 0 : 4);
    return rounds;
}

// `count` rounds of no press, ended `days` ago, a minute apart.
QList<Played> roundsAgo(int count, double days)
{
    QList<Played> rounds;
    const QDateTime at = QDateTime::currentDateTime().addSecs(qint64(-days * 24 * 3600));
    for (int i = 0; i < count; ++i) {
        Played round = played(at.addSecs(-60 * i), 0);
        round.clicks.clear();
        rounds << round;
    }
    return rounds;
}

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : u"(none)"_s;
}

} // namespace

class TestInsightViews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        ui::Speaker::instance().setEngineEnabled(false);
        m_app = std::make_unique<App>();
    }

    void init()
    {
        freshgame::reset();
        support::removeHistory();
        QFile::remove(stats::windowSettingsPath());
    }

    void cleanup()
    {
        support::closeAllWindows();
        VERIFY_NO_WINDOW_LEFT();
    }

    void viewsShowTheFigures()
    {
        QCOMPARE(store(twentyRounds()), QString());
        Statistics *window = open();
        QVERIFY(window);
        QSignalSpy shown(window, &Statistics::insightShown);
        window->showSpeed(Speed::Fast);
        window->showPeriod(history::Period::LastTenRounds);
        QTRY_VERIFY(!window->isReading());
        QVERIFY(!shown.isEmpty());
        const stats::InsightTabs *tabs = window->InsightTabs;
        QCOMPARE(tabs->count(), 6);
        QCOMPARE(tabs->tabText(0), u"Scores"_s);

        // Red: 20 hits and 40 misses, against 20 and none in the ten rounds
        // before; black: 20 and 20 in both.
        const QTableWidget *sizes = tabs->SizeTable;
        QCOMPARE(sizes->verticalHeaderItem(4)->text(), u"red, 12 px"_s);
        QCOMPARE(cellText(sizes, 4, 0), u"33.3 %"_s);
        QCOMPARE(cellText(sizes, 4, 1), u"\u25BC 66.7 %"_s);
        QCOMPARE(sizes->item(4, 1)->data(Qt::AccessibleTextRole).toString(), u"down 66.7 %"_s);
        QCOMPARE(cellText(sizes, 0, 0), u"50.0 %"_s);
        QCOMPARE(cellText(sizes, 0, 1), u"="_s);
        QCOMPARE(cellText(sizes, 2, 0), u"100.0 %"_s);
        QCOMPARE(cellText(sizes, 2, 2), u"1.00 s"_s);

        // 3 px behind a disc moving 5 px every 75 ms: 45 ms late.
        const QString lag = u"You click 3 px (45 ms) behind Fast discs: aim a little ahead."_s;
        QCOMPARE(tabs->AimWords->text(), lag);
        QCOMPARE(tabs->AimScatter->count(), 100);
        const charts::DiscScatter::Point first = tabs->AimScatter->points().first();
        QCOMPARE(first.along, -2 / (TargetGroups[0].size / 2.0));
        // Ahead is up: a hit behind its disc is drawn below the centre.
        window->InsightTabs->setCurrentWidget(tabs->AimScatter->parentWidget());
        QVERIFY(tabs->AimScatter->pointPosition(0).y() > tabs->AimScatter->height() / 2.0);
        QVERIFY2(accessibility::announced(tabs->AimScatter, QAccessible::Description).startsWith(lag),
                 qPrintable(accessibility::announced(tabs->AimScatter, QAccessible::Description)));

        // Every miss at (20, 20): the top left cell of ten by ten.
        QCOMPARE(tabs->MissMap->columns(), 10);
        QCOMPARE(tabs->MissMap->counts().first(), qsizetype(60));
        QCOMPARE(tabs->MissMap->counts().last(), qsizetype(0));
        QVERIFY(charts::HeatMap::shade(60, 60).lightness() < charts::HeatMap::shade(1, 60).lightness());
        QCOMPARE(accessibility::announced(tabs->MissMap, QAccessible::Description).section(u'.', 0, 0),
                 u"Most misses: top left at row 1, column 1 (60)"_s);

        QCOMPARE(tabs->ThroughputChart->count(), 10);
        for (double value : tabs->ThroughputChart->values())
            QVERIFY(std::isfinite(value) && value > 0);
        QVERIFY(tabs->ThroughputChart->description().startsWith(u"Throughput in 10 rounds: median "_s));

        QCOMPARE(window->WeakSpot->text(), u"Your weak spot: the red discs, and the top left of the field."_s);
        QVERIFY(window->WeakSpot->isVisible());
        QVERIFY(window->InsightNote->isHidden());
    }

    void periodReadsItsRounds_data()
    {
        QTest::addColumn<history::Period>("period");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("before");
        // 140 rounds, 105 of the last day.
        QTest::newRow("last 10 rounds") << history::Period::LastTenRounds << 10 << 10;
        QTest::newRow("last 100 rounds") << history::Period::LastHundredRounds << 100 << 40;
        QTest::newRow("last 7 days") << history::Period::LastWeek << 105 << 23;
        QTest::newRow("last 30 days") << history::Period::LastMonth << 132 << 7;
        QTest::newRow("all rounds") << history::Period::AllRounds << 140 << 0;
    }
    void periodReadsItsRounds()
    {
        QFETCH(history::Period, period);
        QFETCH(int, rounds);
        QFETCH(int, before);
        // Half a day either side of each period's edge and of the edge of
        // the period before.
        QCOMPARE(store(roundsAgo(1, 61) + roundsAgo(5, 40) + roundsAgo(2, 30.5) + roundsAgo(4, 29.5) + roundsAgo(20, 10)
                       + roundsAgo(3, 7.5) + roundsAgo(105, 0.5)),
                 QString());
        Statistics *window = open();
        QVERIFY(window);
        QSignalSpy shown(window, &Statistics::insightShown);
        window->showSpeed(Speed::Fast);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 30000);
        window->showPeriod(period);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 30000);
        QVERIFY(!shown.isEmpty());
        const auto report = shown.last().first().value<history::InsightReport>();
        QCOMPARE(report.query.period, period);
        // The days came with the speed; another period alone keeps them.
        QCOMPARE(report.query.withDays, period == history::Period::LastHundredRounds);
        QCOMPARE(int(report.rounds), rounds);
        QCOMPARE(int(report.previousRounds), before);
        QVERIFY(window->InsightNote->isHidden());
        // The days are the last year's, whatever the period: all 140 rounds
        // on the days they ended, shown in the Days tab.
        qsizetype daysRounds = 0;
        for (const insight::Day &day : report.insight.days.days)
            daysRounds += day.rounds;
        QCOMPARE(daysRounds, 140);
        QCOMPARE(
            std::accumulate(report.insight.days.calendar.cbegin(), report.insight.days.calendar.cend(), qsizetype(0)),
            140);
        QVERIFY2(window->InsightTabs->Days->calendar()->accessibleDescription().startsWith(u"Played on "_s),
                 qPrintable(window->InsightTabs->Days->calendar()->accessibleDescription()));

        // A round played may join a day: the days are asked for again.
        window->addRound(played(QDateTime::currentDateTime(), 0).record, {});
        QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 30000);
        QVERIFY(shown.last().first().value<history::InsightReport>().query.withDays);
    }

    // A choice changed while the figures of another are read: those are
    // never shown, not even for a moment.
    void staleAnswersDropped()
    {
        QCOMPARE(store(twentyRounds()), QString());
        Statistics *window = open();
        QVERIFY(window);
        QSignalSpy shown(window, &Statistics::insightShown);
        window->showPeriod(history::Period::AllRounds);
        window->showSpeed(Speed::Fast);
        window->showPeriod(history::Period::LastTenRounds);
        QVERIFY(window->isReading());
        QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 30000);
        QCOMPARE(shown.count(), 1);
        const auto report = shown.first().first().value<history::InsightReport>();
        QCOMPARE(report.query.speed, Speed::Fast);
        QCOMPARE(report.query.period, history::Period::LastTenRounds);
        QCOMPARE(int(report.rounds), 10);
        QCOMPARE(window->InsightTabs->ThroughputChart->count(), 10);
    }

    // Past the cap the click figures are of the latest rounds, and the
    // window says so.
    void cappedFiguresSaySo()
    {
        QCOMPARE(store(roundsAgo(int(history::InsightRoundsCap) + 1, 0.5)), QString());
        Statistics *window = open();
        QVERIFY(window);
        window->showSpeed(Speed::Fast);
        QTRY_VERIFY(!window->isReading());
        QVERIFY(window->InsightNote->isHidden());
        QSignalSpy shown(window, &Statistics::insightShown);
        window->showPeriod(history::Period::AllRounds);
        QVERIFY(shown.wait(60000));
        QCOMPARE(shown.last().first().value<history::InsightReport>().rounds, history::InsightRoundsCap);
        QVERIFY(window->InsightNote->isVisible());
        QCOMPARE(window->InsightNote->text(), u"From your last 5000 rounds"_s);
    }

    void keyboardAndScreenReader()
    {
        QCOMPARE(store(twentyRounds()), QString());
        Statistics *window = open();
        QVERIFY(window);
        window->showSpeed(Speed::Fast);
        QTRY_VERIFY(!window->isReading());
        stats::InsightTabs *tabs = window->InsightTabs;
        const QStringList reached = accessibility::objectNames(accessibility::tabChain(window->SpeedChoice, 30));
        QVERIFY2(reached.contains(u"PeriodChoice"_s) && reached.contains(u"WeakSpot"_s),
                 qPrintable(reached.join(u", "_s)));
        for (int tab = 1; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            const QStringList chain = accessibility::objectNames(accessibility::tabChain(window->PeriodChoice, 30));
            const char *view[] = {"", "SizeTable", "AimScatter", "MissMap", "ThroughputChart", "PlayCalendar"};
            QVERIFY2(chain.contains(QLatin1String(view[tab])), qPrintable(chain.join(u", "_s)));
        }
        const QStringList faults
            = accessibility::announcementFaults({window->PeriodChoice, tabs->SizeTable, tabs->AimScatter, tabs->MissMap,
                                                 tabs->ThroughputChart, tabs->Days->chart(), tabs->Days->calendar()});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
        // The arrow keys read the map's cells: the twenty rounds' 80 misses lie in the first.
        tabs->setCurrentWidget(tabs->MissMap->parentWidget());
        tabs->MissMap->setFocus();
        QTest::keyClick(tabs->MissMap, Qt::Key_Home);
        const QString cell = accessibility::announced(tabs->MissMap, QAccessible::Description);
        QVERIFY2(cell.endsWith(u"Row 1, column 1: 80"_s), qPrintable(cell));
    }

private:
    Statistics *open()
    {
        Statistics *window = Statistics::showBesideMainWindow();
        if (!QTest::qWaitFor([window] { return window->isVisible() && !window->isReading(); }, 30000)) return nullptr;
        return window;
    }

    std::unique_ptr<App> m_app;
};

QTEST_MAIN(TestInsightViews)
#include "tst_insightviews.moc"
