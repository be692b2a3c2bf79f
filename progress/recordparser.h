// A line of rounds.csv back into a record, taking nothing on trust.
#pragma once

#include "progress/columns.h"
#include "progress/roundrecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <array>
#include <optional>

namespace progress {

// Where each column stands in the lines of a file: by the header's names,
// so that the columns of a later version, wherever they are, are passed over.
struct ColumnLayout {
    std::array<qsizetype, ColumnCount> positions{};
    qsizetype fieldsNeeded = 0; // a line of fewer fields lacks a column
};

// The order headerLine() names.
ColumnLayout writtenLayout();
// Where the header's fields name each column (the first of equal names);
// none when a column is missing, as in a line that is no header at all.
std::optional<ColumnLayout> layoutFromHeader(const QList<QByteArray> &header);

// The record in `fields`, or none when a column is missing or a value is not
// one the game writes:
//   ended      yyyy-MM-ddTHH:mm:ss with Z or an offset ±hh:mm of at most 14 h,
//              a real date and time
//   speed      Slow, Medium or Fast;  end  clock or cleared (as written)
//   score      any 32-bit whole number (misses may take it below 0)
//   bonus      0 to 30000 (60 s left at Fast);  seconds  0 to 60
//   black..red 0 to 4 each;  misses  0 to 2^31 - 1
//   accuracy   empty exactly when there was no click, else a number 0 to 100
//              ("66.7"); the record's accuracy comes from its counts
//   gaps       empty exactly when there were fewer than two hits, else
//              0 to 2^31 - 1 ms with the shortest no longer than the mean
// Numbers are plain digits with a leading "-" where negative is allowed;
// anything else (spaces, "+", exponents, thousands separators) is bad.
std::optional<RoundRecord> parseRecord(const QList<QByteArray> &fields, const ColumnLayout &layout);

// A line as written, "\n" and all, or without its line end.
std::optional<RoundRecord> parseRecordLine(QByteArrayView line);

} // namespace progress
