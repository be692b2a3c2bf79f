// Statistics: the player's progress at one speed.
#include "stats/statistics.h"

#include "charts/barchart.h"
#include "charts/linechart.h"
#include "history/keeper.h"
#include "palette/palette.h"
#include "prefs/prefmodule.h"
#include "progress/summary.h"
#include "stats/insighttabs.h"
#include "stats/insightwording.h"
#include "stats/windowsettings.h"
#include "stats/wording.h"
#include "ui/screenreader.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using stats::InsightWording;
using stats::Wording;

namespace {

// Also the width at which lastRoundRoom measures the line on the last round, so the room held for
// it is enough at the narrowest window.
constexpr QSize MinimumSize(560, 600);
// Widened to the window's minimumSizeHint before use, in placeBesideMainWindow.
constexpr QSize PreferredSize(680, 700);
constexpr int GapToMainWindow = 20;

// `name` becomes the figure label's object name and its key in m_figures, which showFigures looks
// up by the same strings. `caption` is only marked for translation here and is translated with
// tr() where it is used.
struct FigureDesign {
    const char *name;
    const char *caption;
};

// The figures, in the order they are shown and reached with Tab.
constexpr std::array<FigureDesign, 7> Figures{{
    {"RoundsPlayed", QT_TRANSLATE_NOOP("Statistics", "Rounds played")},
    {"FieldsCleared", QT_TRANSLATE_NOOP("Statistics", "Fields cleared")},
    {"TimePlayed", QT_TRANSLATE_NOOP("Statistics", "Time played")},
    {"PersonalBest", QT_TRANSLATE_NOOP("Statistics", "Personal best")},
    {"LastTenAverage", QT_TRANSLATE_NOOP("Statistics", "Average of the last 10 rounds")},
    {"BestAccuracy", QT_TRANSLATE_NOOP("Statistics", "Best accuracy")},
    {"AverageAccuracy", QT_TRANSLATE_NOOP("Statistics", "Average accuracy")},
}};

// Finds the played speed whose speedWord matches; any other word, an empty one included, gives
// Speed::Slow.
Speed speedFromWord(const QString &word)
{
    for (Speed speed : PlayedSpeeds)
        if (speedWord(speed) == word) return speed;
    return Speed::Slow;
}

// These three give a value's position in its array; a value that is absent gives the array's size,
// one past the last index, which addRound tests for.
int periodIndex(history::Period period)
{
    return int(std::find(history::Periods.begin(), history::Periods.end(), period) - history::Periods.begin());
}

int speedIndex(Speed speed)
{
    return int(std::find(PlayedSpeeds.begin(), PlayedSpeeds.end(), speed) - PlayedSpeeds.begin());
}

int kindIndex(history::RoundKind kind)
{
    return int(std::find(history::RoundKinds.begin(), history::RoundKinds.end(), kind) - history::RoundKinds.begin());
}

// A figure reads as text, and a keyboard can reach it and select it.
QLabel *makeFigure(const QString &name, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // With selection by keyboard and strong focus, Tab stops on each figure, and a screen reader
    // gives the caption as the figure's name.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAccessibleName(caption);
    // A long figure ("46500 on 13/12/2026") goes on two lines in a narrow
    // window rather than being cut.
    label->setWordWrap(true);
    return label;
}

// Holds a wrapping line at a fixed height, without a layout, so that the
// line's changes reach no layout. A layout measures its page again when a
// label in it changes, at its controls' preferred heights wherever a text
// wraps, and the window would grow when the line comes.
class LineBand final : public QWidget {
public:
    // Takes the label as its own child; with no layout here, its geometry comes only from
    // resizeEvent.
    LineBand(QLabel *line, QWidget *parent)
        : QWidget(parent)
        , m_line(line)
    {
        line->setParent(this);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // The label fills the band on every resize, and since the band's height is fixed, a new
        // text in the label changes no size around it.
        m_line->setGeometry(rect());
    }

private:
    QLabel *m_line;
};

// Holds a chart that asks for `spare` less height than it would: the room
// of the line on the last round above the tabs. A window laid out at its
// pages' preferred heights, as one is wherever a text wraps, is then no
// taller for the line.
class ChartRoom final : public QWidget {
public:
    ChartRoom(QWidget *chart, int spare, QWidget *parent)
        : QWidget(parent)
        , m_spare(spare)
    {
        auto *box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(chart);
    }

