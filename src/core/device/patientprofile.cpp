/*
 * Builds virtual-patient profiles from JSON objects and from files or a folder of them. A valid
 * profile has a non-empty name and exactly 24 currents in microamps, one per ME number, each from
 * 0 to 250. It may also give noise and drift, which otherwise keep their defaults. A profile that
 * breaks any rule is rejected as a whole with a translated message; a folder load keeps the valid
 * profiles and collects one message for each file that failed.
 */
#include "core/device/patientprofile.h"

#include "core/app/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace tork {
namespace {

// The instrument reads up to 4095 counts: about 205 uA at its usual full scale of 4000.
constexpr double kMaxMicroamps = 250;

// The bounds are inclusive. A key that is present but null, a string or out of range fails, and
// the message names the key and its range.
bool readNumber(const QJsonObject& object, const QString& key, double low, double high, double* value, QString* error)
{
    const QJsonValue v = object.value(key);
    if (v.isUndefined()) return true;  // optional, keeps its default
    if (!v.isDouble() || !std::isfinite(v.toDouble()) || v.toDouble() < low || v.toDouble() > high) {
        *error = QCoreApplication::translate("tork::Device", "\"%1\" must be a number from %2 to %3").arg(key).arg(low).arg(high);
        return false;
    }
    *value = v.toDouble();
    return true;
}

}  // namespace

// Every ME number gets the same current, and noise and drift keep the struct's defaults.
PatientProfile PatientProfile::even(double microamps, const QString& name)
{
    PatientProfile profile;
    profile.name = name;
    profile.microamps.fill(microamps);
    return profile;
}

std::optional<PatientProfile> parsePatientProfile(const QByteArray& json, QString* error)
{
    QString ignored;
    // When the caller passes no error pointer, messages go to a local string, so the checks below
    // can always write a message.
    QString& message = error ? *error : ignored;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        message = QCoreApplication::translate("tork::Device", "not JSON: %1 at offset %2").arg(parseError.errorString()).arg(parseError.offset);
        return std::nullopt;
    }
    if (!document.isObject()) {
        message = QCoreApplication::translate("tork::Device", "a profile is a JSON object");
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    PatientProfile profile;
    // A missing or non-string name converts to empty, as does one made only of blanks, and is
    // rejected just below.
    profile.name = object.value(QStringLiteral("name")).toString().trimmed();
    if (profile.name.isEmpty()) {
        message = QCoreApplication::translate("tork::Device", "\"name\" is missing or empty");
        return std::nullopt;
    }
    // A missing or non-array value converts to an empty array, which the count check then rejects.
    const QJsonArray currents = object.value(QStringLiteral("microamps")).toArray();
    if (currents.size() != 24) {
        message = QCoreApplication::translate("tork::Device", "\"microamps\" must list 24 currents, one per ME number");
        return std::nullopt;
    }
    // Index i holds ME number i + 1, which is why the message counts currents from 1.
    for (int i = 0; i < 24; ++i) {
        const QJsonValue v = currents.at(i);
        if (!v.isDouble() || !std::isfinite(v.toDouble()) || v.toDouble() < 0 || v.toDouble() > kMaxMicroamps) {
            message = QCoreApplication::translate("tork::Device", "current %1 of \"microamps\" must be a number from 0 to %2").arg(i + 1).arg(kMaxMicroamps);
            return std::nullopt;
        }
        profile.microamps[i] = v.toDouble();
    }
    // Noise may range from 0 to 500 counts and drift from -500 to 500 counts per second.
    if (!readNumber(object, QStringLiteral("noiseCounts"), 0, 500, &profile.noiseCounts, &message)) return std::nullopt;
    if (!readNumber(object, QStringLiteral("driftCountsPerSecond"), -500, 500, &profile.driftCountsPerSecond, &message))
        return std::nullopt;
    return profile;
}

std::optional<PatientProfile> loadPatientProfile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QString message;
    // Only the first 64 KiB of the file are read, and nothing past that point is parsed.
    auto profile = parsePatientProfile(file.read(64 * 1024), &message);
    // A parse error is prefixed with the file name only, while an open failure above carries the
    // whole path.
    if (!profile && error) *error = QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), message);
    return profile;
}

std::vector<PatientProfile> loadPatientProfiles(const QString& folder, QStringList* errors)
{
    std::vector<PatientProfile> profiles;
    const QDir dir(folder);
    // Only regular *.json files are taken, sorted by name, so the profiles come back in file-name
    // order. A failing file is skipped and does not stop the rest.
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QString error;
        if (auto profile = loadPatientProfile(dir.filePath(name), &error))
            profiles.push_back(*profile);
        else if (errors)
            errors->append(error);
    }
    return profiles;
}

QString deliveredProfilesPath() { return deliveredDataPath() + QStringLiteral("/profiles"); }

}  // namespace tork
