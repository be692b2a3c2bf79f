// Reading rounds.csv, a line at a time, trusting none of it.
#pragma once

#include "progress/roundrecord.h"

#include <QList>
#include <QString>

namespace progress {

struct History {
    QList<RoundRecord> records; // the last ones kept, oldest first
    qsizetype badLines = 0; // lines passed over, each a line the game never wrote
    QString error; // why the file, which exists, could not be read (all or from some line on)
};

inline constexpr qsizetype KeepRounds = 100000;
// A longer line is passed over unread, however long it is.
inline constexpr qint64 MaxLineBytes = 64 * 1024;

// The records of the file at `path`, at most the last `keep` of them, in
// memory that grows with those and no more. A missing file is an empty
// history. The file is never written.
//
// The first line names the columns; columns of other names are passed over.
// A first line that does not name them all is taken for a record in the
// columns as headerLine() names them (a file that lost its header, or never
// had one, still reads). Bad lines are counted and passed over: a line that
// parseRecord() rejects, one with a NUL byte or broken quoting, one over
// MaxLineBytes, and a last line without its line end (cut off while it was
// written). Lines may end with "\n" or "\r\n"; empty lines are passed over
// uncounted, and a UTF-8 byte-order mark at the start is skipped.
History readHistory(const QString &path, qsizetype keep = KeepRounds);

} // namespace progress
