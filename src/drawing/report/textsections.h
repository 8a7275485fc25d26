#pragma once
// The five text sections of the printed analysis report: each prints the entries of one list
// with their texts, broken into lines by the wrapping boxes.

#include "drawing/report/printjob.h"
#include "drawing/report/reportinput.h"

namespace tork {

void PrintMeridianAnalysis(PrintJob& job, const ReportInput& input);
void PrintNotes(PrintJob& job, const ReportInput& input);
void PrintProtocols(PrintJob& job, const ReportInput& input);
void PrintDietary(PrintJob& job, const ReportInput& input);
void PrintCustomTreatments(PrintJob& job, const ReportInput& input);

}  // namespace tork
