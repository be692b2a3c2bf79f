// Rounds made up for the benchmarks.
#include "bench/samples.h"

namespace {

// Computed once, with the local zone's offset at that moment kept as a fixed offset, so that
// addSecs on it never consults the time zone.
const QDateTime FirstEnded = [] {
    const QDateTime local(QDate(2026, 12, 13), QTime(9, 15, 2));
    return local.toOffsetFromUtc(local.offsetFromUtc());
}();

} // namespace

progress::RoundRecord sampleRound(int n)
{
    progress::RoundRecord round = sampleRoundAtFixedOffset(n);
    round.ended = round.ended.toLocalTime();
    return round;
}

progress::RoundRecord sampleRoundAtFixedOffset(int n)
{
    progress::RoundRecord round;
    // Widened to 64 bits before multiplying; round 3 ends 210 seconds after round 0.
    round.ended = FirstEnded.addSecs(qint64(n) * 70);
    round.speed = Speed(1 + n % 3);
    round.score = 1000 + n % 5000;
    round.seconds = 60;
    round.hits = {4, 4, 3, 2, 1};
    round.misses = n % 17;
    round.meanGapMs = 2500;
    round.shortestGapMs = 800;
    return round;
}
