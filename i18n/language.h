// The language of the game's texts: which of its catalogues suits the
// player, and the translators that show the game, and Qt's own dialogs, in
// that language.
#pragma once

#include <QLocale>
#include <QStringList>

#include <memory>

class QTranslator;

namespace i18n {

// The languages the game has a catalogue of, as the catalogues' file names
// give them ("de", "pt_BR"); English, the language of the code, has none.
QStringList catalogues();

// The catalogue for a player whose languages, most wanted first, are
// `uiLanguages` (as QLocale::uiLanguages() gives them: "fr-FR", "pt-BR",
// "C"): the first of them that is English, C or POSIX, or that a catalogue
// serves decides. A catalogue of the same language serves a player of
// another country ("pt-PT" gets "pt_BR"); languages without a catalogue are
// passed over. Empty for English: the game's own texts.
QString chooseCatalogue(const QStringList &uiLanguages, const QStringList &catalogues);

// While it lives, the game's texts and Qt's (message box buttons, the print
// dialog) are shown in the catalogue's language; nothing is installed for
// English. One at a time.
class Translation final {
    Q_DISABLE_COPY_MOVE(Translation)

public:
    explicit Translation(const QStringList &uiLanguages);
    ~Translation();

    // The catalogue in force; empty for English.
    QString catalogue() const { return m_catalogue; }

private:
    QString m_catalogue;
    std::unique_ptr<QTranslator> m_game;
    std::unique_ptr<QTranslator> m_qt;
};

// The language the game's texts are shown in: that of the Translation in
// force, else English.
QLocale language();

// `locale` as the game writes numbers in it. The C and POSIX locales name no
// country whose way of grouping digits the player would expect: plain digits
// there.
QLocale numberLocale(QLocale locale = QLocale());

} // namespace i18n