    QSize sizeHint() const override
    {
        const QSize hint = QWidget::sizeHint();
        // Never below the minimum height: a hint of 400 with a spare of 60 asks for 340, but for
        // 350 if the minimum is 350.
        return {hint.width(), std::max(minimumSizeHint().height(), hint.height() - m_spare)};
    }

private:
    int m_spare;
};

QPushButton *makeButton(const QString &name, const QString &text, const QString &description, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // So a button that takes focus does not become the one Enter presses.
    button->setAutoDefault(false);
    // The name a screen reader says has no mnemonic ampersand and no ellipsis: "&Export CSV…" is
    // read as "Export CSV". The copy keeps the shown text intact.
    button->setAccessibleName(QString(text).remove(u'&').remove(u'\u2026'));
    button->setAccessibleDescription(description);
    return button;
}

} // namespace

// Builds the widgets first, since every later step uses them. The remembered speed and kind are
// set with the choices' signals blocked, so their handlers don't clear the line, store the kind
// again or ask for insight before reload asks for both report and insight once at the end.
Statistics::Statistics()
    : ui::Window(MinimumSize.width(), MinimumSize.height(), TitleBar::Resizable)
{
    setObjectName(u"Statistics"_s);
    setWindowTitle(tr("Tarvolen Statistics"));
    layOut();
    // The place is kept when the application quits as well as when the window closes.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Statistics::rememberPlace);
    history::Keeper &keeper = history::Keeper::instance();
    connect(&keeper, &history::Keeper::roundStored, this, &Statistics::addRound);
    connect(&keeper, &history::Keeper::waitingChanged, this, &Statistics::showStatus);
    connect(&keeper, &history::Keeper::historyReplaced, this, &Statistics::reload);
    const QSignalBlocker quiet(SpeedChoice);
    // The speed the preferences name; an unknown word shows the slow speed.
    SpeedChoice->setCurrentIndex(speedIndex(speedFromWord(prefModule::MySpeed)));
    const QSignalBlocker quietKind(RoundsChoice);
    RoundsChoice->setCurrentIndex(kindIndex(stats::rememberedStatisticsRounds()));
    // Until the figures come, in a moment.
    NoRounds->setText(tr("Reading the history\u2026"));
    NoRounds->setAccessibleName(NoRounds->text());
    Pages->setCurrentWidget(NoRounds);
    // Sets the table's exact height before it holds any rows, so the window's first layout already
    // has it.
    fitSpeedTable();
    showStatus();
    reload();
}

Statistics::~Statistics() = default;

void Statistics::layOut()
{
    // Top to bottom: the choices, the pages (given the spare height), the table of all speeds, the
    // status and the buttons. This layout must exist before makeInsightPage, whose lastRoundRoom
    // reads its margins.
    auto *column = new QVBoxLayout(content());
    column->addLayout(makeChoices());

    Pages = new QStackedWidget(content());
    Pages->setObjectName(u"Pages"_s);
    Pages->setAccessibleName(tr("Progress at the chosen speed"));
    NoRounds = new QLabel(content());
    NoRounds->setObjectName(u"NoRounds"_s);
    NoRounds->setAlignment(Qt::AlignCenter);
    NoRounds->setWordWrap(true);
    NoRounds->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    NoRounds->setFocusPolicy(Qt::StrongFocus);
    // The insight page is index 0, which showSpeed selects by number; NoRounds is the other page.
    Pages->addWidget(makeInsightPage());
    Pages->addWidget(NoRounds);
    column->addWidget(Pages, 1);

    makeSpeedTable();
    column->addWidget(SpeedTable);

    HistoryStatus = new QLabel(content());
    HistoryStatus->setObjectName(u"HistoryStatus"_s);
    HistoryStatus->setWordWrap(true);
    HistoryStatus->setTextFormat(Qt::PlainText);
    HistoryStatus->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    HistoryStatus->setAccessibleName(tr("State of the history"));
    column->addWidget(HistoryStatus);

    makeButtons();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ExportHistory);
    buttons->addWidget(ClearHistory);
    buttons->addWidget(makeButton(
        u"PracticeWeakSpot"_s, tr("&Practice the Weak Spot"),
        tr("Starts a practice round at this speed aimed at the disc size and the part of the field you miss most"),
        content()));
    buttons->addStretch();
    buttons->addWidget(CloseStatistics);
    column->addLayout(buttons);
}

