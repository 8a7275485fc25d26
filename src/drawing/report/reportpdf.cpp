/*
 * Draws the analysis report into a PDF without a window. The constructor opens the reference texts
 * once. write builds a ReportInput, completes it with the address, notes, options and, if the main
 * database is open, the recommended protocols, and then prints it into the file. pdf calls write
 * with a file in the object's temporary folder and reads the bytes back.
 */
#include "drawing/report/reportpdf.h"

#include "core/storage/maindatabase.h"
#include "core/storage/schema.h"
#include "drawing/report/analysisreport.h"
#include "drawing/report/pdfpaper.h"
#include "drawing/report/printoptions.h"
#include "drawing/report/reportinput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tork {
namespace {

// The folder's file in the program's language, or the delivered one while the folder has none yet.
QString folderOrDelivered(const ProgramFolder& folder, const char* name)
{
    // The program folder's own copy wins whenever it exists.
    const QString own = deliveredDatabaseIn(folder.path(), name);
    if (QFileInfo::exists(own)) return own;
    return deliveredDatabaseIn(deliveredDataPath(), name);
}

}  // namespace

AnalysisReportPdf::AnalysisReportPdf(const ProgramState& state, QSqlDatabase main, QString optionsText)
    : state_(state), main_(std::move(main)), optionsText_(std::move(optionsText)),
      reference_(folderOrDelivered(state.folder, kReferenceDatabaseFile))
{
}

QString AnalysisReportPdf::write(const QString& path, const AnalysisRecord& record, const AnalysisResult& result, const QString& address)
{
    ReportInput input = reportInputFor(record, result, state_.settings, state_.tables, reference_);
    input.address = address;
    input.notes = record.notes;
    input.options = PrintOptions::fromString(optionsText_);
    if (main_.isOpen()) addRecommendedApplications(input, main_, QDate::currentDate());
    // Any read failure stops the job before a PDF is written. The failures, one per line, become
    // the returned error.
    if (!input.readFailures.isEmpty()) return input.readFailures.join(QStringLiteral("\n"));
    UnwatchedPrint monitor;
    return writePdf(path, [&](PaperDevice& paper) { return PrintAnalysisReport(paper, monitor, input); });
}

FhirReportPdf AnalysisReportPdf::pdf(const AnalysisRecord& record, const AnalysisResult& result, const QString& address)
{
    FhirReportPdf made;
    // The temporary folder is made together with the object; if that failed, every later call
    // reports the same error.
    if (!scratch_.isValid()) {
        made.error = QStringLiteral("no temporary folder for the reports: ") + scratch_.errorString();
        return made;
    }
    // Every call writes to the same file name, so the bytes read back are always those of the
    // current call.
    const QString path = scratch_.filePath(QStringLiteral("report.pdf"));
    made.error = write(path, record, result, address);
    if (!made.error.isEmpty()) return made;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) made.error = path + QStringLiteral(": ") + file.errorString();
    else made.pdf = file.readAll();
    return made;
}

}  // namespace tork
