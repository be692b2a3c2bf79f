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
    Q_EMIT spoken(translated);
    if (!m_engineEnabled) return;
    auto *backend = feature<media::Backend>(media::PluginName);
    if (!backend) return;
    const std::optional<media::Voices> voices = backend->voices();
    if (!voices) return;
    const i18n::Utterance utterance
        = i18n::chooseUtterance(voices->available, voices->current, i18n::language(), translated, english);
    backend->say(utterance.text, utterance.voice);
}

void Speak(const QString &translated, const QString &english)
{
    Speaker::instance().say(translated, english);
}

} // namespace ui
