/*
 * Prints one chart section of the analysis report. printChart reserves room first, which may start
 * a new page, then takes its box from printedChartBox, has the chart canvas draw the chart and
 * return its title, and writes the title and, for some kinds, a legend. The layout's cursorY is
 * the shared state: the box top is set three lines below the cursor at entry, and the later steps
 * move the cursor to one line below the box so that the next section can start there.
 */
#include "drawing/report/reportcharts.h"

#include "core/app/formats.h"
#include "drawing/charts/chartcanvas.h"
#include "drawing/charts/charttext.h"

namespace tork {
namespace {

using charts::ChartKind;

// How the level legend above a box is drawn: wide swatches, small squares, or not at all.
enum class Legend { None, Wide, Square };

// Bar, time-cycle and both excess/deficiency charts take wide swatches; slope and Ryodoraku take
// small squares; any other kind gets no legend.
Legend legendOf(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Bar:
    case ChartKind::TimeCycle:
    case ChartKind::ExcDefQiBlood:
    case ChartKind::ExcDefYinYang: return Legend::Wide;
    case ChartKind::Slope:
    case ChartKind::Ryodoraku: return Legend::Square;
    default: return Legend::None;
    }
}

// These kinds get the wider box, which starts 10 mm from the left edge instead of 30 mm.
bool isWideBox(ChartKind kind)
{
    return kind == ChartKind::EciPie || kind == ChartKind::Autonomic || kind == ChartKind::FiveElements;
}

// The level classes on the line above the box: a 5 x 4 mm swatch with its word 8 mm to the
// right, or a 3 mm square with its word 5 mm to the right and raised by 1 mm.
void printLegend(PrintJob& job, const QRect& box, Legend legend)
{
    // QT_TRANSLATE_NOOP only marks the words for translation; they are translated when drawn,
    // through ChartText's tr.
    static const char* const words[] = {QT_TRANSLATE_NOOP("tork::Charts", "Normal"), QT_TRANSLATE_NOOP("tork::Charts", "Tolerable"),
                                        QT_TRANSLATE_NOOP("tork::Charts", "Poor")};
    const int y = box.top() - job.layout.lineHeight;
    const bool wide = legend == Legend::Wide;
    QPainter& p = job.painter();
    for (int entry = 0; entry < 3; ++entry) {
        // Entries start at 14/24, 18/24 and 22/24 of the box width. For example, a box 1000 dots
        // wide puts the first entry at 583 dots (583.33 rounded).
        const int k = 14 + 4 * entry;
        const int x = box.left() + int(roundHalfEven(box.width() * k / 24.0));
        job.setPen(Qt::black, job.MmToDots(1) / 5);
        p.setBrush(job.PrintColour(charts::levelQColor(entry)));
        p.drawRect(QRect(x, y, job.MmToDots(wide ? 5 : 3), job.MmToDots(wide ? 4 : 3)));
        // Clearing the brush keeps the drawing after the swatch unfilled.
        p.setBrush(Qt::NoBrush);
        job.setTextColour(Qt::blue);
        job.drawText(x + job.MmToDots(wide ? 8 : 5), wide ? y : y - job.MmToDots(1), charts::ChartText::tr(words[entry]));
    }
    job.setTextColour(Qt::black);
}

}  // namespace

QRect printedChartBox(const PrintJob& job, ChartKind kind, int cursorY)
{
    const bool wide = isWideBox(kind);
    return QRect(job.MmToDots(wide ? 10 : 30), cursorY + 3 * job.layout.lineHeight, job.MmToDots(wide ? 160 : 150), job.MmToDots(90));
}

void printChart(PrintJob& job, const ReportInput& input, ChartKind kind)
{
    PrintLayout& l = job.layout;
    job.ReserveBlock();
    if (job.cancelled()) return;  // cancelled while the printer took the page
    const QRect box = printedChartBox(job, kind, l.cursorY);

    const charts::PaperStyle paper{l.colourPrint, l.dotsPerInch, l.reportFontSize};
    const QString title = charts::drawPaperChart(job.painter(), QRectF(box), kind, l.fiveElementsView,
                                                 charts::ChartData{input.record, input.result, input.tables, QString()}, paper);
    // Cursor trace, with c as the cursor at entry: the title goes at c + 1 line, the legend at
    // box.top − 1 line = c + 2 lines, and the final step leaves the cursor at c + 4 lines + 90 mm,
    // one line below the box.
    l.cursorY += l.lineHeight;
    job.setFont(l.reportFontSize);
    job.setTextColour(Qt::blue);
    job.drawTextCentred(l.printWidth / 2.0, l.cursorY, title);
    job.setTextColour(Qt::black);
    l.cursorY += l.lineHeight;
    if (const Legend legend = legendOf(kind); legend != Legend::None) printLegend(job, box, legend);
    l.cursorY += 2 * l.lineHeight + job.MmToDots(90);
}

}  // namespace tork
