// The framework's text area.
#include "ui/textarea.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace ui {

TextArea::TextArea(QWidget *parent)
    : QTextEdit(parent)
{
}

TextArea::~TextArea() = default;

void TextArea::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) viewport()->update();
}

void TextArea::paintEvent(QPaintEvent *event)
{
    if (isActiveWindow() || !textCursor().hasSelection()) {
        QTextEdit::paintEvent(event);
        return;
    }
    // The text as the edit draws it, but without the selection (and without
    // the caret, which an inactive window does not show either). The
    // selection itself stays, for when the window is active again.
    const int left = isRightToLeft() ? horizontalScrollBar()->maximum() - horizontalScrollBar()->value()
                                     : horizontalScrollBar()->value();
    const QPoint offset(left, verticalScrollBar()->value());
    const QRect area = event->rect().translated(offset);
    QPainter painter(viewport());
    painter.translate(-offset);
    painter.setClipRect(area);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.clip = area;
    document()->documentLayout()->draw(&painter, context);
}

} // namespace ui
