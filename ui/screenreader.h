// Telling a screen reader of a change as it happens.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

namespace ui {

class ScreenReader final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenReader)

public:
    static ScreenReader &instance();

    // `control` now reads `name`, and a screen reader is told at once: Qt
    // 6.4 has no announcement of its own, so the control's accessible name
    // changes and a NameChanged event says so.
    void tell(QWidget *control, const QString &name);

Q_SIGNALS:
    // What a screen reader was told. Tests watch it: Qt sends its events to
    // no one where no screen reader can listen, as on the offscreen platform.
    void told(QWidget *control, const QString &name);

private:
    ScreenReader() = default;
};

} // namespace ui
