/*
 * Prints the analysis report from a fixed table of sections, each pairing a print-option position
 * with the function that prints it. PrintAnalysisReport begins the job, sets the report font and
 * line height, then walks the table and finishes the job. It prints each ticked section while the
 * job is not cancelled. Chart sections are closures made by chart(), and they may set the job's
 * five-elements view before calling printChart.
 */
#include "drawing/report/analysisreport.h"

#include "drawing/report/reportcharts.h"
#include "drawing/report/reportsections.h"
#include "drawing/report/textsections.h"

#include <functional>

namespace tork {
namespace {

using charts::ChartKind;

// An option of 0 makes the section unconditional; any other value is a flag position tested
// through PrintOptions::flag.
struct Section {
    int option;  // 0: always
    std::function<void(PrintJob&, const ReportInput&)> print;
};

// A view of 0 leaves the layout's current fiveElementsView as it is. A view of 1, 2 or 3 is
// written into the job's layout and stays there for any later section.
std::function<void(PrintJob&, const ReportInput&)> chart(ChartKind kind, int fiveElementsView = 0)
{
    return [kind, fiveElementsView](PrintJob& job, const ReportInput& input) {
        if (fiveElementsView) job.layout.fiveElementsView = fiveElementsView;
        printChart(job, input, kind);
    };
}

// The sections in their fixed order with the options that switch them.
const std::vector<Section>& sections()
{
    using namespace PrintOption;
    // Built once on the first call and shared by every report; the order of the entries is the
    // printed order.
    static const std::vector<Section> list{
        {0, printHeader},
        {PatientData, printPatientBlock},
        {ValuesTable, printValuesTable},
        {BarDiagram, chart(ChartKind::Bar)},
        {SlopeDiagram, chart(ChartKind::Slope)},
        {BalanceYinYang, chart(ChartKind::BalanceYinYang)},
        {BalanceQiBlood, chart(ChartKind::BalanceQiBlood)},
        {EciPie, chart(ChartKind::EciPie)},
        {RyodorakuDiagram, chart(ChartKind::Ryodoraku)},
        {Autonomic, chart(ChartKind::Autonomic)},
        {BodyEnergy, chart(ChartKind::BodyEnergy)},
        {TimeCycle, chart(ChartKind::TimeCycle)},
        {ExcDefQiBlood, chart(ChartKind::ExcDefQiBlood)},
        {ExcDefYinYang, chart(ChartKind::ExcDefYinYang)},
        {FiveIntegrated, chart(ChartKind::FiveElements, 1)},
        {FiveYinZang, chart(ChartKind::FiveElements, 2)},
        {FiveYangFu, chart(ChartKind::FiveElements, 3)},
        {IndexSummary, printIndexSummary},
        {MeridianAnalysis, PrintMeridianAnalysis},
        {Notes, PrintNotes},
        {ProtocolsPoints, PrintProtocols},
        {Dietary, PrintDietary},
        {Applications, PrintCustomTreatments},
    };
    return list;
}

}  // namespace

PrintOutcome PrintAnalysisReport(PaperDevice& paper, PrintMonitor& monitor, const ReportInput& input)
{
    const PrintOptions& options = input.options;
    PrintJob job(paper, monitor);
    job.layout.reportFontSize = options.reportFontSize();
    // On failure the job returns before the monitor is told that a job started.
    if (!job.begin(analysisReportTitle(input.record.patientNo), options.colourPrint())) return PrintOutcome::Failed;
    // Set after begin, because QPainter::begin resets the painter's font.
    job.setFont(job.layout.reportFontSize);
    // Measured on the report font, so every later NextLine advances by this height even when a
    // section switches fonts.
    job.measureLineHeight();
    job.layout.pageTopExtraMm = options.pageTopExtraMm();

    for (const Section& section : sections()) {
        if (section.option == 0)
            section.print(job, input);  // the header checks the cancel itself
        else if (options.flag(section.option) && !job.cancelled())
            section.print(job, input);
    }
    return job.finish();
}

}  // namespace tork
