/*
 * Prints the one-page trend report and reports how the job ended. The job begins under the
 * patient's report title, and a failed begin ends it at once. Next come the shared heading at 10
 * pt, then a patient line with four fields at fixed millimetre columns, then a line with the count
 * and date span of the measurements. Below these, the trend chart fills a box from the cursor down
 * to 10 mm above the foot of the page. The font is set before the line height is measured, because
 * every cursor advance uses that height.
 */
#include "drawing/report/trendreport.h"

#include "core/app/formats.h"
#include "drawing/charts/chartcanvas.h"
#include "drawing/charts/trendchart.h"
#include "drawing/report/reportsections.h"

#include <QCoreApplication>

namespace tork {
namespace {

// The printed texts in the program's language.
struct TrendReportText {
    Q_DECLARE_TR_FUNCTIONS(tork::TrendReport)
};

}  // namespace

// Surrounding blanks of the patient number are dropped. Example: " 12 " gives "TORK Trend
// Report_12".
QString trendReportTitle(const QString& patientNo) { return QStringLiteral("TORK Trend Report_") + patientNo.trimmed(); }

PrintOutcome PrintTrendReport(PaperDevice& paper, PrintMonitor& monitor, const TrendReportInput& input)
{
    PrintJob job(paper, monitor);
    // Nothing is drawn when the document cannot begin.
    if (!job.begin(trendReportTitle(input.patientNo), true)) return PrintOutcome::Failed;
    PrintLayout& l = job.layout;
    job.setFont(10);
    job.measureLineHeight();
    printReportHeading(job, TrendReportText::tr("T.O.R.K. Trend Report"), input.reportLine2, input.reportLine3, input.printedAt);

    // Draws TEXT at MM millimetres from the left on the current cursor line; the cursor is moved
    // only by explicit advances.
    const auto at = [&](double mm, const QString& text) { job.drawText(job.MmToDots(mm), l.cursorY, text); };
    at(10, TrendReportText::tr("No:  %1").arg(input.patientNo));
    at(60, TrendReportText::tr("Name:  %1").arg(input.name));
    // The gender value is green for male and red for female.
    printColouredValue(job, job.MmToDots(115), TrendReportText::tr("Gender: "), input.isMale ? TrendReportText::tr("Male") : TrendReportText::tr("Female"),
                       input.isMale ? charts::colour::green : charts::colour::red);
    // A birth date of 0 or less prints "N.A.".
    at(160, TrendReportText::tr("D.O.B:  %1").arg(input.birthDate > 0 ? shortDate(input.birthDate) : TrendReportText::tr("N.A.")));
    l.cursorY += l.lineHeight;
    at(10, TrendReportText::tr("Finished measurements:  %1").arg(input.points.size()));
    // The points are oldest first, so the front and back give the span. With no points only "0" is
    // printed.
    if (!input.points.empty()) {
        at(60, TrendReportText::tr("From:  %1").arg(shortDate(input.points.front().measuredAt)));
        at(115, TrendReportText::tr("To:  %1").arg(shortDate(input.points.back().measuredAt)));
    }
    // A 6 mm gap plus one line separates the text from the chart.
    l.cursorY += job.MmToDots(6) + l.lineHeight;

    // The chart box runs from 3 mm to 2 mm short of the print width, and from the cursor to 10 mm
    // above the page foot.
    const QRectF box(QPointF(job.MmToDots(3), l.cursorY), QPointF(l.printWidth - job.MmToDots(2), job.pageHeight() - job.MmToDots(10)));
    const charts::PaperStyle style{true, l.dotsPerInch, 10};
    charts::drawTrendChart(job.painter(), box, {input.points, input.isMale, input.markedKey}, &style);
    job.cancelled();
    // Ends or discards the document and returns the outcome.
    return job.finish();
}

}  // namespace tork
