// Process entry: the application object, then the event loop.
#include "app/app.h"
#include "buildinfo.h"
#include "app/platform.h"
#include "i18n/language.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    PlatformRequest platform;
    QApplication application(argc, argv);
    platform.withdraw();
    QApplication::setApplicationName(QStringLiteral("Tarvolen"));
    QApplication::setApplicationVersion(QLatin1String(ShortVersion));
    // The icon is compiled in, so a game started from its build folder shows
    // it too; the desktop file name lets the desktop match the window to its
    // launcher.
    QApplication::setWindowIcon(QIcon(u":/icons/tarvolen.svg"_s));
    QApplication::setDesktopFileName(u"org.example.tarvolen"_s);
    QApplication::setQuitOnLastWindowClosed(false);
    // The player's languages, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG.
    const i18n::Translation translation(QLocale::system().uiLanguages());

    App app;
    QTimer::singleShot(0, &app, &App::Event_Open);
    return QApplication::exec();
}
