// Congratulations: the name entry for a round that made the top ten.
#pragma once

#include "ui/implicitinstance.h"
#include "ui/window.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

class Congratulations final : public ui::Window, public ui::Implicit<Congratulations>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Congratulations)

public:
    Congratulations();
    ~Congratulations() override;

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLineEdit *NameField = nullptr;
    QPushButton *Enter = nullptr;

    // The round that earned the entry: its score, bonus and speed are what
    // Enter records, whatever happens in the main window meanwhile.
    void recordRound(std::int32_t score, std::int32_t bonus, const QString &speed);
};
