// The windowing platform the game asks Qt for. On a Wayland session Qt
// would pick its native wayland platform, where a window can neither place
// itself nor learn where it is; through X11 (XWayland) it can.
#pragma once

#include <QByteArray>

#include <optional>

// The environment variables that decide it. An empty value counts as unset,
// as it does for Qt.
struct PlatformEnvironment {
    QByteArray qpaPlatform; // QT_QPA_PLATFORM: the user's own choice
    QByteArray display; // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType; // XDG_SESSION_TYPE
};

// The process's own values.
PlatformEnvironment currentPlatformEnvironment();

// The platforms to ask Qt for, in order, or none to leave the choice to Qt:
// X11 first on a Wayland session that offers it, unless the user chose.
std::optional<QByteArray> platformRequest(const PlatformEnvironment &environment);

// Puts the request into QT_QPA_PLATFORM for the QApplication made next, and
// takes it out again on withdraw(), so that programs the game starts (the
// browser, the mail program) choose their own platform.
class PlatformRequest final {
    Q_DISABLE_COPY_MOVE(PlatformRequest)

public:
    PlatformRequest();
    ~PlatformRequest() = default;

    bool requested() const { return m_requested; }
    void withdraw();

private:
    bool m_requested = false;
};
