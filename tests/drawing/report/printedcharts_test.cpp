// The printed charts on a recording paper: their boxes, titles and legends above the box, and
// the captions that paper prints differently from the screen.

#include "recordingpaper.h"
#include "reportfixture.h"

#include "core/app/formats.h"
#include "drawing/charts/chartcanvas.h"
#include "drawing/report/reportcharts.h"

#include <gtest/gtest.h>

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
