/*
 * Collects what the printed report reads. reportInputFor fills the common part and looks up the
 * advice entry for every key in the analysis, dietary and protocols lists. The application helpers
 * then match user protocols in the main database and add them. Every read error is collected in
 * readFailures instead of ending the build, so the caller decides whether to print.
 */
#include "drawing/report/reportinput.h"

#include "core/app/displaystrings.h"
#include "core/app/formats.h"
#include "core/app/settings.h"
#include "core/protocols/matching.h"
#include "core/protocols/protocolstore.h"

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
        for (const ListEntry& entry : *list) {
            // A key that appears in several lists is looked up only once.
            if (input.advice.contains(entry.key)) continue;
            const Lookup<ReferenceEntry> found = texts.entry(entry.key);
            // A key that is neither found nor failed is left out without a message. Identical
            // error texts are recorded once, even when many keys fail the same way.
            if (found.found()) input.advice.insert(entry.key, *found);
            else if (found.failed() && !input.readFailures.contains(found.error())) input.readFailures << found.error();
        }
    return input;
}

Lookup<QList<ApplicationEntry>> recommendedApplications(QSqlDatabase& db, const AnalysisRecord& record, const AnalysisResult& result,
                                                        const QDate& today)
{
    const Lookup<std::vector<ProtocolHeading>> recommended = recommendProtocols(db, matchInputs(record, result, today));
    // A failed match returns its error at once, and no protocol rows are read.
    if (recommended.failed()) return Lookup<QList<ApplicationEntry>>::failure(recommended.error());
    return applicationEntries(db, *recommended);
}

Lookup<QList<ApplicationEntry>> applicationEntries(QSqlDatabase& db, const std::vector<ProtocolHeading>& recommended)
{
    QList<ApplicationEntry> entries;
    for (const ProtocolHeading& heading : recommended) {
        const Lookup<ProtocolRecord> protocol = protocolByKey(db, heading.key);
        // The first protocol that cannot be read fails the whole list, so no partial list is
        // returned. A key that is merely absent still gets an entry, with an empty description.
        if (protocol.failed()) return Lookup<QList<ApplicationEntry>>::failure(protocol.error());
        entries.append({heading.name, heading.key, protocol.found() ? protocol->description : QString()});
    }
    return entries;
}

void addApplications(ReportInput& input, const Lookup<QList<ApplicationEntry>>& applications)
{
    // On failure the applications already in INPUT stay as they are.
    if (applications.found()) input.applications = *applications;
    else input.readFailures << applications.error();
}

void addRecommendedApplications(ReportInput& input, QSqlDatabase& db, const QDate& today)
{
    addApplications(input, recommendedApplications(db, input.record, input.result, today));
}

// For example, patient number " 0042 " gives "TORK Analysis Report_0042".
QString analysisReportTitle(const QString& patientNo) { return QStringLiteral("TORK Analysis Report_") + patientNo.trimmed(); }

}  // namespace tork
