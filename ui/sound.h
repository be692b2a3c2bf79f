// A sound loaded from a file and played without waiting.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace media {
class SoundPlayer;
}

namespace ui {

class Sound final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Sound)

public:
    // A sound of the WAV file; a file that is missing yields no sound at all.
    // The audio system is only set up when the sound is first played.
    static std::unique_ptr<Sound> fromFile(const QString &path);
    ~Sound() override;

    // Starts playing from the beginning and returns at once. With no audio
    // device or an undecodable file nothing is heard.
    void Play();

    // How often Play was asked for (for tests and diagnostics).
    int playCount() const { return m_playCount; }

private:
    explicit Sound(const QString &path);

    QString m_path;
    std::unique_ptr<media::SoundPlayer> m_player;
    bool m_playerTried = false;
    int m_playCount = 0;
};

} // namespace ui
