#pragma once
// A print job's paper that is a PDF file: written through a temporary file that takes the
// file's place only when the job has finished, so a cancelled or failed job leaves nothing
// behind (and an older file of that name untouched).

#include "drawing/report/printjob.h"

#include <QPageLayout>
#include <QSaveFile>
#include <memory>

class QPdfWriter;

namespace tork {

// The page of the companion tool and of "Save as PDF" without a chosen printer: A4 with a
// printable area 5 mm inside each edge, as a printer leaves it.
QPageLayout defaultReportPageLayout();
inline constexpr int kPdfDotsPerInch = 600;

class PdfPaper final : public PaperDevice {
public:
    PdfPaper(const QString& path, const QPageLayout& layout = defaultReportPageLayout(), int dotsPerInch = kPdfDotsPerInch);
    ~PdfPaper() override;

    // Empty when the file can be written; else why not.
    QString openError() const { return openError_; }

    QPaintDevice& paintDevice() override;
    bool newPage() override;
    void setDocumentTitle(const QString& title) override;
    QMarginsF marginsMm() const override;

    // Puts the finished document in place; returns an error text or empty.
    QString commit();

private:
    QSaveFile file_;
    std::unique_ptr<QPdfWriter> writer_;
    QString openError_;
};

// Writes a document drawn by `print` (which begins and finishes the job on the paper it is
// given) to `path`. Returns an error text, empty when the file was written or the job was
// cancelled; `outcome` tells which.
QString writePdf(const QString& path, const std::function<PrintOutcome(PaperDevice&)>& print, PrintOutcome* outcome = nullptr,
                 const QPageLayout& layout = defaultReportPageLayout(), int dotsPerInch = kPdfDotsPerInch);

}  // namespace tork
