// What stood in the way of an operation on the round history's database, in
// terms that need neither Qt SQL nor the database.
#pragma once

#include <QString>

namespace history {

// What stood in the way of a database operation. The player's words for each
// are the caller's, through tr(); `detail` below is for the log: the
// driver's or the system's words, or a few of this library's, in English.
enum class Problem {
    None,
    NotARegularFile, // a folder, FIFO, device or socket at the path: left alone
    Damaged, // not SQLite, cut short or failing quick_check: moved aside, a new one started
    TooNew, // written by a later version of the game: left alone
    ReadOnly, // the file cannot be written: opened for reading only
    Busy, // another program held the database past the time-out
    DiskFull,
    CannotOpen, // the folder or the file cannot be made or opened
    Failed, // any other error of the database
};

struct Outcome {
    Problem problem = Problem::None;
    QString detail; // for the log, not translated
    bool ok() const { return problem == Problem::None; }
};

} // namespace history
