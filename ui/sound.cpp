// A sound loaded from a file and played without waiting.
#include "ui/sound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace ui {

std::unique_ptr<Sound> Sound::fromFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    return std::unique_ptr<Sound>(new Sound(path));
}

Sound::Sound(const QString &path)
    : m_effect(std::make_unique<QSoundEffect>())
{
    m_effect->setSource(QUrl::fromLocalFile(path));
}

Sound::~Sound() = default;

void Sound::Play()
{
    ++m_playCount;
    if (m_effect->status() == QSoundEffect::Error)
        return;
    m_effect->play();
}

} // namespace ui
