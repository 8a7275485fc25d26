// The printed charts on a recording paper: their boxes, titles and legends above the box, and
// the captions that paper prints differently from the screen.

#include "recordingpaper.h"
#include "reportfixture.h"

#include "core/app/formats.h"
#include "drawing/charts/chart.h"
#include "drawing/charts/chartcanvas.h"
#include "drawing/report/reportcharts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tork::test {
namespace {

using charts::ChartKind;

class PrintedCharts : public ::testing::Test {
protected:
    // Prints one chart with its section starting at 40 mm, in colour.
    void print(ChartKind kind, int fiveElementsView = 1)
    {
        job.reset();
        paper = std::make_unique<RecordingPaper>(200, 287);
        job = std::make_unique<PrintJob>(*paper, monitor);
        ASSERT_TRUE(job->begin(QStringLiteral("charts"), true));
        job->setFont(10);
        job->measureLineHeight();
        job->layout.cursorY = start = paper->mm(40);
        job->layout.fiveElementsView = fiveElementsView;
        printChart(*job, input, kind);
    }
    QStringList texts() const { return paper->textsOf(1); }

    // LU high on the left only: a side-imbalance arrow; LR low on both sides.
    ReportInput input = inputFor(recordOf(50, {{1, 85}, {14, 24}, {20, 22}}));
    std::unique_ptr<RecordingPaper> paper;
    CancellingMonitor monitor;
    std::unique_ptr<PrintJob> job;
    int start = 0;
};

TEST_F(PrintedCharts, TitleOneLineDownLegendAboveTheBoxAndFourLinesAndNinetyMillimetresInAll)
{
    print(ChartKind::Bar);
    const int lh = job->layout.lineHeight;
    const DrawnText title = paper->findText(1, QString::fromUtf8("Meridian Excess-Deficiency Analysis – Bar Diagram"));
    ASSERT_FALSE(title.text.isEmpty());
    EXPECT_NEAR(title.box.top(), start + lh, 1);
    EXPECT_NEAR(title.box.center().x(), job->layout.printWidth / 2.0, 2);
    EXPECT_EQ(title.colour, QColor(0, 0, 255));
    EXPECT_EQ(job->layout.cursorY, start + 4 * lh + paper->mm(90));

    // The box: 30 mm from the left, 150 mm wide, three lines below the start.
    const QRect box(paper->mm(30), start + 3 * lh, paper->mm(150), paper->mm(90));
    EXPECT_EQ(printedChartBox(*job, ChartKind::Bar, start), box);
    // The legend: 5 x 4 mm swatches at 14, 18 and 22 twenty-fourths of the box, the words 8 mm on.
    const QColor classes[] = {QColor(145, 255, 113), QColor(254, 249, 141), QColor(255, 70, 70)};
    const char* words[] = {"Normal", "Tolerable", "Poor"};
    for (int entry = 0; entry < 3; ++entry) {
        const int x = box.left() + qRound(box.width() * (14 + 4 * entry) / 24.0);
        bool swatch = false;
        for (const DrawnShape& s : paper->pages[0].shapes)
            if (s.brush.color() == classes[entry] && std::abs(s.bounds.left() - x) <= 2 && std::abs(s.bounds.top() - (box.top() - lh)) <= 2 &&
                std::abs(s.bounds.width() - paper->mm(5)) <= 2 && std::abs(s.bounds.height() - paper->mm(4)) <= 2)
                swatch = true;
        EXPECT_TRUE(swatch) << words[entry];
        const DrawnText word = paper->findText(1, QString::fromLatin1(words[entry]));
        EXPECT_NEAR(word.box.left(), x + paper->mm(8), 1) << words[entry];
        EXPECT_NEAR(word.box.top(), box.top() - lh, 1) << words[entry];
    }
}

TEST_F(PrintedCharts, TheAxisStandsOnTheBoxEdgeWithItsValuesLeftOfIt)
{
    print(ChartKind::Bar);
    const QRect box = printedChartBox(*job, ChartKind::Bar, start);
    const QString average = formatFixed(input.result.energyAverage, 5, 1);
    const DrawnText label = paper->findText(1, average);
    ASSERT_FALSE(label.text.isEmpty());
    EXPECT_NEAR(label.box.right(), box.left() - paper->mm(3), paper->mm(0.3));
    EXPECT_NEAR(label.box.top(), box.top() + box.height() / 2 - paper->mm(2), paper->mm(0.3));
}

// At an energy average of 12 uA the red thresholds (12 + 14.3 and 12 - 13.6) lie above and
// below the box: neither they nor their values are printed over the legend or the captions.
// The olive ones (12 + 7.8 and 12 - 7.1) stay, at their hand-worked places: the chart is drawn
// on a canvas of 340 units (90 mm at 96 dpi) stretched over a box 2126 dots high (90 mm at
// 600 dpi), its base line at 170, the lines at round(170 - 170 / 12 x 7.8128) = 59 and
// round(170 + 170 / 12 x 7.1334) = 271 units, that is 368.9 and 1694.5 dots into the box.
TEST_F(PrintedCharts, ThresholdLinesBeyondTheBoxAreLeftOutAtALowEnergyAverage)
{
    input = inputFor(recordOf(12));
    ASSERT_DOUBLE_EQ(input.result.energyAverage, 12);
    const struct {
        ChartKind kind;
    } kinds[] = {{ChartKind::Bar}, {ChartKind::Slope}, {ChartKind::TimeCycle}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(charts::chartKindName(k.kind).toStdString());
        print(k.kind);
        const QRect box = printedChartBox(*job, k.kind, start);
        ASSERT_EQ(box.height(), 2126);
        const auto printed = [&](const QString& value) {
            for (const DrawnText& t : paper->pages[0].texts)
                if (t.text.trimmed() == value) return t;
            return DrawnText();
        };
        for (const char* beyond : {"26.3", "-1.6"}) EXPECT_TRUE(printed(beyond).text.isEmpty()) << beyond;
        std::vector<double> oliveLines, redLines;
        for (const DrawnShape& shape : paper->pages[0].shapes) {
            if (shape.pen.style() != Qt::DotLine || shape.bounds.height() > 1 || shape.bounds.width() < box.width() - 2) continue;
            if (shape.pen.color() == QColor(128, 128, 0)) oliveLines.push_back(shape.bounds.center().y() - box.top());
            if (shape.pen.color() == QColor(255, 0, 0)) redLines.push_back(shape.bounds.center().y() - box.top());
        }
        EXPECT_TRUE(redLines.empty());
        ASSERT_EQ(oliveLines.size(), 2u);
        std::sort(oliveLines.begin(), oliveLines.end());
        EXPECT_NEAR(oliveLines[0], 368.9, 1);
        EXPECT_NEAR(oliveLines[1], 1694.5, 1);
        for (const auto& [value, lineY] : {std::pair{"19.8", 368.9}, std::pair{"4.9", 1694.5}}) {
            const DrawnText label = printed(value);
            ASSERT_FALSE(label.text.isEmpty()) << value;
            EXPECT_NEAR(label.box.right(), box.left() - paper->mm(3), paper->mm(0.3)) << value;
            EXPECT_NEAR(label.box.top(), box.top() + lineY - paper->mm(2), paper->mm(0.3)) << value;
        }
    }
}

// The Ryodoraku diagram's scale values stay clear of the energy average's value and of each
// other (at 70 uA its value stood over "70", and "150" crowded "140").
TEST_F(PrintedCharts, RyodorakuScaleValuesStayClearOfTheAverageAndOfEachOther)
{
    input = inputFor(recordOf(70));
    print(ChartKind::Ryodoraku);
    QList<QRectF> scale;
    QRectF average;
    for (const DrawnText& t : paper->pages[0].texts) {
        bool number = false;
        const int value = t.text.trimmed().toInt(&number);
        if (number && value % 10 == 0 && value <= 150 && t.colour == QColor(0, 0, 128)) scale << t.box;
        if (t.text.trimmed() == "70.0" && t.colour == QColor(255, 0, 0)) average = t.box;
    }
    ASSERT_FALSE(average.isNull());
    ASSERT_GE(scale.size(), 8);
    for (const QRectF& box : scale) EXPECT_FALSE(box.intersects(average)) << box.top() << " against " << average.top();
    for (int i = 0; i < scale.size(); ++i)
        for (int j = i + 1; j < scale.size(); ++j) EXPECT_FALSE(scale[i].intersects(scale[j])) << scale[i].top() << " " << scale[j].top();
}

// Hands at 90 uA and feet at 20 uA: upper/lower 4.5 lies beyond the top of the scale, so the
// red field marker stops at y = 5 on the vertical centre line. On paper the chart is drawn on a
// canvas of 567 x 340 units (150 x 90 mm at 96 dpi): PW 453.6, PH 297.5, fx 393.6, fy 237.5,
// centre (227, 149); the marker with its cross-hairs covers x 204..250, y -18..28. "-Up-" at
// (218, 10) and the vertical scale's "1.7" at (235, 24) lie under it; the vertical "0.9" at
// (235, 160) meets the horizontal "0.9" at (249, 157). On screen (965 x 554) the marker covers
// x 363..409, y -18..28 and "-Up-" stands at (377, 10).
TEST_F(PrintedCharts, BodyEnergyCaptionsAndScaleValuesStayClearOfTheMarkersAndOfEachOther)
{
    std::initializer_list<std::pair<int, double>> hands{{1, 90}, {2, 90}, {3, 90}, {4, 90}, {5, 90}, {6, 90},
                                                         {7, 90}, {8, 90}, {9, 90}, {10, 90}, {11, 90}, {12, 90}};
    input = inputFor(recordOf(20, hands));
    ASSERT_DOUBLE_EQ(input.result.upperMean / input.result.lowerMean, 4.5);
    ASSERT_EQ(std::abs(input.result.mentalState), 3);

    const auto checkTexts = [](const QList<DrawnText>& drawn, const QRectF& marker) {
        for (const DrawnText& t : drawn) EXPECT_FALSE(t.box.intersects(marker)) << t.text.toStdString() << " under the marker";
        for (int i = 0; i < drawn.size(); ++i)
            for (int j = i + 1; j < drawn.size(); ++j)
                EXPECT_FALSE(drawn[i].box.intersects(drawn[j].box)) << drawn[i].text.toStdString() << " over " << drawn[j].text.toStdString();
        const auto count = [&](const QString& text) {
            return std::count_if(drawn.begin(), drawn.end(), [&](const DrawnText& t) { return t.text == text; });
        };
        EXPECT_EQ(count("-Up-"), 0);
        EXPECT_EQ(count("-Down-"), 1);
        EXPECT_EQ(count("1.6"), 3);  // the field's two scales and the strip's
    };

    print(ChartKind::BodyEnergy);
    const QRect box = printedChartBox(*job, ChartKind::BodyEnergy, start);
    const double sx = box.width() / 567.0, sy = box.height() / 340.0;
    const QRectF marker(box.left() + 204 * sx, box.top() - 18 * sy, 46 * sx, 46 * sy);
    bool ring = false;  // the orange ring of radius 19 around (227, 5)
    for (const DrawnShape& shape : paper->pages[0].shapes)
        ring = ring || (shape.pen.color() == QColor(255, 128, 0) && std::abs(shape.bounds.center().x() - (box.left() + 227 * sx)) < 2 &&
                        std::abs(shape.bounds.center().y() - (box.top() + 5 * sy)) < 2 && std::abs(shape.bounds.width() - 38 * sx) < 2);
    EXPECT_TRUE(ring);
    QList<DrawnText> chartTexts;
    for (const DrawnText& t : paper->pages[0].texts)
        if (t.box.top() >= box.top() - 30 * sy) chartTexts << t;  // not the title above the box
    checkTexts(chartTexts, marker);
    EXPECT_EQ(std::count_if(chartTexts.begin(), chartTexts.end(), [](const DrawnText& t) { return t.text == "0.9"; }), 2);

    RecordingPaper screen(965 * 25.4 / 96, 554 * 25.4 / 96, 96);
    {
        QPainter painter(&screen);
        const charts::ChartData data{input.record, input.result, input.tables, QString()};
        charts::drawChart(painter, QRectF(0, 0, 965, 554), ChartKind::BodyEnergy, 1, data);
    }
    checkTexts(screen.pages[0].texts, QRectF(363, -18, 46, 46));
}

TEST_F(PrintedCharts, PaperCaptionsDifferFromTheScreen)
{
    struct Case {
        ChartKind kind;
        QStringList printed;
        QStringList screenOnly;
    };
    const Case cases[] = {
        {ChartKind::Bar, {"L   R", "Hand", "Foot"}, {"L    R"}},
        {ChartKind::Slope, {"L   R"}, {"L    R"}},
        {ChartKind::Ryodoraku, {"L   R"}, {"L    R"}},
        {ChartKind::BalanceQiBlood, {"LR+GB-(L)", "LR+GB-(R)"}, {"LR+GB-L"}},
        {ChartKind::EciPie, {"Int.Index"}, {"Integrated Index"}},
        {ChartKind::Autonomic, {"Max: ", "Min: "}, {"Hi: ", "Low: "}},
        {ChartKind::BodyEnergy, {"Up/Dn: ", "L/R: ", "Yi/Ya: ", "Energy: ", "A.Nerv: "}, {"-L-", "Yin/Yang : "}},
    };
    for (const Case& c : cases) {
        print(c.kind);
        const QStringList drawn = texts();
        for (const QString& t : c.printed)
            EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const QString& d) { return d.startsWith(t); }))
                << charts::chartKindName(c.kind).toStdString() << ": " << t.toStdString();
        for (const QString& t : c.screenOnly)
            EXPECT_FALSE(std::any_of(drawn.begin(), drawn.end(), [&](const QString& d) { return d.startsWith(t); }))
                << charts::chartKindName(c.kind).toStdString() << ": " << t.toStdString();
    }
    print(ChartKind::Autonomic);
    EXPECT_TRUE(paper->findText(1, "Value: ").text.endsWith(" (1~1.5)"));
    EXPECT_FALSE(paper->findText(1, "Value: ").text.endsWith("  (1~1.5)"));
}

