// tork-tool exchange export | import and tork-tool export --csv: the window's rules from the
// command line, counts at the end, a message and a non-zero status with nothing changed on
// failure, and the disk errors of a real file system.

#include "support/exchangedata.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace tork;
using namespace tork::test;

namespace {

// Before each test, a fresh program folder gets the main database filled with sample data, and
// there is an empty target directory. Each helper opens its own Database connection, which goes
// out of scope before it returns, so it sees what the tool wrote after the tool exited.
class ExchangeTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        installMainDatabase(program);
        Database database;
        ASSERT_EQ(database.open(program.file(kMainDatabaseFile), OpenMode::Shared), QString());
        fillSampleData(database.db());
    }

    int count(const QString& sql)
    {
        Database database;
        // -1 marks a database that could not be opened, so it cannot be mistaken for a count of
        // zero.
        if (!database.open(program.file(kMainDatabaseFile), OpenMode::Shared).isEmpty()) return -1;
        QSqlDatabase db = database.db();
        return countRows(db, sql);
    }

    QStringList content()
    {
        Database database;
        EXPECT_EQ(database.open(program.file(kMainDatabaseFile), OpenMode::Shared), QString());
        return databaseContent(database.db());
    }

    int tool(QStringList args, QString* out = nullptr, QString* err = nullptr)
    {
        // Every tool call is pointed at this fixture's program folder instead of a default one.
        args << "--program-folder" << program.path();
        return runTool(args, out, err);
    }

    TempProgramFolder program;
    QTemporaryDir target;
};

}  // namespace

TEST_F(ExchangeTool, ExportThenAddImportCountsTheRowsAndDoublesThem)
{
    QString out, err;
    ASSERT_EQ(tool({"exchange", "export", target.path()}, &out, &err), 0) << qPrintable(err);
    // These counts are those of the sample data: 2 protocols, 3 conditions, 3 patients and 4
    // measurements.
    EXPECT_EQ(out, "Copied 2 protocols and 3 conditions.\nCopied 3 patients and 4 measurements.\nData export successful!!\n");
    EXPECT_FALSE(out.contains('\r'));   // no progress line when the output is not a terminal
    // The upper-case name makes the import below find its file whatever the letter case of the
    // name.
    QFile::rename(QDir(target.path()).filePath("KaTran.mdb"), QDir(target.path()).filePath("KATRAN.MDB"));

    // Adding only the patients group doubles patients (3 to 6) and measurements (4 to 8) while the
    // 2 protocols stay as they were.
    ASSERT_EQ(tool({"exchange", "import", target.path(), "--add", "--groups", "patients"}, &out, &err), 0) << qPrintable(err);
    EXPECT_EQ(out, "Copied 3 patients and 4 measurements.\nImported data successfully added!\n");
    EXPECT_EQ(count("SELECT COUNT(*) FROM KACUST"), 6);
    EXPECT_EQ(count("SELECT COUNT(*) FROM KADATA"), 8);
    EXPECT_EQ(count("SELECT COUNT(*) FROM KAPRO"), 2);
}

