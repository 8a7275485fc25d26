// The page machinery on a recording paper: millimetres to dots, the line advance and its page
// break, the chart reserve, the start of a text section, page numbers at their dots, the text
// line and the cancel test.

#include "recordingpaper.h"

#include <gtest/gtest.h>

namespace tork::test {
namespace {

class PageMachinery : public ::testing::Test {
protected:
    void begin(double pageWidthMm = 200, double extraMm = 0)
    {
        job.reset();
        paper = std::make_unique<RecordingPaper>(pageWidthMm, 287);
        job = std::make_unique<PrintJob>(*paper, monitor);
        ASSERT_TRUE(job->begin(QStringLiteral("Job"), true));
        job->setFont(10);
        job->measureLineHeight();
        job->layout.pageTopExtraMm = extraMm;
        lh = job->layout.lineHeight;
        height = paper->height();
    }
    std::unique_ptr<RecordingPaper> paper;
    CancellingMonitor monitor;
    std::unique_ptr<PrintJob> job;
    int lh = 0;
    int height = 0;
};

TEST_F(PageMachinery, MillimetresBecomeDotsOfTheHorizontalResolution)
{
    begin();
    EXPECT_EQ(job->layout.dotsPerInch, 600);
    EXPECT_EQ(job->MmToDots(25.4), 600);
    EXPECT_EQ(job->MmToDots(1), 24);    // 23.62
    EXPECT_EQ(job->MmToDots(0.3), 7);   // 7.09
    EXPECT_EQ(job->MmToDots(10), 236);  // 236.2
    EXPECT_EQ(job->layout.cursorY, 236);
    EXPECT_GT(lh, job->MmToDots(1));
    EXPECT_EQ(paper->title, "Job");
    EXPECT_TRUE(monitor.started);
}

TEST_F(PageMachinery, PrintWidthIsThePageUpToEightInches)
{
    begin(200);
    EXPECT_EQ(job->layout.printWidth, paper->width());  // 4724 dots, less than 8 inches
    begin(250);
    EXPECT_EQ(job->layout.printWidth, 8 * 600);
}

TEST_F(PageMachinery, NextLineBreaksThePageTwentyMillimetresAboveTheBottom)
{
    for (double extra : {0.0, 30.0}) {
        begin(200, extra);
        job->layout.cursorY = height - job->MmToDots(20) - lh;
        job->NextLine();
        EXPECT_EQ(paper->pages.size(), 1) << "the cursor on the limit stays on the page";
        job->NextLine();
        ASSERT_EQ(paper->pages.size(), 2);
        EXPECT_EQ(job->layout.cursorY, job->MmToDots(15) + job->MmToDots(extra));
        const DrawnText number = paper->findText(2, "Page:");
        EXPECT_EQ(number.text, "Page:    2");
        EXPECT_NEAR(number.box.right(), 4724 - 236, 1) << "10 mm (236 dots) from the right of a page 200 mm wide";
        EXPECT_NEAR(number.box.top(), 236, 1);
        EXPECT_EQ(number.colour, QColor(0, 0, 0));
    }
}

TEST_F(PageMachinery, ThePageNumberKeepsTenMillimetresFromTheEdgesOfTheSheet)
{
    struct Case {
        double marginMm;  // the device's own margin on every side
        int top;          // dots from the page drawn on
        int right;
    };
    // 600 dots an inch, 200 mm wide (4724 dots): 10 mm are 236 dots, 5 mm 118, 1 mm 24; no nearer
    // the page's edges than 40 dots from the top and 30 from the end of eight inches or the page.
    for (const Case c : {Case{0, 236, 4488}, Case{5, 118, 4606}, Case{9, 40, 4694}}) {
        begin();
        paper->margins = QMarginsF(c.marginMm, c.marginMm, c.marginMm, c.marginMm);
        job->layout.cursorY = height;
        job->NextLine();
        const DrawnText number = paper->findText(2, "Page:");
        EXPECT_NEAR(number.box.top(), c.top, 1) << c.marginMm;
        EXPECT_NEAR(number.box.right(), c.right, 1) << c.marginMm;
    }
}

TEST_F(PageMachinery, ReserveBlockKeepsAChartTogether)
{
    begin();
    const int limit = height - job->MmToDots(5) - job->MmToDots(86) - 5 * lh;
    job->layout.cursorY = limit;
    job->ReserveBlock();
    EXPECT_EQ(paper->pages.size(), 1);
    EXPECT_EQ(job->layout.cursorY, limit);
    job->layout.cursorY = limit + 1;
    job->ReserveBlock();
    EXPECT_EQ(paper->pages.size(), 2);
    EXPECT_EQ(job->layout.cursorY, job->MmToDots(15));
}

TEST_F(PageMachinery, TextSectionNearTheBottomStartsAtTenMillimetresNumberedTenMillimetresFromTheEdges)
{
    begin(200, 30);
    const int limit = height - job->MmToDots(5) - 5 * lh;
    job->layout.cursorY = limit;
    job->startTextSection();  // five lines still fit: one line advance
    EXPECT_EQ(paper->pages.size(), 1);
    EXPECT_EQ(job->layout.cursorY, limit + lh);

    // The page number stands 10 mm from the sheet's top and right edges; the text starts at
    // 10 mm of the page drawn on, or one line below the number where that lies lower (a sheet
    // without margins, where both would stand 10 mm from the top).
    struct Case {
        double marginMm;
        int numberTop;
        int numberRight;
        int textTop;
    };
    for (const Case c : {Case{5, 118, 4724 - 118, 236}, Case{0, 236, 4724 - 236, 236 + lh}}) {
        SCOPED_TRACE(c.marginMm);
        begin(200, 30);
        paper->margins = QMarginsF(c.marginMm, c.marginMm, c.marginMm, c.marginMm);
        job->layout.cursorY = limit + 1;
        job->startTextSection();
        ASSERT_EQ(paper->pages.size(), 2);
        EXPECT_EQ(job->layout.cursorY, c.textTop) << "no extra top space for a text section";
        const DrawnText number = paper->findText(2, "Page:");
        EXPECT_NEAR(number.box.right(), c.numberRight, 1);
        EXPECT_NEAR(number.box.top(), c.numberTop, 1);
        EXPECT_LE(number.box.bottom(), c.textTop);
    }
}

TEST_F(PageMachinery, TextLinesStandAtTwentyMillimetresUntilTheJobIsCancelled)
{
    begin();
    job->setTextColour(QColor(0, 0, 255));
    const int y = job->layout.cursorY;
    job->PrintTextLine(QStringLiteral("first"));
    job->PrintTextLine(QStringLiteral("second"));
    const DrawnText first = paper->findText(1, "first");
    EXPECT_NEAR(first.box.left(), job->MmToDots(20), 1);
    EXPECT_NEAR(first.box.top(), y, 1);
    EXPECT_NEAR(paper->findText(1, "second").box.top(), y + lh, 1);
    EXPECT_EQ(first.colour, QColor(0, 0, 255));

    monitor.cancel = true;
    job->PrintTextLine(QStringLiteral("third"));
    EXPECT_TRUE(paper->findText(1, "third").text.isEmpty());
    // A page break after the cancel starts no page and draws nothing.
    job->layout.cursorY = height;
    job->NextLine();
    EXPECT_EQ(paper->pages.size(), 1);
    EXPECT_EQ(job->finish(), PrintOutcome::Cancelled);
    EXPECT_TRUE(paper->aborted);
    EXPECT_TRUE(monitor.ended);
}

TEST_F(PageMachinery, MonochromeGreysEveryColourButKeepsBlackBlack)
{
    begin();
    job->layout.colourPrint = false;
    struct Case {
        QColor in;
        QColor out;
    };
    const Case cases[] = {{QColor(0, 0, 0), QColor(0, 0, 0)},          {QColor(145, 255, 113), QColor(112, 112, 112)},
                          {QColor(254, 249, 141), QColor(112, 112, 112)}, {QColor(255, 70, 70), QColor(112, 112, 112)},
                          {QColor(0, 0, 255), QColor(85, 85, 85)},        {QColor(128, 0, 0), QColor(42, 42, 42)},
                          {QColor(255, 255, 255), QColor(112, 112, 112)}};
    for (const Case& c : cases) EXPECT_EQ(job->PrintColour(c.in), c.out) << c.in.name().toStdString();
    job->layout.colourPrint = true;
    EXPECT_EQ(job->PrintColour(QColor(255, 70, 70)), QColor(255, 70, 70));
}

}  // namespace
}  // namespace tork::test
