// Window1: the main window and the round that is played in it.
#include "game/window1.h"

#include "comfort/play.h"
#include "shell/laser.h"
#include "shell/menubars.h"
#include "shell/module1.h"
#include "game/myball.h"
#include "prefs/prefmodule.h"
#include "history/keeper.h"
#include "insight/weakspot.h"
#include "practice/plan.h"
#include "scores/congratulations.h"
#include "scores/gamescores.h"
#include "ui/controls.h"
#include "ui/sound.h"
#include "ui/speech.h"
#include "ui/text.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace Module1;
using namespace Qt::StringLiterals;
using ui::Str;

namespace {

constexpr int MissCharge = 10;

template <typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

// The clock's and the score's labels: centred bold Helvetica Neue.
QLabel *makeDisplay(QWidget *parent, const char *name, const QString &text, QRect geometry, int points)
{
    return ui::makeLabel(parent, name, text, geometry, ui::designFont(QStringLiteral("Helvetica Neue"), points, true),
                         Qt::AlignCenter);
}

QTimer *makeTimer(QObject *parent, const char *name, int period)
{
    auto *timer = named(new QTimer(parent), name);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(period);
    return timer;
}

// Says a message of the main window in the player's language, or in
// English where the speech engine has no voice for that language.
void speak(const char *english)
{
    ui::Speak(Window1::tr(english), QString::fromUtf8(english));
}

// Whether some part of a window's title bar, just above its client area,
// would lie on a screen.
bool titleBarReachable(const QRect &client)
{
    const QRect titleBar(client.left(), client.top() - 24, client.width(), 24);
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.cbegin(), screens.cend(),
                       [&](const QScreen *screen) { return screen->geometry().intersects(titleBar); });
}

// What screen readers say of the window and the field, in play and paused.
QString windowName(bool paused)
{
    return paused ? Window1::tr("Tarvolen, paused") : Window1::tr("Tarvolen");
}

QString fieldDescription(bool paused)
{
    return paused ? Window1::tr("The round is paused and its targets are hidden")
                  : Window1::tr("The field in which the targets move");
}

// The practice plan from the rounds read, or the fallback when the history
// could not be read; one that can only be read is read all the same.
practice::Plan planOf(const history::RecentRounds &recent)
{
    if (!recent.outcome.ok() && recent.outcome.problem != history::Problem::ReadOnly) return practice::fallbackPlan();
    QList<insight::Round> rounds;
    rounds.reserve(recent.rounds.size());
    for (const history::PlayedRound &played : recent.rounds)
        rounds << insight::Round{played.round, 0, played.clicks};
    return practice::planFrom(rounds);
}

} // namespace

Window1::Window1()
    : ui::Window(500, 582, TitleBar::CloseAndMinimize)
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("Tarvolen"));
    setMainWindow(this);
    setMenuBar(MenuBar1::instance());
    layOut();
    AddMenuHandlers();
}

Window1::~Window1() = default;

