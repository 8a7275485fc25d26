// A few marks of every chart at the screen canvas's own size, 965 x 554, at coordinates
// worked out by hand from the charts' rules and written here as numbers. The other chart
// tests probe where the charts' own geometry says; these catch a slot width, a scale or a
// centre that is wrong in the drawing and in that geometry alike.
//
// Common figures: x0 = 50, W = 915, base = 554 div 2 = 277. One microampere of deviation at
// an energy average of 50 is 277 / 50 = 5.54 pixels. Columns are W / 24 = 38.125 wide, slots
// W / 12 = 76.25; "round" takes halves to the even neighbour. Pixels are probed at the whole
// part of a computed position, some of them two pixels inside or outside an edge, so that a
// width or a centre a few pixels off shows.

#include "chartfixture.h"

#include <gtest/gtest.h>

using namespace tork;
using namespace tork::charts;
using namespace tork::test;

namespace {

const char* const kNormal = "#91ff71";     // (145, 255, 113)
const char* const kTolerable = "#fef98d";  // (254, 249, 141)
const char* const kPoor = "#ff4646";       // (255, 70, 70)
const char* const kGold = "#ffee00";       // (255, 238, 0), the arrows of the twelve-bar charts
const char* const kYellow = "#ffff00";     // the warning sign of the balance charts
const char* const kBrightGreen = "#00ff00";
const char* const kRed = "#ff0000";

struct Probe {
    int x, y;
    const char* colour;  // nullptr: the canvas face, nothing drawn there
    const char* what;
};

void expectProbes(ChartKind kind, const Measurement& m, std::initializer_list<Probe> probes)
{
    const Rendered chart = render(kind, m, QSize(965, 554));
    for (const Probe& p : probes)
        EXPECT_EQ(pixel(chart.image, p.x, p.y).name(), p.colour ? QString(p.colour) : colour::canvasFace.name())
            << chartKindName(kind).toStdString() << ": " << p.what << " at (" << p.x << ", " << p.y << ")";
}

// Average 50: LU left 80 (+30, level 2) and right 70 (+20, level 1), SP left 20 (-30, -2) and
// right 35 (-15, -1), PC left 45, HT left 65 (+15, 1) and right 35 (-15, -1). LU's mean is
// +25 (level 2), SP's -22.5 (-2); HT's sides differ by 30 (side level 1).
Measurement designRecord() { return measurementOf(50, {{1, 80}, {7, 70}, {13, 20}, {19, 35}, {2, 45}, {3, 65}, {9, 35}}); }

TEST(ChartsAtTheDesignSize, BarAndSlopeDiagrams)
{
    const Measurement m = designRecord();
    ASSERT_EQ(m.result.energyAverage, 50);
    // Column 1 (ME1) spans x 50..88, its bar rises to round(277 - 5.54 x 30) = 111; column 2
    // (ME7) 88..126 up to round(277 - 110.8) = 166; column 5 (ME3) 202..241 up to 194; column 6
    // (ME9) 241..279 down to 360; column 13 (ME13) 508..546 down to 443. Threshold lines lie at
    // 161, 213, 335 and 388. HT's arrow (slot 3, centre 50 + round(190.625) = 241) points right:
    // its triangle reaches x = 254 at y = 30.
    expectProbes(ChartKind::Bar, m,
                 {{70, 140, kPoor, "ME1 bar"},
                  {86, 140, kPoor, "ME1 bar, right edge"},
                  {90, 140, nullptr, "right of ME1's bar, above ME7's"},
                  {70, 100, nullptr, "above ME1"},
                  {107, 200, kTolerable, "ME7 bar"},
                  {107, 155, nullptr, "above ME7"},
                  {220, 240, kTolerable, "ME3 bar"},
                  {260, 320, kTolerable, "ME9 bar"},
                  {260, 370, nullptr, "below ME9"},
                  {527, 400, kPoor, "ME13 bar"},
                  {544, 400, kPoor, "ME13 bar, right edge"},
                  {548, 400, nullptr, "right of ME13's bar"},
                  {248, 30, kTolerable, "HT arrow, right"},
                  {232, 30, nullptr, "left of HT's arrow"},
                  {95, 30, nullptr, "no arrow for LU"}});
    // Slope markers: ME1's box spans x 50 + round(2) = 52 .. 50 + round(37.125) = 87 around
    // y = 111; ME7's spans 90..125 around 166.
    expectProbes(ChartKind::Slope, m,
                 {{75, 113, kPoor, "ME1 marker"},
                  {54, 113, kPoor, "ME1 marker, left edge"},
                  {85, 113, kPoor, "ME1 marker, right edge"},
                  {75, 100, nullptr, "above ME1's marker"},
                  {118, 168, kTolerable, "ME7 marker"},
                  {248, 30, kTolerable, "HT arrow, right"}});
}

TEST(ChartsAtTheDesignSize, RyodorakuDiagram)
{
    // Hp = 504; a value v stands at 504 - round(3.36 v): ME1 (80) at 235, ME7 (70) at 269,
    // ME2 (45) at 353. Boxes: column 1 x 52..87, column 2 x 90..125, column 3 x 128..163.
    expectProbes(ChartKind::Ryodoraku, designRecord(),
                 {{70, 237, kPoor, "ME1 marker"},
                  {85, 237, kPoor, "ME1 marker, right edge"},
                  {90, 237, nullptr, "right of ME1's marker"},
                  {70, 220, nullptr, "above ME1"},
                  {110, 271, kTolerable, "ME7 marker"},
                  {145, 355, kNormal, "ME2 marker"}});
}

TEST(ChartsAtTheDesignSize, TwelveBarCharts)
{
    const Measurement m = designRecord();
    // Time Cycle A: LU is slot 3 (x 202..279), its bar rises to round(277 - 5.54 x 25) = 138;
    // SP is slot 6 (431..508), down to round(277 + 124.65) = 402. HT (slot 7, centre 546)
    // carries a gold arrow pointing right, reaching x = 559.
    expectProbes(ChartKind::TimeCycle, m,
                 {{240, 200, kPoor, "LU bar"},
                  {204, 200, kPoor, "LU bar, left edge"},
                  {277, 200, kPoor, "LU bar, right edge"},
                  {281, 200, nullptr, "right of LU's bar"},
                  {240, 130, nullptr, "above LU"},
                  {470, 380, kPoor, "SP bar"},
                  {553, 30, kGold, "HT arrow"}});
    // Qi-Blood Exc/Def A: LU is slot 5 (x 355..431).
    expectProbes(ChartKind::ExcDefQiBlood, m, {{393, 200, kPoor, "LU bar"}, {393, 130, nullptr, "above LU"}});
    // Yin-Yang Exc/Def A: pair 5 (LU-LI left, 80 and 50) has the mean deviation +15, slot 5, up
    // to 194, tolerable; pair 11 (LU-LI right, 70 and 50) +10, slot 11 (x 812..889), up to 222,
    // normal. Pair 5's yin point is 30 higher: a gold arrow right of the slot centre 393.
    expectProbes(ChartKind::ExcDefYinYang, m,
                 {{393, 240, kTolerable, "pair 5 bar"},
                  {393, 185, nullptr, "above pair 5"},
                  {850, 250, kNormal, "pair 11 bar"},
                  {400, 30, kGold, "pair 5 arrow"}});
}

TEST(ChartsAtTheDesignSize, BalanceCharts)
{
    const Measurement m = designRecord();
    // Slot centres 50 + round(152.5 k) - 76: slot 4 at 584, slot 5 at 736. A value v stands at
    // round(277 - 5.54 v). Yin-yang, slot 5 (Metal): LU +25 at 138 (square 730..742 x
    // 132..144), LI 0 on the baseline. The warning signs stand at 50 + round(152.5) x k - 76,
    // the slot width rounded first: 734 for slot 5 (LU and LI 25 apart), 582 for slot 4 (SP
    // and ST 22.5 apart); slot 2 (HT and SI equal) has none.
    expectProbes(ChartKind::BalanceYinYang, m,
                 {{740, 134, kPoor, "LU square"},
                  {732, 134, kPoor, "LU square, left edge"},
                  {728, 134, nullptr, "left of LU's square"},
                  {740, 281, kNormal, "LI square"},
                  {734, 21, kYellow, "Metal's sign"},
                  {582, 21, kYellow, "Earth's sign"},
                  {278, 21, nullptr, "no sign for Mo.Fire"}});
    // Qi-blood, slot 5: pair 5 (mean deviation +15) at 194, pair 11 (+10) at 222.
    expectProbes(ChartKind::BalanceQiBlood, m,
                 {{740, 190, kPoor, "left pair square"}, {740, 218, kNormal, "right pair square"}});
}

TEST(ChartsAtTheDesignSize, EciPie)
{
    Measurement m = designRecord();
    m.result.pointScore.fill(9.0);
    m.result.pointScore[0] = m.result.pointScore[6] = 7.0;  // LU: fair, radius 11/14
    m.result.pointScore[1] = m.result.pointScore[7] = 5.0;  // PC: poor, radius 9/14
    // Box x round(965/14) = 69 .. round(965/14 x 8.3) = 572, y 30..524: rx 251.5, ry 247,
    // centre (round(320.5), 277) = (320, 277). At angle t and fraction f of the radii:
    // (320 - cos t x 251.5 f, 277 - sin t x 247 f).
    //   LU (sector 1, 90..120), t 95: f 0.7 -> (335.34, 104.76); f 0.85 -> (338.63, 67.85).
    //   PC (sector 2, 120..150), t 125: f 0.55 -> (399.34, 165.72); f 0.75 -> (428.19, 125.25).
    //   HT (sector 3, 150..180), t 155: f 0.88 -> (520.58, 185.14), good (radius 13/14).
    expectProbes(ChartKind::EciPie, m,
                 {{335, 104, kTolerable, "LU inside"},
                  {338, 67, nullptr, "LU outside"},
                  {399, 165, kPoor, "PC inside"},
                  {428, 125, nullptr, "PC outside"},
                  {520, 185, kNormal, "HT inside"}});
}

// The centred wheel: box x round(965/12 x 2.5) + 30 = 231 .. round(965/12 x 9.5) - 30 = 734,
// y 30..524; rx 251.5, ry 247, centre (round(482.5), 277) = (482, 277).
TEST(ChartsAtTheDesignSize, AutonomicAnalysis)
{
    Measurement m = designRecord();
    m.result.tripleMean = {60, 50, 50, 50, 30, 50, 50, 50};
    m.result.tripleMax = 60;
    m.result.tripleMin = 30;
    // Triple 1 is sector 8 (45..90), at the full radius in the fourth colour: t 60, f 0.9 ->
    // (482 - 113.175, 277 - 192.52) = (368.8, 84.5). Triple 5 is sector 6 (315..360), radius
    // (14 x 30 + 3 x 60) / (17 x 60) = 0.588 in the fifth colour: t 325, f 0.4 -> (399.6,
    // 333.7); f 0.7 -> (337.8, 376.2) lies outside it.
    expectProbes(ChartKind::Autonomic, m,
                 {{368, 84, "#3e3eff", "triple 1, the highest"},
                  {399, 333, "#ff9240", "triple 5, the lowest"},
                  {337, 376, nullptr, "beyond triple 5"}});
}

TEST(ChartsAtTheDesignSize, FiveElements)
{
    Measurement m = designRecord();
    for (auto& row : m.result.elementTable) row = {50, 50, 50};
    for (auto& row : m.result.elementLevel) row = {0, 0, 0};
    m.result.elementTable[3][0] = 25;  // Earth: radius (50 + 25) / 150 = 0.5
    m.result.elementLevel[3][0] = -2;
    m.result.elementTable[4][0] = 75;  // Metal: radius 125 / 150 = 0.833
    m.result.elementLevel[4][0] = 1;
    // Earth spans 198..270: t 250, f 0.42 -> (482 + 36.13, 277 + 97.48) = (518.1, 374.5);
    // f 0.6 -> (533.6, 416.3). Metal spans 270..342: t 290, f 0.75 -> (417.5, 451.1);
    // f 0.92 -> (402.9, 490.5).
    expectProbes(ChartKind::FiveElements, m,
                 {{518, 374, kPoor, "Earth inside"},
                  {533, 416, nullptr, "Earth outside"},
                  {417, 451, kTolerable, "Metal inside"},
                  {402, 490, nullptr, "Metal outside"}});
}

TEST(ChartsAtTheDesignSize, BodyEnergyBalance)
{
    Measurement m = designRecord();
    m.result.leftMean = 55;
    m.result.rightMean = 50;  // 1.1
    m.result.upperMean = 60;
    m.result.lowerMean = 50;  // 1.2
    m.result.mentalState = 1;
    m.result.musculoskeletalState = 0;
    m.result.yinMean = 45;
    m.result.yangMean = 50;  // 0.9
    m.result.metabolismState = 0;
    m.result.tripleMax = 75;
    m.result.tripleMin = 30;  // 2.5
    m.result.autonomicState = 3;
    // PW = 772, PH = 484.75, fx = 712, fy = 424.75. Field marker: x(1.1) = 742 - 712 x 0.8 / 1.4
    // = 335.14, y(1.2) = 454.75 - 424.75 x 0.9 / 1.4 = 181.70: (335, 182), gold for a mental
    // state of 1. Energy bar x 782..802: 50 uA at round(454.75 - 424.75 x 50 / 140) = 303,
    // green for state 0; the bar is tolerable at 70 uA (242) and normal at 45 uA (318).
    // Autonomic marker x 881..903 at round(454.75 - 424.75 x 2.5 / 5) = 242, red. Yin/yang
    // strip marker at round(742 - 712 x 0.6 / 1.4) = 437, y 494..516, green.
    expectProbes(ChartKind::BodyEnergy, m,
                 {{341, 188, kGold, "field marker"},
                  {795, 306, kBrightGreen, "energy marker"},
                  {792, 242, kTolerable, "energy bar at 70"},
                  {792, 318, kNormal, "energy bar at 45"},
                  {895, 245, kRed, "autonomic marker"},
                  {440, 505, kBrightGreen, "yin/yang marker"}});
}

}  // namespace
