// Score files for the tests: fixtures built in code, read and written in the
// test's own preferences folder unless a path is given.
#pragma once

#include "scores/scoretable.h"
#include "tests/support/files.h"

#include <QByteArray>
#include <QTest>

namespace scorefiles {

inline const QByteArray PlaceholderFile = QByteArray(" \t0\t \t \n").repeated(10);
inline const QByteArray ClearedFile = QByteArray("\t0\t\t\n").repeated(10);

// Ten real entries at Slow, named P0 to P9, scoring 1000 down to 100.
inline QByteArray tenEntries()
{
    QByteArray file;
    for (int i = 0; i < 10; ++i)
        file += "P" + QByteArray::number(i) + "\t" + QByteArray::number(1000 - 100 * i) + "\t0\tSlow\n";
    return file;
}

inline QByteArray readScoreFile(const QString &path = scores::scoreFilePath())
{
    return support::readFile(path);
}

inline void writeScoreFile(const QByteArray &bytes, const QString &path = scores::scoreFilePath())
{
    QVERIFY(support::writeFile(path, bytes));
}

// The score file that a table of rows is saved as.
inline QByteArray tableAsFile(const scores::ScoreRows &rows)
{
    QByteArray bytes;
    for (const scores::ScoreRow &row : rows)
        bytes += scores::formatScoreLine(row).toUtf8() + '\n';
    return bytes;
}

} // namespace scorefiles
