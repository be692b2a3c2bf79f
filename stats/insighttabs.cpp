// The Statistics window's views of the insight figures.
#include "stats/insighttabs.h"

#include "dayviews/dayviews.h"
#include "charts/discscatter.h"
#include "charts/heatmap.h"
#include "charts/linechart.h"
#include "stats/insightwording.h"
#include "stats/wording.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace stats {

namespace {

// Column indexes of the size table, in the order of the header labels set in makeSizes;
// SizeColumns is the column count and must stay last.
enum SizeColumn { HitShare, HitShareChange, TimeToHit, TimeToHitChange, SizeColumns };

// Stacks first above second in one column; first takes stretch 1 and so gets all spare height,
// while second, when given, keeps its own size. The page is parented to parent.
QWidget *page(QWidget *parent, QWidget *first, QWidget *second = nullptr)
{
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    column->addWidget(first, 1);
    if (second) column->addWidget(second);
    return page;
}

// Every figure is right-aligned; when said is given it becomes the item's accessible text, so a
// screen reader hears the words instead of the shown marks. The table takes the item over on
// setItem.
QTableWidgetItem *cell(const QString &shown, const QString &said = {})
{
    auto *item = new QTableWidgetItem(shown);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!said.isEmpty()) item->setData(Qt::AccessibleTextRole, said);
    return item;
}

} // namespace

// The order of the addTab calls fixes the tab indexes, with the given scores page first and Days
// last. addTab reparents scores into this widget. Every view stays empty until showInsight fills
// it.
InsightTabs::InsightTabs(QWidget *scores, QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(u"InsightTabs"_s);
    setAccessibleName(tr("Views of your progress"));
    addTab(scores, tr("Scores"));
    addTab(makeSizes(), tr("Disc sizes"));
    addTab(makeAim(), tr("Aim"));
    addTab(makeMisses(), tr("Misses"));
    addTab(makeThroughput(), tr("Throughput"));
    Days = new dayviews::DayViews(this);
    //: The tab of the scores by day, the streaks and the calendar
    addTab(Days, tr("Days"));
}

QWidget *InsightTabs::makeSizes()
{
    // One row per disc size, in size index order, named by InsightWording::sizeName. The cells
    // stay empty until showSizes sets them.
    SizeTable = new QTableWidget(int(insight::SizeCount), SizeColumns, this);
    SizeTable->setObjectName(u"SizeTable"_s);
    SizeTable->setAccessibleName(tr("Disc sizes"));
    SizeTable->setAccessibleDescription(
        tr("For each disc size: the share of hits, the median time to hit, and their change against the period "
           "before"));
    SizeTable->setHorizontalHeaderLabels({tr("Hit share"), tr("Change"), tr("Median time to hit"), tr("Change")});
    QStringList names;
    for (int size = 0; size < insight::SizeCount; ++size)
        names << InsightWording::sizeName(size);
    SizeTable->setVerticalHeaderLabels(names);
    SizeTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SizeTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With Tab navigation off, Tab moves focus out of the table instead of walking its cells.
    SizeTable->setTabKeyNavigation(false);
    SizeTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    SizeTable->horizontalHeader()->setStretchLastSection(true);
    return page(this, SizeTable);
}

QWidget *InsightTabs::makeAim()
{
    AimScatter = new charts::DiscScatter(this);
    AimScatter->setObjectName(u"AimScatter"_s);
    AimScatter->setAccessibleName(tr("Where your hits land on the disc"));
    AimScatter->setPlaceholderText(InsightWording::tooFewHits());
    // The words below the scatter are plain, selectable text that can take focus, so a keyboard
    // user can reach and read them. showAim repeats the same sentence as their accessible name.
    AimWords = new QLabel(this);
    AimWords->setObjectName(u"AimWords"_s);
    AimWords->setWordWrap(true);
    AimWords->setTextFormat(Qt::PlainText);
    AimWords->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    AimWords->setFocusPolicy(Qt::StrongFocus);
    return page(this, AimScatter, AimWords);
}

QWidget *InsightTabs::makeMisses()
{
    MissMap = new charts::HeatMap(this);
    MissMap->setObjectName(u"MissMap"_s);
    MissMap->setAccessibleName(tr("Where your misses land on the field"));
    MissMap->setLegendTitle(tr("Misses per cell"));
    MissMap->setPlaceholderText(tr("No misses in the field yet."));
    return page(this, MissMap);
}

