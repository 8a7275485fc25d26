// The printed analysis and comparison reports read as a reader reads them, line by line from
// the top of the first page: the sections every option asks for, each in its place, and every
// value beside its label (left and right, measured and compensated, source and comparison),
// for hand-worked measurements.

#include "recordingpaper.h"
#include "reportfixture.h"

#include "core/analysis/comparison.h"
#include "core/app/formats.h"
#include "drawing/report/analysisreport.h"
#include "drawing/report/comparisonreport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tork::test {
namespace {

using Line = QStringList;

struct Placed {
    int page;
    DrawnText text;
};

// Every text of the job from the top of the first page down, left to right along a line.
std::vector<Placed> readingOrder(const RecordingPaper& paper)
{
    std::vector<Placed> all;
    for (int page = 0; page < paper.pages.size(); ++page)
        for (const DrawnText& t : paper.pages[page].texts) all.push_back({page + 1, t});
    std::stable_sort(all.begin(), all.end(), [](const Placed& a, const Placed& b) {
        if (a.page != b.page) return a.page < b.page;
        if (std::abs(a.text.box.top() - b.text.box.top()) > 1) return a.text.box.top() < b.text.box.top();
        return a.text.box.left() < b.text.box.left();
    });
    return all;
}

// The texts of the line of PAGE that holds the first text equal to ANCHOR, left to right,
// without their outer blanks. Texts of one font on one line share their top.
Line lineOf(const RecordingPaper& paper, int page, const QString& anchor, int occurrence = 1)
{
    const std::vector<Placed> all = readingOrder(paper);
    double top = -1;
    for (const Placed& p : all)
        if (p.page == page && p.text.text.trimmed() == anchor && --occurrence == 0) {
            top = p.text.box.top();
            break;
        }
    Line line;
    if (top < 0) return {QStringLiteral("no line with ") + anchor};
    for (const Placed& p : all)
        if (p.page == page && std::abs(p.text.box.top() - top) <= 1) line << p.text.text.trimmed();
    return line;
}

// The analysis report of a record whose point ME n reads 40 + n uA, compensated with the factor
// 2 for every meridian, with every option ticked.
struct HandWorked {
    explicit HandWorked(int orderMode)
    {
        AnalysisRecord record = recordOf(0);
        for (int me = 1; me <= kPointCount; ++me) record.values[me - 1] = 40 + me;
        std::array<double, kMeridianCount> twos;
        twos.fill(2);
        MeridianTables tables;
        tables.rebuild(orderMode, defaultMeridianOrder(), 0, twos);
        input = reportInputFor(record, computeAnalysis(record, twos), Settings(), tables, namedTexts());
        PrintOptions options;
        for (int p = 1; p <= kPrintOptionsLength; ++p) options.setFlag(p, true);
        options.setFlag(PrintOption::FormFeed, false);
        options.setFlag(PrintOption::SmallFont, false);
        input.options = options;
        input.reportTitle = QStringLiteral("Praxis Report");
        input.address = QStringLiteral("Hauptstrasse 5");
        input.notes = QStringLiteral("Headache since Monday.");
        input.applications = {{QStringLiteral("Back pain"), 5, QStringLiteral("Massage the lower back.")}};
        input.printedAt = 46200;
        CancellingMonitor monitor;
        EXPECT_EQ(PrintAnalysisReport(paper, monitor, input), PrintOutcome::Printed);
    }
    ReportInput input;
    RecordingPaper paper{200, 287};
};

// Every section the options choose, once each and in this order.
TEST(ReportOrder, EverySectionOfTheAnalysisReportInItsPlace)
{
    const HandWorked report(0);
    const QStringList sections{
        "Praxis Report",
        "Measurement Date:",
        "No:",
        "Measuring potential:",
        QString::fromUtf8("Meridian Excess-Deficiency Analysis – Bar Diagram"),
        QString::fromUtf8("Meridian Excess-Deficiency Analysis – Slope Diagram"),
        QString::fromUtf8("Yin-Yang Balance Analysis – Chart A"),
        QString::fromUtf8("Qi-Blood Balance Analysis – Chart A"),
        "E.C.I. Pie Diagram",
        "Ryodoraku Analysis Diagram",
        "Autonomic Nervous System Analysis",
        "Diagram of Body Energy Balance",
        QString::fromUtf8("Meridian Time Cycle Analysis – Chart A"),
        QString::fromUtf8("Qi-Blood Excess/Deficiency Analysis – Chart A"),
        QString::fromUtf8("Yin-Yang Excess/Deficiency Analysis – Chart A"),
        "Five Elements Analysis With Yin-Zang And Yang-Fu Integrated",
        "Five Elements Analysis By Yin-Zang",
        "Five Elements Analysis By Yang-Fu",
        "E.C.I.:",
        "Body Energy:",
        "Ratio of mental state:",
        "musculoskeletal systems:",
        "Metabolism function:",
        "Function of autonomic nerve:",
        "Analysis of meridian energy  **For Medical Research and Reference Only**",
        "Symptom description and notes",
        "Headache since Monday.",
        "Protocols of points and herbs  **For Medical Research and Reference Only**",
        "Health food and dietary regimen",
        "Customized treatments",
        "[ 1 ]Back pain",
    };
    QStringList found;
    for (const Placed& p : readingOrder(report.paper)) {
        const QString text = p.text.text.trimmed();
        for (const QString& section : sections)
            if (text == section || (section.endsWith(u':') && text.startsWith(section))) {
                found << section;
                break;
            }
    }
    EXPECT_EQ(found, sections);
}

// Each measured value stands in its meridian's column on the row of its side, and its
// compensated value (twice it) on the row under it; the order of the columns is the configured
// one, so the pairing is checked for the usual order and for the coupled pairs.
TEST(ReportOrder, EachValueOfTheTableStandsUnderItsMeridianOnItsSide)
{
    const struct {
        int orderMode;
        Line meridians, left, compensatedLeft, right, compensatedRight;
    } cases[] = {
        {0,
         {"LU", "PC", "HT", "SI", "TE", "LI", "SP", "LR", "KI", "BL", "GB", "ST"},
         {"41.0", "42.0", "43.0", "44.0", "45.0", "46.0", "53.0", "54.0", "55.0", "56.0", "57.0", "58.0", "org."},
         {"[82.0]", "[84.0]", "[86.0]", "[88.0]", "[90.0]", "[92.0]", "[106.0]", "[108.0]", "[110.0]", "[112.0]", "[114.0]", "[116.0]", "cmp."},
         {"47.0", "48.0", "49.0", "50.0", "51.0", "52.0", "59.0", "60.0", "61.0", "62.0", "63.0", "64.0", "org."},
         {"[94.0]", "[96.0]", "[98.0]", "[100.0]", "[102.0]", "[104.0]", "[118.0]", "[120.0]", "[122.0]", "[124.0]", "[126.0]", "[128.0]", "cmp."}},
        {1,
         {"LU", "LI", "PC", "TE", "HT", "SI", "SP", "ST", "LR", "GB", "KI", "BL"},
         {"41.0", "46.0", "42.0", "45.0", "43.0", "44.0", "53.0", "58.0", "54.0", "57.0", "55.0", "56.0", "org."},
         {"[82.0]", "[92.0]", "[84.0]", "[90.0]", "[86.0]", "[88.0]", "[106.0]", "[116.0]", "[108.0]", "[114.0]", "[110.0]", "[112.0]", "cmp."},
         {"47.0", "52.0", "48.0", "51.0", "49.0", "50.0", "59.0", "64.0", "60.0", "63.0", "61.0", "62.0", "org."},
         {"[94.0]", "[104.0]", "[96.0]", "[102.0]", "[98.0]", "[100.0]", "[118.0]", "[128.0]", "[120.0]", "[126.0]", "[122.0]", "[124.0]", "cmp."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orderMode);
        const HandWorked report(c.orderMode);
        const RecordingPaper& p = report.paper;
        EXPECT_EQ(lineOf(p, 1, c.meridians.first()), c.meridians);
        EXPECT_EQ(lineOf(p, 1, c.left.first()), c.left);
        EXPECT_EQ(lineOf(p, 1, c.compensatedLeft.first()), c.compensatedLeft);
        EXPECT_EQ(lineOf(p, 1, c.right.first()), c.right);
        EXPECT_EQ(lineOf(p, 1, c.compensatedRight.first()), c.compensatedRight);
        // The rows read downwards: measured left, compensated left, measured right, compensated right,
        // with "Left" and "Right" beside their own pairs of rows.
        const auto top = [&](const QString& text) { return p.findText(1, text).box.top(); };
        EXPECT_LT(top(c.meridians.first()), top(c.left.first()));
        EXPECT_LT(top(c.left.first()), top(c.compensatedLeft.first()));
        EXPECT_LT(top(c.compensatedLeft.first()), top(c.right.first()));
        EXPECT_LT(top(c.right.first()), top(c.compensatedRight.first()));
        EXPECT_GT(top("Left"), top(c.left.first()));
        EXPECT_LT(top("Left"), top(c.compensatedLeft.first()));
        EXPECT_GT(top("Right"), top(c.right.first()));
        EXPECT_LT(top("Right"), top(c.compensatedRight.first()));
        // Each value is centred on its meridian's column.
        for (int s = 0; s < kMeridianCount; ++s) {
            const double column = p.findText(1, c.meridians[s]).box.center().x();
            for (const Line* row : {&c.left, &c.compensatedLeft, &c.right, &c.compensatedRight})
                EXPECT_NEAR(p.findText(1, (*row)[s]).box.center().x(), column, 1) << (*row)[s].toStdString();
        }
    }
}

// The index summary's lines: each quotient with its two means in their order, its value and its
// range. The means come from the compensated values 82 + 2 (n - 1) of ME n: the triples average
// 84, 90, 96, 102 (hand: left yin, left yang, right yin, right yang) and 108, 114, 120, 126 (foot).
TEST(ReportOrder, EachQuotientOfTheIndexSummaryPairsItsMeans)
{
    const HandWorked report(0);
    const RecordingPaper& p = report.paper;
    const std::vector<Line> lines{
        {"Body Energy:", "52.5", "(30 - 64)"},
        {"Ratio of mental state:", "Up  93.0 / Down 117.0 =", "0.79", "(0.88-1.19)"},
        {"musculoskeletal systems:", "Left  99.0 / Right 111.0 =", "0.89", "(0.88-1.14)"},
        {"Metabolism function:", "Yin 102.0 / Yang 108.0 =", "0.94", "(0.82-1.24)"},
        {"Function of autonomic nerve:", "Hi 126.0 / Low  84.0 =", "1.50", "(1.0-1.5)"},
    };
    int page = 0;
    for (int i = 1; i <= p.pages.size() && !page; ++i)
        if (!p.findText(i, "Body Energy:").text.isEmpty()) page = i;
    ASSERT_GT(page, 0);
    for (const Line& line : lines) EXPECT_EQ(lineOf(p, page, line.first()), line);
}

ComparisonData sideOf(const QString& number, double value, int me, bool high, double measuredAt)
{
    std::array<double, kPointCount> values{};
    values.fill(value);
    values[me - 1] = 90;
    return comparisonDataOf(number, QStringLiteral("Name of ") + number, values, high, measuredAt, kUnitFactors);
}

// The comparison report's summary lines, and each side's energy in its own panel: source
// 23 x 50 + 90 over 24 = 51.7, comparison 23 x 40 + 90 over 24 = 42.1.
TEST(ReportOrder, TheComparisonReportPairsEachSideWithItsOwnValues)
{
    const double sourceAt = 46000.3125, comparisonAt = 45900.75;
    ComparisonReportInput input;
    input.source = sideOf(QStringLiteral("P-1"), 50, 1, false, sourceAt);
    input.comparison = sideOf(QStringLiteral("P-2"), 40, 7, true, comparisonAt);
    input.tables.rebuild(0, defaultMeridianOrder(), 1, kUnitFactors);
    input.reportLine2 = QStringLiteral("Praxis am See");
    input.reportLine3 = QStringLiteral("Seeweg 12");
    input.printedAt = 46010.5;
    RecordingPaper paper(200, 287);
    CancellingMonitor monitor;
    ASSERT_EQ(PrintComparisonReport(paper, monitor, input), PrintOutcome::Printed);

    const std::vector<Line> expected{
        {"T.O.R.K. Report Comparisons"},
        {"Praxis am See"},
        {"Seeweg 12"},
        {"Print date: " + shortDate(46010.5) + ", " + longTime(46010.5)},
        {"1. Source data"},
        {"No:  P-1", "Name:  Name of P-1", "Energy:  51.7", "Potential:", "NRM"},
        {"Measurement Date:  " + shortDate(sourceAt), "Measurement Time:  " + longTime(sourceAt)},
        {"2. Comparison data"},
        {"No:  P-2", "Name:  Name of P-2", "Energy:  42.1", "Potential:", "HI"},
        {"Measurement Date:  " + shortDate(comparisonAt), "Measurement Time:  " + longTime(comparisonAt)},
    };
    std::vector<Line> lines;
    double top = -1e9;
    for (const Placed& t : readingOrder(paper)) {
        if (lines.size() > expected.size()) break;
        if (std::abs(t.text.box.top() - top) > 1) {
            lines.emplace_back();
            top = t.text.box.top();
        }
        lines.back() << t.text.text.trimmed();
    }
    lines.resize(std::min(lines.size(), expected.size()));
    EXPECT_EQ(lines, expected);

    // The chart: panel 1 (the source) above panel 2 (the comparison), each with its own energy.
    const auto topOf = [&](const QString& text, int occurrence) {
        for (const Placed& t : readingOrder(paper))
            if (t.text.text == text && --occurrence == 0) return t.text.box.top();
        return -1.0;
    };
    const double panel1 = topOf("1. Source data", 2), panel2 = topOf("2. Comparison data", 2);
    ASSERT_GT(panel1, 0);
    ASSERT_GT(panel2, panel1);
    EXPECT_GT(topOf("51.7", 1), panel1);
    EXPECT_LT(topOf("51.7", 1), panel2);
    EXPECT_GT(topOf("42.1", 1), panel2);
}

}  // namespace
}  // namespace tork::test
