// RoundTally: the count kept while a round is played, for its record.
#pragma once

#include "progress/clickrecord.h"
#include "progress/roundrecord.h"

#include <QList>

#include <cstdint>
#include <functional>
#include <optional>

namespace progress {

// Hits by colour, misses, the time between hits and a record of
// every press. The window's hit and miss handlers feed it; nothing else
// does, so the movement tick costs no more.
class RoundTally final {
public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<std::int64_t()>;

    // A QElapsedTimer's monotonic clock.
    static Clock monotonicClock();

    explicit RoundTally(Clock clock = monotonicClock());

    // Tests fix the times of the presses through a clock of their own; the
    // round's time counts from now on it.
    void setClock(Clock clock);
    // A new round, starting now: nothing counted.
    void reset();
    // The round stands still from now until resume(): that time is not
    // played, so it counts neither in the presses' times nor in the gaps
    // between hits. A second pause() or a resume() without one does nothing.
    void pause();
    void resume();
    // A hit on a target of `colour` (0 black to 4 red); others are ignored.
    // `press` says where it landed and on which disc; the tally stamps its
    // time and marks it a hit.
    void hit(int colour, ClickRecord press);
    // A miss, charged or free; `press` as for a hit.
    void miss(ClickRecord press);

    // A record of the counts so far: hits, misses and the gaps between hits.
    // The rest is the window's to fill in.
    RoundRecord record() const;
    // The round's presses, hits and misses, in the order they came.
    const QList<ClickRecord> &clicks() const { return m_clicks; }

private:
    // The time from the round's start to `now`, in milliseconds.
    std::int32_t sinceStart(std::int64_t now) const;
    // The clock less the time the round stood still.
    std::int64_t playedNow() const;

    Clock m_clock;
    std::int64_t m_start = 0;
    std::int64_t m_pausedMs = 0; // paused time already over
    std::optional<std::int64_t> m_pausedSince;
    std::array<int, ColourCount> m_hits{};
    std::int32_t m_misses = 0;
    std::optional<std::int64_t> m_lastHit;
    std::int64_t m_gapSum = 0;
    std::int64_t m_gaps = 0;
    std::int64_t m_shortestGap = 0;
    QList<ClickRecord> m_clicks;
};

} // namespace progress
