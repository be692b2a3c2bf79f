// Every window in every language: each text fits its control, at the
// control's own size and type in the windows of fixed size, which no
// language changes, and in the Statistics window at its smallest size; menu
// mnemonics stay unique; and every text shown comes from the language's
// catalogue.
//
// With TARVOLEN_FIT_SHOTS=<folder> the windows are also saved there as
// <language>-<window>.png, to be looked at.
#include "buildinfo.h"
#include "game/window1.h"
#include "history/keeper.h"
#include "i18n/language.h"
#include "info/aboutbox.h"
#include "info/help.h"
#include "info/selftest.h"
#include "prefs/prefmodule.h"
#include "scores/congratulations.h"
#include "scores/gamescores.h"
#include "scores/scoretable.h"
#include "settings/settingsdialog.h"
#include "shell/module1.h"
#include "stats/insighttabs.h"
#include "stats/statistics.h"
#include "stats/wording.h"
#include "comfort/comfortsettings.h"
#include "tests/i18n/catalogue.h"
#include "tests/progress/records.h"
#include "tests/support/freshgame.h"
#include "tests/support/history.h"
#include "tests/support/windows.h"
#include "update/updatewindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A text as drawn: without the "&" that marks a mnemonic.
QString drawn(QString text)
{
    return text.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
}

// The key that Alt takes to the control or menu of `text`; none without a
// "&".
QChar mnemonicOf(const QString &text)
{
    const QString plain = QString(text).remove(u"&&"_s);
    const qsizetype at = plain.indexOf(u'&');
    return at < 0 || at + 1 >= plain.size() ? QChar() : plain[at + 1].toLower();
}

