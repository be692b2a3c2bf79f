// Every figure of the player's insight at once.
#include "insight/insight.h"

namespace insight {

Insight insightOf(const QList<Round> &rounds, const QList<Round> &previous, const InsightOptions &options)
{
    Insight insight;
    insight.sizes = sizeFigures(rounds);
    // The previous period's size figures are made only to compare against; they are not kept.
    insight.sizeTrends = sizeTrends(insight.sizes, sizeFigures(previous));
    insight.offsets = offsetFigures(rounds, options.scatterHits);
    insight.misses = missGrid(rounds, options.gridColumns, options.gridRows);
    insight.throughput = throughputs(rounds);
    insight.days = dayFigures(rounds, options.today);
    // The weak spot reads its own AreaSplit × AreaSplit grid, made apart from the shown grid,
    // whose size the options choose.
    insight.weakSpot = weakSpot(insight.sizes, missGrid(rounds, AreaSplit, AreaSplit), insight.offsets.allSpeeds);
    return insight;
}

} // namespace insight
