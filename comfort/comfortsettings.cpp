// The player's comfort settings, read from their file.
#include "comfort/comfortsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

using namespace Qt::StringLiterals;

namespace comfort {

namespace {

// The file holds a few short lines; anything far larger is not the game's.
constexpr qint64 LargestFile = 64 * 1024;

// "true" or "false", as QSettings writes a bool; anything else is none.
QByteArray boolText(bool value)
{
    return value ? "true" : "false";
}

std::optional<bool> readBool(const QSettings &settings, const QString &key)
{
    const QString text = settings.value(key).toString().trimmed();
    if (text.compare(u"true"_s, Qt::CaseInsensitive) == 0) return true;
    if (text.compare(u"false"_s, Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

} // namespace

QString comfortSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/tarvolen/comfort.conf"_s;
}

ComfortSettings readComfortSettings()
{
    ComfortSettings read;
    const QString path = comfortSettingsPath();
    // A pipe or a device would block or never end: only a regular file is read.
    const QFileInfo file(path);
    if (!file.isFile() || file.size() > LargestFile) return read;
    const QSettings settings(path, QSettings::IniFormat);
    read.autoPause = readBool(settings, u"autoPause"_s).value_or(read.autoPause);
    read.colourSafe = readBool(settings, u"colourSafe"_s).value_or(read.colourSafe);
    return read;
}

// Written as QSettings writes an INI file, but never merged with what the
// file held before: that may be anything, even a pipe that never ends.
bool writeComfortSettings(const ComfortSettings &settings)
{
    const QString path = comfortSettingsPath();
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write("[General]\nautoPause=" + boolText(settings.autoPause) + "\ncolourSafe=" + boolText(settings.colourSafe)
               + "\n");
    return file.commit();
}

} // namespace comfort
