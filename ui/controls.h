// The framework's drawn controls: a bordered rectangle and an oval, and the
// fonts of the game's designs.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

class QLabel;
class QPainter;
class QPushButton;

namespace ui {

// A font of the design: "System" is the platform's interface font; a named
// face missing here falls back to the nearest sans-serif one. Sizes are the
// design's points, which are pixels on the 72-dpi screens it was drawn for,
// so texts keep fitting their fixed-size controls at any resolution.
// A size of 0 keeps the interface font's default size.
QFont designFont(const QString &family, int points = 0, bool bold = false);

// A black, unselectable label at a fixed place; its text is shown as plain
// text, never as markup.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry, const QFont &font,
                  Qt::Alignment alignment);

// A push button at a fixed place, in bold interface type unless another
// font is given, that Return presses only when it is the default button.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, QRect geometry,
                        const QFont &font = designFont(QStringLiteral("System"), 0, true));

// Gives a control the name and description that screen readers announce.
// An empty name leaves the control's own text as its name.
void describe(QWidget *widget, const QString &name, const QString &description);

// A filled rectangle with a border; it has no mouse handler of its own, so
// clicks go on to the window beneath.
class Rectangle final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Rectangle)

public:
    explicit Rectangle(QWidget *parent = nullptr);

    QColor FillColor = Qt::white;
    QColor BorderColor = Qt::black;
    int BorderWidth = 1;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A filled, antialiased ellipse inside its box. Only the ellipse is the
// control: a press in the corners of the box is left to what lies beneath.
class Oval : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Oval)

public:
    explicit Oval(QWidget *parent = nullptr);

    QColor FillColor = Qt::white;
    QColor BorderColor = Qt::black;
    int BorderWidth = 1;

    // Whether a point in the control's own coordinates lies on the ellipse.
    bool containsPoint(QPointF local) const;

protected:
    // A press on the ellipse; return value is the handler's "handled".
    virtual bool Event_MouseDown(int x, int y) = 0;

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

    // The ellipse with its border, filled with `fill`: what paintEvent draws
    // with FillColor.
    void paintEllipse(QPainter &painter, const QColor &fill) const;
};

} // namespace ui
