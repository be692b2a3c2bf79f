// Spoken messages through the system's speech engine, set up on first use.
#pragma once

#include <QObject>
#include <QString>

namespace ui {

class Speaker final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Speaker)

public:
    static Speaker &instance();

    // Starts speaking and returns at once; with no engine nothing is said.
    void say(const QString &text);

    // Tests turn the engine off and watch `spoken` instead.
    void setEngineEnabled(bool enabled) { m_engineEnabled = enabled; }

Q_SIGNALS:
    void spoken(const QString &text);

private:
    Speaker() = default;

    bool m_engineEnabled = true;
};

// Speaks `text` without waiting for it to be said.
void Speak(const QString &text);

} // namespace ui