// The height the line on the last round takes at the window's least width
// with its longest sentence.
int Statistics::lastRoundRoom()
{
    // The line is measured at the window's minimum width less the content margins, with each of
    // four sentences, and the tallest height wins.
    const QMargins margins = content()->layout()->contentsMargins();
    const int width = MinimumSize.width() - margins.left() - margins.right();
    progress::SpeedSummary before;
    before.rounds = progress::RunningAverageRounds;
    // A best of 99998 with the pairs below gives a score above the best, scores below it with a
    // last-ten average of 0, a score below an average of 99999, and one level with an average of
    // 50000.
    before.best = progress::BestRound{99998, {}};
    int height = 0;
    for (const auto &[score, average] : {std::pair{99999, 0}, {50000, 0}, {10000, 99999}, {50000, 50000}}) {
        before.lastTenAverage = average;
        LastRound->setText(Wording::lastRound(score, before));
        height = std::max(height, LastRound->heightForWidth(width));
    }
    // The measuring text is taken away so that the line starts empty.
    LastRound->clear();
    return height;
}

QLayout *Statistics::makeChoices()
{
    auto *row = new QHBoxLayout;
    auto *speedLabel = new QLabel(tr("&Speed:"), content());
    SpeedChoice = new QComboBox(content());
    SpeedChoice->setObjectName(u"SpeedChoice"_s);
    SpeedChoice->setAccessibleName(tr("Speed"));
    for (Speed speed : PlayedSpeeds)
        SpeedChoice->addItem(Wording::speedName(speed));
    speedLabel->setBuddy(SpeedChoice);
    // An index of -1 comes when the box has no current item. The line on the last round is cleared
    // because it spoke of another choice.
    connect(SpeedChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0 || index >= int(PlayedSpeeds.size())) return;
        sayLastRound({});
        showSpeed(PlayedSpeeds[index]);
        readInsight();
    });

    auto *roundsLabel = new QLabel(tr("&Rounds:"), content());
    RoundsChoice = new QComboBox(content());
    RoundsChoice->setObjectName(u"RoundsChoice"_s);
    RoundsChoice->setAccessibleName(tr("Kind of rounds"));
    // In the order of history::RoundKinds.
    RoundsChoice->addItem(tr("Standard rounds"));
    RoundsChoice->addItem(tr("Assisted rounds"));
    roundsLabel->setBuddy(RoundsChoice);
    // The chosen kind is remembered for the next opening, and the figures and table are shown
    // again for it.
    connect(RoundsChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0 || index >= int(history::RoundKinds.size())) return;
        stats::rememberStatisticsRounds(history::RoundKinds[index]);
        sayLastRound({});
        showChosen();
        readInsight();
    });

    row->addWidget(speedLabel);
    row->addWidget(SpeedChoice);
    // A gap between the two choices, so that each label reads with its own.
    row->addSpacing(3 * fontMetrics().averageCharWidth());
    auto *periodLabel = new QLabel(tr("Peri&od:"), content());
    PeriodChoice = new QComboBox(content());
    PeriodChoice->setObjectName(u"PeriodChoice"_s);
    PeriodChoice->setAccessibleName(tr("Period"));
    PeriodChoice->setAccessibleDescription(tr("The rounds the views of disc sizes, aim, misses and throughput cover"));
    for (history::Period period : history::Periods)
        PeriodChoice->addItem(InsightWording::periodName(period));
    // Set before the handler is connected, so this choice starts no reading.
    PeriodChoice->setCurrentIndex(periodIndex(history::Period::LastHundredRounds));
    periodLabel->setBuddy(PeriodChoice);
    // A period covers only the insight views, so the figures stay as they are.
    connect(PeriodChoice, &QComboBox::currentIndexChanged, this, [this] {
        sayLastRound({});
        readInsight();
    });

    row->addWidget(roundsLabel);
    row->addWidget(RoundsChoice);
    row->addSpacing(3 * fontMetrics().averageCharWidth());
    row->addWidget(periodLabel);
    row->addWidget(PeriodChoice);
    row->addStretch();
    return row;
}

