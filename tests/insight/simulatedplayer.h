// A simulated player for the insight tests: rounds of presses with a hit
// rate chosen for each disc size, a lag chosen along the discs' motion and
// an area where most misses land, on discs that start anywhere and move and
// bounce with the game's steps in random directions. Every draw comes from
// one generator seeded per history; no clock is read.
#pragma once

#include "discs/discs.h"
#include "insight/round.h"
#include "progress/aim.h"

#include <QDateTime>
#include <QList>
#include <QRandomGenerator>
#include <QRect>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace simulated {

struct Plan {
    // The chance that a press aimed at a disc of each size hits it.
    std::array<double, insight::SizeCount> hitRate{0.85, 0.85, 0.85, 0.85, 0.85};
    // Where hits land along the disc's motion, in pixels: below 0 behind
    // the disc, above 0 ahead of it. Less than the smallest radius less 1.
    double lagPx = 0;
    // The rectangle of the field where most misses land; the rest fall
    // just beside the disc aimed at.
    std::optional<QRect> missArea;
    double missAreaShare = 0.75;
    // The time between two presses is drawn from [first, second) ms.
    std::pair<int, int> pressGapMs{600, 1800};
};

class Player final {
public:
    Player(const Plan &plan, quint32 seed)
        : m_plan(plan)
        , m_random(seed)
    {
    }

    // `rounds` rounds, three hours apart.
    QList<insight::Round> history(int rounds)
    {
        QList<insight::Round> all;
        const QDateTime first(QDate(2026, 11, 1), QTime(10, 0), Qt::OffsetFromUTC, 3600);
        for (int i = 0; i < rounds; ++i)
            all << round(first.addSecs(3 * 3600 * i));
        return all;
    }

private:
    static constexpr int RoundMs = progress::RoundSeconds * 1000;

    // A disc's left (or top) edge and step after `ticks` ticks from `start`
    // with `step`, bouncing between 0 and `room`.
    static std::pair<int, int> bounced(int start, int step, int room, int ticks)
    {
        const long long span = 2LL * room;
        const long long travelled = ((start + (long long)step * ticks) % span + span) % span;
        return travelled < room ? std::pair{int(travelled), step} : std::pair{int(span - travelled), -step};
    }

    double uniform(double low, double high) { return low + (high - low) * m_random.generateDouble(); }
    int sign() { return m_random.bounded(2) == 0 ? -1 : 1; }

    insight::Round round(const QDateTime &ended)
    {
        insight::Round round;
        progress::RoundRecord &record = round.record;
        record.ended = ended;
        record.speed = PlayedSpeeds[m_random.bounded(int(PlayedSpeeds.size()))];
        round.movementPeriodMs = movementPeriod(record.speed);

        struct Start {
            int left, top, dx, dy;
        };
        std::array<Start, TargetCount> starts;
        for (int i = 0; i < TargetCount; ++i) {
            const TargetGroup &group = TargetGroups[targetGroup(i)];
            const int room = insight::FieldSize - group.size;
            starts[i] = {m_random.bounded(1, room), m_random.bounded(1, room), sign() * std::abs(group.xSpeed),
                         sign() * std::abs(group.ySpeed)};
        }
        std::array<bool, TargetCount> visible;
        visible.fill(true);
        std::array<progress::DiscAt, TargetCount> discs;
        int ms = 0;
        int hits = 0;
        while (hits < TargetCount) {
            ms += m_random.bounded(m_plan.pressGapMs.first, m_plan.pressGapMs.second);
            if (ms >= RoundMs) break;
            const int ticks = ms / round.movementPeriodMs;
            for (int i = 0; i < TargetCount; ++i) {
                const int size = TargetGroups[targetGroup(i)].size;
                const auto [left, dx] = bounced(starts[i].left, starts[i].dx, insight::FieldSize - size, ticks);
                const auto [top, dy] = bounced(starts[i].top, starts[i].dy, insight::FieldSize - size, ticks);
                discs[i] = {i, QPointF(left + size / 2, top + size / 2), size, visible[i], {dx, dy}};
            }
            const progress::DiscAt &aimed = randomVisible(discs);
            const int size = targetGroup(aimed.index);
            if (m_random.generateDouble() < m_plan.hitRate[size]) {
                progress::ClickRecord click = progress::aimedPress(hitPress(aimed), aimed);
                click.ms = ms;
                click.hit = true;
                round.clicks << click;
                visible[aimed.index] = false;
                ++record.hits[size];
                ++hits;
                record.score += TargetGroups[size].points * speedFactors(record.speed).hit;
                continue;
            }
            const std::optional<QPoint> press = missPress(aimed, discs);
            if (!press) continue;
            progress::ClickRecord click = progress::aimedPress(*press, progress::nearestVisibleDisc(*press, discs));
            click.ms = ms;
            round.clicks << click;
            ++record.misses;
            record.score -= 10;
        }
        record.end = hits == TargetCount ? progress::RoundEnd::Cleared : progress::RoundEnd::Clock;
        record.seconds = hits == TargetCount ? (ms + 999) / 1000 : progress::RoundSeconds;
        if (hits == TargetCount) {
            record.bonus = (progress::RoundSeconds - record.seconds) * speedFactors(record.speed).bonus;
            record.score += record.bonus;
        }
        return round;
    }

