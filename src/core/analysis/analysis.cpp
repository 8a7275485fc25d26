/*
 * Computes the analysis of one measurement of kPointCount readings. computeAnalysis multiplies
 * each reading by its meridian's compensation factor, then classifies points, triples, coupled
 * pairs, meridians and five-element rows against the energy average. The thresholds it uses all
 * scale with that average. Ratios of group means become five state values. The resulting levels
 * feed integratedIndexOf, which subtracts penalties from about 90, and pointScoreOf, whose scores
 * average into the Meridians Index. Constant tables fix the pair order, each meridian's couple and
 * the state bounds by gender.
 */
#include "core/analysis/analysis.h"

#include "core/app/formats.h"

#include <cmath>
#include <cstdlib>

namespace tork {
namespace {

// Pairs in their fixed order: the left side first, then the right side in the same order.
constexpr std::array<CoupledPair, kPairCount> kPairs{{
    {14, 17}, {3, 4}, {2, 5}, {13, 18}, {1, 6}, {15, 16},     // LR-GB, HT-SI, PC-TE, SP-ST, LU-LI, KI-BL left
    {20, 23}, {9, 10}, {8, 11}, {19, 24}, {7, 12}, {21, 22},  // the same couples right
}};

// Coupled meridian by meridian number (index 0 = LU).
constexpr std::array<int, kMeridianCount> kCoupled{LI, TE, SI, HT, PC, LU, ST, GB, BL, KI, LR, SP};

// Left-side pair number of the couple a meridian belongs to (index 0 = LU).
constexpr std::array<int, kMeridianCount> kCouplePair{5, 3, 2, 2, 3, 5, 4, 1, 6, 6, 1, 4};

// Five-elements rows 0..5: yin (zang) and yang (fu) meridian; row 6 combines the two fires.
struct ElementRow {
    int yin;
    int yang;
};
// Row r fills elementTable[r]: cell 1 from the yin meridian's two-sided mean, cell 2 from the yang
// one's and cell 0 from their mean.
constexpr std::array<ElementRow, 6> kElementMeridians{{{LR, GB}, {HT, SI}, {PC, TE}, {SP, ST}, {LU, LI}, {KI, BL}}};

// Upper bounds ("below") of the states -3..2; anything not below the last is 3.
using StateBounds = std::array<double, 6>;
constexpr StateBounds kBodyEnergyMale{19, 28, 30, 65, 70, 75};
constexpr StateBounds kBodyEnergyFemale{18, 24, 28, 62, 67, 72};
// Mental, musculoskeletal and metabolism bounds apply to ratios of group means, so a ratio of 1
// means the two groups are equal.
constexpr StateBounds kMentalMale{0.73, 0.83, 0.88, 1.2, 1.3, 1.4};
constexpr StateBounds kMentalFemale{0.65, 0.75, 0.78, 1.1, 1.15, 1.25};
constexpr StateBounds kMusculoskeletal{0.68, 0.78, 0.88, 1.15, 1.25, 1.35};
constexpr StateBounds kMetabolism{0.62, 0.72, 0.82, 1.25, 1.35, 1.45};

// Returns the index of the first bound the value lies below, minus 3; the bounds must ascend. With
// the male body-energy bounds, 29 lies below 30 at i = 2 and gives -1, while 80 lies below none
// and gives 3.
int stateFrom(double value, const StateBounds& bounds)
{
    for (int i = 0; i < int(bounds.size()); ++i)
        if (value < bounds[i]) return i - 3;
    return 3;
}

int autonomicFrom(double highLowRatio)
{
    // Unlike stateFrom these limits are inclusive: 1.5 gives 0, 1.7 gives 1 and 2.1 gives 3.
    if (highLowRatio <= 1.5) return 0;
    if (highLowRatio <= 1.8) return 1;
    if (highLowRatio <= 2.0) return 2;
    return 3;
}

double expectedEnergyForAge(double age)
{
    struct Step {
        double ageAtMost;
        double energy;
    };
    static constexpr std::array<Step, 9> steps{{
        {20, 75}, {30, 68}, {35, 63}, {40, 58}, {45, 53}, {50, 48}, {55, 43}, {60, 40}, {65, 36},
    }};
    // The first step whose ageAtMost the age does not exceed wins, so 42 gives 53 and any age
    // above 65 gives 32.
    for (const Step& step : steps)
        if (age <= step.ageAtMost) return step.energy;
    return 32;
}

double lowEnergyGain(double energyAverage)
{
    // An extra share of the deviation for low averages; for example, an average of 12 gives 0.4
    // and an average above 25 gives none.
    if (energyAverage <= 10) return 0.5;
    if (energyAverage <= 15) return 0.4;
    if (energyAverage <= 20) return 0.3;
    if (energyAverage <= 25) return 0.2;
    return 0;
}

double integratedIndexOf(const AnalysisRecord& record, const AnalysisResult& r)
{
    // A birth date of 0 or less counts as unknown, and age 40 is used instead; otherwise the date
    // difference divided by 365 gives the age.
    const double age = record.birthDate <= 0 ? 40.0 : (record.measuredAt - record.birthDate) / 365.0;
    double expected = expectedEnergyForAge(age);
    // The expected energy is 6% lower for women.
    if (!record.isMale) expected = expected - 0.06 * expected;

    // Example: a man aged 42 expects 53. With an average of 43, d = -10/53*100 ≈ -18.9, which the
    // 0.3 factor makes ≈ -5.66. lowEnergyGain(43) is 0, so the index starts near 84.3 before the
    // penalties.
    double d = (r.energyAverage - expected) / expected * 100;
    d = d >= 0 ? d * 0.1 : d * 0.3;
    d = d + d * lowEnergyGain(r.energyAverage);

    double index = 90 + d;
    // Each level step costs 0.6 for points, meridians and sides, 0.5 for pairs and couples, and 1
    // for states; autonomicState is never negative, so it needs no abs.
    for (int level : r.pointLevel) index -= 0.6 * std::abs(level);
    for (int m = 0; m < kMeridianCount; ++m)
        index -= 0.6 * std::abs(r.meridianLevel[m]) + 0.6 * std::abs(r.sideLevel[m]);
    for (int f = 0; f < kPairCount; ++f)
        index -= 0.5 * std::abs(r.pairLevel[f]) + 0.5 * std::abs(r.coupleLevel[f]);
    index -= std::abs(r.mentalState) + std::abs(r.musculoskeletalState) + std::abs(r.metabolismState) + r.autonomicState;

    return clampIntegratedIndex(index);
}

double pointScoreOf(int me, const AnalysisResult& r)
{
    // x is the 0-based index; other is the same meridian's point on the opposite side; k is the
    // coupled meridian and j its point on this side; f is kCouplePair's pair, plus 6 for a yang
    // meridian.
    const int x = me - 1;
    const int m = meridianOfPoint(me);
    const bool left = isLeftPoint(me);
    const int other = left ? rightPoint(m) : leftPoint(m);
    const int k = coupledMeridian(m);
    const int j = left ? leftPoint(k) : rightPoint(k);
    const int f = kCouplePair[m - 1] + (isYinMeridian(m) ? 0 : 6);

    // Example: a compensated value of 60 against an average of 50 gives 100 - 40*10/50 = 92.
    double s = 100 - 40 * std::abs(r.compensated[x] - r.energyAverage) / r.energyAverage;
    const int level = r.pointLevel[x];
    // Excess levels cost 1.5 per step and deficient levels 2 per step.
    s = level >= 0 ? s - 1.5 * level : s - 2 * std::abs(level);
    s = s - (std::abs(r.meridianLevel[m - 1]) + std::abs(r.sideLevel[m - 1]));
    if (r.meridianLevel[m - 1] < 0) s = s - 1;
    s = s - (0.6 * std::abs(r.pointLevel[other - 1]) + std::abs(r.pairLevel[f - 1]) + std::abs(r.coupleLevel[f - 1])
             + 0.3 * std::abs(r.meridianLevel[k - 1]) + 0.3 * std::abs(r.pointLevel[j - 1]));

    return pointScoreFromRaw(s);
}

}  // namespace

bool AnalysisRecord::isAnalysable() const { return firstUnanalysablePoint() == 0; }

// The negated test also catches NaN, which fails every comparison, so NaN, infinite, zero and
// negative values all stop the scan at that point's 1-based number.
int AnalysisRecord::firstUnanalysablePoint() const
{
    // Readings above the full-scale count give values above 200 uA; they are measured values
    // like any other.
    for (int me = 1; me <= kPointCount; ++me)
        if (!(std::isfinite(values[me - 1]) && values[me - 1] > 0)) return me;
    return 0;
}

Thresholds Thresholds::fromScale(double thresholdScale)
{
    Thresholds t;
    // With a scale of 1 the four limits are 11.5, 21, 10.5 and 20, so the two difference limits
    // become 22 and 41.
    t.excess = 11.5 * thresholdScale;
    t.highExcess = 21 * thresholdScale;
    t.deficiency = 10.5 * thresholdScale;
    t.highDeficiency = 20 * thresholdScale;
    t.difference1 = t.excess + t.deficiency;
    t.difference2 = t.highExcess + t.highDeficiency;
    return t;
}

Thresholds Thresholds::forEnergyAverage(double energyAverage) { return fromScale(thresholdScaleFor(energyAverage)); }

// Linear in the average: an average of 10 gives 0.6625, and 50 gives 40*0.0084375 + 0.6625 = 1.0.
double thresholdScaleFor(double energyAverage) { return (energyAverage - 10) * 0.0084375 + 0.6625; }

double energyAverageOf(const std::array<double, kPointCount>& values)
{
    double sum = 0;
    for (double value : values) sum += value;
    return sum / kPointCount;
}

EnergyRange normalEnergyRange(bool isMale)
{
    // State 0 is the row after the three "below" bounds of -3, -2 and -1.
    const StateBounds& bounds = isMale ? kBodyEnergyMale : kBodyEnergyFemale;
    // For men this is 30 to 65, the lower bounds of states -1 and 1.
    return {bounds[2], bounds[3]};
}

int Thresholds::classify5(double u) const
{
    // The limits are exclusive upward: with a scale of 1, a deviation of 11.5 already gives 1, 25
    // gives 2 and -15 gives -1.
    if (u >= 0) return u < excess ? 0 : u < highExcess ? 1 : 2;
    const double a = -u;
    return a < deficiency ? 0 : a < highDeficiency ? -1 : -2;
}

int Thresholds::classify7(double u) const
{
    // Adds a third step at highExcess + excess: with a scale of 1, 30 gives 2 and 33 gives 3
    // because 33 ≥ 32.5.
    if (u >= 0) return u < excess ? 0 : u < highExcess ? 1 : u < highExcess + excess ? 2 : 3;
    const double a = -u;
    return a < deficiency ? 0 : a < highDeficiency ? -1 : a < highDeficiency + deficiency ? -2 : -3;
}

int Thresholds::classifyDiff(double u) const
{
    // Differences between two sides or partners use the summed limits: with a scale of 1, 30 gives
    // 1 and 45 gives 2.
    if (u >= 0) return u < difference1 ? 0 : u < difference2 ? 1 : 2;
    const double a = -u;
    return a < difference1 ? 0 : a < difference2 ? -1 : -2;
}

int AnalysisResult::stateValue(int stateKey) const
{
    switch (stateKey) {
    case BodyEnergyKey: return bodyEnergyState;
    case MentalStressKey: return mentalState;
    case MusculoskeletalKey: return musculoskeletalState;
    case MetabolismKey: return metabolismState;
    case AutonomicKey: return autonomicState;
    // Any unknown key reads as state 0.
    default: return 0;
    }
}

double clampIntegratedIndex(double index)
{
    // Values above 100 become 99 and values below 5 become 5; exactly 100 is kept.
    if (index > 100) return 99;
    if (index < 5) return 5;
    return index;
}

double pointScoreFromRaw(double s)
{
    // Adding 0.5 before rounding half to even makes s = 92 give 92.5, which rounds to 92 and gives
    // 9.2, while 93 gives 94 and 9.4; scores below 1.0 are raised to 1.0.
    const double score = double(roundHalfEven(s + 0.5)) / 10;
    return score < 1.0 ? 1.0 : score;
}

const std::array<CoupledPair, kPairCount>& coupledPairs() { return kPairs; }

bool isYinMeridian(int meridian)
{
    return meridian == LU || meridian == PC || meridian == HT || meridian == SP || meridian == LR || meridian == KI;
}

int coupledMeridian(int meridian) { return kCoupled[meridian - 1]; }

AnalysisResult computeAnalysis(const AnalysisRecord& record,
                               const std::array<double, kMeridianCount>& compensationFactors)
{
    AnalysisResult r;

    // 1. Averages and compensation.
    double qualitySum = 0;
    for (double quality : record.quality) qualitySum += quality;
    r.energyAverage = energyAverageOf(record.values);
    // The quality average always divides by 24.
    r.qualityAverage = qualitySum / 24;
    for (int x = 0; x < kPointCount; ++x) {
        // Each point takes the factor of its own meridian; meridianOfPoint is 1-based, hence the -
        // 1.
        r.compensated[x] = record.values[x] * compensationFactors[meridianOfPoint(x + 1) - 1];
        r.deviation[x] = r.compensated[x] - r.energyAverage;
    }
    // energyLow is set when the average is at or below 12.
    r.energyLow = r.energyAverage <= 12;

    // 2. Threshold scale.
    r.thresholdScale = thresholdScaleFor(r.energyAverage);
    r.thresholds = Thresholds::fromScale(r.thresholdScale);
    const Thresholds& t = r.thresholds;

    // 4. Point levels.
    for (int x = 0; x < kPointCount; ++x) r.pointLevel[x] = t.classify7(r.deviation[x]);

    // 5. Triples and group means.
    for (int k = 0; k < kTripleCount; ++k)
        r.tripleMean[k] = (r.compensated[3 * k] + r.compensated[3 * k + 1] + r.compensated[3 * k + 2]) / 3;
    // Triple k holds points 3k to 3k+2. Even triples form yinMean and odd ones yangMean; 0 to 3
    // form upperMean and 4 to 7 lowerMean; 0, 1, 4 and 5 form leftMean and the rest rightMean.
    const auto& T = r.tripleMean;
    r.yinMean = (T[0] + T[2] + T[4] + T[6]) / 4;
    r.yangMean = (T[1] + T[3] + T[5] + T[7]) / 4;
    r.upperMean = (T[0] + T[1] + T[2] + T[3]) / 4;
    r.lowerMean = (T[4] + T[5] + T[6] + T[7]) / 4;
    r.leftMean = (T[0] + T[1] + T[4] + T[5]) / 4;
    r.rightMean = (T[2] + T[3] + T[6] + T[7]) / 4;
    // Starting from the first triple rather than from fixed bounds (200 and 0) keeps the
    // extremes true when every triple lies above 200 uA or below 0.
    r.tripleMin = T[0];
    r.tripleMax = T[0];
    for (double mean : T) {
        if (mean < r.tripleMin) r.tripleMin = mean;
        if (mean > r.tripleMax) r.tripleMax = mean;
    }

    // 6. Coupled pairs per side.
    for (int f = 0; f < kPairCount; ++f) {
        const double a = r.compensated[kPairs[f].yinPoint - 1];
        const double b = r.compensated[kPairs[f].yangPoint - 1];
        r.pairMean[f] = (a + b) / 2;
        // pairLevel compares the pair's mean with the average, and coupleLevel classifies the yin
        // value minus the yang value.
        r.pairLevel[f] = t.classify5(r.pairMean[f] - r.energyAverage);
        r.coupleLevel[f] = t.classifyDiff(a - b);
    }

    // 7. Meridians, and their two-sided means for the elements.
    std::array<double, kMeridianCount> meridianMean{};
    for (int m = 1; m <= kMeridianCount; ++m) {
        const double p = r.compensated[leftPoint(m) - 1];
        const double q = r.compensated[rightPoint(m) - 1];
        // meridianMean is local and feeds only the five-element table below.
        meridianMean[m - 1] = (p + q) / 2;
        r.meridianLevel[m - 1] = t.classify7(meridianMean[m - 1] - r.energyAverage);
        r.sideLevel[m - 1] = t.classifyDiff(p - q);
    }

    // 8. Five elements table.
    for (int row = 0; row < int(kElementMeridians.size()); ++row) {
        auto& cells = r.elementTable[row];
        cells[1] = meridianMean[kElementMeridians[row].yin - 1];
        cells[2] = meridianMean[kElementMeridians[row].yang - 1];
        cells[0] = (cells[1] + cells[2]) / 2;
    }
    auto& fire = r.elementTable[6];
    fire[1] = (meridianMean[HT - 1] + meridianMean[PC - 1]) / 2;
    fire[2] = (meridianMean[SI - 1] + meridianMean[TE - 1]) / 2;
    // The combined fire row averages HT and PC for yin and SI and TE for yang; its total is the
    // mean of the totals of rows 1 and 2.
    fire[0] = (r.elementTable[1][0] + r.elementTable[2][0]) / 2;
    for (int row = 0; row < kElementRows; ++row)
        for (int c = 0; c < kElementColumns; ++c)
            r.elementLevel[row][c] = t.classify5(r.elementTable[row][c] - r.energyAverage);

    // 9. State values.
    r.bodyEnergyState = stateFrom(r.energyAverage, record.isMale ? kBodyEnergyMale : kBodyEnergyFemale);
    // States come from ratios: upper/lower, left/right and yin/yang means, and for the autonomic
    // state the largest triple mean over the smallest.
    r.mentalState = stateFrom(r.upperMean / r.lowerMean, record.isMale ? kMentalMale : kMentalFemale);
    r.musculoskeletalState = stateFrom(r.leftMean / r.rightMean, kMusculoskeletal);
    r.metabolismState = stateFrom(r.yinMean / r.yangMean, kMetabolism);
    r.autonomicState = autonomicFrom(r.tripleMax / r.tripleMin);

    // 10. Integrated Index.
    r.integratedIndex = integratedIndexOf(record, r);

    // 11 and 12. Point scores and the Meridians Index.
    double scoreSum = 0;
    for (int me = 1; me <= kPointCount; ++me) {
        r.pointScore[me - 1] = pointScoreOf(me, r);
        scoreSum += r.pointScore[me - 1];
    }
    // The Meridians Index is the plain mean of the 24 point scores.
    r.meridiansIndex = scoreSum / 24;
    return r;
}

}  // namespace tork
