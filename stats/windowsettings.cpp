// The Statistics window's size and place as the player left them.
#include "stats/windowsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace stats {

namespace {

// Further than any desktop reaches: beyond it a value is taken for damage.
constexpr int Farthest = 1 << 16;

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
    if (!QFileInfo(path).isFile()) return std::nullopt;
    const QSettings settings(path, QSettings::IniFormat);
    const auto left = readInt(settings, u"Statistics/left"_s, -Farthest);
    const auto top = readInt(settings, u"Statistics/top"_s, -Farthest);
    const auto width = readInt(settings, u"Statistics/width"_s, 1);
    const auto height = readInt(settings, u"Statistics/height"_s, 1);
    if (!left || !top || !width || !height) return std::nullopt;
    return QRect(*left, *top, *width, *height);
}

void rememberStatisticsGeometry(const QRect &client)
{
    const QString path = windowSettingsPath();
    QDir().mkpath(QFileInfo(path).path());
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(u"Statistics/left"_s, client.left());
    settings.setValue(u"Statistics/top"_s, client.top());
    settings.setValue(u"Statistics/width"_s, client.width());
    settings.setValue(u"Statistics/height"_s, client.height());
}

} // namespace stats
