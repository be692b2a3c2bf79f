// The sound and speech library, loaded on first use: what the program asks
// of it.
#pragma once

#include <QString>

#include <memory>

namespace media {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts playing from the beginning and returns at once.
    virtual void play() = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    // A player for the WAV file; null when the file is missing or there is
    // no audio output to play it on.
    virtual std::unique_ptr<SoundPlayer> openSound(const QString &path) = 0;
    // Speaks the text without waiting; with no speech engine nothing is said.
    virtual void say(const QString &text) = 0;
};

} // namespace media

// The library's one backend, made on the first call.
using MediaBackendFunction = media::Backend *();
inline constexpr char MediaLibrary[] = "tarvolen_media";
inline constexpr char MediaBackendSymbol[] = "tarvolen_media_backend";