void Window1::layOut()
{
    QWidget *area = content();
    area->installEventFilter(this);

    Rectangle1 = named(new ui::Rectangle(area), "Rectangle1");
    Rectangle1->setGeometry(20, 20, 460, 460);
    Rectangle1->FillColor = QColor::fromRgb(0xCCCCCC);

    //: Button that starts a round
    MyStart = ui::makeButton(area, "MyStart", tr("Start"), {23, 503, 80, 20});
    MyStart->setDefault(true);
    //: Button that ends a round early
    MyStop = ui::makeButton(area, "MyStop", tr("Stop"), {23, 542, 80, 20});
    MyStop->setEnabled(false);

    Timer1 = makeTimer(this, "Timer1", 400);

    for (int i = 0; i < TargetCount; ++i) {
        auto *ball = new MyBall(i, Rectangle1, area);
        connect(ball, &MyBall::mouseDown, this, &Window1::MyBall1_MouseDown);
        ball->setObjectName(QStringLiteral("MyBall1_%1").arg(i));
        ball->setGeometry(QRect(parkedPosition(i), QSize(20, 20)));
        ball->FillColor = targetColor(i);
        MyBall1[i] = ball;
        m_discNumbers[i] = i;
    }

    Score = makeDisplay(area, "Score", QStringLiteral("0"), {357, 529, 120, 35}, 30);
    //: Heading above the points of the running round
    Label2 = makeDisplay(area, "Label2", tr("Score"), {367, 500, 100, 25}, 20);
    Timer2 = makeTimer(this, "Timer2", 1000);
    m_movementHold = std::make_unique<TimerHold>(Timer1, [this] { Timer1_Action(); });
    m_clockHold = std::make_unique<TimerHold>(Timer2, [this] { Timer2_Action(); });
    //: Heading above the seconds left in the round
    Label3 = makeDisplay(area, "Label3", tr("Time"), {285, 501, 100, 25}, 20);
    Time = makeDisplay(area, "Time", QStringLiteral("60"), {305, 529, 60, 35}, 30);

    GroupBox1 = named(new QGroupBox(area), "GroupBox1");
    GroupBox1->setGeometry(157, 492, 104, 79);
    GroupBox1->setFont(ui::designFont(QStringLiteral("System")));
    const auto radio = [this](const char *name, const QString &caption, QRect geometry) {
        auto *button = named(new QRadioButton(caption, GroupBox1), name);
        button->setGeometry(geometry.translated(-GroupBox1->pos()));
        button->setFont(ui::designFont(QStringLiteral("System"), 0, true));
        return button;
    };
    RadioButton1 = radio("RadioButton1", speedName(Speed::Slow), {175, 496, 75, 20});
    RadioButton2 = radio("RadioButton2", speedName(Speed::Medium), {175, 520, 79, 20});
    RadioButton3 = radio("RadioButton3", speedName(Speed::Fast), {175, 544, 72, 20});
    RadioButton1->setChecked(true);

    // On the play field, where a pause hides the discs.
    //: Over the play field while a round is paused
    PauseNotice = makeDisplay(area, "PauseNotice", tr("Paused"), {20, 200, 460, 40}, 30);
    //: Below "Paused"; P is the key, Pause the File menu's item
    PauseHint = ui::makeLabel(area, "PauseHint", tr("Press P or choose Pause again to go on."), {20, 245, 460, 25},
                              ui::designFont(QStringLiteral("Helvetica Neue"), 16), Qt::AlignCenter);
    PauseNotice->hide();
    PauseHint->hide();
    // Above the field, which it never covers.
    AssistedNote = ui::makeLabel(area, "AssistedNote", QString(), {20, 0, 460, 20}, ui::designFont(u"System"_s),
                                 Qt::AlignCenter);
    AssistedNote->hide();

    describeControls();

    setTabOrder(MyStart, MyStop);
    setTabOrder(MyStop, RadioButton1);
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, RadioButton3);

    // Handlers are bound after the design values, so setting those runs none.
    connect(MyStart, &QPushButton::clicked, this, &Window1::MyStart_Action);
    connect(MyStop, &QPushButton::clicked, this, &Window1::MyStop_Action);
    connect(Timer1, &QTimer::timeout, this, &Window1::Timer1_Action);
    connect(Timer2, &QTimer::timeout, this, &Window1::Timer2_Action);
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton1_Action();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton2_Action();
    });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton3_Action();
    });
}

void Window1::describeControls()
{
    using ui::describe;
    describe(this, windowName(false), tr("Click the moving discs away before the clock runs out"));
    describe(Rectangle1, tr("Play field"), fieldDescription(false));
    describe(MyStop, QString(), tr("Ends the round without scoring it"));
    for (MyBall *ball : MyBall1)
        describeDisc(ball);
    // The displays keep their text as their name, so the value is read out.
    describe(Score, QString(), tr("The score of the round"));
    describe(Label2, QString(), tr("Heading of the score"));
    describe(Label3, QString(), tr("Heading of the clock"));
    describe(GroupBox1, tr("Speed"), tr("How often the targets move and how much a hit is worth"));
    describe(RadioButton1, QString(), tr("Targets move five times a second; a hit scores ten times its points"));
    describe(RadioButton2, QString(), tr("Targets move ten times a second; a hit scores 25 times its points"));
    describe(RadioButton3, QString(), tr("Targets move about 13 times a second; a hit scores 50 times its points"));
    describe(PauseNotice, QString(), tr("Says that the round is paused"));
    describe(PauseHint, QString(), tr("How the paused round goes on"));
    showRoundSettings();
}

