/*
 * Tests that drive the settings command of the tool through runTool in a temporary program folder
 * and check its output, its exit status and the KaDefE6c.ini file it leaves behind. Stored values
 * are read back with tork::Settings::load, separately from the tool's own show output. Refused
 * input must leave the file's bytes as they were, and a damaged file must make both show and set
 * fail without being rewritten. A final test starts separate tool processes at once to check that
 * concurrent set calls do not overwrite one another's lines.
 */
#include "core/app/settings.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <memory>
#include <vector>

using tork::test::runTool;
using tork::test::TempProgramFolder;

namespace {

// A file that cannot be opened, including one that does not exist, gives an empty array, so an
// unchanged-bytes check also passes when the file was never created.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(SettingsTool, ShowSetAndShowAgain)
{
    TempProgramFolder folder;
    QString out, err;
    ASSERT_EQ(runTool({"settings", "show", "--program-folder", folder.path()}, &out, &err), 0) << err.toStdString();
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 78);
    EXPECT_EQ(lines[0], "01 full-scale count normal: 4000");
    EXPECT_EQ(lines[8], "09 User Name 2 (report title): T.O.R.K Analysis Data Report");
    EXPECT_TRUE(err.contains("no settings file"));

    ASSERT_EQ(runTool({"settings", "set", "52", "1", "--program-folder", folder.path()}, &out, &err), 0) << err.toStdString();
    ASSERT_EQ(runTool({"settings", "set", "9", "Praxis am See", "--program-folder", folder.path()}, &out, &err), 0);
    tork::Settings stored;
    // Reads the file directly rather than through show, so the stored values are checked apart
    // from the tool's formatting.
    ASSERT_TRUE(stored.load(folder.file("KaDefE6c.ini")).ok);
    EXPECT_EQ(stored.intValue(52), 1);
    EXPECT_EQ(stored.text(9), "Praxis am See");

    ASSERT_EQ(runTool({"settings", "show", "--program-folder", folder.path()}, &out, &err), 0);
    EXPECT_TRUE(out.contains("\n52 meridian order mode: 1\n"));
    // The earlier set calls created the file, so the missing-file warning must be gone.
    EXPECT_FALSE(err.contains("no settings file"));
}

TEST(SettingsTool, RefusesBadInputWithoutTouchingTheFile)
{
    TempProgramFolder folder;
    // save returns an empty string on success; the default settings give the file a known starting
    // content.
    ASSERT_EQ(tork::Settings().save(folder.file("KaDefE6c.ini")), QString());
    const QByteArray before = fileBytes(folder.file("KaDefE6c.ini"));

    // Each message is a fragment that must appear in stderr, and it also labels the exit-status
    // check when that check fails.
    struct Case { QStringList args; const char* message; };
    const Case cases[] = {
        {{"settings", "set", "1", "1500"}, "2000 or more"},
        {{"settings", "set", "79", "1"}, "not a settings line"},
        {{"settings", "set", "23", "two"}, "whole number"},
        {{"settings", "set", "23"}, "line number and a value"},
        {{"settings", "frobnicate"}, "show or set"},
    };
    for (const Case& c : cases) {
        QString out, err;
        // The folder option is appended to every case, so the frobnicate and missing-value cases
        // fail on their own arguments and not on a missing folder.
        EXPECT_NE(runTool(c.args + QStringList{"--program-folder", folder.path()}, &out, &err), 0) << c.message;
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
    }
    // A single comparison after all five cases shows that none of them wrote to the file.
    EXPECT_EQ(fileBytes(folder.file("KaDefE6c.ini")), before);
}

TEST(SettingsTool, DamagedFileIsReported)
{
    TempProgramFolder folder;
    QFile file(folder.file("KaDefE6c.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0G12\r\n");
    file.close();
    QString out, err;
    EXPECT_NE(runTool({"settings", "show", "--program-folder", folder.path()}, &out, &err), 0);
    EXPECT_TRUE(err.contains("Line 1"));
    // set must also refuse here rather than replace the damaged content with defaults.
    EXPECT_NE(runTool({"settings", "set", "9", "x", "--program-folder", folder.path()}, &out, &err), 0);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "0G12\r\n");
}

TEST(SettingsTool, HelpAndUnknownCommand)
{
    QString out, err;
    // Help goes to stdout with status 0 and mentions the folder option.
    EXPECT_EQ(runTool({"settings", "--help"}, &out, &err), 0);
    EXPECT_TRUE(out.contains("--program-folder"));
    EXPECT_NE(runTool({"no-such-command"}, &out, &err), 0);
    EXPECT_TRUE(err.contains("unknown command"));
}