int widthOf(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

QString nameOf(const QObject *object)
{
    const QWidget *widget = qobject_cast<const QWidget *>(object);
    const QString window = widget ? widget->window()->objectName() : QString();
    return window + u'/' + object->objectName();
}

// What each control of the windows looks like, by window and name.
struct Look {
    QRect geometry;
    QFont font;
};
using Looks = QMap<QString, Look>;

// Opens every window of the game as the player meets it, in the language
// in force.
QList<QWidget *> openEveryWindow()
{
    freshgame::reset();
    QList<QWidget *> windows{Window1::instance()};
    GameScores *scores = GameScores::instance();
    const char *speeds[] = {"Slow", "Medium", "Fast"};
    // Names with marks on capitals, and descenders.
    const QString names[] = {u"Ścibor"_s, u"Élodie"_s, u"Özlem"_s, u"Jagoda"_s};
    for (int row = 0; row < 4; ++row) {
        if (row < 3) scores->setCell(row, scores::SpeedColumn, QLatin1String(speeds[row]));
        scores->setCell(row, scores::NameColumn, names[row]);
    }
    // The Settings dialog as Edit > Settings… opens it.
    auto *settings = new SettingsDialog(Window1::instance());
    settings->setAttribute(Qt::WA_DeleteOnClose);
    settings->show();
    windows << scores << Congratulations::instance() << Help::instance() << AboutBox::instance() << selfTest::instance()
            << settings;
    // The update window as it opens, without the check it would start.
    auto *update = new updateWindow;
    update->show();
    // The Statistics window at its smallest, where its texts have least room.
    Statistics *statistics = Statistics::showBesideMainWindow();
    if (!QTest::qWaitFor([statistics] { return !statistics->isReading(); }, 30000))
        qWarning("Statistics did not get its figures");
    windows << update << statistics;
    for (QWidget *window : std::as_const(windows))
        if (!QTest::qWaitForWindowExposed(window)) qWarning("%s was not shown", qPrintable(window->objectName()));
    statistics->resize(statistics->minimumSize());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (statistics->size() != statistics->minimumSize()) qWarning("Statistics did not shrink to its minimum size");
    return windows;
}

// The controls of the windows of fixed size, whose places no language moves.
Looks looksOf(const QList<QWidget *> &windows)
{
    Looks looks;
    for (const QWidget *window : windows) {
        if (window->minimumSize() != window->maximumSize()) continue;
        const auto children = window->findChildren<QWidget *>();
        for (const QWidget *child : children) {
            // A dialog of the window's (Settings) is a window of its own.
            if (child->window() != window) continue;
            if (!child->objectName().isEmpty() && !child->objectName().startsWith(u"qt_"))
                looks.insert(nameOf(child), {child->geometry(), child->font()});
        }
    }
    return looks;
}

class FitCheck {
public:
    explicit FitCheck(QSet<QString> catalogue)
        : m_catalogue(std::move(catalogue))
    {
        // Texts made from a pattern: "%1 min %2 s", "Accuracy %1".
        static const QRegularExpression placeholder(u"%L?\\d"_s);
        for (const QString &text : std::as_const(m_catalogue)) {
            if (!text.contains(placeholder)) continue;
            QStringList pieces = text.split(placeholder);
            for (QString &piece : pieces)
                piece = QRegularExpression::escape(piece);
            const QString pattern = pieces.join(u".+"_s);
            m_patterns << QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                             QRegularExpression::DotMatchesEverythingOption);
        }
    }

    QStringList faults;

    void window(QWidget *window)
    {
        shown(window, window->windowTitle());
        for (auto *button : window->findChildren<QPushButton *>())
            pushButton(button);
        for (auto *button : window->findChildren<QRadioButton *>())
            radioButton(button);
        for (auto *box : window->findChildren<QCheckBox *>())
            checkBox(box);
        for (auto *label : window->findChildren<QLabel *>())
            this->label(label);
        for (auto *table : window->findChildren<QTableWidget *>())
            this->table(table);
        for (auto *box : window->findChildren<QGroupBox *>())
            groupBox(box);
        for (auto *box : window->findChildren<QComboBox *>())
            comboBox(box);
        for (auto *box : window->findChildren<QSpinBox *>())
            spinBox(box);
        for (auto *bar : window->findChildren<QMenuBar *>())
            menuBar(bar);
        uniqueMnemonics(window);
    }

    void label(const QLabel *label)
    {
        if (!label->isVisible() || label->text().isEmpty()) return;
        shown(label, label->text());
        const QString text = label->buddy() ? drawn(label->text()) : label->text();
        const QStringList lines = text.split(u'\n');
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        // A label a layout sizes, or that fills its parent, may wrap where
        // its words do not fit.
        const bool wraps = label->wordWrap()
            && (label->parentWidget()->layout() || label->geometry() == label->parentWidget()->rect());
        // Measured as the label measures itself: a last letter's side
        // bearing may stand out of the box unseen.
        for (const QString &line : lines) {
            if (!wraps) fits(label, line, label->fontMetrics().boundingRect(line).width(), room.width());
            // A wrapping label breaks between words only.
            const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
            for (const QString &word : words)
                if (wraps) fits(label, word, label->fontMetrics().boundingRect(word).width(), room.width());
        }
        if (wraps && label->heightForWidth(label->width()) > label->height())
            faults << nameOf(label) + u": \""_s + label->text() + u"\" is taller than the label"_s;
        if (!wraps
            && lines.size() * label->fontMetrics().lineSpacing() > room.height() + label->fontMetrics().leading())
            faults << nameOf(label) + u": "_s + QString::number(lines.size()) + u" lines are taller than the label"_s;
    }

private:
    void pushButton(const QPushButton *button)
    {
        if (!button->isVisible() || button->text().isEmpty()) return;
        shown(button, button->text());
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        fits(button, button->text(), widthOf(button, drawn(button->text())), room.width());
    }

    void radioButton(const QRadioButton *button)
    {
        shown(button, button->text());
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        const QRect room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        fits(button, button->text(), widthOf(button, drawn(button->text())), room.width());
        if (!button->parentWidget()->rect().contains(button->geometry()))
            faults << nameOf(button) + u" reaches out of its group"_s;
    }

    void checkBox(const QCheckBox *box)
    {
        shown(box, box->text());
        QStyleOptionButton option;
        option.initFrom(box);
        option.rect = box->rect();
        const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        fits(box, box->text(), widthOf(box, drawn(box->text())), room.width());
    }

    void groupBox(const QGroupBox *box)
    {
        if (!box->isVisible() || box->title().isEmpty()) return;
        shown(box, box->title());
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.rect = box->rect();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
        fits(box, box->title(), widthOf(box, drawn(box->title())), frame.width());
    }

    void comboBox(const QComboBox *box)
    {
        if (!box->isVisible()) return;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.rect = box->rect();
        const QRect room
            = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        for (int item = 0; item < box->count(); ++item) {
            shown(box, box->itemText(item));
            fits(box, box->itemText(item), widthOf(box, box->itemText(item)), room.width());
        }
    }

    // The special text a spin box shows at its least, and its widest number
    // with the words around it.
    void spinBox(const QSpinBox *box)
    {
        if (!box->isVisible()) return;
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.rect = box->rect();
        option.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        const QRect room = box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, box);
        for (const QString &words : {box->prefix(), box->suffix(), box->specialValueText()})
            if (!words.trimmed().isEmpty()) shown(box, words);
        QStringList texts{box->specialValueText()};
        for (const int value : {box->minimum(), box->maximum()})
            texts << box->prefix() + box->locale().toString(value) + box->suffix();
        for (const QString &text : std::as_const(texts))
            fits(box, text, widthOf(box, text), room.width());
    }

    // Alt and a letter take the keyboard to one control of a window: a
    // button or the field a label names, never to two.
    void uniqueMnemonics(const QWidget *window)
    {
        QSet<QChar> keys;
        const auto controls = window->findChildren<QWidget *>();
        for (const QWidget *control : controls) {
            QString text;
            if (const auto *button = qobject_cast<const QAbstractButton *>(control))
                text = button->text();
            else if (const auto *label = qobject_cast<const QLabel *>(control); label && label->buddy())
                text = label->text();
            const QChar key = mnemonicOf(text);
            if (key.isNull() || !control->isVisible() || control->window() != window) continue;
            if (keys.contains(key)) faults << nameOf(control) + u": the mnemonic of \""_s + text + u"\" is taken"_s;
            keys.insert(key);
        }
    }

    void table(const QTableWidget *table)
    {
        // One on a tab not shown is checked when its tab is.
        if (!table->isVisible()) return;
        const QHeaderView *header = table->horizontalHeader();
        const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int cellMargin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString heading = table->horizontalHeaderItem(column)->text();
            shown(table, heading);
            fits(header, heading, widthOf(header, heading) + 2 * headerMargin, header->sectionSize(column));
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem *cell = table->item(row, column);
                const QString text = cell ? cell->data(Qt::DisplayRole).toString() : QString();
                if (column == scores::SpeedColumn && !text.trimmed().isEmpty()) shown(table, text);
                fits(table, text, widthOf(table, text) + 2 * cellMargin, table->columnWidth(column));
                if (!text.isEmpty()) fitsRow(table, cell, text);
            }
        }
    }

    // A cell shows every row of its text's ink, marks over capitals and
    // descenders included: as many as the text drawn in the cell's font
    // where nothing clips it.
    void fitsRow(const QTableWidget *table, const QTableWidgetItem *cell, const QString &text)
    {
        const QVariant cellFont = cell->data(Qt::FontRole);
        const QFont font = cellFont.isValid() ? cellFont.value<QFont>() : table->font();
        const QFontMetrics metrics(font);
        QImage free(metrics.horizontalAdvance(text) + 8, 3 * metrics.height(), QImage::Format_RGB32);
        free.fill(Qt::white);
        QPainter painter(&free);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(4, 2 * metrics.height(), text);
        painter.end();

        const QRect rect = table->visualItemRect(cell);
        const QImage shown = table->viewport()->grab(rect.adjusted(0, 0, 0, table->showGrid() ? -1 : 0)).toImage();
        const int needed = inkRows(free, free.pixel(0, 0));
        const int drawn = inkRows(shown, shown.pixel(0, shown.height() / 2));
        if (drawn < needed)
            faults << QStringLiteral("%1: \"%2\" shows %3 of its %4 rows of pixels")
                          .arg(nameOf(table), text)
                          .arg(drawn)
                          .arg(needed);
    }

    // The rows of `image` that hold ink: a pixel far from the background.
    static int inkRows(const QImage &image, QRgb background)
    {
        int rows = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) > 128) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    }

    void menuBar(const QMenuBar *bar)
    {
        const auto titles = bar->actions();
        for (QAction *title : titles) {
            shown(bar, title->text());
            if (!bar->rect().contains(bar->actionGeometry(title)))
                faults << nameOf(bar) + u": the menu \""_s + title->text() + u"\" lies beyond the bar"_s;
            if (const QMenu *menu = title->menu()) this->menu(menu);
        }
        if (const auto *more = bar->findChild<QToolButton *>(u"qt_menubar_ext_button"_s); more && more->isVisible())
            faults << nameOf(bar) + u": the menu titles do not fit the bar"_s;
        uniqueMnemonics(bar, titles);
    }

    void menu(const QMenu *menu)
    {
        const auto items = menu->actions();
        for (const QAction *item : items) {
            if (!item->isSeparator()) shown(menu, item->text());
        }
        uniqueMnemonics(menu, items);
    }

    void uniqueMnemonics(const QObject *owner, const QList<QAction *> &actions)
    {
        QSet<QChar> keys;
        for (const QAction *action : actions) {
            const QChar key = mnemonicOf(action->text());
            if (key.isNull()) continue;
            if (keys.contains(key))
                faults << nameOf(owner) + u": the mnemonic of \""_s + action->text() + u"\" is taken"_s;
            keys.insert(key);
        }
    }

    void fits(const QObject *control, const QString &text, int needed, int room)
    {
        if (needed > room)
            faults << QStringLiteral("%1: \"%2\" needs %3 pixels, has %4")
                          .arg(nameOf(control), text)
                          .arg(needed)
                          .arg(room);
    }

    // A text the player sees comes from the catalogue, unless it is the
    // game's version, a number or a dash for none.
    void shown(const QObject *control, const QString &text)
    {
        static const QRegularExpression number(u"^[-\\d.,\u00a0\u202f\u2013]*$"_s);
        if (text == QLatin1String(LongVersion) || number.match(text).hasMatch() || m_catalogue.contains(text)) return;
        const bool patterned = std::any_of(m_patterns.cbegin(), m_patterns.cend(),
                                           [&](const QRegularExpression &p) { return p.match(text).hasMatch(); });
        if (!patterned) faults << nameOf(control) + u": \""_s + text + u"\" is not from the catalogue"_s;
    }

    QSet<QString> m_catalogue;
    QList<QRegularExpression> m_patterns;
};

