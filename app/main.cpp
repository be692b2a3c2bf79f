// Process entry: one game per set of files, the application object, then
// the event loop.
#include "app/app.h"
#include "buildinfo.h"
#include "app/platform.h"
#include "i18n/language.h"
#include "instance/singleinstance.h"
#include "ui/files.h"
#include "ui/msgbox.h"
#include "ui/window.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>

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

    // Two games on one set of files would each save the high scores they
    // read at start: a later start brings the running game forward instead,
    // and touches none of the files. The lock lies beside the preferences,
    // where the copies on every computer sharing them see it.
    instance::SingleInstance single(ui::preferencesFile(u"tarvolen.lock"_s));
    switch (single.start()) {
    case instance::SingleInstance::Start::Raised:
        return 0;
    case instance::SingleInstance::Start::Unreachable: {
        const QString message = single.unreachableMessage();
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        ui::MsgBox(message);
        return 1;
    }
    case instance::SingleInstance::Start::First:
    case instance::SingleInstance::Start::Unguarded:
        break;
    }
    QObject::connect(&single, &instance::SingleInstance::activationRequested, [] {
        if (ui::Window *main = ui::Window::mainWindow()) main->bringToFront();
    });

    App app;
    QTimer::singleShot(0, &app, &App::Event_Open);
    return QApplication::exec();
}
