#pragma once
// The printed trend of a patient: one page, in colour, with the heading, the patient, the
// span of his finished measurements and the trend chart below them to the foot of the page.

#include "core/analysis/trend.h"
#include "drawing/report/printjob.h"

#include <vector>

namespace tork {

struct TrendReportInput {
    QString patientNo;
    QString name;
    bool isMale = true;
    double birthDate = 0;  // day count; 0 = unknown
    std::vector<TrendPoint> points;  // oldest first
    qint64 markedKey = 0;            // the measurement marked on the chart; 0 for none
    QString reportLine2;             // the heading lines of the settings
    QString reportLine3;
    double printedAt = 0;            // day count of the printing
};

// "TORK Trend Report_" and the patient number without surrounding blanks.
QString trendReportTitle(const QString& patientNo);

// The whole job on PAPER: begins the document, draws the page and ends it, or throws it away
// when MONITOR says the user cancelled.
PrintOutcome PrintTrendReport(PaperDevice& paper, PrintMonitor& monitor, const TrendReportInput& input);

}  // namespace tork
