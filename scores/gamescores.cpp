// GameScores: the high scores window.
#include "scores/gamescores.h"

#include "speed/speed.h"
#include "scores/nameeditdelegate.h"
#include "ui/controls.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using namespace scores;

namespace {

// Ten rows of this height fit under the heading without a scroll bar.
constexpr int RowHeight = 14;

// The letters that reach highest and lowest: marks over capitals, and
// descenders.
constexpr char16_t TallestLetters[] = u"ÅÉŚÖÇgjpy";

// The type of the rows: the table's, a pixel smaller at a time until a line
// of it, with every mark over a capital and every descender, fits in `room`
// pixels. The table's 12 pixels would need 15 for "Ś" over "g", more than
// each of the ten rows under the heading has, and cut the marks off names
// like Élodie and words like "Średnio".
QFont rowFont(QFont font, int room)
{
    while (font.pixelSize() > 1) {
        const QFontMetrics metrics(font);
        if (metrics.height() <= room && metrics.tightBoundingRect(QString::fromUtf16(TallestLetters)).height() <= room)
            break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// No cell is wide enough to show more characters than this.
constexpr qsizetype ShownLength = 200;

// A cell holds its whole text, which is what the file gets back, but shows
// at most ShownLength characters: a score file with a name of megabytes
// otherwise froze the window for seconds at every repaint.
// A Speed cell holds the file's English word and shows it in the player's
// language.
class ScoreCell final : public QTableWidgetItem {
public:
    ScoreCell(const QString &text, int column)
        : QTableWidgetItem(text, UserType)
        , m_speed(column == SpeedColumn)
    {
    }

    QVariant data(int role) const override
    {
        QVariant value = QTableWidgetItem::data(role);
        if (role != Qt::DisplayRole) return value;
        const QString text = m_speed ? shownSpeedWord(value.toString()) : value.toString();
        return text.size() <= ShownLength ? QVariant(text) : QVariant(QString(text.left(ShownLength - 1) + u'\u2026'));
    }

private:
    bool m_speed = false;
};

} // namespace

GameScores::GameScores()
    : ui::Window(ContentSize.width(), ContentSize.height())
{
    setObjectName(u"GameScores"_s);
    setWindowTitle(tr("Tarvolen High Scores"));
    layOut();
}

GameScores::~GameScores() = default;

void GameScores::layOut()
{
    HighScores = new QTableWidget(0, TableColumns, content());
    HighScores->setObjectName(u"HighScores"_s);
    HighScores->setGeometry(20, 20, 353, 158);
    HighScores->setFont(ui::designFont(u"Arial"_s, 12));
    HighScores->setHorizontalHeaderLabels({
        //: Heading of the high scores column of the players' names
        tr("Name"),
        //: Heading of the high scores column of the points of a round
        tr("Score"),
        //: Heading of the high scores column of the bonus points for the seconds left
        tr("Bonus"),
        //: Heading of the high scores column of the speed a round was played at
        tr("Speed"),
    });
    HighScores->verticalHeader()->hide();
    HighScores->setShowGrid(true);
    HighScores->setGridStyle(Qt::SolidLine);
    HighScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HighScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HighScores->setSelectionBehavior(QAbstractItemView::SelectRows);
    HighScores->setSelectionMode(QAbstractItemView::SingleSelection);
    HighScores->setDragDropMode(QAbstractItemView::NoDragDrop);
    // Tab goes on to Clear Scores rather than from cell to cell, so the
    // keyboard can leave the table; the arrow keys move between the cells.
    HighScores->setTabKeyNavigation(false);
    HighScores->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                | QAbstractItemView::EditKeyPressed);
    HighScores->horizontalHeader()->setSectionsMovable(false);
    HighScores->horizontalHeader()->setSectionsClickable(false);
    fitColumnsAndRows();

    auto *names = new NameEditDelegate(HighScores);
    HighScores->setItemDelegateForColumn(NameColumn, names);
    connect(names, &NameEditDelegate::nameEdited, this, &GameScores::HighScores_CellTextChange);

    ClearScores = ui::makeButton(content(), "ClearScores", tr("Clear Scores"), {146, 193, 100, 20},
                                 ui::designFont(u"Arial"_s, 12, true));
    connect(ClearScores, &QPushButton::clicked, this, &GameScores::ClearScores_Action);

    setTabOrder(HighScores, ClearScores);
    describeControls();
}

void GameScores::describeControls()
{
    ui::describe(this, tr("Tarvolen High Scores"), tr("The ten best rounds played, best first"));
    ui::describe(HighScores, tr("High scores"),
                 tr("The ten best rounds: name, score, bonus and speed; a name can be corrected in place"));
    ui::describe(ClearScores, QString(), tr("Empties the table of high scores, after asking once"));
}

// Column widths of 40, 20, 20 and 20 % of the table, and rows that share
// what the heading leaves of its height.
void GameScores::fitColumnsAndRows()
{
    const int frame = 2 * HighScores->frameWidth();
    const int inner = HighScores->width() - frame;
    QHeaderView *columns = HighScores->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setMinimumSectionSize(0);
    // The last column takes what rounding left over.
    const int share = inner * 20 / 100;
    const int widths[TableColumns] = {inner * 40 / 100, share, share, inner - inner * 40 / 100 - 2 * share};
    for (int column = 0; column < TableColumns; ++column)
        columns->resizeSection(column, widths[column]);

    QHeaderView *rowHeader = HighScores->verticalHeader();
    rowHeader->setSectionResizeMode(QHeaderView::Fixed);
    rowHeader->setMinimumSectionSize(0);
    rowHeader->setDefaultSectionSize(RowHeight);
    columns->setFixedHeight(HighScores->height() - frame - TableRows * RowHeight);
    // The heading keeps the table's type; the rows take what fits them,
    // less the grid line under each.
    m_rowFont = rowFont(HighScores->font(), RowHeight - (HighScores->showGrid() ? 1 : 0));
}

void GameScores::Event_Open()
{
    if (const ui::Window *main = mainWindow()) placeAt(QPoint(main->left() + main->width() + 20, main->top()));
    m_columnAlignment.fill(Qt::AlignCenter);
    m_columnEditable[NameColumn] = true;
    getScores();
}

QString GameScores::cellText(int row, int column) const
{
    const QTableWidgetItem *item = HighScores->item(row, column);
    return item ? item->data(Qt::EditRole).toString() : QString();
}

void GameScores::setCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= HighScores->rowCount() || column < 0 || column >= TableColumns) return;
    auto *item = new ScoreCell(text, column);
    item->setTextAlignment(m_columnAlignment[column]);
    item->setFont(m_rowFont);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (m_columnEditable[column]) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    HighScores->setItem(row, column, item);
}

