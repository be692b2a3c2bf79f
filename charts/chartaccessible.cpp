// The accessible interface of the charts.
#include "charts/chartaccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace charts {

QAccessibleInterface *chartAccessible(const QString &className, QObject *object)
{
    // Asked for each class from the most derived up: answering for the
    // base class covers every chart.
    if (className != u"charts::Chart" || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
}

} // namespace charts
