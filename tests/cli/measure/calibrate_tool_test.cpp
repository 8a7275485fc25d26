/*
 * Tests the tool's "calibrate" command in simulated mode, giving each case a fresh temporary
 * program folder. calibrate() runs the tool with the calibrate command, --simulate and
 * --program-folder ahead of the case's arguments. It captures the exit status, standard error and
 * the JSON object printed on standard output. stored() then loads the settings file that the run
 * left in the folder. The cases cover passing software and register calibrations, failures that
 * exit with 1, references that never give contact, and command lines refused with 2.
 */
#include "core/app/settings.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

using tork::test::runTool;
using tork::test::TempProgramFolder;

namespace {

// The result of one run. json stays an empty object when standard output is not a JSON object, so
// lookups such as json["passed"].toBool() read as false rather than failing.
struct Calibration {
    int status = -1;
    QString error;
    QJsonObject json;
};

Calibration calibrate(const TempProgramFolder& folder, const QStringList& args)
{
    Calibration result;
    QString out;
    // The fixed words come before the case's own, so every run here is simulated and uses the
    // temporary folder.
    result.status = runTool(QStringList{"calibrate", "--simulate", "--program-folder", folder.path()} + args, &out, &result.error);
    result.json = QJsonDocument::fromJson(out.toUtf8()).object();
    return result;
}

tork::Settings stored(const TempProgramFolder& folder)
{
    tork::Settings settings;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void. A failed load is recorded, and the Settings built here come back as they are.
    EXPECT_TRUE(settings.load(folder.file("KaDefE6c.ini")).ok);
    return settings;
}

// The date in the current locale's short format, the form expected both in reported settings line
// "7" and in the stored CalibrationDate.
QString today() { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); }

