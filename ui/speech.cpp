// Spoken messages through the system's speech engine.
#include "ui/speech.h"

#include "ui/feature.h"
#include "ui/media/media.h"

namespace ui {

Speaker &Speaker::instance()
{
    static Speaker speaker;
    return speaker;
}

void Speaker::say(const QString &text)
{
    Q_EMIT spoken(text);
    if (!m_engineEnabled) return;
    if (auto *backend = feature<media::Backend>(media::PluginName)) backend->say(text);
}

void Speak(const QString &text)
{
    Speaker::instance().say(text);
}

} // namespace ui
