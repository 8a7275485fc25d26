// The printed comparison report and the printed trend on a recording paper at 600 dpi: the
// heading and summary lines where the millimetres put them, the chart's panels under the base
// line, the comparison block only when one was loaded, empty heading lines, a narrow page,
// a cancel; and the trend's page with its dates that never overlap.

#include "recordingpaper.h"
#include "reportfixture.h"

#include "core/analysis/comparison.h"
#include "core/app/formats.h"
#include "drawing/report/comparisonreport.h"
#include "drawing/report/trendreport.h"

#include <gtest/gtest.h>

namespace tork::test {
namespace {

const QColor kPoor(255, 70, 70), kSilver(192, 192, 192);

ComparisonData sideOf(const QString& number, double value, std::initializer_list<std::pair<int, double>> points, bool high)
{
    std::array<double, kPointCount> values{};
    values.fill(value);
    for (const auto& [me, v] : points) values[me - 1] = v;
    return comparisonDataOf(number, QStringLiteral("Name of ") + number, values, high, 46000.3125, kUnitFactors);
}

ComparisonReportInput inputWith(bool loaded)
{
    ComparisonReportInput input;
    input.source = sideOf(QStringLiteral("P-1"), 50, {{1, 90}}, false);
    if (loaded) input.comparison = sideOf(QStringLiteral("P-2"), 40, {{7, 90}}, true);
    input.tables.rebuild(0, defaultMeridianOrder(), 1, kUnitFactors);
    input.reportLine2 = QStringLiteral("Praxis am See");
    input.reportLine3 = QStringLiteral("Seeweg 12");
    input.printedAt = 46010.5;
    return input;
}

std::unique_ptr<RecordingPaper> printed(const ComparisonReportInput& input, double widthMm = 200, bool cancel = false,
                                        PrintOutcome* outcome = nullptr)
{
    auto paper = std::make_unique<RecordingPaper>(widthMm, 287);
    CancellingMonitor monitor;
    monitor.cancel = cancel;
    const PrintOutcome result = PrintComparisonReport(*paper, monitor, input);
    if (outcome) *outcome = result;
    return paper;
}

// The shapes drawn with a pen of WIDTH dots in COLOUR.
QList<DrawnShape> linesOf(const RecordingPaper& paper, int width, const QColor& colour)
{
    QList<DrawnShape> found;
    for (const DrawnShape& s : paper.pages.first().shapes)
        if (s.pen.style() != Qt::NoPen && qRound(s.pen.widthF()) == width && s.pen.color() == colour) found << s;
    return found;
}

int countOf(const QStringList& texts, const QString& text) { return int(texts.count(text)); }

TEST(ComparisonReport, HeadingSummaryAndChartWhereTheMillimetresPutThem)
{
    const auto paper = printed(inputWith(true));
    const RecordingPaper& p = *paper;
    EXPECT_EQ(p.title, "T.O.R.K. Report Comparisons.");
    ASSERT_EQ(p.pages.size(), 1);

    const DrawnText title = p.findText(1, "T.O.R.K. Report Comparisons");
    const DrawnText line2 = p.findText(1, "Praxis am See");
    EXPECT_NEAR(title.box.top(), p.mm(10), 1);
    EXPECT_NEAR(title.box.center().x(), 4724 / 2.0, 2);  // 200 mm (4724 dots) is less than 8 inches
    EXPECT_EQ(title.font.pointSize(), 14);
    EXPECT_EQ(line2.colour, QColor(0, 0, 255));
    const double lh = line2.box.top() - title.box.top() - p.mm(4);
    ASSERT_GT(lh, 0);
    const auto top = [&](const QString& prefix) { return p.findText(1, prefix).box.top(); };
    const auto left = [&](const QString& prefix) { return p.findText(1, prefix).box.left(); };
    EXPECT_NEAR(top("Seeweg 12"), line2.box.top() + lh, 1);
    EXPECT_NEAR(top("Print date: "), top("Seeweg 12") + p.mm(3) + lh, 1);
    EXPECT_EQ(p.findText(1, "Print date: ").text, "Print date: " + shortDate(46010.5) + ", " + longTime(46010.5));
    EXPECT_NEAR(left("Print date: "), p.mm(10), 1);

    // The rule 0.4 mm wide from 3 mm to 2 mm short of the print width, a line under the date.
    const QList<DrawnShape> rules = linesOf(p, p.mm(0.4), Qt::black);
    ASSERT_FALSE(rules.isEmpty());
    const double ruleY = top("Print date: ") + lh;
    EXPECT_NEAR(rules.first().bounds.top(), ruleY, 1);
    EXPECT_NEAR(rules.first().bounds.left(), p.mm(3), 1);
    EXPECT_NEAR(rules.first().bounds.right(), 4724 - p.mm(2), 1);

    // "1. Source data" a line under the rule, its summary 3 mm and a line further.
    const QStringList texts = p.textsOf(1);
    EXPECT_EQ(countOf(texts, "1. Source data"), 2);  // the summary's heading and the chart's panel title
    const double source = ruleY + lh;
    EXPECT_NEAR(top("1. Source data"), source, 1);
    const double numberLine = source + p.mm(3) + lh;
    for (const auto& [prefix, mm] : {std::pair{"No:  P-1", 10}, std::pair{"Name:  Name of P-1", 60}, std::pair{"Energy:  51.7", 115},
                                     std::pair{"Potential:  ", 160}}) {
        EXPECT_NEAR(top(prefix), numberLine, 1) << prefix;
        EXPECT_NEAR(left(prefix), p.mm(mm), 1) << prefix;
    }
    const DrawnText potential = p.findText(1, "NRM");
    EXPECT_EQ(potential.colour, QColor(0, 128, 0));
    const DrawnText potentialLabel = p.findText(1, "Potential:  ");
    EXPECT_GE(potential.box.left(), potentialLabel.box.right() - 1);  // right after the label, blanks included
    EXPECT_LT(potential.box.left(), potentialLabel.box.left() + p.mm(30));
    EXPECT_NEAR(top("Measurement Date:  " + shortDate(46000.3125)), numberLine + lh, 1);
    EXPECT_NEAR(left("Measurement Time:  " + longTime(46000.3125)), p.mm(115), 1);

    // The comparison block 6 mm and a line below, "HI" in red.
    const double comparison = numberLine + lh + p.mm(6) + lh;
    EXPECT_EQ(countOf(texts, "2. Comparison data"), 2);
    EXPECT_NEAR(top("2. Comparison data"), comparison, 1);
    EXPECT_NEAR(top("No:  P-2"), comparison + p.mm(3) + lh, 1);
    EXPECT_EQ(p.findText(1, "HI").colour, QColor(255, 0, 0));

    // The chart: base line B a line below 10 mm and a line after the last summary line; the left
    // axis (0.4 mm) at 30 mm from B + 2 mm to B + 68 mm and from B + 90 mm to B + 160 mm.
    const double B = comparison + p.mm(3) + lh + lh + p.mm(10) + lh + lh;
    QList<DrawnShape> axes;
    for (const DrawnShape& s : linesOf(p, p.mm(0.4), Qt::black))
        if (s.bounds.width() < 1 && std::abs(s.bounds.left() - p.mm(30)) <= 1) axes << s;
    ASSERT_EQ(axes.size(), 2);
    EXPECT_NEAR(axes[0].bounds.top(), B + p.mm(2), 1);
    EXPECT_NEAR(axes[0].bounds.bottom(), B + p.mm(68), 1);
    EXPECT_NEAR(axes[1].bounds.top(), B + p.mm(90), 1);
    EXPECT_NEAR(axes[1].bounds.bottom(), B + p.mm(160), 1);
    // The silver separator 80 mm under B across the chart's width.
    const QList<DrawnShape> separators = linesOf(p, p.mm(0.4), kSilver);
    ASSERT_EQ(separators.size(), 1);
    EXPECT_NEAR(separators[0].bounds.top(), B + p.mm(80), 1);
    EXPECT_NEAR(separators[0].bounds.left(), p.mm(30), 1);
    EXPECT_NEAR(separators[0].bounds.right(), p.mm(180), 1);
    // The energy of panel 1 written 10 mm left of the axis, 2.5 mm above its middle line (B + 35 mm).
    const DrawnText energy = p.findText(1, "51.7");
    EXPECT_NEAR(energy.box.left(), p.mm(20), 1);
    EXPECT_NEAR(energy.box.top(), B + p.mm(2) + (p.mm(68) - p.mm(2)) / 2.0 - p.mm(2.5), 1.5);
    // Always in colour: the poor bars keep their colour.
    bool poorBar = false;
    for (const DrawnShape& s : p.pages.first().shapes) poorBar |= s.brush.style() == Qt::SolidPattern && s.brush.color() == kPoor;
    EXPECT_TRUE(poorBar);
}

TEST(ComparisonReport, WithoutALoadedComparisonThereIsNoComparisonBlockAndPanelTwoIsBare)
{
    const auto paper = printed(inputWith(false));
    const QStringList texts = paper->textsOf(1);
    EXPECT_EQ(countOf(texts, "2. Comparison data"), 1);  // the panel title only
    EXPECT_FALSE(texts.contains("No:  P-2"));
    EXPECT_FALSE(texts.contains("HI"));
    // Panel 2 lies 90 to 160 mm under the base line: no filled bar and no energy value there.
    const double panel2Top = [&] {
        double y = 0;
        for (const DrawnShape& s : linesOf(*paper, paper->mm(0.4), Qt::black))
            if (s.bounds.width() < 1) y = s.bounds.top();
        return y;
    }();
    for (const DrawnShape& s : paper->pages.first().shapes)
        if (s.bounds.top() >= panel2Top) {
            EXPECT_EQ(s.brush.style(), Qt::NoBrush) << s.bounds.top();
        }
    for (const DrawnText& t : paper->pages.first().texts)
        if (t.box.top() > panel2Top - paper->mm(3)) {
            EXPECT_NE(t.colour, QColor(0, 0, 128)) << t.text.toStdString();
        }
}

TEST(ComparisonReport, EmptyHeadingLinesKeepTheirSpaceAndANarrowPageCentresOnItsWidth)
{
    ComparisonReportInput blank = inputWith(false);
    blank.reportLine2.clear();
    blank.reportLine3.clear();
    const auto full = printed(inputWith(false));
    const auto empty = printed(blank);
    EXPECT_NEAR(empty->findText(1, "Print date: ").box.top(), full->findText(1, "Print date: ").box.top(), 0.5);

    const auto narrow = printed(inputWith(false), 150);
    const int width = narrow->mm(150);
    EXPECT_NEAR(narrow->findText(1, "T.O.R.K. Report Comparisons").box.center().x(), width / 2.0, 2);
    EXPECT_NEAR(narrow->findText(1, "Praxis am See").box.center().x(), width / 2.0, 2);
    const QList<DrawnShape> rules = linesOf(*narrow, narrow->mm(0.4), Qt::black);
    ASSERT_FALSE(rules.isEmpty());
    EXPECT_NEAR(rules.first().bounds.right(), width - narrow->mm(2), 1);
}

TEST(ComparisonReport, CancelledJobIsDrawnInFullAndThrownAway)
{
    PrintOutcome outcome = PrintOutcome::Printed;
    const auto paper = printed(inputWith(true), 200, true, &outcome);
    EXPECT_EQ(outcome, PrintOutcome::Cancelled);
    EXPECT_TRUE(paper->aborted);
    EXPECT_TRUE(paper->textsOf(1).contains("Foot"));  // the chart's last labels were drawn
}

TrendPoint trendPoint(qint64 key, double at)
{
    TrendPoint p;
    p.measurementKey = key;
    p.measuredAt = at;
    p.energyAverage = 45;
    p.integratedIndex = 80;
    p.meridiansIndex = 8.5;
    return p;
}

TEST(TrendReport, PatientSpanAndDatesThatNeverOverlap)
{
    TrendReportInput input;
    input.patientNo = QStringLiteral(" T-5 ");
    input.name = QStringLiteral("Tilda");
    input.isMale = false;
    input.reportLine2 = QStringLiteral("Praxis am See");
    input.printedAt = 46400;
    for (int day = 0; day < 120; ++day) input.points.push_back(trendPoint(day + 1, 46000.5 + day));
    RecordingPaper paper(200, 287);
    CancellingMonitor monitor;
    EXPECT_EQ(PrintTrendReport(paper, monitor, input), PrintOutcome::Printed);
    EXPECT_EQ(paper.title, "TORK Trend Report_T-5");
    ASSERT_EQ(paper.pages.size(), 1);
    EXPECT_NEAR(paper.findText(1, "T.O.R.K. Trend Report").box.center().x(), 4724 / 2.0, 2);
    EXPECT_EQ(paper.findText(1, "Female").colour, QColor(255, 0, 0));
    EXPECT_FALSE(paper.findText(1, "Finished measurements:  120").text.isEmpty());
    EXPECT_FALSE(paper.findText(1, "From:  " + shortDate(46000.5)).text.isEmpty());
    EXPECT_FALSE(paper.findText(1, "To:  " + shortDate(46119.5)).text.isEmpty());

    // The dates under the plot: the first one, and no two overlapping.
    QList<QRectF> dates;
    for (const DrawnText& t : paper.pages.first().texts)
        for (int day = 0; day < 120; ++day)
            if (t.text == shortDate(46000.5 + day)) dates << t.box;
    ASSERT_GE(dates.size(), 2);
    EXPECT_LT(dates.size(), 120);
    for (int i = 1; i < dates.size(); ++i) EXPECT_LT(dates[i - 1].right(), dates[i].left()) << i;
}

// Two measurements of one day stand apart on the axis by their times; a day's only
// measurement keeps its date alone.
TEST(TrendReport, MeasurementsSharingADayShowTheirTimes)
{
    TrendReportInput input;
    input.patientNo = QStringLiteral("T-6");
    input.printedAt = 46400;
    // 8:00 and 16:00 of 9 December 2025 (day 46000), then 8:00 of the next day.
    input.points = {trendPoint(1, 46000 + 8 / 24.0), trendPoint(2, 46000 + 16 / 24.0), trendPoint(3, 46001 + 8 / 24.0)};
    RecordingPaper paper(200, 287);
    CancellingMonitor monitor;
    ASSERT_EQ(PrintTrendReport(paper, monitor, input), PrintOutcome::Printed);
    QStringList shown;
    for (const DrawnText& t : paper.pages.first().texts) shown << t.text;
    const QLocale locale;
    for (const QTime time : {QTime(8, 0), QTime(16, 0)})
        EXPECT_TRUE(shown.contains(locale.toString(QDateTime(QDate(2025, 12, 9), time), QLocale::ShortFormat)))
            << qPrintable(shown.join(" | "));
    EXPECT_TRUE(shown.contains(locale.toString(QDate(2025, 12, 10), QLocale::ShortFormat))) << qPrintable(shown.join(" | "));
}

}  // namespace
}  // namespace tork::test
