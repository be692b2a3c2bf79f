// Where hits land on their disc, against its motion.
#include "insight/offsets.h"

#include <algorithm>
#include <cmath>

namespace insight {

namespace {

// The last points added, in a ring that never grows past its capacity.
class LatestPoints final {
public:
    // A negative capacity counts as 0, and then add drops every point.
    explicit LatestPoints(qsizetype capacity)
        : m_capacity(std::max<qsizetype>(0, capacity))
    {
    }

    void add(const OffsetPoint &point)
    {
        if (m_capacity == 0) return;
        // Points are appended until the ring is full; after that each one overwrites the oldest at
        // m_next. With capacity 3 and a, b, c, d added, the list is d, b, c with m_next 1.
        if (m_points.size() < m_capacity) {
            m_points << point;
            return;
        }
        m_points[m_next] = point;
        m_next = (m_next + 1) % m_capacity;
    }

    // Callable only on an expiring ring, since it moves the list out; rotating puts m_next first,
    // so d, b, c with m_next 1 becomes b, c, d.
    QList<OffsetPoint> oldestFirst() &&
    {
        std::rotate(m_points.begin(), m_points.begin() + m_next, m_points.end());
        return std::move(m_points);
    }

private:
    qsizetype m_capacity = 0;
    qsizetype m_next = 0; // the oldest, once the ring is full
    QList<OffsetPoint> m_points;
};

struct LagSamples {
    Sample px;
    Sample ms;

    void add(double alongPx, double msPerPx)
    {
        px.add(alongPx);
        // The time sample is the offset times ms per px: a 10 px offset, a step of 5 px per tick
        // and a 20 ms period give 10 × 4 = 40 ms.
        ms.add(alongPx * msPerPx);
    }
    LagFigures figures() const { return {px.estimate(), ms.estimate()}; }
};

int speedIndex(Speed speed)
{
    // A speed missing from PlayedSpeeds, such as Speed::None, gets -1, so its hits count only in
    // the figures for all speeds.
    const auto found = std::find(PlayedSpeeds.begin(), PlayedSpeeds.end(), speed);
    return found == PlayedSpeeds.end() ? -1 : int(found - PlayedSpeeds.begin());
}

} // namespace

OffsetFigures offsetFigures(const QList<Round> &rounds, qsizetype latestCount)
{
    OffsetFigures figures;
    LatestPoints latest(latestCount);
    std::array<LagSamples, 3> bySpeed;
    LagSamples all;
    for (const Round &round : rounds) {
        const Speed speed = round.record.speed;
        const int speedAt = speedIndex(speed);
        const double period = periodOf(round);
        forEachPress(round, [&](const progress::ClickRecord &click) {
            // A miss, or a hit whose disc index, size or centre cannot be measured, adds nothing.
            if (!click.hit || !measurable(click)) return;
            const double step = lengthOf(double(click.discDx), double(click.discDy));
            // A disc that did not move has no direction to measure against, so its hit is only
            // counted.
            if (step == 0) {
                ++figures.stillHits;
                return;
            }
            ++figures.movingHits;
            const double ux = click.discDx / step;
            const double uy = click.discDy / step;
            const double dx = click.x - click.discX;
            const double dy = click.y - click.discY;
            // Along is the offset's dot product with the unit step. For a disc moving right (ux 1,
            // uy 0), a press 3 px above the centre (dy −3) gives an across of 3, which is to the
            // left of the motion.
            const double along = dx * ux + dy * uy;
            // Left of the motion on a field whose y grows downwards.
            const double across = dx * uy - dy * ux;
            const double radius = click.discSize / 2.0;
            // sizeOf has a value here, because measurable required it.
            latest.add({along / radius, across / radius, *sizeOf(click), speed});
            const double msPerPx = period / step;
            all.add(along, msPerPx);
            if (speedAt >= 0) bySpeed[speedAt].add(along, msPerPx);
        });
    }
    figures.latest = std::move(latest).oldestFirst();
    for (int i = 0; i < 3; ++i)
        figures.bySpeed[i] = bySpeed[i].figures();
    figures.allSpeeds = all.figures();
    return figures;
}

} // namespace insight
