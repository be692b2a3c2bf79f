// GameScores: the high scores window with its table of the ten best rounds.
#pragma once

#include "scores/scoretable.h"
#include "ui/implicitinstance.h"
#include "ui/window.h"

#include <QFont>

#include <array>

class QPushButton;
class QTableWidget;

class GameScores final : public ui::Window, public ui::Implicit<GameScores> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GameScores)

public:
    // The client area's size.
    static constexpr QSize ContentSize{393, 233};

    GameScores();
    ~GameScores() override;

    QTableWidget *HighScores = nullptr;
    QPushButton *ClearScores = nullptr;

    // The text of a cell; empty for a cell the table does not have.
    QString cellText(int row, int column) const;
    // Sets a cell from code: the player's edit handler does not run.
    void setCell(int row, int column, const QString &text);
    // Appends a row whose Name cell is `name`; returns its index.
    int addRow(const QString &name);

    // Every row of the table, top to bottom, and the same set back.
    scores::ScoreRows rows() const;
    void setRows(const scores::ScoreRows &rows);

    // The table from the score file, and back into it (the first ten rows).
    void getScores();
    void saveScores();

    void HighScores_CellTextChange(int row, int column);
    void ClearScores_Action();

protected:
    void Event_Open() override;

private:
    void layOut();
    void fitColumnsAndRows();
    // What a screen reader announces for the window and its controls.
    void describeControls();

    // Column settings that every cell of the column gets.
    std::array<Qt::Alignment, scores::TableColumns> m_columnAlignment{
        Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter,
        Qt::AlignLeft | Qt::AlignVCenter};
    std::array<bool, scores::TableColumns> m_columnEditable{};
    // The type of the cells, which fits a row (fitColumnsAndRows).
    QFont m_rowFont;
};
