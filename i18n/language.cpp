// The language of the game's texts.
#include "i18n/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace i18n {

namespace {

// Where the build puts the catalogues among the program's resources.
constexpr auto CatalogueFolder = ":/i18n"_L1;
constexpr auto CataloguePrefix = "tarvolen_"_L1;

QLocale s_language{QLocale::English};

bool isEnglish(const QString &uiLanguage)
{
    if (uiLanguage == u"C" || uiLanguage == u"POSIX") return true;
    return QLocale(uiLanguage).language() == QLocale::English;
}

// The catalogue of `wanted`'s language and country, or one of its language
// alone; with `anyCountry`, one of its language for any country.
QString servedBy(const QLocale &wanted, const QStringList &catalogues, bool anyCountry)
{
    for (const QString &catalogue : catalogues) {
        const QLocale offered(catalogue);
        if (offered.language() != wanted.language()) continue;
        if (anyCountry || !catalogue.contains(u'_') || offered.territory() == wanted.territory()) return catalogue;
    }
    return {};
}

} // namespace

QStringList catalogues()
{
    // Filtered here rather than by a name filter, whose pattern would cost
    // the start-up a regular expression.
    QStringList languages;
    const auto files = QDir(CatalogueFolder).entryList(QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (file.startsWith(CataloguePrefix) && file.endsWith(u".qm"))
            languages << file.sliced(CataloguePrefix.size()).chopped(3);
    }
    return languages;
}

QString chooseCatalogue(const QStringList &uiLanguages, const QStringList &catalogues)
{
    for (const QString &uiLanguage : uiLanguages) {
        if (isEnglish(uiLanguage)) return {};
        const QLocale wanted(uiLanguage);
        if (wanted.language() == QLocale::C) continue; // not a language Qt knows
        for (const bool anyCountry : {false, true}) {
            if (QString catalogue = servedBy(wanted, catalogues, anyCountry); !catalogue.isEmpty()) return catalogue;
        }
    }
    return {};
}

Translation::Translation(const QStringList &uiLanguages)
    : m_catalogue(chooseCatalogue(uiLanguages, catalogues()))
{
    if (m_catalogue.isEmpty()) return;
    m_game = std::make_unique<QTranslator>();
    if (!m_game->load(CataloguePrefix + m_catalogue, CatalogueFolder)) {
        // A catalogue that cannot be read leaves the whole game in English.
        m_game.reset();
        m_catalogue.clear();
        return;
    }
    QCoreApplication::installTranslator(m_game.get());
    // Qt's own texts, where the system has them in this language.
    m_qt = std::make_unique<QTranslator>();
    if (m_qt->load(u"qtbase_"_s + m_catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_qt.get());
    s_language = QLocale(m_catalogue);
}

Translation::~Translation()
{
    if (m_game) QCoreApplication::removeTranslator(m_game.get());
    if (m_qt) QCoreApplication::removeTranslator(m_qt.get());
    s_language = QLocale(QLocale::English);
}

QLocale language()
{
    return s_language;
}

QLocale numberLocale(QLocale locale)
{
    if (locale.language() == QLocale::C) locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace i18n
