// The sound and speech plugin, loaded on first use: what the program asks
// of it.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <memory>
#include <optional>

namespace media {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts playing from the beginning and returns at once.
    virtual void play() = 0;
};

// The languages of a speech engine's voices, and the one it is set to.
struct Voices {
    QList<QLocale> available;
    QLocale current;
};

// The plugin's one object.
class Backend {
public:
    virtual ~Backend() = default;
    // A player for the WAV file; null when the file is missing or there is
    // no audio output to play it on.
    virtual std::unique_ptr<SoundPlayer> openSound(const QString &path) = 0;
    // The speech engines installed ("flite", "speechd"), none of them set
    // up; empty when there is none.
    virtual QStringList speechEngines() = 0;
    // The voices of the speech engine `engine`, setting it up on the first
    // call; none when it cannot speak.
    virtual std::optional<Voices> voices(const QString &engine) = 0;
    // Speaks the text with `engine` without waiting, first setting the
    // engine to the voice's locale when one is given; with no such engine
    // nothing is said.
    virtual void say(const QString &engine, const QString &text, const std::optional<QLocale> &voice) = 0;
};

inline constexpr char PluginName[] = "tarvolen_media";

} // namespace media

#define TARVOLEN_MEDIA_IID "org.example.tarvolen.Media/3"
Q_DECLARE_INTERFACE(media::Backend, TARVOLEN_MEDIA_IID)
