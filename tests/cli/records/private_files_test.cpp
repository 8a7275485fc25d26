// What the tool writes is its owner's alone whatever the umask, it writes through no planted
// link, and its verbose output names no patient.

#include "core/records/patients.h"
#include "core/storage/connection.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace tork;
using namespace tork::test;

namespace {

// Runs the test with the umask Debian gives a login, and restores the test run's own.
class Umask022 : public ::testing::Test {
protected:
    void SetUp() override { previous_ = ::umask(022); }
    void TearDown() override { ::umask(previous_); }

private:
    mode_t previous_ = 0;
};

// Every file and folder under ROOT that another account could read, with its mode.
QStringList openToOthers(const QString& root)
{
    QStringList open;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && (info.st_mode & 077))
            open << QStringLiteral("%1 %2").arg(QString::number(info.st_mode & 0777, 8), path);
    }
    return open;
}

mode_t modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

}  // namespace

TEST_F(Umask022, EverythingTheToolWritesIsTheOwnersAlone)
{
    QTemporaryDir home;   // 0700, as a home folder; what is made below it is checked
    const QString folder = home.filePath("made/for/tork");
    QString out, err;
    ASSERT_EQ(runTool({"db", "upgrade", "--program-folder", folder}, &out, &err), 0) << qPrintable(out + err);
    {
        Database database;
        ASSERT_EQ(database.open(QDir(folder).filePath("tork6.mdb"), OpenMode::Shared), QString());
        QSqlDatabase db = database.db();
        PatientRecord patient;
        patient.number = "P-1";
        patient.name = "Quillfeather Zebediah";
        ASSERT_EQ(appendPatient(db, patient), QString());
    }
    const QString outputs = home.filePath("out");
    ASSERT_TRUE(QDir().mkpath(outputs + "/csv") && QDir().mkpath(outputs + "/exchange"));
    ASSERT_EQ(runTool({"db", "backup", outputs + "/copy.mdb", "--program-folder", folder}, &out, &err), 0) << qPrintable(out + err);
    ASSERT_EQ(runTool({"export", "--csv", outputs + "/csv", "--program-folder", folder}, &out, &err), 0) << qPrintable(out + err);
    ASSERT_EQ(runTool({"exchange", "export", outputs + "/exchange", "--program-folder", folder}, &out, &err), 0) << qPrintable(out + err);
    ASSERT_TRUE(QFileInfo::exists(outputs + "/csv/patients.csv"));
    ASSERT_TRUE(QFileInfo::exists(outputs + "/exchange/KaTran.mdb"));

    // The folders made for the program folder, and everything in it and in the outputs.
    for (const QString& made : {home.filePath("made"), home.filePath("made/for"), folder})
        EXPECT_EQ(modeOf(made), 0700u) << qPrintable(made);
    EXPECT_EQ(openToOthers(home.filePath("made")).join('\n'), QString());
    EXPECT_EQ((openToOthers(outputs + "/csv") + openToOthers(outputs + "/exchange")).join('\n'), QString());
    EXPECT_EQ(modeOf(outputs + "/copy.mdb"), 0600u);
    // A private folder is no caution.
    EXPECT_EQ(runTool({"db", "check", "--program-folder", folder}, &out, &err), 0) << qPrintable(out + err);
}

TEST(PrivateFolder, AFolderOthersCanReadIsACautionOfTheCheckAndKeepsItsModes)
{
    TempProgramFolder folder;
    QString out, err;
    ASSERT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    EXPECT_EQ(runTool({"db", "check", "--program-folder", folder.path()}, &out, &err), 3) << qPrintable(out + err);
    EXPECT_TRUE(out.contains("Caution: The program folder " + folder.path() + " can be read by other accounts of this computer (mode 0755)"))
        << qPrintable(out);
    EXPECT_EQ(out.count("can be read by other accounts"), 1);
    EXPECT_EQ(modeOf(folder.path()), 0755u);
}

TEST(PrivateFolder, ABackupNamedByAPlantedLinkIsRefusedAndTheLinksTargetIsNotMade)
{
    TempProgramFolder folder;
    QTemporaryDir elsewhere;
    QString out, err;
    ASSERT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
    const QString victim = elsewhere.filePath("victim.mdb");
    const QString link = elsewhere.filePath("backup.mdb");
    ASSERT_TRUE(QFile::link(victim, link));   // dangling: written through, it would make the victim
    EXPECT_EQ(runTool({"db", "backup", link, "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_TRUE(err.contains(link + " is a symbolic link; the program writes no file through a link.")) << qPrintable(err);
    EXPECT_FALSE(QFileInfo::exists(victim));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// A hand-made practice with names, a birth date and a note that appear nowhere else.
TEST(VerboseOutput, NamesNoPatientBirthDateOrNote)
{
    TempProgramFolder folder;
    QString out, err;
    ASSERT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
    {
        Database database;
        ASSERT_EQ(database.open(folder.file("tork6.mdb"), OpenMode::Shared), QString());
        QSqlDatabase db = database.db();
        PatientRecord patient;
        patient.number = "P-1";
        patient.name = "Quillfeather Zebediah";
        patient.birthDate = 11523;   // 19 July 1931
        patient.address = "Oystercatcher Lane 9";
        patient.memo = "Xylophonic tremor noted";
        ASSERT_EQ(appendPatient(db, patient), QString());
    }
    QTemporaryDir outputs;
    QString all;
    const QList<QStringList> commands = {{"db", "check"}, {"export", "--csv", outputs.path()}, {"exchange", "export", outputs.path()},
                                         {"db", "backup", outputs.filePath("copy.mdb")}};
    for (const QStringList& command : commands) {
        EXPECT_NE(runTool(command + QStringList{"--verbose", "--program-folder", folder.path()}, &out, &err), 1) << qPrintable(out + err);
        all += out + err;
    }
    ASSERT_FALSE(all.isEmpty());
    for (const char* secret : {"Quillfeather", "Zebediah", "1931", "11523", "Oystercatcher", "Xylophonic"})
        EXPECT_FALSE(all.contains(secret, Qt::CaseInsensitive)) << secret << "\n" << qPrintable(all);
}