    const progress::DiscAt &randomVisible(const std::array<progress::DiscAt, TargetCount> &discs)
    {
        int left = m_random.bounded(int(
            std::count_if(discs.cbegin(), discs.cend(), [](const progress::DiscAt &disc) { return disc.visible; })));
        for (const progress::DiscAt &disc : discs) {
            if (disc.visible && left-- == 0) return disc;
        }
        Q_UNREACHABLE();
    }

    // The lag along the disc's motion and an even spread about it, within
    // the disc whatever the rounding to a pixel.
    QPoint hitPress(const progress::DiscAt &disc)
    {
        const double radius = disc.size / 2.0;
        const double length = std::hypot(double(disc.step.x()), double(disc.step.y()));
        const QPointF along = QPointF(disc.step) / length;
        const QPointF left(along.y(), -along.x());
        const double spread = std::max(0.0, (radius - 1 - std::abs(m_plan.lagPx)) / 2);
        const QPointF offset = along * (m_plan.lagPx + uniform(-spread, spread)) + left * uniform(-spread, spread);
        return (disc.centre + offset).toPoint();
    }

    // In the miss area, or just beside the disc aimed at; on the field and
    // on no disc. None in the rare case that no such place is drawn.
    std::optional<QPoint> missPress(const progress::DiscAt &aimed,
                                    const std::array<progress::DiscAt, TargetCount> &discs)
    {
        const bool inArea = m_plan.missArea && m_random.generateDouble() < m_plan.missAreaShare;
        for (int attempt = 0; attempt < 100; ++attempt) {
            QPoint press;
            if (inArea) {
                const QRect &area = *m_plan.missArea;
                press = {area.left() + m_random.bounded(area.width()), area.top() + m_random.bounded(area.height())};
            } else {
                const double angle = uniform(0, 2 * std::numbers::pi);
                const double distance = aimed.size / 2.0 + uniform(1, 8);
                press = (aimed.centre + distance * QPointF(std::cos(angle), std::sin(angle))).toPoint();
            }
            if (QRect(0, 0, insight::FieldSize, insight::FieldSize).contains(press) && !onADisc(press, discs))
                return press;
        }
        return std::nullopt;
    }

    static bool onADisc(QPoint press, const std::array<progress::DiscAt, TargetCount> &discs)
    {
        return std::any_of(discs.cbegin(), discs.cend(), [press](const progress::DiscAt &disc) {
            const QPointF offset = QPointF(press) - disc.centre;
            return disc.visible && std::hypot(offset.x(), offset.y()) <= disc.size / 2.0;
        });
    }

    Plan m_plan;
    QRandomGenerator m_random;
};

} // namespace simulated
