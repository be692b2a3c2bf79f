// A sound loaded from a file and played without waiting.
#include "ui/sound.h"

#include "ui/feature.h"
#include "ui/media/media.h"

#include <QFileInfo>

namespace ui {

std::unique_ptr<Sound> Sound::fromFile(const QString &path)
{
    // A missing path or a directory yields null. The check happens only here; a file removed later
    // is not checked again.
    if (!QFileInfo(path).isFile()) return nullptr;
    return std::unique_ptr<Sound>(new Sound(path));
}

Sound::Sound(const QString &path)
    : m_path(path)
{
}

Sound::~Sound() = default;

void Sound::Play()
{
    ++m_playCount;
    // The backend is looked up only once. If no player comes of it, later calls still count the
    // play but stay silent.
    if (!m_playerTried) {
        m_playerTried = true;
        if (auto *backend = feature<media::Backend>(media::PluginName)) m_player = backend->openSound(m_path);
    }
    if (m_player) m_player->play();
}

} // namespace ui
