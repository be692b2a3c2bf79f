// The calendar of the last year: its squares, its keyboard and its words.
#include "dayviews/playcalendar.h"

#include "charts/axis.h"
#include "charts/pixelgrid.h"
#include "dayviews/daywords.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace dayviews {

using charts::ChartColors;

namespace {

// Rows per column: one square a day and one column a week, so the left and right keys step by this
// many days.
constexpr int DaysInWeek = 7;
// The rows named at the left: the second, fourth and sixth day of the week.
constexpr int NamedRows[] = {1, 3, 5};
// A square's side in pixels at the preferred and the smallest size.
constexpr int PreferredPitch = 12;
constexpr int SmallestPitch = 7;
// Wider windows leave room beside the calendar rather than grow it further.
constexpr int LargestPitch = 16;

// A sequential scale of one hue (violet, which no disc has), its lightness
// falling evenly: the shades stay in order for every kind of colour vision
// and in greyscale.
constexpr QRgb Shades[PlayCalendar::Levels] = {0xCBC9E2, 0x9E9AC8, 0x756BB1, 0x54278F};

} // namespace

PlayCalendar::PlayCalendar(QWidget *parent)
    : Chart(parent)
{
    // As tall as the squares are wide, which the width decides.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Lets layouts ask heightForWidth(), which derives the height from the pitch the width allows.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    announce();
}

void PlayCalendar::setCounts(QDate start, const std::array<qsizetype, insight::CalendarDays> &counts)
{
    m_start = start;
    m_counts = counts;
    // The busiest day scales every level; with no valid start it stays zero, which levelOf reads
    // as level zero.
    m_most = start.isValid() ? *std::max_element(counts.cbegin(), counts.cend()) : 0;
    dataChanged();
}

qsizetype PlayCalendar::roundsOn(QDate date) const
{
    // Days from the start, or -1 when either date is invalid; an index outside the calendar reads
    // as no rounds, and a negative count as zero.
    const qint64 index = m_start.isValid() && date.isValid() ? m_start.daysTo(date) : -1;
    return index >= 0 && index < insight::CalendarDays ? std::max<qsizetype>(0, m_counts[index]) : 0;
}

int PlayCalendar::levelOf(qsizetype rounds, qsizetype most)
{
    if (rounds <= 0 || most <= 0) return 0;
    // Rounded up, so any positive count reaches level one and the busiest day exactly Levels: with
    // Levels 4 and most 10, 1 round gives 13/10 = 1, 3 give 21/10 = 2, and 10 give 49/10 = 4.
    const qsizetype level = (rounds * Levels + most - 1) / most; // rounded up
    return int(std::clamp<qsizetype>(level, 1, Levels));
}

QColor PlayCalendar::levelColour(int level, const QPalette &palette)
{
    const ChartColors colors = charts::chartColors(palette);
    if (level <= 0) return colors.background;
    // On a dark background the table is read from its far end, so the most rounds still stand
    // furthest from the background.
    const bool dark = colors.background.lightnessF() < 0.5;
    const int shade = std::min(level, int(Levels)) - 1;
    return QColor::fromRgb(Shades[dark ? Levels - 1 - shade : shade]);
}

int PlayCalendar::rowOf(QDate date) const
{
    // Qt numbers Monday 1 to Sunday 7, and the shift puts the locale's first day in row 0: with
    // Sunday first, a Monday gives (1 - 7 + 7) % 7 = 1.
    return (date.dayOfWeek() - int(locale().firstDayOfWeek()) + DaysInWeek) % DaysInWeek;
}

QDate PlayCalendar::firstColumnStart() const
{
    // The first column starts on the week's first day, so squares above the start in that column
    // stay blank.
    return m_start.addDays(-rowOf(m_start));
}

