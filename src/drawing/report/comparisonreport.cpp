#include "drawing/report/comparisonreport.h"

#include "core/app/formats.h"
#include "drawing/charts/chartcanvas.h"
#include "drawing/report/reportsections.h"

namespace tork {
namespace {

using namespace charts::colour;

// "1. Source data" or "2. Comparison data" and its two lines of summary.
void printSummary(PrintJob& job, const QString& heading, const ComparisonData& data)
{
    PrintLayout& l = job.layout;
    const auto at = [&](double mm, const QString& text) { job.drawText(job.MmToDots(mm), l.cursorY, text); };
    job.setTextColour(blue);
    at(10, heading);
    l.cursorY += job.MmToDots(3) + l.lineHeight;
    job.setTextColour(black);
    at(10, QStringLiteral("No:  ") + data.patientNo);
    at(60, QStringLiteral("Name:  ") + data.name);
    at(115, QStringLiteral("Energy:  ") + formatFixed(data.energy, 3, 1));
    printColouredValue(job, job.MmToDots(160), QStringLiteral("Potential:  "), potentialText(data.highPotential),
                       potentialColour(data.highPotential));
    l.cursorY += l.lineHeight;
    const bool dated = data.measuredAt != 0;
    at(10, QStringLiteral("Measurement Date:  ") + (dated ? shortDate(data.measuredAt) : QString()));
    at(115, QStringLiteral("Measurement Time:  ") + (dated ? longTime(data.measuredAt) : QString()));
}

}  // namespace

PrintOutcome PrintComparisonReport(PaperDevice& paper, PrintMonitor& monitor, const ComparisonReportInput& input)
{
    PrintJob job(paper, monitor);
    if (!job.begin(kComparisonReportTitle, true)) return PrintOutcome::Failed;
    PrintLayout& l = job.layout;
    job.setFont(10);
    job.measureLineHeight();

    printReportHeading(job, QStringLiteral("T.O.R.K. Report Comparisons"), input.reportLine2, input.reportLine3, input.printedAt);
    printSummary(job, QStringLiteral("1. Source data"), input.source);
    if (input.comparison) {
        l.cursorY += job.MmToDots(6) + l.lineHeight;
        printSummary(job, QStringLiteral("2. Comparison data"), *input.comparison);
    }
    l.cursorY += job.MmToDots(10) + l.lineHeight;

    const charts::ComparisonGeometry geometry = charts::ComparisonGeometry::onPaper(l.dotsPerInch, l.cursorY + l.lineHeight);
    charts::drawComparisonChart(job.painter(), geometry,
                                {input.source, input.comparison ? &*input.comparison : nullptr, input.tables, input.style});
    // The page is drawn whole; a cancel during it throws the document away.
    job.cancelled();
    return job.finish();
}

}  // namespace tork
