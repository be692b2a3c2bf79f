// MyBall: a target, its movement and the press that it reports to its window.
#include "game/myball.h"

#include "discs/discs.h"
#include "game/movement.h"
#include "palette/marks.h"
#include "palette/palette.h"

#include <QMouseEvent>
#include <QPainter>

MyBall::MyBall(int index, QWidget *field, QWidget *parent)
    : ui::Oval(parent)
    , m_index(index)
    , m_group(targetGroup(index))
    , m_field(field)
{
    setFocusPolicy(Qt::NoFocus);
}

void MyBall::Move()
{
    const TargetMotion next = moveStep({x(), y(), XSpeed, YSpeed}, size(), m_field->geometry());
    XSpeed = next.xSpeed;
    YSpeed = next.ySpeed;
    move(next.left, next.top);
}

// Only the primary button shoots. A press of another button goes on to the
// window, which lets it cost nothing either.
void MyBall::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    ui::Oval::mousePressEvent(event);
}

void MyBall::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, face());
}

// Drawing an antialiased disc costs far more than copying one, the more the
// larger it is, and a tick repaints all twenty: the disc is drawn again only
// when its look changes.
const QPixmap &MyBall::face() const
{
    const bool safe = palette::colourSafe();
    const int group = m_group;
    const Look look{size(),      devicePixelRatioF(), safe ? palette::colourSafeColour(group) : FillColor,
                    BorderColor, BorderWidth,         safe};
    if (look == m_look && !m_face.isNull()) return m_face;
    m_look = look;
    m_face = QPixmap(look.size * look.ratio);
    m_face.setDevicePixelRatio(look.ratio);
    m_face.fill(Qt::transparent);
    QPainter painter(&m_face);
    paintEllipse(painter, look.fill);
    if (safe) palette::paintMark(painter, QRectF(rect()), group);
    return m_face;
}

bool MyBall::Event_MouseDown(int x, int y)
{
    Q_EMIT mouseDown(this, QPoint(x, y));
    return false;
}
