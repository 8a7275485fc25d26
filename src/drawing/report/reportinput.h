#pragma once
// Everything the printed analysis report reads, in one plain record: the analysis window and
// the companion tool both build it, so no report code reaches into a window.

#include "core/analysis/analysis.h"
#include "core/analysis/statements.h"
#include "core/app/meridians.h"
#include "core/delivered/referencetexts.h"
#include "core/protocols/protocolstore.h"
#include "drawing/report/printoptions.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace tork {

class Settings;

// A recommended user protocol of the "Applications" list: its name, its MKEY and its
// therapy text (ProData).
struct ApplicationEntry {
    QString text;
    qint64 key = 0;
    QString description;
};

struct ReportInput {
    AnalysisRecord record;  // the measurement with its patient's number, name, telephone, gender, birth date
    QString address;        // the patient's address
    AnalysisResult result;
    AnalysisTexts texts;    // the five statements and the analysis, dietary and protocols lists
    QList<ApplicationEntry> applications;
    QString notes;
    PrintOptions options;
    MeridianTables tables;
    QHash<int, ReferenceEntry> advice;  // the KAMTDB rows of the lists' keys
    QString reportTitle;                // settings: the report title and the two heading lines
    QString reportLine2;
    QString reportLine3;
    QString productTitle;               // the product's display name
    double printedAt = 0;               // day count of the printing, for the date and the ages
    QStringList readFailures;           // what could not be read from the databases and is left out
};

// The common part of the input: the record and its analysis, the texts built from it, the
// heading settings, the meridian tables and the advice texts of every listed key. The caller
// adds the address, the notes, the options and the applications.
ReportInput reportInputFor(const AnalysisRecord& record, const AnalysisResult& result, const Settings& settings,
                           const MeridianTables& tables, const ReferenceTexts& texts);

// The recommended user protocols with their texts, read from the main database.
[[nodiscard]] Lookup<QList<ApplicationEntry>> applicationEntries(QSqlDatabase& db, const std::vector<ProtocolHeading>& recommended);
// The user protocols of the main database recommended for the analysis, with their texts.
[[nodiscard]] Lookup<QList<ApplicationEntry>> recommendedApplications(QSqlDatabase& db, const AnalysisRecord& record,
                                                                      const AnalysisResult& result, const QDate& today);
// Entries into INPUT's applications; a failure joins its read failures.
void addApplications(ReportInput& input, const Lookup<QList<ApplicationEntry>>& applications);
// The recommended ones, matched now, into INPUT's applications.
void addRecommendedApplications(ReportInput& input, QSqlDatabase& db, const QDate& today);

// "TORK Analysis Report_" and the patient number without surrounding blanks.
QString analysisReportTitle(const QString& patientNo);

}  // namespace tork