// The texts of the catalogue of `language`; for English, its sources.
QSet<QString> catalogueTexts(const QString &language)
{
    QSet<QString> texts;
    const auto entries = support::readCatalogue(language == u"en" ? u"de"_s : language);
    for (const support::CatalogueEntry &entry : entries)
        texts.insert(language == u"en" ? entry.source : entry.translation);
    return texts;
}

void saveShot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("TARVOLEN_FIT_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(name + u".png"_s));
}

void saveShots(const QList<QWidget *> &windows, const QString &language)
{
    for (QWidget *window : windows)
        saveShot(window, language + u'-' + window->objectName());
}

} // namespace

class TestFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void everyWindow_data();
    void everyWindow();
    void chartSentences_data() { everyWindow_data(); }
    void chartSentences();

private:
    // The best score at Slow so far: each language's round beats it.
    std::int32_t m_best = 46500;
};

// Rounds at Slow, for the Statistics window to show its charts and figures;
// the best as wide as a score gets.
void TestFit::initTestCase()
{
    QList<progress::RoundRecord> rounds;
    for (const int score : {1000, 2000, 46500})
        rounds << records::round(score, score / 1000);
    QCOMPARE(support::storeRounds(rounds), QString());
}

void TestFit::cleanup()
{
    support::closeAllWindows();
    VERIFY_NO_WINDOW_LEFT();
}

