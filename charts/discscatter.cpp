// The scatter of presses on their disc: its words and how it is painted.
#include "charts/discscatter.h"

#include "charts/axis.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace charts {

namespace {

// The disc fills this share of the room, so presses at its rim stay inside.
constexpr qreal DiscShare = 0.75;

} // namespace

DiscScatter::DiscScatter(QWidget *parent)
    : Chart(parent)
{
    // announce is called here rather than in Chart's constructor. It calls count() and the other
    // virtuals, and those reach this class only once its own constructor runs.
    announce();
}

void DiscScatter::setPoints(QList<Point> points)
{
    m_points = std::move(points);
    // dataChanged clears the highlight, renews the description and asks for a new size and a
    // repaint.
    dataChanged();
}

DiscScatter::Frame DiscScatter::frame() const
{
    const qreal line = QFontMetricsF(font()).height();
    // A line above and below for the words "Ahead" and "Behind".
    const QRectF room = QRectF(rect()).adjusted(gap(), line + gap(), -gap(), -line - gap());
    // The radius is half the room's smaller side, times 0.75. A room of 200 by 160 gives 80 * 0.75
    // = 60 px. It never goes negative when the widget is smaller than its margins.
    return {room.center(), std::max(0.0, std::min(room.width(), room.height()) / 2 * DiscShare)};
}

QPointF DiscScatter::toPixels(const Frame &frame, const Point &point) const
{
    // Both axes are negated. Pixel y grows downward, but "ahead" is drawn up; "to the left of the
    // motion" is drawn to the left. With centre (100, 100) and radius 60, along 1 and across 0
    // lands at (100, 40).
    return frame.centre + QPointF(-point.across, -point.along) * frame.radius;
}

QPointF DiscScatter::pointPosition(int index) const
{
    if (index < 0 || index >= count()) return {};
    return toPixels(frame(), m_points[index]);
}

QString DiscScatter::pointInWords(int index) const
{
    const Point &point = m_points[index];
    const QLocale numbers = locale();
    // Hits are numbered from 1 in the words, though indices start at 0.
    return tr("Hit %1: %2 along the motion, %3 across it, in disc radii")
        .arg(formatNumber(numbers, index + 1.0, 0), formatNumber(numbers, point.along, 2),
             formatNumber(numbers, point.across, 2));
}

QString DiscScatter::keyboardHint() const
{
    return tr("The arrow keys read the hits one by one; ahead of the centre and to the left of the motion count "
              "above 0.");
}

int DiscScatter::indexAt(QPointF position) const
{
    const Frame at = frame();
    int nearest = -1;
    // The search starts at one gap, squared, so only a point within one gap of the click counts.
    // Squared distances spare a square root. With "<=", among equally near points the later one
    // wins, which is the one drawn on top.
    qreal best = gap() * gap();
    for (int i = 0; i < count(); ++i) {
        const QPointF d = toPixels(at, m_points[i]) - position;
        const qreal distance = QPointF::dotProduct(d, d);
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

QSize DiscScatter::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.height() * 16, metrics.height() * 16};
}

QSize DiscScatter::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.height() * 8, metrics.height() * 9};
}

void DiscScatter::paintChart(QPainter &painter, const ChartColors &colors) const
{
    const Frame at = frame();
    const qreal line = QFontMetricsF(font()).height();
    painter.setPen(QPen(colors.axis, 1.5));
    painter.setBrush(colors.grid);
    // The disc is filled in the grid colour and ringed in the axis colour.
    painter.drawEllipse(at.centre, at.radius, at.radius);
    painter.setPen(QPen(colors.axis, 1, Qt::DashLine));
    // A dashed cross through the centre marks the zero of both axes, across the disc's full width
    // and height.
    painter.drawLine(at.centre - QPointF(at.radius, 0), at.centre + QPointF(at.radius, 0));
    painter.drawLine(at.centre - QPointF(0, at.radius), at.centre + QPointF(0, at.radius));

    painter.setPen(colors.text);
    // The label box spans the widget's full width, and only its vertical position follows the
    // disc. That puts "Ahead" just above the rim and "Behind" just below it.
    const QRectF words(0, 0, width(), line);
    //: Above the disc of the scatter: where its motion goes
    painter.drawText(words.translated(0, at.centre.y() - at.radius - line - gap() / 2), Qt::AlignCenter,
                     tr("\u2191 Ahead"));
    painter.drawText(words.translated(0, at.centre.y() + at.radius + gap() / 2), Qt::AlignCenter, tr("Behind"));

    // The dots are 60 % opaque, so places where many presses overlap show darker.
    QColor dot = colors.average;
    dot.setAlphaF(0.6f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dot);
    // The dot radius is a sixth of a line, but at least 2 px, so dots stay visible with small
    // fonts.
    const qreal size = std::max(2.0, line / 6);
    for (const Point &point : m_points)
        painter.drawEllipse(toPixels(at, point), size, size);

    if (current() >= 0) {
        painter.setPen(QPen(colors.text, 2));
        painter.setBrush(Qt::NoBrush);
        // The highlighted hit gets an empty ring three times the dot's radius, drawn over the
        // dots.
        painter.drawEllipse(toPixels(at, m_points[current()]), size * 3, size * 3);
        const QString text = pointInWords(current());
        // The tag runs across the widget's foot, 2.5 lines high. Its bottom sits half a line plus
        // a gap above the widget's bottom edge.
        const QRectF box(gap(), height() - 3 * line - gap(), width() - 2 * gap(), 2.5 * line);
        paintTag(painter, box, text, colors);
    }
}

} // namespace charts
