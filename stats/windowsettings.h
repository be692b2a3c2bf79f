// The Statistics window's size and place and the kind of rounds it shows, as
// the player left them, kept in a settings file of the game's windows:
// <config>/tarvolen/windows.conf.
#pragma once

#include "history/settings.h"

#include <QRect>
#include <QString>

#include <optional>

namespace stats {

QString windowSettingsPath();

// The client area the player last gave the Statistics window; none when the
// file is missing or its values are not a size and place a screen can show.
std::optional<QRect> rememberedStatisticsGeometry();
void rememberStatisticsGeometry(const QRect &client);

// The kind of rounds the player last chose to see; standard when the file
// is missing or holds no kind the game writes.
history::RoundKind rememberedStatisticsRounds();
void rememberStatisticsRounds(history::RoundKind kind);

} // namespace stats
