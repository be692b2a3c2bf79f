// Spoken messages through the system's speech engine.
#include "ui/speech.h"

#include <QCoreApplication>
#include <QTextToSpeech>

namespace ui {

Speaker &Speaker::instance()
{
    static Speaker speaker;
    return speaker;
}

Speaker::~Speaker() = default;

QTextToSpeech *Speaker::engine()
{
    if (!m_engineTried) {
        m_engineTried = true;
        if (!QTextToSpeech::availableEngines().isEmpty()) {
            m_engine = std::make_unique<QTextToSpeech>();
            // Released with the application, before the audio system goes away.
            qAddPostRoutine([] { Speaker::instance().m_engine.reset(); });
        }
    }
    return m_engine.get();
}

void Speaker::say(const QString &text)
{
    Q_EMIT spoken(text);
    if (!m_engineEnabled)
        return;
    if (QTextToSpeech *tts = engine(); tts && tts->state() != QTextToSpeech::Error)
        tts->say(text);
}

void Speak(const QString &text)
{
    Speaker::instance().say(text);
}

} // namespace ui