void TestFit::everyWindow_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "fr", "es", "it", "pt_BR", "nl", "pl"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestFit::everyWindow()
{
    QFETCH(QString, language);
    // The English windows are the measure of every language's.
    Looks english;
    {
        const QList<QWidget *> windows = openEveryWindow();
        english = looksOf(windows);
        support::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const i18n::Translation translation({language});
    QCOMPARE(translation.catalogue(), language == u"en" ? QString() : language);
    const QList<QWidget *> windows = openEveryWindow();
    saveShots(windows, language);
    FitCheck check(catalogueTexts(language));
    for (QWidget *window : windows)
        check.window(window);
    // The update window's second text.
    auto *update = qobject_cast<updateWindow *>(windows[windows.size() - 2]);
    update->Label1->setText(updateWindow::tr("This version is current."));
    check.label(update->Label1);

    const Looks looks = looksOf(windows);
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const Look look = looks.value(it.key());
        if (look.geometry != it->geometry) check.faults << it.key() + u" changed its place or size"_s;
        if (look.font != it->font) check.faults << it.key() + u" changed its type"_s;
    }
    // What a paused round shows on the field (the round moves the discs).
    auto *main = qobject_cast<Window1 *>(windows.first());
    main->MyStart_Action();
    main->setPaused(true);
    check.label(main->PauseNotice);
    check.label(main->PauseHint);
    main->MyStop_Action();
    // The note above the field for assisted rounds: one change, and all.
    comfort::ComfortSettings larger;
    larger.discSizePercent = 250;
    comfort::ComfortSettings easiest;
    easiest.discSizePercent = comfort::LargestDiscSize;
    easiest.discSpeedPercent = 0;
    easiest.roundSeconds = comfort::Untimed;
    easiest.missesFree = true;
    for (const comfort::ComfortSettings &settings : {larger, easiest}) {
        main->setComfortSettings(settings);
        check.label(main->AssistedNote);
    }
    main->setComfortSettings({});
    // Each of the Statistics window's views in turn.
    auto *statistics = qobject_cast<Statistics *>(windows.last());
    // Measured with the figures in: they come from the history's thread.
    QTRY_VERIFY_WITH_TIMEOUT(!statistics->isReading(), 30000);
    QTabWidget *tabs = statistics->InsightTabs;
    for (int tab = 1; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (statistics->size() != statistics->minimumSize())
            check.faults << u"Statistics outgrew its minimum size on the tab "_s + tabs->tabText(tab);
        check.window(statistics);
        saveShot(statistics, language + u'-' + statistics->objectName() + u'-' + QString::number(tab));
    }
    // The line on a round just played, at its longest: a new best, against
    // the average of the rounds before it.
    QSignalSpy stored(&history::Keeper::instance(), &history::Keeper::roundStored);
    m_best += 500;
    history::Keeper::instance().store(records::round(m_best, m_best / 500), {});
    QVERIFY(stored.wait(30000));
    QVERIFY(statistics->LastRound->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (statistics->size() != statistics->minimumSize())
        check.faults << u"Statistics outgrew its minimum size with the line on the last round"_s;
    check.label(statistics->LastRound);
    saveShot(statistics, language + u'-' + statistics->objectName() + u"-last-round"_s);
    QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join(u'\n')));
}

// The charts' sentences for a screen reader put one colon after the speed
// and the rounds, however the pieces combine.
void TestFit::chartSentences()
{
    QFETCH(QString, language);
    const i18n::Translation translation({language});
    QList<progress::RoundRecord> rounds;
    for (int i = 0; i < 12; ++i) {
        rounds << records::round(1000 * (i + 1), i);
        const progress::SpeedSummary summary = progress::summarize(rounds, Speed::Slow);
        for (const QString &sentence :
             {stats::Wording::scoreChartSummary(summary), stats::Wording::hitsChartSummary(summary)})
            QVERIFY2(sentence.count(u':') == 1, qPrintable(sentence));
    }
}

QTEST_MAIN(TestFit)
#include "tst_fit.moc"
