/*
 * Draws any chart kind through one ChartCanvas and turns chart kinds into names and back.
 * drawChart and drawPaperChart each set up a canvas sized for their target and pass it to
 * drawOnCanvas, which picks the drawing routine by kind and returns that routine's title line. The
 * paper path widens the logical width by the axis margin and moves the target left by the same
 * amount, so the plotted area fills the box. describeChart builds a spoken summary from the
 * record's values and the analysis result. screenScale gives the shrink factor for screens smaller
 * than the design canvas.
 */
#include "drawing/charts/chart.h"

#include "drawing/charts/charttext.h"
#include "core/app/formats.h"
#include "drawing/charts/autonomic.h"
#include "drawing/charts/balancecharts.h"
#include "drawing/charts/bodyenergy.h"
#include "drawing/charts/chartcanvas.h"
#include "drawing/charts/ecipie.h"
#include "drawing/charts/excdefcharts.h"
#include "drawing/charts/fiveelements.h"
#include "drawing/charts/meridiandiagrams.h"
#include "drawing/charts/ryodoraku.h"

#include <algorithm>
#include <array>

namespace tork::charts {
namespace {

// One row of the name table: each of the twelve kinds appears exactly once, so the lookups in both
// directions are unambiguous.
struct KindName {
    ChartKind kind;
    const char* name;
};
constexpr std::array<KindName, 12> kNames{{
    {ChartKind::Bar, "bar"},
    {ChartKind::Slope, "slope"},
    {ChartKind::Ryodoraku, "ryodoraku"},
    {ChartKind::BalanceYinYang, "balance-yinyang"},
    {ChartKind::BalanceQiBlood, "balance-qiblood"},
    {ChartKind::EciPie, "eci-pie"},
    {ChartKind::Autonomic, "autonomic"},
    {ChartKind::BodyEnergy, "body-energy"},
    {ChartKind::TimeCycle, "timecycle"},
    {ChartKind::ExcDefQiBlood, "excdef-qiblood"},
    {ChartKind::ExcDefYinYang, "excdef-yinyang"},
    {ChartKind::FiveElements, "five-elements"},
}};

// Width of the margin left of the axis in the charts that plot along one.
int axisMargin(ChartKind kind)
{
    // The four kinds listed get no margin. Every other kind gets 50 logical pixels, which
    // drawPaperChart adds to the left of the box.
    switch (kind) {
    case ChartKind::EciPie:
    case ChartKind::Autonomic:
    case ChartKind::BodyEnergy:
    case ChartKind::FiveElements: return 0;
    default: return 50;
    }
}

// Every enumerator has a case, so the empty title after the switch is returned only for a value
// outside the enum. `form` reaches only the five-elements routine.
QString drawOnCanvas(ChartCanvas& canvas, ChartKind kind, int form, const ChartData& data)
{
    switch (kind) {
    case ChartKind::Bar: return drawBarDiagram(canvas, data);
    case ChartKind::Slope: return drawSlopeDiagram(canvas, data);
    case ChartKind::Ryodoraku: return drawRyodorakuDiagram(canvas, data);
    case ChartKind::BalanceYinYang: return drawBalanceChart(canvas, data, BalanceSet::YinYang);
    case ChartKind::BalanceQiBlood: return drawBalanceChart(canvas, data, BalanceSet::QiBlood);
    case ChartKind::EciPie: return drawEciPie(canvas, data);
    case ChartKind::Autonomic: return drawAutonomicAnalysis(canvas, data);
    case ChartKind::BodyEnergy: return drawBodyEnergyDiagram(canvas, data);
    case ChartKind::TimeCycle: return drawTwelveBarChart(canvas, data, TwelveBarChart::TimeCycle);
    case ChartKind::ExcDefQiBlood: return drawTwelveBarChart(canvas, data, TwelveBarChart::QiBlood);
    case ChartKind::ExcDefYinYang: return drawTwelveBarChart(canvas, data, TwelveBarChart::YinYang);
    case ChartKind::FiveElements: return drawFiveElements(canvas, data, form);
    }
    return {};
}

}  // namespace

QString describeChart(const QString& title, const ChartData& data)
{
    const auto& values = data.record.values;
    // On ties, minmax_element returns the first of the equal lowest values and the last of the
    // equal highest ones.
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    const auto point = [&](auto it) {
        // The iterator's offset plus one is the point number passed to pointLabel, so the third
        // value is point 3.
        return pointLabel(int(it - values.begin()) + 1) + QLatin1Char(' ') + formatFixed(*it, 1, 1) + QStringLiteral(" uA");
    };
    return ChartText::tr("%1. Energy average %2 uA; highest %3, lowest %4; Integrated Index %5.")
        .arg(title, formatFixed(data.result.energyAverage, 1, 1), point(highest), point(lowest),
             formatFixed(data.result.integratedIndex, 1, 1));
}

QString drawChart(QPainter& painter, const QRectF& target, ChartKind kind, int form, const ChartData& data,
                  double devicePixelsPerChartPixel)
{
    // The logical size is the target divided by the scale. A 400x300 target at scale 1 gives
    // 400x300 chart pixels; at scale 2 it gives 200x150, stretched over the same rectangle.
    ChartCanvas canvas(painter, target, ChartCanvas::logicalSizeFor(target, devicePixelsPerChartPixel));
    return drawOnCanvas(canvas, kind, form, data);
}

QString drawPaperChart(QPainter& painter, const QRectF& box, ChartKind kind, int form, const ChartData& data,
                       const PaperStyle& paper)
{
    // Chart pixels follow a 96-pixel inch, so at 600 dpi one chart pixel is 6.25 dots.
    const double dotsPerPixel = paper.dotsPerInch / 96.0;
    const QSize boxPixels = ChartCanvas::logicalSizeFor(box, dotsPerPixel);
    const int margin = axisMargin(kind);
    const QSize logical(boxPixels.width() + margin, boxPixels.height());
    // Example: a 1000-dot box at 600 dpi is 160 pixels wide, and the margin of 50 makes the canvas
    // 210 wide. The target starts 50*1000/160 = 312.5 dots left of the box and is 1312.5 dots
    // wide, so logical x = 50 falls on the box's left edge.
    const QRectF target(box.left() - margin * box.width() / boxPixels.width(), box.top(),
                        box.width() * logical.width() / boxPixels.width(), box.height());
    // The same references are kept but the picture folder is left empty, so loadChartPicture
    // returns a null image and no background is drawn on paper.
    const ChartData onPaper{data.record, data.result, data.tables, QString()};
    // Passing the paper style switches the canvas to paper mode: no clipping, so the labels left
    // of the box stay visible.
    ChartCanvas canvas(painter, target, logical, &paper);
    return drawOnCanvas(canvas, kind, form, onPaper);
}

double screenScale(const QSizeF& canvas)
{
    // A canvas without area counts as full size instead of giving a zero or negative factor.
    if (canvas.width() <= 0 || canvas.height() <= 0) return 1.0;
    // Example: an 800x600 canvas gives min(1, 800/965 ≈ 0.829, 600/554 ≈ 1.083) = 0.829. Canvases
    // at or above the design size give 1.
    return std::min({1.0, canvas.width() / kDesignCanvas.width(), canvas.height() / kDesignCanvas.height()});
}

QString chartKindName(ChartKind kind)
{
    // Linear search. A kind missing from the table would give an empty name.
    for (const KindName& entry : kNames)
        if (entry.kind == kind) return QString::fromLatin1(entry.name);
    return {};
}

std::optional<ChartKind> chartKindFromName(const QString& name)
{
    // The comparison is exact and case-sensitive; an unknown name gives nullopt.
    for (const KindName& entry : kNames)
        if (name == QLatin1String(entry.name)) return entry.kind;
    return std::nullopt;
}

}  // namespace tork::charts
