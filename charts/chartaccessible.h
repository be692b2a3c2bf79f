// What a screen reader is given for a chart: a focusable object whose role
// is "chart", with the name and description the widget carries.
#pragma once

#include <QAccessibleInterface>
#include <QString>

class QObject;

namespace charts {

// An accessibility factory (QAccessible::installFactory) for charts::Chart.
QAccessibleInterface *chartAccessible(const QString &className, QObject *object);

} // namespace charts
