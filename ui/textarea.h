// The framework's text area: a text edit that hides its selection while its
// window is inactive.
#pragma once

#include <QTextEdit>

namespace ui {

class TextArea final : public QTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextArea)

public:
    explicit TextArea(QWidget *parent = nullptr);
    ~TextArea() override;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
