// The controls of the information windows as their designs describe them:
// fixed-size labels and buttons, and the window frame with a close box only.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QtGlobal>

class QLabel;
class QPushButton;
class QWidget;

namespace info {

// A titled window that can only be closed: no minimise or maximise button.
Qt::WindowFlags closeBoxOnly();

// A black, unselectable label at a fixed place, its text at the top.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry, const QFont &font,
                  Qt::Alignment alignment);

// A push button in bold interface type that Return does not press unless it
// is made the default button.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, QRect geometry);

} // namespace info
