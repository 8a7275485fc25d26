/*
 * Keeps the program-wide settings and the meridian tables derived from them in step: each path
 * that loads, saves or updates the settings ends in rebuildTables, except a failed load or update.
 * The settings file is always reached through the folder's settingsFilePath.
 */
#include "core/app/programstate.h"

#include <QFileInfo>

namespace tork {

ProgramState::ProgramState(const ProgramFolder& folder) : folder(folder) {}

SettingsLoadResult ProgramState::loadOrCreateSettings()
{
    const QString path = folder.settingsFilePath();
    if (QFileInfo::exists(path)) {
        const SettingsLoadResult result = settings.load(path);
        // A failed load returns without rebuilding, yet the lines before the bad one already hold
        // the file's values.
        if (result.ok) rebuildTables();
        return result;
    }
    settings = Settings::defaults();
    const QString error = saveSettings();
    if (!error.isEmpty()) return {false, 0, error};
    return {};
}

QString ProgramState::saveSettings()
{
    const QString path = folder.settingsFilePath();
    const SettingsFileLock lock(path);
    // A lock error skips the save, but the tables are still rebuilt from the in-memory settings.
    const QString error = lock.error().isEmpty() ? settings.save(path) : lock.error();
    rebuildTables();
    return error;
}

QString ProgramState::updateSettings(const std::function<QString(Settings&)>& change)
{
    Settings written;
    if (QString e = updateSettingsFile(folder.settingsFilePath(), change, &written); !e.isEmpty()) return e;
    settings = written;
    rebuildTables();
    return {};
}

void ProgramState::rebuildTables()
{
    tables.rebuild(settings.intValue(SettingLine::OrderMode), settings.customOrder(),
                   settings.intValue(SettingLine::FactorMode), settings.customFactors());
}

void ProgramState::clearCurrentPatient()
{
    patient = CurrentPatient();
    measurementDateTime = 0;
    measurementMemo.clear();
    analysedPointsCounter = 0;
}

}  // namespace tork