TEST(CalibrateTool, SimulatedCalibrationsPrintAndStoreTheirResult)
{
    struct Case {
        QStringList args;
        QString kind;
        QJsonObject lines;   // settings lines the command reports (besides the date)
        int normalCount;
    };
    const std::vector<Case> cases{
        {{"--kind", "software", "--reference-counts", "3900"}, "software", {{"1", 3900}, {"2", 3900}}, 3900},
        {{"--kind", "software", "--channel", "electrode", "--reference-counts", "3500"}, "software", {{"3", 3500}, {"4", 3500}}, 3500},
        // The counts stay in the instrument; its gain is steered to the reference.
        {{"--reference-counts", "3900"}, "register", {}, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        TempProgramFolder folder;
        // Unpacks the Calibration fields in declaration order: status, error, json.
        const auto [status, err, json] = calibrate(folder, c.args);
        ASSERT_EQ(status, 0) << err.toStdString();
        EXPECT_TRUE(json["passed"].toBool());
        EXPECT_EQ(json["kind"].toString(), c.kind);
        EXPECT_EQ(json["fullScaleCounts"].toObject()["normal"].toInt(), c.normalCount);
        QJsonObject lines = c.lines;
        lines.insert("7", today());
        EXPECT_EQ(json["settingsLines"].toObject(), lines);

        const tork::Settings settings = stored(folder);
        // Checks lines not reported by the command too, so a calibration must not touch the other
        // channel's lines.
        for (int line = 1; line <= 4; ++line) {
            const QString key = QString::number(line);
            EXPECT_EQ(settings.intValue(line), c.lines.contains(key) ? c.lines[key].toInt() : 4000) << "line " << line;
        }
        EXPECT_EQ(settings.text(tork::SettingLine::CalibrationDate), today());
        if (c.kind == "register") {
            // The simulated instrument's bytes before calibrating; the same four values are
            // expected back unchanged when a register calibration fails.
            EXPECT_EQ(json["calibrationBytes"].toObject()["previous"].toArray(), (QJsonArray{30, 29, 30, 29}));
            // A reference 100 counts low needs the normal gain well above its start.
            EXPECT_GT(json["calibrationBytes"].toObject()["current"].toArray()[1].toInt(), 29);
        }
    }
}

// Every case must exit 1 with "passed" false. completed separates runs that reached a result from
// runs that stopped, and countsStored marks the one case whose counts still reach the settings
// file.
TEST(CalibrateTool, FailedCalibrationsExitWithOne)
{
    struct Case {
        QStringList args;
        bool completed;
        bool countsStored;
        const char* said;  // on standard error
    };
    const std::vector<Case> cases{
        // Below 2800 counts: completed, the low conductivity advice, stored all the same.
        {{"--kind", "software", "--reference-counts", "2500"}, true, true, "Low electric conductivity."},
        // Beyond what the gain can make up for: completed, not passed.
        {{"--reference-counts", "2000"}, true, false, "Low electric conductivity."},
        {{"--kind", "register", "--reference-counts", "2500"}, true, false, "Low electric conductivity."},
        // A phase at or below 1500 counts is a calibration error; the command stops there.
        {{"--kind", "software", "--reference-counts", "1200"}, false, false, "Calibration error! Please try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        TempProgramFolder folder;
        const auto [status, err, json] = calibrate(folder, c.args);
        EXPECT_EQ(status, 1);
        EXPECT_FALSE(json["passed"].toBool());
        EXPECT_EQ(json["completed"].toBool(), c.completed);
        EXPECT_TRUE(err.contains(c.said)) << err.toStdString();
        if (c.countsStored) {
            // Only the software case at 2500 counts writes; that reference value is expected as
            // the stored normal full-scale count.
            EXPECT_EQ(stored(folder).intValue(tork::SettingLine::FullScaleNormal), 2500);
        }
        // A completed register calibration that failed leaves the instrument as it found it.
        if (c.completed && json["kind"].toString() == "register") {
            const QJsonObject bytes = json["calibrationBytes"].toObject();
            EXPECT_EQ(bytes["previous"].toArray(), (QJsonArray{30, 29, 30, 29}));
            EXPECT_EQ(bytes["current"].toArray(), (QJsonArray{30, 29, 30, 29}));
        }
        // A run that did not complete must report no settings lines and must not create the
        // settings file at all.
        if (!c.completed) {
            EXPECT_TRUE(json["settingsLines"].toObject().isEmpty());
            EXPECT_FALSE(QFile::exists(folder.file("KaDefE6c.ini")));
        }
    }
}

// A reference at or about the contact counts never gives steady contact: the command gives up after
// the 120 s (virtual time) a simulated measuring run waits, says why and stores nothing.
TEST(CalibrateTool, AReferenceWithoutContactEndsWithAMessage)
{
    // The message check quotes the last argument as the counts read, so each case must end with
    // the --reference-counts value.
    const std::vector<QStringList> cases{
        {"--reference-counts", "1000"},
        {"--reference-counts", "1002"},   // touched and lost again in every hold
        {"--kind", "software", "--reference-counts", "1000"},
        {"--kind", "software", "--channel", "electrode", "--reference-counts", "0"},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        TempProgramFolder folder;
        const auto [status, err, json] = calibrate(folder, args);
        EXPECT_EQ(status, 1);
        EXPECT_FALSE(json["completed"].toBool());
        EXPECT_FALSE(json["passed"].toBool());
        EXPECT_TRUE(err.contains("no steady contact with the reference within 120 s")) << err.toStdString();
        EXPECT_TRUE(err.contains("reads " + args.constLast() + " counts")) << err.toStdString();
        EXPECT_FALSE(QFile::exists(folder.file("KaDefE6c.ini")));
    }
}

// Calls runTool directly instead of calibrate(), because the first two cases leave out --simulate
// on purpose. One folder serves all cases, and the final check confirms that no refused command
// line wrote a settings file.
TEST(CalibrateTool, BadArgumentsAreRefused)
{
    TempProgramFolder folder;
    const std::vector<QStringList> cases{
        {"calibrate", "--reference-counts", "3900"},
        {"calibrate", "--kind", "software"},
        {"calibrate", "--simulate", "--kind", "analog"},
        {"calibrate", "--simulate", "--channel", "2"},
        {"calibrate", "--simulate", "--reference-counts", "4096"},
        {"calibrate", "--simulate", "--reference-counts", "many"},
        {"calibrate", "--simulate", "now"},
    };
    for (const QStringList& args : cases) {
        QString out, err;
        EXPECT_EQ(runTool(args + QStringList{"--program-folder", folder.path()}, &out, &err), 2) << args.join(' ').toStdString();
        EXPECT_TRUE(err.contains("Usage: tork-tool calibrate")) << err.toStdString();
        EXPECT_TRUE(out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(folder.file("KaDefE6c.ini")));
}

}  // namespace
