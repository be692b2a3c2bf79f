// Score files for the tests: fixtures built in code, read and written in the
// test's own preferences folder unless a path is given.
#pragma once

#include "scores/scoretable.h"

#include <QByteArray>
#include <QFile>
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
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeScoreFile(const QByteArray &bytes, const QString &path = scores::scoreFilePath())
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace scorefiles
