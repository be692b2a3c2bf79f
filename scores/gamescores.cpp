// GameScores: the high scores window.
#include "scores/gamescores.h"

#include <QPushButton>
#include <QTableWidget>

GameScores::GameScores()
    : ui::Window(393, 233)
{
    setObjectName(QStringLiteral("GameScores"));
    setWindowTitle(QStringLiteral("Tarvolen High Scores"));
    HighScores = new QTableWidget(10, 4, content());
    HighScores->setObjectName(QStringLiteral("HighScores"));
    HighScores->setGeometry(20, 20, 353, 158);
    ClearScores = new QPushButton(QStringLiteral("Clear Scores"), content());
    ClearScores->setObjectName(QStringLiteral("ClearScores"));
    ClearScores->setGeometry(146, 193, 100, 20);
}

GameScores::~GameScores() = default;

QString GameScores::cellText(int row, int column) const
{
    const QTableWidgetItem *item = HighScores->item(row, column);
    return item ? item->text() : QString();
}

void GameScores::Event_Open()
{
}
