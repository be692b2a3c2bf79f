// The discs' palettes as the discs draw them: the colour-safe groups stay
// apart for every kind of colour vision and, by their marks, in greyscale;
// switched off, the discs keep the design's colours.
#include "discs/discs.h"
#include "game/myball.h"
#include "game/targets.h"
#include "palette/palette.h"
#include "tests/support/colourvision.h"

#include <QImage>
#include <QTest>

#include <map>
#include <numeric>

using namespace Qt::StringLiterals;
using colourvision::Vision;

namespace {

const QColor FieldGrey(0xCC, 0xCC, 0xCC);

// A disc of `group` drawn `size` pixels across on the play field's grey,
// as the main window sets it up.
QImage drawn(int group, int size)
{
    QWidget field;
    const int index = group * 4;
    MyBall ball(index, &field, nullptr);
    ball.FillColor = targetColor(index);
    ball.setFixedSize(size, size);
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(FieldGrey);
    ball.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// The pixels whose centres lie well inside the disc's rim.
QList<QPoint> inside(const QImage &image)
{
    const double radius = image.width() / 2.0;
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::hypot(x + 0.5 - radius, y + 0.5 - radius) <= radius - 2) points << QPoint(x, y);
    return points;
}

// The colour most of the disc is filled with: the fill as drawn, away from
// the mark and the rim's shading.
QColor fillOf(const QImage &image)
{
    std::map<QRgb, int> counts;
    for (const QPoint &p : inside(image))
        ++counts[image.pixel(p)];
    const auto most = std::max_element(counts.cbegin(), counts.cend(),
                                       [](const auto &a, const auto &b) { return a.second < b.second; });
    return QColor::fromRgb(most->first);
}

// The pixel inside the rim whose luma lies furthest from the fill's: the
// mark's own colour.
QColor markColourOf(const QImage &image)
{
    const int fill = qGray(fillOf(image).rgb());
    const QList<QPoint> points = inside(image);
    const auto apart = [&](QPoint p) { return std::abs(qGray(image.pixel(p)) - fill); };
    return QColor::fromRgb(image.pixel(
        *std::max_element(points.cbegin(), points.cend(), [&](QPoint a, QPoint b) { return apart(a) < apart(b); })));
}

// The mark as the disc shows it in greyscale: for each pixel inside the
// rim, how much of it the mark covers (0 to 1), judged by where its luma
// lies between the fill's and the mark's.
QList<double> markOf(const QImage &image)
{
    const int fill = qGray(fillOf(image).rgb());
    const int mark = std::abs(qGray(markColourOf(image).rgb()) - fill);
    QList<double> coverage;
    for (const QPoint &p : inside(image))
        coverage << (mark == 0 ? 0.0 : std::abs(qGray(image.pixel(p)) - fill) / double(mark));
    return coverage;
}

QString name(int group)
{
    static const char *const names[] = {"black", "blue", "green", "yellow", "red"};
    return QString::fromLatin1(names[group]);
}

} // namespace

class TestPalette : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { palette::setColourSafe(false); }

    void ciede2000MatchesPublishedPairs_data();
    void ciede2000MatchesPublishedPairs();
    void simulatedVisionKeepsGreysGrey_data();
    void simulatedVisionKeepsGreysGrey();

    void colourSafeDiscsStayApart_data();
    void colourSafeDiscsStayApart();
    void marksTellGroupsApartInGreyscale_data();
    void marksTellGroupsApartInGreyscale();
    void switchedOffDiscsKeepTheDesign_data();
    void switchedOffDiscsKeepTheDesign();
    void discColourFollowsTheSwitch();
};

