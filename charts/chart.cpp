// The highlighted point, the keyboard, the screen reader's words, the
// placeholder and the focus frame that both charts share.
#include "charts/chart.h"

#include "charts/chartaccessible.h"
#include "charts/pixelgrid.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace charts {

namespace {

// -2 rather than -1, because -1 already means "no highlight". stepFrom can also return -1 itself,
// for Left or End when count is 0.
constexpr int NotANavigationKey = -2;
// PageUp and PageDown move by as many rounds as the running average spans.
constexpr int PageStep = 10;

// Where a key takes the highlight from `current` among `count` points.
// With nothing highlighted, the keys that go forward start at the first
// point and those that go back at the last.
int stepFrom(int key, int current, int count)
{
    // last is -1 when there are no points. keyPressEvent throws away whatever comes back in that
    // case, through its isEmpty check.
    const int last = count - 1;
    switch (key) {
    case Qt::Key_Right:
        // The highlight stops at the ends and does not wrap: with 25 points and current 24, Right
        // stays at 24.
        return current < 0 ? 0 : std::min(current + 1, last);
    case Qt::Key_Left:
        return current < 0 ? last : std::max(current - 1, 0);
    case Qt::Key_PageDown:
        // With nothing highlighted, the first page step acts as if it started just outside the
        // data. With 25 points, PageDown goes to min(9, 24) = 9, and PageUp goes to max(24 - 10 +
        // 1, 0) = 15.
        return current < 0 ? std::min(PageStep - 1, last) : std::min(current + PageStep, last);
    case Qt::Key_PageUp:
        return current < 0 ? std::max(last - PageStep + 1, 0) : std::max(current - PageStep, 0);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    default:
        return NotANavigationKey;
    }
}

} // namespace

Chart::Chart(QWidget *parent)
    : QWidget(parent)
{
    QAccessible::installFactory(&chartAccessible); // installed once, however many charts
    // StrongFocus lets both Tab and a click give the chart focus. keyPressEvent only receives keys
    // while the chart has focus, and paintFrame draws only then.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Chart::setCurrent(int index)
{
    // Any index outside 0..count()-1 collapses to -1. With 5 points, setCurrent(7) and
    // setCurrent(-3) both clear the highlight.
    const int next = index >= 0 && index < count() ? index : -1;
    // A repeated index changes nothing: there is no new description, no repaint and no
    // currentChanged signal. So clicking the highlighted point again emits nothing.
    if (next == m_current) return;
    m_current = next;
    // The description is renewed before currentChanged is emitted. A slot that reads
    // accessibleDescription therefore already sees the new point.
    announce();
    update();
    Q_EMIT currentChanged(m_current);
}

void Chart::setPlaceholderText(const QString &text)
{
    m_placeholder = text;
    announce();
    update();
}

void Chart::setDescription(const QString &sentence)
{
    m_description = sentence;
    announce();
}

void Chart::dataChanged()
{
    // m_current is reset directly rather than through setCurrent(-1). setCurrent would return
    // early when nothing was highlighted and skip announce, yet the words change with the data
    // either way.
    const bool moved = m_current != -1;
    m_current = -1;
    announce();
    // A subclass's size hint may depend on its data, so the layout is asked to query it again.
    updateGeometry();
    update();
    if (moved) Q_EMIT currentChanged(m_current);
}

void Chart::announce()
{
    QString point;
    // The spoken order is: the owner's summary, then the caption, then the placeholder, the
    // highlighted point or the keyboard hint.
    if (isEmpty())
        point = m_placeholder;
    else
        point = m_current >= 0 ? pointInWords(m_current) : keyboardHint();
    QStringList words{m_description, shownWords(), point};
    // Empty parts are dropped, since a null and an empty QString compare equal here. This keeps
    // the join free of doubled or leading spaces. With no summary and no caption, only the point's
    // words remain.
    words.removeAll(QString());
    const QString description = words.join(u' ');
    // Setting the same text again is skipped. That way a screen reader is not told of a change
    // when, for example, setPlaceholderText is called on a chart that has data.
    if (description != accessibleDescription()) setAccessibleDescription(description);
}

qreal Chart::gap() const
{
    // The gap is rounded to whole pixels: a font 17 px high gives 8.5, which std::round makes 9.
    return std::round(QFontMetricsF(font()).height() / 2);
}

void Chart::paintTag(QPainter &painter, const QRectF &box, const QString &text, const ChartColors &colors)
{
    painter.save();
    QColor ground = colors.background;
    // A nearly opaque ground keeps the tag's text readable over lines and cells, while they still
    // faintly show through.
    ground.setAlphaF(0.92f);
    painter.setPen(QPen(colors.axis, 1));
    painter.setBrush(ground);
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(colors.text);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.restore();
}

void Chart::paintWordsTag(QPainter &painter, const QRectF &area, qreal x, bool atFoot, const QString &words,
                          const ChartColors &colors) const
{
    // The text may wrap within the area's width less a gap on each side. The width is never
    // negative when the area is narrower than two gaps.
    const QRectF room(0, 0, std::max(0.0, area.width() - 2 * gap()), area.height());
    const QSizeF text = QFontMetricsF(font()).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, words).size();
    // The box adds a gap on each side of the text, and a quarter gap above and below it.
    const QSizeF size(text.width() + 2 * gap(), text.height() + gap() / 2);
    // The tag is centred on x, then pushed back inside the area. With an area from 0 to 300, a tag
    // 100 wide and x = 280, the left edge 230 is clamped to 200. When the tag is wider than the
    // area, the upper bound falls back to area.left(), so std::clamp still gets lo <= hi.
    const qreal left
        = std::clamp(x - size.width() / 2, area.left(), std::max(area.left(), area.right() - size.width()));
    const qreal top = atFoot ? area.bottom() - size.height() - gap() / 2 : area.top() + gap() / 2;
    paintTag(painter, QRectF(QPointF(left, top), size), words, colors);
}

