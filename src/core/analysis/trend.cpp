/*
 * Turns a patient's stored measurements into trend points. Each analysable measurement is combined
 * with the patient's details and run through computeAnalysis with the given compensation factors.
 * The result is reduced to its averages, its indices and five state values, and the points are
 * then ordered by time.
 */
#include "core/analysis/trend.h"

#include "core/analysis/storedmeasurement.h"

#include <algorithm>

namespace tork {

std::vector<TrendPoint> patientTrend(const std::vector<MeasurementRecord>& measurements, const PatientRecord& patient,
                                     const std::array<double, kMeridianCount>& compensationFactors)
{
    std::vector<TrendPoint> trend;
    trend.reserve(measurements.size());
    for (const MeasurementRecord& measurement : measurements) {
        // PATIENT converts to the optional row, so gender and birth date come from it while the
        // patient number stays the measurement's.
        const AnalysisRecord record = analysisRecordOf(measurement, patient);
        if (!record.isAnalysable()) continue;
        const AnalysisResult result = computeAnalysis(record, compensationFactors);
        TrendPoint point;
        point.measurementKey = measurement.key;
        point.measuredAt = measurement.dateTime;
        point.energyAverage = result.energyAverage;
        point.integratedIndex = result.integratedIndex;
        point.meridiansIndex = result.meridiansIndex;
        for (std::size_t i = 0; i < kTrendStates.size(); ++i) point.states[i] = result.stateValue(kTrendStates[i]);
        trend.push_back(point);
    }
    // Points with the same time are ordered by ascending measurement key.
    std::stable_sort(trend.begin(), trend.end(), [](const TrendPoint& a, const TrendPoint& b) {
        return a.measuredAt != b.measuredAt ? a.measuredAt < b.measuredAt : a.measurementKey < b.measurementKey;
    });
    return trend;
}

}  // namespace tork
