// The game's start-up as the player gets it, ending once the main window is
// on screen and the event loop is idle.
#include "app/app.h"
#include "bench/idlequit.h"
#include "game/window1.h"
#include "i18n/language.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvolen"));
    QApplication::setQuitOnLastWindowClosed(false);
    const i18n::Translation translation(QLocale::system().uiLanguages());
    App app;
    QTimer::singleShot(0, &app, &App::Event_Open);
    quitWhenShownAndIdle([] { return Window1::existing(); });
    return QApplication::exec();
}