void Chart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ChartColors colors = chartColors(palette());
    // The whole widget is filled first, because neither the placeholder nor paintChart clears its
    // own ground.
    painter.fillRect(rect(), colors.background);
    if (isEmpty())
        paintPlaceholder(painter, colors);
    else
        paintChart(painter, colors);
    // The focus frame is painted last, so it lies above the chart or the placeholder.
    paintFrame(painter, colors);
}

void Chart::paintPlaceholder(QPainter &painter, const ChartColors &colors) const
{
    if (m_placeholder.isEmpty()) return;
    painter.setPen(colors.placeholder);
    const qreal margin = 2 * gap();
    painter.drawText(QRectF(rect()).adjusted(margin, margin, -margin, -margin), Qt::AlignCenter | Qt::TextWordWrap,
                     m_placeholder);
}

// A focused chart shows a frame in the highlight colour, as a focused
// list or table does; an unfocused one draws none, so an empty chart shows
// nothing at all.
void Chart::paintFrame(QPainter &painter, const ChartColors &colors) const
{
    if (!hasFocus()) return;
    const PixelGrid grid = PixelGrid::of(painter);
    const qreal width = 2 * grid.lineWidth();
    painter.setPen(QPen(colors.focus, width));
    painter.setBrush(Qt::NoBrush);
    // The stroke is centred on the rounded rectangle. Insetting it by half the pen's width, as
    // grid.edge places it, keeps the whole stroke inside the widget rather than half clipped.
    const qreal inset = grid.edge(width / 2);
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 3, 3);
}

void Chart::keyPressEvent(QKeyEvent *event)
{
    // KeypadModifier is removed so the number pad's arrows, Home and End count as plain keys. Any
    // other modifier, such as Ctrl or Shift, makes the key a non-navigation key.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int next = modifiers == Qt::NoModifier ? stepFrom(event->key(), m_current, count()) : NotANavigationKey;
    // Non-navigation keys, and every key on an empty chart, go to QWidget. From there they can
    // reach the parent and its shortcuts.
    if (next == NotANavigationKey || isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    setCurrent(next);
    event->accept();
}

void Chart::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // A click that hits no point (-1) keeps the current highlight instead of clearing it.
        const int index = indexAt(event->position());
        if (index >= 0) setCurrent(index);
    }
    // The event is passed on to QWidget in every case, whether or not a point was hit.
    QWidget::mousePressEvent(event);
}

void Chart::changeEvent(QEvent *event)
{
    // A new locale changes how numbers are written in the words. A new font changes gap() and the
    // size hints. The colours are read from the palette at each paint, so a palette change only
    // needs a repaint.
    switch (event->type()) {
    case QEvent::LocaleChange:
        announce();
        update();
        break;
    case QEvent::FontChange:
        updateGeometry();
        update();
        break;
    case QEvent::PaletteChange:
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

} // namespace charts
