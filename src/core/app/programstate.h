#pragma once
// Program-wide state: owned by the main window, read and written by every function window.

#include "core/app/meridians.h"
#include "core/app/programfolder.h"
#include "core/app/settings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace tork {

struct CurrentPatient {
    QString number;
    QString name;
    bool isMale = true;
    double birthDate = 0;  // day count, 0 = none
    QString address;
    QString telephone;
};

class ProgramState {
public:
    explicit ProgramState(const ProgramFolder& folder = ProgramFolder());

    // Loads the settings file when it exists (rebuilding the derived tables on success);
    // otherwise takes the new values and saves them at once.
    SettingsLoadResult loadOrCreateSettings();
    // Saves (holding the settings file's lock) and rebuilds the derived tables; returns an
    // error text or empty.
    [[nodiscard]] QString saveSettings();
    // Changes the settings file line by line as it stands now (lines another program wrote
    // meanwhile stay), takes the result as the settings and rebuilds the derived tables.
    [[nodiscard]] QString updateSettings(const std::function<QString(Settings&)>& change);
    void rebuildTables();

    ProgramFolder folder;
    Settings settings;
    MeridianTables tables;

    bool online = false;
    bool firstActivationPending = true;
    bool highPotential = false;
    int currentMeasurementKey = 0;
    std::array<int, 7> chartChoices{1, 1, 1, 1, 1, 1, 1};
    CurrentPatient patient;
    double measurementDateTime = 0;
    QStringList measurementMemo;
    int patientSortColumn = 1;
    int analysedPointsCounter = 0;
    // When the last calibration of this run failed its acceptance; null after one that passed.
    QDateTime lastCalibrationFailed;
    // Where the last CSV export of this run went; the next one starts there.
    QString lastCsvExportFolder;

    // Back to the values of a fresh start: no patient, no measurement time, empty memo.
    void clearCurrentPatient();
};

}  // namespace tork
