/*
 * Prints the one-page comparison report: a heading, one summary block per data set, and the
 * comparison chart below them. The job always begins in colour and draws text in a fixed 10-point
 * report face. The cursor moves 3 mm plus a line after each summary heading and one line between
 * the two summary lines. It moves 6 mm plus a line before a second summary and 10 mm plus a line
 * before the chart, whose geometry starts one line lower still.
 */
#include "drawing/report/comparisonreport.h"

#include "core/app/formats.h"
#include "drawing/charts/chartcanvas.h"
#include "drawing/report/reportsections.h"

#include <QCoreApplication>

namespace tork {
namespace {

// The printed texts in the program's language.
struct ComparisonReportText {
    // Gives the struct a tr() that translates under the context tork::ComparisonReport.
    Q_DECLARE_TR_FUNCTIONS(tork::ComparisonReport)
};

using namespace charts::colour;

// "1. Source data" or "2. Comparison data" and its two lines of summary.
void printSummary(PrintJob& job, const QString& heading, const ComparisonData& data)
{
    PrintLayout& l = job.layout;
    // Draws at a left offset in millimetres on the current cursor line without moving the cursor.
    const auto at = [&](double mm, const QString& text) { job.drawText(job.MmToDots(mm), l.cursorY, text); };
    job.setTextColour(blue);
    at(10, heading);
    l.cursorY += job.MmToDots(3) + l.lineHeight;
    job.setTextColour(black);
    at(10, ComparisonReportText::tr("No:  %1").arg(data.patientNo));
    at(60, ComparisonReportText::tr("Name:  %1").arg(data.name));
    at(115, ComparisonReportText::tr("Energy:  %1").arg(formatFixed(data.energy, 3, 1)));
    // The potential is written at 160 mm with its value in the colour that potentialColour
    // chooses.
    printColouredValue(job, job.MmToDots(160), ComparisonReportText::tr("Potential:  "), potentialText(data.highPotential),
                       potentialColour(data.highPotential));
    l.cursorY += l.lineHeight;
    // A measuredAt of 0 marks an undated record: both labels are still printed, with empty values.
    const bool dated = data.measuredAt != 0;
    at(10, ComparisonReportText::tr("Measurement Date:  %1").arg(dated ? shortDate(data.measuredAt) : QString()));
    at(115, ComparisonReportText::tr("Measurement Time:  %1").arg(dated ? longTime(data.measuredAt) : QString()));
}

}  // namespace

PrintOutcome PrintComparisonReport(PaperDevice& paper, PrintMonitor& monitor, const ComparisonReportInput& input)
{
    PrintJob job(paper, monitor);
    if (!job.begin(kComparisonReportTitle, true)) return PrintOutcome::Failed;
    PrintLayout& l = job.layout;
    // Set after begin, because QPainter::begin resets the font; the line height is then measured
    // on this font.
    job.setFont(10);
    job.measureLineHeight();

    printReportHeading(job, ComparisonReportText::tr("T.O.R.K. Report Comparisons"), input.reportLine2, input.reportLine3, input.printedAt);
    printSummary(job, ComparisonReportText::tr("1. Source data"), input.source);
    // Without comparison data only the source summary is printed, and the chart receives a null
    // comparison pointer.
    if (input.comparison) {
        l.cursorY += job.MmToDots(6) + l.lineHeight;
        printSummary(job, ComparisonReportText::tr("2. Comparison data"), *input.comparison);
    }
    l.cursorY += job.MmToDots(10) + l.lineHeight;

    // The chart's layout is derived from the paper's resolution and the y position one line below
    // the cursor.
    const charts::ComparisonGeometry geometry = charts::ComparisonGeometry::onPaper(l.dotsPerInch, l.cursorY + l.lineHeight);
    charts::drawComparisonChart(job.painter(), geometry,
                                {input.source, input.comparison ? &*input.comparison : nullptr, input.tables, input.style});
    // The page is drawn whole; a cancel during it throws the document away.
    job.cancelled();
    return job.finish();
}

}  // namespace tork
