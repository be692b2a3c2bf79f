// RoundTally: the count kept while a round is played.
#include "progress/roundtally.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>
#include <utility>

namespace progress {

namespace {

// The largest value a record's 32-bit fields hold.
constexpr std::int64_t FieldMax = std::numeric_limits<std::int32_t>::max();

// Each Clock from monotonicClock captures its own timer, started when the Clock is made, so its
// readings start near 0.
QElapsedTimer startedTimer()
{
    QElapsedTimer timer;
    timer.start();
    return timer;
}

std::int32_t clampedMs(std::int64_t ms)
{
    return std::int32_t(std::clamp<std::int64_t>(ms, 0, FieldMax));
}

} // namespace

RoundTally::Clock RoundTally::monotonicClock()
{
    return [timer = startedTimer()] { return std::int64_t(timer.elapsed()); };
}

// m_clock is declared before m_start, so it is initialised first and m_start can read it.
RoundTally::RoundTally(Clock clock)
    : m_clock(std::move(clock))
    , m_start(m_clock())
{
}

// Readings of the old clock mean nothing on the new one, so the start and the pause state are
// taken afresh.
void RoundTally::setClock(Clock clock)
{
    m_clock = std::move(clock);
    m_start = m_clock();
    m_pausedMs = 0;
    m_pausedSince.reset();
}

// A fresh tally on the same clock clears the counts and presses and takes m_start from the clock's
// present reading.
void RoundTally::reset()
{
    *this = RoundTally(std::move(m_clock));
}

void RoundTally::pause()
{
    // Only the first pause sets the time; a repeated pause keeps it.
    if (!m_pausedSince) m_pausedSince = m_clock();
}

void RoundTally::resume()
{
    if (!m_pausedSince) return;
    // The 0 floor keeps a reading earlier than the pause's start from taking played time away.
    m_pausedMs += std::max<std::int64_t>(0, m_clock() - *m_pausedSince);
    m_pausedSince.reset();
}

std::int64_t RoundTally::playedNow() const
{
    // While paused, time stands at the pause's start. With the clock at 10000, 2000 ms paused and
    // no pause open, the result is 8000.
    return (m_pausedSince ? *m_pausedSince : m_clock()) - m_pausedMs;
}

void RoundTally::hit(int colour, ClickRecord press)
{
    // An out-of-range colour leaves no count and no press record.
    if (colour < 0 || colour >= ColourCount) return;
    ++m_hits[colour];
    const std::int64_t now = playedNow();
    press.ms = sinceStart(now);
    press.hit = true;
    m_clicks.append(press);
    if (m_lastHit) {
        // The gap is in played time, so a pause between two hits is not in it. The first gap sets
        // the shortest outright.
        const std::int64_t gap = std::max<std::int64_t>(0, now - *m_lastHit);
        m_shortestGap = m_gaps == 0 ? gap : std::min(m_shortestGap, gap);
        m_gapSum += gap;
        ++m_gaps;
    }
    m_lastHit = now;
}

void RoundTally::miss(ClickRecord press)
{
    // The count stops at the 32-bit maximum instead of wrapping.
    if (m_misses < FieldMax) ++m_misses;
    press.ms = sinceStart(playedNow());
    press.hit = false;
    m_clicks.append(press);
}

std::int32_t RoundTally::sinceStart(std::int64_t now) const
{
    return clampedMs(now - m_start);
}

RoundRecord RoundTally::record() const
{
    RoundRecord record;
    record.hits = m_hits;
    record.misses = m_misses;
    if (m_gaps > 0) {
        // The mean is rounded half up: a sum of 1001 over 2 gaps gives (1001 + 1) / 2 = 501.
        record.meanGapMs = clampedMs((m_gapSum + m_gaps / 2) / m_gaps);
        record.shortestGapMs = clampedMs(m_shortestGap);
    }
    return record;
}

} // namespace progress
