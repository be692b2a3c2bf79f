// The baseline of the start-up benchmark: a bare Qt program that shows an
// empty window of the main window's size and quits like the game's run does.
#include "bench/idlequit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setFixedSize(500, 582 + 20);
    window.show();
    quitWhenShownAndIdle([&window] { return &window; });
    return QApplication::exec();
}
