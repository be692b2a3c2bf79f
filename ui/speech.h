// Spoken messages through the system's speech engine, set up on first use.
#pragma once

#include <QObject>
#include <QString>

namespace media {
class Backend;
}

namespace ui {

class Speaker final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Speaker)

public:
    static Speaker &instance();

    // Starts speaking a message and returns at once: `translated` by an
    // engine with a voice of the game's language where one is installed,
    // else `english` (i18n::chooseEngine). With no engine nothing is said.
    void say(const QString &translated, const QString &english);

    // Tests turn the engines off and watch `spoken` instead ...
    void setEngineEnabled(bool enabled) { m_engineEnabled = enabled; }
    // ... or hand the messages to a backend of their own in place of the
    // sound and speech plugin's; null goes back to the plugin.
    void setBackend(media::Backend *backend) { m_backend = backend; }

Q_SIGNALS:
    // The message as the player is meant to hear it, in the game's language.
    void spoken(const QString &text);

private:
    Speaker() = default;

    bool m_engineEnabled = true;
    media::Backend *m_backend = nullptr;
};

// Speaks a message without waiting for it to be said (Speaker::say).
void Speak(const QString &translated, const QString &english);

} // namespace ui
