// MyBall: a target, a coloured disc that drifts over the play field. Its
// FillColor is the design's colour; with the colour-safe palette on it is
// painted in that palette's colour, with its group's mark.
#pragma once

#include "ui/controls.h"

#include <QPixmap>

#include <cstdint>

class MyBall final : public ui::Oval {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyBall)

public:
    // `field` is the play field the target bounces in.
    MyBall(int index, QWidget *field, QWidget *parent);

    std::int32_t Points = 0; // base points of a hit
    std::int32_t XSpeed = 0; // pixels per tick; the sign is the direction
    std::int32_t YSpeed = 0;

    int Index() const { return m_index; }
    // The disc's group (0 black, largest, to 4 red): index / 4 as the game
    // has it, another in a practice round. Its colour, size, points, step
    // and mark follow the group.
    int group() const { return m_group; }
    void setGroup(int group) { m_group = group; }

    // One step of movement, bouncing off the field's edges.
    void Move();

    // A press on the disc at (x, y) in its own coordinates: tells the
    // window, whose round decides what it is worth. Always false.
    bool Event_MouseDown(int x, int y) override;

Q_SIGNALS:
    void mouseDown(MyBall *target, QPoint at);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // What the disc is drawn from.
    struct Look {
        QSize size;
        qreal ratio = 1;
        QColor fill;
        QColor border;
        int borderWidth = 0;
        bool marked = false;

        friend bool operator==(const Look &, const Look &) = default;
    };

    // The disc as drawn at its size, colour and palette.
    const QPixmap &face() const;

    int m_index;
    int m_group;
    QWidget *m_field;
    mutable Look m_look;
    mutable QPixmap m_face;
};
