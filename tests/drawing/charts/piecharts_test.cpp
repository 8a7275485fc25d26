// The wheel charts: E.C.I. pie, autonomic analysis and five elements, probed along their
// sector angles just inside and just outside the radius their values give.

#include "chartfixture.h"

#include "drawing/charts/autonomic.h"
#include "drawing/charts/ecipie.h"
#include "drawing/charts/fiveelements.h"
#include "drawing/charts/wheel.h"

#include <gtest/gtest.h>

using namespace tork;
using namespace tork::charts;
using namespace tork::test;

namespace {

// Renders the E.C.I. pie, five-elements and autonomic wheel charts through the shared fixture and
// reads single pixels at polar positions from Wheel::at, comparing colour names with an expected
// fill or with the canvas face kFace. Each sector test starts from measurementOf(50) and
// overwrites only the result fields its chart reads. It then probes a few hundredths of the radius
// inside and outside the fraction the chart's own helper computes, so both the drawn length and
// the colour are checked. Helpers for score classes, labels, fractions and sector order are also
// checked directly with exact numbers.
const QString kFace = colour::canvasFace.name();

// Each TEST_P on this fixture runs once per QSize listed in INSTANTIATE_TEST_SUITE_P below.
class WheelSizes : public ::testing::TestWithParam<QSize> {};

TEST_P(WheelSizes, EciSectorsReachTheirMeanScoreInItsClassColour)
{
    Measurement m = measurementOf(50);
    // Every point starts at 9.0 so that points outside the listed sectors are fixed; the loop then
    // overwrites only each listed sector's pair.
    m.result.pointScore.fill(9.0);
    const MeridianTables tables = pairedOrderTables();
    struct Sector {
        int k;
        double left, right;
        const char* fill;  // good (145, 255, 113), fair (254, 249, 141), poor (255, 70, 70)
    };
    // Sector 2 (LI in the paired order): 7.0 and 9.0 give 8.0, good, radius 12/14; sector 6
    // means 7.95, just below good.
    const Sector sectors[] = {{1, 10.0, 10.0, "#91ff71"}, {2, 7.0, 9.0, "#91ff71"}, {3, 7.0, 7.0, "#fef98d"},
                              {4, 6.9, 6.9, "#ff4646"},   {5, 1.0, 1.0, "#ff4646"},   {6, 7.9, 8.0, "#fef98d"}};
    for (const Sector& s : sectors) {
        // orderedPointPair returns 1-based point numbers, hence the -1 when indexing pointScore.
        const auto [lp, rp] = tables.orderedPointPair(s.k);
        m.result.pointScore[lp - 1] = s.left;
        m.result.pointScore[rp - 1] = s.right;
    }
    // Pins the paired order that the sector 2 comment relies on: points 6 and 12.
    ASSERT_EQ(tables.orderedPointPair(2), std::make_pair(6, 12));
    const QSize size = GetParam();
    const Rendered chart = render(ChartKind::EciPie, m, size, 1, tables);
    EXPECT_EQ(chart.title, "E.C.I. Pie Diagram");
    const Wheel w = Wheel::eciPie(size.width(), size.height());
    for (const Sector& s : sectors) {
        const double a = sectorScore(m.result, tables, s.k);
        const double f = eciSectorFraction(a);
        // The probe ray lies 9 degrees before the sector's mid angle rather than on it.
        const double angle = eciSectorMidAngle(s.k) - 9;
        // A margin of 0.04 of the radius on either side keeps the probes off the sector's edge.
        const QPointF inside = w.at(angle, f - 0.04);
        EXPECT_EQ(pixel(chart.image, inside.x(), inside.y()).name(), s.fill) << "sector " << s.k;
        // At a fraction of 0.95 or more, f + 0.04 would reach the rim, so sector 1 (score 10.0,
        // fraction 1.0) skips the outside probe.
        if (f < 0.95) {
            const QPointF outside = w.at(angle, f + 0.04);
            EXPECT_EQ(pixel(chart.image, outside.x(), outside.y()).name(), kFace) << "sector " << s.k;
        }
    }
    EXPECT_DOUBLE_EQ(sectorScore(m.result, tables, 2), 8.0);
    // 8.0 maps to 12/14 of the radius and 10.0 to the full radius.
    EXPECT_DOUBLE_EQ(eciSectorFraction(8.0), 12.0 / 14);
    EXPECT_DOUBLE_EQ(eciSectorFraction(10.0), 1.0);
}

// A score of 8.0 or more is good, from 7.0 fair, below poor: fills in the chart colours,
// table texts in green (53, 210, 45), olive (128, 128, 0) and red.
TEST(EciPie, ScoreClassesAtTheirBounds)
{
    const struct {
        double score;
        const char* fill;
        const char* text;
    } cases[] = {{10.0, "#91ff71", "#35d22d"}, {8.0, "#91ff71", "#35d22d"}, {7.95, "#fef98d", "#808000"},
                 {7.0, "#fef98d", "#808000"},  {6.95, "#ff4646", "#ff0000"}, {6.9, "#ff4646", "#ff0000"},
                 {1.0, "#ff4646", "#ff0000"}};
    // The cases straddle each bound: 7.95 is still fair and 6.95 is already poor.
    for (const auto& c : cases) {
        EXPECT_EQ(scoreFillColour(c.score).name(), c.fill) << c.score;
        EXPECT_EQ(scoreTextColour(c.score).name(), c.text) << c.score;
    }
}

TEST_P(WheelSizes, FiveElementSectorsGrowFromTheCentreDiscToTheOuterRing)
{
    Measurement m = measurementOf(50);
    const double A = m.result.energyAverage;
    // Every element row starts at the average A with level 0, so only column 0 of the four rows
    // changed below differs.
    for (auto& row : m.result.elementTable) row.fill(A);
    for (auto& row : m.result.elementLevel) row.fill(0);
    m.result.elementTable[0][0] = 0;      // Wood: ends at the centre disc
    m.result.elementTable[1][0] = A;      // Mo.Fire: on the energy ring
    m.result.elementTable[3][0] = 2 * A;  // Earth: fills to the outer ring
    m.result.elementLevel[3][0] = 2;
    m.result.elementTable[2][0] = 1.5 * A;  // Mi.Fire beside Mo.Fire, with its own colour
    m.result.elementLevel[2][0] = -1;
    const QSize size = GetParam();
    const Wheel w = Wheel::centred(size.width(), size.height());
    const Rendered chart = render(ChartKind::FiveElements, m, size, 1);
    EXPECT_EQ(chart.title, "Five Elements Analysis With Yin-Zang And Yang-Fu Integrated");

    // The fraction runs from one third at 0 (the centre disc) through two thirds at A to the rim
    // at 2A; Mi.Fire's 1.5A gives 5/6, about 0.83, which the probes at 0.78 and 0.88 straddle.
    EXPECT_DOUBLE_EQ(elementFraction(0, A), 1.0 / 3);
    EXPECT_DOUBLE_EQ(elementFraction(A, A), 2.0 / 3);
    EXPECT_DOUBLE_EQ(elementFraction(2 * A, A), 1.0);

    struct Probe {
        int sector;
        double fraction;
        QString expected;
    };
    const QString normal = levelQColor(0).name();
    // Sector numbers are wheel positions, not table rows: Earth, row 3, is sector 3, but Mi.Fire,
    // row 2, is sector 6. Level 2 is drawn in levelQColor(2) and level -1 in levelQColor(1).
    const Probe probes[] = {
        {1, 0.37, kFace},                                     // Wood stops at the disc
        {2, 0.62, normal}, {2, 0.71, kFace},                  // Mo.Fire at two thirds
        {3, 0.95, levelQColor(2).name()},                     // Earth reaches the rim, poor
        {6, 0.78, levelQColor(1).name()}, {6, 0.88, kFace},  // Mi.Fire at 5/6, tolerable
    };
    for (const Probe& p : probes) {
        const ElementSector& sector = elementSector(p.sector);
        // Beside the label angle, away from the value text.
        const QPointF at = w.at(sector.labelAngle + (sector.toAngle - sector.fromAngle) / 4, p.fraction);
        EXPECT_EQ(pixel(chart.image, at.x(), at.y()).name(), p.expected) << "sector " << p.sector << " at " << p.fraction;
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, WheelSizes, ::testing::Values(kScreenCanvas, kSmallCanvas));

TEST(FiveElements, FormsUseTheirTableColumnAndLabels)
{
    EXPECT_EQ(elementSectorLabel(3, 2), "Earth - SP");
    EXPECT_EQ(elementSectorLabel(1, 1), "Wood - LR/GB");
    EXPECT_EQ(elementSectorLabel(6, 3), "Mi.Fire - TE");
    EXPECT_EQ(elementSectorLabel(2, 1), "Mo.Fire - HT/SI");

    Measurement m = measurementOf(50);
    const double A = m.result.energyAverage;
    for (auto& row : m.result.elementTable) row = {A, A, A};
    // Columns are mean, yin and yang. With this row, Earth reaches two thirds in form 1, the rim
    // in form 2 and only the centre disc in form 3.
    m.result.elementTable[3] = {A, 2 * A, 0};  // Earth: mean A, yin 2A, yang 0
    const Wheel w = Wheel::centred(kScreenCanvas.width(), kScreenCanvas.height());
    // At 0.9 of the radius near Earth, only the yin form's 2A sector is filled, which is the
    // filledNearRim flag of each case.
    const QPointF nearRim = w.at(elementSector(3).labelAngle + 15, 0.9);
    struct Case {
        int form;
        QString title;
        bool filledNearRim;
    };
    for (const Case& c : {Case{1, "Five Elements Analysis With Yin-Zang And Yang-Fu Integrated", false},
                          Case{2, "Five Elements Analysis By Yin-Zang", true}, Case{3, "Five Elements Analysis By Yang-Fu", false}}) {
        const Rendered chart = render(ChartKind::FiveElements, m, kScreenCanvas, c.form);
        EXPECT_EQ(chart.title, c.title);
        EXPECT_EQ(pixel(chart.image, nearRim.x(), nearRim.y()).name() != kFace, c.filledNearRim) << "form " << c.form;
    }
}

TEST(AutonomicAnalysis, HighestAndLowestTriplesAreMarkedAndSizedByTheirValue)
{
    Measurement m = measurementOf(50);
    // tripleMax and tripleMin are set by hand to match the highest and lowest means in this list.
    m.result.tripleMean = {40, 60, 60, 50, 30, 50, 50, 50};  // triples 2 and 3 highest, 5 lowest
    m.result.tripleMax = 60;
    m.result.tripleMin = 30;
    m.result.autonomicState = 3;
    const Wheel w = Wheel::centred(kScreenCanvas.width(), kScreenCanvas.height());
    const Rendered chart = render(ChartKind::Autonomic, m);
    EXPECT_EQ(chart.title, "Autonomic Nervous System Analysis");
    for (int i = 1; i <= 8; ++i) {
        // The wheel sector number maps to a triple number, for example sector 1 to triple 3 and
        // sector 8 to triple 1, as checked at the end.
        const int triple = autonomicSectorTriple(i);
        const double value = m.result.tripleMean[triple - 1];
        // Highest in the fourth colour (62, 62, 255), lowest in the fifth (255, 146, 64).
        const QColor expected = triple == 2 || triple == 3 ? QColor(62, 62, 255)
                                : triple == 5              ? QColor(255, 146, 64)
                                                           : QColor(145, 255, 113);
        EXPECT_EQ(autonomicSectorColour(value, m.result).name(), expected.name());
        const double f = autonomicFraction(value, m.result.tripleMax);
        // The angle steps 45 degrees per sector starting from 90 and is probed 9 degrees past each
        // step.
        const double angle = 90 + 45 * (i - 1) + 9;
        const QPointF inside = w.at(angle, f - 0.05);
        EXPECT_EQ(pixel(chart.image, inside.x(), inside.y()).name(), expected.name()) << "sector " << i;
        if (f < 0.95) {
            const QPointF outside = w.at(angle, f + 0.05);
            EXPECT_EQ(pixel(chart.image, outside.x(), outside.y()).name(), kFace) << "sector " << i;
        }
    }
    // A value of 0 still gives a bar of 3/17 of the radius, and tripleMax gives the full radius.
    EXPECT_DOUBLE_EQ(autonomicFraction(0, 60), 3.0 / 17);
    EXPECT_DOUBLE_EQ(autonomicFraction(60, 60), 1.0);
    EXPECT_EQ(autonomicSectorTriple(1), 3);
    EXPECT_EQ(autonomicSectorTriple(8), 1);
    EXPECT_EQ(tripleName(8), "Tri.Yang-RF");
}

TEST(AutonomicAnalysis, RatioColourFollowsTheState)
{
    // States 1 and 2 share amber; only state 0 is green and state 3 red.
    EXPECT_EQ(autonomicRatioColour(0).name(), colour::green.name());
    EXPECT_EQ(autonomicRatioColour(1).name(), colour::amber.name());
    EXPECT_EQ(autonomicRatioColour(2).name(), colour::amber.name());
    EXPECT_EQ(autonomicRatioColour(3).name(), colour::red.name());
}

}  // namespace
