// The game's files.
#include "ui/files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringConverter>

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

std::unique_ptr<TextInputStream> TextInputStream::open(const QString &path)
{
    return openDevice(std::make_unique<QFile>(path));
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