void Window1::describeDisc(MyBall *ball)
{
    static constexpr std::array colourNames{QT_TR_NOOP("Black"), QT_TR_NOOP("Blue"), QT_TR_NOOP("Green"),
                                            QT_TR_NOOP("Yellow"), QT_TR_NOOP("Red")};
    const int group = ball->group();
    ui::describe(ball, tr("Target %1").arg(ball->Index() + 1),
                 tr("%1 disc, %2 pixels across, worth %3 points")
                     .arg(tr(colourNames[group]))
                     .arg(comfort::discSide(TargetGroups[group].size, m_played))
                     .arg(TargetGroups[group].points));
}

// What the round played or set up is played with: the note above the field
// when it is assisted, and what Start and the clock tell a screen reader.
void Window1::showRoundSettings()
{
    const comfort::ComfortSettings settings = roundSettings();
    const bool untimed = settings.roundSeconds == comfort::Untimed;
    QString start;
    if (untimed)
        start = tr("Starts a round that ends when the field is clear");
    else if (settings.roundSeconds == comfort::ComfortSettings{}.roundSeconds)
        start = tr("Starts a round of sixty seconds");
    else
        start = tr("Starts a round of %1 seconds").arg(settings.roundSeconds);
    ui::describe(MyStart, QString(), start);
    ui::describe(Time, QString(), untimed ? tr("Seconds played in the round") : tr("Seconds left in the round"));

    if (m_practice && roundRunning()) return showPracticeNote(*m_practice);
    AssistedNote->setVisible(settings.assisted());
    const QString brief = tr("Assisted round, not for the top ten");
    if (!settings.assisted()) {
        AssistedNote->setText(brief);
        AssistedNote->setToolTip(QString());
        ui::describe(AssistedNote, QString(), brief);
        return;
    }
    QStringList changes;
    if (settings.discSizePercent != 100) changes << tr("discs %1 %").arg(settings.discSizePercent);
    if (settings.discSpeedPercent != 100) changes << tr("speed %1 %").arg(settings.discSpeedPercent);
    if (untimed)
        changes << tr("untimed");
    else if (settings.roundSeconds % 60 == 0 && settings.roundSeconds != 60)
        changes << tr("%1 minutes").arg(settings.roundSeconds / 60);
    else if (settings.roundSeconds != 60)
        changes << tr("%1 seconds").arg(settings.roundSeconds);
    if (settings.missesFree) changes << tr("misses free");
    //: Between the changes listed in "Assisted round, not for the top ten: %1"
    const QString separator = tr(", ");
    //: Above the play field; %1 lists what the player changed in Settings
    const QString full = tr("Assisted round, not for the top ten: %1").arg(changes.join(separator));
    // The changes are left out where they do not fit; the screen reader
    // and the tooltip have them all the same.
    showNote(brief, full);
}

void Window1::showNote(const QString &brief, const QString &full)
{
    const bool fits = AssistedNote->fontMetrics().boundingRect(full).width() <= AssistedNote->width();
    AssistedNote->setText(fits ? full : brief);
    AssistedNote->setToolTip(full);
    ui::describe(AssistedNote, QString(), full);
    AssistedNote->show();
}

