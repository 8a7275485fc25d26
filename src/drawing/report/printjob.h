#pragma once
// The page machinery of every printed report: the paper it draws on (printer, preview or PDF
// writer), the layout state of the job (resolution, print width, line height, cursor), the
// line advance and page breaks with their page numbers, the colour rule, and the cancel test
// that a monitor such as the cancel box answers.

#include <QColor>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <memory>

class QPagedPaintDevice;

namespace tork {

// Watches a running job: shows that it runs and tells when the user cancels it.
class PrintMonitor {
public:
    virtual ~PrintMonitor() = default;
    // The document has begun; the window may take pending events once.
    virtual void jobStarted(const QString& title) { (void)title; }
    // Whether the user has cancelled the job; the window may take pending events first, as it
    // does while the printer takes a page.
    virtual bool cancelRequested() = 0;
    virtual void jobEnded() {}
};

// A job nobody watches: it always runs to its end.
class UnwatchedPrint final : public PrintMonitor {
public:
    bool cancelRequested() override { return false; }
};

// What a job draws on: a paint device whose pages follow one another.
// How far a page's paint rectangle lies inside the paper, millimetres.
QMarginsF paintMarginsMm(const QPageLayout& layout);

class PaperDevice {
public:
    virtual ~PaperDevice() = default;
    virtual QPaintDevice& paintDevice() = 0;
    virtual bool newPage() = 0;
    virtual void setDocumentTitle(const QString& title) = 0;
    // A cancelled job: the document is thrown away where the device can do so.
    virtual void abort() {}
    // How far the paint device's edges lie inside the paper's, millimetres.
    virtual QMarginsF marginsMm() const { return {}; }
};

// A printer, its print preview or a PDF writer.
class PagedPaper : public PaperDevice {
public:
    explicit PagedPaper(QPagedPaintDevice& device) : device_(device) {}
    QPaintDevice& paintDevice() override;
    bool newPage() override;
    void setDocumentTitle(const QString& title) override;
    void abort() override;
    QMarginsF marginsMm() const override;

private:
    QPagedPaintDevice& device_;
};

// State of one print job, set up afresh by each job (fiveElementsView excepted, which the
// caller keeps).
struct PrintLayout {
    int dotsPerInch = 0;
    int printWidth = 0;   // the smaller of the page width and 8 inches, dots
    int lineHeight = 0;   // height of "X" in the report font plus 1 mm, dots
    int cursorY = 0;      // where the next output goes on the current page, dots
    double pageTopExtraMm = 0;  // extra top space of the pages after the first
    int reportFontSize = 10;
    bool colourPrint = true;
    int fiveElementsView = 1;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// One print job. Every position is in dots from the top-left of the printable area; every
// colour set for text, pens or brushes goes through the colour rule.
class PrintJob {
public:
    PrintJob(PaperDevice& paper, PrintMonitor& monitor);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Begins the document under `title` (resolution, print width, cursor at 10 mm) and tells
    // the monitor. False when the device cannot take a document.
    bool begin(const QString& title, bool colourPrint);
    // Ends the document, or throws it away when the job was cancelled.
    PrintOutcome finish();

    PrintLayout layout;
    QPainter& painter() { return painter_; }
    int pageWidth() const;
    int pageHeight() const;
    int pageNumber() const { return pageNumber_; }

    int MmToDots(double mm) const;
    QColor PrintColour(const QColor& colour) const;

    // Whether the job is cancelled; asks the monitor until it says so.
    bool cancelled();

    // lineHeight := height of "X" in the current font + 1 mm.
    void measureLineHeight();
    // cursorY += lineHeight, and a new page when the cursor passes 20 mm above the bottom.
    void NextLine();
    // A new page unless a chart (86 mm and five lines) fits above the 5 mm bottom reserve.
    void ReserveBlock();
    // The start of a text section: a new page at 10 mm when five lines do not fit above the
    // 5 mm bottom reserve, else one line advance.
    void startTextSection();
    // A line of a text section at 20 mm, then NextLine; nothing once cancelled.
    void PrintTextLine(const QString& text);
    // "Page: " and the page number "%4d" in the page header's top right corner.
    void drawPageNumber();
    // The page header's top and the right end of its first line, dots: 10 mm from the paper's
    // edges whatever margins the device keeps, and never above or right of the old places.
    int headerTop() const;
    int headerRight() const;
    // Where output may start on a page: one line below the page header, so that on paper
    // without margins the header does not meet the title or the first line.
    int belowHeader() const { return headerTop() + layout.lineHeight; }

    // Text in the report's face (Tahoma) unless another family is named.
    void setFont(int points, bool bold = false, const QString& family = QStringLiteral("Tahoma"));
    void setTextColour(const QColor& colour);
    void drawText(double x, double top, const QString& text);
    void drawTextRightAligned(double rightEnd, double top, const QString& text);
    void drawTextCentred(double centre, double top, const QString& text);
    double textWidth(const QString& text) const;
    void setPen(const QColor& colour, int widthDots, Qt::PenStyle style = Qt::SolidLine);

private:
    // A new page whose output starts at `cursorTop`, numbered in its header.
    void breakPage(int cursorTop);
    // Where the report continues on a new page: 15 mm plus the extra top space.
    int reportPageTop() const;

    PaperDevice& paper_;
    PrintMonitor& monitor_;
    QPainter painter_;
    QColor textColour_{Qt::black};
    int pageNumber_ = 1;
    bool cancelled_ = false;
};

}  // namespace tork
