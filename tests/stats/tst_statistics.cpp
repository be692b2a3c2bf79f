// The Statistics window: opened from the High Scores menu beside the main
// window, the figures and charts of the chosen speed, a friendly sentence
// before the first round, bad lines counted, updates when a round ends,
// export, clearing after asking, and what a screen reader and the keyboard get.
#include "app/app.h"
#include "charts/barchart.h"
#include "charts/linechart.h"
#include "game/window1.h"
#include "progress/historyreader.h"
#include "progress/historywriter.h"
#include "shell/menubars.h"
#include "stats/statistics.h"
#include "stats/windowsettings.h"
#include "tests/support/freshgame.h"
#include "tests/progress/records.h"
#include "tests/support/accessibility.h"
#include "tests/support/files.h"
#include "tests/support/messagebox.h"
#include "tests/support/unwritablefolder.h"
#include "tests/support/windows.h"
#include "ui/speech.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using progress::RoundRecord;

namespace {

RoundRecord round(Speed speed, std::int32_t score, int minutes, progress::RoundEnd end = progress::RoundEnd::Clock)
{
    RoundRecord record = records::round(score, minutes);
    record.speed = speed;
    record.end = end;
    return record;
}

// Three Slow rounds (the best of them cleared) and one Fast round.
QList<RoundRecord> fixture()
{
    return {round(Speed::Slow, 1000, 0), round(Speed::Fast, 9000, 1),
            round(Speed::Slow, 3000, 2, progress::RoundEnd::Cleared), round(Speed::Slow, 2000, 3)};
}

// Adds the rounds to the history and returns the first error, or nothing.
// The test function checks it, so that a failure ends the test there.
[[nodiscard]] QString writeHistory(const QList<RoundRecord> &rounds)
{
    for (const RoundRecord &record : rounds)
        if (const progress::WriteResult written = progress::appendRound(progress::historyFilePath(), record);
            !written.ok())
            return written.error;
    return {};
}

QString figureText(Statistics *window, const QString &name)
{
    const QLabel *figure = window->figure(name);
    return figure ? figure->text() : u"(no figure %1)"_s.arg(name);
}

// Answers the next file dialog with `path`, as a player choosing that file,
// and Yes when the dialog asks whether to replace a file of that name.
class NextFileDialog final : public QObject {
public:
    explicit NextFileDialog(QString path)
        : m_path(std::move(path))
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            m_poll.stop();
            seen = true;
            m_confirm.start(10);
            dialog->selectFile(m_path);
            static_cast<QDialog *>(dialog)->accept(); // as its Save button does
            m_confirm.stop();
            if (chosen) chosen();
        });
        connect(&m_confirm, &QTimer::timeout, this, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isVisible() && qobject_cast<QFileDialog *>(box->parent()))
                box->button(QMessageBox::Yes)->click();
        });
        m_poll.start(10);
    }
    bool seen = false;
    // Runs once the dialog is gone, before what the choice leads to.
    std::function<void()> chosen;

private:
    QString m_path;
    QTimer m_poll;
    QTimer m_confirm;
};

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void menuItemOpensOneWindowBesideTheMain();
    void remembersWhereThePlayerLeftIt_data();
    void remembersWhereThePlayerLeftIt();
    void noRoundsYet();
    void figuresOfTheChosenSpeed();
    void badLinesCountedAndLeftAlone();
    void roundEndingWhileOpen();
    void historyThatCannotBeSaved();
    void figuresCountEveryRound();
    void exportCopiesTheHistoryExactly();
    void unreadableHistory_data();
    void unreadableHistory();
    void clearAsksFirst_data();
    void clearAsksFirst();
    void screenReaderAndKeyboard();

private:
    // The Statistics window opened from its menu item; null when none shows.
    Statistics *open();
    std::unique_ptr<App> m_app;
};

void TestStatistics::initTestCase()
{
    ui::Speaker::instance().setEngineEnabled(false);
    m_app = std::make_unique<App>();
}

void TestStatistics::init()
{
    freshgame::reset();
    QDir(QFileInfo(progress::historyFilePath()).absolutePath()).removeRecursively();
    QFile::remove(stats::windowSettingsPath());
}

