// InsightTabs: the Statistics window's views, a tab each: the scores' page
// it is given first, then the disc sizes, where hits land on a disc, where
// misses land on the field and the throughput of each round, all of the
// insight figures of the period chosen; and the days of the last year.
#pragma once

#include "history/insightreport.h"

#include <QTabWidget>

class QLabel;
class QTableWidget;

namespace charts {
class DiscScatter;
class HeatMap;
class LineChart;
} // namespace charts

namespace dayviews {
class DayViews;
} // namespace dayviews

namespace stats {

class InsightTabs final : public QTabWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InsightTabs)

public:
    InsightTabs(QWidget *scores, QWidget *parent);

    QTableWidget *SizeTable = nullptr;
    charts::DiscScatter *AimScatter = nullptr;
    QLabel *AimWords = nullptr;
    charts::HeatMap *MissMap = nullptr;
    charts::LineChart *ThroughputChart = nullptr;
    // The scores by day, the streaks and the calendar of the last year,
    // whatever the period.
    dayviews::DayViews *Days = nullptr;

    void showInsight(const history::InsightReport &report);

private:
    QWidget *makeSizes();
    QWidget *makeAim();
    QWidget *makeMisses();
    QWidget *makeThroughput();
    void showSizes(const insight::SizeFigures &sizes, const insight::SizeTrends &trends);
    void showAim(const insight::OffsetFigures &offsets, Speed speed);
    void showMisses(const insight::MissGrid &grid);
    void showThroughput(const QList<std::optional<insight::Throughput>> &rounds);
};

} // namespace stats
