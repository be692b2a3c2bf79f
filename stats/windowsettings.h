// The Statistics window's size and place as the player left them, kept in a
// settings file of the game's windows: <config>/tarvolen/windows.conf.
#pragma once

#include <QRect>
#include <QString>

#include <optional>

namespace stats {

QString windowSettingsPath();

// The client area the player last gave the Statistics window; none when the
// file is missing or its values are not a size and place a screen can show.
std::optional<QRect> rememberedStatisticsGeometry();
void rememberStatisticsGeometry(const QRect &client);

} // namespace stats
