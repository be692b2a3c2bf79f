// The controls of the information windows.
#include "info/designcontrols.h"

#include "ui/controls.h"

#include <QLabel>
#include <QPushButton>

namespace info {

// CustomizeWindowHint turns off the frame's default buttons, so only the hints listed after it
// (title, system menu, close button) appear; minimise and maximise are never added.
Qt::WindowFlags closeBoxOnly()
{
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry, const QFont &font,
                  Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    // Top alignment is always added to what the caller asks for, so AlignHCenter becomes
    // AlignHCenter | AlignTop and short text stays at the label's top edge.
    label->setAlignment(alignment | Qt::AlignTop);
    // Plain text keeps any markup characters in a translation from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, QRect geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(ui::designFont(QStringLiteral("System"), 0, true));
    button->setAutoDefault(false);
    return button;
}

} // namespace info
