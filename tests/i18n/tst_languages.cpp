// The language of the game: which catalogue a player's languages choose,
// and the start-up with the languages of the environment, where English and
// the C and POSIX locales keep the game's own texts.
#include "i18n/language.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QStringList Shipped{u"de"_s, u"es"_s, u"fr"_s, u"it"_s, u"nl"_s, u"pl"_s, u"pt_BR"_s};

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shippedCatalogues();
    void chooseCatalogue_data();
    void chooseCatalogue();
    void translationInForceWhileItLives();
    void languageFromEnvironment_data();
    void languageFromEnvironment();
};

// The list is compared in full and in order, so a catalogue added to the game must be added to
// Shipped at the same place.
void TestLanguages::shippedCatalogues()
{
    QCOMPARE(i18n::catalogues(), Shipped);
}

// Each row gives the language names as QLocale::uiLanguages() lists them, and the catalogue to
// load. An empty catalogue means the game keeps its own English texts.
void TestLanguages::chooseCatalogue_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("catalogue");

    // The lists as QLocale::uiLanguages() gives them.
    QTest::newRow("German") << QStringList{u"de-DE"_s, u"de-Latn-DE"_s, u"de"_s} << u"de"_s;
    // A regional variant with no catalogue of its own falls back to the catalogue of its language:
    // de-AT gives "de".
    QTest::newRow("Austrian German: the German catalogue") << QStringList{u"de-AT"_s, u"de"_s} << u"de"_s;
    QTest::newRow("Brazilian Portuguese") << QStringList{u"pt-BR"_s, u"pt-Latn-BR"_s, u"pt"_s} << u"pt_BR"_s;
    // Portuguese of Portugal loads pt_BR, since that is the only Portuguese catalogue in Shipped.
    QTest::newRow("Portuguese of Portugal: the Brazilian catalogue")
        << QStringList{u"pt-PT"_s, u"pt-Latn-PT"_s} << u"pt_BR"_s;
    QTest::newRow("LANGUAGE=fr") << QStringList{u"fr"_s, u"fr-Latn-FR"_s, u"fr-FR"_s} << u"fr"_s;
    QTest::newRow("English") << QStringList{u"en-US"_s, u"en-Latn-US"_s, u"en"_s} << QString();
    QTest::newRow("British English") << QStringList{u"en-GB"_s} << QString();
    QTest::newRow("C") << QStringList{u"C"_s} << QString();
    QTest::newRow("POSIX") << QStringList{u"POSIX"_s} << QString();
    // Names are taken in order and English counts as a choice, so the German entry after it is
    // never reached.
    QTest::newRow("English before German: English") << QStringList{u"en"_s, u"de"_s} << QString();
    // Entries without a catalogue are skipped: sv-SE and sv have none, so it-IT gives "it".
    QTest::newRow("no catalogue for Swedish: the next language")
        << QStringList{u"sv-SE"_s, u"sv"_s, u"it-IT"_s} << u"it"_s;
    QTest::newRow("no catalogue for any: English") << QStringList{u"sv-SE"_s, u"ja-JP"_s} << QString();
    QTest::newRow("an unknown name is passed over") << QStringList{u"xx-YY"_s, u"nl-NL"_s} << u"nl"_s;
    // An empty list means English, not an error.
    QTest::newRow("none") << QStringList() << QString();
}

void TestLanguages::chooseCatalogue()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, catalogue);
    // Shipped is passed explicitly, so these rows do not depend on which catalogues are installed.
    QCOMPARE(i18n::chooseCatalogue(uiLanguages, Shipped), catalogue);
}

