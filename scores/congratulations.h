// Congratulations: the name entry for a round that made the top ten.
#pragma once

#include "ui/implicitinstance.h"
#include "ui/window.h"

#include <QString>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class Congratulations final : public ui::Window, public ui::Implicit<Congratulations> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Congratulations)

public:
    // The client area's size.
    static constexpr QSize ContentSize{317, 95};

    Congratulations();
    ~Congratulations() override;

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLineEdit *NameField = nullptr;
    QPushButton *Enter = nullptr;

    // The round that earned the entry: its score, bonus and speed are what
    // Enter records, whatever happens in the main window meanwhile. A later
    // round that earns an entry before Enter replaces it.
    void recordRound(std::int32_t score, std::int32_t bonus, const QString &speed);

    void NameField_TextChange();
    void Enter_Action();
    // Sorts the high scores table, new row included, best first.
    void sortScores();

protected:
    void Event_Open() override;
    // The entry opens over the high scores table, where the name will go.
    bool mayCover(const ui::Window &other) const override;
    // Return presses Enter while it is the default button.

private:
    struct Round {
        std::int32_t score = 0;
        std::int32_t bonus = 0;
        QString speed;
    };

    void layOut();
    // What a screen reader announces for the window and its controls.
    void describeControls();
    Round roundToRecord() const;

    std::optional<Round> m_round;
};
