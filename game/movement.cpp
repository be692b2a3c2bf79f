// The movement step of a target.
#include "game/movement.h"

TargetMotion moveStep(TargetMotion m, QSize size, const QRect &field)
{
    int x = m.left + m.xSpeed;
    int y = m.top + m.ySpeed;
    // Reaching an edge counts like crossing it, and adding the reversed speed undoes the step:
    // with field left 20 and width 460, a 20-pixel disc at 455 with speed 7 goes to 462, then back
    // to 455.
    if (x >= field.left() + field.width() - size.width()) {
        m.xSpeed = -m.xSpeed;
        x += m.xSpeed;
    }
    if (y >= field.top() + field.height() - size.height()) {
        m.ySpeed = -m.ySpeed;
        y += m.ySpeed;
    }
    if (x <= field.left()) {
        m.xSpeed = -m.xSpeed;
        x += m.xSpeed;
    }
    if (y <= field.top()) {
        m.ySpeed = -m.ySpeed;
        y += m.ySpeed;
    }
    m.left = x;
    m.top = y;
    return m;
}
