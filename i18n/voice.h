// Which voice says a spoken message, and in which language: a message is
// read in the player's language only by a voice of that language.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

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

} // namespace i18n
