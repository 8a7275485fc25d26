/*
 * Writes PDF documents through QSaveFile. The constructor opens the save file and attaches a
 * QPdfWriter with the given resolution and page layout. commit destroys the writer, so the PDF is
 * completed in the file, and then commits the file. Destroying an uncommitted PdfPaper discards
 * the temporary file instead. writePdf runs a print callback on a fresh PdfPaper and commits only
 * a printed job.
 */
#include "drawing/report/pdfpaper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>

namespace tork {

QPageLayout defaultReportPageLayout()
{
    // A4 portrait with 5 mm margins on every side, in millimetres.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
}

PdfPaper::PdfPaper(const QString& path, const QPageLayout& layout, int dotsPerInch) : file_(path)
{
    // On failure writer_ stays null and paintDevice would dereference it, so callers must check
    // openError first, as writePdf does.
    if (!file_.open(QIODevice::WriteOnly)) {
        openError_ = QCoreApplication::translate("tork::Report", "%1 cannot be written: %2").arg(QFileInfo(path).absoluteFilePath(), file_.errorString());
        return;
    }
    writer_ = std::make_unique<QPdfWriter>(&file_);
    writer_->setResolution(dotsPerInch);
    writer_->setPageLayout(layout);
    writer_->setCreator(QStringLiteral("T.O.R.K."));
}

PdfPaper::~PdfPaper()
{
    // Without a commit the temporary file goes and the target stays as it was.
    writer_.reset();
    if (file_.isOpen()) file_.cancelWriting();
}

QPaintDevice& PdfPaper::paintDevice() { return *writer_; }
bool PdfPaper::newPage() { return writer_->newPage(); }
QMarginsF PdfPaper::marginsMm() const { return paintMarginsMm(writer_->pageLayout()); }
void PdfPaper::setDocumentTitle(const QString& title)
{
    // PrintJob::finish passes an empty title; here that leaves the title already set in the
    // document.
    if (!title.isEmpty()) writer_->setTitle(title);
}

QString PdfPaper::commit()
{
    // The writer is destroyed first so that it completes the PDF into the save file before the
    // file is committed.
    writer_.reset();
    if (!file_.commit()) return QCoreApplication::translate("tork::Report", "%1 cannot be written: %2").arg(QFileInfo(file_.fileName()).absoluteFilePath(), file_.errorString());
    return {};
}

QString writePdf(const QString& path, const std::function<PrintOutcome(PaperDevice&)>& print, PrintOutcome* outcome,
                 const QPageLayout& layout, int dotsPerInch)
{
    PdfPaper paper(path, layout, dotsPerInch);
    // Preset to Failed so that an open error also reports Failed.
    if (outcome) *outcome = PrintOutcome::Failed;
    if (!paper.openError().isEmpty()) return paper.openError();
    const PrintOutcome result = print(paper);
    if (outcome) *outcome = result;
    switch (result) {
    case PrintOutcome::Printed: return paper.commit();
    // Nothing is committed, so the destructor of paper discards the temporary file.
    case PrintOutcome::Cancelled: return {};
    case PrintOutcome::Failed: break;
    }
    return QCoreApplication::translate("tork::Report", "The document for %1 could not be made.").arg(QFileInfo(path).absoluteFilePath());
}

}  // namespace tork
