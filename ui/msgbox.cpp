// A modal message box whose text is shown as plain text.
#include "ui/msgbox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

namespace ui {

void MsgBox(const QString &text, QWidget *parent)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setTextFormat(Qt::PlainText);
    box.setAccessibleDescription(text);
    box.button(QMessageBox::Ok)->setAccessibleDescription(QObject::tr("Closes this message"));
    box.exec();
}

} // namespace ui
