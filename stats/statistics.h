// Statistics: the player's progress at one speed, read from the round
// history, with a chart of the scores and one of the hits per colour, a
// table of all three speeds, and the history's export and clearing.
#pragma once

#include "speed/speed.h"
#include "progress/historyreader.h"
#include "progress/summary.h"
#include "ui/implicitinstance.h"
#include "ui/window.h"

#include <QHash>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace charts {
class BarChart;
class LineChart;
} // namespace charts

class Statistics final : public ui::Window, public ui::Implicit<Statistics> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Statistics)

public:
    // The window is placed before it shows.
    static constexpr bool DesignVisible = false;

    Statistics();
    ~Statistics() override;

    QComboBox *SpeedChoice = nullptr;
    QStackedWidget *Pages = nullptr;
    QLabel *NoRounds = nullptr;
    charts::LineChart *ScoreChart = nullptr;
    charts::BarChart *HitsChart = nullptr;
    QTableWidget *SpeedTable = nullptr;
    QLabel *HistoryStatus = nullptr;
    QPushButton *ExportHistory = nullptr;
    QPushButton *ClearHistory = nullptr;
    QPushButton *CloseStatistics = nullptr;

    // The figure shown for `name` ("RoundsPlayed", "PersonalBest", ...).
    QLabel *figure(const QString &name) const;

    // Reads the history again and shows it: at the start, after a round.
    void reload();
    void showSpeed(Speed speed);
    Speed shownSpeed() const;
    // Why the last round could not be added to the history; empty when it was.
    void setSaveError(const QString &error);
    // A round was offered to the history: shows it, and why it could not be
    // added (`saveError`, empty when it was).
    void roundRecorded(const QString &saveError);

    // The window where the player left it, or else beside the main window;
    // covering neither the main window nor the places in `keepFree`, kept
    // for the windows that open at a round's end.
    static Statistics *showBesideMainWindow(const QList<QRect> &keepFree = {});

    void ExportHistory_Action();
    void ClearHistory_Action();

protected:
    void Event_Close() override;

private:
    // Keeps the size and place the player gave the window for the next time.
    void rememberPlace();
    void layOut();
    QWidget *makeFigures();
    QWidget *makeCharts();
    void makeSpeedTable();
    void makeButtons();
    void showFigures(const progress::SpeedSummary &summary);
    void showCharts(const progress::SpeedSummary &summary);
    void showSpeedTable();
    void fitSpeedTable();
    void showStatus();

    // What reading the history found besides its records: bad lines, error.
    progress::History m_history;
    progress::Summaries m_summaries;
    QString m_saveError;
    QHash<QString, QLabel *> m_figures;
};
