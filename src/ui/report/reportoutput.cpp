/*
 * Hands a report to the printer, the print preview or a PDF file, all drawn by one DrawDocument
 * function. Every path uses the single static QPrinter, so set-up choices carry over between
 * windows and jobs. writeFile is the common step: it runs writePdf with a TAbortBox watching and
 * shows any error. print() either writes into the file the print dialog chose, or renders into a
 * temporary PDF and passes it to the CUPS queue only after drawing ended as Printed. saveAsPdf
 * gets its path from the replaceable file-name question.
 */
#include "ui/report/reportoutput.h"

#include "core/app/messages.h"
#include "drawing/report/pdfpaper.h"
#include "ui/report/abortbox.h"

#include <QDialogButtonBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <cups/cups.h>
#include <algorithm>
#include <memory>
#include <vector>

namespace tork {
namespace {

ReportOutput::FileNameQuestion& fileNameQuestion()
{
    // Static, so a replacement set through setFileNameQuestion lasts for the rest of the run; the
    // default is Qt's save-file dialog.
    static ReportOutput::FileNameQuestion question = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("tork::ReportOutput", "Save as PDF"), suggested, QCoreApplication::translate("tork::ReportOutput", "PDF documents (*.pdf)"));
    };
    return question;
}

// Hands a finished PDF to the printer's queue with what the print dialog chose: paper, copies,
// collation, sides, orientation and colour. Returns an error text or empty.
QString spool(const QPrinter& printer, const QString& pdfPath, const QString& title)
{
    std::vector<std::pair<QByteArray, QByteArray>> options{{"media", printer.pageLayout().pageSize().key().toUtf8()}};
    // Copies are sent only when more than one, and collation only together with them.
    if (printer.copyCount() > 1) {
        options.emplace_back("copies", QByteArray::number(printer.copyCount()));
        if (printer.collateCopies()) options.emplace_back("Collate", "True");
    }
    switch (printer.duplex()) {
    case QPrinter::DuplexNone: options.emplace_back("sides", "one-sided"); break;
    case QPrinter::DuplexShortSide: options.emplace_back("sides", "two-sided-short-edge"); break;
    case QPrinter::DuplexLongSide:
    // DuplexAuto is sent as long-edge, the same as DuplexLongSide.
    case QPrinter::DuplexAuto: options.emplace_back("sides", "two-sided-long-edge"); break;
    }
    if (printer.pageLayout().orientation() == QPageLayout::Landscape) options.emplace_back("landscape", "");
    if (printer.colorMode() == QPrinter::GrayScale) options.emplace_back("print-color-mode", "monochrome");
    std::vector<cups_option_t> cupsOptions;
    // The CUPS options point into the QByteArrays held by options, which must therefore stay alive
    // and unchanged until cupsPrintFile returns.
    for (auto& [name, value] : options) cupsOptions.push_back({name.data(), value.data()});
    // A printer instance ("queue/instance") prints through its queue.
    const QByteArray queue = printer.printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const int job = cupsPrintFile(queue.constData(), QFile::encodeName(pdfPath).constData(), title.toUtf8().constData(),
                                  int(cupsOptions.size()), cupsOptions.data());
    // cupsPrintFile gives a job id above 0 on success and 0 on failure, when cupsLastErrorString
    // holds the reason.
    if (job > 0) return {};
    return QCoreApplication::translate("tork::ReportOutput", "The printer \"%1\" did not take the document: %2")
        .arg(printer.printerName(), QString::fromLocal8Bit(cupsLastErrorString()));
}

}  // namespace

QPrinter& ReportOutput::printer()
{
    // Built on first use and shared by every ReportOutput for the rest of the run.
    static QPrinter shared(QPrinter::HighResolution);
    return shared;
}

void ReportOutput::setFileNameQuestion(FileNameQuestion question) { fileNameQuestion() = std::move(question); }

bool ReportOutput::printerSetup()
{
    // The set-up chooses a printer and its paper; nothing is printed from it.
    QPrintDialog dialog(&printer(), parent_);
    // No page range is offered, because the draw function always renders the whole document.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setWindowTitle(QCoreApplication::translate("tork::ReportOutput", "Printer Setup"));
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QCoreApplication::translate("tork::ReportOutput", "OK"));
    return dialog.exec() == QDialog::Accepted;
}

