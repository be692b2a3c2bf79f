// Process entry: the application object, then the event loop.
#include "app/app.h"
#include "app/buildinfo.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvolen"));
    QApplication::setApplicationVersion(QLatin1String(ShortVersion));
    QApplication::setQuitOnLastWindowClosed(false);

    App app;
    QTimer::singleShot(0, &app, &App::Event_Open);
    return QApplication::exec();
}