int GameScores::addRow(const QString &name)
{
    const int row = HighScores->rowCount();
    HighScores->insertRow(row);
    for (int column = 0; column < TableColumns; ++column)
        setCell(row, column, column == NameColumn ? name : QString());
    return row;
}

ScoreRows GameScores::rows() const
{
    ScoreRows all;
    for (int row = 0; row < HighScores->rowCount(); ++row) {
        ScoreRow cells;
        for (int column = 0; column < TableColumns; ++column)
            cells[column] = cellText(row, column);
        all << cells;
    }
    return all;
}

void GameScores::setRows(const ScoreRows &rows)
{
    for (int row = 0; row < int(rows.size()); ++row) {
        for (int column = 0; column < TableColumns; ++column)
            setCell(row, column, rows[row][column]);
    }
}

void GameScores::getScores()
{
    const ScoreRows loaded = loadScoreFile(scoreFilePath());
    HighScores->setRowCount(int(loaded.size()));
    setRows(loaded);
}

void GameScores::saveScores()
{
    // A save that fails leaves the old file whole; the table keeps what the
    // player sees, and the next change tries again.
    saveScoreFile(scoreFilePath(), rows());
}

void GameScores::HighScores_CellTextChange(int, int)
{
    saveScores();
}

void GameScores::ClearScores_Action()
{
    QMessageBox box(QMessageBox::Warning, QString(), tr("Last chance - I'm going to clear the scores!"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(u"MsgBox"_s);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    // The box has no title; a screen reader still says what it is about.
    ui::describe(&box, tr("Clear the high scores"), tr("Asks once before every high score is cleared"));
    ui::describe(box.button(QMessageBox::Ok), QString(), tr("Clears all ten high scores"));
    ui::describe(box.button(QMessageBox::Cancel), QString(), tr("Keeps the high scores as they are"));
    if (box.exec() != QMessageBox::Ok) return;
    setRows(ScoreRows(TableRows, clearedRow()));
    saveScores();
}
