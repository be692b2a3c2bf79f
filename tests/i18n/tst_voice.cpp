// Which voice says "Game over!" and "Nice game!": a table over the speech
// engines' languages, and the system's real engine.
#include "i18n/language.h"
#include "i18n/voice.h"
#include "ui/feature.h"
#include "ui/media/media.h"
#include "ui/speech.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<QLocale>)

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale British(QLocale::English, QLocale::UnitedKingdom);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale French(QLocale::French, QLocale::France);
const QLocale Brazilian(QLocale::Portuguese, QLocale::Brazil);
const QLocale Portuguese(QLocale::Portuguese, QLocale::Portugal);

} // namespace

class TestVoice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chooseUtterance_data();
    void chooseUtterance();
    void realEngineNeverReadsAnotherLanguage();
};

void TestVoice::chooseUtterance_data()
{
    QTest::addColumn<QList<QLocale>>("voices");
    QTest::addColumn<QLocale>("current");
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<std::optional<QLocale>>("voice");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("translation");

    const QList<QLocale> flite{English};
    const QList<QLocale> speechd{English, British, German, French, Portuguese};
    const std::optional<QLocale> engineOwn;
    const QString translation = u"the translation"_s;

    QTest::newRow("English only, German game: English")
        << flite << English << German << std::optional(English) << false << translation;
    QTest::newRow("English only, English game")
        << flite << English << English << std::optional(English) << false << translation;
    QTest::newRow("German voice, German game: German")
        << speechd << English << German << std::optional(German) << true << translation;
    QTest::newRow("French voice, French game: French")
        << speechd << German << French << std::optional(French) << true << translation;
    QTest::newRow("Portuguese voice for the Brazilian game")
        << speechd << English << Brazilian << std::optional(Portuguese) << true << translation;
    QTest::newRow("Brazilian voice before the current Portuguese one")
        << QList<QLocale>{Portuguese, Brazilian} << Portuguese << Brazilian << std::optional(Brazilian) << true
        << translation;
    QTest::newRow("no Polish voice: English") << speechd << German << QLocale(QLocale::Polish, QLocale::Poland)
                                              << std::optional(English) << false << translation;
    QTest::newRow("the current English voice is kept")
        << speechd << British << QLocale(QLocale::Dutch) << std::optional(British) << false << translation;
    QTest::newRow("else the first English voice")
        << QList<QLocale>{British, English} << French << German << std::optional(British) << false << translation;
    QTest::newRow("neither German nor English: English text, engine's voice")
        << QList<QLocale>{French} << French << German << engineOwn << false << translation;
    QTest::newRow("no voices at all") << QList<QLocale>() << QLocale::c() << German << engineOwn << false
                                      << translation;
    QTest::newRow("a message without translation: English voice")
        << speechd << German << German << std::optional(English) << false << u"Game over!"_s;
}

void TestVoice::chooseUtterance()
{
    QFETCH(QList<QLocale>, voices);
    QFETCH(QLocale, current);
    QFETCH(QLocale, language);
    QFETCH(std::optional<QLocale>, voice);
    QFETCH(bool, translated);
    QFETCH(QString, translation);

    const i18n::Utterance said = i18n::chooseUtterance(voices, current, language, translation, u"Game over!"_s);
    QCOMPARE(said.voice, voice);
    QCOMPARE(said.text, translated ? translation : u"Game over!"_s);
}

// On this system's engine (flite has English voices only) the game in
// another language speaks English with an English voice.
void TestVoice::realEngineNeverReadsAnotherLanguage()
{
    auto *backend = ui::feature<media::Backend>(media::PluginName);
    QVERIFY(backend);
    const std::optional<media::Voices> voices = backend->voices();
    if (!voices) QSKIP("no speech engine installed");

    const i18n::Translation german({u"de-DE"_s});
    QSignalSpy spoken(&ui::Speaker::instance(), &ui::Speaker::spoken);
    ui::Speak(u"Spiel vorbei!"_s, u"Game over!"_s);
    QCOMPARE(spoken.value(0).value(0).toString(), u"Spiel vorbei!"_s);

    const std::optional<media::Voices> after = backend->voices();
    QVERIFY(after);
    const bool germanVoice = std::any_of(voices->available.cbegin(), voices->available.cend(),
                                         [](const QLocale &voice) { return voice.language() == QLocale::German; });
    QCOMPARE(after->current.language(), germanVoice ? QLocale::German : QLocale::English);
    const i18n::Utterance said = i18n::chooseUtterance(voices->available, voices->current, i18n::language(),
                                                       u"Spiel vorbei!"_s, u"Game over!"_s);
    QCOMPARE(said.text, germanVoice ? u"Spiel vorbei!"_s : u"Game over!"_s);
}

QTEST_MAIN(TestVoice)
#include "tst_voice.moc"