void TestStatistics::cleanup()
{
    support::closeAllWindows();
    VERIFY_NO_WINDOW_LEFT();
}

Statistics *TestStatistics::open()
{
    const auto *bar = Window1::instance()->findChild<MenuBar1 *>();
    QAction *item = bar ? bar->Child(u"HighScoresShowStatistics"_s) : nullptr;
    if (!item) return nullptr;
    item->trigger();
    Statistics *window = Statistics::existing();
    return window && window->isVisible() ? window : nullptr;
}

void TestStatistics::menuItemOpensOneWindowBesideTheMain()
{
    Window1 *main = Window1::instance();
    auto *menu = main->findChild<QMenu *>(u"HighScoresMenu"_s);
    QVERIFY(menu);
    const QList<QAction *> items = menu->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->objectName(), u"HighScoresShowHighScores"_s);
    QCOMPARE(items[0]->text(), u"Show High Scores"_s);
    QCOMPARE(items[1]->objectName(), u"HighScoresShowStatistics"_s);
    QCOMPARE(items[1]->text(), u"Show Statistics"_s);

    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(window->objectName(), u"Statistics"_s);
    QCOMPARE(window->windowTitle(), u"Tarvolen Statistics"_s);
    QVERIFY(!window->isModal());
    QVERIFY(window->minimumSize() != window->maximumSize());
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!window->frameGeometry().intersects(main->frameGeometry()));
    QVERIFY(window->left() > main->left() + main->width());
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));

    QCOMPARE(open(), window);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget *w) { return qobject_cast<Statistics *>(w) && w->isVisible(); }),
             1);
}

void TestStatistics::remembersWhereThePlayerLeftIt_data()
{
    QTest::addColumn<QByteArray>("file"); // the settings file before the window opens; empty: none
    QTest::addColumn<QRect>("given"); // where the player then puts the window; null: nowhere
    QTest::addColumn<QSize>("size"); // its size when it opens next; empty: as without a file
    QTest::addColumn<QPoint>("place"); // its place then; null: anywhere clear of the main window

    const QRect given(700, 320, 570, 600);
    QTest::newRow("moved and resized") << QByteArray() << given << given.size() << given.topLeft();
    QTest::newRow("left where it opened") << QByteArray() << QRect() << QSize() << QPoint();
    QTest::newRow("damaged file") << QByteArray("[Statistics]\nleft=abc\ntop=1e9\nwidth=-5\nheight=\n\0\xff") << QRect()
                                  << QSize() << QPoint();
    QTest::newRow("not a settings file") << QByteArray(4096, '\xff') << QRect() << QSize() << QPoint();
    QTest::newRow("off every screen: its size, on the screen")
        << QByteArray("[Statistics]\nleft=5000\ntop=5000\nwidth=600\nheight=660\n") << QRect() << QSize(600, 660)
        << QPoint();
}

// The size and place the player gives the window come back the next time
// it opens, from a settings file of its own; a place no screen shows any
// more, or a damaged file, leaves it beside the main window.
void TestStatistics::remembersWhereThePlayerLeftIt()
{
    QFETCH(QByteArray, file);
    QFETCH(QRect, given);
    QFETCH(QSize, size);
    QFETCH(QPoint, place);

    if (!file.isEmpty()) {
        QDir().mkpath(QFileInfo(stats::windowSettingsPath()).path());
        QFile settings(stats::windowSettingsPath());
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(file);
    }
    Statistics *window = open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize fresh = window->size();
    if (!given.isNull()) {
        window->setGeometry(given);
        QTRY_COMPARE(window->geometry(), given);
    }
    window->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (file.isEmpty()) QCOMPARE(QFileInfo::exists(stats::windowSettingsPath()), !given.isNull());

    window = open();
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    QVERIFY(!window->frameGeometry().intersects(Window1::instance()->frameGeometry()));
    QCOMPARE(window->size(), size.isEmpty() ? fresh : size);
    if (!place.isNull()) QCOMPARE(window->geometry().topLeft(), place);
}