void Window1::showPracticeNote(const practice::Plan &plan)
{
    static constexpr std::array discs{QT_TR_NOOP("black discs"), QT_TR_NOOP("blue discs"), QT_TR_NOOP("green discs"),
                                      QT_TR_NOOP("yellow discs"), QT_TR_NOOP("red discs")};
    static constexpr std::array areas{QT_TR_NOOP("top left"),    QT_TR_NOOP("top"),    QT_TR_NOOP("top right"),
                                      QT_TR_NOOP("left"),        QT_TR_NOOP("centre"), QT_TR_NOOP("right"),
                                      QT_TR_NOOP("bottom left"), QT_TR_NOOP("bottom"), QT_TR_NOOP("bottom right")};
    const QString where
        = plan.area ? tr(areas[plan.area->row * insight::AreaSplit + plan.area->column]) : tr("whole field");
    //: Above the play field; %1 the discs it has more of, %2 where on the field they start
    const QString full = plan.fromHistory
        ? tr("Practice round, not for the top ten: %1, %2").arg(tr(discs[plan.weakSize]), where)
        //: As "Practice round, not for the top ten: %1, %2" when the rounds played could not be read
        : tr("Practice round, not for the top ten: %1, %2 (the history could not be read)")
              .arg(tr(discs[plan.weakSize]), where);
    showNote(tr("Practice round, not for the top ten"), full);
}

void Window1::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("SoundSoundOff"), [this] { return _SoundSoundOff_Action(); });
    AddMenuHandler(QStringLiteral("SoundSoundOn"), [this] { return _SoundSoundOn_Action(); });
    AddMenuHandler(QStringLiteral("FilePause"), [this] { return _FilePause_Action(); });
    AddMenuHandler(QStringLiteral("FilePractice"), [this] {
        practiceWeakSpot(selectedSpeed());
        return true;
    });
    // Qt ticks a checkable item by itself when it is chosen; the ticks are
    // set from the flag again before the menu shows.
    connect(MenuBar1::instance(), &ui::MenuBar::enableMenuItems, this, [this] {
        setSoundMarks(SoundFlag);
        setPauseMark();
    });
    // The Pause item follows the round, which runs exactly while Start is
    // disabled.
    MyStart->installEventFilter(this);
    setPauseMark();
}

void Window1::Event_Open()
{
    QRect stored(prefModule::Window1Left, prefModule::Window1Top, width(), height());
    if (!titleBarReachable(stored)) stored.moveTo(prefModule::DefaultLeft, prefModule::DefaultTop);
    setTop(stored.top());
    setLeft(stored.left());

    if (ui::textEquals(prefModule::MySpeed, u"Fast"))
        selectSpeed(RadioButton3);
    else if (ui::textEquals(prefModule::MySpeed, u"Medium"))
        selectSpeed(RadioButton2);
    else
        selectSpeed(RadioButton1);

    setSoundMarks(SoundFlag);
    Initialize();
}

void Window1::selectSpeed(QRadioButton *button)
{
    // Selecting the button that is already selected still sets its speed,
    // so the movement period always matches the selected button.
    if (button->isChecked())
        setSpeed(button == RadioButton3 ? Speed::Fast : button == RadioButton2 ? Speed::Medium : Speed::Slow);
    else
        button->setChecked(true);
}

void Window1::Event_Close()
{
    // Where the platform cannot tell the window where it is, the position
    // read at start-up is kept rather than overwritten with a made-up one.
    if (ui::platformPlacesWindows())
        prefModule::savePrefs(top(), left());
    else
        prefModule::savePrefs(prefModule::Window1Top, prefModule::Window1Left);
    QCoreApplication::quit();
}

void Window1::Event_Minimize()
{
    if (GameScores *scores = GameScores::existing()) scores->Close();
}

void Window1::changeEvent(QEvent *event)
{
    ui::Window::changeEvent(event);
    if (!m_comfort.autoPause) return;
    const bool lostKeyboard = event->type() == QEvent::ActivationChange && !isActiveWindow();
    const bool minimised = event->type() == QEvent::WindowStateChange && isMinimized();
    if (lostKeyboard || minimised) setPaused(true);
}

void Window1::setComfortSettings(const comfort::ComfortSettings &settings)
{
    m_comfort = settings;
    for (MyBall *ball : MyBall1)
        ball->update();
    showRoundSettings();
}

void Window1::Initialize()
{
    AssignSizes();
    AssignPoints();
    AssignSpeeds();
}

