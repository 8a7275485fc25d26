#pragma once
// A patient's trend over time: each of his finished measurements analysed as the analysis
// window analyses it (his gender and birth date, the compensation factors in force), oldest
// first. The analysis is pure and allocates nothing, so hundreds of measurements take well
// under a millisecond.

#include "core/analysis/analysis.h"
#include "core/records/patients.h"

#include <array>
#include <vector>

namespace tork {

// The five states of the trend, in their order: body energy, mental, musculoskeletal,
// metabolism, autonomic.
inline constexpr std::array<int, 5> kTrendStates{BodyEnergyKey, MentalStressKey, MusculoskeletalKey, MetabolismKey, AutonomicKey};

struct TrendPoint {
    qint64 measurementKey = 0;
    double measuredAt = 0;
    double energyAverage = 0;
    double integratedIndex = 0;
    double meridiansIndex = 0;
    std::array<int, kTrendStates.size()> states{};  // in the order of kTrendStates
};

// The finished measurements (all 24 values above 0) among MEASUREMENTS of PATIENT, oldest
// first (measurements of the same time in the order they were stored).
std::vector<TrendPoint> patientTrend(const std::vector<MeasurementRecord>& measurements, const PatientRecord& patient,
                                     const std::array<double, kMeridianCount>& compensationFactors);

}  // namespace tork
