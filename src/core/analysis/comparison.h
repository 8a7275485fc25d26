#pragma once
// One side of a comparison of two measurements: whose and when it is, its 24 values
// compensated with the meridians' factors, and its energy (the mean of the values as measured).

#include "core/app/meridians.h"

#include <QString>
#include <array>

namespace tork {

struct ComparisonData {
    QString patientNo;
    QString name;
    std::array<double, kPointCount> values{};  // compensated, by ME number (index 0 = ME1)
    double energy = 0;                          // mean of the 24 values before compensation
    bool highPotential = false;
    double measuredAt = 0;                      // day count; 0 = none
};

// A measurement of MEASURED values (by ME number) as one side of the comparison, compensated
// with FACTORS (by meridian number).
ComparisonData comparisonDataOf(const QString& patientNo, const QString& name, const std::array<double, kPointCount>& measured,
                                bool highPotential, double measuredAt, const std::array<double, kMeridianCount>& factors);

}  // namespace tork
