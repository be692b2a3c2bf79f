// Hundreds of rounds at Fast, played through the main window's own window
// with real mouse presses: rounds that end by the clock and rounds that clear
// the field, high-score entries typed in, the table cleared and its windows
// closed and made anew now and then. The memory the game holds must stay
// flat. The number of rounds can be given: tst_soak -rounds 2000.
#include "shell/module1.h"
#include "game/myball.h"
#include "game/window1.h"
#include "prefs/prefmodule.h"
#include "scores/congratulations.h"
#include "scores/gamescores.h"
#include "scores/scoretable.h"
#include "tests/support/freshgame.h"
#include "tests/support/messagebox.h"
#include "tests/support/windows.h"
#include "ui/speech.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef UNDER_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr int DefaultRounds = 300;
// Growth allowed between the end of the warm-up and the end, in KiB.
constexpr long MarginKiB = 1024;

// The memory the game holds, in KiB. Under AddressSanitizer freed blocks wait
// in its quarantine and still count as resident, so there it is what the
// allocator has handed out and not had back.
long heldKiB()
{
#ifdef UNDER_ADDRESS_SANITIZER
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    // Memory that was freed is handed back first, so that only what is
    // still held counts.
    malloc_trim(0);
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
#endif
}

// A press where the pointer is: the window decides what lies under it.
void clickAt(Window1 *w, const QWidget *inside, QPoint pos)
{
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, inside->mapTo(w, pos));
}

void clickCentre(Window1 *w, const QWidget *widget)
{
    clickAt(w, widget, widget->rect().center());
}

MyBall *firstVisibleTarget(Window1 *w)
{
    for (MyBall *ball : w->MyBall1) {
        if (ball->isVisible()) return ball;
    }
    return nullptr;
}

// A point of the play field that no target covers.
QPoint emptySpot(Window1 *w, int seed)
{
    const QRect field = w->Rectangle1->geometry().adjusted(2, 2, -2, -2);
    for (int attempt = 0;; ++attempt) {
        const QPoint p(field.left() + (seed * 37 + attempt * 101) % field.width(),
                       field.top() + (seed * 53 + attempt * 67) % field.height());
        const bool covered = std::any_of(w->MyBall1.cbegin(), w->MyBall1.cend(), [&](const MyBall *ball) {
            return ball->isVisible() && ball->geometry().adjusted(-1, -1, 1, 1).contains(p);
        });
        if (!covered) return p;
    }
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

public:
    explicit TestSoak(int rounds)
        : m_rounds(rounds)
    {
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void soak();

private:
    void playRound(Window1 *w, int round);
    void hitTargets(Window1 *w, int count, int round);
    void enterName(int round);
    void tidyUp(int round);

    int m_rounds;
    int m_entries = 0;
};

void TestSoak::initTestCase()
{
    ui::Speaker::instance().setEngineEnabled(false);
    freshgame::reset(11, 12);
    QFile::remove(scores::scoreFilePath());
}

void TestSoak::cleanupTestCase()
{
    support::closeAllWindows();
    VERIFY_NO_WINDOW_LEFT();
}

void TestSoak::hitTargets(Window1 *w, int count, int round)
{
    for (int hit = 0; hit < count; ++hit) {
        MyBall *target = firstVisibleTarget(w);
        QVERIFY(target);
        clickCentre(w, target);
        QCOMPARE(Module1::M, hit + 1);
        if (hit % 4 == 3) {
            w->Timer1_Action();
            clickAt(w, w->findChild<QWidget *>(u"content"_s), emptySpot(w, round + hit)); // a miss
        }
    }
}

// Even rounds run out of time after a few hits; odd ones clear the field.
void TestSoak::playRound(Window1 *w, int round)
{
    clickCentre(w, w->MyStart);
    QVERIFY(w->roundRunning());
    if (round % 2 == 0) {
        hitTargets(w, round % 19, round);
        while (Module1::Seconds > 0)
            w->Timer2_Action();
    } else {
        for (int second = 0; second < round % 50; ++second)
            w->Timer2_Action();
        hitTargets(w, 20, round);
    }
    QVERIFY(!w->roundRunning());
    QCOMPARE(Module1::M, round % 2 == 0 ? round % 19 : 20);
    QCOMPARE(GameScores::instance()->HighScores->rowCount(), scores::TableRows);
}

void TestSoak::enterName(int round)
{
    Congratulations *c = Congratulations::existing();
    if (!c || !c->isVisible()) return;
    const QString name = u"Soak%1"_s.arg(round);
    c->NameField->selectAll();
    QTest::keyClicks(c->NameField, name);
    QTest::keyClick(c->NameField, Qt::Key_Return);
    QVERIFY(c->isHidden());
    const scores::ScoreRows rows = GameScores::instance()->rows();
    QVERIFY(std::any_of(rows.cbegin(), rows.cend(),
                        [&](const scores::ScoreRow &row) { return row[scores::NameColumn] == name; }));
    ++m_entries;
}

// Now and then the table is cleared, so that rounds keep making it, and the
// windows around the game are closed, so that they are made anew.
void TestSoak::tidyUp(int round)
{
    if (round % 20 == 19) {
        GameScores *table = GameScores::instance();
        const NextMessageBox answer([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
        QTest::mouseClick(table->ClearScores, Qt::LeftButton);
        QCOMPARE(table->rows(), scores::ScoreRows(scores::TableRows, scores::clearedRow()));
    }
    if (round % 25 == 24) {
        if (Congratulations *c = Congratulations::existing()) c->Close();
        if (GameScores *table = GameScores::existing()) table->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestSoak::soak()
{
    Window1 *w = Window1::instance();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->RadioButton3->click();
    QVERIFY(w->RadioButton3->isChecked());
    Module1::SoundFlag = true;

    const int warmUp = std::max(20, m_rounds / 10);
    long warm = 0;
    for (int round = 0; round < m_rounds; ++round) {
        if (round == warmUp) warm = heldKiB();
        playRound(w, round);
        if (QTest::currentTestFailed()) return;
        enterName(round);
        if (QTest::currentTestFailed()) return;
        tidyUp(round);
        if (QTest::currentTestFailed()) return;
        QCoreApplication::processEvents();
    }
    const long end = heldKiB();

    qInfo("%d rounds at Fast, %d high-score entries; memory held after %d rounds %ld KiB, at the end %ld KiB "
          "(%+ld KiB)",
          m_rounds, m_entries, warmUp, warm, end, end - warm);
    QVERIFY(m_entries >= m_rounds / 10);
    QCOMPARE(QFile::exists(scores::scoreFilePath()), true);
    QVERIFY(warm > 0 && end > 0);
    if (m_rounds > warmUp)
        QVERIFY2(end - warm <= MarginKiB, qPrintable(u"memory held grew by %1 KiB"_s.arg(end - warm)));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = app.arguments();
    int rounds = DefaultRounds;
    const qsizetype at = arguments.indexOf(u"-rounds"_s);
    if (at > 0 && at + 1 < arguments.size()) {
        rounds = std::max(1, arguments.at(at + 1).toInt());
        arguments.remove(at, 2);
    }
    TestSoak test(rounds);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, arguments);
}

#include "tst_soak.moc"
