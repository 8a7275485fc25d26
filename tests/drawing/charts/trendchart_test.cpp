// The trend chart on an image: measurements placed by their real time, the marked one, the
// normal band of the energy by gender, and a patient without finished measurements.

#include "chartfixture.h"

#include "drawing/charts/trendchart.h"

#include <gtest/gtest.h>

using namespace tork;
using namespace tork::charts;
using namespace tork::test;

namespace {

const QSize kArea(900, 560);
const QColor kNormal(145, 255, 113), kPoor(255, 70, 70);

TrendPoint pointAt(qint64 key, double at, double energy = 50, int bodyEnergy = 0)
{
    TrendPoint p;
    p.measurementKey = key;
    p.measuredAt = at;
    p.energyAverage = energy;
    p.integratedIndex = 80;
    p.meridiansIndex = 8;
    p.states = {bodyEnergy, 0, 0, 0, 0};
    return p;
}

QImage drawn(const std::vector<TrendPoint>& points, qint64 marked = 0, bool male = true)
{
    QImage image(kArea, QImage::Format_RGB32);
    image.fill(colour::canvasFace);
    QPainter painter(&image);
    drawTrendChart(painter, QRectF(QPointF(0, 0), QSizeF(kArea)), {points, male, marked});
    return image;
}

// Centres of the runs of COLOUR along row Y.
std::vector<double> runsAlong(const QImage& image, int y, const QColor& colour)
{
    std::vector<double> centres;
    int start = -1;
    for (int x = 0; x <= image.width(); ++x) {
        const bool inside = x < image.width() && image.pixelColor(x, y) == colour;
        if (inside && start < 0) start = x;
        if (!inside && start >= 0) {
            centres.push_back((start + x - 1) / 2.0);
            start = -1;
        }
    }
    return centres;
}

TEST(TrendChart, MeasurementsStandAtTheirRealTimes)
{
    // Days 0, 1 and 10: the second lies a tenth of the way from the first to the last.
    const std::vector<TrendPoint> points{pointAt(1, 46000.5), pointAt(2, 46001.5), pointAt(3, 46010.5)};
    const QImage image = drawn(points);
    const TrendLayout layout(kArea, points);
    for (int lane = 0; lane < 5; ++lane) {
        const std::vector<double> markers = runsAlong(image, int(layout.stateY(lane, 0)), kNormal);
        ASSERT_EQ(markers.size(), 3u) << trendStateName(lane).toStdString();
        EXPECT_NEAR((markers[1] - markers[0]) / (markers[2] - markers[0]), 0.1, 0.01);
    }
    // A tick under the plot for each of them.
    const int tickRow = int(layout.statePanel.bottom()) + 2;
    for (const TrendPoint& p : points) EXPECT_EQ(image.pixelColor(rnd(layout.x(p.measuredAt)), tickRow), colour::black);
}

TEST(TrendChart, StatesStepInTheirLevelColours)
{
    // Body energy -3 (poor) at the first measurement, 0 at the second: the step holds -3 until the second.
    const std::vector<TrendPoint> points{pointAt(1, 46000, 15, -3), pointAt(2, 46004, 50, 0)};
    const QImage image = drawn(points);
    const TrendLayout layout(kArea, points);
    EXPECT_EQ(runsAlong(image, int(layout.stateY(0, -3)), kPoor).size(), 1u);
    EXPECT_EQ(runsAlong(image, int(layout.stateY(0, 0)), kNormal).size(), 1u);
    // The navy step runs along the -3 row half way between the two.
    const int middle = rnd((layout.x(46000) + layout.x(46004)) / 2);
    EXPECT_EQ(image.pixelColor(middle, rnd(layout.stateY(0, -3))), colour::navy);
}

TEST(TrendChart, TheMarkedMeasurementIsMarkedAndNoOtherKey)
{
    const std::vector<TrendPoint> points{pointAt(1, 46000), pointAt(7, 46030), pointAt(9, 46100)};
    const TrendLayout layout(kArea, points);
    // The marked measurement's markers are orange, on its dashed line.
    const int row = rnd(layout.stateY(0, 0));
    const auto orangeAlong = [&](const QImage& image) { return runsAlong(image, row, colour::labelOrange); };
    const std::vector<double> marked = orangeAlong(drawn(points, 7));
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_NEAR(marked[0], layout.x(46030), 1.5);
    EXPECT_TRUE(orangeAlong(drawn(points, 0)).empty());
    EXPECT_TRUE(orangeAlong(drawn(points, 8)).empty());  // an unfinished measurement is not in the trend
}

TEST(TrendChart, NormalBandOfTheEnergyFollowsTheGender)
{
    // All at 50: a man's band 30 - 65 on a 30 - 70 scale, a woman's 28 - 62 on 20 - 70.
    const std::vector<TrendPoint> points{pointAt(1, 46000), pointAt(2, 46010)};
    const TrendLayout layout(kArea, points);
    const QRectF panel = layout.energyPanel;
    const QColor band(200, 250, 185);
    const auto bandTop = [&](bool male) {
        const QImage image = drawn(points, 0, male);
        for (int y = int(panel.top()); y < int(panel.bottom()); ++y)
            if (image.pixelColor(int(panel.left()) + 3, y) == band) return y;
        return -1;
    };
    EXPECT_NEAR(bandTop(true), panel.bottom() - 35.0 / 40 * panel.height(), 1.5);
    EXPECT_NEAR(bandTop(false), panel.bottom() - 42.0 / 50 * panel.height(), 1.5);
}

TEST(TrendChart, WithoutFinishedMeasurementsItSaysSo)
{
    const QImage image = drawn({});
    int navy = 0;
    for (int y = 0; y < kArea.height(); ++y)
        for (int x = 0; x < kArea.width(); ++x) navy += isInk(image.pixelColor(x, y), colour::navy);
    EXPECT_GT(navy, 30);
    EXPECT_TRUE(runsAlong(image, kArea.height() / 2, kNormal).empty());
}

}  // namespace
