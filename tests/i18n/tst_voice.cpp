// Which engine and voice say "Game over!" and "Nice game!": tables over the
// speech engines' languages, what the speaker hands a backend, and the
// system's real engines.
#include "i18n/language.h"
#include "i18n/voice.h"
#include "ui/feature.h"
#include "ui/media/media.h"
#include "ui/speech.h"

#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

// QTest columns and QFETCH need these types registered as metatypes.
Q_DECLARE_METATYPE(std::optional<QLocale>)
Q_DECLARE_METATYPE(QList<QList<QLocale>>)

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale British(QLocale::English, QLocale::UnitedKingdom);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale French(QLocale::French, QLocale::France);
const QLocale Brazilian(QLocale::Portuguese, QLocale::Brazil);
// Kept apart from Brazilian so the rows can tell an exact Portuguese voice from a fallback one.
const QLocale Portuguese(QLocale::Portuguese, QLocale::Portugal);

// A speech backend of the test's own: engines with the voices it is given
// (an engine named "broken" cannot speak), recording which engines were set
// up and what reached say().
class FakeBackend final : public media::Backend {
public:
    // One call to say(), as the speaker made it.
    struct Said {
        QString engine;
        std::optional<QLocale> voice;
        QString text;
    };

    // voices[i] are the voices of engines[i]. A missing entry gives that engine no voices.
    FakeBackend(const QStringList &engines, const QList<QList<QLocale>> &voices)
        : m_engines(engines)
        , m_voices(voices)
    {
    }

    // The engines whose voices were asked for, each once, in the order first asked. Rows use it to
    // check which engines the speaker queried.
    QStringList setUp;
    QList<Said> said;

    // Sound is not under test, so no player is ever opened.
    std::unique_ptr<media::SoundPlayer> openSound(const QString &) override { return nullptr; }
    QStringList speechEngines() override { return m_engines; }
    std::optional<media::Voices> voices(const QString &engine) override
    {
        // The engine is recorded before the checks, so unknown and "broken" engines also count as
        // set up.
        if (!setUp.contains(engine)) setUp << engine;
        const qsizetype at = m_engines.indexOf(engine);
        if (at < 0 || engine == u"broken") return std::nullopt;
        // The engine's current voice is always reported as the C locale, so no row starts with a
        // voice already in the game's language.
        return media::Voices{m_voices.value(at), QLocale::c()};
    }
    void say(const QString &engine, const QString &text, const std::optional<QLocale> &voice) override
    {
        // Only recorded; nothing is spoken.
        said << Said{engine, voice, text};
    }

private:
    QStringList m_engines;
    QList<QList<QLocale>> m_voices;
};

} // namespace

class TestVoice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chooseUtterance_data();
    void chooseUtterance();
    void speakerHandsTheBackend_data();
    void speakerHandsTheBackend();
    void realEnginesSpeakTheLanguageWhereTheyCan();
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
    // An empty optional: no voice is set, and the engine speaks with its own.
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
    // An exact Brazilian voice wins over the Portuguese voice that is already current.
    QTest::newRow("Brazilian voice before the current Portuguese one")
        << QList<QLocale>{Portuguese, Brazilian} << Portuguese << Brazilian << std::optional(Brazilian) << true
        << translation;
    // With no Polish voice, both the voice and the text fall back to English.
    QTest::newRow("no Polish voice: English") << speechd << German << QLocale(QLocale::Polish, QLocale::Poland)
                                              << std::optional(English) << false << translation;
    // An English voice that is already current (British) is kept rather than replaced by the first
    // English one.
    QTest::newRow("the current English voice is kept")
        << speechd << British << QLocale(QLocale::Dutch) << std::optional(British) << false << translation;
    // The current French voice is not English, so the first English voice in the list, British, is
    // chosen.
    QTest::newRow("else the first English voice")
        << QList<QLocale>{British, English} << French << German << std::optional(British) << false << translation;
    QTest::newRow("neither German nor English: English text, engine's voice")
        << QList<QLocale>{French} << French << German << engineOwn << false << translation;
    QTest::newRow("no voices at all") << QList<QLocale>() << QLocale::c() << German << engineOwn << false
                                      << translation;
    // When the translation equals the English source, the English voice is used even though a
    // German one exists.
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

    // The arguments are the available voices, the current voice, the game's language, the
    // translated text and the English source.
    const i18n::Utterance said = i18n::chooseUtterance(voices, current, language, translation, u"Game over!"_s);
    QCOMPARE(said.voice, voice);
    QCOMPARE(said.text, translated ? translation : u"Game over!"_s);
}

