#pragma once
// The printed analysis report: the header, the patient block and the values table, the
// fourteen printed charts, the index summary and the five text sections, in their fixed order,
// each when its option is ticked.

#include "drawing/report/printjob.h"
#include "drawing/report/reportinput.h"

namespace tork {

// The whole job on `paper`: begins the document under the report's title, draws the sections
// the options tick and ends it, or throws it away when `monitor` says the user cancelled.
PrintOutcome PrintAnalysisReport(PaperDevice& paper, PrintMonitor& monitor, const ReportInput& input);

}  // namespace tork
