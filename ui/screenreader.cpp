// Telling a screen reader of a change as it happens.
#include "ui/screenreader.h"

#include <QAccessible>

namespace ui {

ScreenReader &ScreenReader::instance()
{
    static ScreenReader reader;
    return reader;
}

void ScreenReader::tell(QWidget *control, const QString &name)
{
    control->setAccessibleName(name);
    QAccessibleEvent named(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    Q_EMIT told(control, name);
}

} // namespace ui
