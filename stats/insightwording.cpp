// The insight views' figures and sentences in words.
#include "stats/insightwording.h"

#include "discs/discs.h"
#include "i18n/language.h"
#include "stats/wording.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace stats {

namespace {

// The mark shown, and spoken, where there is no figure: a missing time, an absent change, a lag
// without milliseconds.
const QString NoValue = u"\u2013"_s;
// The cells the screen reader hears named.
constexpr qsizetype MostCells = 3;

// Fixed notation with exactly decimals digits after the separator, in the game's number locale.
QString decimal(double value, int decimals)
{
    return i18n::numberLocale().toString(value, 'f', decimals);
}

} // namespace

// AllRounds, and any value not listed, falls through to "All rounds".
QString InsightWording::periodName(history::Period period)
{
    switch (period) {
    case history::Period::LastTenRounds:
        return tr("Last 10 rounds");
    case history::Period::LastHundredRounds:
        return tr("Last 100 rounds");
    case history::Period::LastWeek:
        return tr("Last 7 days");
    case history::Period::LastMonth:
        return tr("Last 30 days");
    case history::Period::AllRounds:
        break;
    }
    return tr("All rounds");
}

QString InsightWording::areaName(int column, int row)
{
    static constexpr std::array<const char *, 9> Names{
        QT_TRANSLATE_NOOP("Statistics", "top left"),    QT_TRANSLATE_NOOP("Statistics", "top"),
        QT_TRANSLATE_NOOP("Statistics", "top right"),   QT_TRANSLATE_NOOP("Statistics", "left"),
        QT_TRANSLATE_NOOP("Statistics", "centre"),      QT_TRANSLATE_NOOP("Statistics", "right"),
        QT_TRANSLATE_NOOP("Statistics", "bottom left"), QT_TRANSLATE_NOOP("Statistics", "bottom"),
        QT_TRANSLATE_NOOP("Statistics", "bottom right")};
    // Row-major index into the 3 by 3 names, with both coordinates clamped first: column 5 and row
    // -1 become column 2 and row 0, which is "top right".
    return tr(Names[std::size_t(std::clamp(row, 0, 2) * 3 + std::clamp(column, 0, 2))]);
}

QString InsightWording::cellArea(const insight::MissGrid &grid, int column, int row)
{
    // Puts a cell in the third of its axis where its centre lies, using integer division. With 10
    // columns, column 0 gives 3/20 = 0, column 5 gives 33/20 = 1 and column 9 gives 57/20 = 2. A
    // grid with no cells on an axis maps to the middle third.
    const auto third = [](int cell, int cells) { return cells > 0 ? (2 * cell + 1) * 3 / (2 * cells) : 1; };
    return areaName(third(column, grid.columns), third(row, grid.rows));
}

QString InsightWording::weakSpot(const insight::WeakSpot &spot)
{
    // The sentence names both the size and the area, or whichever of them is set; with neither it
    // is empty.
    if (spot.size && spot.area)
        return tr("Your weak spot: the %1 discs, and the %2 of the field.")
            .arg(Wording::colourName(spot.size->size), areaName(spot.area->column, spot.area->row));
    if (spot.size) return tr("Your weak spot: the %1 discs.").arg(Wording::colourName(spot.size->size));
    if (spot.area) return tr("Your weak spot: the %1 of the field.").arg(areaName(spot.area->column, spot.area->row));
    return {};
}

QString InsightWording::lag(const insight::LagFigures &figures, Speed speed)
{
    // Without any px figure there are too few hits. When lagOf finds no lag, the clicks count as
    // centred. Only magnitudes are shown, and the side alone picks "behind" or "ahead".
    if (!figures.px) return tooFewHits();
    const std::optional<insight::Lag> lag = insight::lagOf(figures);
    if (!lag) return tr("Your clicks land around the centre.");
    const QString px = decimal(std::abs(lag->px.mean), 0);
    const QString ms = lag->ms ? decimal(std::abs(lag->ms->mean), 0) : NoValue;
    if (lag->side == insight::LagSide::Behind)
        return tr("You click %1 px (%2 ms) behind %3 discs: aim a little ahead.")
            .arg(px, ms, Wording::speedName(speed));
    return tr("You click %1 px (%2 ms) ahead of %3 discs: wait a little longer.")
        .arg(px, ms, Wording::speedName(speed));
}

QString InsightWording::mostMisses(const insight::MissGrid &grid)
{
    // Names the first MostCells ranked cells at most, in their ranked order. Rows and columns are
    // shown from 1, so row 0, column 2 reads "row 1, column 3".
    if (grid.ranked.isEmpty()) return tr("No misses in the field yet.");
    QStringList cells;
    for (const insight::GridCell &cell : grid.ranked.first(std::min(MostCells, grid.ranked.size())))
        cells << tr("%1 at row %2, column %3 (%4)")
                     .arg(cellArea(grid, cell.column, cell.row))
                     .arg(cell.row + 1)
                     .arg(cell.column + 1)
                     .arg(Wording::number(cell.misses));
    return tr("Most misses: %1.").arg(cells.join(u"; "_s));
}

QString InsightWording::throughput(const QList<std::optional<insight::Throughput>> &rounds)
{
    // Only rounds that have a throughput are counted, so the count in the sentence can be lower
    // than rounds.size(). values is non-empty past the check, which is what lets medianOf be
    // dereferenced.
    std::vector<double> values;
    for (const std::optional<insight::Throughput> &round : rounds)
        if (round) values.push_back(round->bitsPerSecond);
    if (values.empty()) return tooFewHits();
    const double best = *std::max_element(values.begin(), values.end());
    const double median = *insight::medianOf(values);
    return tr("Throughput in %1 rounds: median %2, best %3 bits per second.")
        .arg(Wording::number(qint64(values.size())), decimal(median, 1), decimal(best, 1));
}

QString InsightWording::tooFewHits()
{
    return tr("Not enough hits yet.");
}

QString InsightWording::capped()
{
    return tr("From your last %1 rounds").arg(Wording::number(history::InsightRoundsCap));
}

QString InsightWording::sizeName(int size)
{
    // size indexes TargetGroups without a check; makeSizes passes 0 to SizeCount - 1.
    return tr("%1, %2 px").arg(Wording::colourName(size)).arg(TargetGroups[std::size_t(size)].size);
}

QString InsightWording::seconds(std::optional<double> ms)
{
    // Milliseconds are shown as seconds with two decimals: 1234 ms gives 1.234, shown as 1.23 in a
    // locale that uses a point.
    return ms ? tr("%1 s").arg(decimal(*ms / 1000, 2)) : NoValue;
}

InsightWording::Change InsightWording::change(std::optional<double> delta, const QString &size)
{
    // size is expected to be a magnitude already. An absent delta shows NoValue in both the shown
    // and the spoken text; a positive delta gets the first mark and "up", a negative one the other
    // mark and "down", and zero gives "=" and "no change".
    if (!delta) return {NoValue, NoValue};
    if (*delta > 0) return {tr("%1 %2").arg(u"\u25B2"_s, size), tr("up %1").arg(size)};
    if (*delta < 0) return {tr("%1 %2").arg(u"\u25BC"_s, size), tr("down %1").arg(size)};
    return {u"="_s, tr("no change")};
}

} // namespace stats