QDate PlayCalendar::dateAt(int column, int row) const
{
    if (!m_start.isValid() || column < 0 || column >= Weeks || row < 0 || row >= DaysInWeek) return {};
    const QDate date = firstColumnStart().addDays(qint64(column) * DaysInWeek + row);
    // Cells before the start or after today belong to no day.
    return date >= m_start && date <= today() ? date : QDate();
}

PlayCalendar::Layout PlayCalendar::layout(int width) const
{
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    qreal labels = 0;
    for (const QString &label : weekdayLabels())
        labels = std::max(labels, metrics.horizontalAdvance(label));
    Layout l;
    l.labelsLeft = gap();
    l.monthsTop = gap();
    l.origin = QPointF(l.labelsLeft + labels + gap() / 2, l.monthsTop + line + 2);
    // Whole pixels per week keep every square on the same spacing; a narrow width can make this
    // negative, hence the clamp.
    const qreal across = std::floor((width - l.origin.x() - gap()) / Weeks);
    l.pitch = std::clamp(across, 3.0, double(LargestPitch));
    // About an eighth of the pitch, and at least one pixel, is left between squares: pitch 12
    // gives side 10, and pitch 7 gives 6.
    l.side = l.pitch - std::max(1.0, std::round(l.pitch / 8));
    // The foot row of legend and cursor words sits under the seven rows, and the height ends a gap
    // below it.
    l.footTop = l.origin.y() + DaysInWeek * l.pitch + gap() / 2;
    l.height = l.footTop + line + gap();
    return l;
}

QRectF PlayCalendar::cellRect(QDate date) const
{
    return cellRect(date, layout(width()));
}

QRectF PlayCalendar::cellRect(QDate date, const Layout &layout) const
{
    if (!m_start.isValid() || !date.isValid() || date < m_start || date > today()) return {};
    const qint64 days = firstColumnStart().daysTo(date);
    // The column counts whole weeks since the first column's start, which is never after the
    // start, so the division never sees a negative.
    const QPointF at = layout.origin + QPointF(double(days / DaysInWeek) * layout.pitch, rowOf(date) * layout.pitch);
    return {at, QSizeF(layout.side, layout.side)};
}

QStringList PlayCalendar::weekdayLabels() const
{
    QStringList labels;
    // The same shift as rowOf(): with Monday first, row 1 gives (1 - 1 + 1) % 7 + 1 = 2, Tuesday.
    for (int row : NamedRows)
        labels << locale().dayName((int(locale().firstDayOfWeek()) - 1 + row) % DaysInWeek + 1, QLocale::ShortFormat);
    return labels;
}

QString PlayCalendar::pointInWords(int index) const
{
    const QDate date = m_start.addDays(index);
    return DayWords::calendarDay(locale(), date, roundsOn(date));
}

QString PlayCalendar::keyboardHint() const
{
    return tr(
        "The arrow keys move a day up or down and a week left or right, Home and End to the first day and today.");
}

int PlayCalendar::indexAt(QPointF position) const
{
    const Layout l = layout(width());
    const QPointF in = position - l.origin;
    // Checked before dividing, since int() truncates towards zero and would put a point just left
    // of or above the grid in column or row 0.
    if (in.x() < 0 || in.y() < 0) return -1;
    // The gap after a square counts as part of it; dateAt() turns away columns and rows outside
    // the grid and days outside the span.
    const QDate date = dateAt(int(in.x() / l.pitch), int(in.y() / l.pitch));
    return date.isValid() ? int(m_start.daysTo(date)) : -1;
}

int PlayCalendar::heightForWidth(int width) const
{
    // Rounded up so the fractional layout height is never cut off.
    return int(std::ceil(layout(width).height));
}

// The width at which the squares are `pitch` apart.
int PlayCalendar::widthFor(int pitch) const
{
    // The label column does not depend on the width, so any width serves here; given this width,
    // layout() gets back a pitch of at least `pitch`.
    return int(std::ceil(layout(0).origin.x() + gap())) + Weeks * pitch;
}

