// Painting the views' texts.
#include "dayviews/drawntext.h"

#include <QPainter>

namespace dayviews {

void paintTexts(QPainter &painter, const QList<DrawnText> &texts, const charts::ChartColors &colors)
{
    for (const DrawnText &text : texts) {
        // Soft texts take the label colour and the rest the text colour; each is drawn in its box
        // with its alignment.
        painter.setPen(text.soft ? colors.label : colors.text);
        painter.drawText(text.box, int(text.alignment), text.text);
    }
}

} // namespace dayviews
