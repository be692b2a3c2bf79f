// A modal message box whose text is shown as plain text, never as markup.
#pragma once

#include <QString>

class QWidget;

namespace ui {

void MsgBox(const QString &text, QWidget *parent = nullptr);

} // namespace ui
