// The high scores window: its table and button, the file behind it, the
// player's name edits and Clear Scores.
#include "shell/module1.h"
#include "scores/gamescores.h"
#include "scores/scoretable.h"
#include "tests/support/freshgame.h"
#include "tests/support/messagebox.h"
#include "tests/scores/scorefiles.h"
#include "tests/support/unwritablefolder.h"
#include "tests/support/windows.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace scorefiles;

// Each slot is a Qt Test case run in declaration order, with init before and cleanup after every
// one; each _data slot feeds rows to the case of the same name.
class TestGameScores : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void window();
    void table();
    void firstOpeningMakesThePlaceholderFile();
    void openingShowsTheFileAndWritesNothing();
    void cellsSetByCodeAreNotSaved();
    void editedNameIsSavedAtOnce_data();
    void editedNameIsSavedAtOnce();
    void clearScores_data();
    void clearScores();
    void failedSaveKeepsFileAndTable();
};

void TestGameScores::init()
{
    // Clears the game state and deletes the score file, so every case opens the window against no
    // file unless it writes one first; firstOpeningMakesThePlaceholderFile depends on that missing
    // file.
    freshgame::clear();
    QFile::remove(scores::scoreFilePath());
}

void TestGameScores::cleanup()
{
    // Closes the window only when one is open, so cases that never opened it or already closed it
    // pass; the check after it fails if any top-level window outlives the case.
    if (GameScores *w = GameScores::existing()) w->Close();
    VERIFY_NO_WINDOW_LEFT();
}

void TestGameScores::window()
{
    GameScores *w = GameScores::instance();
    QVERIFY(w->isVisible());
    QCOMPARE(w->objectName(), u"GameScores"_s);
    QCOMPARE(w->windowTitle(), u"Tarvolen High Scores"_s);
    QCOMPARE(w->findChild<QWidget *>(u"content"_s)->size(), QSize(393, 233));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!w->isModal());

    auto *clear = w->findChild<QPushButton *>(u"ClearScores"_s);
    // The widget found by object name must be the same object as the public member that the other
    // cases click.
    QCOMPARE(clear, w->ClearScores);
    QCOMPARE(clear->geometry(), QRect(146, 193, 100, 20));
    QCOMPARE(clear->text(), u"Clear Scores"_s);
    QVERIFY(clear->font().bold());
    QCOMPARE(clear->font().pixelSize(), 12);
    QVERIFY(clear->isEnabled());
    QVERIFY(!clear->isDefault());
}

