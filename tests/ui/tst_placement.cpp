// Where the game's windows open: at their place beside the main window when
// it is free and on a screen, else mirrored to the main window's other side,
// else shrunk or moved to where they cover nothing, and only when there is
// no room anywhere over the main window, as little as can be.
#include "ui/placement.h"

#include <QTest>

namespace {

// A frame as the window manager draws it: a title bar and a thin border.
const QMargins Frame(1, 24, 1, 1);
const QRect Screen(0, 0, 1280, 1024);
const QRect RightScreen(1280, 0, 1280, 1024);
const QSize TopTen(393, 233);
const QSize NameEntry(317, 95);
const QSize HelpWindow(340, 315);
const QSize AboutBox(264, 258);
const QSize Statistics(680, 700);
const QSize StatisticsMinimum = QSize(560, 520).grownBy(Frame);

// The frame of a window whose client area of `size` is at `place`.
QRect framed(QPoint place, QSize size)
{
    return QRect(place, size).marginsAdded(Frame);
}

// The main window's frame, its client area `left` pixels from the left.
QRect mainAt(int left)
{
    return framed({left, 100}, {500, 604});
}

// The design's places: right of the main window's client area, top edges
// level; the name entry 20 further right and down.
QRect beside(int mainLeft, QSize size, QPoint further = {})
{
    return framed(QPoint(mainLeft + 500 + 20, 100) + further, size);
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placeWindow_data();
    void placeWindow();
};

void TestPlacement::placeWindow_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QList<QRect>>("open"); // other windows, and places kept free
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QSize>("minimum"); // empty: a window of fixed size
    QTest::addColumn<QRect>("expected"); // null: anywhere that covers nothing

    const QList<QRect> one{Screen};
    const QList<QRect> two{Screen, RightScreen};
    const QRect topTenLeft = beside(20, TopTen);
    const QRect entryLeft = beside(20, NameEntry, {20, 20});

    QTest::newRow("top ten, main window at the left edge: its own place")
        << mainAt(20) << one << QList<QRect>{} << topTenLeft << QSize() << topTenLeft;
    QTest::newRow("top ten, main window at the right edge: mirrored")
        << mainAt(779) << one << QList<QRect>{} << beside(779, TopTen) << QSize() << QRect(365, 76, 395, 258);
    QTest::newRow("name entry, main window at the right edge: mirrored")
        << mainAt(779) << one << QList<QRect>{} << beside(779, NameEntry, {20, 20}) << QSize()
        << QRect(421, 96, 319, 120);
    QTest::newRow("top ten, Statistics left over its place: elsewhere")
        << mainAt(20) << one << QList<QRect>{framed({540, 90}, Statistics)} << topTenLeft << QSize() << QRect();
    QTest::newRow("top ten, help open in its place: elsewhere")
        << mainAt(20) << one << QList<QRect>{beside(20, HelpWindow)} << topTenLeft << QSize() << QRect();
    QTest::newRow("help, two monitors: its own place on the right one")
        << mainAt(760) << two << QList<QRect>{} << beside(760, HelpWindow) << QSize() << beside(760, HelpWindow);
    QTest::newRow("top ten, two monitors, main window at the right one's edge: mirrored")
        << mainAt(2059) << two << QList<QRect>{} << beside(2059, TopTen) << QSize() << QRect(1645, 76, 395, 258);
    QTest::newRow("About box over the main window, as designed")
        << mainAt(20) << one << QList<QRect>{} << framed({40, 120}, AboutBox) << QSize() << framed({40, 120}, AboutBox);

    QTest::newRow("Statistics, main window at the left edge, round's-end places kept")
        << mainAt(20) << one << QList<QRect>{topTenLeft, entryLeft} << beside(20, Statistics) << StatisticsMinimum
        << QRect();
    QTest::newRow("Statistics, main window at x = 200, round's-end places kept")
        << mainAt(200) << one << QList<QRect>{beside(200, TopTen), beside(200, NameEntry, {20, 20})}
        << beside(200, Statistics) << StatisticsMinimum << QRect();
    QTest::newRow("Statistics, main window at the right edge: mirrored, whole")
        << mainAt(779) << one << QList<QRect>{} << beside(779, Statistics) << StatisticsMinimum
        << QRect(78, 76, 682, 725);
    QTest::newRow("Statistics, main window right of the middle: mirrored, narrowed")
        << mainAt(600) << one << QList<QRect>{} << beside(600, Statistics) << StatisticsMinimum
        << QRect(0, 76, 581, 725);
    QTest::newRow("Statistics, main window in the middle: smallest, over its corner")
        << mainAt(390) << one << QList<QRect>{} << beside(390, Statistics) << StatisticsMinimum
        << QRect(QPoint(1280 - 562, 1024 - 545), StatisticsMinimum);
    QTest::newRow("Statistics, two monitors, round's-end places kept")
        << mainAt(760) << two << QList<QRect>{beside(760, TopTen), beside(760, NameEntry, {20, 20})}
        << beside(760, Statistics) << StatisticsMinimum << QRect();
}

void TestPlacement::placeWindow()
{
    QFETCH(QRect, main);
    QFETCH(QList<QRect>, screens);
    QFETCH(QList<QRect>, open);
    QFETCH(QRect, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QRect, expected);

    const QRect placed = ui::placeWindow({wanted, minimum, main, screens, open, Frame});
    const auto shown = [&] {
        return QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height());
    };
    QVERIFY2(ui::showsWhole(placed, Frame, screens), qPrintable(shown()));
    if (!expected.isNull()) QCOMPARE(placed, expected);
    QVERIFY2(placed.width() <= wanted.width() && placed.height() <= wanted.height(), qPrintable(shown()));
    const QSize smallest = minimum.isEmpty() ? wanted.size() : minimum;
    QVERIFY2(placed.width() >= smallest.width() && placed.height() >= smallest.height(), qPrintable(shown()));
    if (expected.isNull() || !placed.intersects(main) || wanted.intersects(main)) {
        for (const QRect &window : std::as_const(open))
            QVERIFY2(!placed.intersects(window), qPrintable(shown()));
        if (!wanted.intersects(main)) QVERIFY2(!placed.intersects(main), qPrintable(shown()));
    }
}

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
