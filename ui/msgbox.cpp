// A modal message box whose text is shown as plain text.
#include "ui/msgbox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace ui {

void MsgBox(const QString &text, QWidget *parent)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace ui