QSize PlayCalendar::sizeHint() const
{
    return {widthFor(PreferredPitch), heightForWidth(widthFor(PreferredPitch))};
}

QSize PlayCalendar::minimumSizeHint() const
{
    return {widthFor(SmallestPitch), heightForWidth(widthFor(SmallestPitch))};
}

void PlayCalendar::paintChart(QPainter &painter, const ChartColors &colors) const
{
    const Layout l = layout(width());
    paintTexts(painter, monthTexts(l) + weekdayTexts(l) + footTexts(l), colors);
    paintDays(painter, l, colors);
    paintLegend(painter, l, colors);
}

QList<DrawnText> PlayCalendar::texts() const
{
    if (isEmpty()) return {};
    const Layout l = layout(width());
    return monthTexts(l) + weekdayTexts(l) + footTexts(l);
}

// Each month's short name over the week its first day falls in, where it
// does not crowd the one before.
QList<DrawnText> PlayCalendar::monthTexts(const Layout &layout) const
{
    const QFontMetricsF metrics(font());
    QList<DrawnText> months;
    QList<QRectF> boxes;
    for (int column = 0; column < Weeks; ++column) {
        for (int row = 0; row < DaysInWeek; ++row) {
            const QDate date = dateAt(column, row);
            // Only a first of the month inside the span is named, so a month begun before the
            // start gets no name.
            if (!date.isValid() || date.day() != 1) continue;
            const QString name = locale().standaloneMonthName(date.month(), QLocale::ShortFormat);
            const QRectF box(layout.origin.x() + column * layout.pitch, layout.monthsTop,
                             metrics.horizontalAdvance(name), metrics.height());
            months << DrawnText{name, box, Qt::AlignLeft | Qt::AlignVCenter, true};
            boxes << box;
        }
    }
    QList<DrawnText> kept;
    // keepApart() gives the indices to keep, and a name that would run past the widget's right
    // edge is dropped as well.
    for (int i : charts::keepApart(boxes, gap() / 2))
        if (boxes[i].right() <= width()) kept << months[i];
    return kept;
}

QList<DrawnText> PlayCalendar::weekdayTexts(const Layout &layout) const
{
    const QFontMetricsF metrics(font());
    const QStringList labels = weekdayLabels();
    QList<DrawnText> texts;
    for (int i = 0; i < labels.size(); ++i) {
        // Centred on the middle of the square itself, not of the pitch, which includes the gap.
        const qreal middle = layout.origin.y() + NamedRows[i] * layout.pitch + layout.side / 2;
        const QRectF box(layout.labelsLeft, middle - metrics.height() / 2, metrics.horizontalAdvance(labels[i]),
                         metrics.height());
        texts << DrawnText{labels[i], box, Qt::AlignLeft | Qt::AlignVCenter, true};
    }
    return texts;
}

QList<DrawnText> PlayCalendar::footTexts(const Layout &layout) const
{
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    //: The calendar's legend: "Fewer", squares from no rounds to the most, "More" (rounds played on a day)
    const QString fewer = tr("Fewer");
    const QString more = tr("More");
    const qreal fewerWidth = metrics.horizontalAdvance(fewer);
    // One empty square for no rounds plus one per shade, as paintLegend() draws them.
    const qreal squares = (Levels + 1) * layout.pitch;
    const qreal moreLeft = width() - gap() - metrics.horizontalAdvance(more);
    // Laid out from the right: "More" against the edge, the squares before it, then "Fewer", each
    // half a gap apart.
    const qreal fewerLeft = moreLeft - gap() / 2 - squares - gap() / 2 - fewerWidth;
    // The cursor's words take what is left at the left, cut short with an ellipsis, and the room
    // never goes negative.
    const qreal room = std::max(0.0, fewerLeft - 2 * gap());
    const QString words = metrics.elidedText(cursorWords(), Qt::ElideRight, room);
    // "Fewer" must stay first, since paintLegend() places its squares after foot[0].
    return {{fewer, QRectF(fewerLeft, layout.footTop, fewerWidth, line), Qt::AlignLeft | Qt::AlignVCenter, true},
            {more, QRectF(moreLeft, layout.footTop, metrics.horizontalAdvance(more), line),
             Qt::AlignLeft | Qt::AlignVCenter, true},
            {words, QRectF(gap(), layout.footTop, metrics.horizontalAdvance(words), line)}};
}

