// Where misses land on the play field: counts in a grid of cells over it,
// and the cells with the most.
#pragma once

#include "insight/round.h"

#include <QList>

namespace insight {

struct GridCell {
    int column = 0; // 0 the leftmost
    int row = 0; // 0 the top
    qsizetype misses = 0;

    friend bool operator==(const GridCell &, const GridCell &) = default;
};

struct MissGrid {
    int columns = 0;
    int rows = 0;
    // Row by row from the top, each from the left: counts[row * columns + column].
    QList<qsizetype> counts;
    qsizetype inField = 0;
    // Misses pressed beside the field, in the window around it.
    qsizetype outside = 0;
    // The cells with a miss, the most first; of equal counts, the first in
    // reading order (by row, then column).
    QList<GridCell> ranked;

    qsizetype at(int column, int row) const { return counts.value(qsizetype(row) * columns + column); }
    friend bool operator==(const MissGrid &, const MissGrid &) = default;
};

inline constexpr int DefaultGridCells = 10;

// The misses of `rounds` in `columns` × `rows` equal cells of the field,
// each between 1 and FieldSize (taken as that when outside). Column c holds
// the x with c × FieldSize / columns ≤ x < (c + 1) × FieldSize / columns;
// rows likewise.
MissGrid missGrid(const QList<Round> &rounds, int columns = DefaultGridCells, int rows = DefaultGridCells);

} // namespace insight
