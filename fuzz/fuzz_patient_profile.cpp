// A virtual patient of the simulated instrument, read from a profile file.

#include "core/device/patientprofile.h"
#include "fuzzsupport.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tork;
    QString error;
    const std::optional<PatientProfile> profile = parsePatientProfile(fuzz::bytesOf(data, size), &error);
    if (!profile) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    for (double current : profile->microamps) FUZZ_CHECK(std::isfinite(current));
    FUZZ_CHECK(std::isfinite(profile->noiseCounts));
    FUZZ_CHECK(std::isfinite(profile->driftCountsPerSecond));
    return 0;
}
