// NameEditDelegate: the editor of a Name cell in the high scores table.
#pragma once

#include <QStyledItemDelegate>

// Every keystroke in the editor reaches the cell at once, as a name that
// cannot break the score file, and is announced by nameEdited; cells set by
// code never pass through here, so they announce nothing.
class NameEditDelegate final : public QStyledItemDelegate {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NameEditDelegate)

public:
    explicit NameEditDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

Q_SIGNALS:
    // The player changed the text of the cell at (row, column).
    void nameEdited(int row, int column) const;
};
