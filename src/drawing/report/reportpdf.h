#pragma once
// The printed analysis report of a measurement drawn into a PDF file without a window: for
// tork-tool report and for the reports a FHIR bundle carries.

#include "core/analysis/analysis.h"
#include "core/app/programstate.h"
#include "core/delivered/referencetexts.h"
#include "core/exchange/fhirexport.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

namespace tork {

class AnalysisReportPdf {
public:
    // STATE's settings and tables, its folder's reference texts (or the delivered ones while the
    // folder has none), the user protocols of MAIN when it is open, and the sections OPTIONS_TEXT ticks.
    AnalysisReportPdf(const ProgramState& state, QSqlDatabase main, QString optionsText);

    // Writes the report of RECORD, analysed as RESULT, of a patient living at ADDRESS, to PATH.
    // Returns an error text or empty.
    [[nodiscard]] QString write(const QString& path, const AnalysisRecord& record, const AnalysisResult& result,
                                const QString& address);
    // The same report as the bytes of a PDF, drawn into a file of a private temporary folder.
    FhirReportPdf pdf(const AnalysisRecord& record, const AnalysisResult& result, const QString& address);

private:
    const ProgramState& state_;
    QSqlDatabase main_;
    QString optionsText_;
    ReferenceDatabase reference_;
    QTemporaryDir scratch_;
};

}  // namespace tork
