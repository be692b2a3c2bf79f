// The end of a round that counts: the check against the tenth score, the
// name entry window, and the new row sorted into the table and saved.
#include "shell/module1.h"
#include "game/window1.h"
#include "prefs/prefmodule.h"
#include "scores/congratulations.h"
#include "scores/gamescores.h"
#include "scores/scoretable.h"
#include "tests/scores/scorefiles.h"
#include "tests/support/freshgame.h"
#include "tests/support/windows.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace scorefiles;

namespace {

// Checks the speed button before starting, so the round runs at that speed; the cases read the
// stored speed from which button was checked.
void startRound(Window1 *w, QRadioButton *speed)
{
    speed->setChecked(true);
    w->MyStart_Action();
}

// Lets the clock run out on the round that is being played.
void runClockOut(Window1 *w)
{
    // Relies on each Timer2_Action lowering Module1::Seconds; the tick that reaches 0 ends the
    // round and runs the high score check that the cases inspect.
    while (Module1::Seconds > 0)
        w->Timer2_Action();
}

// Score and bonus are set between the start and the clock running out, so they are the values the
// end-of-round check sees.
void playRound(Window1 *w, QRadioButton *speed, int score, int bonus = 0)
{
    startRound(w, speed);
    Module1::MyScore = score;
    Module1::Bonus = bonus;
    runClockOut(w);
}

// Sends each character as key text rather than setting the text, so the field's filtering and
// length limit act as they do on typing.
void typeText(QWidget *field, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// Each case plays rounds on the main window and inspects the name entry window, the high scores
// window and the score file.
class TestHighScoreEntry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void window();
    void nameFieldTakesTenLettersOrDigits_data();
    void nameFieldTakesTenLettersOrDigits();
    void enterFollowsTheNameField();
    void checkScoreAtTheTenthRow_data();
    void checkScoreAtTheTenthRow();
    void enterSortsShowsAndSavesTheRound();
    void secondEntryOffersTheLastName();
    void closingDiscardsTheEntry();
    void recordsTheRoundThatEarnedTheEntry();
    void laterEntryReplacesAPendingOne();

private:
    // Set in init to the main window of the fresh game; every round in the cases is played on it.
    Window1 *main = nullptr;
};

void TestHighScoreEntry::init()
{
    freshgame::reset(); // no preferences file: the main window at left 20, top 50
    // Removes the score file so rounds meet the placeholder table unless a case writes
    // tenEntries() first.
    QFile::remove(scores::scoreFilePath());
    main = Window1::instance();
}

void TestHighScoreEntry::cleanup()
{
    // Closes the entry window and the high scores window before the main window, each only if it
    // exists, then fails if any window is left.
    if (Congratulations *c = Congratulations::existing()) c->Close();
    if (GameScores *g = GameScores::existing()) g->Close();
    if (Window1 *w = Window1::existing()) w->Close();
    VERIFY_NO_WINDOW_LEFT();
}

void TestHighScoreEntry::window()
{
    Congratulations *c = Congratulations::instance();
    QVERIFY(c->isVisible());
    QCOMPARE(c->objectName(), u"Congratulations"_s);
    QCOMPARE(c->windowTitle(), u"Congratulations!"_s);
    QCOMPARE(c->findChild<QWidget *>(u"content"_s)->size(), QSize(317, 95));
    QCOMPARE(c->minimumSize(), c->maximumSize());
    QVERIFY(!c->isModal());
    QVERIFY(c->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(c->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    auto *title = c->findChild<QLabel *>(u"StaticText1"_s);
    QCOMPARE(title->text(), u"Congratulations!  Your score is in the top ten."_s);
    QCOMPARE(title->geometry(), QRect(20, 20, 277, 20));
    QVERIFY(title->alignment() & Qt::AlignHCenter);
    QVERIFY(title->font().bold());
    // Whole, also where a wider face stands in for the design's.
    QVERIFY(QFontMetrics(title->font()).horizontalAdvance(title->text()) <= title->width());
    auto *caption = c->findChild<QLabel *>(u"StaticText2"_s);
    QCOMPARE(caption->text(), u"Name:"_s);
    QCOMPARE(caption->geometry(), QRect(40, 55, 47, 20));
    QVERIFY(caption->alignment() & Qt::AlignLeft);
    QVERIFY(QFontMetrics(caption->font()).horizontalAdvance(caption->text()) <= caption->width());
    QCOMPARE(caption->buddy(), c->NameField);
    auto *field = c->findChild<QLineEdit *>(u"NameField"_s);
    QCOMPARE(field->geometry(), QRect(86, 55, 100, 22));
    QCOMPARE(field->font().pixelSize(), 12);
    QVERIFY(field->text().isEmpty());
    auto *enter = c->findChild<QPushButton *>(u"Enter"_s);
    QCOMPARE(enter->geometry(), QRect(217, 55, 80, 20));
    QCOMPARE(enter->text(), u"Enter"_s);
    QVERIFY(enter->font().bold());
    // Disabled at first because the name field is empty; enterFollowsTheNameField shows it
    // following the field's text.
    QVERIFY(!enter->isEnabled());
    QVERIFY(!enter->isDefault());
    // Tab moves from the name field straight to Enter.
    QCOMPARE(field->nextInFocusChain(), enter);
}

void TestHighScoreEntry::nameFieldTakesTenLettersOrDigits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("letters and digits") << u"Ann42"_s << u"Ann42"_s;
    // Spaces are dropped and Latin, Cyrillic and Han letters kept: "Zoë Ян 李" leaves "ZoëЯн李".
    QTest::newRow("any script") << u"Zoë Ян 李"_s << u"ZoëЯн李"_s;
    QTest::newRow("no blanks or signs") << u"a b-c!\td"_s << u"abcd"_s;
    // Twelve letters typed, the first ten kept.
    QTest::newRow("ten at most") << u"abcdefghijkl"_s << u"abcdefghij"_s;
}

void TestHighScoreEntry::nameFieldTakesTenLettersOrDigits()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Congratulations *c = Congratulations::instance();
    typeText(c->NameField, typed);
    QCOMPARE(c->NameField->text(), kept);
}

void TestHighScoreEntry::enterFollowsTheNameField()
{
    Congratulations *c = Congratulations::instance();
    QTest::keyClick(c->NameField, Qt::Key_Return); // nothing to enter yet
    // Return with an empty field leaves the window open.
    QVERIFY(c->isVisible());

    QTest::keyClick(c->NameField, Qt::Key_A);
    QVERIFY(c->Enter->isEnabled());
    // One typed letter enables Enter and makes it the default button; erasing it undoes both.
    QVERIFY(c->Enter->isDefault());
    QTest::keyClick(c->NameField, Qt::Key_Backspace);
    QVERIFY(!c->Enter->isEnabled());
    QVERIFY(!c->Enter->isDefault());
    c->NameField->setText(u"Set"_s); // a change from code counts as well
    QVERIFY(c->Enter->isEnabled());
    QVERIFY(c->Enter->isDefault());
}

void TestHighScoreEntry::checkScoreAtTheTenthRow_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file yet
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("entry");

