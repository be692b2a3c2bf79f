// The sound and speech library: QSoundEffect and QTextToSpeech, made only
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

class QtBackend final : public media::Backend {
public:
    std::unique_ptr<media::SoundPlayer> openSound(const QString &path) override
    {
        if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
        return std::make_unique<EffectPlayer>(path);
    }

    void say(const QString &text) override
    {
        if (!m_speechTried) {
            m_speechTried = true;
            if (!QTextToSpeech::availableEngines().isEmpty()) m_speech = std::make_unique<QTextToSpeech>();
        }
        if (m_speech && m_speech->state() != QTextToSpeech::Error) m_speech->say(text);
    }

    void release() { m_speech.reset(); }

private:
    std::unique_ptr<QTextToSpeech> m_speech;
    bool m_speechTried = false;
};

QtBackend *s_backend = nullptr;

} // namespace

extern "C" Q_DECL_EXPORT media::Backend *tarvolen_media_backend()
{
    if (!s_backend) {
        s_backend = new QtBackend;
        // The speech engine goes with the application, before the audio
        // system does.
        qAddPostRoutine([] {
            delete s_backend;
            s_backend = nullptr;
        });
    }
    return s_backend;
}
