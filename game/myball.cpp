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

void MyBall::paintEvent(QPaintEvent *event)
{
    if (!palette::colourSafe()) {
        ui::Oval::paintEvent(event);
        return;
    }
    const int group = targetGroup(m_index);
    QPainter painter(this);
    paintEllipse(painter, palette::colourSafeColour(group));
    palette::paintMark(painter, QRectF(rect()), group);
}

bool MyBall::Event_MouseDown(int x, int y)
{
    Q_EMIT mouseDown(this, QPoint(x, y));
    return false;
}