    // A round enters only when its score is strictly above the tenth row's: the placeholder
    // table's tenth score is 0, so 0 and −30 stay out and 1 gets in.
    QTest::newRow("fresh table, 0 never enters") << QByteArray() << 0 << false;
    QTest::newRow("fresh table, below 0 never enters") << QByteArray() << -30 << false;
    QTest::newRow("fresh table, 1 enters") << QByteArray() << 1 << true;
    // With tenEntries() the tenth row is P9 at 100, so 100 does not enter and 101 does.
    QTest::newRow("equal to the tenth: no entry") << tenEntries() << 100 << false;
    QTest::newRow("one point more: entry") << tenEntries() << 101 << true;
    // The tenth score "none" counts as 0, so a score of 1 beats it.
    QTest::newRow("tenth score not a number counts as 0") << tenEntries().replace("P9\t100", "P9\tnone") << 1 << true;
}

void TestHighScoreEntry::checkScoreAtTheTenthRow()
{
    QFETCH(QByteArray, file);
    QFETCH(int, score);
    QFETCH(bool, entry);
    if (!file.isEmpty()) writeScoreFile(file);

    // freshgame::reset leaves the main window at left 20, top 50; the positions below are measured
    // from there.
    QCOMPARE(QPoint(main->left(), main->top()), QPoint(20, 50));
    playRound(main, main->RadioButton1, score);

    QCOMPARE(Module1::NewHighScoreFlag, entry);
    // The check opens the high scores window beside the main window, tops level.
    GameScores *scores = GameScores::existing();
    QVERIFY(scores && scores->isVisible());
    QCOMPARE(scores->top(), main->top());
    // The high scores window sits at the main window's top, 20 pixels right of its right edge,
    // whether or not an entry follows.
    QCOMPARE(scores->left(), main->left() + main->width() + 20);
    QCOMPARE(scores->HighScores->rowCount(), 10);

    Congratulations *c = Congratulations::existing();
    // The entry window exists exactly when the flag is set.
    QCOMPARE(c != nullptr, entry);
    if (entry) {
        QVERIFY(c->isVisible());
        QCOMPARE(QPoint(c->left(), c->top()), QPoint(560, 70));
    }
}

