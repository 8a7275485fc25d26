/*
 * Implements the paper adapters and the print job. PagedPaper forwards to a QPagedPaintDevice and
 * uses dynamic_cast to reach QPrinter or QPdfWriter for titles and aborts. PrintJob owns a
 * QPainter on the paper's paint device, so begin must succeed before any drawing or setFont, and
 * finish ends the painter. Output advances layout.cursorY, and NextLine, ReserveBlock and
 * startTextSection break pages through breakPage, which adds no page once the job is cancelled.
 * Text positions name the line's top, which drawText turns into a baseline.
 */
#include "drawing/report/printjob.h"

#include "core/app/formats.h"
#include "drawing/common/paper.h"
#include "drawing/common/programfaces.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

namespace tork {

QPaintDevice& PagedPaper::paintDevice() { return device_; }
bool PagedPaper::newPage() { return device_.newPage(); }

void PagedPaper::setDocumentTitle(const QString& title)
{
    // Both casts are tried; a device that is neither keeps no title.
    if (auto* printer = dynamic_cast<QPrinter*>(&device_)) printer->setDocName(title);
    if (auto* writer = dynamic_cast<QPdfWriter*>(&device_)) writer->setTitle(title);
}

QMarginsF paintMarginsMm(const QPageLayout& layout)
{
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    // Each margin is the gap between the full page and its paint rectangle; for example, a 5 mm
    // printer margin gives 5 on that side.
    return {paint.left() - full.left(), paint.top() - full.top(), full.right() - paint.right(), full.bottom() - paint.bottom()};
}

QMarginsF PagedPaper::marginsMm() const { return paintMarginsMm(device_.pageLayout()); }

void PagedPaper::abort()
{
    // Only a printer can drop its document; other devices end the document normally.
    if (auto* printer = dynamic_cast<QPrinter*>(&device_)) printer->abort();
}

PrintJob::PrintJob(PaperDevice& paper, PrintMonitor& monitor) : paper_(paper), monitor_(monitor) {}

PrintJob::~PrintJob()
{
    // Ends the painter when finish never ran, for example after begin succeeded and the caller
    // left early.
    if (painter_.isActive()) painter_.end();
}

bool PrintJob::begin(const QString& title, bool colourPrint)
{
    loadProgramFaces();
    paper_.setDocumentTitle(title);
    if (!painter_.begin(&paper_.paintDevice())) return false;
    // The horizontal resolution serves both axes.
    layout.dotsPerInch = paper_.paintDevice().logicalDpiX();
    // At 600 dpi the print width is capped at 4800 dots.
    layout.printWidth = std::min(pageWidth(), 8 * layout.dotsPerInch);
    layout.cursorY = MmToDots(10);
    layout.colourPrint = colourPrint;
    pageNumber_ = 1;
    cancelled_ = false;
    // Transparent background mode keeps text from filling a background box behind itself.
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setBrush(Qt::NoBrush);
    monitor_.jobStarted(title);
    return true;
}

PrintOutcome PrintJob::finish()
{
    monitor_.jobEnded();
    const bool wasCancelled = cancelled_;
    // The abort must come before painter_.end() so that a printer drops the document instead of
    // printing it.
    if (wasCancelled) paper_.abort();
    const bool ended = painter_.end();
    paper_.setDocumentTitle(QString());
    if (wasCancelled) return PrintOutcome::Cancelled;
    return ended ? PrintOutcome::Printed : PrintOutcome::Failed;
}

int PrintJob::pageWidth() const { return paper_.paintDevice().width(); }
int PrintJob::pageHeight() const { return paper_.paintDevice().height(); }

int PrintJob::MmToDots(double mm) const { return mmToDots(layout.dotsPerInch, mm); }

QColor PrintJob::PrintColour(const QColor& colour) const { return printColour(colour, layout.colourPrint); }

bool PrintJob::cancelled()
{
    // The cancel latches: once the monitor says yes, it is not asked again.
    if (!cancelled_ && monitor_.cancelRequested()) cancelled_ = true;
    return cancelled_;
}

void PrintJob::measureLineHeight()
{
    // At 600 dpi, 1 mm is 600 × 1 / 25.4 = 23.6, which rounds to 24 dots, and the font height is
    // rounded up and added.
    layout.lineHeight = MmToDots(1) + int(std::ceil(QFontMetricsF(painter_.font(), &paper_.paintDevice()).height()));
}

void PrintJob::breakPage(int cursorTop)
{
    // The cursor is set even when cancelled, so callers keep consistent positions, and it never
    // lies above the header's line.
    layout.cursorY = std::max(cursorTop, belowHeader());
    // A cancelled job gets no new page, and the page number stays the same.
    if (cancelled()) return;
    paper_.newPage();
    ++pageNumber_;
    // This leaves the text colour black for the caller after the break.
    setTextColour(Qt::black);
    drawPageNumber();
}

int PrintJob::reportPageTop() const { return MmToDots(15) + MmToDots(layout.pageTopExtraMm); }

void PrintJob::NextLine()
{
    layout.cursorY += layout.lineHeight;
    // At 600 dpi the limit is the page height minus 472 dots.
    if (layout.cursorY > pageHeight() - MmToDots(20)) breakPage(reportPageTop());
}

void PrintJob::ReserveBlock()
{
    if (layout.cursorY + MmToDots(86) + 5 * layout.lineHeight > pageHeight() - MmToDots(5))
        breakPage(reportPageTop());
}

void PrintJob::startTextSection()
{
    if (layout.cursorY + 5 * layout.lineHeight > pageHeight() - MmToDots(5))
        breakPage(MmToDots(10));
    else
        NextLine();
}

void PrintJob::PrintTextLine(const QString& text)
{
    if (cancelled()) return;
    drawText(MmToDots(20), layout.cursorY, text);
    NextLine();
}

// The paper's edge is what the reader sees; the device may already keep part of the distance.
constexpr double kHeaderEdgeMm = 10;

// With a 5 mm device margin this is 10 − 5 = 5 mm, which is 118 dots at 600 dpi. A margin over 10
// mm gives a negative distance, and then the floor of 40 dots applies.
int PrintJob::headerTop() const { return std::max(40, MmToDots(kHeaderEdgeMm - paper_.marginsMm().top())); }

int PrintJob::headerRight() const
{
    // Bounded by the print width less 30 dots, so the number never lies right of that.
    return std::min(layout.printWidth - 30, pageWidth() - MmToDots(kHeaderEdgeMm - paper_.marginsMm().right()));
}

void PrintJob::drawPageNumber()
{
    drawTextRightAligned(headerRight(), headerTop(), QStringLiteral("Page: ") + formatInteger(pageNumber_, 4));
}

void PrintJob::setFont(int points, bool bold, const QString& family)
{
    QFont font(family);
    font.setPointSize(points);
    font.setBold(bold);
    painter_.setFont(font);
}

void PrintJob::setTextColour(const QColor& colour) { textColour_ = colour; }

void PrintJob::drawText(double x, double top, const QString& text)
{
    // The current pen is saved and restored, so drawing text leaves the line pen unchanged.
    const QPen pen = painter_.pen();
    painter_.setPen(PrintColour(textColour_));
    // The ascent is measured on the paint device, so the top in dots matches the device's
    // resolution.
    painter_.drawText(QPointF(x, top + QFontMetricsF(painter_.font(), &paper_.paintDevice()).ascent()), text);
    painter_.setPen(pen);
}

void PrintJob::drawTextRightAligned(double rightEnd, double top, const QString& text)
{
    drawText(rightEnd - textWidth(text), top, text);
}

void PrintJob::drawTextCentred(double centre, double top, const QString& text) { drawText(centre - textWidth(text) / 2, top, text); }

double PrintJob::textWidth(const QString& text) const
{
    return QFontMetricsF(painter_.font(), &paper_.paintDevice()).horizontalAdvance(text);
}

void PrintJob::setPen(const QColor& colour, int widthDots, Qt::PenStyle style)
{
    // Widths are in dots; flat caps and miter joins end lines exactly at their points.
    painter_.setPen(QPen(PrintColour(colour), widthDots, style, Qt::FlatCap, Qt::MiterJoin));
}

}  // namespace tork