TEST_F(ExchangeTool, ReplaceWithAFileWithoutProtocolsSkipsThemAndSaysSo)
{
    // Exporting only patients leaves the protocol part of the file empty, so the replace below
    // skips protocols and keeps the 2 stored ones.
    ASSERT_EQ(tool({"exchange", "export", target.path(), "--groups", "patients"}), 0);
    QString out, err;
    ASSERT_EQ(tool({"exchange", "import", target.path(), "--replace"}, &out, &err), 0) << qPrintable(err);
    EXPECT_EQ(out, "Customized Therapy source database is empty. Import function skipped.\n"
                   "Copied 3 patients and 4 measurements.\nDatabase successfully replaced with imported data!\n");
    EXPECT_EQ(count("SELECT COUNT(*) FROM KAPRO"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM KACUST"), 3);
}

TEST_F(ExchangeTool, WrongWordsAreRefusedWithTheUsage)
{
    // Each list is a usage error: import without --add or --replace, both at once, --add on
    // export, an unknown group, an unknown verb, and export with no format option.
    const QStringList cases[] = {
        {"exchange", "import", "/tmp"},
        {"exchange", "import", "/tmp", "--add", "--replace"},
        {"exchange", "export", "/tmp", "--add"},
        {"exchange", "export", "/tmp", "--groups", "patients,pictures"},
        {"exchange", "send", "/tmp"},
        {"export", "/tmp"},
    };
    for (const QStringList& args : cases) {
        QString err;
        EXPECT_EQ(tool(args, nullptr, &err), 2) << qPrintable(args.join(' '));
        EXPECT_TRUE(err.contains("Usage: tork-tool")) << qPrintable(err);
    }
    // None of the refused calls created an export file in the target.
    EXPECT_FALSE(QFileInfo::exists(QDir(target.path()).filePath("KaTran.mdb")));
}

TEST_F(ExchangeTool, AFailedImportChangesNothingAndSaysWhat)
{
    {
        QFile f(QDir(target.path()).filePath("KaTran.mdb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' are not a database file, so the import fails while reading it, before
        // the stored data is touched.
        f.write(QByteArray(4096, 'x'));
    }
    const QStringList before = content();
    QString out, err;
    EXPECT_EQ(tool({"exchange", "import", target.path(), "--replace"}, &out, &err), 1);
    EXPECT_TRUE(err.contains("tork-tool: Data import error!! ")) << qPrintable(err);
    EXPECT_TRUE(err.contains("not a")) << qPrintable(err);
    EXPECT_TRUE(out.isEmpty()) << qPrintable(out);
    // The whole content is compared with the snapshot, so any row changed, added or removed shows
    // here.
    EXPECT_EQ(content(), before);
}

// A small or read-only file system mounted for the tool alone, in a namespace of its own.
TEST_F(ExchangeTool, AFullOrWriteProtectedDriveIsReportedWithThePartsText)
{
    const QString unshare = QStandardPaths::findExecutable("unshare");
    // Without user namespaces the tmpfs cannot be mounted, so the test is skipped rather than
    // failed.
    if (unshare.isEmpty() || QProcess::execute(unshare, {"-Urm", "true"}) != 0)
        GTEST_SKIP() << "this system cannot mount a file system in a namespace of its own";
    struct Case {
        const char* mountOptions;
        const char* message;
    };
    // A 16 KiB tmpfs fills up during the export; a read-only mount refuses the write at once.
    for (const Case& c : {Case{"size=16k", "Insufficient disk space!!"}, Case{"ro,size=1m", "Drive is write-protected!!"}}) {
        SCOPED_TRACE(c.mountOptions);
        QProcess process;
        // The shell mounts a tmpfs over the target inside a private namespace and then execs the
        // tool there. The paths come in as positional parameters, so spaces in them survive the
        // quoting.
        process.start(unshare, {"-Urm", "sh", "-c", "mount -t tmpfs -o \"$1\" tmpfs \"$2\" && exec \"$3\" exchange export \"$2\" --program-folder \"$4\"",
                                "sh", c.mountOptions, target.path(), QStringLiteral(TORK_TOOL_PATH), program.path()});
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 1) << qPrintable(err);
        EXPECT_TRUE(err.contains(QStringLiteral("tork-tool: %1 Please try again after resolving the problem.\nFile: %2/KaTran.mdb")
                                     .arg(QString::fromLatin1(c.message), target.path())))
            << qPrintable(err);
        // Nothing half-written is left, neither there nor in the program folder.
        EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList());
        // No KaTran file, finished or partial, is left in the program folder either.
        EXPECT_EQ(QDir(program.path()).entryList({"KaTran*"}, QDir::Files), QStringList());
    }
}

TEST_F(ExchangeTool, CsvAnalysisGivesTheFiguresOfAnAnalysisOfTheStoredMeasurement)
{
    QTemporaryDir csv;
    QString out, err;
    ASSERT_EQ(tool({"export", "--csv", csv.path(), "--analysis"}, &out, &err), 0) << qPrintable(err);
    EXPECT_TRUE(out.contains("Wrote 3 patients to ")) << qPrintable(out);
    EXPECT_TRUE(out.contains("4 measurements to ")) << qPrintable(out);
    EXPECT_TRUE(out.contains("4 of them analysed")) << qPrintable(out);

    QFile file(QDir(csv.path()).filePath("measurements.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // lines[0] is the header; lines[2] is the second measurement's row.
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The second measurement (A1) has no comma, quote or line break but in its memo, which comes before the figures.
    const QList<QByteArray> row = lines[2].trimmed().split(',');
    ASSERT_EQ(row[0], "2");

    QString json;
    ASSERT_EQ(tool({"analyze", "--stored", "2", "--compact"}, &json, &err), 0) << qPrintable(err);
    const QJsonObject analysis = QJsonDocument::fromJson(json.toUtf8()).object();
    // The last nine columns, as the header names them.
    EXPECT_TRUE(lines[0].trimmed().endsWith(",Energy average (uA),Integrated Index,Meridians Index,Quality average,Body energy state,"
                                            "Mental state,Musculoskeletal state,Metabolism state,Autonomic state"));
    const char* names[] = {"energyAverage",   "integratedIndex", "meridiansIndex",       "qualityAverage", "bodyEnergyState",
                           "mentalState",     "musculoskeletalState", "metabolismState", "autonomicState"};
    // The names follow the header's order, so column k from the end is compared with the analyze
    // field of the same meaning.
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(row[row.size() - 9 + i].toDouble(), analysis[names[i]].toDouble()) << names[i];
}
