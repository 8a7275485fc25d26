// The whole analysis report on a recording paper, where positions and colours matter: the
// form-feed margin, the values table with and without compensated values, a narrow page, the
// monochrome rule and its hatches, and a cancel after the first page.

#include "recordingpaper.h"
#include "reportfixture.h"

#include "core/app/formats.h"
#include "drawing/report/analysisreport.h"

#include <set>

#include <gtest/gtest.h>

namespace tork::test {
namespace {

using namespace PrintOption;

// LU far in excess on both sides, SP low on both sides, HT mixed: every level class occurs.
AnalysisRecord mixedRecord() { return recordOf(50, {{1, 90}, {7, 88}, {13, 20}, {19, 22}, {3, 70}, {9, 30}}); }

struct Printed {
    std::unique_ptr<RecordingPaper> paper;
    PrintOutcome outcome;
};

// Printed on a sheet of `pageWidthMm` whose device keeps `marginMm` on every side.
Printed print(const ReportInput& input, double pageWidthMm = 200, CancellingMonitor* monitor = nullptr, double marginMm = 0)
{
    Printed p{std::make_unique<RecordingPaper>(pageWidthMm, 287), PrintOutcome::Failed};
    p.paper->margins = QMarginsF(marginMm, marginMm, marginMm, marginMm);
    CancellingMonitor unwatched;
    p.outcome = PrintAnalysisReport(*p.paper, monitor ? *monitor : unwatched, input);
    return p;
}

TEST(ReportLayout, FormFeedMarginOnTheFirstPageOnlyOrOnEveryPage)
{
    const QString base = optionsWith({FormFeed, BarDiagram, SlopeDiagram, BalanceYinYang});
    PrintOptions firstOnly = PrintOptions::fromString(base);
    firstOnly.topMarginMm = 30;
    firstOnly.setFlag(FirstPageOnly, true);
    PrintOptions everyPage = firstOnly;
    everyPage.setFlag(FirstPageOnly, false);
    PrintOptions none = firstOnly;
    none.setFlag(FormFeed, false);

    // A printer's sheet, whose device keeps 5 mm: the page header stands 5 mm down the page.
    auto run = [](const PrintOptions& o) {
        ReportInput input = inputFor(mixedRecord());
        input.options = o;
        return print(input, 200, nullptr, 5);
    };
    const Printed a = run(firstOnly), b = run(everyPage), c = run(none);
    const int margin = a.paper->mm(30);
    const QString date = QStringLiteral("Measurement Date:");
    // Without the report header the date line is the first output: 10 mm, plus the margin.
    EXPECT_NEAR(c.paper->findText(1, date).box.top(), c.paper->mm(10), 1);
    EXPECT_NEAR(a.paper->findText(1, date).box.top(), c.paper->mm(10) + margin, 1);
    EXPECT_NEAR(b.paper->findText(1, date).box.top(), c.paper->mm(10) + margin, 1);
    // The second page holds a chart whose title stands one line below the page's start.
    const QString chart = QString::fromUtf8("Yin-Yang Balance");
    ASSERT_GE(a.paper->pages.size(), 2);
    const double startFirstOnly = a.paper->findText(2, chart).box.top();
    const double startEvery = b.paper->findText(2, chart).box.top();
    EXPECT_NEAR(c.paper->findText(2, chart).box.top(), startFirstOnly, 1) << "later pages start at 15 mm";
    EXPECT_NEAR(startEvery - startFirstOnly, margin, 1);
}

// The page header keeps 10 mm from the sheet's top edge. On a printer keeping 5 mm the title
// starts at 10 mm of the page drawn on, below the header; on a sheet without margins (a PDF
// page or a borderless printer) the header itself stands at 10 mm and the title one line
// (the report font's line, "X" and 1 mm) below it, never on the header's line.
TEST(ReportLayout, TheTitleStartsBelowThePageHeaderOnPaperWithoutMargins)
{
    const ReportInput input = inputFor(mixedRecord(), optionsWith({ReportHeader, PatientData, ValuesTable}));
    for (const double marginMm : {5.0, 0.0}) {
        SCOPED_TRACE(marginMm);
        const Printed p = print(input, 200, nullptr, marginMm);
        const DrawnText header = p.paper->findText(1, shortDate(input.printedAt) + QStringLiteral(" Printed."));
        ASSERT_FALSE(input.reportTitle.trimmed().isEmpty());
        const DrawnText title = p.paper->findText(1, input.reportTitle);
        ASSERT_FALSE(header.text.isEmpty());
        ASSERT_FALSE(title.text.isEmpty());
        EXPECT_NEAR(header.box.top(), p.paper->mm(10 - marginMm), 1);
        EXPECT_GT(title.box.top(), header.box.bottom());
        const double expectedTop = marginMm > 0 ? p.paper->mm(10) : p.paper->mm(10) + p.paper->mm(1) + header.box.height();
        EXPECT_NEAR(title.box.top(), expectedTop, 2);
    }
}

TEST(ReportLayout, CompensatedValuesAddTwoLinesInBracketsUnderTheMeasuredOnes)
{
    auto run = [](bool compensated) {
        ReportInput input = inputFor(mixedRecord(), optionsWith({ValuesTable, BarDiagram, ColourPrint}));
        input.options.setFlag(CompensatedValues, compensated);
        input.result.compensated[0] = 68.25;  // LU left, shown "[68.3]"
        return print(input);
    };
    const Printed plain = run(false), withCompensated = run(true);
    const RecordingPaper& p = *withCompensated.paper;
    const double lh = p.findText(1, "Right").box.top() - p.findText(1, "Left").box.top();  // 3 line heights
    const DrawnText measured = p.findText(1, "90.0");
    const DrawnText compensated = p.findText(1, "[68.3]");
    ASSERT_FALSE(compensated.text.isEmpty());
    EXPECT_EQ(compensated.colour, QColor(128, 0, 0));
    EXPECT_NEAR(compensated.box.top() - measured.box.top(), lh / 3, 1);
    EXPECT_NEAR(compensated.box.center().x(), measured.box.center().x(), 1);
    EXPECT_FALSE(p.findText(1, "cmp.").text.isEmpty());
    EXPECT_TRUE(plain.paper->findText(1, "[").text.isEmpty());
    EXPECT_TRUE(plain.paper->findText(1, "cmp.").text.isEmpty());
    // The table is two line heights taller, and so the chart below it moves down by two.
    const QString title = QStringLiteral("Meridian Excess");
    EXPECT_NEAR(p.findText(1, title).box.top() - plain.paper->findText(1, title).box.top(), 2 * lh / 3, 2);
}

TEST(ReportLayout, ANarrowPageCentresAndAlignsOnItsOwnWidth)
{
    const Printed narrow = print(inputFor(mixedRecord()), 180);  // below 8 inches
    const RecordingPaper& p = *narrow.paper;
    const int width = p.width();
    EXPECT_NEAR(p.findText(1, shortDate(46200)).box.right(), width - p.mm(10), 1) << "the top line";
    EXPECT_NEAR(p.findText(1, "T.O.R.K").box.center().x(), width / 2.0, 2) << "the title";
    EXPECT_NEAR(p.findText(1, "Measurement Date:").box.right(), width - p.mm(10), 1);
}

TEST(ReportLayout, MonochromeGreysTheClassesAndHatchesThePieWhileBlackTextStaysBlack)
{
    const QString options = optionsWith({BarDiagram, EciPie, ColourPrint});
    const QColor levels[] = {QColor(145, 255, 113), QColor(254, 249, 141), QColor(255, 70, 70), QColor(255, 111, 114)};
    auto brushes = [](const RecordingPaper& p) {
        QList<QBrush> list;
        for (const RecordedPage& page : p.pages)
            for (const DrawnShape& s : page.shapes)
                if (s.brush.style() != Qt::NoBrush) list << s.brush;
        return list;
    };

    ReportInput colour = inputFor(mixedRecord(), options);
    const Printed coloured = print(colour);
    int classFills = 0;
    for (const QBrush& b : brushes(*coloured.paper)) {
        EXPECT_EQ(b.style(), Qt::SolidPattern);
        for (const QColor& c : levels) classFills += b.color() == c;
    }
    EXPECT_GT(classFills, 24);

    ReportInput mono = colour;
    mono.options.setFlag(ColourPrint, false);
    const Printed grey = print(mono);
    std::set<int> hatches;
    for (const QBrush& b : brushes(*grey.paper)) {
        for (const QColor& c : levels) EXPECT_NE(b.color(), c);
        EXPECT_EQ(b.color().red(), b.color().green());
        EXPECT_EQ(b.color().green(), b.color().blue());
        hatches.insert(b.style());
    }
    // The bars stay solid grey; the pie's classes become crossed, rising and falling diagonals.
    EXPECT_TRUE(hatches.count(Qt::SolidPattern));
    EXPECT_TRUE(hatches.count(Qt::DiagCrossPattern));
    EXPECT_TRUE(hatches.count(Qt::FDiagPattern));
    for (const RecordedPage& page : grey.paper->pages)
        for (const DrawnShape& s : page.shapes)
            if (s.brush.style() == Qt::SolidPattern && s.brush.color() != QColor(0, 0, 0) && s.bounds.height() > 50) {
                EXPECT_LE(s.brush.color().red(), 112);
            }
    EXPECT_EQ(grey.paper->findText(1, "Measurement Date:").colour, QColor(0, 0, 0));
    EXPECT_EQ(grey.paper->findText(1, "Meridian Excess").colour, QColor(85, 85, 85)) << "blue titles print as their grey";
}

TEST(ReportLayout, CancelAfterTheFirstPageStopsEverySectionAndDiscardsTheDocument)
{
    ReportInput input = inputFor(mixedRecord(), optionsWith({BarDiagram, SlopeDiagram, EciPie, MeridianAnalysis, Dietary}));
    auto paper = std::make_unique<RecordingPaper>(200, 287);
    CancellingMonitor monitor;
    paper->onNewPage = [&](int page) {
        if (page == 2) monitor.cancel = true;
    };
    const PrintOutcome outcome = PrintAnalysisReport(*paper, monitor, input);
    EXPECT_EQ(outcome, PrintOutcome::Cancelled);
    EXPECT_TRUE(paper->aborted);
    EXPECT_TRUE(monitor.ended);
    ASSERT_EQ(paper->pages.size(), 2) << "no further page starts";
    EXPECT_EQ(paper->textsOf(2), QStringList{QStringLiteral("Page:    2")});
    EXPECT_TRUE(paper->pages[1].shapes.isEmpty());
}

TEST(ReportLayout, TheJobIsTitledWithThePatientNumber)
{
    const Printed p = print(inputFor(mixedRecord(), optionsWith({})));
    EXPECT_EQ(p.outcome, PrintOutcome::Printed);
    EXPECT_EQ(p.paper->title, "TORK Analysis Report_P-17");
}

}  // namespace
}  // namespace tork::test
