// At a scale factor of 2 the discs stay round and a click lands on the disc
// that is drawn under the pointer.
#include "shell/module1.h"
#include "game/myball.h"
#include "game/window1.h"
#include "tests/support/freshgame.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestHiDpi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void discsAreRoundAndSharp();
    void clickLandsOnTheDrawnDisc();
};

void TestHiDpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    freshgame::reset(3, 4);
    Window1 *w = Window1::instance();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->MyStart_Action();
    w->Timer1->stop(); // hold still for the pictures
    for (MyBall *ball : w->MyBall1)
        ball->move(400, 400);
    w->MyBall1[0]->move(100, 100);
}

void TestHiDpi::cleanupTestCase()
{
    Window1::instance()->Close();
}

void TestHiDpi::discsAreRoundAndSharp()
{
    MyBall *ball = Window1::instance()->MyBall1[0];
    const QImage image = ball->grab().toImage();
    QCOMPARE(image.size(), QSize(40, 40)); // drawn at twice the pixels
    int filled = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            filled += qGray(image.pixel(x, y)) < 60 && qAlpha(image.pixel(x, y)) > 200;
    // A black disc of radius 20 device pixels covers about pi * 20^2 pixels.
    QVERIFY2(std::abs(filled - 1257) < 80, qPrintable(QString::number(filled)));
    // Symmetric, so round rather than a stretched ellipse.
    for (int d = 0; d < 20; ++d) {
        QCOMPARE(qAlpha(image.pixel(20, d)) > 128, qAlpha(image.pixel(d, 20)) > 128);
        QCOMPARE(qAlpha(image.pixel(39 - d, 20)) > 128, qAlpha(image.pixel(20, 39 - d)) > 128);
    }
    QVERIFY(qAlpha(image.pixel(1, 1)) < 10); // the box's corner is not the disc
}

void TestHiDpi::clickLandsOnTheDrawnDisc()
{
    Window1 *w = Window1::instance();
    MyBall *ball = w->MyBall1[0];
    const QPoint corner = ball->mapTo(w, QPoint(1, 1));
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, corner);
    QVERIFY(!ball->isHidden());
    QCOMPARE(Module1::MyScore, -10);
    const QPoint centre = ball->mapTo(w, QPoint(10, 10));
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, centre);
    QVERIFY(ball->isHidden());
    QCOMPARE(w->Score->text(), u"110"_s);
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
