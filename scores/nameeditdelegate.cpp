// NameEditDelegate: the editor of a Name cell in the high scores table.
#include "scores/nameeditdelegate.h"

#include "scores/scoretable.h"
#include "ui/controls.h"

#include <QLineEdit>

NameEditDelegate::NameEditDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *NameEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The name is typed in the type the cell shows it in.
    if (const QVariant font = index.data(Qt::FontRole); font.isValid()) editor->setFont(font.value<QFont>());
    ui::describe(editor, tr("Name"), tr("Corrects the name in this row; it is saved as you type"));
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        connect(line, &QLineEdit::textEdited, this,
                [this, line] { Q_EMIT const_cast<NameEditDelegate *>(this)->commitData(line); });
    }
    return editor;
}

void NameEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Each keystroke is written back to the cell, which then updates the
    // editor: leave it alone while it already shows the cell's text, or the
    // cursor would jump to the end of the name.
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (line && line->text() == index.data(Qt::EditRole).toString()) return;
    QStyledItemDelegate::setEditorData(editor, index);
}

void NameEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QString name = scores::cleanName(line->text());
    if (name == index.data(Qt::EditRole).toString()) return;
    model->setData(index, name, Qt::EditRole);
    Q_EMIT nameEdited(index.row(), index.column());
}
