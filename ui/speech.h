// Spoken messages through the system's speech engine, created on first use.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QTextToSpeech;

namespace ui {

class Speaker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Speaker)

public:
    static Speaker &instance();
    ~Speaker() override;

    // Starts speaking and returns at once; with no engine nothing is said.
    void say(const QString &text);

    // Tests turn the engine off and watch `spoken` instead.
    void setEngineEnabled(bool enabled) { m_engineEnabled = enabled; }

Q_SIGNALS:
    void spoken(const QString &text);

private:
    Speaker() = default;
    QTextToSpeech *engine();

    std::unique_ptr<QTextToSpeech> m_engine;
    bool m_engineTried = false;
    bool m_engineEnabled = true;
};

// Speaks `text` without waiting for it to be said.
void Speak(const QString &text);

} // namespace ui
