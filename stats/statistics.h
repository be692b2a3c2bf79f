// Statistics: the player's progress at one speed in standard or assisted
// rounds, from the round history's database, with a chart of the scores and
// one of the hits per colour, a table of all three speeds, and the history's
// export and clearing.
#pragma once

#include "speed/speed.h"
#include "history/insightreport.h"
#include "history/report.h"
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

namespace stats {
class InsightTabs;
} // namespace stats

class Statistics final : public ui::Window, public ui::Implicit<Statistics> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Statistics)

public:
    // The window is placed before it shows.
    static constexpr bool DesignVisible = false;

    Statistics();
    ~Statistics() override;

    QComboBox *SpeedChoice = nullptr;
    // Standard or assisted rounds: the two are never mixed in one figure.
    QComboBox *RoundsChoice = nullptr;
    // Which rounds the views of the insight tabs cover.
    QComboBox *PeriodChoice = nullptr;
    QStackedWidget *Pages = nullptr;
    QLabel *NoRounds = nullptr;
    // Above the tabs: the weak spot in words, and what the figures are of
    // when they are not of every round of the period.
    QLabel *WeakSpot = nullptr;
    QLabel *InsightNote = nullptr;
    // The round just played against the rounds before it, and a new
    // personal best; shown from a round's end until the player chooses
    // other rounds or the history is read again.
    QLabel *LastRound = nullptr;
    stats::InsightTabs *InsightTabs = nullptr;
    charts::LineChart *ScoreChart = nullptr;
    charts::BarChart *HitsChart = nullptr;
    QTableWidget *SpeedTable = nullptr;
    QLabel *HistoryStatus = nullptr;
    QPushButton *ExportHistory = nullptr;
    QPushButton *ClearHistory = nullptr;
    QPushButton *CloseStatistics = nullptr;

    // The figure shown for `name` ("RoundsPlayed", "PersonalBest", ...).
    QLabel *figure(const QString &name) const;

    // Asks the history for its figures again and shows them when they come
    // (historyShown()): at the start, after clearing it.
    void reload();
    // Whether the figures asked for, or the insight figures, have not come
    // yet.
    bool isReading() const { return m_reading || m_insightReading; }
    void showSpeed(Speed speed);
    Speed shownSpeed() const;
    void showKind(history::RoundKind kind);
    history::RoundKind shownKind() const;
    void showPeriod(history::Period period);
    history::Period shownPeriod() const;
    // A round was stored: its figures join those of its kind, and the window
    // shows its speed and kind, and how it went.
    void addRound(const progress::RoundRecord &round, const history::RoundSettings &settings);
    // Whether the round being played is paused, which the window says.
    void setRoundPaused(bool paused);

    // The window where the player left it, or else beside the main window;
    // covering neither the main window nor the places in `keepFree`, kept
    // for the windows that open at a round's end.
    static Statistics *showBesideMainWindow(const QList<QRect> &keepFree = {});

    void ExportHistory_Action();
    void ClearHistory_Action();

Q_SIGNALS:
    // The history's figures came and are shown.
    void historyShown();
    // The insight figures of the speed, kind and period chosen came and are
    // shown; answers to an earlier choice are dropped, never shown.
    void insightShown(const history::InsightReport &report);

protected:
    void Event_Close() override;

private:
    // Beside the main window, where the player left it or in the place it
    // has (`keepPlace`), at least as large as its contents need.
    void placeBesideMainWindow(const QList<QRect> &keepFree, bool keepPlace);
    // Keeps the size and place the player gave the window for the next time.
    void rememberPlace();
    void layOut();
    int lastRoundRoom();
    QLayout *makeChoices();
    // What the choices show now: the chosen speed of the chosen kind.
    void showChosen();
    // Shows `speed` and `kind` as the choices would, without keeping the
    // kind as the player's choice.
    void follow(Speed speed, history::RoundKind kind);
    // Says `sentence` on the LastRound line, and to a screen reader at once;
    // an empty one hides the line.
    void sayLastRound(const QString &sentence);
    QWidget *makeFigures();
    // The score chart gives up `spare` of its preferred height.
    QWidget *makeCharts(int spare);
    void makeSpeedTable();
    void makeButtons();
    void showFigures(const progress::SpeedSummary &summary);
    void showCharts(const progress::SpeedSummary &summary);
    void showSpeedTable();
    void fitSpeedTable();
    void showStatus();
    void showReport(const history::Report &report);
    QWidget *makeInsightPage();
    // Asks for the insight figures of what the choices show; once the
    // answer to an earlier question comes, which is then dropped.
    void readInsight();
    void askInsight();
    void showInsight(const history::InsightReport &report);
    // Where to put the presses of an export to `roundsPath`; empty to leave
    // them out or when the player chose not to replace that file.
    QString clicksPathFor(const QString &roundsPath);

    bool m_reading = false;
    bool m_insightReading = false;
    // Counts the questions for insight figures; an answer to any but the
    // last is stale.
    quint64 m_insightWanted = 0;
    // The days' figures shown and the question they answered: they do not
    // depend on the period, and are asked for again only for another
    // speed, kind or day, or once a round may have joined them.
    std::optional<insight::DayFigures> m_days;
    history::InsightQuery m_daysAsked;
    bool m_roundPaused = false;
    history::Report m_report; // its summaries are moved to m_summaries
    history::KindSummaries m_summaries;
    // What the history had to tell once, kept while the window is open.
    history::Notes m_notes;
    QHash<QString, QLabel *> m_figures;
};
