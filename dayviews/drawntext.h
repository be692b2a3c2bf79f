// A text a view draws and where: the views paint their texts from such
// lists, so whoever checks that they fit sees what is painted.
#pragma once

#include "charts/colors.h"

#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

namespace dayviews {

struct DrawnText {
    QString text;
    QRectF box;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool soft = false; // a tick label's softer colour, else the text's
};

void paintTexts(QPainter &painter, const QList<DrawnText> &texts, const charts::ChartColors &colors);

} // namespace dayviews
