// A line of rounds.csv back into a record, taking nothing on trust.
#pragma once

#include "progress/columnlayout.h"
#include "progress/roundrecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace progress {

// How long a round may have been played and the bonus it may have earned:
// those of the game's own sixty seconds unless a round of another length
// (the history's) says otherwise.
struct RoundLimits {
    std::int32_t maxSeconds = RoundSeconds;
    std::int32_t maxBonus = RoundSeconds * 500;
    // A practice round may hold more discs of one colour than four.
    int maxHitsPerColour = TargetsPerColour;
};

// The record in `fields`, or none when a column is missing or a value is not
// one the game writes:
//   ended      yyyy-MM-ddTHH:mm:ss with Z or an offset ±hh:mm of at most 14 h,
//              a real date and time
//   speed      Slow, Medium or Fast;  end  clock or cleared (as written)
//   score      any 32-bit whole number (misses may take it below 0)
//   bonus      0 to 30000 (60 s left at Fast);  seconds  0 to 60, or as
//              `limits` has them
//   black..red 0 to 4 each;  misses  0 to 2^31 - 1
//   accuracy   empty exactly when there was no click, else a number 0 to 100
//              ("66.7"); the record's accuracy comes from its counts
//   gaps       empty exactly when there were fewer than two hits, else
//              0 to 2^31 - 1 ms with the shortest no longer than the mean
// Numbers are plain digits with a leading "-" where negative is allowed;
// anything else (spaces, "+", exponents, thousands separators) is bad.
std::optional<RoundRecord> parseRecord(const QList<QByteArray> &fields, const ColumnLayout &layout,
                                       const RoundLimits &limits = {});

// A line as written, "\n" and all, or without its line end.
std::optional<RoundRecord> parseRecordLine(QByteArrayView line);

} // namespace progress