// The translation lasts as long as the i18n::Translation object. While it lives, the game's and
// Qt's texts are Polish. After its scope closes, both are back to English, which later tests rely
// on.
void TestLanguages::translationInForceWhileItLives()
{
    {
        // The constructor takes the same kind of language-name list as chooseCatalogue.
        const i18n::Translation polish({u"pl-PL"_s});
        QCOMPARE(polish.catalogue(), u"pl"_s);
        QCOMPARE(i18n::language().language(), QLocale::Polish);
        QCOMPARE(QCoreApplication::translate("GameScores", "Clear Scores"), u"Wyczyść listę"_s);
        // Qt's own dialogs speak Polish too.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Anuluj"_s);
    }
    QCOMPARE(i18n::language().language(), QLocale::English);
    QCOMPARE(QCoreApplication::translate("GameScores", "Clear Scores"), u"Clear Scores"_s);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
}

// Each "shown" value is the child's output: catalogue, game text and Qt text, joined by '|'. An
// empty first field means English.
void TestLanguages::languageFromEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("shown");

    QTest::newRow("LANG German") << QStringList{u"LANG=de_DE.UTF-8"_s} << u"de|Liste leeren|Abbrechen"_s;
    // LANGUAGE is honoured even when LANG is C.
    QTest::newRow("LANGUAGE French under LANG=C")
        << QStringList{u"LANG=C"_s, u"LANGUAGE=fr"_s} << u"fr|Tout effacer|Annuler"_s;
    QTest::newRow("LC_ALL Polish over LANG German")
        << QStringList{u"LANG=de_DE.UTF-8"_s, u"LC_ALL=pl_PL.UTF-8"_s} << u"pl|Wyczyść listę|Anuluj"_s;
    QTest::newRow("LC_MESSAGES Dutch over LANG English")
        << QStringList{u"LANG=en_US.UTF-8"_s, u"LC_MESSAGES=nl_NL.UTF-8"_s} << u"nl|Lijst wissen|Annuleren"_s;
    QTest::newRow("LANG Brazilian Portuguese") << QStringList{u"LANG=pt_BR.UTF-8"_s} << u"pt_BR|Limpar tudo|Cancelar"_s;
    // LANGUAGE is a colon-separated list walked in order: sv has no catalogue, so it is skipped
    // and Italian is used.
    QTest::newRow("LANGUAGE list with a language without catalogue")
        << QStringList{u"LANGUAGE=sv:it"_s, u"LANG=sv_SE.UTF-8"_s} << u"it|Azzera record|Annulla"_s;
    QTest::newRow("LANG English") << QStringList{u"LANG=en_US.UTF-8"_s} << u"|Clear Scores|Cancel"_s;
    QTest::newRow("LANGUAGE English first")
        << QStringList{u"LANGUAGE=en:de"_s, u"LANG=de_DE.UTF-8"_s} << u"|Clear Scores|Cancel"_s;
    QTest::newRow("LANG=C") << QStringList{u"LANG=C"_s} << u"|Clear Scores|Cancel"_s;
    QTest::newRow("LC_ALL=POSIX") << QStringList{u"LC_ALL=POSIX"_s} << u"|Clear Scores|Cancel"_s;
    QTest::newRow("nothing set") << QStringList() << u"|Clear Scores|Cancel"_s;
}

// Each row starts a fresh child process with its own environment, so the language is chosen at
// start-up exactly as it would be for a player.
void TestLanguages::languageFromEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, shown);

    // The test's own environment, sanitizer settings and all, without its
    // language.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QStringList names = env.keys();
    for (const QString &name : names) {
        // Every LC_* variable, LANG and LANGUAGE are removed, so the host's locale cannot leak
        // into a row. The "nothing set" row then really has none of them.
        if (name.startsWith(u"LC_") || name == u"LANG" || name == u"LANGUAGE") env.remove(name);
    }
    // Splits at the first '=': "LANG=de_DE.UTF-8" gives the name "LANG" and the value
    // "de_DE.UTF-8". Any later '=' stays in the value.
    for (const QString &setting : std::as_const(environment))
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess child;
    child.setProcessEnvironment(env);
    // The child's stderr goes to the test log, while stdout is kept for the comparison.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(LANGUAGE_CHILD), {});
    // waitForFinished() is false if the child fails to start or runs past its default timeout.
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitCode(), 0);
    // trimmed() drops the trailing newline of the printed line.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), shown);
}

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