void TestStatistics::noRoundsYet()
{
    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(window->Pages->currentWidget(), window->NoRounds);
    QVERIFY(!window->ScoreChart->isVisible());
    QVERIFY(!window->HitsChart->isVisible());
    QCOMPARE(window->NoRounds->text(), u"No rounds at Slow yet. Play one, and how it went shows up here."_s);
    QVERIFY(window->HistoryStatus->isHidden());
    // Looking made nothing.
    QVERIFY(!QFileInfo::exists(progress::historyFilePath()));
}

void TestStatistics::figuresOfTheChosenSpeed()
{
    QCOMPARE(writeHistory(fixture()), QString());
    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(window->shownSpeed(), Speed::Slow);
    QCOMPARE(window->Pages->currentIndex(), 0);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"3"_s);
    QCOMPARE(figureText(window, u"FieldsCleared"_s), u"1"_s);
    QCOMPARE(figureText(window, u"TimePlayed"_s), u"3 min 0 s"_s);
    QVERIFY2(figureText(window, u"PersonalBest"_s).startsWith(u"3000 on "_s),
             qPrintable(figureText(window, u"PersonalBest"_s)));
    QCOMPARE(figureText(window, u"LastTenAverage"_s), u"2000"_s);
    QCOMPARE(figureText(window, u"BestAccuracy"_s), u"70.0 %"_s);
    QCOMPARE(figureText(window, u"AverageAccuracy"_s), u"70.0 %"_s);
    QCOMPARE(window->ScoreChart->values(), (QList<double>{1000, 3000, 2000}));
    QCOMPARE(window->ScoreChart->marked(), 1);
    QCOMPARE(window->HitsChart->count(), 5);
    QCOMPARE(window->HitsChart->bars()[0].value, 12.0);
    QCOMPARE(window->HitsChart->bars()[4].value, 3.0);
    QVERIFY(window->HitsChart->caption().contains(u"70.0 %"_s));

    // The table sums up every speed, whichever is chosen.
    QCOMPARE(window->SpeedTable->item(0, 0)->text(), u"3"_s);
    QCOMPARE(window->SpeedTable->item(0, 1)->text(), u"3000"_s);
    QCOMPARE(window->SpeedTable->item(1, 0)->text(), u"0"_s);
    QCOMPARE(window->SpeedTable->item(2, 1)->text(), u"9000"_s);
    // Every row shows whole, the last one too.
    for (int row = 0; row < window->SpeedTable->rowCount(); ++row) {
        const QRect cell = window->SpeedTable->visualItemRect(window->SpeedTable->item(row, 0));
        QVERIFY2(window->SpeedTable->viewport()->rect().contains(cell),
                 qPrintable(u"row %1 at %2..%3 of %4"_s.arg(row)
                                .arg(cell.top())
                                .arg(cell.bottom())
                                .arg(window->SpeedTable->viewport()->height())));
    }

    window->SpeedChoice->setCurrentIndex(2);
    QCOMPARE(window->shownSpeed(), Speed::Fast);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"1"_s);
    QCOMPARE(window->ScoreChart->values(), QList<double>{9000});
    window->SpeedChoice->setCurrentIndex(1);
    QCOMPARE(window->Pages->currentWidget(), window->NoRounds);
    QVERIFY(window->NoRounds->text().contains(u"Medium"_s));
}

void TestStatistics::badLinesCountedAndLeftAlone()
{
    QCOMPARE(writeHistory({round(Speed::Slow, 500, 0)}), QString());
    QByteArray file = support::readFile(progress::historyFilePath());
    file += "garbage\n" + QByteArray("\0\0\0\n", 4) + records::line(700);
    QVERIFY(support::writeFile(progress::historyFilePath(), file));

    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"2"_s);
    QVERIFY(window->HistoryStatus->isVisible());
    QCOMPARE(window->HistoryStatus->text(), u"2 lines could not be read"_s);
    QCOMPARE(support::readFile(progress::historyFilePath()), file);
}

