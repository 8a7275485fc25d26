/*
 * Keeps the two known instrument models in one function-local static table and looks them up by id
 * or by exact hardware-version text. A version with no match is treated as the
 * software-calibration model.
 */
#include "core/device/instrumentmodels.h"

namespace tork {

const std::array<InstrumentModel, 2>& instrumentModels()
{
    static const std::array<InstrumentModel, 2> models{{
        {InstrumentModelId::RegisterCalibration, "Register calibration", "TORK6-20051706-A02", true, true},
        {InstrumentModelId::SoftwareCalibration, "Software calibration", "TORK6-20040512-A01", false, false},
    }};
    return models;
}

const InstrumentModel& instrumentModel(InstrumentModelId id)
{
    for (const InstrumentModel& model : instrumentModels())
        if (model.id == id) return model;
    // This is reached only for an id that is missing from the table. It returns the last entry,
    // which in the table as it stands is the software-calibration model.
    return instrumentModels().back();
}

const InstrumentModel* findInstrumentModel(const QString& hardwareVersion)
{
    for (const InstrumentModel& model : instrumentModels())
        if (hardwareVersion == QLatin1String(model.hardwareVersion)) return &model;
    return nullptr;
}

const InstrumentModel& modelForVersion(const QString& hardwareVersion)
{
    const InstrumentModel* known = findInstrumentModel(hardwareVersion);
    return known ? *known : instrumentModel(InstrumentModelId::SoftwareCalibration);
}

}  // namespace tork
