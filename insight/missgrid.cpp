// Where misses land on the play field.
#include "insight/missgrid.h"

#include <algorithm>

namespace insight {

MissGrid missGrid(const QList<Round> &rounds, int columns, int rows)
{
    MissGrid grid;
    // Clamping keeps a zero or negative count from dividing by zero and keeps each cell at least a
    // pixel wide.
    grid.columns = std::clamp(columns, 1, FieldSize);
    grid.rows = std::clamp(rows, 1, FieldSize);
    grid.counts.fill(0, qsizetype(grid.columns) * grid.rows);
    for (const Round &round : rounds) {
        for (const progress::ClickRecord &click : round.clicks) {
            if (click.hit) continue;
            // Hits were skipped above; misses off the field count only in `outside` and fall in no
            // cell.
            if (click.x < 0 || click.x >= FieldSize || click.y < 0 || click.y >= FieldSize) {
                ++grid.outside;
                continue;
            }
            ++grid.inField;
            // Integer division picks the cell: with 10 columns, x 45 gives 450 / 460 = 0, x 46
            // gives 1, and x 459 gives 9.
            const int column = click.x * grid.columns / FieldSize;
            const int row = click.y * grid.rows / FieldSize;
            ++grid.counts[qsizetype(row) * grid.columns + column];
        }
    }
    for (qsizetype cell = 0; cell < grid.counts.size(); ++cell) {
        if (grid.counts[cell] > 0)
            grid.ranked << GridCell{int(cell % grid.columns), int(cell / grid.columns), grid.counts[cell]};
    }
    // Stable sorting keeps cells with equal counts in the reading order they were added in.
    std::stable_sort(grid.ranked.begin(), grid.ranked.end(),
                     [](const GridCell &a, const GridCell &b) { return a.misses > b.misses; });
    return grid;
}

} // namespace insight