void TestStatistics::roundEndingWhileOpen()
{
    QCOMPARE(writeHistory({round(Speed::Slow, 500, 0)}), QString());
    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"1"_s);

    Window1 *main = Window1::instance();
    main->RadioButton1->click();
    main->MyStart_Action();
    for (int i = 0; i < 60; ++i)
        main->Timer2_Action();
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"2"_s);
    QCOMPARE(window->ScoreChart->values(), (QList<double>{500, 0}));
}

void TestStatistics::historyThatCannotBeSaved()
{
    const support::UnwritableFolder data("XDG_DATA_HOME");
    QVERIFY(data.isValid());

    Statistics *window = open();
    QVERIFY(window);
    Window1 *main = Window1::instance();
    main->MyStart_Action();
    for (int i = 0; i < 60; ++i)
        main->Timer2_Action();
    QVERIFY(window->HistoryStatus->isVisible());
    QVERIFY2(window->HistoryStatus->text().startsWith(u"The history cannot be saved: "_s),
             qPrintable(window->HistoryStatus->text()));
    QVERIFY(window->HistoryStatus->text().contains(main->lastHistoryError()));
}

// Regression: the figures counted the last 100,000 rounds read, so the
// first rounds of a long history, its best among them, went missing.
void TestStatistics::figuresCountEveryRound()
{
    QByteArray file = progress::headerLine() + progress::recordLine(round(Speed::Slow, 9000, 0));
    const QByteArray later = progress::recordLine(round(Speed::Slow, 10, 1));
    for (qsizetype i = 0; i < progress::KeepRounds; ++i)
        file += later;
    QVERIFY(QDir().mkpath(QFileInfo(progress::historyFilePath()).absolutePath()));
    QVERIFY(support::writeFile(progress::historyFilePath(), file));

    Statistics *window = open();
    QVERIFY(window);
    const QString rounds = QString::number(progress::KeepRounds + 1);
    QCOMPARE(figureText(window, u"RoundsPlayed"_s), rounds);
    QVERIFY2(figureText(window, u"PersonalBest"_s).startsWith(u"9000 on "_s),
             qPrintable(figureText(window, u"PersonalBest"_s)));
    QCOMPARE(figureText(window, u"LastTenAverage"_s), u"10"_s);
    QCOMPARE(window->SpeedTable->item(0, 0)->text(), rounds);
    QCOMPARE(window->SpeedTable->item(0, 1)->text(), u"9000"_s);
    // The chart shows the last rounds only, numbered as played.
    QCOMPARE(window->ScoreChart->values().size(), progress::SeriesRounds);
    QCOMPARE(window->ScoreChart->firstNumber(), int(progress::KeepRounds + 2 - progress::SeriesRounds));
}

// The export is the history file as it is, lines the game cannot read
// included, over an earlier file of that name.
void TestStatistics::exportCopiesTheHistoryExactly()
{
    QCOMPARE(writeHistory(fixture()), QString());
    const QByteArray file = support::readFile(progress::historyFilePath()) + "garbage\n" + records::line(5).left(20);
    QVERIFY(support::writeFile(progress::historyFilePath(), file));
    Statistics *window = open();
    QVERIFY(window);
    QTemporaryDir dir;
    const QString target = dir.filePath(u"export.csv"_s);
    QVERIFY(support::writeFile(target, "an earlier backup\n"));
    NextFileDialog answer(target);
    window->ExportHistory->click();
    QVERIFY(answer.seen);
    QCOMPARE(support::readFile(target), file);
}

void TestStatistics::unreadableHistory_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("no history yet") << false;
    QTest::newRow("a link to a FIFO") << true;
}

