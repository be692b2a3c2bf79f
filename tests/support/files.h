// Files for the tests: what a file holds, and a file written as a fixture.
// QtCore only, so that helper processes of the tests can use it too.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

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

// A FIFO at `path`, with its reading end held open (without waiting for a
// writer), so that a test sees whatever is written into it. Opening it to
// read anywhere else waits for a writer.
class Fifo final {
public:
    explicit Fifo(QString path)
        : m_path(std::move(path))
    {
        const QByteArray name = QFile::encodeName(m_path);
        if (::mkfifo(name.constData(), 0600) == 0) m_reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    }
    ~Fifo()
    {
        if (m_reader >= 0) ::close(m_reader);
    }
    Fifo(const Fifo &) = delete;
    Fifo &operator=(const Fifo &) = delete;

    bool ok() const { return m_reader >= 0; }
    // Whether anything was written into it since the last look.
    bool written() const
    {
        char byte = 0;
        return ::read(m_reader, &byte, 1) > 0;
    }
    // Whether it is still there, a FIFO, not replaced by a file.
    bool intact() const
    {
        struct stat status { };
        return ::lstat(QFile::encodeName(m_path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
    }

private:
    QString m_path;
    int m_reader = -1;
};

} // namespace support
