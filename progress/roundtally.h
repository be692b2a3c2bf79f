// RoundTally: the count kept while a round is played, for its record.
#pragma once

#include "progress/roundrecord.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace progress {

// Hits by colour, charged misses and the time between hits. The window's
// hit and miss handlers feed it; nothing else does, so the movement tick
// costs no more.
class RoundTally final {
public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<std::int64_t()>;

    // A QElapsedTimer's monotonic clock.
    static Clock monotonicClock();

    explicit RoundTally(Clock clock = monotonicClock());

    // Tests fix the times of the hits through a clock of their own.
    void setClock(Clock clock);
    // A new round: nothing counted.
    void reset();
    // A hit on a target of `colour` (0 black to 4 red); others are ignored.
    void hit(int colour);
    void miss();

    // A record of the counts so far: hits, misses and the gaps between hits.
    // The rest is the window's to fill in.
    RoundRecord record() const;

private:
    Clock m_clock;
    std::array<int, ColourCount> m_hits{};
    std::int32_t m_misses = 0;
    std::optional<std::int64_t> m_lastHit;
    std::int64_t m_gapSum = 0;
    std::int64_t m_gaps = 0;
    std::int64_t m_shortestGap = 0;
};

} // namespace progress
