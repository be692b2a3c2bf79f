// GameScores: the high scores window with its table of the ten best rounds.
#pragma once

#include "ui/implicitinstance.h"
#include "ui/window.h"

class QPushButton;
class QTableWidget;

class GameScores final : public ui::Window, public ui::Implicit<GameScores>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GameScores)

public:
    GameScores();
    ~GameScores() override;

    QTableWidget *HighScores = nullptr;
    QPushButton *ClearScores = nullptr;

    // The text of a cell; empty for a cell the table does not have.
    QString cellText(int row, int column) const;

protected:
    void Event_Open() override;
};