void TestHighScoreEntry::enterSortsShowsAndSavesTheRound()
{
    writeScoreFile(tenEntries());
    playRound(main, main->RadioButton2, 450, 150);
    Congratulations *c = Congratulations::existing();
    QVERIFY(c);
    typeText(c->NameField, u"Zoë"_s);
    GameScores::existing()->Close(); // Enter opens it again if it was closed
    QTest::mouseClick(c->Enter, Qt::LeftButton);

    QCOMPARE(Module1::Name, u"Zoë"_s);
    QVERIFY(Congratulations::existing() == c); // hidden, not closed
    QVERIFY(!c->isVisible());
    GameScores *scores = GameScores::existing();
    QVERIFY(scores && scores->isVisible());
    QCOMPARE(scores->top(), main->top());
    QCOMPARE(scores->left(), main->left() + main->width() + 20);

    QCOMPARE(scores->HighScores->rowCount(), 10);
    QCOMPARE(scores->rows()[5], (scores::ScoreRow{u"P5"_s, u"500"_s, u"0"_s, u"Slow"_s}));
    QCOMPARE(scores->rows()[6], (scores::ScoreRow{u"Zoë"_s, u"450"_s, u"150"_s, u"Medium"_s}));
    QCOMPARE(scores->rows()[9], (scores::ScoreRow{u"P8"_s, u"200"_s, u"0"_s, u"Slow"_s}));
    // The file holds exactly the ten rows that remain, the name in UTF-8.
    QCOMPARE(readScoreFile(), tableAsFile(scores->rows()));
    QVERIFY(readScoreFile().contains("Zo\xc3\xab\t450\t150\tMedium\n"));
    QVERIFY(!readScoreFile().contains("P9"));
}