void Window1::AssignSizes()
{
    for (int i = 0; i < TargetCount; ++i)
        MyBall1[i]->setFixedHeight(TargetGroups[MyBall1[i]->group()].size);
    for (int i = 0; i < TargetCount; ++i)
        MyBall1[i]->setFixedWidth(TargetGroups[MyBall1[i]->group()].size);
}

void Window1::AssignPoints()
{
    for (int i = 0; i < TargetCount; ++i)
        MyBall1[i]->Points = TargetGroups[MyBall1[i]->group()].points;
}

void Window1::AssignSpeeds()
{
    for (int i = 0; i < TargetCount; ++i)
        MyBall1[i]->XSpeed = TargetGroups[MyBall1[i]->group()].xSpeed;
    for (int i = 0; i < TargetCount; ++i)
        MyBall1[i]->YSpeed = TargetGroups[MyBall1[i]->group()].ySpeed;
}

void Window1::MakeBallsVisible()
{
    for (MyBall *ball : MyBall1)
        ball->setVisible(true);
}

void Window1::SetRandomStartupLocations()
{
    for (MyBall *ball : MyBall1) {
        const QRect band = startBand(ball);
        const int left = RHorizontal->InRange(band.left(), band.right());
        const int top = RVertical->InRange(band.top(), band.bottom());
        ball->move(left, top);
    }
}

QRect Window1::startBand(const MyBall *ball) const
{
    // A disc larger than the game's own keeps as far from the right and
    // bottom edges as the largest of those does.
    const auto farthest = [](int end, int side) { return std::min(end - 50, end - 30 - side); };
    const QRect field = Rectangle1->geometry();
    QRect band(QPoint(field.left() + 50, field.top() + 50),
               QPoint(farthest(field.left() + field.width(), ball->width()),
                      farthest(field.top() + field.height(), ball->height())));
    if (!m_practice || !m_practice->area || ball->group() != m_practice->weakSize) return band;
    // The discs a practice round aims at start wholly inside its area.
    const QRect area = practice::areaRect(*m_practice->area, field.width()).translated(field.topLeft());
    const QRect inArea = band & QRect(area.topLeft(), area.bottomRight() - QPoint(ball->width(), ball->height()));
    return inArea.isValid() ? inArea : band;
}

void Window1::MyStart_Action()
{
    m_practice.reset();
    beginRound();
}

void Window1::startPractice(const practice::Plan &plan)
{
    if (roundRunning()) return;
    m_practice = plan;
    beginRound();
}

void Window1::beginRound()
{
    if (SoundFlag) {
        if (ui::Sound *laser = Laser()) laser->Play();
    }
    // The settings chosen by now hold for the whole round.
    const comfort::ComfortSettings before = std::exchange(m_played, m_comfort);
    fitDiscs(m_practice ? practice::practiceGroups(m_practice->weakSize) : practice::designGroups(), before);
    MakeBallsVisible();
    SetRandomStartupLocations();
    m_tally.reset();
    m_movementHold->forget();
    m_clockHold->forget();
    Timer1->start();
    Timer2->start();
    M = 0;
    MyScore = 0;
    Score->setText(QStringLiteral("0"));
    Seconds = m_played.roundSeconds;
    m_secondsPlayed = 0;
    showClock();
    GroupBox1->setEnabled(false);
    NewHighScoreFlag = false;
    Bonus = 0;
    MyStart->setEnabled(false);
    MyStop->setEnabled(true);
    MyStop->setDefault(true);
    MyStart->setDefault(false);
}

void Window1::practiceWeakSpot(Speed speed)
{
    if (roundRunning() || m_planAsked) return;
    m_planAsked = true;
    history::Keeper::instance().readRecentRounds(
        speed, practice::PlanRounds, this,
        [this, speed](const history::RecentRounds &recent) { practiseFrom(speed, recent); });
}

