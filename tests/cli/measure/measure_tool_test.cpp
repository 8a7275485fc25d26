/*
 * Tests the "measure" command in simulated mode, driven by JSON profiles written into a temporary
 * program folder. Each profile gives currents for the 24 points, zero noise and a drift per
 * second. measure() runs the tool, hands back the exit status and standard error through optional
 * pointers, and returns the JSON object printed on standard output. The cases check a run's
 * values, compensation and quality, refused arguments, and runs that never make contact.
 */
#include "core/app/meridians.h"
#include "core/app/settings.h"
#include "support/compensationfactors.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using tork::test::runTool;
using tork::test::TempProgramFolder;

namespace {

// A profile of these currents and drift, without noise.
QString writeProfile(const TempProgramFolder& folder, const QString& name, const QJsonArray& microamps, double drift)
{
    // noiseCounts is fixed at 0 so that readings come out exact and the 1e-9 tolerances below can
    // hold; only the drift varies between profiles.
    const QJsonObject profile{{"name", name}, {"microamps", microamps}, {"noiseCounts", 0}, {"driftCountsPerSecond", drift}};
    const QString path = folder.file(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(profile).toJson());
    return path;
}

// ME k reads 30 + 2k microamperes without noise, so every value is exact.
QString writeProfile(const TempProgramFolder& folder)
{
    QJsonArray microamps;
    // ME1 reads 32 and ME24 reads 78, so a value landing on the wrong point shows up at once.
    for (int me = 1; me <= 24; ++me) microamps.append(30 + 2 * me);
    return writeProfile(folder, "steps.json", microamps, 0);
}

// Either pointer may be null, in which case that result is dropped. The returned object is empty
// when standard output holds no JSON object.
QJsonObject measure(const QStringList& args, int* status = nullptr, QString* error = nullptr)
{
    QString out, err;
    const int code = runTool(QStringList{"measure"} + args, &out, &err);
    if (status) *status = code;
    if (error) *error = err;
    return QJsonDocument::fromJson(out.toUtf8()).object();
}

// Before each run, a fresh settings file is written holding only FactorMode. Under factorMode 1
// the compensated values must equal the measured ones. Otherwise each point is multiplied by the
// built-in factor of its meridian. With --high, ME1 is expected at 32 × 1.2 = 38.4.
TEST(MeasureTool, SimulatedRunPrintsTheMeasurement)
{
    TempProgramFolder folder;
    const QString profile = writeProfile(folder);
    struct Case {
        QStringList extra;
        int factorMode;
        double potentialFactor;  // the skin draws more at high potential
    };
    const std::vector<Case> cases{{{}, 0, 1.0}, {{"--high"}, 0, 1.2}, {{"--channel", "2"}, 1, 1.0}};
    for (const Case& c : cases) {
        tork::Settings settings;
        settings.setInt(tork::SettingLine::FactorMode, c.factorMode);
        // save() reports success with an empty string, and any text is the failure shown by the
        // assertion.
        ASSERT_EQ(settings.save(folder.file("KaDefE6c.ini")), QString());
        int status = -1;
        QString err;
        const QJsonObject json =
            measure(QStringList{"--simulate", "--profile", profile, "--program-folder", folder.path()} + c.extra, &status, &err);
        ASSERT_EQ(status, 0) << err.toStdString();
        const QJsonArray values = json["values"].toArray();
        const QJsonArray compensated = json["compensated"].toArray();
        const QJsonArray quality = json["quality"].toArray();
        ASSERT_EQ(values.size(), 24);
        ASSERT_EQ(compensated.size(), 24);
        ASSERT_EQ(quality.size(), 24);
        for (int me = 1; me <= 24; ++me) {
            const double expected = (30 + 2 * me) * c.potentialFactor;
            EXPECT_NEAR(values[me - 1].toDouble(), expected, 1e-9) << "ME" << me;
            // meridianOfPoint counts meridians from 1, hence the -1 to index the factor table.
            const double factor = c.factorMode == 1 ? 1.0 : tork::test::kBuiltInFactors[tork::meridianOfPoint(me) - 1];
            EXPECT_NEAR(compensated[me - 1].toDouble(), expected * factor, 1e-9) << "ME" << me;
            // With no noise and no drift, every point's quality is expected at exactly 100.
            EXPECT_DOUBLE_EQ(quality[me - 1].toDouble(), 100.0);
        }
        // Only a lower bound is checked for measuredAt, not an exact value.
        EXPECT_GT(json["measuredAt"].toDouble(), 40000.0);
        EXPECT_EQ(json["highPotential"].toBool(), c.extra.contains("--high"));
    }
}

// Mistakes on the command line exit with 2, while a profile file that cannot be read exits with 1
// and names the file. In either case nothing is printed on standard output.
TEST(MeasureTool, BadArgumentsAreRefusedWithAMessage)
{
    TempProgramFolder folder;
    const QString profile = writeProfile(folder);
    struct Case {
        QStringList args;
        int status;
        const char* message;
    };
    const std::vector<Case> cases{
        {{"--simulate"}, 2, "--simulate needs --profile"},
        {{"--profile", profile}, 2, "add --simulate"},
        {{"--simulate", "--profile", profile, "--channel", "9"}, 2, "is not a channel"},
        {{"--simulate", "--profile", folder.file("missing.json")}, 1, "missing.json"},
        {{"--simulate", "--profile", profile, "extra"}, 2, "no further words"},
    };
    for (const Case& c : cases) {
        int status = -1;
        QString err;
        const QJsonObject json = measure(c.args + QStringList{"--program-folder", folder.path()}, &status, &err);
        EXPECT_EQ(status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
        EXPECT_TRUE(json.isEmpty());
    }
}

// A probe that can never make steady contact ends the run with a message instead of waiting
// for ever: currents at the contact threshold, and a reading that drifts away.
TEST(MeasureTool, ARunWithoutContactEndsWithAMessage)
{
    // One profile holds every point at 1.0 µA with no drift; the other starts at 60 µA and drifts
    // by -500 counts per second.
    TempProgramFolder folder;
    QJsonArray atThreshold, drifting;
    for (int me = 1; me <= 24; ++me) {
        atThreshold.append(1.0);
        drifting.append(60.0);
    }
    const struct {
        const char* name;
        QString profile;
    } cases[] = {{"currents of 1 uA", writeProfile(folder, "weak.json", atThreshold, 0)},
                 {"a strong drift down", writeProfile(folder, "drift.json", drifting, -500)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int status = -1;
        QString err;
        const QJsonObject json = measure({"--simulate", "--profile", c.profile, "--program-folder", folder.path()}, &status, &err);
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(err.contains("no point was completed within 120 s (virtual time)")) << err.toStdString();
        // The run gives up at the first point, so the message names ME1.
        EXPECT_TRUE(err.contains("at ME1")) << err.toStdString();
        EXPECT_TRUE(json.isEmpty());
    }
}

}  // namespace
