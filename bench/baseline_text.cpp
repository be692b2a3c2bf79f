// A second reference for the start-up benchmark: the bare window with one
// line of text, which brings up the font system that every window with
// text needs and an empty window never touches.
#include "bench/idlequit.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("60"));
    window.setWindowTitle(QStringLiteral("Baseline with text"));
    window.setFixedSize(500, 582 + 20);
    window.show();
    quitWhenShownAndIdle([&window] { return &window; });
    return QApplication::exec();
}