// Rows of Table 1 of Sharma, Wu and Dalal (2005): among them the pairs on
// either side of the hue angle's wrap and a near-black pair.
void TestPalette::ciede2000MatchesPublishedPairs_data()
{
    QTest::addColumn<double>("l1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("l2");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("published");
    QTest::newRow("pair 1, blue hue") << 50.0 << 2.6772 << -79.7751 << 50.0 << 0.0 << -82.7485 << 2.0425;
    QTest::newRow("pair 4") << 50.0 << -1.3802 << -84.2814 << 50.0 << 0.0 << -82.7485 << 1.0000;
    QTest::newRow("pair 7, one achromatic") << 50.0 << 0.0 << 0.0 << 50.0 << -1.0 << 2.0 << 2.3669;
    QTest::newRow("pair 10, hues across 90/270") << 50.0 << -0.001 << 2.49 << 50.0 << 0.0009 << -2.49 << 4.8045;
    QTest::newRow("pair 12") << 50.0 << 2.5 << 0.0 << 50.0 << 0.0 << -2.5 << 4.3065;
    QTest::newRow("pair 13, mean hue wraps") << 50.0 << 2.49 << -0.001 << 50.0 << -2.49 << 0.0009 << 7.1792;
    QTest::newRow("pair 15, mean hue does not wrap") << 50.0 << 2.49 << -0.001 << 50.0 << -2.49 << 0.0011 << 7.2195;
    QTest::newRow("pair 17, large") << 50.0 << 2.5 << 0.0 << 73.0 << 25.0 << -18.0 << 27.1492;
    QTest::newRow("pair 19") << 50.0 << 2.5 << 0.0 << 56.0 << -27.0 << -3.0 << 31.9030;
    QTest::newRow("pair 25") << 60.2574 << -34.0099 << 36.2677 << 60.4626 << -34.1751 << 39.4387 << 1.2644;
    QTest::newRow("pair 33, near black") << 2.0776 << 0.0795 << -1.1350 << 0.9033 << -0.0636 << -0.5514 << 0.9082;
}

void TestPalette::ciede2000MatchesPublishedPairs()
{
    QFETCH(double, l1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, l2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, published);
    const colourvision::Lab one{l1, a1, b1};
    const colourvision::Lab two{l2, a2, b2};
    // The table gives four decimals.
    QVERIFY2(std::abs(colourvision::deltaE2000(one, two) - published) < 1e-4,
             qPrintable(QString::number(colourvision::deltaE2000(one, two), 'f', 6)));
    QVERIFY(std::abs(colourvision::deltaE2000(two, one) - published) < 1e-4);
}

void TestPalette::simulatedVisionKeepsGreysGrey_data()
{
    QTest::addColumn<Vision>("vision");
    QTest::newRow("protanopia") << Vision::Protanopia;
    QTest::newRow("deuteranopia") << Vision::Deuteranopia;
    QTest::newRow("tritanopia") << Vision::Tritanopia;
}

// Every row of a published matrix sums to 1, so a transposed matrix, or a
// digit slipped far enough to change what a screen shows, tints the greys.
void TestPalette::simulatedVisionKeepsGreysGrey()
{
    QFETCH(Vision, vision);
    for (int level : {0x00, 0x40, 0x80, 0xC0, 0xFF})
        QCOMPARE(colourvision::seenWith(vision, QColor(level, level, level)), QColor(level, level, level));
    QVERIFY(colourvision::seenWith(vision, QColor(0xFF, 0x00, 0x00)) != QColor(0xFF, 0x00, 0x00));
}

void TestPalette::colourSafeDiscsStayApart_data()
{
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<double>("least");
    QTest::newRow("normal vision") << Vision::Normal << 20.0;
    QTest::newRow("protanopia") << Vision::Protanopia << 12.0;
    QTest::newRow("deuteranopia") << Vision::Deuteranopia << 12.0;
    QTest::newRow("tritanopia") << Vision::Tritanopia << 12.0;
}

// Every pair of the five groups, their fills taken from the discs as drawn
// at their sizes in the round.
void TestPalette::colourSafeDiscsStayApart()
{
    QFETCH(Vision, vision);
    QFETCH(double, least);
    palette::setColourSafe(true);
    QList<QColor> fills;
    for (int group = 0; group < palette::GroupCount; ++group)
        fills << colourvision::seenWith(vision, fillOf(drawn(group, TargetGroups[group].size)));
    for (int one = 0; one < palette::GroupCount; ++one) {
        for (int two = one + 1; two < palette::GroupCount; ++two) {
            const double difference = colourvision::deltaE2000(fills[one], fills[two]);
            QVERIFY2(difference >= least,
                     qPrintable(u"%1 and %2 differ by %3"_s.arg(name(one), name(two)).arg(difference, 0, 'f', 1)));
        }
    }
}

void TestPalette::marksTellGroupsApartInGreyscale_data()
{
    QTest::addColumn<int>("size");
    for (const TargetGroup &group : TargetGroups)
        QTest::addRow("%d pixels, as a disc of the round", group.size) << group.size;
    QTest::newRow("four times the smallest, 48 pixels") << 48;
}

// Drawn at one size, so only the marks can tell the groups apart: in
// greyscale each pair's marks differ in a good share of their pixels.
void TestPalette::marksTellGroupsApartInGreyscale()
{
    QFETCH(int, size);
    palette::setColourSafe(true);
    QList<QList<double>> marks;
    for (int group = 0; group < palette::GroupCount; ++group) {
        const QImage image = drawn(group, size);
        // As WCAG asks of text: 4.5 to 1 at least.
        const double contrast = colourvision::contrastRatio(fillOf(image), markColourOf(image));
        QVERIFY2(contrast >= 4.5, qPrintable(u"%1: %2"_s.arg(name(group)).arg(contrast)));
        marks << markOf(image);
        const double area = std::accumulate(marks.last().cbegin(), marks.last().cend(), 0.0);
        QVERIFY2(area >= size * size / 20.0, qPrintable(u"%1: %2"_s.arg(name(group)).arg(area)));
    }
    // What the marks of a pair do not share, as a share of what either covers.
    for (int one = 0; one < palette::GroupCount; ++one) {
        for (int two = one + 1; two < palette::GroupCount; ++two) {
            double differing = 0;
            double either = 0;
            for (qsizetype i = 0; i < marks[one].size(); ++i) {
                differing += std::abs(marks[one][i] - marks[two][i]);
                either += std::max(marks[one][i], marks[two][i]);
            }
            QVERIFY2(differing >= either / 3,
                     qPrintable(u"%1 and %2: %3 of %4 differ"_s.arg(name(one), name(two)).arg(differing).arg(either)));
        }
    }
}

void TestPalette::switchedOffDiscsKeepTheDesign_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("wasOn");
    for (int group = 0; group < palette::GroupCount; ++group) {
        QTest::addRow("%s, never switched on", qPrintable(name(group))) << group << false;
        QTest::addRow("%s, switched on and off again", qPrintable(name(group))) << group << true;
    }
}

// The design's colour fills the whole disc, with no mark.
void TestPalette::switchedOffDiscsKeepTheDesign()
{
    QFETCH(int, group);
    QFETCH(bool, wasOn);
    QVERIFY(!palette::colourSafe());
    if (wasOn) {
        palette::setColourSafe(true);
        drawn(group, TargetGroups[group].size);
        palette::setColourSafe(false);
    }
    const QImage image = drawn(group, TargetGroups[group].size);
    const QRgb design = 0xFF000000 | TargetGroups[group].rgb;
    for (const QPoint &p : inside(image))
        QCOMPARE(image.pixel(p), design);
}

void TestPalette::discColourFollowsTheSwitch()
{
    for (int group = 0; group < palette::GroupCount; ++group)
        QCOMPARE(palette::discColour(group), QColor::fromRgb(TargetGroups[group].rgb));
    palette::setColourSafe(true);
    QVERIFY(palette::colourSafe());
    for (int group = 0; group < palette::GroupCount; ++group) {
        QCOMPARE(palette::discColour(group), palette::colourSafeColour(group));
        QCOMPARE(fillOf(drawn(group, 20)), palette::discColour(group));
    }
}

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
