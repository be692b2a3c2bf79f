// Files for the tests: what a file holds, and a file written as a fixture.
// QtCore only, so that helper processes of the tests can use it too.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace support {

// The file's bytes; "<missing>" when it cannot be read, which a comparison
// then shows as such.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces the file with `bytes`; false when that failed.
[[nodiscard]] inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace support
