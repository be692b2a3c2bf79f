// The sound and speech plugin: QSoundEffect and QTextToSpeech, made only
// when the game first plays a sound or says something.
#include "ui/media/media.h"

#include <QCoreApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTextToSpeech>
#include <QUrl>

#include <map>
#include <memory>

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
        // The speech engines go with the application, before the audio
        // system does; the plugin itself stays until the program ends.
        s_plugin = this;
        qAddPostRoutine([] {
            if (s_plugin) s_plugin->m_speech.clear();
        });
    }
    ~MediaPlugin() override { s_plugin = nullptr; }

    std::unique_ptr<media::SoundPlayer> openSound(const QString &path) override
    {
        if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
        return std::make_unique<EffectPlayer>(path);
    }

    QStringList speechEngines() override { return QTextToSpeech::availableEngines(); }

    std::optional<media::Voices> voices(const QString &engine) override
    {
        QTextToSpeech *speech = this->speech(engine);
        if (!speech) return std::nullopt;
        return media::Voices{speech->availableLocales(), speech->locale()};
    }

    void say(const QString &engine, const QString &text, const std::optional<QLocale> &voice) override
    {
        QTextToSpeech *speech = this->speech(engine);
        if (!speech) return;
        if (voice && *voice != speech->locale()) speech->setLocale(*voice);
        speech->say(text);
    }

private:
    // The engine `name`, made on its first use and kept; null when the
    // system has no such engine or it cannot speak.
    QTextToSpeech *speech(const QString &name)
    {
        auto it = m_speech.find(name);
        if (it == m_speech.end()) {
            std::unique_ptr<QTextToSpeech> made;
            if (QTextToSpeech::availableEngines().contains(name)) made = std::make_unique<QTextToSpeech>(name);
            it = m_speech.emplace(name, std::move(made)).first;
        }
        QTextToSpeech *speech = it->second.get();
        return speech && speech->state() != QTextToSpeech::Error ? speech : nullptr;
    }

    static inline MediaPlugin *s_plugin = nullptr;
    // Each engine tried, by name; null for one that could not be made.
    std::map<QString, std::unique_ptr<QTextToSpeech>> m_speech;
};

} // namespace

#include "backend.moc"
