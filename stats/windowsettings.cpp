// The Statistics window's size and place, and the kind of rounds it shows, as
// the player left them.
#include "stats/windowsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace stats {

namespace {

// Further than any desktop reaches: beyond it a value is taken for damage.
constexpr int Farthest = 1 << 16;

// The kind of rounds is kept as one of two words. Reading it back, anything other than the
// assisted word, including no value at all, counts as standard.
const QString RoundsKey = u"Statistics/rounds"_s;
const QString AssistedWord = u"assisted"_s;
const QString StandardWord = u"standard"_s;

// Writes `values` by their keys into the file, its folder made.
void remember(std::initializer_list<std::pair<QString, QVariant>> values)
{
    // The folder is made first because QSettings does not create it. Each call opens the file
    // afresh and writes only the keys it is given, so the geometry and the kind never overwrite
    // each other.
    const QString path = windowSettingsPath();
    QDir().mkpath(QFileInfo(path).path());
    QSettings settings(path, QSettings::IniFormat);
    for (const auto &[key, value] : values)
        settings.setValue(key, value);
}

// The value is read as text and then parsed, so an entry that is not a number gives none. So does
// one outside lowest..Farthest. For example, a width of "0" against a lowest of 1 is refused, and
// a left of -70000 is below -Farthest and is refused too.
std::optional<int> readInt(const QSettings &settings, const QString &key, int lowest)
{
    bool ok = false;
    const int value = settings.value(key).toString().toInt(&ok);
    if (!ok || value < lowest || value > Farthest) return std::nullopt;
    return value;
}

} // namespace

QString windowSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/tarvolen/windows.conf"_s;
}

std::optional<QRect> rememberedStatisticsGeometry()
{
    const QString path = windowSettingsPath();
    // A missing file gives none before any settings are opened.
    if (!QFileInfo(path).isFile()) return std::nullopt;
    const QSettings settings(path, QSettings::IniFormat);
    const auto left = readInt(settings, u"Statistics/left"_s, -Farthest);
    const auto top = readInt(settings, u"Statistics/top"_s, -Farthest);
    const auto width = readInt(settings, u"Statistics/width"_s, 1);
    const auto height = readInt(settings, u"Statistics/height"_s, 1);
    // If any one of the four values is missing or out of range, all four are dropped, so a partly
    // written place is never used.
    if (!left || !top || !width || !height) return std::nullopt;
    return QRect(*left, *top, *width, *height);
}

void rememberStatisticsGeometry(const QRect &client)
{
    remember({{u"Statistics/left"_s, client.left()},
              {u"Statistics/top"_s, client.top()},
              {u"Statistics/width"_s, client.width()},
              {u"Statistics/height"_s, client.height()}});
}

history::RoundKind rememberedStatisticsRounds()
{
    const QString path = windowSettingsPath();
    if (!QFileInfo(path).isFile()) return history::RoundKind::Standard;
    const QSettings settings(path, QSettings::IniFormat);
    // The comparison is exact: "Assisted" or " assisted" reads as standard.
    return settings.value(RoundsKey).toString() == AssistedWord ? history::RoundKind::Assisted
                                                                : history::RoundKind::Standard;
}

void rememberStatisticsRounds(history::RoundKind kind)
{
    remember({{RoundsKey, kind == history::RoundKind::Assisted ? AssistedWord : StandardWord}});
}

} // namespace stats