// A history that cannot be read exports nothing, and says why; a FIFO in
// its place is read as such at once, never waited on.
void TestStatistics::unreadableHistory()
{
    QFETCH(bool, fifo);
    QTemporaryDir dir;
    const QString history = progress::historyFilePath();
    const support::Fifo pipe(dir.filePath(u"fifo"_s));
    QVERIFY(pipe.ok());
    if (fifo) {
        QVERIFY(QDir().mkpath(QFileInfo(history).absolutePath()));
        QVERIFY(QFile::link(dir.filePath(u"fifo"_s), history));
    }
    Statistics *window = open();
    QVERIFY(window);
    QCOMPARE(window->HistoryStatus->isVisible(), fifo);
    if (fifo) {
        QVERIFY2(window->HistoryStatus->text().contains(u"not a regular file"_s),
                 qPrintable(window->HistoryStatus->text()));
    }

    const QString target = dir.filePath(u"export.csv"_s);
    QVERIFY(support::writeFile(target, "an earlier backup\n"));
    NextFileDialog answer(target);
    // Only the box that comes after the file dialog's own question.
    std::unique_ptr<MessageBoxRecorder> box;
    answer.chosen = [&box] { box = std::make_unique<MessageBoxRecorder>(); };
    window->ExportHistory->click();
    QVERIFY(answer.seen);
    QVERIFY(box && box->seen);
    QVERIFY2(box->text.startsWith(u"The history could not be exported: "_s)
                 && box->text.contains(QDir::toNativeSeparators(history)),
             qPrintable(box->text));
    QCOMPARE(support::readFile(target), QByteArray("an earlier backup\n"));
    QVERIFY(!pipe.written());
}

void TestStatistics::clearAsksFirst_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("Cancel keeps every round") << u"Cancel"_s << false;
    QTest::newRow("Clear History empties it") << u"Clear History"_s << true;
}

void TestStatistics::clearAsksFirst()
{
    QFETCH(QString, press);
    QFETCH(bool, cleared);
    QCOMPARE(writeHistory(fixture()), QString());
    const QByteArray before = support::readFile(progress::historyFilePath());
    Statistics *window = open();
    QVERIFY(window);
    MessageBoxRecorder box(press);
    window->ClearHistory->click();
    QVERIFY(box.seen);
    QCOMPARE(box.defaultButton, u"Cancel"_s);
    QCOMPARE(box.escapeButton, u"Cancel"_s);
    QVERIFY(box.allPlain);
    if (cleared) {
        QCOMPARE(progress::readHistory(progress::historyFilePath()).records.size(), 0);
        QCOMPARE(window->Pages->currentWidget(), window->NoRounds);
        QCOMPARE(window->SpeedTable->item(0, 0)->text(), u"0"_s);
    } else {
        QCOMPARE(support::readFile(progress::historyFilePath()), before);
        QCOMPARE(figureText(window, u"RoundsPlayed"_s), u"3"_s);
    }
}

void TestStatistics::screenReaderAndKeyboard()
{
    QCOMPARE(writeHistory(fixture()), QString());
    Statistics *window = open();
    QVERIFY(window);
    const QList<QWidget *> controls = accessibility::designedControls(window);
    QStringList unnamed;
    for (QWidget *control : controls)
        if (control->isVisible() && accessibility::announced(control, QAccessible::Name).isEmpty())
            unnamed << control->objectName();
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));

    const QString scores = accessibility::announced(window->ScoreChart, QAccessible::Description);
    QVERIFY2(scores.startsWith(u"Slow, last 3 rounds: best 3000 on "_s), qPrintable(scores));
    QVERIFY2(scores.contains(u"average 2000, falling."_s), qPrintable(scores));
    const QString hits = accessibility::announced(window->HitsChart, QAccessible::Description);
    QVERIFY2(
        hits.startsWith(u"Hits per colour at Slow: black 12, blue 12, green 9, yellow 6, red 3; accuracy 70.0 %."_s),
        qPrintable(hits));

    // Tab reaches every figure and both charts.
    const QStringList reached = accessibility::objectNames(accessibility::tabChain(window->SpeedChoice, 30));
    for (const char *name : {"RoundsPlayed", "FieldsCleared", "TimePlayed", "PersonalBest", "LastTenAverage",
                             "BestAccuracy", "AverageAccuracy", "HitsChart", "ScoreChart", "SpeedTable",
                             "ExportHistory", "ClearHistory", "CloseStatistics"})
        QVERIFY2(reached.contains(QLatin1String(name)), qPrintable(reached.join(u", "_s)));
}

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
