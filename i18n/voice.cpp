// Which voice says a spoken message, and in which language.
#include "i18n/voice.h"

#include <algorithm>

namespace i18n {

namespace {

// A voice of `language`: of `territory` first (unless any will do), then
// the engine's current one, then the first.
std::optional<QLocale> voiceOf(const QList<QLocale> &voices, const QLocale &current, QLocale::Language language,
                               QLocale::Territory territory)
{
    const auto spoken = [&](const QLocale &voice) { return voice.language() == language; };
    const auto exact = std::find_if(voices.cbegin(), voices.cend(), [&](const QLocale &voice) {
        return spoken(voice) && voice.territory() == territory;
    });
    if (territory != QLocale::AnyTerritory && exact != voices.cend()) return *exact;
    if (spoken(current) && voices.contains(current)) return current;
    const auto any = std::find_if(voices.cbegin(), voices.cend(), spoken);
    if (any != voices.cend()) return *any;
    return std::nullopt;
}

} // namespace

Utterance chooseUtterance(const QList<QLocale> &voices, const QLocale &current, const QLocale &language,
                          const QString &translated, const QString &english)
{
    // A message without a translation is English, whatever the game's language.
    if (language.language() != QLocale::English && translated != english) {
        if (const auto voice = voiceOf(voices, current, language.language(), language.territory()))
            return {voice, translated};
    }
    return {voiceOf(voices, current, QLocale::English, QLocale::AnyTerritory), english};
}

std::optional<EngineUtterance> chooseEngine(const QStringList &engines, const VoicesOf &voicesOf,
                                            const QLocale &language, const QString &translated, const QString &english)
{
    const bool translation = language.language() != QLocale::English && translated != english;
    std::optional<EngineUtterance> fallback;
    for (const QString &engine : engines) {
        const std::optional<EngineVoices> voices = voicesOf(engine);
        if (!voices) continue;
        EngineUtterance said{engine,
                             chooseUtterance(voices->available, voices->current, language, translated, english)};
        // The engine speaks the game's language, or the message is English
        // and the engine has an English voice: no other engine does better.
        const bool spoken = translation ? said.utterance.text == translated : said.utterance.voice.has_value();
        if (spoken) return said;
        if (!fallback || (!fallback->utterance.voice && said.utterance.voice)) fallback = std::move(said);
    }
    return fallback;
}

} // namespace i18n
