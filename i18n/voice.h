// Which voice says a spoken message, and in which language: a message is
// read in the player's language only by a voice of that language.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace i18n {

struct Utterance {
    // The locale to set on the speech engine first; none keeps the
    // engine's own voice.
    std::optional<QLocale> voice;
    QString text;

    friend bool operator==(const Utterance &, const Utterance &) = default;
};

// What to say for a message whose text is `translated` in the game's
// `language` (the same as `english` where it has no translation) and
// `english` in English, given the locales the speech engine
// has voices for and the one it is set to: the translation with a voice of
// its language when the engine has one; else the English text with an
// English voice; else, with no English voice either, the English text with
// the engine's own. Among the voices of the game's language, the one of
// its country comes first, then the engine's current one, then the first;
// among the English ones, the current one, then the first.
Utterance chooseUtterance(const QList<QLocale> &voices, const QLocale &current, const QLocale &language,
                          const QString &translated, const QString &english);

// The locales a speech engine has voices for, and the one it is set to.
struct EngineVoices {
    QList<QLocale> available;
    QLocale current;
};

// A speech engine ("flite", "speechd") and what it says.
struct EngineUtterance {
    QString engine;
    Utterance utterance;

    friend bool operator==(const EngineUtterance &, const EngineUtterance &) = default;
};

// The voices of an engine, setting the engine up; none when it cannot speak.
using VoicesOf = std::function<std::optional<EngineVoices>(const QString &engine)>;

// Which of the `engines` says a message, and what (chooseUtterance): the
// first with a voice of the game's language says the translation; else the
// first with an English voice says the English; else the first that can
// speak says the English with its own voice. The engines are set up through
// `voicesOf` one at a time, in order, and no further than the choice needs,
// so that an English message never sets up a second engine when the first
// has an English voice. None when no engine can speak.
std::optional<EngineUtterance> chooseEngine(const QStringList &engines, const VoicesOf &voicesOf,
                                            const QLocale &language, const QString &translated, const QString &english);

} // namespace i18n
