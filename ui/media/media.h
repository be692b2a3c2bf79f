// The sound and speech plugin, loaded on first use: what the program asks
// of it.
#pragma once

#include <QString>
#include <QtPlugin>

#include <memory>

namespace media {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts playing from the beginning and returns at once.
    virtual void play() = 0;
};

// The plugin's one object.
class Backend {
public:
    virtual ~Backend() = default;
    // A player for the WAV file; null when the file is missing or there is
    // no audio output to play it on.
    virtual std::unique_ptr<SoundPlayer> openSound(const QString &path) = 0;
    // Speaks the text without waiting; with no speech engine nothing is said.
    virtual void say(const QString &text) = 0;
};

inline constexpr char PluginName[] = "tarvolen_media";

} // namespace media

#define TARVOLEN_MEDIA_IID "org.example.tarvolen.Media/1"
Q_DECLARE_INTERFACE(media::Backend, TARVOLEN_MEDIA_IID)
