// Laser: the shot sound, loaded from the resources folder on first use.
#include "shell/laser.h"

#include "ui/files.h"
#include "ui/sound.h"

#include <QCoreApplication>

#include <memory>

namespace {

struct LaserState {
    bool loaded = false;
    int loadCount = 0;
    std::unique_ptr<ui::Sound> sound;
};

LaserState &laser()
{
    static LaserState state;
    return state;
}

} // namespace

ui::Sound *Laser()
{
    LaserState &state = laser();
    if (!state.loaded) {
        state.loaded = true;
        ++state.loadCount;
        // Released with the application, before the audio system goes away.
        qAddPostRoutine(resetLaser);
        state.sound = ui::Sound::fromFile(ui::resourceFile(QStringLiteral("Laser.wav")));
    }
    return state.sound.get();
}

int laserLoadCount()
{
    return laser().loadCount;
}

void resetLaser()
{
    laser() = LaserState{};
}