void TestGameScores::table()
{
    GameScores *w = GameScores::instance();
    QTableWidget *t = w->findChild<QTableWidget *>(u"HighScores"_s);
    QCOMPARE(t, w->HighScores);
    QCOMPARE(t->geometry(), QRect(20, 20, 353, 158));
    QCOMPARE(t->columnCount(), 4);
    QCOMPARE(t->rowCount(), 10);
    const QStringList headings{u"Name"_s, u"Score"_s, u"Bonus"_s, u"Speed"_s};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(t->horizontalHeaderItem(c)->text(), headings[c]);
    QCOMPARE(t->font().pixelSize(), 12);
    QVERIFY(t->showGrid());
    QCOMPARE(t->gridStyle(), Qt::SolidLine);
    QCOMPARE(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(t->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(t->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(t->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QVERIFY(!t->horizontalHeader()->sectionsMovable());

    // 40, 20, 20 and 20 % of the 351 px inside the 353 px table's frame;
    // the last column takes what rounding leaves.
    const int inner = t->viewport()->width();
    // The viewport is the table width less the frame on both sides; with the next check this pins
    // the frame at 1 pixel.
    QCOMPARE(inner, 353 - 2 * t->frameWidth());
    QCOMPARE(inner, 351);
    // 351 × 0.4 = 140.4 gives 140, 351 × 0.2 = 70.2 gives 70 for Score and for Bonus, and Speed
    // gets 351 − 140 − 70 − 70 = 71.
    const int widths[] = {140, 70, 70, 71};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(t->columnWidth(c), widths[c]);
    // All ten rows show without scrolling.
    QVERIFY(t->rowViewportPosition(9) + t->rowHeight(9) <= t->viewport()->height());
    // Rows are at least as tall as the 12-pixel font checked above.
    QVERIFY(t->rowHeight(0) >= 12);

    // Every cell centred; only the names can be edited in place.
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 4; ++c) {
            const QTableWidgetItem *item = t->item(r, c);
            QVERIFY(item);
            QCOMPARE(Qt::Alignment(item->textAlignment()), Qt::Alignment(Qt::AlignCenter));
            // The editable flag is set in column 0 alone; score, bonus and speed cells cannot be
            // edited in place.
            QCOMPARE(bool(item->flags() & Qt::ItemIsEditable), c == 0);
        }
    }
}

void TestGameScores::firstOpeningMakesThePlaceholderFile()
{
    GameScores *w = GameScores::instance();
    // Merely getting the window writes the placeholder file when none exists.
    QCOMPARE(readScoreFile(), PlaceholderFile);
    QCOMPARE(w->HighScores->rowCount(), 10);
    for (int r = 0; r < 10; ++r)
        QCOMPARE(w->rows()[r], scores::placeholderRow());
    // The last row's score reads "0", the score field of the placeholder row.
    QCOMPARE(w->cellText(9, 1), u"0"_s);
    // Asking for row 10, one past the last, returns a null string rather than failing.
    QCOMPARE(w->cellText(10, 1), QString()); // no such row
    // A second reference neither reloads nor grows the table.
    QCOMPARE(GameScores::instance(), w);
    QCOMPARE(w->HighScores->rowCount(), 10);
}

void TestGameScores::openingShowsTheFileAndWritesNothing()
{
    // Two full rows, one carrying a fifth field, then a line with no TAB; the fifth field is
    // dropped, the tabless line becomes only a name, and rows 3 to 9 are empty rows rather than
    // placeholders because the file exists.
    const QByteArray file = "Zo\xc3\xab\t1200\t300\tFast\nBo\t900\t0\tSlow\tsurplus\nno tabs here\n";
    writeScoreFile(file);
    GameScores *w = GameScores::instance();
    QCOMPARE(w->rows().size(), 10);
    QCOMPARE(w->rows()[0], (scores::ScoreRow{u"Zoë"_s, u"1200"_s, u"300"_s, u"Fast"_s}));
    QCOMPARE(w->rows()[1], (scores::ScoreRow{u"Bo"_s, u"900"_s, u"0"_s, u"Slow"_s}));
    QCOMPARE(w->rows()[2], (scores::ScoreRow{u"no tabs here"_s, {}, {}, {}}));
    QCOMPARE(w->rows()[9], scores::ScoreRow{});
    // Opening leaves an existing file byte for byte as it was, even with a surplus field and a
    // short line.
    QCOMPARE(readScoreFile(), file);
}

void TestGameScores::cellsSetByCodeAreNotSaved()
{
    writeScoreFile(tenEntries());
    GameScores *w = GameScores::instance();
    // Regression: cells set from code must not run the save meant for edits.
    w->setCell(0, 0, u"Code"_s);
    w->setRows(scores::ScoreRows(10, scores::clearedRow()));
    w->addRow(u"Extra"_s);
    // None of setCell, setRows or addRow writes the file.
    QCOMPARE(readScoreFile(), tenEntries());
}

void TestGameScores::editedNameIsSavedAtOnce_data()
{
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("stored");

    QTest::newRow("typed") << false << u"Bob"_s << u"Bob"_s;
    QTest::newRow("typed, any letters") << false << u"Åsa"_s << u"Åsa"_s;
    QTest::newRow("pasted TAB becomes a space") << true << u"Ann\tLee"_s << u"Ann Lee"_s;
    // CR and both LFs each become a space, so "Ann\r\nLee\n" is stored as "Ann  Lee ", two spaces
    // in the middle and one at the end.
    QTest::newRow("pasted line breaks become spaces") << true << u"Ann\r\nLee\n"_s << u"Ann  Lee "_s;
}

void TestGameScores::editedNameIsSavedAtOnce()
{
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, stored);

    writeScoreFile(tenEntries());
    GameScores *w = GameScores::instance();
    QTableWidget *t = w->HighScores;
    t->editItem(t->item(2, 0));
    auto *editor = t->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    // Selecting all first makes the typed or pasted text replace the old name instead of joining
    // it.
    editor->selectAll();
    if (paste) {
        QApplication::clipboard()->setText(input);
        editor->paste();
    } else {
        for (QChar c : input)
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Saved while the editor is still open, without a line of its own.
    QVERIFY(editor->isVisible());
    QByteArray expected = tenEntries();
    // Only row 2's name changes; pairing it with "\t800" ties the replacement to that one line.
    expected.replace("P2\t800", QByteArray(stored.toUtf8() + "\t800"));
    QCOMPARE(readScoreFile(), expected);
    QCOMPARE(w->cellText(2, 0), stored);

    // Closed and opened again, the window reads the name back from the file.
    w->Close();
    // Delivers pending deferred deletions so the closed window is gone before instance() is asked
    // again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(GameScores::instance()->cellText(2, 0), stored);
}

void TestGameScores::clearScores_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("cleared");

    QTest::newRow("Cancel changes nothing") << QMessageBox::Cancel << false;
    QTest::newRow("OK clears table and file") << QMessageBox::Ok << true;
}

void TestGameScores::clearScores()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, cleared);

    writeScoreFile(tenEntries());
    GameScores *w = GameScores::instance();
    const scores::ScoreRows before = w->rows();
    // Answers the next message box with the given button and records its text, title, icon and
    // default and escape buttons for the checks below.
    const MessageBoxRecorder seen(answer);
    QTest::mouseClick(w->ClearScores, Qt::LeftButton);

    QVERIFY(seen.seen);
    QCOMPARE(seen.text, u"Last chance - I'm going to clear the scores!"_s);
    QCOMPARE(seen.title, QString());
    QCOMPARE(seen.icon, QMessageBox::Warning);
    // Cancel is both default and escape button, so Return or Esc leaves the scores as they were.
    QCOMPARE(seen.standardDefault, QMessageBox::Cancel);
    QCOMPARE(seen.standardEscape, QMessageBox::Cancel);

    QCOMPARE(w->HighScores->rowCount(), 10);
    // On OK all ten rows become cleared rows; on Cancel they match the rows read before the click.
    QCOMPARE(w->rows(), cleared ? scores::ScoreRows(10, scores::clearedRow()) : before);
    QCOMPARE(readScoreFile(), cleared ? ClearedFile : tenEntries());
}

void TestGameScores::failedSaveKeepsFileAndTable()
{
    writeScoreFile(tenEntries());
    GameScores *w = GameScores::instance();

    // The preferences folder moves under a regular file: nothing can be written.
    const QString goodPath = scores::scoreFilePath();
    // The helper moves XDG_CONFIG_HOME for its lifetime; the next check shows scoreFilePath()
    // follows that variable.
    const support::UnwritableFolder config("XDG_CONFIG_HOME");
    QVERIFY(config.isValid());
    QVERIFY(scores::scoreFilePath() != goodPath);

    const MessageBoxRecorder seen(QMessageBox::Ok);
    QTest::mouseClick(w->ClearScores, Qt::LeftButton);
    QVERIFY(seen.seen);
    // The table shows the cleared rows although the save could not be written.
    QCOMPARE(w->rows(), scores::ScoreRows(10, scores::clearedRow()));

    // The file at the path in use before the move still holds the ten entries.
    QFile old(goodPath);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), tenEntries());
}

QTEST_MAIN(TestGameScores)
#include "tst_gamescores.moc"