QWidget *Statistics::makeInsightPage()
{
    auto *page = new QWidget(content());
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // The three lines are built alike and stay hidden until they have a text.
    for (QLabel **label : {&LastRound, &WeakSpot, &InsightNote}) {
        *label = new QLabel(page);
        (*label)->setWordWrap(true);
        (*label)->setTextFormat(Qt::PlainText);
        (*label)->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        (*label)->hide();
    }
    // The line has its room, shown or not: a window placed at its least
    // size, clear of the windows that open at a round's end, never grows,
    // and so never moves over them, when the line comes.
    auto *band = new LineBand(LastRound, page);
    // Needs LastRound, made just above, and the column's margins from layOut.
    const int room = lastRoundRoom();
    band->setFixedHeight(room);
    column->addWidget(band);
    column->addWidget(WeakSpot);
    column->addWidget(InsightNote);
    LastRound->setObjectName(u"LastRound"_s);
    WeakSpot->setObjectName(u"WeakSpot"_s);
    InsightNote->setObjectName(u"InsightNote"_s);
    // The charts give up the band's height and one spacing of the column. spacing() can be
    // negative when none is set, hence the max with 0.
    InsightTabs = new stats::InsightTabs(makeCharts(room + std::max(0, column->spacing())), page);
    column->addWidget(InsightTabs, 1);
    return page;
}

QWidget *Statistics::makeFigures()
{
    auto *figures = new QWidget(content());
    auto *form = new QFormLayout(figures);
    form->setContentsMargins(0, 0, 0, 0);
    for (const FigureDesign &design : Figures) {
        const QString caption = tr(design.caption);
        QLabel *value = makeFigure(QLatin1String(design.name), caption, figures);
        //: A figure's caption (%1) with its colon, as the language writes it
        auto *label = new QLabel(tr("%1:").arg(caption), figures);
        label->setBuddy(value);
        form->addRow(label, value);
        m_figures.insert(value->objectName(), value);
    }
    return figures;
}

QWidget *Statistics::makeCharts(int spare)
{
    auto *page = new QWidget(content());
    auto *grid = new QVBoxLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);

    auto *top = new QHBoxLayout;
    // The figures and the hits chart share the top row's width evenly; the score chart takes the
    // height below.
    top->addWidget(makeFigures(), 1);
    HitsChart = new charts::BarChart(page);
    HitsChart->setObjectName(u"HitsChart"_s);
    HitsChart->setAccessibleName(tr("Hits per disc colour"));
    top->addWidget(HitsChart, 1);
    grid->addLayout(top);

    ScoreChart = new charts::LineChart(page);
    ScoreChart->setObjectName(u"ScoreChart"_s);
    ScoreChart->setAccessibleName(tr("Score of each round"));
    grid->addWidget(new ChartRoom(ScoreChart, spare, page), 1);
    return page;
}

