// Charts on a screen canvas smaller than the one they are laid out for: drawn at the design
// size and scaled down, so texts keep their room; and the texts at the canvas's edges.

#include "chartfixture.h"

#include <gtest/gtest.h>

using namespace tork;
using namespace tork::charts;
using namespace tork::test;

namespace {

// The chart as the analysis window shows it on a canvas of `size` screen pixels.
Rendered onScreen(ChartKind kind, const Measurement& m, QSize size)
{
    return render(kind, m, size, 1, MeridianTables(), {}, screenScale(QSizeF(size)));
}

TEST(ScreenCanvas, ScaleIsOneFromTheDesignSizeUpAndTheSmallerRatioBelowIt)
{
    struct Case {
        QSizeF canvas;
        double scale;
    };
    for (const Case c : {Case{{965, 554}, 1.0}, Case{{1400, 700}, 1.0}, Case{{772, 554}, 0.8}, Case{{1200, 443.2}, 0.8},
                         Case{{482.5, 443.2}, 0.5}, Case{{0, 0}, 1.0}})
        EXPECT_DOUBLE_EQ(screenScale(c.canvas), c.scale) << c.canvas.width() << "x" << c.canvas.height();
}

// The black (bold) time windows of the time-cycle chart, counted as separate runs of ink
// along their text line: runs less than eight pixels apart read as one.
int separateTimeLabels(const QImage& image, int top, int bottom, int fromX)
{
    constexpr int kApart = 8;
    int labels = 0;
    int run = 0;
    int gap = kApart;
    for (int x = fromX; x < image.width(); ++x) {
        bool ink = false;
        for (int y = top; y <= bottom && !ink; ++y) ink = isInk(image.pixelColor(x, y), colour::black);
        if (ink) {
            if (gap >= kApart && run > 10) ++labels;
            if (gap >= kApart) run = 0;
            ++run;
            gap = 0;
        } else {
            ++gap;
        }
    }
    return labels + (run > 10 ? 1 : 0);
}

TEST(ScreenCanvas, TimeCycleHourLabelsStaySeparateOnANarrowCanvas)
{
    // The canvas beside the open history grid. Measured at noon: slot 7's window is red, the
    // other eleven are black.
    const Measurement m = measurementOf(50);
    for (const QSize size : {kDesignCanvas, QSize(745, 540)}) {
        const Rendered chart = onScreen(ChartKind::TimeCycle, m, size);
        const double s = screenScale(QSizeF(size));
        const int line = int(size.height() - 30 * s);  // the top of the time-window line
        EXPECT_EQ(separateTimeLabels(chart.image, line + int(2 * s), line + int(9 * s), int(66 * s)), 11)
            << size.width() << "x" << size.height();
    }
}

TEST(ScreenCanvas, RyodorakuTopLabelIsWhole)
{
    const Rendered chart = render(ChartKind::Ryodoraku, measurementOf(50));
    auto navyInRow = [&](int y) {
        for (int x = 8; x < 48; ++x)
            if (isInk(chart.image.pixelColor(x, y), colour::navy)) return true;
        return false;
    };
    // "150" starts below the top edge instead of above it.
    EXPECT_FALSE(navyInRow(0));
    int rows = 0;
    for (int y = 1; y < 16; ++y) rows += navyInRow(y);
    EXPECT_GE(rows, 6);
}

}  // namespace
