// The plan of a practice round and its discs.
#include "practice/plan.h"

#include "insight/missgrid.h"
#include "insight/sizes.h"
#include "insight/weakspot.h"

namespace practice {

namespace {

// Takes the weak spot's size when it names one; otherwise the size with the lowest hit share among
// those with enough presses; otherwise SizeCount - 1, the smallest disc. With sizes 2 and 4 both
// at a share of 0.6, the ascending loop sees 2 first, then `<=` lets 4 replace it.
int weakSizeOf(const insight::SizeFigures &sizes)
{
    if (const std::optional<insight::WeakSize> weak = insight::weakestSize(sizes)) return weak->size;
    std::optional<int> lowest;
    for (int size = 0; size < insight::SizeCount; ++size) {
        const insight::SizeFigure &figure = sizes[size];
        // A size with fewer than MinimalPresses presses, or with no share, takes no part; if every
        // size is skipped, `lowest` stays empty and value_or gives the smallest disc.
        if (figure.hits + figure.misses < MinimalPresses || !figure.hitShare) continue;
        // `<=`: of equal shares the smaller disc, which is the harder one.
        if (!lowest || *figure.hitShare <= *sizes[*lowest].hitShare) lowest = size;
    }
    return lowest.value_or(insight::SizeCount - 1);
}

std::optional<Area> missArea(const insight::MissGrid &areas)
{
    // The weak spot's cluster comes first; otherwise the first entry of the ranked list; with
    // nothing ranked, no area, which means the whole field.
    if (const std::optional<insight::MissArea> cluster = insight::missCluster(areas))
        return Area{cluster->column, cluster->row};
    if (areas.ranked.isEmpty()) return std::nullopt;
    return Area{areas.ranked.constFirst().column, areas.ranked.constFirst().row};
}

} // namespace

Plan planFrom(const QList<insight::Round> &rounds)
{
    Plan plan;
    plan.weakSize = weakSizeOf(insight::sizeFigures(rounds));
    // The grid is split AreaSplit by AreaSplit, the same split areaRect() uses, so an area found
    // here maps back onto the field.
    plan.area = missArea(insight::missGrid(rounds, insight::AreaSplit, insight::AreaSplit));
    return plan;
}

Plan fallbackPlan()
{
    Plan plan;
    plan.fromHistory = false;
    return plan;
}

// Groups are filled in ascending order, so the largest discs come first; for weakSize 2 the result
// is 3 × 0, 3 × 1, 8 × 2, 3 × 3, 3 × 4, which fills all twenty. The `index < TargetCount` check
// keeps writes inside the array.
std::array<int, TargetCount> practiceGroups(int weakSize)
{
    std::array<int, TargetCount> groups{};
    int index = 0;
    for (int group = 0; group < insight::SizeCount; ++group) {
        const int count = group == weakSize ? WeakCount : OtherCount;
        for (int i = 0; i < count && index < TargetCount; ++i)
            groups[index++] = group;
    }
    return groups;
}

std::array<int, TargetCount> designGroups()
{
    std::array<int, TargetCount> groups{};
    for (int index = 0; index < TargetCount; ++index)
        groups[index] = targetGroup(index);
    return groups;
}

QRect areaRect(const Area &area, int fieldSide)
{
    // The first x of a column is the least x with x × split / side ≥ column.
    const auto first
        = [fieldSide](int part) { return (part * fieldSide + insight::AreaSplit - 1) / insight::AreaSplit; };
    return QRect(QPoint(first(area.column), first(area.row)),
                 QPoint(first(area.column + 1) - 1, first(area.row + 1) - 1));
}

} // namespace practice
