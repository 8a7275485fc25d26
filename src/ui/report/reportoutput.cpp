#include "ui/report/reportoutput.h"

#include "core/app/messages.h"
#include "drawing/report/pdfpaper.h"
#include "ui/report/abortbox.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <memory>

namespace tork {
namespace {

ReportOutput::FileNameQuestion& fileNameQuestion()
{
    static ReportOutput::FileNameQuestion question = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Save as PDF"), suggested, QStringLiteral("PDF documents (*.pdf)"));
    };
    return question;
}

}  // namespace

QPrinter& ReportOutput::printer()
{
    static QPrinter shared(QPrinter::HighResolution);
    return shared;
}

void ReportOutput::setFileNameQuestion(FileNameQuestion question) { fileNameQuestion() = std::move(question); }

bool ReportOutput::printerSetup()
{
    QPrintDialog dialog(&printer(), parent_);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

PrintOutcome ReportOutput::writeFile(const QString& path, const QPageLayout& layout, int dotsPerInch, const DrawDocument& draw)
{
    TAbortBox box(parent_);
    PrintOutcome outcome = PrintOutcome::Failed;
    const QString error = writePdf(path, [&](PaperDevice& paper) { return draw(paper, box); }, &outcome, layout, dotsPerInch);
    if (!error.isEmpty()) showMessage(MessageKind::CautionNotice, error);
    return outcome;
}

PrintOutcome ReportOutput::print(const DrawDocument& draw)
{
    QPrinter& p = printer();
    // Printing into a file goes through the PDF writer, which keeps an unfinished file out.
    if (p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty())
        return writeFile(p.outputFileName(), p.pageLayout(), p.resolution(), draw);
    TAbortBox box(parent_);
    PagedPaper paper(p);
    const PrintOutcome outcome = draw(paper, box);
    if (outcome == PrintOutcome::Failed)
        showMessage(MessageKind::CautionNotice, QStringLiteral("The printer \"%1\" did not take the document.").arg(p.printerName()));
    return outcome;
}

void ReportOutput::preview(const DrawDocument& draw)
{
    QPrintPreviewDialog dialog(&printer(), parent_);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* previewPrinter) {
        TAbortBox box(&dialog);
        PagedPaper paper(*previewPrinter);
        draw(paper, box);
    });
    dialog.exec();
}

PrintOutcome ReportOutput::saveAsPdf(const QString& title, const DrawDocument& draw)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists()) folder = QDir::homePath();
    const QString path = fileNameQuestion()(parent_, QDir(folder).filePath(title + QStringLiteral(".pdf")));
    if (path.isEmpty()) return PrintOutcome::Cancelled;
    const PrintOutcome outcome = writeFile(path, printer().pageLayout(), kPdfDotsPerInch, draw);
    if (outcome == PrintOutcome::Printed)
        showMessage(MessageKind::InformationNotice, QStringLiteral("The report was saved as %1.").arg(QDir::toNativeSeparators(path)));
    return outcome;
}

}  // namespace tork
