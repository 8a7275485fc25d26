#pragma once
// The printed comparison report: one page, always in colour, with the heading, a summary of
// the source data and (when one was loaded in the window) of the comparison data, and the
// two-panel comparison chart laid out in millimetres.

#include "core/analysis/comparison.h"
#include "core/app/meridians.h"
#include "drawing/charts/comparisonchart.h"
#include "drawing/report/printjob.h"

#include <optional>

namespace tork {

struct ComparisonReportInput {
    ComparisonData source;
    std::optional<ComparisonData> comparison;  // only when loaded in the window that prints
    MeridianTables tables;
    charts::ComparisonStyle style = charts::ComparisonStyle::Bar;
    QString reportLine2;  // the heading lines of the settings
    QString reportLine3;
    double printedAt = 0;  // day count of the printing
};

inline const QString kComparisonReportTitle = QStringLiteral("T.O.R.K. Report Comparisons.");

// The whole job on PAPER: begins the document, draws the page and ends it, or throws it away
// when MONITOR says the user cancelled (the page is drawn in full first).
PrintOutcome PrintComparisonReport(PaperDevice& paper, PrintMonitor& monitor, const ComparisonReportInput& input);

}  // namespace tork
