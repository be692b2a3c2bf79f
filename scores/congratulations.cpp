// Congratulations: the name entry for a round that made the top ten.
#include "scores/congratulations.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Congratulations::Congratulations()
    : ui::Window(317, 95)
{
    setObjectName(QStringLiteral("Congratulations"));
    setWindowTitle(QStringLiteral("Congratulations!"));
}

Congratulations::~Congratulations() = default;

void Congratulations::recordRound(std::int32_t, std::int32_t, const QString &)
{
}
