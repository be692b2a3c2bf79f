// updateWindow: the update check.
#include "update/updatewindow.h"

updateWindow::updateWindow()
    : ui::Window(300, 120)
{
    setObjectName(QStringLiteral("updateWindow"));
    setWindowTitle(QStringLiteral("Update"));
}

updateWindow::~updateWindow() = default;
