/*
 * Draws the three twelve-slot excess/deficiency bar charts (time cycle, qi-blood and yin-yang) on
 * a ChartCanvas and returns the chart's translated title. twelveBars turns an AnalysisResult into
 * twelve bar values, colour levels and arrow levels. It picks meridians through one of two fixed
 * slot orders, or for yin-yang through the coupled pairs. drawTwelveBarChart then draws, over one
 * DeviationScale, the background picture, axes, dotted dividers, bars, side arrows, thresholds,
 * ticks, per-chart labels and the legend, in that order. The time-cycle chart also highlights the
 * two-hour period in which the measurement was taken.
 */
#include "drawing/charts/excdefcharts.h"

#include "core/app/meridiannames.h"
#include "drawing/charts/charttext.h"
#include "core/app/formats.h"

#include <QDateTime>

namespace tork::charts {
namespace {

// Meridian shown in each time-cycle slot 1..12; timeCyclePeriod numbers the two-hour periods with
// the same slot numbers.
constexpr std::array<int, 12> kTimeCycle{GB, LR, LU, LI, ST, SP, HT, SI, BL, KI, PC, TE};
// Meridian shown in each qi-blood slot, indexed the same way.
constexpr std::array<int, 12> kQiBlood{LR, HT, PC, SP, LU, KI, GB, SI, TE, ST, LI, BL};

double meanDeviation(const AnalysisResult& r, int meridian)
{
    // A meridian's bar value is the average of the deviations at its left and right points; point
    // numbers are 1-based, hence the - 1.
    return (r.deviation[leftPoint(meridian) - 1] + r.deviation[rightPoint(meridian) - 1]) / 2;
}

// The yin and yang meridian of coupled pair f (1..12).
std::pair<int, int> pairMeridians(int pair)
{
    // pair is 1-based; the pair stores points, and each point is mapped back to the meridian it
    // belongs to.
    const CoupledPair& p = coupledPairs()[pair - 1];
    return {meridianOfPoint(p.yinPoint), meridianOfPoint(p.yangPoint)};
}

}  // namespace

// slot must lie in 1..12, as the arrays are indexed without a check.
int timeCycleMeridian(int slot) { return kTimeCycle[slot - 1]; }
int qiBloodMeridian(int slot) { return kQiBlood[slot - 1]; }

int timeCyclePeriod(double measuredAt)
{
    const int hour = fromDayCount(measuredAt).time().hour();
    // Periods start at odd hours: hour 0 gives (0 + 1) / 2 + 1 = 1, hours 1 and 2 give 2, hour 22
    // gives 12, and hour 23 gives 13, which wraps to 1, so 23:00 to 01:00 is one period.
    const int period = (hour + 1) / 2 + 1;
    return period > 12 ? 1 : period;
}

std::array<TwelveBar, 12> twelveBars(const AnalysisResult& r, TwelveBarChart chart)
{
    // Value-initialised, so every field starts at zero before the loop fills all twelve bars.
    std::array<TwelveBar, 12> bars{};
    for (int k = 1; k <= 12; ++k) {
        TwelveBar& bar = bars[k - 1];
        // Yin-yang bars are indexed by coupled pair, not by meridian: the value is the pair mean
        // measured against the energy average, and colour and arrow come from the pair and couple
        // levels.
        if (chart == TwelveBarChart::YinYang) {
            bar.value = r.pairMean[k - 1] - r.energyAverage;
            bar.colourLevel = r.pairLevel[k - 1];
            bar.arrowLevel = r.coupleLevel[k - 1];
        } else {
            // The other two charts differ only in slot order; both use the meridian's mean
            // deviation, its meridian level for the colour and its side level for the arrow.
            const int m = chart == TwelveBarChart::TimeCycle ? timeCycleMeridian(k) : qiBloodMeridian(k);
            bar.value = meanDeviation(r, m);
            bar.colourLevel = r.meridianLevel[m - 1];
            bar.arrowLevel = r.sideLevel[m - 1];
        }
    }
    return bars;
}

QString twelveBarPicture(TwelveBarChart chart)
{
    switch (chart) {
    case TwelveBarChart::TimeCycle: return QStringLiteral("kabkma.msi");
    case TwelveBarChart::QiBlood: return QStringLiteral("kabkmb.msi");
    // YinYang leaves the switch, so it and any value outside the enum get the third picture.
    case TwelveBarChart::YinYang: break;
    }
    return QStringLiteral("kabkmc.msi");
}

QString drawTwelveBarChart(ChartCanvas& canvas, const ChartData& data, TwelveBarChart chart)
{
    const AnalysisResult& r = data.result;
    const DeviationScale s(canvas, r.energyAverage);

    const QImage picture = loadChartPicture(data.pictureFolder, twelveBarPicture(chart));
    // A picture that fails to load is null and is skipped; otherwise it is centred across the plot
    // width, 50 pixels from the top.
    if (!picture.isNull()) canvas.painter().drawImage(QPointF(s.x0 + rnd((s.W - picture.width()) / 2.0), 50), picture);

    // With H = 480 the divider top is 60 for the time cycle and 40 for the other charts.
    drawDeviationAxes(canvas, s, chart == TwelveBarChart::TimeCycle ? s.H / 8 : s.H / 12);
    canvas.setPen(colour::navy, 1, Qt::DotLine);
    for (int v = 1; v <= 12; ++v) {
        if (v == 6) continue;
        const int x = s.slotRight(v);
        // Lines right of odd slots stop 20 pixels short of the bottom, leaving room for the
        // element names the time-cycle chart centres at H - 15 on the left edge of each even slot.
        canvas.line(x, s.H / 6, x, v % 2 == 1 ? s.H - 20 : s.H);
    }

    const auto bars = twelveBars(r, chart);
    canvas.setPen(colour::black, 1);
    for (int k = 1; k <= 12; ++k) {
        canvas.setBrush(levelQColor(bars[k - 1].colourLevel));
        canvas.rectangle(s.slotLeft(k), s.base, s.slotRight(k), s.y(bars[k - 1].value));
    }
    // Arrows are drawn in a second pass after all bars, so no bar covers a neighbouring arrow.
    for (int k = 1; k <= 12; ++k) drawSideArrow(canvas, s.slotCentre(k), bars[k - 1].arrowLevel, colour::gold, colour::red);

    drawThresholdLines(canvas, s, r.thresholds);
    drawScaleTicks(canvas, s);

    canvas.setNoBrush();
    // These are the centres of slots 4 and 10: with W = 600 they are 150 + 25 = 175 and 450 + 25 =
    // 475 past x0. The qi-blood and yin-yang half captions are centred there.
    const double leftHalfCentre = s.x0 + rnd(s.W / 12.0 * 3 + s.W / 24.0);
    const double rightHalfCentre = s.x0 + rnd(s.W / 12.0 * 9 + s.W / 24.0);
    switch (chart) {
    case TwelveBarChart::TimeCycle: {
        const int period = timeCyclePeriod(data.record.measuredAt);
        // Paper prints the highlighted abbreviation in plain orange and its bracketed time
        // window 3 points below the report's font size.
        const PaperStyle* paper = canvas.paper();
        for (int k = 1; k <= 12; ++k) {
            const MeridianInfo& info = meridianInfo(timeCycleMeridian(k));
            // Only the slot whose number equals the measurement's period gets the orange
            // abbreviation and the bracketed red time window.
            if (k == period) {
                canvas.setFont(8, !paper);
                canvas.setTextColour(colour::labelOrange);
                canvas.centredText(s.slotCentre(k), s.H - 46, info.abbreviation);
                canvas.setFont(paper ? paper->reportFontPoints - 3 : 8, true);
                canvas.setTextColour(colour::red);
                canvas.centredText(s.slotCentre(k), s.H - 30, "[" + info.timeWindow + "]");
            } else {
                canvas.setFont(8);
                canvas.setTextColour(colour::green);
                canvas.centredText(s.slotCentre(k), s.H - 46, info.abbreviation);
                canvas.setFont(8, true);
                canvas.setTextColour(colour::black);
                canvas.centredText(s.slotCentre(k), s.H - 30, info.timeWindow);
            }
            // Each even slot names the element of its meridian once, centred on its left edge.
            if (k % 2 == 0) {
                canvas.setFont(8, true);
                canvas.setTextColour(colour::blue);
                canvas.centredText(s.slotLeft(k), s.H - 15, elementDisplayName(timeCycleMeridian(k)));
            }
        }
        // Returns to the plain 8-point font after the bold labels, before the legend is drawn.
        canvas.setFont(8);
        break;
    }
    case TwelveBarChart::QiBlood:
        for (int k = 1; k <= 12; ++k) {
            const MeridianInfo& info = meridianInfo(qiBloodMeridian(k));
            canvas.setTextColour(colour::green);
            canvas.centredText(s.slotCentre(k), s.H - 46, info.abbreviation);
            canvas.setTextColour(colour::blue);
            canvas.centredText(s.slotCentre(k), s.H - 30, elementDisplayName(qiBloodMeridian(k)));
        }
        canvas.setTextColour(colour::navy);
        canvas.centredText(leftHalfCentre, s.H - 15, ChartText::tr("Yin-Zang"));
        canvas.setTextColour(colour::labelOrange);
        canvas.centredText(rightHalfCentre, s.H - 15, ChartText::tr("Yang-Fu"));
        break;
    case TwelveBarChart::YinYang:
        for (int k = 1; k <= 12; ++k) {
            const auto [yin, yang] = pairMeridians(k);
            canvas.setTextColour(colour::green);
            // A pair is labelled with its yin and yang abbreviations joined by a hyphen, and with
            // the yin meridian's element.
            canvas.centredText(s.slotCentre(k), s.H - 46, meridianInfo(yin).abbreviation + "-" + meridianInfo(yang).abbreviation);
            canvas.setTextColour(colour::blue);
            canvas.centredText(s.slotCentre(k), s.H - 30, elementDisplayName(yin));
        }
        canvas.setTextColour(colour::navy);
        canvas.centredText(leftHalfCentre, s.H - 15, ChartText::tr("Left"));
        canvas.setTextColour(colour::labelOrange);
        canvas.centredText(rightHalfCentre, s.H - 15, ChartText::tr("Right"));
        break;
    }

    drawLevelLegend(canvas, s, LegendStyle::Bar);

    switch (chart) {
    case TwelveBarChart::TimeCycle: return ChartText::tr("Meridian Time Cycle Analysis \u2013 Chart A");
    case TwelveBarChart::QiBlood: return ChartText::tr("Qi-Blood Excess/Deficiency Analysis \u2013 Chart A");
    // As with the picture, YinYang and any other value fall through to the yin-yang title.
    case TwelveBarChart::YinYang: break;
    }
    return ChartText::tr("Yin-Yang Excess/Deficiency Analysis \u2013 Chart A");
}

}  // namespace tork::charts