void Window1::practiseFrom(Speed speed, const history::RecentRounds &recent)
{
    m_planAsked = false;
    // Start may have been pressed meanwhile: that round goes on.
    if (roundRunning()) return;
    selectSpeed(speed == Speed::Fast ? RadioButton3 : speed == Speed::Medium ? RadioButton2 : RadioButton1);
    startPractice(planOf(recent));
}

void Window1::fitDiscs(const std::array<int, TargetCount> &groups, const comfort::ComfortSettings &before)
{
    const bool rescaled
        = before.discSizePercent != m_played.discSizePercent || before.discSpeedPercent != m_played.discSpeedPercent;
    std::array<int, insight::SizeCount> seen{};
    for (MyBall *ball : MyBall1) {
        const int group = groups[ball->Index()];
        // The history knows a disc's group by its number: number / 4.
        m_discNumbers[ball->Index()] = group * progress::TargetsPerColour + seen[group]++ % progress::TargetsPerColour;
        const bool regrouped = ball->group() != group;
        if (!regrouped && !rescaled) continue;
        const TargetGroup &design = TargetGroups[group];
        if (regrouped) {
            ball->setGroup(group);
            ball->FillColor = QColor::fromRgb(design.rgb);
            ball->Points = design.points;
            ball->update();
        }
        const int side = comfort::discSide(design.size, m_played);
        ball->setFixedSize(side, side);
        ball->XSpeed = comfort::discStep(design.xSpeed, ball->XSpeed, m_played);
        ball->YSpeed = comfort::discStep(design.ySpeed, ball->YSpeed, m_played);
        describeDisc(ball);
    }
}

void Window1::MyStop_Action()
{
    setPaused(false);
    m_movementHold->forget();
    m_clockHold->forget();
    Timer1->stop();
    Timer2->stop();
    GroupBox1->setEnabled(true);
    NewHighScoreFlag = false;
    Bonus = 0;
    MyStop->setEnabled(false);
    MyStop->setDefault(false);
    MyStart->setEnabled(true);
    MyStart->setDefault(true);
    MyStart->setFocus();
}

void Window1::Timer1_Action()
{
    for (MyBall *ball : MyBall1)
        ball->Move();
}

void Window1::Timer2_Action()
{
    ++m_secondsPlayed;
    // An untimed round counts the seconds up and ends with the field clear.
    if (m_played.roundSeconds == comfort::Untimed) {
        showClock();
        return;
    }
    --Seconds;
    showClock();
    Time->repaint();
    if (Seconds != 0) return;
    m_movementHold->forget();
    Timer1->stop();
    Timer2->stop();
    if (SoundFlag) speak(QT_TR_NOOP("Game over!"));
    GroupBox1->setEnabled(true);
    MyStop->setDefault(false);
    MyStop->setEnabled(false);
    MyStart->setEnabled(true);
    MyStart->setDefault(true);
    finishRound();
}

void Window1::ClearField()
{
    // The hidden discs go on moving: only the clock stops, also where it
    // was still to go on after a pause.
    m_clockHold->forget();
    Timer2->stop();
    repaint();
    Bonus = Seconds * speedFactors(selectedSpeed()).bonus;
    MyScore += Bonus;
    showScore();
    if (SoundFlag) speak(QT_TR_NOOP("Nice game!"));
    GroupBox1->setEnabled(true);
    MyStart->setEnabled(true);
    MyStart->setDefault(true);
    MyStop->setDefault(false);
}

void Window1::finishRound()
{
    recordRound();
    // An assisted or practice round is the player's own: the shared table
    // stays fair.
    if (m_played.assisted() || m_practice) return;
    CheckScore();
    if (!NewHighScoreFlag) return;
    // The name entry takes the keyboard, so that typing and Return go to it.
    Congratulations *entry = Congratulations::showAt(QPoint(left() + width() + 40, top() + 20));
    entry->recordRound(MyScore, Bonus, speedWord(selectedSpeed()));
    entry->NameField->setFocus(Qt::ActiveWindowFocusReason);
}