// Days without a round are drawn as an empty square's rim, so they never
// read as the palest shade; today has a ring of the text's colour, the
// cursor a wider one of the focus colour.
void PlayCalendar::paintDays(QPainter &painter, const Layout &layout, const ChartColors &colors) const
{
    painter.save();
    // Off so that square edges fall on whole pixels rather than blurring.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const charts::PixelGrid grid = charts::PixelGrid::of(painter);
    const qreal line = grid.lineWidth();
    for (int i = 0; i < insight::CalendarDays; ++i) {
        const QDate date = m_start.addDays(i);
        const QRectF cell = cellRect(date, layout);
        const int level = levelOn(date);
        if (level == 0) {
            painter.setPen(QPen(colors.grid, line));
            painter.setBrush(Qt::NoBrush);
            // Inset by half a pen so the rim stays inside the square's side.
            painter.drawRect(cell.adjusted(line / 2, line / 2, -line / 2, -line / 2));
        } else {
            painter.fillRect(cell, levelColour(level, palette()));
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // The rings are drawn after every square so no neighbour covers them; today's ring sits one
    // line out from its square.
    painter.setPen(QPen(colors.text, 1.5 * line));
    painter.drawRect(cellRect(today(), layout).adjusted(-line, -line, line, line));
    if (current() >= 0) {
        // The cursor's ring is wider and further out, so it stays visible around today's ring when
        // both mark the same day.
        painter.setPen(QPen(colors.focus, 2 * line));
        painter.drawRect(cellRect(cursor(), layout).adjusted(-1.5 * line, -1.5 * line, 1.5 * line, 1.5 * line));
    }
    painter.restore();
}

// The legend's squares between "Fewer" and "More": a day without a round,
// then the shades from the fewest rounds to the most.
void PlayCalendar::paintLegend(QPainter &painter, const Layout &layout, const ChartColors &colors) const
{
    const QList<DrawnText> foot = footTexts(layout);
    const qreal line = QFontMetricsF(font()).height();
    qreal x = foot[0].box.right() + gap() / 2;
    const qreal top = layout.footTop + (line - layout.side) / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int level = 0; level <= Levels; ++level, x += layout.pitch) {
        const QRectF square(x, top, layout.side, layout.side);
        if (level == 0) {
            painter.setPen(colors.grid);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(square.adjusted(0.5, 0.5, -0.5, -0.5));
        } else {
            painter.fillRect(square, levelColour(level, palette()));
        }
    }
    painter.restore();
}

void PlayCalendar::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is ignored so the keypad's arrows move the cursor as the main ones do.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Left:
        step = -DaysInWeek;
        break;
    case Qt::Key_Right:
        step = DaysInWeek;
        break;
    default:
        break;
    }
    // Other keys, arrows with modifiers and an empty calendar all go to the base class.
    if (step == 0 || modifiers != Qt::NoModifier || isEmpty()) {
        Chart::keyPressEvent(event);
        return;
    }
    // The first step lands on today, where the player's days end.
    setCurrent(current() < 0 ? count() - 1 : std::clamp(current() + step, 0, count() - 1));
    event->accept();
}

bool PlayCalendar::event(QEvent *event)
{
    // The tooltip shows the words of the day under the pointer and is hidden off the squares; the
    // event is taken either way.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int index = indexAt(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), pointInWords(index), this);
        else
            QToolTip::hideText();
        return true;
    }
    return Chart::event(event);
}

} // namespace dayviews
