#pragma once
// The instrument models the program knows, in one table: what each reports as its hardware
// version and what it can do. The link finds the model of the instrument it claims here, the
// measuring run and the calibration ask the model, and the simulated instrument plays one.

#include <QString>
#include <array>

namespace tork {

enum class InstrumentModelId { RegisterCalibration, SoftwareCalibration };

struct InstrumentModel {
    InstrumentModelId id;
    const char* name;             // as the simulator panel and the device probe name it
    const char* hardwareVersion;  // indexed string 3 of the instrument
    bool holdsFullScaleCounts;    // registers $09..$0C hold the full-scale counts of both potentials
    bool takesGainCommand;        // "G00" steers its gain: it is calibrated inside the instrument
};

const std::array<InstrumentModel, 2>& instrumentModels();
const InstrumentModel& instrumentModel(InstrumentModelId id);

// The model that reports HARDWAREVERSION, or nullptr for a version the program does not know.
const InstrumentModel* findInstrumentModel(const QString& hardwareVersion);

// The model the program works with for HARDWAREVERSION: an unknown version is taken as the
// software-calibrated model, which keeps its full-scale counts in the settings.
const InstrumentModel& modelForVersion(const QString& hardwareVersion);

}  // namespace tork
