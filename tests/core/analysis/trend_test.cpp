// A patient's trend and the two sides of a comparison: the figures of hand-worked
// measurements, the finished ones only, in time order, with the patient's gender and age; the
// thresholds of an energy average and the normal band of the energy.

#include "core/analysis/comparison.h"
#include "core/analysis/trend.h"
#include "records.h"

#include <gtest/gtest.h>

namespace tork {
namespace {

using test::kUnitFactors;

MeasurementRecord measurementOf(qint64 key, double at, double value, std::initializer_list<std::pair<int, double>> points = {})
{
    MeasurementRecord m;
    m.key = key;
    m.patientNumber = QStringLiteral("T-1");
    m.dateTime = at;
    m.values.fill(value);
    for (const auto& [me, v] : points) m.values[me - 1] = v;
    return m;
}

PatientRecord patientOf(bool male, double birthDate)
{
    PatientRecord p;
    p.number = QStringLiteral("T-1");
    p.male = male;
    p.birthDate = birthDate;
    return p;
}

TEST(PatientTrend, FinishedMeasurementsOldestFirstWithTheirFigures)
{
    const double birth = 46000.25 - 35 * 365;
    // Newest first, as the records list them; the middle one is unfinished (ME5 at 0).
    const std::vector<MeasurementRecord> stored{measurementOf(7, 46000.25, 50), measurementOf(6, 45995.5, 40, {{5, 0}}),
                                                measurementOf(5, 45990.25, 20)};
    const std::vector<TrendPoint> trend = patientTrend(stored, patientOf(true, birth), kUnitFactors);

    ASSERT_EQ(trend.size(), 2u);
    EXPECT_EQ(trend[0].measurementKey, 5);
    EXPECT_EQ(trend[0].measuredAt, 45990.25);
    EXPECT_EQ(trend[1].measurementKey, 7);

    // All 50 for a man of 35: expected energy 63, d = (50 - 63) / 63 x 100 x 0.3; no level penalty.
    EXPECT_EQ(trend[1].energyAverage, 50);
    EXPECT_NEAR(trend[1].integratedIndex, 90 - 1300.0 / 63 * 0.3, 1e-12);
    EXPECT_EQ(trend[1].meridiansIndex, 10);
    EXPECT_EQ(trend[1].states, (std::array<int, 5>{0, 0, 0, 0, 0}));

    // All 20, ten days younger (still 63 expected): the low-energy gain 0.3 on top; body energy -2.
    EXPECT_EQ(trend[0].energyAverage, 20);
    EXPECT_NEAR(trend[0].integratedIndex, 90 - 4300.0 / 63 * 0.3 * 1.3, 1e-12);
    EXPECT_EQ(trend[0].meridiansIndex, 10);
    EXPECT_EQ(trend[0].states, (std::array<int, 5>{-2, 0, 0, 0, 0}));
}

TEST(PatientTrend, GenderOfThePatientAndOrderOfSimultaneousMeasurements)
{
    // An average of 26 is body energy -2 for a man and -1 for a woman.
    const std::vector<MeasurementRecord> stored{measurementOf(4, 46000.5, 26), measurementOf(9, 46000.5, 26),
                                                measurementOf(2, 46000.5, 26)};
    for (const auto& [male, state] : {std::pair{true, -2}, std::pair{false, -1}}) {
        const std::vector<TrendPoint> trend = patientTrend(stored, patientOf(male, 0), kUnitFactors);
        ASSERT_EQ(trend.size(), 3u);
        EXPECT_EQ(trend[0].measurementKey, 2);
        EXPECT_EQ(trend[1].measurementKey, 4);
        EXPECT_EQ(trend[2].measurementKey, 9);
        for (const TrendPoint& p : trend) EXPECT_EQ(p.states[0], state) << (male ? "male" : "female");
    }
    EXPECT_TRUE(patientTrend({measurementOf(1, 46000, 0)}, patientOf(true, 0), kUnitFactors).empty());
}

TEST(ComparisonSide, EnergyBeforeCompensationAndValuesAfterIt)
{
    std::array<double, kPointCount> measured{};
    measured.fill(40);
    measured[0] = 60;  // ME1, LU left
    std::array<double, kMeridianCount> factors = kUnitFactors;
    factors[LU - 1] = 1.5;
    const ComparisonData data = comparisonDataOf(QStringLiteral("C-2"), QStringLiteral("Cora"), measured, true, 46001.5, factors);
    EXPECT_EQ(data.patientNo, "C-2");
    EXPECT_EQ(data.name, "Cora");
    EXPECT_DOUBLE_EQ(data.energy, (60 + 23 * 40) / 24.0);
    EXPECT_DOUBLE_EQ(data.values[0], 90);   // ME1
    EXPECT_DOUBLE_EQ(data.values[6], 60);   // ME7, LU right
    EXPECT_DOUBLE_EQ(data.values[1], 40);   // ME2, PC
    EXPECT_TRUE(data.highPotential);
    EXPECT_EQ(data.measuredAt, 46001.5);
}

TEST(EnergyThresholds, OfAnAverageAndTheNormalBand)
{
    const Thresholds fifty = Thresholds::forEnergyAverage(50);
    EXPECT_DOUBLE_EQ(fifty.excess, 11.5);
    EXPECT_DOUBLE_EQ(fifty.highExcess, 21);
    EXPECT_DOUBLE_EQ(fifty.deficiency, 10.5);
    EXPECT_DOUBLE_EQ(fifty.highDeficiency, 20);
    // An average of 0 scales by (0 - 10) x 0.0084375 + 0.6625 = 0.578125.
    const Thresholds zero = Thresholds::forEnergyAverage(0);
    EXPECT_DOUBLE_EQ(zero.excess, 11.5 * 0.578125);
    EXPECT_DOUBLE_EQ(zero.highDeficiency, 20 * 0.578125);

    EXPECT_EQ(normalEnergyRange(true).low, 30);
    EXPECT_EQ(normalEnergyRange(true).high, 65);
    EXPECT_EQ(normalEnergyRange(false).low, 28);
    EXPECT_EQ(normalEnergyRange(false).high, 62);
}

}  // namespace
}  // namespace tork