// What "settings set" takes is what the program reads back: one rule serves both. Values that
// make no sense to the windows and the analysis are refused, the file untouched.
TEST(SettingsTool, ValuesAreTakenOnlyWhenTheyAreKeptAndMakeSense)
{
    // The folder starts without a settings file, so the first case also creates it.
    TempProgramFolder folder;
    const struct {
        const char* line;
        const char* value;
        const char* kept;      // nullptr: refused
        const char* refusal;
    } cases[] = {
        {"16", "-5", "-5", ""},                 // a negative value is a value, not an option
        {"25", "1500.4", "1500", ""},           // milliseconds, rounded as the program reads them
        {"26", "0", "0", ""},
        {"25", "2147483647", nullptr, "milliseconds from 0"},
        {"26", "-1", nullptr, "milliseconds from 0"},
        {"6", "0.1", "0.1", ""},
        {"6", "5", "5", ""},
        {"6", "0", nullptr, "0.1 to 5.0"},
        {"6", "70", nullptr, "0.1 to 5.0"},
        {"6", "-1", nullptr, "0.1 to 5.0"},
        {"66", "0.85", "0.85", ""},
        {"70", "0", nullptr, "above 0 and up to 10"},
        {"70", "-2", nullptr, "above 0 and up to 10"},
        {"77", "1e308", nullptr, "above 0 and up to 10"},
        {"23", "9", nullptr, "channel from 0 to 4"},
        {"9", "", nullptr, "cannot be blank"},
        {"9", "   ", nullptr, "cannot be blank"},
        {"29", "", "", ""},                      // Fn captions may be empty
        // The print options only as the Print tab stores them.
        {"5", "011100000000000000000000000000100010201111", "011100000000000000000000000000100010201111", ""},
        {"5", "any text", nullptr, "line 5 takes the print options string"},
        {"5", "011100000000000000000000000000100019991111", nullptr, "up to 102"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " " + c.value);
        // Empty when the file does not exist yet, which fileBytes allows.
        const QByteArray before = fileBytes(folder.file("KaDefE6c.ini"));
        QString out, err;
        const int status = runTool({"settings", "set", c.line, c.value, "--program-folder", folder.path()}, &out, &err);
        tork::Settings stored;
        const bool exists = QFile::exists(folder.file("KaDefE6c.ini"));
        // Loaded only when present, so a refusal on an empty folder would not fail on the load.
        if (exists) ASSERT_TRUE(stored.load(folder.file("KaDefE6c.ini")).ok);
        if (c.kept) {
            EXPECT_EQ(status, 0) << err.toStdString();
            EXPECT_EQ(stored.text(QString(c.line).toInt()), c.kept);
            // After a successful set the output ends with ": " and the kept value; an empty kept
            // value cannot be told apart this way, so it is let through.
            EXPECT_TRUE(out.trimmed().endsWith(QString(": ") + c.kept) || QString(c.kept).isEmpty()) << out.toStdString();
        } else {
            // Refusals use status 2 specifically, not just any nonzero status.
            EXPECT_EQ(status, 2);
            EXPECT_TRUE(err.contains(c.refusal)) << err.toStdString();
            EXPECT_EQ(fileBytes(folder.file("KaDefE6c.ini")), before);
        }
    }
}

// Two changes made at the same moment both arrive: each holds the file from reading to writing.
TEST(SettingsTool, ChangesMadeAtOnceAreNeverLost)
{
    TempProgramFolder folder;
    // Six rounds of four processes writing different lines with round-specific text; if two
    // processes read the same old file and each wrote back its own copy, one line would keep the
    // previous round's text.
    for (int round = 0; round < 6; ++round) {
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int line : {9, 10, 11, 8}) {
            auto writer = std::make_unique<QProcess>();
            // TORK_TOOL_PATH is the tool's executable path, given to this build as a macro.
            writer->start(TORK_TOOL_PATH, {"settings", "set", QString::number(line), QStringLiteral("round %1 line %2").arg(round).arg(line),
                                          "--program-folder", folder.path()});
            writers.push_back(std::move(writer));
        }
        for (auto& writer : writers) {
            // Every writer is waited for, up to 60 seconds, before the file is read.
            ASSERT_TRUE(writer->waitForFinished(60000));
            EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
        }
        tork::Settings stored;
        ASSERT_TRUE(stored.load(folder.file("KaDefE6c.ini")).ok);
        // Every one of the four lines must hold this round's text.
        for (int line : {9, 10, 11, 8}) EXPECT_EQ(stored.text(line), QStringLiteral("round %1 line %2").arg(round).arg(line)) << line;
    }
}
