// Where the Statistics window goes beside the main window: right of it when
// there is room, narrowed or on its left when there is not, and never over it.
#include "stats/placement.h"

#include <QTest>

class TestPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void beside_data();
    void beside();
};

void TestPlacement::beside_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("expected");

    const QRect screen(0, 0, 1280, 1024);
    // Main window frames; the window's frame is 2 px all round, the gap 20 px.
    QTest::newRow("room on the right") << QRect(18, 48, 504, 610) << screen << QRect(544, 50, 680, 700);
    QTest::newRow("narrowed on the right") << QRect(418, 48, 504, 610) << screen << QRect(944, 50, 334, 700);
    QTest::newRow("left when the right is too narrow") << QRect(700, 48, 504, 610) << screen << QRect(2, 50, 676, 700);
    QTest::newRow("moved up to fit the screen") << QRect(18, 600, 504, 610) << screen << QRect(544, 322, 680, 700);
    QTest::newRow("shortened on a low screen")
        << QRect(18, 0, 504, 610) << QRect(0, 0, 1280, 600) << QRect(544, 2, 680, 596);
    QTest::newRow("no room either side: kept on the screen")
        << QRect(100, 48, 504, 610) << QRect(0, 0, 800, 800) << QRect(118, 50, 680, 700);
}

void TestPlacement::beside()
{
    QFETCH(QRect, main);
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    const QMargins frame(2, 2, 2, 2);
    const QRect placed = stats::besideWindow(main, {680, 700}, {320, 400}, frame, screen, 20);
    QCOMPARE(placed, expected);
    const QRect outer = placed.marginsAdded(frame);
    QVERIFY(screen.contains(outer));
    if (QTest::currentDataTag() != QByteArray("no room either side: kept on the screen"))
        QVERIFY(!outer.intersects(main));
}

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
