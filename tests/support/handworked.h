#pragma once
// Two measurements worked out by hand, away from the comfortable average of 50 where the
// threshold scale is 1: one at an energy average of 10 and one at 90. Every expected figure
// below comes from the rules of the analysis applied with pencil and paper (the working is in
// the comments); none of it comes from the program. The computation tests and the
// `tork-tool analyze` tests compare against the same figures.

#include "core/analysis/analysis.h"

#include <array>
#include <utility>
#include <vector>

namespace tork::test {

struct HandWorkedAnalysis {
    const char* name;
    AnalysisRecord record;  // analysed with every compensation factor at 1.0
    double energyAverage;
    double thresholdScale;
    double te, th, td, tl, tf1, tf2;
    std::array<int, kPointCount> pointLevel;
    std::array<int, kMeridianCount> meridianLevel;
    std::array<int, kMeridianCount> sideLevel;
    std::array<int, kPairCount> pairLevel;
    std::array<int, kPairCount> coupleLevel;
    std::array<double, kPairCount> pairMean;
    std::array<double, kTripleCount> tripleMean;
    double yinMean, yangMean, upperMean, lowerMean, leftMean, rightMean;
    double tripleMin, tripleMax;
    std::array<std::array<double, kElementColumns>, kElementRows> elementTable;
    std::array<std::array<int, kElementColumns>, kElementRows> elementLevel;
    int bodyEnergyState, mentalState, musculoskeletalState, metabolismState, autonomicState;
    bool energyLow;
    double integratedIndex;
    std::vector<std::pair<int, double>> pointScores;  // (ME number, score) of the points worked out
};

// Every point at `base`, then the (ME number, value) overrides.
inline AnalysisRecord handWorkedRecord(double base, std::initializer_list<std::pair<int, double>> points, bool isMale)
{
    AnalysisRecord record;
    record.values.fill(base);
    for (const auto& [me, value] : points) record.values[me - 1] = value;
    record.quality.fill(95);
    record.isMale = isMale;
    record.birthDate = 0;  // unknown: the age is taken as 40
    record.measuredAt = 46000.5;
    return record;
}

// A man at an energy average of 10.
//
// Values: ME1 18, ME3 17.5, ME6 3, ME7 18, ME9 2.5, ME12 18, ME13 3, ME18 1, ME19 3, ME21 2,
// ME24 24, the other 13 points 10. Sum 110 + 130 = 240, so the average is exactly 10.
//
// Threshold scale (10 - 10) x 0.0084375 + 0.6625 = 0.6625:
//   Te = 11.5 x 0.6625 = 7.61875   Th = 21 x 0.6625 = 13.9125   Th + Te = 21.53125
//   Td = 10.5 x 0.6625 = 6.95625   Tl = 20 x 0.6625 = 13.25     Tl + Td = 20.20625
//   Tf1 = 14.575                    Tf2 = 27.1625
// At a scale of 1 (Te 11.5, Td 10.5, Tf1 22) every non-zero level below would be 0.
//
// Point levels (deviation from 10): ME1, ME7, ME12 +8 -> 1; ME3 +7.5 -> 0 (just below Te);
// ME6, ME13, ME19 -7 -> -1 (7 >= Td); ME9 -7.5 -> -1; ME18 -9 -> -1; ME21 -8 -> -1;
// ME24 +14 -> 2 (>= Th, below Th + Te).
//
// Meridians (mean of both sides - 10; left - right):
//   LU 18/18: +8 -> 1, side 0.     HT 17.5/2.5: 0, side +15 -> 1 (>= Tf1).
//   LI 3/18: +0.5 -> 0, side -15 -> -1.   SP 3/3: -7 -> -1, side 0.
//   KI 10/2: -4 -> 0, side +8 -> 0.        ST 1/24: +2.5 -> 0, side -23 -> -1.
//
// Pairs (yin point, yang point): pair mean - 10 by the five-step rule, yin - yang by the
// difference rule:
//   4 SP-ST left (3, 1): mean 2, -8 -> -1; diff 2 -> 0.
//   5 LU-LI left (18, 3): mean 10.5 -> 0; diff 15 -> 1.
//   10 SP-ST right (3, 24): mean 13.5, +3.5 -> 0; diff -21 -> -1.
//   11 LU-LI right (18, 18): mean 18, +8 -> 1; diff 0.
//   2 HT-SI left (17.5, 10), 8 HT-SI right (2.5, 10), 12 KI-BL right (2, 10): means 13.75,
//   6.25, 6 and differences 7.5, -7.5, -8 all inside -> 0. The others are 10/10.
//
// Triple sums: T1 18+10+17.5 = 45.5, T2 10+10+3 = 23, T3 18+10+2.5 = 30.5, T4 10+10+18 = 38,
// T5 3+10+10 = 23, T6 10+10+1 = 21, T7 3+10+2 = 15, T8 10+10+24 = 44 (each mean is the sum / 3).
//   yin (T1 T3 T5 T7) 114/12 = 9.5; yang 126/12 = 10.5; upper 137/12; lower 103/12;
//   left (T1 T2 T5 T6) 112.5/12 = 9.375; right 127.5/12 = 10.625; min T7 = 5; max T1 = 45.5/3.
//
// States (male): energy 10 below 19 -> -3; upper/lower 137/103 = 1.330 -> 2 (from 1.3, below
// 1.4); left/right 112.5/127.5 = 0.882 -> 0 (from 0.88); yin/yang 114/126 = 0.905 -> 0;
// high/low (45.5/3)/5 = 3.03 -> 3. energyLow: 10 is at most 12.
//
// Five elements (two-sided meridian means LU 18, LI 10.5, SP 3, ST 12.5, KI 6, the rest 10):
//   Earth 7.75 / 3 / 12.5 -> 0 / -1 / 0;  Metal 14.25 / 18 / 10.5 -> 0 / 1 / 0;
//   Water 8 / 6 / 10 -> 0 / 0 / 0; Wood, both fires and Fire (both) 10 -> 0.
//
// Integrated Index: expected energy at 40 is 58; d = (10 - 58) / 58 x 100 x 0.3 = -24.8276,
// with the low-energy gain of 0.5: -37.2414; 90 + d = 52.7586. Penalties: point levels
// 11 x 0.6 = 6.6, meridian levels 2 x 0.6 = 1.2, side levels 3 x 0.6 = 1.8, pair levels
// 2 x 0.5 = 1, couple levels 2 x 0.5 = 1, states |2| + 0 + 0 + 3 = 5; 16.6 in all: 36.1586.
//
// Point scores:
//   ME1 (LU left): 100 - 40 x 8/10 = 68; level 1: -1.5 -> 66.5; LU |1| + |0| -> 65.5;
//     cross: 0.6 x |ME7 1| + pair 5 (0 + |1|) + 0.3 x |LI 0| + 0.3 x |ME6 -1| = 1.9 -> 63.6;
//     round(64.1) / 10 = 6.4.
//   ME24 (ST right): 100 - 40 x 14/10 = 44; level 2: -3 -> 41; ST |0| + |-1| -> 40;
//     cross: 0.6 x |ME18 -1| + pair 10 (0 + |-1|) + 0.3 x |SP -1| + 0.3 x |ME19 -1| = 2.2
//     -> 37.8; round(38.3) / 10 = 3.8.
//   ME10 (SI right): 100; cross 0.3 x |ME9 -1| -> 99.7; round(100.2) / 10 = 10.0.
inline HandWorkedAnalysis lowEnergyMan()
{
    HandWorkedAnalysis h{};
    h.name = "average 10, man";
    h.record = handWorkedRecord(10, {{1, 18}, {3, 17.5}, {6, 3}, {7, 18}, {9, 2.5}, {12, 18}, {13, 3}, {18, 1},
                                     {19, 3}, {21, 2}, {24, 24}},
                                true);
    h.energyAverage = 10;
    h.thresholdScale = 0.6625;
    h.te = 7.61875;
    h.th = 13.9125;
    h.td = 6.95625;
    h.tl = 13.25;
    h.tf1 = 14.575;
    h.tf2 = 27.1625;
    h.pointLevel = {1, 0, 0, 0, 0, -1, 1, 0, -1, 0, 0, 1, -1, 0, 0, 0, 0, -1, -1, 0, -1, 0, 0, 2};
    //               LU PC HT SI TE LI SP LR KI BL GB ST
    h.meridianLevel = {1, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0};
    h.sideLevel = {0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, -1};
    h.pairLevel = {0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 1, 0};
    h.coupleLevel = {0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0};
    h.pairMean = {10, 13.75, 10, 2, 10.5, 10, 10, 6.25, 10, 13.5, 18, 6};
    h.tripleMean = {45.5 / 3, 23.0 / 3, 30.5 / 3, 38.0 / 3, 23.0 / 3, 7, 5, 44.0 / 3};
    h.yinMean = 9.5;
    h.yangMean = 10.5;
    h.upperMean = 137.0 / 12;
    h.lowerMean = 103.0 / 12;
    h.leftMean = 9.375;
    h.rightMean = 10.625;
    h.tripleMin = 5;
    h.tripleMax = 45.5 / 3;
    h.elementTable = {{{10, 10, 10}, {10, 10, 10}, {10, 10, 10}, {7.75, 3, 12.5}, {14.25, 18, 10.5}, {8, 6, 10}, {10, 10, 10}}};
    h.elementLevel = {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}}};
    h.bodyEnergyState = -3;
    h.mentalState = 2;
    h.musculoskeletalState = 0;
    h.metabolismState = 0;
    h.autonomicState = 3;
    h.energyLow = true;
    h.integratedIndex = 90 + (10.0 - 58) / 58 * 100 * 0.3 * 1.5 - 16.6;  // 36.1586
    h.pointScores = {{1, 6.4}, {24, 3.8}, {10, 10.0}};
    return h;
}

