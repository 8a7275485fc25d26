/*
 * Builds one side of a comparison: the energy comes from the measured values, and the 24 values
 * are compensated by their meridian's factor.
 */
#include "core/analysis/comparison.h"

#include "core/analysis/analysis.h"

namespace tork {

ComparisonData comparisonDataOf(const QString& patientNo, const QString& name, const std::array<double, kPointCount>& measured,
                                bool highPotential, double measuredAt, const std::array<double, kMeridianCount>& factors)
{
    ComparisonData data;
    data.patientNo = patientNo;
    data.name = name;
    data.energy = energyAverageOf(measured);
    // Each point is scaled by the factor of its meridian (factors indexed by meridian number minus
    // 1). The energy was already taken from the uncompensated values above.
    for (int me = 1; me <= kPointCount; ++me) data.values[me - 1] = measured[me - 1] * factors[meridianOfPoint(me) - 1];
    data.highPotential = highPotential;
    data.measuredAt = measuredAt;
    return data;
}

}  // namespace tork