QWidget *InsightTabs::makeThroughput()
{
    ThroughputChart = new charts::LineChart(this);
    ThroughputChart->setObjectName(u"ThroughputChart"_s);
    ThroughputChart->setAccessibleName(tr("Throughput of each round"));
    ThroughputChart->setValueWords(tr("Bits per second"), tr("Round %1: %2 bits per second"),
                                   tr("Round %1: no throughput"));
    ThroughputChart->setPlaceholderText(InsightWording::tooFewHits());
    return page(this, ThroughputChart);
}

// Each call rewrites every view from the one report. The query's speed picks which lag figures the
// Aim tab describes, and Days is given the day figures of the same report.
void InsightTabs::showInsight(const history::InsightReport &report)
{
    const insight::Insight &figures = report.insight;
    showSizes(figures.sizes, figures.sizeTrends);
    showAim(figures.offsets, report.query.speed);
    showMisses(figures.misses);
    showThroughput(figures.throughput);
    Days->setFigures(figures.days);
}

void InsightTabs::showSizes(const insight::SizeFigures &sizes, const insight::SizeTrends &trends)
{
    // A change cell shows the size of the trend, taken as an absolute value, while its sign picks
    // the mark and the words: a hit share trend of -0.05 is worded as share(0.05), which is
    // Wording::accuracy(5), and falls to the "down" side of InsightWording::change.
    for (int size = 0; size < insight::SizeCount; ++size) {
        const insight::SizeFigure &figure = sizes[std::size_t(size)];
        const insight::SizeTrend &trend = trends[std::size_t(size)];
        const auto share = [](double fraction) { return Wording::accuracy(std::abs(fraction) * 100); };
        const InsightWording::Change shareChange
            = InsightWording::change(trend.hitShare, trend.hitShare ? share(*trend.hitShare) : QString());
        const InsightWording::Change timeChange = InsightWording::change(
            trend.medianMsToHit,
            trend.medianMsToHit ? InsightWording::seconds(std::abs(*trend.medianMsToHit)) : QString());
        // A size with no hit share passes an empty value to Wording::accuracy, which decides what
        // the cell shows; a missing median time shows NoValue through InsightWording::seconds.
        SizeTable->setItem(size, HitShare, cell(figure.hitShare ? share(*figure.hitShare) : Wording::accuracy({})));
        SizeTable->setItem(size, HitShareChange, cell(shareChange.shown, shareChange.said));
        SizeTable->setItem(size, TimeToHit, cell(InsightWording::seconds(figure.medianMsToHit)));
        SizeTable->setItem(size, TimeToHitChange, cell(timeChange.shown, timeChange.said));
    }
}

void InsightTabs::showAim(const insight::OffsetFigures &offsets, Speed speed)
{
    QList<charts::DiscScatter::Point> points;
    points.reserve(offsets.latest.size());
    for (const insight::OffsetPoint &point : offsets.latest)
        points << charts::DiscScatter::Point{point.along, point.across};
    AimScatter->setPoints(points);
    // A speed found in PlayedSpeeds picks its own lag figures by position, so Medium, at index 1,
    // reads bySpeed[1]. Any other speed, such as None, reads allSpeeds.
    const auto at = std::find(PlayedSpeeds.begin(), PlayedSpeeds.end(), speed);
    const insight::LagFigures &lag
        = at == PlayedSpeeds.end() ? offsets.allSpeeds : offsets.bySpeed[std::size_t(at - PlayedSpeeds.begin())];
    // The one sentence serves as the label's text, its accessible name and the scatter's
    // description, so all three always match.
    AimWords->setText(InsightWording::lag(lag, speed));
    AimWords->setAccessibleName(AimWords->text());
    AimScatter->setDescription(AimWords->text());
}

void InsightTabs::showMisses(const insight::MissGrid &grid)
{
    // When no cell is ranked, an empty count list is passed instead of grid.counts.
    MissMap->setGrid(grid.columns, grid.rows, grid.ranked.isEmpty() ? QList<qsizetype>() : grid.counts);
    MissMap->setDescription(InsightWording::mostMisses(grid));
}

void InsightTabs::showThroughput(const QList<std::optional<insight::Throughput>> &rounds)
{
    // A round without throughput becomes NaN, so every value keeps its round's position: rounds of
    // 2.1, none and 3.0 give 2.1, NaN and 3.0. When no round has a value, an empty series is
    // passed instead.
    QList<double> values;
    bool any = false;
    for (const std::optional<insight::Throughput> &round : rounds) {
        values << (round ? round->bitsPerSecond : qQNaN());
        any = any || round;
    }
    ThroughputChart->setSeries(any ? values : QList<double>());
    ThroughputChart->setDescription(InsightWording::throughput(rounds));
}

} // namespace stats