// A woman at an energy average of 90.
//
// Values: ME1 115, ME7 135, ME13 55, ME15 117, ME19 75, ME21 63, ME24 70, the other 17 points
// 90. Deviations +25 +45 -35 +27 -15 -27 -20 add up to 0, so the average is exactly 90.
//
// Threshold scale (90 - 10) x 0.0084375 + 0.6625 = 0.675 + 0.6625 = 1.3375:
//   Te = 15.38125   Th = 28.0875   Th + Te = 43.46875
//   Td = 14.04375   Tl = 26.75     Tl + Td = 40.79375
//   Tf1 = 29.425    Tf2 = 54.8375
// At a scale of 1 ME1, ME13, ME15, ME24, LU, SP and several pairs would get other levels.
//
// Point levels: ME1 +25 -> 1; ME7 +45 -> 3 (>= Th + Te); ME13 -35 -> -2 (>= Tl, below
// Tl + Td); ME15 +27 -> 1 (below Th); ME19 -15 -> -1; ME21 -27 -> -2; ME24 -20 -> -1.
//
// Meridians: LU 115/135: +35 -> 2, side -20 -> 0.  SP 55/75: -25 -> -1, side -20 -> 0.
//   KI 117/63: 0, side +54 -> 1 (below Tf2).  ST 90/70: -10 -> 0, side +20 -> 0.
//
// Pairs: 4 SP-ST left (55, 90): mean 72.5, -17.5 -> -1; diff -35 -> -1.
//   5 LU-LI left (115, 90): +12.5 -> 0; diff 25 -> 0.   6 KI-BL left (117, 90): +13.5 -> 0; 27 -> 0.
//   10 SP-ST right (75, 70): -17.5 -> -1; diff 5 -> 0.
//   11 LU-LI right (135, 90): +22.5 -> 1; diff 45 -> 1.  12 KI-BL right (63, 90): -13.5 -> 0; -27 -> 0.
//
// Triple sums: T1 295, T2 270, T3 315, T4 270, T5 55+90+117 = 262, T6 270, T7 75+90+63 = 228,
// T8 250. yin 1100/12, yang 1060/12, upper 1150/12, lower 1010/12, left 1097/12,
// right 1063/12; min T7 = 76, max T3 = 105.
//
// States (female): energy 90 -> 3; upper/lower 1150/1010 = 1.139 -> 1 (from 1.1, below 1.15;
// a man would have 0); left/right 1.032 -> 0; yin/yang 1.038 -> 0; high/low 105/76 = 1.38 -> 0.
//
// Five elements (LU 125, SP 65, ST 80, the rest 90):
//   Earth 72.5 / 65 / 80 -> -1 / -1 / 0;  Metal 107.5 / 125 / 90 -> 1 / 2 / 0; the rest 0.
//
// Integrated Index: expected energy at 40 is 58, less 6 %: 54.52; d = (90 - 54.52) / 54.52
// x 100 x 0.1 = 6.5077; no low-energy gain; 96.5077. Penalties: point levels 11 x 0.6 = 6.6,
// meridian levels 3 x 0.6 = 1.8, side levels 0.6, pair levels 3 x 0.5 = 1.5, couple levels
// 2 x 0.5 = 1, states 1; 12.5 in all: 84.0077.
//
// Point scores:
//   ME7 (LU right): 100 - 40 x 45/90 = 80; level 3: -4.5 -> 75.5; LU |2| -> 73.5;
//     cross 0.6 x |ME1 1| -> 72.9; round(73.4) / 10 = 7.3.
//   ME13 (SP left): 100 - 40 x 35/90 = 84.444; level -2: -4 -> 80.444; SP |-1| and 1 more
//     for a deficient meridian -> 78.444; cross 0.6 x |ME19 -1| + pair 4 (|-1| + |-1|) = 2.6
//     -> 75.844; round(76.344) / 10 = 7.6.
//   ME12 (LI right): 100; cross pair 11 (|1| + |1|) + 0.3 x |LU 2| + 0.3 x |ME7 3| = 3.5
//     -> 96.5; round(97.0) / 10 = 9.7.
inline HandWorkedAnalysis highEnergyWoman()
{
    HandWorkedAnalysis h{};
    h.name = "average 90, woman";
    h.record = handWorkedRecord(90, {{1, 115}, {7, 135}, {13, 55}, {15, 117}, {19, 75}, {21, 63}, {24, 70}}, false);
    h.energyAverage = 90;
    h.thresholdScale = 1.3375;
    h.te = 15.38125;
    h.th = 28.0875;
    h.td = 14.04375;
    h.tl = 26.75;
    h.tf1 = 29.425;
    h.tf2 = 54.8375;
    h.pointLevel = {1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, -2, 0, 1, 0, 0, 0, -1, 0, -2, 0, 0, -1};
    //               LU PC HT SI TE LI SP LR KI BL GB ST
    h.meridianLevel = {2, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0};
    h.sideLevel = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    h.pairLevel = {0, 0, 0, -1, 0, 0, 0, 0, 0, -1, 1, 0};
    h.coupleLevel = {0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 1, 0};
    h.pairMean = {90, 90, 90, 72.5, 102.5, 103.5, 90, 90, 90, 72.5, 112.5, 76.5};
    h.tripleMean = {295.0 / 3, 90, 105, 90, 262.0 / 3, 90, 76, 250.0 / 3};
    h.yinMean = 1100.0 / 12;
    h.yangMean = 1060.0 / 12;
    h.upperMean = 1150.0 / 12;
    h.lowerMean = 1010.0 / 12;
    h.leftMean = 1097.0 / 12;
    h.rightMean = 1063.0 / 12;
    h.tripleMin = 76;
    h.tripleMax = 105;
    h.elementTable = {{{90, 90, 90}, {90, 90, 90}, {90, 90, 90}, {72.5, 65, 80}, {107.5, 125, 90}, {90, 90, 90}, {90, 90, 90}}};
    h.elementLevel = {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {-1, -1, 0}, {1, 2, 0}, {0, 0, 0}, {0, 0, 0}}};
    h.bodyEnergyState = 3;
    h.mentalState = 1;
    h.musculoskeletalState = 0;
    h.metabolismState = 0;
    h.autonomicState = 0;
    h.energyLow = false;
    h.integratedIndex = 90 + (90 - 54.52) / 54.52 * 100 * 0.1 - 12.5;  // 84.0077
    h.pointScores = {{7, 7.3}, {13, 7.6}, {12, 9.7}};
    return h;
}

inline std::vector<HandWorkedAnalysis> handWorkedAnalyses() { return {lowEnergyMan(), highEnergyWoman()}; }

}  // namespace tork::test
