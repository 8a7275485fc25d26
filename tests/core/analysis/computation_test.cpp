// The derived indices of one measurement, checked against hand-worked records and the
// boundary cases of every rule.

#include "core/analysis/analysis.h"
#include "records.h"
#include "support/compensationfactors.h"
#include "support/handworked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace tork {
namespace {

using test::kUnitFactors;
using test::recordOf;
using test::splitRecord;

TEST(AnalysisComputation, AllFiftyMaleAged35)
{
    // Every point at 50; with unit factors each compensated value is 50 and each deviation 0.
    AnalysisRecord record = recordOf(50);
    record.birthDate = 20000;
    // Age as 35 whole years of 365 days.
    record.measuredAt = 20000 + 35 * 365;
    record.quality.fill(96);
    const AnalysisResult r = computeAnalysis(record, kUnitFactors);

    EXPECT_DOUBLE_EQ(r.energyAverage, 50);
    EXPECT_DOUBLE_EQ(r.qualityAverage, 96);
    // At an average of 50 the scale is 1, so the thresholds are the unscaled ones, e.g. Te 11.5
    // and Tf2 41.
    EXPECT_DOUBLE_EQ(r.thresholdScale, 1.0);
    EXPECT_DOUBLE_EQ(r.thresholds.excess, 11.5);
    EXPECT_DOUBLE_EQ(r.thresholds.difference2, 41);
    for (int x = 0; x < kPointCount; ++x) {
        EXPECT_EQ(r.deviation[x], 0) << "ME" << x + 1;
        EXPECT_EQ(r.pointLevel[x], 0) << "ME" << x + 1;
        EXPECT_EQ(r.pointScore[x], 10.0) << "ME" << x + 1;
    }
    for (int m = 0; m < kMeridianCount; ++m) {
        EXPECT_EQ(r.meridianLevel[m], 0);
        EXPECT_EQ(r.sideLevel[m], 0);
        EXPECT_EQ(r.pairLevel[m], 0);
        EXPECT_EQ(r.coupleLevel[m], 0);
    }
    EXPECT_EQ(r.bodyEnergyState, 0);
    EXPECT_EQ(r.mentalState, 0);
    EXPECT_EQ(r.musculoskeletalState, 0);
    EXPECT_EQ(r.metabolismState, 0);
    EXPECT_EQ(r.autonomicState, 0);
    // Every point score is 10, so their mean is 10.
    EXPECT_EQ(r.meridiansIndex, 10.0);
    // d = (50 - 63) / 63 x 100 x 0.3
    EXPECT_NEAR(r.integratedIndex, 90 - 1300.0 / 63 * 0.3, 1e-12);
    // The same figure as shown with two decimals.
    EXPECT_NEAR(r.integratedIndex, 83.81, 0.005);
    EXPECT_FALSE(r.energyLow);
}

// The records worked out by hand at averages of 10 and 90, where the thresholds are scaled
// (0.6625 and 1.3375) and every level depends on the scale's formula.
TEST(AnalysisComputation, HandWorkedRecordsAwayFromAnAverageOfFifty)
{
    // Each entry holds a record and every figure worked out by hand for it.
    for (const test::HandWorkedAnalysis& h : test::handWorkedAnalyses()) {
        SCOPED_TRACE(h.name);
        const AnalysisResult r = computeAnalysis(h.record, kUnitFactors);
        EXPECT_DOUBLE_EQ(r.energyAverage, h.energyAverage);
        EXPECT_NEAR(r.thresholdScale, h.thresholdScale, 1e-12);
        EXPECT_NEAR(r.thresholds.excess, h.te, 1e-12);
        EXPECT_NEAR(r.thresholds.highExcess, h.th, 1e-12);
        EXPECT_NEAR(r.thresholds.deficiency, h.td, 1e-12);
        EXPECT_NEAR(r.thresholds.highDeficiency, h.tl, 1e-12);
        EXPECT_NEAR(r.thresholds.difference1, h.tf1, 1e-12);
        EXPECT_NEAR(r.thresholds.difference2, h.tf2, 1e-12);
        // std::array equality checks all entries, so one mismatched point fails the whole
        // comparison.
        EXPECT_EQ(r.pointLevel, h.pointLevel);
        EXPECT_EQ(r.meridianLevel, h.meridianLevel);
        EXPECT_EQ(r.sideLevel, h.sideLevel);
        EXPECT_EQ(r.pairLevel, h.pairLevel);
        EXPECT_EQ(r.coupleLevel, h.coupleLevel);
        for (int f = 0; f < kPairCount; ++f) EXPECT_NEAR(r.pairMean[f], h.pairMean[f], 1e-12) << "pair " << f + 1;
        for (int k = 0; k < kTripleCount; ++k) EXPECT_NEAR(r.tripleMean[k], h.tripleMean[k], 1e-12) << "triple " << k + 1;
        EXPECT_NEAR(r.yinMean, h.yinMean, 1e-12);
        EXPECT_NEAR(r.yangMean, h.yangMean, 1e-12);
        EXPECT_NEAR(r.upperMean, h.upperMean, 1e-12);
        EXPECT_NEAR(r.lowerMean, h.lowerMean, 1e-12);
        EXPECT_NEAR(r.leftMean, h.leftMean, 1e-12);
        EXPECT_NEAR(r.rightMean, h.rightMean, 1e-12);
        EXPECT_NEAR(r.tripleMin, h.tripleMin, 1e-12);
        EXPECT_NEAR(r.tripleMax, h.tripleMax, 1e-12);
        for (int row = 0; row < kElementRows; ++row)
            for (int c = 0; c < kElementColumns; ++c)
                EXPECT_NEAR(r.elementTable[row][c], h.elementTable[row][c], 1e-12) << "row " << row << " column " << c;
        EXPECT_EQ(r.elementLevel, h.elementLevel);
        EXPECT_EQ(r.bodyEnergyState, h.bodyEnergyState);
        EXPECT_EQ(r.mentalState, h.mentalState);
        EXPECT_EQ(r.musculoskeletalState, h.musculoskeletalState);
        EXPECT_EQ(r.metabolismState, h.metabolismState);
        EXPECT_EQ(r.autonomicState, h.autonomicState);
        EXPECT_EQ(r.energyLow, h.energyLow);
        // A looser tolerance than the others, as this figure goes through more steps.
        EXPECT_NEAR(r.integratedIndex, h.integratedIndex, 1e-9);
        for (const auto& [me, score] : h.pointScores) EXPECT_DOUBLE_EQ(r.pointScore[me - 1], score) << "ME" << me;
    }
}

TEST(AnalysisComputation, MixedLevelsFieldByField)
{
    // mixedRecord sets ME1 to 80, ME7 to 75, ME13 to 20 and ME19 to 25 and the rest to 50, so the
    // average stays 200 / 4 above 50 minus 200 / 4 below, i.e. 50.
    const AnalysisResult r = computeAnalysis(test::mixedRecord(), kUnitFactors);

    EXPECT_DOUBLE_EQ(r.energyAverage, 50);
    const std::array<int, kPointCount> levels{2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0,
                                              -2, 0, 0, 0, 0, 0, -2, 0, 0, 0, 0, 0};
    EXPECT_EQ(r.pointLevel, levels);
    // Deviation is the compensated value minus the average: 80 - 50 and 25 - 50.
    EXPECT_DOUBLE_EQ(r.deviation[0], 30);
    EXPECT_DOUBLE_EQ(r.deviation[18], -25);

    // Each triple is three consecutive points, e.g. triple 3 is (75 + 50 + 50) / 3 = 175 / 3.
    const std::array<double, kTripleCount> triples{60, 50, 175.0 / 3, 50, 40, 50, 125.0 / 3, 50};
    for (int k = 0; k < kTripleCount; ++k) EXPECT_NEAR(r.tripleMean[k], triples[k], 1e-12) << "triple " << k + 1;
    EXPECT_NEAR(r.yinMean, 50, 1e-12);
    EXPECT_NEAR(r.yangMean, 50, 1e-12);
    // Upper is the mean of triples 1 to 4 (ME1-12) and lower of triples 5 to 8.
    EXPECT_NEAR(r.upperMean, (60 + 50 + 175.0 / 3 + 50) / 4, 1e-12);
    EXPECT_NEAR(r.lowerMean, (40 + 50 + 125.0 / 3 + 50) / 4, 1e-12);
    EXPECT_NEAR(r.leftMean, 50, 1e-12);
    EXPECT_NEAR(r.rightMean, 50, 1e-12);
    EXPECT_EQ(r.tripleMin, 40);
    EXPECT_EQ(r.tripleMax, 60);

    // Pairs 5 and 11 (LU-LI) lean to excess, 4 and 10 (SP-ST) to deficiency.
    const std::array<int, kPairCount> pairLevels{0, 0, 0, -1, 1, 0, 0, 0, 0, -1, 1, 0};
    EXPECT_EQ(r.pairLevel, pairLevels);
    EXPECT_EQ(r.coupleLevel, pairLevels);
    // (80 + 50) / 2: ME1 with its partner point at 50.
    EXPECT_DOUBLE_EQ(r.pairMean[4], 65);
    // (25 + 50) / 2, from ME19.
    EXPECT_DOUBLE_EQ(r.pairMean[9], 37.5);

    std::array<int, kMeridianCount> meridianLevels{};
    meridianLevels[LU - 1] = 2;
    meridianLevels[SP - 1] = -2;
    EXPECT_EQ(r.meridianLevel, meridianLevels);
    EXPECT_EQ(r.sideLevel, (std::array<int, kMeridianCount>{}));

    // Metal: LU 77.5, LI 50; Earth: SP 22.5, ST 50.
    EXPECT_DOUBLE_EQ(r.elementTable[4][1], 77.5);
    EXPECT_DOUBLE_EQ(r.elementTable[4][0], 63.75);
    EXPECT_DOUBLE_EQ(r.elementTable[3][0], 36.25);
    const std::array<int, 3> metal{1, 2, 0};
    const std::array<int, 3> earth{-1, -2, 0};
    const std::array<int, 3> neutral{0, 0, 0};
    EXPECT_EQ(r.elementLevel[4], metal);
    EXPECT_EQ(r.elementLevel[3], earth);
    for (int row : {0, 1, 2, 5, 6}) EXPECT_EQ(r.elementLevel[row], neutral) << "row " << row;

    EXPECT_EQ(r.bodyEnergyState, 0);
    EXPECT_EQ(r.mentalState, 1);  // 54.58 / 45.42 = 1.20
    EXPECT_EQ(r.musculoskeletalState, 0);
    EXPECT_EQ(r.metabolismState, 0);
    EXPECT_EQ(r.autonomicState, 0);  // 60 / 40 = 1.5 exactly

    // Unknown birth date: age 40, expected 58; penalties 4.8 + 2.4 + 2 + 2 + 1.
    EXPECT_NEAR(r.integratedIndex, 90 + (50.0 - 58) / 58 * 100 * 0.3 - 12.2, 1e-9);

    std::array<double, kPointCount> scores;
    scores.fill(10.0);
    scores[0] = 6.8;   // 76 - 3 - 2 - (1.2 + 2)
    scores[6] = 7.2;   // 80 - 3 - 2 - (1.2 + 2)
    scores[12] = 6.6;  // 76 - 4 - 2 - 1 - (1.2 + 2)
    scores[18] = 7.0;  // 80 - 4 - 2 - 1 - (1.2 + 2)
    scores[5] = scores[11] = scores[17] = scores[23] = 9.7;  // 100 - (2 + 0.6 + 0.6)
    EXPECT_EQ(r.pointScore, scores);
    // The scores sum to 6.8 + 7.2 + 6.6 + 7.0 + 4 x 9.7 + 16 x 10 = 226.4, over 24 points.
    EXPECT_NEAR(r.meridiansIndex, 226.4 / 24, 1e-12);
}

TEST(AnalysisComputation, FemaleMentalRatioAndExpectedEnergy)
{
    AnalysisRecord record = test::mixedRecord(false);
    record.birthDate = 30000;
    record.measuredAt = 30000 + 25 * 365;  // age 25: 68, less 6 %
    const AnalysisResult r = computeAnalysis(record, kUnitFactors);
    EXPECT_EQ(r.mentalState, 2);
    const double expected = 68 - 0.06 * 68;
    EXPECT_NEAR(r.integratedIndex, 90 + (50 - expected) / expected * 100 * 0.3 - 13.2, 1e-9);
}

TEST(AnalysisComputation, CompensationUsesTheMeridianFactorOnBothSides)
{
    // The built-in factors are compared with the copy test::kBuiltInFactors kept in the test
    // support.
    const AnalysisResult r = computeAnalysis(recordOf(40), builtInCompensationFactors());
    EXPECT_DOUBLE_EQ(r.energyAverage, 40);  // the average is of measured values
    for (int me = 1; me <= kPointCount; ++me) {
        const double factor = test::kBuiltInFactors[meridianOfPoint(me) - 1];
        // Every point takes its meridian's factor, so the left and right points of a meridian are
        // scaled alike.
        EXPECT_DOUBLE_EQ(r.compensated[me - 1], 40 * factor) << "ME" << me;
        EXPECT_DOUBLE_EQ(r.deviation[me - 1], 40 * factor - 40) << "ME" << me;
    }
    // One value spelled out: HT is 40 x 1.1081 = 44.324.
    EXPECT_DOUBLE_EQ(r.compensated[HT - 1], 40 * 1.1081);
}

struct AverageCase {
    double value;
    bool isMale;
    int bodyEnergyState;
    bool energyLow;
};

TEST(AnalysisComputation, BodyEnergyAndLowEnergyBoundaries)
{
    // Men: low energy only at 12 (not 12.01), states change at 19, 30, 65 and 75; women: 18 and 28
    // on the low side, 62 and 72 on the high side.
    const AverageCase cases[] = {
        {12, true, -3, true},    {12.01, true, -3, false}, {18.99, true, -3, false}, {19, true, -2, false},
        {29.99, true, -1, false}, {30, true, 0, false},     {64.99, true, 0, false},  {65, true, 1, false},
        {74.99, true, 2, false}, {75, true, 3, false},      {17.99, false, -3, false}, {18, false, -2, false},
        {27.99, false, -1, false}, {28, false, 0, false},   {62, false, 1, false},    {72, false, 3, false},
    };
    for (const AverageCase& c : cases) {
        const AnalysisResult r = computeAnalysis(recordOf(c.value, {}, c.isMale), kUnitFactors);
        EXPECT_EQ(r.bodyEnergyState, c.bodyEnergyState) << c.value << (c.isMale ? " male" : " female");
        EXPECT_EQ(r.energyLow, c.energyLow) << c.value;
    }
}

struct RatioCase {
    const char* name;
    std::function<bool(int)> numeratorPoint;  // points of the group above the ratio's line
    double a;                                // their value; the others are 50
    bool isMale;
    int AnalysisResult::*state;
    int expected;
};

// ME1-12 are the group on the upper side of the upper/lower ratio.
bool handPoint(int me) { return me <= 12; }
bool leftSidePoint(int me) { return isLeftPoint(me); }
bool yinPoint(int me) { return isYinMeridian(meridianOfPoint(me)); }

TEST(AnalysisComputation, RatioStatesAtTheirBounds)
{
    const RatioCase cases[] = {
        {"upper/lower 1.2 male", handPoint, 60, true, &AnalysisResult::mentalState, 1},
        {"upper/lower 1.2 female", handPoint, 60, false, &AnalysisResult::mentalState, 2},
        {"upper/lower 0.88 male", handPoint, 44, true, &AnalysisResult::mentalState, 0},
        {"upper/lower 0.88 female", handPoint, 44, false, &AnalysisResult::mentalState, 0},
        {"upper/lower 0.72 male", handPoint, 36, true, &AnalysisResult::mentalState, -3},
        {"upper/lower 0.72 female", handPoint, 36, false, &AnalysisResult::mentalState, -2},
        {"upper/lower 1.4 male", handPoint, 70, true, &AnalysisResult::mentalState, 3},
        {"left/right 1.15", leftSidePoint, 57.5, true, &AnalysisResult::musculoskeletalState, 1},
        {"left/right 1.14", leftSidePoint, 57, false, &AnalysisResult::musculoskeletalState, 0},
        {"left/right 0.68", leftSidePoint, 34, true, &AnalysisResult::musculoskeletalState, -2},
        {"left/right 0.66", leftSidePoint, 33, true, &AnalysisResult::musculoskeletalState, -3},
        {"yin/yang 1.25", yinPoint, 62.5, true, &AnalysisResult::metabolismState, 1},
        {"yin/yang 0.62", yinPoint, 31, true, &AnalysisResult::metabolismState, -2},
        {"yin/yang 0.82", yinPoint, 41, false, &AnalysisResult::metabolismState, 0},
        {"yin/yang 1.45", yinPoint, 72.5, true, &AnalysisResult::metabolismState, 3},
    };
    for (const RatioCase& c : cases) {
        // Points chosen by the predicate are set to a and all others to 50, so the ratio is a /
        // 50, e.g. 60 / 50 = 1.2.
        const AnalysisResult r = computeAnalysis(splitRecord(c.numeratorPoint, c.a, 50, c.isMale), kUnitFactors);
        EXPECT_EQ(r.*c.state, c.expected) << c.name;
    }
}

TEST(AnalysisComputation, AutonomicStateFromHighLowRatio)
{
    // The first triple (ME1-3) raised; the others at 50.
    const std::pair<double, int> cases[] = {{75, 0}, {75.5, 1}, {90, 1}, {91, 2}, {100, 2}, {101, 3}};
    for (const auto& [high, expected] : cases) {
        // Raising all three points of triple 1 makes its mean equal to high, which the next line
        // checks.
        const AnalysisResult r = computeAnalysis(recordOf(50, {{1, high}, {2, high}, {3, high}}), kUnitFactors);
        EXPECT_EQ(r.tripleMax, high);
        EXPECT_EQ(r.tripleMin, 50);
        EXPECT_EQ(r.autonomicState, expected) << "ratio " << high / 50;
    }
}

TEST(AnalysisComputation, TripleExtremesAreTheTrueExtremesAboveTwoHundred)
{
    // All means lie above 200 and are not capped: 300 / 240 = 1.25.
    const AnalysisResult r = computeAnalysis(recordOf(240, {{22, 300}, {23, 300}, {24, 300}}), kUnitFactors);
    EXPECT_EQ(r.tripleMin, 240);
    EXPECT_EQ(r.tripleMax, 300);
    EXPECT_EQ(r.autonomicState, 0);  // 1.25
}

TEST(AnalysisComputation, ZeroFactorsGiveTheExtremeStateInsteadOfFailing)
{
    std::array<double, kMeridianCount> footless = kUnitFactors;
    for (int m = SP; m <= ST; ++m) footless[m - 1] = 0;
    const AnalysisResult r = computeAnalysis(recordOf(50), footless);
    EXPECT_EQ(r.lowerMean, 0);
    EXPECT_EQ(r.tripleMin, 0);
    // A zero denominator in the ratio gives the highest state, 3, instead of a division error.
    EXPECT_EQ(r.mentalState, 3);
    EXPECT_EQ(r.autonomicState, 3);
    EXPECT_EQ(r.musculoskeletalState, 0);  // 25 / 25
    EXPECT_TRUE(std::isfinite(r.integratedIndex));
    EXPECT_TRUE(std::isfinite(r.meridiansIndex));
}

TEST(AnalysisComputation, ThresholdsHitExactly)
{
    // At scale 1 the cases pin Te 11.5, Th 21, Td 10.5, Tl 20, Tf1 22 and Tf2 41; every bound is
    // inclusive, and nextafter just below it stays at the lower level.
    const Thresholds t = Thresholds::fromScale(1.0);
    struct Case {
        double u;
        int five, seven, diff;
    };
    // classify5 stops at plus or minus 2, classify7 adds 3 beyond Th + Te = 32.5 and Tl + Td =
    // 30.5, and classifyDiff gives 1 from Tf1 and 2 from Tf2.
    const Case cases[] = {
        {0, 0, 0, 0},
        {std::nextafter(11.5, 0.0), 0, 0, 0},
        {11.5, 1, 1, 0},                 // Te
        {21, 2, 2, 0},                   // Th
        {32.5, 2, 3, 1},                 // Th + Te
        {std::nextafter(32.5, 0.0), 2, 2, 1},
        {22, 2, 2, 1},                   // Tf1
        {41, 2, 3, 2},                   // Tf2
        {-10.5, -1, -1, 0},              // Td
        {std::nextafter(-10.5, 0.0), 0, 0, 0},
        {-20, -2, -2, 0},                // Tl
        {-30.5, -2, -3, -1},             // Tl + Td
        {-22, -2, -2, -1},               // -Tf1
        {-41, -2, -3, -2},               // -Tf2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.classify5(c.u), c.five) << c.u;
        EXPECT_EQ(t.classify7(c.u), c.seven) << c.u;
        EXPECT_EQ(t.classifyDiff(c.u), c.diff) << c.u;
    }
}

TEST(AnalysisComputation, DeviationEqualToTheExcessThresholdGivesLevelOne)
{
    // At an average of 50 the scale is 1 and Te is 11.5: ME1 at 61.5 and ME7 at 38.5
    // keep the average at 50 and deviate by exactly +Te and -Te.
    const AnalysisResult r = computeAnalysis(recordOf(50, {{1, 61.5}, {7, 38.5}}), kUnitFactors);
    // ASSERT makes sure the deviation is exactly Te, so the inclusive bound is what is tested.
    ASSERT_EQ(r.deviation[0], r.thresholds.excess);
    EXPECT_EQ(r.pointLevel[0], 1);
    EXPECT_EQ(r.pointLevel[6], -1);  // 11.5 is beyond Td = 10.5
}

TEST(AnalysisComputation, IntegratedIndexClamp)
{
    const std::pair<double, double> cases[] = {
        {100.4, 99}, {100.0, 100}, {std::nextafter(100.0, 200.0), 99}, {3, 5}, {5, 5}, {4.99, 5}, {50.5, 50.5}};
    for (const auto& [raw, clamped] : cases) EXPECT_EQ(clampIntegratedIndex(raw), clamped) << raw;

    // Male over 65 (expected 32) at an average of 64: d = 100 x 0.1, the index is exactly 100.
    AnalysisRecord record = recordOf(64);
    record.birthDate = 1000;
    // 70 years of 365 days; (64 - 32) / 32 x 100 x 0.1 = 10, so 90 + 10 = 100.
    record.measuredAt = 1000 + 70 * 365;
    EXPECT_EQ(computeAnalysis(record, kUnitFactors).integratedIndex, 100);
    record.values.fill(66);
    // At 66 the raw index passes 100, so it is clamped to 99.
    EXPECT_EQ(computeAnalysis(record, kUnitFactors).integratedIndex, 99);
}

TEST(AnalysisComputation, IntegratedIndexLowEnergyGain)
{
    // All 10, male aged 40 (expected 58): d = (10 - 58) / 58 x 100 x 0.3, then x 1.5.
    const double d10 = (10.0 - 58) / 58 * 100 * 0.3;
    EXPECT_NEAR(computeAnalysis(recordOf(10), kUnitFactors).integratedIndex, 90 + d10 * 1.5, 1e-9);
    const double d25 = (25.0 - 58) / 58 * 100 * 0.3;
    EXPECT_NEAR(computeAnalysis(recordOf(25), kUnitFactors).integratedIndex, 90 + d25 * 1.2, 1e-9);
    const double d26 = (26.0 - 58) / 58 * 100 * 0.3;
    EXPECT_NEAR(computeAnalysis(recordOf(26), kUnitFactors).integratedIndex, 90 + d26, 1e-9);
}

TEST(AnalysisComputation, PointScoreRounding)
{
    const std::pair<double, double> cases[] = {
        {100, 10.0}, {94.0, 9.4}, {95.0, 9.6}, {94.5, 9.5}, {93.4, 9.4}, {9.4, 1.0}, {0.2, 1.0}, {-40, 1.0}, {10.6, 1.1}};
    for (const auto& [s, score] : cases) EXPECT_DOUBLE_EQ(pointScoreFromRaw(s), score) << s;
}

TEST(AnalysisComputation, QualityAverageCountsZeros)
{
    AnalysisRecord record = recordOf(50);
    record.quality[0] = 96;
    record.quality[1] = 48;
    // (96 + 48 + 22 x 0) / 24 = 6: points with zero quality are still counted.
    EXPECT_DOUBLE_EQ(computeAnalysis(record, kUnitFactors).qualityAverage, 6);
}

TEST(AnalysisComputation, AnalysableOnlyWithEveryValueAboveZero)
{
    // 0.1 at every point is enough; a single point at zero, below zero or NaN rules the record
    // out.
    EXPECT_TRUE(recordOf(0.1).isAnalysable());
    EXPECT_FALSE(recordOf(50, {{24, 0}}).isAnalysable());
    EXPECT_FALSE(recordOf(50, {{5, -3}}).isAnalysable());
    EXPECT_FALSE(recordOf(50, {{5, std::nan("")}}).isAnalysable());
}

TEST(AnalysisComputation, CrossTermsFollowTheCoupledPairOfTheMeridian)
{
    // BL left (ME16) at 75 and LU left at 25: pair 6 (KI-BL left) is off, pair 12 (KI-BL right)
    // is not. KI points (yin) read pair 6 whichever side they are on; BL points (yang) read pair 12.
    const AnalysisResult r = computeAnalysis(recordOf(50, {{16, 75}, {1, 25}}), kUnitFactors);
    ASSERT_EQ(r.pairLevel[5], 1);
    ASSERT_EQ(r.coupleLevel[5], -1);
    ASSERT_EQ(r.meridianLevel[BL - 1], 1);
    ASSERT_EQ(r.sideLevel[BL - 1], 1);
    EXPECT_EQ(r.pointScore[21 - 1], 9.8);  // KI right: 100 - (1 + 1 + 0.3 x 1) = 97.7
    EXPECT_EQ(r.pointScore[22 - 1], 9.7);  // BL right: 100 - (1 + 1) - 0.6 x 2 = 96.8
    EXPECT_EQ(r.pointScore[16 - 1], 7.6);  // BL left: 80 - 3 - 2 = 75, round(75.5) is 76
}

}  // namespace
}  // namespace tork
