// Congratulations: the name entry for a round that made the top ten.
#include "scores/congratulations.h"

#include "shell/module1.h"
#include "scores/gamescores.h"
#include "scores/scoretable.h"
#include "ui/controls.h"
#include "ui/text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using namespace scores;

namespace {

// The design's face may be missing here and its stand-in wider: a text
// that would be cut off by its fixed-size label gets a smaller size instead.
void shrinkToFit(QLabel *label)
{
    QFont font = label->font();
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

} // namespace

Congratulations::Congratulations()
    : ui::Window(ContentSize.width(), ContentSize.height())
{
    setObjectName(u"Congratulations"_s);
    setWindowTitle(tr("Congratulations!"));
    layOut();
}

Congratulations::~Congratulations() = default;

void Congratulations::layOut()
{
    const QFont bold = ui::designFont(u"Arial"_s, 12, true);
    //: The heading of the window where a player of a top-ten round types a name. Two spaces separate its two sentences
    StaticText1 = ui::makeLabel(content(), "StaticText1", tr("Congratulations!  Your score is in the top ten."),
                                {20, 20, 277, 20}, bold, Qt::AlignCenter);
    shrinkToFit(StaticText1);
    StaticText2 = ui::makeLabel(content(), "StaticText2", tr("Name:"), {40, 55, 47, 20}, bold,
                                Qt::AlignLeft | Qt::AlignVCenter);
    shrinkToFit(StaticText2);

    NameField = new QLineEdit(content());
    NameField->setObjectName(u"NameField"_s);
    NameField->setGeometry(86, 55, 100, 22);
    NameField->setFont(ui::designFont(u"Arial"_s, 12));
    // Up to ten letters or digits of any script.
    NameField->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[\\p{L}\\p{N}]{0,10}"_s), NameField));

    StaticText2->setBuddy(NameField);

    //: Button that records the typed name with the score
    Enter = ui::makeButton(content(), "Enter", tr("Enter"), {217, 55, 80, 20}, bold);
    Enter->setEnabled(false);

    setTabOrder(NameField, Enter);
    describeControls();

    connect(NameField, &QLineEdit::textChanged, this, &Congratulations::NameField_TextChange);
    connect(Enter, &QPushButton::clicked, this, &Congratulations::Enter_Action);
}

void Congratulations::describeControls()
{
    ui::describe(this, tr("Congratulations"), tr("Records your name with a score that made the top ten"));
    ui::describe(StaticText1, QString(), tr("The round's score made the high scores table"));
    ui::describe(StaticText2, QString(), tr("Caption of the name field"));
    ui::describe(NameField, tr("Name"), tr("Type the name to record with your score: up to ten letters or digits"));
    ui::describe(Enter, QString(), tr("Records your name and score in the high scores table"));
}

void Congratulations::recordRound(std::int32_t score, std::int32_t bonus, const QString &speed)
{
    m_round = Round{score, bonus, speed};
}

void Congratulations::Event_Open()
{
    NameField->setText(Module1::Name);
    NameField->update();
}

void Congratulations::NameField_TextChange()
{
    const bool named = !NameField->text().isEmpty();
    Enter->setEnabled(named);
    Enter->setDefault(named);
}

// The round given by recordRound; without one, what the game holds now.
Congratulations::Round Congratulations::roundToRecord() const
{
    return m_round.value_or(Round{Module1::MyScore, Module1::Bonus, QString()});
}

bool Congratulations::mayCover(const ui::Window &other) const
{
    return qobject_cast<const GameScores *>(&other) != nullptr;
}

void Congratulations::Enter_Action()
{
    const Round round = roundToRecord();
    m_round.reset();
    Module1::Name = NameField->text();
    hide();

    GameScores *scores = GameScores::instance();
    const int row = scores->addRow(Module1::Name);
    scores->setCell(row, ScoreColumn, ui::Str(round.score));
    scores->setCell(row, BonusColumn, ui::Str(round.bonus));
    scores->setCell(row, SpeedColumn, round.speed);
    sortScores();

    // The table comes to the front; the keyboard goes back to the main
    // window, so that Return starts the next round.
    ui::Window *main = mainWindow();
    if (main) {
        GameScores::showAt(QPoint(main->left() + main->width() + 20, main->top()), Focus::Leave);
        main->activateWindow();
    } else {
        scores->bringToFront(Focus::Leave);
    }
    scores->saveScores();
    scores->HighScores->removeRow(TableRows);
}

void Congratulations::sortScores()
{
    GameScores *scores = GameScores::instance();
    ScoreRows rows = scores->rows();
    sortScoreRows(rows);
    scores->setRows(rows);
}
