// The sound and speech plugin: QSoundEffect and QTextToSpeech, made only
// when the game first plays a sound or says something.
#include "ui/media/media.h"

#include <QCoreApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTextToSpeech>
#include <QUrl>

namespace {

class EffectPlayer final : public media::SoundPlayer {
public:
    explicit EffectPlayer(const QString &path) { m_effect.setSource(QUrl::fromLocalFile(path)); }

    void play() override
    {
        if (m_effect.status() != QSoundEffect::Error) m_effect.play();
    }

private:
    QSoundEffect m_effect;
};

class MediaPlugin final : public QObject, public media::Backend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARVOLEN_MEDIA_IID)
    Q_INTERFACES(media::Backend)
    Q_DISABLE_COPY_MOVE(MediaPlugin)

public:
    MediaPlugin()
    {
        // The speech engine goes with the application, before the audio
        // system does; the plugin itself stays until the program ends.
        s_plugin = this;
        qAddPostRoutine([] {
            if (s_plugin) s_plugin->m_speech.reset();
        });
    }
    ~MediaPlugin() override { s_plugin = nullptr; }

    std::unique_ptr<media::SoundPlayer> openSound(const QString &path) override
    {
        if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
        return std::make_unique<EffectPlayer>(path);
    }

    std::optional<media::Voices> voices() override
    {
        if (!speech()) return std::nullopt;
        return media::Voices{m_speech->availableLocales(), m_speech->locale()};
    }

    void say(const QString &text, const std::optional<QLocale> &voice) override
    {
        if (!speech() || m_speech->state() == QTextToSpeech::Error) return;
        if (voice && *voice != m_speech->locale()) m_speech->setLocale(*voice);
        m_speech->say(text);
    }

private:
    // The engine, made on first use; null when the system has none.
    QTextToSpeech *speech()
    {
        if (!m_speechTried) {
            m_speechTried = true;
            if (!QTextToSpeech::availableEngines().isEmpty()) m_speech = std::make_unique<QTextToSpeech>();
        }
        return m_speech.get();
    }

    static inline MediaPlugin *s_plugin = nullptr;
    std::unique_ptr<QTextToSpeech> m_speech;
    bool m_speechTried = false;
};

} // namespace

#include "backend.moc"
