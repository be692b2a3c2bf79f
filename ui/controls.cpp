// The framework's drawn controls and the design fonts.
#include "ui/controls.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace ui {

namespace {

// The first of the design face and its stand-ins that is installed. Naming
// one face that exists spares the font system a search for fallbacks.
QString installedFace(const QString &family)
{
    static QHash<QString, QString> chosen; // the installed faces do not change
    if (const auto it = chosen.constFind(family); it != chosen.cend()) return *it;
    // Liberation Sans has the widths of Arial and Helvetica, so texts fit
    // their labels as designed.
    const QStringList installed = QFontDatabase::families();
    const QStringList faces{family,
                            QStringLiteral("Arial"),
                            QStringLiteral("Helvetica"),
                            QStringLiteral("Liberation Sans"),
                            QStringLiteral("Nimbus Sans"),
                            QStringLiteral("DejaVu Sans")};
    const auto face = std::find_if(faces.cbegin(), faces.cend(),
                                   [&](const QString &f) { return installed.contains(f, Qt::CaseInsensitive); });
    return *chosen.insert(family, face != faces.cend() ? *face : QString());
}

} // namespace

QFont designFont(const QString &family, int points, bool bold)
{
    QFont font = QApplication::font();
    if (family != u"System") {
        if (const QString face = installedFace(family); !face.isEmpty()) font.setFamily(face);
        font.setStyleHint(QFont::SansSerif);
    }
    if (points > 0) font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry, const QFont &font,
                  Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, QRect geometry, const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

void describe(QWidget *widget, const QString &name, const QString &description)
{
    if (!name.isEmpty()) widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

Rectangle::Rectangle(QWidget *parent)
    : QWidget(parent)
{
    // It covers its box whole, so what lies beneath is never painted: the
    // play field repaints under every moving disc.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Each pixel once: the inside, then the border around it.
void Rectangle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inside = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    painter.fillRect(inside, FillColor);
    const int w = width();
    const int h = height();
    const int b = BorderWidth;
    painter.fillRect(0, 0, w, b, BorderColor);
    painter.fillRect(0, h - b, w, b, BorderColor);
    painter.fillRect(0, b, b, h - 2 * b, BorderColor);
    painter.fillRect(w - b, b, b, h - 2 * b, BorderColor);
}

Oval::Oval(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

bool Oval::containsPoint(QPointF local) const
{
    const double rx = width() / 2.0;
    const double ry = height() / 2.0;
    if (rx <= 0 || ry <= 0) return false;
    const double dx = (local.x() - rx) / rx;
    const double dy = (local.y() - ry) / ry;
    return dx * dx + dy * dy <= 1.0;
}

void Oval::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintEllipse(painter, FillColor);
}

void Oval::paintEllipse(QPainter &painter, const QColor &fill) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double inset = BorderWidth / 2.0;
    painter.setPen(BorderWidth > 0 ? QPen(BorderColor, BorderWidth) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

void Oval::mousePressEvent(QMouseEvent *event)
{
    if (!containsPoint(event->position())) {
        event->ignore();
        return;
    }
    event->accept();
    Event_MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

} // namespace ui
