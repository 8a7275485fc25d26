#pragma once
// The fixed sections of the printed analysis report: the header with its top line, the
// patient block, the table of measured values and the index summary. Each advances the
// job's cursor and draws nothing once the job is cancelled. Also the heading that the
// one-page reports (comparison, trend) share, and a label with a coloured value.

#include "drawing/report/printjob.h"
#include "drawing/report/reportinput.h"

namespace tork {

void printHeader(PrintJob& job, const ReportInput& input);
void printPatientBlock(PrintJob& job, const ReportInput& input);
void printValuesTable(PrintJob& job, const ReportInput& input);
void printIndexSummary(PrintJob& job, const ReportInput& input);

// LABEL in black at X on the cursor line and, right after its width, VALUE in COLOUR.
void printColouredValue(PrintJob& job, double x, const QString& label, const QString& value, const QColor& colour);
// "HI" in red for the high potential, else "NRM" in green.
QString potentialText(bool highPotential);
QColor potentialColour(bool highPotential);

// The heading of a one-page report at 10 pt: TITLE in black at 14 pt centred on the print
// width, the two heading lines of the settings in blue at 12 pt centred under it (an empty one
// keeps its line), "Print date: " with the date and time of PRINTED_AT at 10 mm, and a rule
// 0.4 mm wide from 3 mm to 2 mm short of the print width. The cursor ends a line below the rule.
void printReportHeading(PrintJob& job, const QString& title, const QString& line2, const QString& line3, double printedAt);

}  // namespace tork
