// tork-tool db connect: the folder's main database on the practice's database server, and back.

#include "core/records/patients.h"
#include "core/storage/connection.h"
#include "core/storage/databaseserver.h"
#include "core/storage/schema.h"
#include "support/tempfolder.h"
#include "support/testserver.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tork;
using namespace tork::test;

namespace {

QString choiceFileText(const TempProgramFolder& folder)
{
    QFile file(folder.file("database-server.url"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

TEST(CliDbConnect, AServerThatCannotBeReachedOrAnAddressWithAPasswordChangesNothing)
{
    TempProgramFolder folder;
    QString out, err;
    EXPECT_EQ(runTool({"db", "connect", "postgresql://tork@127.0.0.1:1/practice", "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_TRUE(err.contains("The database server postgresql://tork@127.0.0.1:1/practice cannot be reached: ")) << qPrintable(err);
    EXPECT_FALSE(QFileInfo::exists(folder.file("database-server.url")));

    EXPECT_EQ(runTool({"db", "connect", "postgresql://tork:secret@127.0.0.1/practice", "--program-folder", folder.path()}, &out, &err), 2);
    EXPECT_TRUE(err.contains("it holds a password")) << qPrintable(err);
    EXPECT_FALSE(QFileInfo::exists(folder.file("database-server.url")));
}

// Connecting makes the tables on an empty server database and records the choice; the other
// commands then read the server, and --local returns to the folder's file.
TEST(CliDbConnect, ConnectRecordsTheServerTheCommandsUseItAndLocalReturnsToTheFile)
{
    TORK_SERVER_DATABASE(server);
    TempProgramFolder folder;
    const QString url = server.address().url();
    QString out, err;
    ASSERT_EQ(runTool({"db", "connect", url, "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
    EXPECT_TRUE(out.contains("Made the main database's tables on " + url + ".")) << qPrintable(out);
    EXPECT_TRUE(out.contains("is now on " + url + " (0 patients, 0 measurements).")) << qPrintable(out);
    EXPECT_EQ(choiceFileText(folder), url + "\n");

    {
        Database desk;
        ASSERT_EQ(desk.connect(server.address()), QString());
        QSqlDatabase db = desk.db();
        PatientRecord patient;
        patient.number = "S-7";
        patient.name = "Server Patient";
        ASSERT_EQ(appendPatient(db, patient), QString());
    }
    // A second connect finds the tables and the patient, and makes nothing.
    ASSERT_EQ(runTool({"db", "connect", url, "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
    EXPECT_FALSE(out.contains("Made the main database's tables")) << qPrintable(out);
    EXPECT_TRUE(out.contains("(1 patients, 0 measurements)")) << qPrintable(out);

    QTemporaryDir csv;
    ASSERT_EQ(runTool({"export", "--csv", csv.path(), "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
    QFile patients(QDir(csv.path()).filePath("patients.csv"));
    ASSERT_TRUE(patients.open(QIODevice::ReadOnly));
    EXPECT_TRUE(patients.readAll().contains("S-7,Server Patient"));
    EXPECT_FALSE(QFileInfo::exists(folder.file("tork6.mdb")));

    ASSERT_EQ(runTool({"db", "connect", "--local", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
    EXPECT_FALSE(QFileInfo::exists(folder.file("database-server.url")));
    EXPECT_NE(runTool({"export", "--csv", csv.path(), "--program-folder", folder.path()}, &out, &err), 0);
    EXPECT_TRUE(err.contains("holds no main database tork6.mdb")) << qPrintable(err);
}