PrintOutcome ReportOutput::writeFile(const QString& path, const QPageLayout& layout, int dotsPerInch, const DrawDocument& draw)
{
    // The outcome stays Failed unless writePdf reports another one through the pointer.
    TAbortBox box(parent_);
    PrintOutcome outcome = PrintOutcome::Failed;
    const QString error = writePdf(path, [&](PaperDevice& paper) { return draw(paper, box); }, &outcome, layout, dotsPerInch);
    if (!error.isEmpty()) showMessage(MessageKind::CautionNotice, error);
    return outcome;
}

PrintOutcome ReportOutput::print(const QString& title, const DrawDocument& draw)
{
    QPrinter& p = printer();
    // Printing into a file goes through the PDF writer, which keeps an unfinished file out.
    if (p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty()) {
        // The file stays chosen for the next job, which must not overwrite this one unasked.
        if (QFileInfo::exists(p.outputFileName())
            && !showMessage(MessageKind::CautionQuestion,
                            QCoreApplication::translate("tork::ReportOutput", "The file\n%1\nexists already. Replace it?").arg(QDir::toNativeSeparators(p.outputFileName())),
                            DefaultAnswer::No))
            return PrintOutcome::Cancelled;
        // Drawn at the printer's resolution on its page layout.
        return writeFile(p.outputFileName(), p.pageLayout(), p.resolution(), draw);
    }
    // Neither a file nor a named native printer is chosen, so there is nowhere to print.
    if (p.outputFormat() != QPrinter::NativeFormat || p.printerName().isEmpty()) {
        showMessage(MessageKind::CautionNotice,
                    QCoreApplication::translate("tork::ReportOutput", "No printer is chosen. Choose one with \"Printer Setup\", or keep the report with \"Save as PDF\u2026\"."));
        return PrintOutcome::Failed;
    }
    // The printer gets the document only once it is complete: a cancelled job never reaches
    // the queue, which could not take back the pages it already has.
    QTemporaryDir spoolFolder;
    // The folder and its PDF are removed when print returns, after cupsPrintFile has handed the
    // file to the queue.
    const QString pdf = spoolFolder.filePath(QStringLiteral("report.pdf"));
    const PrintOutcome outcome = writeFile(pdf, p.pageLayout(), p.resolution(), draw);
    // Cancelled or failed drawing returns here, before anything is queued.
    if (outcome != PrintOutcome::Printed) return outcome;
    if (const QString error = spool(p, pdf, title); !error.isEmpty()) {
        showMessage(MessageKind::CautionNotice, error);
        return PrintOutcome::Failed;
    }
    return outcome;
}

void ReportOutput::preview(const DrawDocument& draw)
{
    QPrintPreviewDialog dialog(&printer(), parent_);
    // Readable at once: at least two thirds of the screen, the page as wide as the window.
    if (const QScreen* screen = parent_ ? parent_->screen() : QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableGeometry().size();
        dialog.resize(std::max(dialog.width(), available.width() * 2 / 3), std::max(dialog.height(), available.height() * 2 / 3));
    }
    if (auto* pages = dialog.findChild<QPrintPreviewWidget*>()) pages->fitToWidth();
    // The preview asks for pages on each paintRequested; every draw gets its own cancel box and
    // paper on the preview's printer, and its outcome is not used.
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
    // Falls back to the home folder when the documents folder does not exist.
    if (!QDir(folder).exists()) folder = QDir::homePath();
    // The title "Report" suggests Report.pdf in that folder.
    const QString path = fileNameQuestion()(parent_, QDir(folder).filePath(title + QStringLiteral(".pdf")));
    if (path.isEmpty()) return PrintOutcome::Cancelled;
    // Uses the shared printer's page layout but the fixed PDF resolution, not the printer's.
    const PrintOutcome outcome = writeFile(path, printer().pageLayout(), kPdfDotsPerInch, draw);
    // The confirmation is shown only for a completed document.
    if (outcome == PrintOutcome::Printed)
        showMessage(MessageKind::InformationNotice, QCoreApplication::translate("tork::ReportOutput", "The report was saved as %1.").arg(QDir::toNativeSeparators(path)));
    return outcome;
}

}  // namespace tork
