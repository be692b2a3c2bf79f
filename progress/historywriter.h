// Writing rounds.csv: where it lives, a round appended to it, and the whole
// history exported or cleared.
#pragma once

#include "progress/roundrecord.h"

#include <QList>
#include <QString>

namespace progress {

// What a write did: nothing to say when it worked, else why it did not, in
// a sentence for the player.
struct WriteResult {
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// rounds.csv in the folder "tarvolen" of the user's data folder
// ($XDG_DATA_HOME, by default ~/.local/share). Creates nothing.
QString historyFilePath();

// Adds the record's line to the end of the file in one write, then flushes
// it: a new or empty file gets the header line in the same write, and a
// file whose last line was cut off (a crash, a full disk) gets a line end
// first, so the record stands on a line of its own. The values go in the
// columns where the file's header puts them, so that readHistory() finds
// them there, also in a file whose columns were reordered. The folder is made when
// missing. A failed write is cut off again where it can be, so it leaves no
// half line behind. A path that holds anything but a regular file (a FIFO,
// a device) is not written to.
WriteResult appendRound(const QString &path, const RoundRecord &record);

// Replaces the file at `path` with a copy of the history file at
// `historyPath`, byte for byte, whatever it holds; the old file stays whole
// until the copy is complete. When the history cannot be read (missing, no
// regular file, a read error) or the copy cannot be written, nothing is
// replaced and the error says why.
WriteResult exportHistory(const QString &historyPath, const QString &path);

// Replaces the file with the header and `records`, in the columns of
// appendRound; the old file stays whole until the new one is complete.
WriteResult writeHistory(const QList<RoundRecord> &records, const QString &path);
// Replaces the file with the header alone, in the same way.
WriteResult clearHistory(const QString &path);

} // namespace progress
