// The player's comfort settings, read from their file.
#include "comfort/comfortsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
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

// A whole number written as the game writes it, from `least` to `most` and
// a multiple of `step` from `least`.
std::optional<int> readStep(const QSettings &settings, const QString &key, int least, int most, int step)
{
    bool ok = false;
    const int value = settings.value(key).toString().trimmed().toInt(&ok);
    if (!ok || value < least || value > most || (value - least) % step != 0) return std::nullopt;
    return value;
}

// A round length in seconds, or "untimed".
std::optional<int> readRoundSeconds(const QSettings &settings)
{
    const QString text = settings.value(u"roundSeconds"_s).toString().trimmed();
    if (text.compare(u"untimed"_s, Qt::CaseInsensitive) == 0) return Untimed;
    bool ok = false;
    const int seconds = text.toInt(&ok);
    if (!ok || seconds == Untimed || std::find(RoundLengths.begin(), RoundLengths.end(), seconds) == RoundLengths.end())
        return std::nullopt;
    return seconds;
}

QByteArray roundSecondsText(int seconds)
{
    return seconds == Untimed ? QByteArray("untimed") : QByteArray::number(seconds);
}

} // namespace

bool ComfortSettings::assisted() const
{
    const ComfortSettings own;
    return discSizePercent != own.discSizePercent || discSpeedPercent != own.discSpeedPercent
        || roundSeconds != own.roundSeconds || missesFree != own.missesFree;
}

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
    read.discSizePercent = readStep(settings, u"discSize"_s, read.discSizePercent, LargestDiscSize, DiscSizeStep)
                               .value_or(read.discSizePercent);
    read.discSpeedPercent
        = readStep(settings, u"discSpeed"_s, 0, read.discSpeedPercent, DiscSpeedStep).value_or(read.discSpeedPercent);
    read.roundSeconds = readRoundSeconds(settings).value_or(read.roundSeconds);
    read.missesFree = readBool(settings, u"missesFree"_s).value_or(read.missesFree);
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
               + "\ndiscSize=" + QByteArray::number(settings.discSizePercent)
               + "\ndiscSpeed=" + QByteArray::number(settings.discSpeedPercent) + "\nroundSeconds="
               + roundSecondsText(settings.roundSeconds) + "\nmissesFree=" + boolText(settings.missesFree) + "\n");
    return file.commit();
}

} // namespace comfort
