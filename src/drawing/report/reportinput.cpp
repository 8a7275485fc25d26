#include "drawing/report/reportinput.h"

#include "core/app/displaystrings.h"
#include "core/app/formats.h"
#include "core/app/settings.h"
#include "core/protocols/matching.h"
#include "core/records/protocolstore.h"

#include <QDateTime>

namespace tork {

ReportInput reportInputFor(const AnalysisRecord& record, const AnalysisResult& result, const Settings& settings,
                           const MeridianTables& tables, const ReferenceTexts& texts)
{
    ReportInput input;
    input.record = record;
    input.result = result;
    input.texts = buildAnalysisTexts(result);
    input.tables = tables;
    input.reportTitle = settings.text(SettingLine::ReportTitle);
    input.reportLine2 = settings.text(SettingLine::ReportLine2);
    input.reportLine3 = settings.text(SettingLine::ReportLine3);
    input.productTitle = displayString(DisplayString::ProductName);
    input.printedAt = toDayCount(QDateTime::currentDateTime());
    for (const QList<ListEntry>* list : {&input.texts.analysisList, &input.texts.dietaryList, &input.texts.protocolsList})
        for (const ListEntry& entry : *list)
            if (!input.advice.contains(entry.key))
                if (const std::optional<ReferenceEntry> found = texts.entry(entry.key)) input.advice.insert(entry.key, *found);
    return input;
}

QList<ApplicationEntry> recommendedApplications(QSqlDatabase& db, const AnalysisRecord& record, const AnalysisResult& result,
                                                const QDate& today)
{
    return applicationEntries(db, recommendProtocols(db, matchInputs(record, result, today)));
}

QList<ApplicationEntry> applicationEntries(QSqlDatabase& db, const std::vector<ProtocolHeading>& recommended)
{
    QList<ApplicationEntry> entries;
    for (const ProtocolHeading& heading : recommended) {
        const std::optional<ProtocolRecord> protocol = protocolByKey(db, heading.key);
        entries.append({heading.name, heading.key, protocol ? protocol->description : QString()});
    }
    return entries;
}

QString analysisReportTitle(const QString& patientNo) { return QStringLiteral("TORK Analysis Report_") + patientNo.trimmed(); }

}  // namespace tork