TEST_F(PrintedCharts, TheBarDiagramMarksSideImbalanceInGoldAndTheFiveElementsFollowTheView)
{
    print(ChartKind::Bar);
    ASSERT_EQ(std::abs(input.result.sideLevel[LU - 1]), 1);
    bool gold = false;
    for (const DrawnShape& s : paper->pages[0].shapes) gold = gold || s.brush.color() == QColor(255, 238, 0);
    EXPECT_TRUE(gold);

    for (int view = 1; view <= 3; ++view) {
        print(ChartKind::FiveElements, view);
        const char* titles[] = {"Five Elements Analysis With Yin-Zang And Yang-Fu Integrated", "Five Elements Analysis By Yin-Zang",
                                "Five Elements Analysis By Yang-Fu"};
        const char* earth[] = {"Earth - SP/ST", "Earth - SP", "Earth - ST"};
        EXPECT_TRUE(texts().contains(QString::fromLatin1(titles[view - 1]))) << view;
        EXPECT_TRUE(texts().contains(QString::fromLatin1(earth[view - 1]))) << view;
        EXPECT_EQ(printedChartBox(*job, ChartKind::FiveElements, start).left(), paper->mm(10));
        EXPECT_EQ(printedChartBox(*job, ChartKind::FiveElements, start).width(), paper->mm(160));
    }
}

}  // namespace
}  // namespace tork::test
