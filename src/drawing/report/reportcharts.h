#pragma once
// The printed charts: a chart's title line, its legend and its box of 90 mm on the page.

#include "drawing/charts/chart.h"
#include "drawing/report/printjob.h"
#include "drawing/report/reportinput.h"

namespace tork {

// Prints one chart in its box below the cursor, after a new page when it does not fit; the
// five-elements chart shows the view job.layout.fiveElementsView.
void printChart(PrintJob& job, const ReportInput& input, charts::ChartKind kind);

// The box of a chart whose section starts at cursorY: 10/160 mm for the pies and the five
// elements, 30/150 mm for the others, three lines below the cursor, 90 mm high.
QRect printedChartBox(const PrintJob& job, charts::ChartKind kind, int cursorY);

}  // namespace tork
