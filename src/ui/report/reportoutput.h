#pragma once
// The ways a window hands out a printed report: on the chosen printer, in the print preview,
// or as a PDF file of the user's choice. Each draws the same document through one function,
// with the cancel box watching the job. The printer and its set-up are kept for the whole run
// of the program, so the next job of any window uses what was chosen last.

#include "drawing/report/printjob.h"

#include <QPageLayout>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace tork {

// Draws a whole document on the paper, watched by the monitor; begins and ends the job itself.
using DrawDocument = std::function<PrintOutcome(PaperDevice& paper, PrintMonitor& monitor)>;

class ReportOutput {
public:
    explicit ReportOutput(QWidget* parent) : parent_(parent) {}

    // The printer of the program's run.
    static QPrinter& printer();
    // Asks where a PDF goes, starting from the suggested file name; empty when the user
    // declines. Replaceable, so that a script can answer it.
    using FileNameQuestion = std::function<QString(QWidget* parent, const QString& suggested)>;
    static void setFileNameQuestion(FileNameQuestion question);

    // The platform's print dialog for the printer; true when the user accepted a set-up.
    bool printerSetup();
    // Prints on the chosen printer under the job's title (or into the file the print dialog
    // chose). The document reaches the printer only when it is complete.
    PrintOutcome print(const QString& title, const DrawDocument& draw);
    // The print preview of the document, drawn by the same function.
    void preview(const DrawDocument& draw);
    // Asks for a file name (default: the job title) and writes the document there as a PDF
    // on the chosen printer's page.
    PrintOutcome saveAsPdf(const QString& title, const DrawDocument& draw);

private:
    PrintOutcome writeFile(const QString& path, const QPageLayout& layout, int dotsPerInch, const DrawDocument& draw);

    QWidget* parent_;
};

}  // namespace tork