void Window1::recordRound()
{
    progress::RoundRecord record = m_tally.record();
    record.ended = QDateTime::currentDateTime();
    record.speed = selectedSpeed();
    record.end = M == TargetCount ? progress::RoundEnd::Cleared : progress::RoundEnd::Clock;
    record.score = MyScore;
    record.bonus = Bonus;
    record.seconds = m_secondsPlayed;
    history::RoundSettings settings;
    settings.discSizePercent = m_played.discSizePercent;
    settings.discSpeedPercent = m_played.discSpeedPercent;
    settings.roundSeconds = m_played.roundSeconds;
    settings.missesFree = m_played.missesFree;
    settings.colourSafe = m_comfort.colourSafe;
    settings.practice = m_practice.has_value();
    // Stored on the history's own thread: the round's end never waits for
    // the disk, and a database that refuses it costs this record only.
    m_lastRoundClicks = m_tally.clicks();
    history::Keeper::instance().store(record, m_lastRoundClicks, settings);
    Q_EMIT roundRecorded();
}

void Window1::CheckScore()
{
    // The table comes up beside the window without taking the keyboard, so
    // that Return still presses Start; a name entry that follows takes it.
    GameScores *scores = GameScores::existing();
    if (!scores) scores = GameScores::showAt(QPoint(left() + width() + 20, top()), ui::Window::Focus::Leave);
    const double tenth = ui::Val(scores->cellText(9, 1));
    if (tenth < MyScore) NewHighScoreFlag = true;
}

void Window1::RadioButton1_Action()
{
    setSpeed(Speed::Slow);
}

void Window1::RadioButton2_Action()
{
    setSpeed(Speed::Medium);
}

void Window1::RadioButton3_Action()
{
    setSpeed(Speed::Fast);
}

void Window1::setSpeed(Speed speed)
{
    Timer1->setInterval(movementPeriod(speed));
    prefModule::MySpeed = speedWord(speed);
}

bool Window1::_SoundSoundOff_Action()
{
    setSoundMarks(false);
    SoundFlag = false;
    return true;
}

bool Window1::_SoundSoundOn_Action()
{
    setSoundMarks(true);
    SoundFlag = true;
    return true;
}

bool Window1::_FilePause_Action()
{
    setPaused(!m_paused);
    setPauseMark();
    return true;
}

void Window1::setPaused(bool paused)
{
    if (paused == m_paused || (paused && !roundRunning())) return;
    m_paused = paused;
    if (paused) {
        m_movementHold->hold();
        m_clockHold->hold();
        m_tally.pause();
    } else {
        m_tally.resume();
        m_movementHold->release();
        m_clockHold->release();
    }
    coverField(paused);
    setPauseMark();
    Q_EMIT pausedChanged(paused);
}

