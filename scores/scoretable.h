// The high-score table without a window: the file's lines, reading and
// writing the file, and the order of the rows.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>

namespace scores {

inline constexpr int TableRows = 10;
// The game writes ten short lines; reading stops after this many bytes of a
// file that holds more, so a file of any size costs bounded memory.
inline constexpr qint64 MaxFileBytes = 16 << 20;
inline constexpr int TableColumns = 4;
enum Column { NameColumn = 0, ScoreColumn = 1, BonusColumn = 2, SpeedColumn = 3 };

// Name, Score, Bonus, Speed, all as text.
using ScoreRow = std::array<QString, TableColumns>;
using ScoreRows = QList<ScoreRow>;

// The hidden score file in the preferences folder.
QString scoreFilePath();

// A row of the placeholder file written on the first run: blanks and score 0.
ScoreRow placeholderRow();
// A row after Clear Scores: score 0, everything else empty.
ScoreRow clearedRow();

// The four TAB-separated fields of a line; missing fields are empty, fields
// after the fourth are dropped.
ScoreRow parseScoreLine(QStringView line);
QString formatScoreLine(const ScoreRow &row);

// A name as the table may hold it: a TAB, CR or LF, which would split the
// name's line of the file, becomes a space.
QString cleanName(QString name);

// The ten rows of the file at `path`. A missing file is first created with
// the placeholder rows; lines missing at the end give empty rows and lines
// after the tenth, or past the first MaxFileBytes bytes, are never read. A
// file that cannot be read (nor created), or that is no regular file (a
// FIFO or a device), gives the placeholder rows and is left as it is.
ScoreRows loadScoreFile(const QString &path);

// Replaces the file with the first ten rows, one line each. The old file
// stays whole when this fails (false).
bool saveScoreFile(const QString &path, const ScoreRows &rows);

// Bubble sort by the number each Score cell begins with, highest first.
// Rows of equal score are never exchanged, so a newcomer at the end ranks
// below the older rows it ties with.
void sortScoreRows(ScoreRows &rows);

} // namespace scores
