// Throughput of a round's hits, by the effective measures.
#include "insight/throughput.h"

#include "insight/statistics.h"

#include <QPointF>

#include <cmath>

namespace insight {

namespace {

// The spread of hits about their aim that the effective width stands for:
// ±2.066 standard deviations hold 96 % of a normal distribution.
constexpr double EffectiveWidthFactor = 4.133;

// Where `to` fell along the axis from `from` to `centre`, beyond it positive.
double offsetAlongAxis(QPointF from, QPointF centre, QPointF to)
{
    const QPointF axis = centre - from;
    const double length = lengthOf(axis.x(), axis.y());
    if (length == 0) return 0;
    return QPointF::dotProduct(to - centre, axis) / length;
}

} // namespace

std::optional<Throughput> throughputOf(const Round &round)
{
    Sample movementMs;
    Sample amplitude;
    Sample offsetWidths;
    double widthSum = 0;
    // The hit a movement starts from, while there is one. Not an optional:
    // GCC's optimiser takes its members for unset and warns.
    bool started = false;
    progress::ClickRecord previous;
    forEachPress(round, [&](const progress::ClickRecord &click) {
        if (!click.hit) return;
        if (!measurable(click)) {
            started = false;
            return;
        }
        if (started) {
            const QPointF from(previous.x, previous.y);
            const QPointF to(click.x, click.y);
            movementMs.add(double(click.ms) - double(previous.ms));
            amplitude.add(lengthOf(to.x() - from.x(), to.y() - from.y()));
            offsetWidths.add(offsetAlongAxis(from, {click.discX, click.discY}, to) / click.discSize);
            widthSum += click.discSize;
        }
        previous = click;
        started = true;
    });
    if (movementMs.count() < 2) return std::nullopt;
    Throughput figures;
    figures.movements = movementMs.count();
    figures.meanMovementMs = movementMs.mean();
    figures.effectiveAmplitude = amplitude.mean();
    figures.effectiveWidth
        = EffectiveWidthFactor * offsetWidths.standardDeviation() * widthSum / double(figures.movements);
    if (!(figures.effectiveWidth > 0) || !(figures.meanMovementMs > 0)) return std::nullopt;
    figures.effectiveIndex = std::log2(figures.effectiveAmplitude / figures.effectiveWidth + 1);
    figures.bitsPerSecond = figures.effectiveIndex / (figures.meanMovementMs / 1000);
    return figures;
}

QList<std::optional<Throughput>> throughputs(const QList<Round> &rounds)
{
    QList<std::optional<Throughput>> all;
    all.reserve(rounds.size());
    for (const Round &round : rounds)
        all << throughputOf(round);
    return all;
}

} // namespace insight