void Window1::coverField(bool covered)
{
    if (covered) {
        m_coveredBalls.clear();
        for (MyBall *ball : MyBall1) {
            if (ball->isHidden()) continue;
            m_coveredBalls << ball;
            ball->hide();
        }
    } else {
        for (MyBall *ball : std::as_const(m_coveredBalls))
            ball->show();
        m_coveredBalls.clear();
    }
    PauseNotice->setVisible(covered);
    PauseHint->setVisible(covered);
    // Screen readers are told at once that the round stands still or goes on.
    setAccessibleName(windowName(covered));
    Rectangle1->setAccessibleDescription(fieldDescription(covered));
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent described(Rectangle1, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void Window1::setPauseMark()
{
    QAction *item = MenuBar1::instance()->Child(QStringLiteral("FilePause"));
    item->setEnabled(roundRunning());
    item->setChecked(m_paused);
    MenuBar1::instance()->Child(QStringLiteral("FilePractice"))->setEnabled(!roundRunning());
}

void Window1::setSoundMarks(bool on)
{
    MenuBar1 *bar = MenuBar1::instance();
    bar->Child(QStringLiteral("SoundSoundOn"))->setChecked(on);
    bar->Child(QStringLiteral("SoundSoundOff"))->setChecked(!on);
}

Speed Window1::selectedSpeed() const
{
    if (RadioButton1->isChecked()) return Speed::Slow;
    if (RadioButton2->isChecked()) return Speed::Medium;
    if (RadioButton3->isChecked()) return Speed::Fast;
    return Speed::None;
}

bool Window1::roundRunning() const
{
    return !MyStart->isEnabled();
}

void Window1::showScore()
{
    Score->setText(Str(MyScore));
}

void Window1::showClock()
{
    const bool untimed = m_played.roundSeconds == comfort::Untimed;
    const QString shown = Str(untimed ? m_secondsPlayed : Seconds);
    // An untimed round past 999 seconds takes a smaller type to stay whole.
    QFont font = ui::designFont(u"Helvetica Neue"_s, 30, true);
    while (QFontMetrics(font).boundingRect(shown).width() > Time->width() && font.pixelSize() > 10)
        font.setPixelSize(font.pixelSize() - 2);
    if (Time->font() != font) Time->setFont(font);
    Time->setText(shown);
}

void Window1::MyBall1_MouseDown(MyBall *T, QPoint at)
{
    if (!roundRunning() || m_paused || T->isHidden()) return;
    T->setVisible(false);
    if (SoundFlag) {
        if (ui::Sound *laser = Laser()) laser->Play();
    }
    MyScore += T->Points * speedFactors(selectedSpeed()).hit;
    showScore();
    m_tally.hit(T->group(), progress::aimedPress(fieldPoint(T->pos() + at), discAt(T)));
    ++M;
    if (M == TargetCount) ClearField();
    if (GroupBox1->isEnabled()) finishRound();
}

bool Window1::Event_MouseDown(int x, int y)
{
    if (!roundRunning()) return true;
    // A paused round costs nothing: the player cannot see the discs.
    if (m_paused) return false;
    if (!m_played.missesFree) MyScore -= MissCharge;
    // Aimed at the nearest disc still in play: the miss counts against its size.
    std::array<progress::DiscAt, TargetCount> discs;
    std::transform(MyBall1.cbegin(), MyBall1.cend(), discs.begin(),
                   [this](const MyBall *ball) { return discAt(ball); });
    const QPoint press = fieldPoint(QPoint(x, y));
    m_tally.miss(progress::aimedPress(press, progress::nearestVisibleDisc(press, discs)));
    showScore();
    return false;
}

QPoint Window1::fieldPoint(QPoint inContent) const
{
    return inContent - Rectangle1->pos();
}

progress::DiscAt Window1::discAt(const MyBall *ball) const
{
    const QRectF box(ball->geometry().translated(-Rectangle1->pos()));
    return {m_discNumbers[ball->Index()], box.center(), ball->width(), !ball->isHidden(),
            QPoint(ball->XSpeed, ball->YSpeed)};
}

bool Window1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MyStart && event->type() == QEvent::EnabledChange) {
        setPauseMark();
        showRoundSettings();
    }
    // A quick second press reaches the window as a double-click: it is a
    // shot all the same. (A disc gets it as a press from QWidget.)
    const bool pressed = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched == content() && pressed) {
        const auto *press = static_cast<QMouseEvent *>(event);
        // Only the primary button shoots: any other press is nothing, wherever it lands.
        if (press->button() != Qt::LeftButton) return true;
        return routeContentPress(press->position().toPoint());
    }
    return ui::Window::eventFilter(watched, event);
}

// A press that no control kept: on the disc of a target lying beneath the
// corner of another it is that target's hit; on a (disabled) button it is
// nothing; anywhere else it reaches the window's own handler.
bool Window1::routeContentPress(QPoint pos)
{
    for (auto it = MyBall1.rbegin(); it != MyBall1.rend(); ++it) {
        MyBall *ball = *it;
        if (!ball->isHidden() && ball->geometry().contains(pos) && ball->containsPoint(QPointF(pos - ball->pos()))) {
            ball->Event_MouseDown(pos.x() - ball->x(), pos.y() - ball->y());
            return true;
        }
    }
    if (qobject_cast<QAbstractButton *>(content()->childAt(pos))) return true;
    Event_MouseDown(pos.x(), pos.y());
    return true;
}