void TestHighScoreEntry::secondEntryOffersTheLastName()
{
    // First entry: Ann at 300 with RadioButton1, stored as Slow.
    playRound(main, main->RadioButton1, 300);
    typeText(Congratulations::existing()->NameField, u"Ann"_s);
    QTest::mouseClick(Congratulations::existing()->Enter, Qt::LeftButton);

    playRound(main, main->RadioButton3, 500);
    Congratulations *c = Congratulations::existing();
    QVERIFY(c->isVisible());
    // The second entry window comes up filled with the last name entered, so Enter is enabled and
    // the default at once.
    QCOMPARE(c->NameField->text(), u"Ann"_s);
    QVERIFY(c->Enter->isEnabled());
    QVERIFY(c->Enter->isDefault());
    // Return submits it at once, from this window that is no dialog.
    QTest::keyClick(c->NameField, Qt::Key_Return);
    QVERIFY(!c->isVisible());
    const scores::ScoreRows rows = GameScores::existing()->rows();
    // 500 at Fast sorts above the earlier 300; both rows carry the same name.
    QCOMPARE(rows[0], (scores::ScoreRow{u"Ann"_s, u"500"_s, u"0"_s, u"Fast"_s}));
    QCOMPARE(rows[1], (scores::ScoreRow{u"Ann"_s, u"300"_s, u"0"_s, u"Slow"_s}));

    // A window closed with its close box comes back new, with the last name.
    c->Close();
    // Delivers pending deferred deletions so the closed entry window is gone before the next round
    // asks for one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    playRound(main, main->RadioButton1, 700);
    QVERIFY(Congratulations::existing() != nullptr);
    // The newly built window still gets the last name.
    QCOMPARE(Congratulations::existing()->NameField->text(), u"Ann"_s);
    QVERIFY(Congratulations::existing()->Enter->isDefault());
}

void TestHighScoreEntry::closingDiscardsTheEntry()
{
    writeScoreFile(tenEntries());
    playRound(main, main->RadioButton1, 650);
    Congratulations *c = Congratulations::existing();
    typeText(c->NameField, u"Gone"_s);
    c->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After closing and the deferred deletions, no entry window remains.
    QVERIFY(!Congratulations::existing());
    QCOMPARE(GameScores::existing()->HighScores->rowCount(), 10);
    // The 650 round typed as "Gone" is not written; the file keeps its ten entries.
    QCOMPARE(readScoreFile(), tenEntries());
}

void TestHighScoreEntry::recordsTheRoundThatEarnedTheEntry()
{
    writeScoreFile(tenEntries());
    playRound(main, main->RadioButton1, 800, 250);
    Congratulations *c = Congratulations::existing();
    typeText(c->NameField, u"Early"_s);

    // The player starts the next round at another speed before pressing Enter.
    startRound(main, main->RadioButton3);
    // The new round's score changes before Enter is pressed; the row written must ignore it.
    Module1::MyScore = 40;
    QTest::mouseClick(c->Enter, Qt::LeftButton);

    const scores::ScoreRows rows = GameScores::existing()->rows();
    // 800 ties with P2; the new row goes after the existing one, into row 3, and carries the bonus
    // 250 and Slow speed of the round that earned it, not the later 40 at Fast.
    QCOMPARE(rows[2], (scores::ScoreRow{u"P2"_s, u"800"_s, u"0"_s, u"Slow"_s}));
    QCOMPARE(rows[3], (scores::ScoreRow{u"Early"_s, u"800"_s, u"250"_s, u"Slow"_s}));
    QCOMPARE(readScoreFile(), tableAsFile(GameScores::existing()->rows()));
}

void TestHighScoreEntry::laterEntryReplacesAPendingOne()
{
    writeScoreFile(tenEntries());
    // First qualifying round at 700; its entry is left pending.
    playRound(main, main->RadioButton1, 700);
    playRound(main, main->RadioButton3, 950, 500); // entry again before Enter
    Congratulations *c = Congratulations::existing();
    QVERIFY(c->isVisible());
    typeText(c->NameField, u"Late"_s);
    QTest::mouseClick(c->Enter, Qt::LeftButton);

    const QByteArray file = readScoreFile();
    // Late's 950, bonus 500 at Fast, sits between P0's 1000 and P1's 900.
    QVERIFY(file.startsWith("P0\t1000\t0\tSlow\nLate\t950\t500\tFast\nP1\t900\t0\tSlow\n"));
    // The name is written once, and the next check shows no row from the 700 round either.
    QCOMPARE(file.count("Late"), 1);
    QCOMPARE(file.count("\t700\t"), 1); // only P3's
}

QTEST_MAIN(TestHighScoreEntry)
#include "tst_highscoreentry.moc"
