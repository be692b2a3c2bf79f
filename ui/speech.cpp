// Spoken messages through the system's speech engine.
#include "ui/speech.h"

#include "i18n/language.h"
#include "i18n/voice.h"
#include "ui/feature.h"
#include "ui/media/media.h"

namespace ui {

Speaker &Speaker::instance()
{
    static Speaker speaker;
    return speaker;
}

void Speaker::say(const QString &translated, const QString &english)
{
    // The signal is emitted before the engine check, so tests see every message even with the
    // engines turned off.
    Q_EMIT spoken(translated);
    if (!m_engineEnabled) return;
    // A backend set by a test takes precedence over the plugin's.
    media::Backend *backend = m_backend ? m_backend : feature<media::Backend>(media::PluginName);
    if (!backend) return;
    // This adapts the backend's voice list to the type that i18n::chooseEngine reads. An engine
    // whose voices cannot be listed yields nullopt.
    const auto voicesOf = [backend](const QString &engine) -> std::optional<i18n::EngineVoices> {
        const std::optional<media::Voices> voices = backend->voices(engine);
        if (!voices) return std::nullopt;
        return i18n::EngineVoices{voices->available, voices->current};
    };
    const std::optional<i18n::EngineUtterance> said
        = i18n::chooseEngine(backend->speechEngines(), voicesOf, i18n::language(), translated, english);
    // Nothing is said when no engine and voice could be chosen.
    if (said) backend->say(said->engine, said->utterance.text, said->utterance.voice);
}

void Speak(const QString &translated, const QString &english)
{
    Speaker::instance().say(translated, english);
}

} // namespace ui
