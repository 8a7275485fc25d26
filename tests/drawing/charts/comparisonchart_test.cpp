// The comparison chart on a 630 x 400 image, probed where the geometry puts its parts:
// W = 600 and H = 400, so panel 1 runs from y 5 to 175 (middle line 90) and panel 2 from
// 210 to 370 (middle line 290); column i spans x 30 + 25 (i - 1) to 30 + 25 i.

#include "chartfixture.h"

#include "core/analysis/comparison.h"
#include "drawing/charts/comparisonchart.h"

#include <gtest/gtest.h>

using namespace tork;
using namespace tork::charts;
using namespace tork::test;

namespace {

const QSize kArea(630, 400);
const QColor kNormal(145, 255, 113), kTolerable(254, 249, 141), kPoor(255, 70, 70);

MeridianTables tablesInOrder(int orderMode)
{
    MeridianTables tables;
    tables.rebuild(orderMode, defaultMeridianOrder(), 1, kUnitFactors);
    return tables;
}

// Every point at VALUE with (ME number, value) overrides, compensated with factors of 1.
ComparisonData sideOf(double value, std::initializer_list<std::pair<int, double>> points = {})
{
    std::array<double, kPointCount> values{};
    values.fill(value);
    for (const auto& [me, v] : points) values[me - 1] = v;
    return comparisonDataOf(QStringLiteral("P-1"), QStringLiteral("Probe"), values, false, 46000.5, kUnitFactors);
}

QImage drawn(const ComparisonData& source, const ComparisonData* comparison, ComparisonStyle style = ComparisonStyle::Bar,
             const MeridianTables& tables = tablesInOrder(0))
{
    QImage image(kArea, QImage::Format_RGB32);
    image.fill(colour::canvasFace);
    QPainter painter(&image);
    drawComparisonChart(painter, QRectF(QPointF(0, 0), QSizeF(kArea)), {source, comparison, tables, style});
    return image;
}

// Pixels of exactly COLOUR inside the rectangle from (x1, y1) to (x2, y2).
int count(const QImage& image, const QColor& colour, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

// Pixels that show ink of COLOUR (text is smoothed) inside the rectangle.
int inked(const QImage& image, const QColor& colour, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += isInk(image.pixelColor(x, y), colour);
    return n;
}

// Around an average of 50 (thresholds 11.5, 21, 10.5, 20): in the default order column 1 is
// ME1 (LU left) at +24, poor; column 2 ME7 at -24, poor; columns 3 and 4 PC at +15 and -15,
// tolerable; columns 5 and 6 HT at +5 and -5, normal; every other point on the average.
ComparisonData everyClass() { return sideOf(50, {{1, 74}, {7, 26}, {2, 65}, {8, 35}, {3, 55}, {9, 45}}); }

TEST(ComparisonChart, BarsInTheirClassColoursBetweenTheMiddleLineAndTheirEnds)
{
    const ComparisonData source = everyClass();
    ASSERT_EQ(source.energy, 50);
    const QImage image = drawn(source, nullptr);
    // The scale is h / 2 / u = 85 / 50 = 1.7 pixels per microampere.
    struct Bar {
        int column;
        int probeY;
        QColor colour;
        int end;  // 90 - 1.7 d, rounded
    };
    const Bar bars[] = {{1, 62, kPoor, 49}, {2, 100, kPoor, 131}, {3, 77, kTolerable, 64},
                        {4, 100, kTolerable, 116}, {5, 86, kNormal, 82}, {6, 94, kNormal, 98}};
    for (const Bar& b : bars) {
        const int x = 30 + 25 * (b.column - 1) + 12;
        EXPECT_EQ(image.pixelColor(x, b.probeY), b.colour) << "column " << b.column;
        // Outlined black at its end, nothing beyond it.
        EXPECT_EQ(image.pixelColor(x, b.end), colour::black) << "column " << b.column;
        const int beyond = b.end < 90 ? b.end - 2 : b.end + 2;
        EXPECT_NE(image.pixelColor(x, beyond), b.colour) << "column " << b.column;
    }
    // Column 7 (SI left) stays on the average: no bar to see.
    EXPECT_EQ(count(image, kNormal, 180, 80, 205, 100), 0);
}

TEST(ComparisonChart, ThresholdLinesAndValuesOfEachPanelsOwnEnergy)
{
    const ComparisonData source = sideOf(50);
    const ComparisonData other = sideOf(25);
    const QImage image = drawn(source, &other);
    // Panel 1: u = 50, 1.7 pixels per microampere: +Th 21 at 54, -Tl 20 at 124, +Te 11.5 at 70,
    // -Td 10.5 at 108; their values at the left, 8 pixels above the line.
    struct Line {
        int y;
        QColor colour;
    };
    for (const Line& line : {Line{54, colour::red}, Line{124, colour::red}, Line{70, colour::olive}, Line{108, colour::olive}}) {
        EXPECT_GT(count(image, line.colour, 31, line.y, 629, line.y), 100) << "y " << line.y;
        EXPECT_GT(inked(image, line.colour, 0, line.y - 8, 29, line.y - 1), 4) << "value above y " << line.y;
    }
    EXPECT_GT(inked(image, colour::navy, 0, 82, 29, 89), 4);  // "50.0" above the middle line
    // Panel 2: u = 25, scale 0.7890625, 80 / 25 = 3.2 pixels per microampere: +Th 16.57 at 237,
    // -Tl 15.78 at 340.5 (340), +Te 9.07 at 261, -Td 8.29 at 317.
    for (const Line& line : {Line{237, colour::red}, Line{340, colour::red}, Line{261, colour::olive}, Line{317, colour::olive}})
        EXPECT_GT(count(image, line.colour, 31, line.y, 629, line.y), 100) << "y " << line.y;
}

TEST(ComparisonChart, BeforeALoadPanelTwoHasItsFrameGridAndLabelsOnly)
{
    const QImage image = drawn(everyClass(), nullptr);
    EXPECT_EQ(image.pixelColor(30, 250), colour::black);   // left axis
    EXPECT_EQ(image.pixelColor(300, 290), colour::black);  // middle line
    EXPECT_EQ(image.pixelColor(34, 218), colour::black);   // first tick, 7.5 pixels long
    EXPECT_GT(count(image, colour::grey, 80, 222, 80, 368), 20);  // dotted column grid
    EXPECT_GT(inked(image, colour::blue, 200, 200, 430, 215), 10);  // "2. Comparison data"
    EXPECT_GT(inked(image, colour::green, 30, 354, 629, 366), 40);  // abbreviations
    EXPECT_GT(inked(image, colour::red, 30, 385, 629, 399), 10);    // "L    R", "Hand", "Foot"
    // No bars, no threshold lines and no energy value.
    for (const QColor& c : {kNormal, kTolerable, kPoor, colour::red, colour::olive})
        EXPECT_EQ(count(image, c, 0, 208, 629, 352), 0) << c.name().toStdString();
    EXPECT_EQ(inked(image, colour::navy, 0, 208, 29, 370), 0);
    // Panel 1 is drawn in full meanwhile.
    EXPECT_GT(count(image, kPoor, 31, 6, 629, 174), 100);
}

TEST(ComparisonChart, LineDiagramHasMarkersAtTheBarEndsAndTheSameScales)
{
    const ComparisonData source = everyClass();
    const QImage bars = drawn(source, &source, ComparisonStyle::Bar);
    const QImage line = drawn(source, &source, ComparisonStyle::Line);
    // Column 1 ends at y 49: its marker is the 8 x 8 square about (42, 49), where the bar was.
    EXPECT_EQ(line.pixelColor(42, 48), kPoor);
    EXPECT_EQ(line.pixelColor(42, 62), colour::canvasFace);  // no bar below the marker
    EXPECT_EQ(bars.pixelColor(42, 62), kPoor);
    // The middle line and the threshold lines stay where they were.
    for (int y : {90, 54, 124}) EXPECT_EQ(line.pixelColor(300, y), bars.pixelColor(300, y)) << y;
    // Panel 2 with the same data: column 3's marker about (92, 290 - 1.6 x 15 = 266), its upper
    // half clear of the lines that join it from below.
    EXPECT_EQ(line.pixelColor(92, 263), kTolerable);
    // A dotted black line joins the markers of columns 1 (42, 49) and 2 (67, 131).
    EXPECT_GT(count(line, colour::black, 43, 58, 60, 85), 3);
}

TEST(ComparisonChart, EqualValuesGiveZeroHeightBarsAndADeviationBeyondThePanelIsCut)
{
    const ComparisonData equal = sideOf(37);
    const QImage flat = drawn(equal, &equal);
    for (const QColor& c : {kNormal, kTolerable, kPoor}) EXPECT_EQ(count(flat, c, 0, 0, 629, 399), 0) << c.name().toStdString();

    // ME1 at 200 among 10s: u = 17.92, d = 182 would end far above panel 2's top at 210.
    const ComparisonData high = sideOf(10, {{1, 200}});
    const QImage cut = drawn(equal, &high);
    EXPECT_EQ(cut.pixelColor(42, 212), kPoor);
    EXPECT_EQ(cut.pixelColor(42, 210), colour::black);
    EXPECT_EQ(cut.pixelColor(42, 209), colour::canvasFace);
    // The others, 10 against 17.92 (deficiency), stay inside the panel: down to 290 + 7.92 x 80 / 17.92 = 325.
    EXPECT_EQ(cut.pixelColor(67, 320), kTolerable);
    EXPECT_EQ(cut.pixelColor(67, 330), colour::canvasFace);
}

TEST(ComparisonChart, BarsFollowTheDisplayOrderWhileValuesStayWithTheirPoints)
{
    // LI left (ME6) poor above, LI right (ME12) poor below.
    const ComparisonData source = sideOf(50, {{6, 74}, {12, 26}});
    // By meridian number LI is the sixth slot (columns 11, 12); in coupled order the second (3, 4).
    const QImage numbered = drawn(source, nullptr, ComparisonStyle::Bar, tablesInOrder(0));
    const QImage coupled = drawn(source, nullptr, ComparisonStyle::Bar, tablesInOrder(1));
    const auto probe = [](const QImage& image, int column, int y) { return image.pixelColor(30 + 25 * (column - 1) + 12, y); };
    EXPECT_EQ(probe(numbered, 11, 62), kPoor);
    EXPECT_EQ(probe(numbered, 12, 100), kPoor);
    EXPECT_EQ(probe(numbered, 3, 62), colour::canvasFace);
    EXPECT_EQ(probe(coupled, 3, 62), kPoor);
    EXPECT_EQ(probe(coupled, 4, 100), kPoor);
    EXPECT_EQ(probe(coupled, 11, 62), colour::canvasFace);
}

TEST(ComparisonChart, SourceOfZerosIsScaledByOne)
{
    // An energy of 0 scales by 1.0: 85 pixels per microampere, so the thresholds of an average
    // of 0 (Th 12.14, Te 6.65, ...) all lie outside the panel, and every bar has zero height.
    const ComparisonData zeros = sideOf(0);
    const QImage image = drawn(zeros, nullptr);
    EXPECT_GT(inked(image, colour::navy, 0, 82, 29, 89), 4);  // "0.0"
    for (const QColor& c : {kNormal, kTolerable, kPoor, colour::red, colour::olive})
        EXPECT_EQ(count(image, c, 0, 0, 629, 174), 0) << c.name().toStdString();
    EXPECT_EQ(image.pixelColor(300, 90), colour::black);
}

}  // namespace