void TestVoice::speakerHandsTheBackend_data()
{
    QTest::addColumn<QStringList>("engines");
    QTest::addColumn<QList<QList<QLocale>>>("voices");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("engine"); // empty: nothing said
    QTest::addColumn<std::optional<QLocale>>("voice");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QStringList>("setUp");

    const QStringList both{u"flite"_s, u"speechd"_s};
    // The first list holds flite's voices and the second speechd's, matching the order of both.
    const QList<QList<QLocale>> speechd{{English}, {English, British, German, French, Portuguese}};

    QTest::newRow("English voices only, German game: English")
        << QStringList{u"flite"_s} << QList<QList<QLocale>>{{English}} << u"de-DE"_s << u"flite"_s
        << std::optional(English) << false << QStringList{u"flite"_s};
    QTest::newRow("German voice of the second engine: German")
        << both << speechd << u"de-DE"_s << u"speechd"_s << std::optional(German) << true << both;
    // In an English game, flite's English voice is enough, so speechd's voices are never asked
    // for.
    QTest::newRow("English game: the second engine is never set up")
        << both << speechd << u"en"_s << u"flite"_s << std::optional(English) << false << QStringList{u"flite"_s};
    // Both engines are queried for Polish. With none found, the first engine with an English voice
    // speaks.
    QTest::newRow("no Polish voice: the first English voice")
        << both << speechd << u"pl"_s << u"flite"_s << std::optional(English) << false << both;
    QTest::newRow("Portuguese voice for the Brazilian game")
        << both << speechd << u"pt-BR"_s << u"speechd"_s << std::optional(Portuguese) << true << both;
    QTest::newRow("an engine that cannot speak is passed over")
        << QStringList{u"broken"_s, u"speechd"_s} << speechd << u"de-DE"_s << u"speechd"_s << std::optional(German)
        << true << QStringList{u"broken"_s, u"speechd"_s};
    // flite has only French, so speechd's British voice is preferred over flite speaking with its
    // own voice.
    QTest::newRow("an English voice before an engine's own")
        << both << QList<QList<QLocale>>{{French}, {British}} << u"de-DE"_s << u"speechd"_s << std::optional(British)
        << false << both;
    // The only engine gives no voices, so say() must not be called at all.
    QTest::newRow("no engine speaks: nothing said")
        << QStringList{u"broken"_s} << QList<QList<QLocale>>{{}} << u"de-DE"_s << QString() << std::optional<QLocale>()
        << false << QStringList{u"broken"_s};
}

// What reaches the backend's say(): the engine, the voice and the text the
// player hears, for a message spoken in the game's language.
void TestVoice::speakerHandsTheBackend()
{
    QFETCH(QStringList, engines);
    QFETCH(QList<QList<QLocale>>, voices);
    QFETCH(QString, language);
    QFETCH(QString, engine);
    QFETCH(std::optional<QLocale>, voice);
    QFETCH(bool, translated);
    QFETCH(QStringList, setUp);

    // The game's language for this row lasts until the function returns.
    const i18n::Translation translation({language});
    FakeBackend backend(engines, voices);
    ui::Speaker::instance().setBackend(&backend);
    // Declared after backend, so it runs first and clears the speaker's pointer before the stack
    // backend is destroyed. It also runs when a failed check returns early, so later tests never
    // reach a dangling backend.
    const auto restore = qScopeGuard([] { ui::Speaker::instance().setBackend(nullptr); });
    ui::Speak(u"the translation"_s, u"Game over!"_s);

    QCOMPARE(backend.setUp, setUp);
    if (engine.isEmpty()) {
        QVERIFY(backend.said.isEmpty());
        return;
    }
    QCOMPARE(backend.said.size(), 1);
    QCOMPARE(backend.said[0].engine, engine);
    QCOMPARE(backend.said[0].voice, voice);
    QCOMPARE(backend.said[0].text, translated ? u"the translation"_s : u"Game over!"_s);
}

// The system's engines: the German game is spoken to by the first engine
// with a German voice, set to it; with none (flite has English voices
// only), by the first with an English voice.
void TestVoice::realEnginesSpeakTheLanguageWhereTheyCan()
{
    // Fails if the media plugin gives no backend. Having no engines is only a skip.
    auto *backend = ui::feature<media::Backend>(media::PluginName);
    QVERIFY(backend);
    const QStringList engines = backend->speechEngines();
    if (engines.isEmpty()) QSKIP("no speech engine installed");

    const i18n::Translation germanGame({u"de-DE"_s});
    // Speaks once in German. The engines are then asked for their voices again to see which one
    // was switched.
    ui::Speak(u"Spiel vorbei!"_s, u"Game over!"_s);

    // The voices of the first engine with a voice of `language`.
    const auto speaking = [&](QLocale::Language language) -> std::optional<media::Voices> {
        for (const QString &engine : engines) {
            const std::optional<media::Voices> voices = backend->voices(engine);
            if (voices && std::any_of(voices->available.cbegin(), voices->available.cend(), [&](const QLocale &voice) {
                    return voice.language() == language;
                }))
                return voices;
        }
        return std::nullopt;
    };
    const std::optional<media::Voices> german = speaking(QLocale::German);
    // The English search runs only when no engine has a German voice.
    const std::optional<media::Voices> spoke = german ? german : speaking(QLocale::English);
    if (!spoke) QSKIP("no engine with a German or an English voice");
    // The chosen engine's current voice must now be in the game's language, or in English when no
    // German voice exists.
    QCOMPARE(spoke->current.language(), german ? QLocale::German : QLocale::English);
}

QTEST_MAIN(TestVoice)
#include "tst_voice.moc"
