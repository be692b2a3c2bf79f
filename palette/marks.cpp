// The shape marks of the colour-safe palette.
#include "palette/marks.h"

#include "palette/palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace palette {

namespace {

constexpr std::array<Mark, GroupCount> Marks{Mark::Ring, Mark::Square, Mark::Triangle, Mark::Plus, Mark::Cross};

// The mark's half width as a share of the disc's width: it keeps well clear
// of the disc's rim, so the disc's own colour shows all round it.
constexpr double MarkShare = 0.26;

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The lines of the hollow marks: thick enough to read on the smallest disc.
QPen markPen(const QColor &colour, double half)
{
    return QPen(colour, std::max(1.5, half * 0.45), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

void paintShape(QPainter &painter, Mark mark, const QColor &colour, double half)
{
    switch (mark) {
    case Mark::Ring: {
        const QPen pen = markPen(colour, half);
        const double radius = half - pen.widthF() / 2;
        painter.setPen(pen);
        painter.drawEllipse(QPointF(0, 0), radius, radius);
        break;
    }
    case Mark::Square: {
        const double side = half * 0.8;
        painter.fillRect(QRectF(-side, -side, 2 * side, 2 * side), colour);
        break;
    }
    case Mark::Triangle: {
        // Pointing up, its box centred on the disc's centre.
        const double radius = half * 1.15;
        const double shift = radius / 4;
        const double across = radius * std::sqrt(3.0) / 2;
        QPainterPath path;
        path.addPolygon(QPolygonF{QPointF(0, -radius + shift), QPointF(across, radius / 2 + shift),
                                  QPointF(-across, radius / 2 + shift)});
        path.closeSubpath();
        painter.fillPath(path, colour);
        break;
    }
    case Mark::Plus:
        painter.setPen(markPen(colour, half));
        painter.drawLine(QPointF(-half, 0), QPointF(half, 0));
        painter.drawLine(QPointF(0, -half), QPointF(0, half));
        break;
    case Mark::Cross: {
        const double arm = half * 0.8;
        painter.setPen(markPen(colour, half));
        painter.drawLine(QPointF(-arm, -arm), QPointF(arm, arm));
        painter.drawLine(QPointF(-arm, arm), QPointF(arm, -arm));
        break;
    }
    }
}

} // namespace

Mark markOf(int group)
{
    return Marks[std::clamp(group, 0, GroupCount - 1)];
}

QColor markColour(int group)
{
    // Against black the contrast ratio is (L + 0.05) / 0.05, against white
    // 1.05 / (L + 0.05); they are equal where (L + 0.05)^2 = 0.0525.
    const double l = luminance(colourSafeColour(group));
    return (l + 0.05) * (l + 0.05) > 0.0525 ? QColor(Qt::black) : QColor(Qt::white);
}

void paintMark(QPainter &painter, const QRectF &disc, int group)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.translate(disc.center());
    paintShape(painter, markOf(group), markColour(group), std::min(disc.width(), disc.height()) * MarkShare);
    painter.restore();
}

} // namespace palette