void Statistics::makeSpeedTable()
{
    // One row per played speed, headed in the order of PlayedSpeeds.
    SpeedTable = new QTableWidget(int(PlayedSpeeds.size()), 3, content());
    SpeedTable->setObjectName(u"SpeedTable"_s);
    SpeedTable->setAccessibleName(tr("All speeds"));
    SpeedTable->setHorizontalHeaderLabels({tr("Rounds"), tr("Best"), tr("Average")});
    QStringList names;
    for (Speed speed : PlayedSpeeds)
        names << Wording::speedName(speed);
    SpeedTable->setVerticalHeaderLabels(names);
    SpeedTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SpeedTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table instead of moving from cell to cell.
    SpeedTable->setTabKeyNavigation(false);
    SpeedTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    SpeedTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Without scroll bars and with a fixed vertical policy, the table's height is only what
    // fitSpeedTable sets.
    SpeedTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SpeedTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SpeedTable->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void Statistics::makeButtons()
{
    ExportHistory
        = makeButton(u"ExportHistory"_s, tr("&Export CSV\u2026"),
                     tr("Saves every round of every speed, and every click if you choose, as CSV files"), content());
    ClearHistory = makeButton(u"ClearHistory"_s, tr("C&lear History\u2026"),
                              tr("Deletes every round of the history, after asking"), content());
    CloseStatistics = makeButton(u"CloseStatistics"_s, tr("Close"), tr("Closes this window"), content());
    connect(ExportHistory, &QPushButton::clicked, this, &Statistics::ExportHistory_Action);
    connect(ClearHistory, &QPushButton::clicked, this, &Statistics::ClearHistory_Action);
    connect(CloseStatistics, &QPushButton::clicked, this, &Statistics::Close);
    setCancelButton(CloseStatistics);
}

QLabel *Statistics::figure(const QString &name) const
{
    // Gives a null pointer for a name missing from Figures, so the names showFigures uses must
    // match those there.
    return m_figures.value(name);
}

void Statistics::reload()
{
    // m_reading stays true until showReport runs with the report read. Dropping the cached days
    // makes the next insight query ask for them again.
    m_reading = true;
    m_days.reset();
    history::Keeper::instance().readReport(this, [this](const history::Report &report) { showReport(report); });
    readInsight();
}

void Statistics::readInsight()
{
    // Only one insight query is out at a time. Each call counts a wish; while a query is out the
    // count just grows, and its answer sees the count has moved and asks once more with the
    // current choices. Asked at 1, then two changes bring it to 3: the answer for 1 is dropped and
    // one query follows.
    ++m_insightWanted;
    if (!m_insightReading) askInsight();
}

void Statistics::askInsight()
{
    m_insightReading = true;
    const quint64 asked = m_insightWanted;
    history::InsightQuery query{shownSpeed(), shownKind(), shownPeriod(), QDateTime::currentDateTime()};
    // Days are asked for only when none are cached, or they were for another speed, kind or
    // calendar day; the period is not part of the test, so a new period reuses them.
    query.withDays = !m_days || m_daysAsked.speed != query.speed || m_daysAsked.kind != query.kind
        || m_daysAsked.now.date() != query.now.date();
    history::Keeper::instance().readInsight(query, this, [this, asked](const history::InsightReport &report) {
        m_insightReading = false;
        if (asked != m_insightWanted)
            askInsight();
        else
            showInsight(report);
    });
}

void Statistics::showInsight(const history::InsightReport &answer)
{
    history::InsightReport report = answer;
    // Days not asked for come from the cache. Days read with success, or from a read-only history,
    // are cached along with the query that read them; after a failure, the cache is dropped.
    if (!report.query.withDays) {
        if (m_days) report.insight.days = *m_days;
    } else if (report.outcome.ok() || report.outcome.problem == history::Problem::ReadOnly) {
        m_days = report.insight.days;
        m_daysAsked = report.query;
    } else {
        m_days.reset();
    }
    InsightTabs->showInsight(report);
    WeakSpot->setText(InsightWording::weakSpot(report.insight.weakSpot));
    if (report.outcome.ok() || report.outcome.problem == history::Problem::ReadOnly)
        InsightNote->setText(report.capped ? InsightWording::capped() : QString());
    else
        InsightNote->setText(tr("The history cannot be read: %1").arg(Wording::historyProblem(report.outcome.problem)));
    // Each line is shown, reached by Tab and named for a screen reader only when it has text.
    for (QLabel *label : {WeakSpot, InsightNote}) {
        label->setVisible(!label->text().isEmpty());
        label->setFocusPolicy(label->text().isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
        label->setAccessibleName(label->text());
    }
    Q_EMIT insightShown(report);
}

void Statistics::showReport(const history::Report &report)
{
    m_reading = false;
    // Figures read again may no longer hold the round the line was of.
    sayLastRound({});
    m_report = report;
    // The summaries move out of the report into m_summaries, and the stored report is left with
    // explicitly empty summaries; m_report keeps the outcome and bad-row count for showStatus.
    m_summaries = std::move(m_report.summaries);
    m_report.summaries = {};
    // Only the notes present replace those kept, so a later report without them doesn't erase
    // earlier ones.
    if (!report.notes.isEmpty()) {
        // Told here, once: the history forgets them, the window keeps them.
        if (report.notes.imported) m_notes.imported = report.notes.imported;
        if (!report.notes.movedAside.isEmpty()) m_notes.movedAside = report.notes.movedAside;
        history::Keeper::instance().forgetNotes();
    }
    showChosen();
    showStatus();
    Q_EMIT historyShown();
}

void Statistics::addRound(const progress::RoundRecord &round, const history::RoundSettings &settings)
{
    // A day of its speed and kind counts it.
    m_days.reset();
    // A round stored before the figures asked for were read is in them.
    if (m_reading) return;
    // The summary from before the round is what the sentence on it compares with.
    const history::RoundKind kind = settings.kind();
    progress::Summaries &summaries = m_summaries.of(kind);
    const progress::SpeedSummary before = summaries.summary(round.speed);
    summaries.add(round);
    // A speed absent from PlayedSpeeds has no row in the speed choice to follow; the chosen speed
    // is shown again with its new numbers.
    if (speedIndex(round.speed) >= int(PlayedSpeeds.size())) {
        showChosen();
        return;
    }
    follow(round.speed, kind);
    sayLastRound(Wording::lastRound(round.score, before));
}

// Signals are blocked so the choices' handlers don't run: the kind moved to after a round is not
// stored as remembered, and insight is asked for only once, below.
void Statistics::follow(Speed speed, history::RoundKind kind)
{
    {
        const QSignalBlocker quietSpeed(SpeedChoice);
        const QSignalBlocker quietKind(RoundsChoice);
        SpeedChoice->setCurrentIndex(speedIndex(speed));
        RoundsChoice->setCurrentIndex(kindIndex(kind));
    }
    showChosen();
    readInsight();
}

void Statistics::sayLastRound(const QString &sentence)
{
    LastRound->setText(sentence);
    LastRound->setVisible(!sentence.isEmpty());
    // An empty sentence hides the line and takes it out of the Tab order; a new one is handed to
    // the screen reader.
    LastRound->setFocusPolicy(sentence.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    if (sentence.isEmpty())
        LastRound->setAccessibleName({});
    else
        ui::ScreenReader::instance().tell(LastRound, sentence);
}

void Statistics::showChosen()
{
    showSpeed(shownSpeed());
    showSpeedTable();
}

// Each of the three shown* methods falls back to a default when the box has no valid current item.
history::Period Statistics::shownPeriod() const
{
    const int index = PeriodChoice->currentIndex();
    return index >= 0 && index < int(history::Periods.size()) ? history::Periods[index]
                                                              : history::Period::LastHundredRounds;
}

// Unlike follow, showPeriod and showKind leave signals on, so the choice's handler runs as if the
// player chose it.
void Statistics::showPeriod(history::Period period)
{
    PeriodChoice->setCurrentIndex(periodIndex(period));
}

history::RoundKind Statistics::shownKind() const
{
    const int index = RoundsChoice->currentIndex();
    return index >= 0 && index < int(history::RoundKinds.size()) ? history::RoundKinds[index]
                                                                 : history::RoundKind::Standard;
}

void Statistics::showKind(history::RoundKind kind)
{
    RoundsChoice->setCurrentIndex(kindIndex(kind));
}

Speed Statistics::shownSpeed() const
{
    const int index = SpeedChoice->currentIndex();
    return index >= 0 && index < int(PlayedSpeeds.size()) ? PlayedSpeeds[index] : Speed::Slow;
}

void Statistics::showSpeed(Speed speed)
{
    const int index = speedIndex(speed);
    // Moving the choice quietly skips its handler, so insight is asked for here.
    if (index != SpeedChoice->currentIndex()) {
        const QSignalBlocker quiet(SpeedChoice);
        SpeedChoice->setCurrentIndex(index);
        readInsight();
    }
    const progress::SpeedSummary summary = m_summaries.of(shownKind()).summary(speed);
    // While the report is still being read, an empty summary leaves the page as it is ("Reading
    // the history…") rather than saying there are no rounds.
    if (m_reading && summary.rounds == 0) return;
    if (summary.rounds == 0) {
        NoRounds->setText(Wording::noRounds(speed));
        NoRounds->setAccessibleName(NoRounds->text());
        Pages->setCurrentWidget(NoRounds);
        return;
    }
    showFigures(summary);
    showCharts(summary);
    Pages->setCurrentIndex(0);
}

void Statistics::showFigures(const progress::SpeedSummary &summary)
{
    figure(u"RoundsPlayed"_s)->setText(Wording::number(summary.rounds));
    figure(u"FieldsCleared"_s)->setText(Wording::number(summary.cleared));
    figure(u"TimePlayed"_s)->setText(Wording::duration(summary.secondsPlayed));
    figure(u"PersonalBest"_s)->setText(Wording::best(summary.best));
    figure(u"LastTenAverage"_s)->setText(Wording::score(summary.lastTenAverage));
    figure(u"BestAccuracy"_s)->setText(Wording::accuracy(summary.bestAccuracy));
    figure(u"AverageAccuracy"_s)->setText(Wording::accuracy(summary.accuracy));
}

void Statistics::showCharts(const progress::SpeedSummary &summary)
{
    QList<double> scores;
    QList<double> average;
    int marked = -1;
    for (const progress::ScorePoint &point : summary.series) {
        // The point with the best's score and end marks the best; should several match, the last
        // one is marked, and none gives -1.
        if (summary.best && point.score == summary.best->score && point.ended == summary.best->ended)
            marked = int(scores.size());
        scores << point.score;
        average << point.runningAverage;
    }
    // The chart's first round number is the first point's own round, 1 for an empty series.
    const int firstRound = summary.series.isEmpty() ? 1 : int(summary.series.first().round);
    ScoreChart->setSeries(scores, average, firstRound);
    ScoreChart->setMarked(marked);
    ScoreChart->setDescription(Wording::scoreChartSummary(summary));

    QList<charts::BarChart::Bar> bars;
    static_assert(palette::GroupCount == progress::ColourCount);
    for (int colour = 0; colour < progress::ColourCount; ++colour)
        bars << charts::BarChart::Bar{Wording::colourName(colour), double(summary.hits[colour]),
                                      palette::discColour(colour)};
    HitsChart->setBars(bars);
    HitsChart->setCaption(tr("Accuracy %1").arg(Wording::accuracy(summary.accuracy)));
    HitsChart->setDescription(Wording::hitsChartSummary(summary));
}

void Statistics::showSpeedTable()
{
    const auto rows = m_summaries.of(shownKind()).speedRows();
    for (int row = 0; row < int(rows.size()); ++row) {
        const progress::SpeedRow &figures = rows[row];
        const QStringList cells{Wording::number(figures.rounds),
                                figures.best ? Wording::number(*figures.best) : Wording::score({}),
                                Wording::score(figures.averageScore)};
        for (int column = 0; column < cells.size(); ++column) {
            // setItem replaces and deletes any item already in the cell, so the table holds one
            // item per cell across refreshes.
            auto *item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            SpeedTable->setItem(row, column, item);
        }
    }
    fitSpeedTable();
}

// Rows of one height that fits a line of text, and the table exactly as tall
// as its heading and rows, so each row shows whole in any font and style.
void Statistics::fitSpeedTable()
{
    QHeaderView *rows = SpeedTable->verticalHeader();
    // A font 16 pixels high gives rows of 22, unless the header's minimum section size is larger.
    // A 24-pixel header, 3 rows and a 1-pixel frame then give a table 24 + 66 + 2 = 92 high.
    const int rowHeight = std::max(rows->minimumSectionSize(), SpeedTable->fontMetrics().height() + 6);
    rows->setDefaultSectionSize(rowHeight);
    for (int row = 0; row < SpeedTable->rowCount(); ++row)
        SpeedTable->setRowHeight(row, rowHeight);
    SpeedTable->setFixedHeight(SpeedTable->horizontalHeader()->sizeHint().height() + rowHeight * SpeedTable->rowCount()
                               + 2 * SpeedTable->frameWidth());
}

void Statistics::setRoundPaused(bool paused)
{
    m_roundPaused = paused;
    showStatus();
}

void Statistics::showStatus()
{
    using history::Problem;
    QStringList lines;
    if (m_roundPaused) lines << tr("A round is paused.");
    const history::Outcome &read = m_report.outcome;
    // A read-only history gets its own line about saving; every other failed read gets the line
    // about reading.
    if (read.problem == Problem::ReadOnly)
        lines << tr("The history cannot be saved: %1").arg(Wording::historyProblem(read.problem));
    else if (!read.ok())
        lines << tr("The history cannot be read: %1").arg(Wording::historyProblem(read.problem));
    const history::Keeper &keeper = history::Keeper::instance();
    if (keeper.waitingRounds() > 0)
        lines << Wording::roundsWaiting(keeper.waitingRounds(), Wording::historyProblem(keeper.whyWaiting().problem));
    if (!m_notes.movedAside.isEmpty()) lines << Wording::movedAside(m_notes.movedAside);
    if (m_notes.imported) lines << Wording::imported(*m_notes.imported);
    if (m_report.badRows > 0) lines << Wording::badRows(m_report.badRows);
    // The status label is hidden and left out of the Tab order when there is nothing to say.
    HistoryStatus->setText(lines.join(u'\n'));
    HistoryStatus->setVisible(!lines.isEmpty());
    HistoryStatus->setFocusPolicy(lines.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

QString Statistics::clicksPathFor(const QString &roundsPath)
{
    const QFileInfo rounds(roundsPath);
    // "rounds.csv" gives "rounds-clicks.csv", "a.b.csv" gives "a.b-clicks.csv" (only the last
    // suffix is split off), and "rounds" gives "rounds-clicks".
    const QString suffix = rounds.suffix().isEmpty() ? QString() : u'.' + rounds.suffix();
    const QString clicks = rounds.dir().filePath(rounds.completeBaseName() + u"-clicks"_s + suffix);
    if (!QFileInfo::exists(clicks)) return clicks;
    QMessageBox ask(
        QMessageBox::Question, windowTitle(),
        tr("%1 already exists. Replace it with every click of the history?").arg(QDir::toNativeSeparators(clicks)),
        QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName(u"ReplaceClicksQuestion"_s);
    ask.setTextFormat(Qt::PlainText);
    ask.setDefaultButton(QMessageBox::No);
    // No is the default; an empty string means the player kept the file, and the export stops.
    return ask.exec() == QMessageBox::Yes ? clicks : QString();
}

void Statistics::ExportHistory_Action()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString roundsOnly = tr("Rounds, one CSV file (*.csv)");
    const QString withClicks = tr("Rounds and every click, two CSV files (*.csv)");
    // Passed to the dialog to start on rounds only, and holds the filter chosen when it returns.
    QString chosenFilter = roundsOnly;
    const QString path = QFileDialog::getSaveFileName(this, tr("Export History"), folder + u"/rounds.csv"_s,
                                                      roundsOnly + u";;"_s + withClicks + u";;"_s + tr("All files (*)"),
                                                      &chosenFilter);
    if (path.isEmpty()) return;
    QString clicks;
    // Clicks are written only with the second filter; an empty clicks path exports the rounds
    // alone.
    if (chosenFilter == withClicks) {
        clicks = clicksPathFor(path);
        if (clicks.isEmpty()) return;
    }
    // Off until the export's answer comes, so that a second export can't start meanwhile.
    ExportHistory->setEnabled(false);
    history::Keeper::instance().exportHistory(path, clicks, this, [this](const history::Exported &exported) {
        ExportHistory->setEnabled(true);
        if (exported.ok()) return;
        // A file error's own text is preferred to the history's problem.
        const QString why
            = exported.fileError.isEmpty() ? Wording::historyProblem(exported.outcome.problem) : exported.fileError;
        QMessageBox::warning(this, windowTitle(), tr("The history could not be exported: %1").arg(why));
    });
}

void Statistics::ClearHistory_Action()
{
    QMessageBox ask(QMessageBox::Warning, windowTitle(),
                    tr("Clear the history of every round at every speed? This cannot be undone."),
                    QMessageBox::NoButton, this);
    ask.setObjectName(u"ClearHistoryQuestion"_s);
    ask.setTextFormat(Qt::PlainText);
    QPushButton *clear = ask.addButton(tr("Clear History"), QMessageBox::DestructiveRole);
    clear->setObjectName(u"ClearHistoryConfirm"_s);
    QPushButton *cancel = ask.addButton(QMessageBox::Cancel);
    // Cancel is both default and escape, so only a click on the destructive button goes on;
    // closing the box counts as cancel.
    ask.setDefaultButton(cancel);
    ask.setEscapeButton(cancel);
    ask.exec();
    if (ask.clickedButton() != clear) return;
    ClearHistory->setEnabled(false);
    history::Keeper::instance().clearHistory(this, [this](const history::Outcome &outcome) {
        ClearHistory->setEnabled(true);
        if (!outcome.ok())
            QMessageBox::warning(
                this, windowTitle(),
                tr("The history could not be cleared: %1").arg(Wording::historyProblem(outcome.problem)));
        // Read again whatever the outcome, so the window shows what the history now holds.
        reload();
    });
}

Statistics *Statistics::showBesideMainWindow(const QList<QRect> &keepFree)
{
    // Asked before instance(), which makes the window if needed: a window already open keeps its
    // place.
    const bool opened = exists();
    Statistics *window = instance();
    window->placeBesideMainWindow(keepFree, opened);
    window->bringToFront();
    return window;
}

void Statistics::placeBesideMainWindow(const QList<QRect> &keepFree, bool keepPlace)
{
    const ui::Window *main = mainWindow();
    // Without a main window there is nothing to place beside, and the window stays where it is.
    if (!main) return;
    const QSize minimum = minimumSizeHint();
    // Without a place kept or remembered, the window goes right of the main window at its top;
    // each choice is widened to at least the minimum before placeIn.
    QRect wanted(QPoint(main->left() + main->width() + GapToMainWindow, main->top()),
                 PreferredSize.expandedTo(minimum));
    if (keepPlace)
        wanted = QRect(geometry().topLeft(), geometry().size().expandedTo(minimum));
    else if (const auto remembered = stats::rememberedStatisticsGeometry())
        wanted = QRect(remembered->topLeft(), remembered->size().expandedTo(minimum));
    placeIn(wanted, minimum, keepFree);
}

void Statistics::Event_Close()
{
    rememberPlace();
}

void Statistics::rememberPlace()
{
    // A maximised window keeps the size and place it returns to.
    const QRect given = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    // Stored only for a visible window that has been placed and whose geometry differs from the
    // placed one.
    if (isVisible() && !placedGeometry().isNull() && given != placedGeometry())
        stats::rememberStatisticsGeometry(given);
}
