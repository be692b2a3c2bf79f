// Reading rounds.csv, a line at a time, trusting none of it.
#pragma once

#include "progress/roundrecord.h"

#include <QIODevice>
#include <QList>
#include <QString>

#include <functional>

namespace progress {

struct History {
    QList<RoundRecord> records; // the last ones kept, oldest first
    qsizetype badLines = 0; // lines passed over, each a line the game never wrote
    QString error; // why the file, which exists, could not be read (all or from some line on)
};

inline constexpr qsizetype KeepRounds = 100000;
// A longer line is passed over unread, however long it is.
inline constexpr qint64 MaxLineBytes = 64 * 1024;

// Takes the records of a history one at a time, in the file's order.
using RecordSink = std::function<void(const RoundRecord &)>;

// Hands every record of the file at `path` to `take`, in memory that holds
// one line at a time however long the file is; the History returned holds
// no records, only the bad lines and the error. A missing file is an empty
// history; one that is no regular file (a FIFO, a device) cannot be read.
// The file is never written.
//
// The first line names the columns; columns of other names are passed over.
// A first line that does not name them all is taken for a record in the
// columns as headerLine() names them (a file that lost its header, or never
// had one, still reads). Bad lines are counted and passed over: a line that
// parseRecord() rejects, one with a NUL byte or broken quoting, one over
// MaxLineBytes, and a last line without its line end (cut off while it was
// written). Lines may end with "\n" or "\r\n"; empty lines are passed over
// uncounted, and a UTF-8 byte-order mark at the start is skipped.
History scanHistory(const QString &path, const RecordSink &take);
// The same from a device open for reading, from where it stands to its end;
// a file's read error is its own errorString().
History scanHistory(QIODevice &device, const RecordSink &take);

// As scanHistory(), keeping the last `keep` records in the History.
History readHistory(const QString &path, qsizetype keep = KeepRounds);
History readHistory(QIODevice &device, qsizetype keep = KeepRounds);

// Why the history file at `path` cannot be read, for the player.
QString cannotReadHistory(const QString &path, const QString &reason);

} // namespace progress
