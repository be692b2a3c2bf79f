// The game's files.
#include "ui/files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringConverter>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace ui {

QString preferencesFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(folder);
    return folder;
}

QString preferencesFile(const QString &name)
{
    return QDir(preferencesFolder()).filePath(name);
}

namespace {

QString &resourcesOverride()
{
    static QString folder;
    return folder;
}

} // namespace

void setResourcesFolder(const QString &folder)
{
    resourcesOverride() = folder;
}

QString resourcesFolder()
{
    if (!resourcesOverride().isEmpty()) return resourcesOverride();
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList candidates = {
        appDir + QStringLiteral("/resources"),
        appDir + QStringLiteral("/../share/tarvolen"),
    };
    for (const QString &folder : candidates) {
        if (QFileInfo(folder).isDir()) return QDir::cleanPath(folder);
    }
    return QDir::cleanPath(candidates.first());
}

QString resourceFile(const QString &name)
{
    return QDir(resourcesFolder()).filePath(name);
}

namespace {

// A temporary file of a save younger than this may still be written.
constexpr int StaleAfterSeconds = 60;

int openFlags(QIODevice::OpenMode mode)
{
    // Without O_NONBLOCK opening a FIFO waits for the other end.
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (mode & QIODevice::WriteOnly)
        flags |= ((mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY) | O_CREAT;
    else
        flags |= O_RDONLY;
    if (mode & QIODevice::Append) flags |= O_APPEND;
    if (mode & QIODevice::Truncate) flags |= O_TRUNC;
    return flags;
}

// The file at `path`, opened with `flags`, when it is a regular file; -1
// and the reason otherwise.
int openRegularDescriptor(const QString &path, int flags, QString &error)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), flags, 0666);
    if (fd < 0) {
        error = qt_error_string(errno);
        return -1;
    }
    struct stat status { };
    if (::fstat(fd, &status) != 0)
        error = qt_error_string(errno);
    else if (!S_ISREG(status.st_mode))
        error = notARegularFile();
    if (!error.isEmpty()) {
        ::close(fd);
        return -1;
    }
    // Reads and writes of a regular file wait as they always do.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Up to `maxBytes` bytes from where the file stands.
QByteArray readAtMost(QIODevice &device, qint64 maxBytes)
{
    QByteArray bytes;
    constexpr qint64 Chunk = 64 * 1024;
    while (bytes.size() < maxBytes) {
        const QByteArray more = device.read(std::min(Chunk, maxBytes - bytes.size()));
        if (more.isEmpty()) break;
        bytes += more;
    }
    return bytes;
}

} // namespace

QString notARegularFile()
{
    return QCoreApplication::translate("Files", "it is not a regular file");
}

std::unique_ptr<QFile> openRegularFile(const QString &path, QIODevice::OpenMode mode, QString *error)
{
    QString why;
    const int fd = openRegularDescriptor(path, openFlags(mode), why);
    auto file = std::make_unique<QFile>(path);
    if (fd >= 0 && file->open(fd, mode, QFileDevice::AutoCloseHandle)) return file;
    if (fd >= 0) {
        why = file->errorString();
        ::close(fd);
    }
    if (error) *error = why;
    return nullptr;
}

bool replaceableByFile(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

void removeStaleTemporaryFiles(const QStringList &paths)
{
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-StaleAfterSeconds);
    for (const QString &path : paths) {
        const QFileInfo target(path);
        // The names QSaveFile gives the file it writes before the rename.
        const QRegularExpression temporary(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(target.fileName()) + u"\\.[A-Za-z0-9]{6}"_s));
        const QFileInfoList found = target.absoluteDir().entryInfoList({target.fileName() + u".??????"_s},
                                                                       QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QFileInfo &file : found) {
            if (temporary.match(file.fileName()).hasMatch() && file.lastModified().toUTC() < stale)
                QFile::remove(file.filePath());
        }
    }
}

std::unique_ptr<TextInputStream> TextInputStream::open(const QString &path, qint64 maxBytes)
{
    const auto file = openRegularFile(path, QIODevice::ReadOnly);
    if (!file) return nullptr;
    return fromBytes(readAtMost(*file, maxBytes));
}

std::unique_ptr<TextInputStream> TextInputStream::fromBytes(const QByteArray &bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    return openDevice(std::move(buffer));
}

std::unique_ptr<TextInputStream> TextInputStream::openDevice(std::unique_ptr<QIODevice> device)
{
    // Text mode turns "\r\n" into "\n"; readLine() drops any other "\r".
    if (!device->open(QIODevice::ReadOnly | QIODevice::Text)) return nullptr;
    std::unique_ptr<TextInputStream> in(new TextInputStream(std::move(device)));
    const auto marked = QStringConverter::encodingForData(in->m_device->peek(4));
    if (marked && *marked != QStringConverter::Utf8) {
        in->m_wideStream = std::make_unique<QTextStream>(in->m_device.get());
        in->m_wideStream->setEncoding(*marked);
    }
    return in;
}

QString TextInputStream::readLine()
{
    if (m_wideStream) return m_wideStream->readLine();
    QByteArray bytes = m_device->readLine();
    bytes.removeIf([](char c) { return c == '\r'; });
    // Decoded with its "\n", so that a sequence cut short by the line end
    // gives a replacement character here rather than at the next line; the
    // decoder skips a byte-order mark at the very start.
    QString line = m_utf8.decode(bytes);
    if (line.endsWith(u'\n')) line.chop(1);
    return line;
}

bool writeTextLines(const QString &path, const QStringList &lines)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile would put its file in place of a FIFO or device.
    if (!replaceableByFile(path)) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes;
    // Readers take a U+FEFF at the very start for a byte-order mark and drop
    // it; a text that really begins with one gets a mark of its own in front.
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF))) bytes += "\xEF\xBB\xBF";
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    if (file.write(bytes) != bytes.size()) return false;
    // The bytes are written out here, and a disk that is full or a file-size
    // limit shows up as a failed flush. QSaveFile's commit() (Qt 6.4) would
    // ignore that failure and put the cut-off file in place of the old one.
    if (!file.flush()) return false; // discarded unwritten by the destructor
    return file.commit();
}

} // namespace ui
