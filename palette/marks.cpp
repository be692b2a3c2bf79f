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

constexpr std::array<Mark, GroupCount> Marks{Mark::Dot, Mark::Square, Mark::Triangle, Mark::Plus, Mark::Cross};

// The mark's half width as a share of the disc's width. Larger marks read
// better but leave less of the disc's colour: at this share the colour still
// fills more of the smallest disc than the mark does.
constexpr double MarkShare = 0.28;

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The lines of the crosses: thick enough to read on the smallest disc.
QPen markPen(const QColor &colour, double half)
{
    return QPen(colour, std::max(1.25, half * 0.45), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

void paintShape(QPainter &painter, Mark mark, const QColor &colour, double half)
{
    switch (mark) {
    case Mark::Dot: {
        const double radius = half * 0.55;
        QPainterPath path;
        path.addEllipse(QPointF(0, 0), radius, radius);
        painter.fillPath(path, colour);
        break;
    }
    case Mark::Square: {
        const double edge = half * 0.7; // from the centre
        painter.fillRect(QRectF(-edge, -edge, 2 * edge, 2 * edge), colour);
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
        const double arm = half * 0.85;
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
