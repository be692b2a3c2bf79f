// MyBall: a target and what a hit on it does.
#include "game/myball.h"

#include "shell/laser.h"
#include "shell/module1.h"
#include "game/movement.h"
#include "game/window1.h"
#include "ui/sound.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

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

bool MyBall::Event_MouseDown(int, int)
{
    auto *w = qobject_cast<Window1 *>(window());
    if (!w || !w->roundRunning() || isHidden()) return false;
    setVisible(false);
    if (SoundFlag) {
        if (ui::Sound *laser = Laser()) laser->Play();
    }
    MyScore += Points * speedFactors(w->selectedSpeed()).hit;
    w->showScore();
    ++M;
    if (M == TargetCount) w->ClearField();
    if (w->GroupBox1->isEnabled()) w->finishRound();
    return false;
}
