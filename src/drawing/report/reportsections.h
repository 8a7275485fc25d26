#pragma once
// The fixed sections of the printed analysis report: the header with its top line, the
// patient block, the table of measured values and the index summary. Each advances the
// job's cursor and draws nothing once the job is cancelled.

#include "drawing/report/printjob.h"
#include "drawing/report/reportinput.h"

namespace tork {

void printHeader(PrintJob& job, const ReportInput& input);
void printPatientBlock(PrintJob& job, const ReportInput& input);
void printValuesTable(PrintJob& job, const ReportInput& input);
void printIndexSummary(PrintJob& job, const ReportInput& input);

}  // namespace tork
