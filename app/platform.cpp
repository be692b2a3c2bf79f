// The windowing platform the game asks Qt for.
#include "app/platform.h"

namespace {

constexpr char PlatformVariable[] = "QT_QPA_PLATFORM";

} // namespace

PlatformEnvironment currentPlatformEnvironment()
{
    return {qgetenv(PlatformVariable), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE")};
}

std::optional<QByteArray> platformRequest(const PlatformEnvironment &environment)
{
    const bool waylandSession = !environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland";
    if (!environment.qpaPlatform.isEmpty() || environment.display.isEmpty() || !waylandSession) return std::nullopt;
    // Wayland stays as the fallback should the X server refuse the game.
    return QByteArray("xcb;wayland");
}

PlatformRequest::PlatformRequest()
{
    if (const auto platform = platformRequest(currentPlatformEnvironment())) {
        qputenv(PlatformVariable, *platform);
        m_requested = true;
    }
}

void PlatformRequest::withdraw()
{
    if (m_requested) qunsetenv(PlatformVariable);
    m_requested = false;
}
