// tork-tool db upgrade | check | backup

#include "core/delivered/deliveredbuild.h"
#include "core/storage/connection.h"
#include "core/storage/databaseserver.h"
#include "core/storage/schema.h"
#include "support/tempfolder.h"
#include "support/testserver.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace tork;
using namespace tork::test;

namespace {

void runSql(const QString& path, const QStringList& statements)
{
    Database database;
    ASSERT_EQ(database.open(path, OpenMode::Create), QString());
    QSqlDatabase db = database.db();
    for (const QString& s : statements) ASSERT_EQ(execute(db, s), QString()) << qPrintable(s);
}

// The rows of the four main tables on SERVER, in their order.
QList<qint64> serverRows(const ServerAddress& server)
{
    Database database;
    if (QString e = database.connect(server); !e.isEmpty()) {
        ADD_FAILURE() << qPrintable(e);
        return {};
    }
    QSqlDatabase db = database.db();
    QList<qint64> rows;
    for (const char* table : {"KACUST", "KADATA", "KAPRO", "KAPRDT"})
        rows << readCount(db, QStringLiteral("SELECT COUNT(*) FROM ") + table).row().value_or(-1);
    return rows;
}

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

int count(const QString& path, const QString& sql)
{
    Database database;
    if (!database.open(path, OpenMode::ReadOnly).isEmpty()) return -1;
    QSqlDatabase db = database.db();
    return countRows(db, sql);
}

}  // namespace

TEST(CliDb, UpgradeInstallsTransfersAndBacksUpAnOlderGeneration)
{
    TempProgramFolder folder;
    QString me;
    for (int i = 1; i <= 24; ++i) me += QStringLiteral(", ME%1 DOUBLE").arg(i);
    runSql(folder.file("tork4.mdb"),
           {"CREATE TABLE KaCust (CustNo TEXT, Name TEXT, Sex BOOLEAN, DBirth DATETIME, Addr TEXT, Tel TEXT, Tel2 TEXT, Tel3 TEXT, "
            "EMail TEXT, Memo TEXT, BType TEXT, Height DOUBLE, Weight DOUBLE, CustCat TEXT, CustFG TEXT, PrtFG BOOLEAN)",
            "CREATE TABLE KaData (MKEY INTEGER PRIMARY KEY, CustNo TEXT, MeDate DATETIME, MeVota BOOLEAN" + me +
                ", MEMO1 TEXT, MEMO2 TEXT, AutoKey TEXT, PrtFG BOOLEAN)",
            "CREATE TABLE KaPro (MKEY INTEGER PRIMARY KEY, ProNo TEXT, ProName TEXT, ProData TEXT, ProPict BLOB, ProScal BOOLEAN, PrtFG BOOLEAN)",
            "CREATE TABLE KaPrDt (MKEY INTEGER PRIMARY KEY, ProNo TEXT, ProSubN TEXT, ProNote TEXT, ProAnd TEXT, ProCond TEXT, "
            "ProEng DOUBLE, ProFlg BOOLEAN, PrtFG BOOLEAN)",
            "INSERT INTO KaCust (CustNo, Name) VALUES ('7', 'Seven')",
            "INSERT INTO KaData (CustNo, MeDate) VALUES ('7', 45000.5)"});

    QString out, err;
    // The backup is named by the day of the run: the day before and after it, should the run
    // cross midnight.
    const QDate before = QDate::currentDate();
    EXPECT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    const QDate after = QDate::currentDate();

    EXPECT_TRUE(out.contains("Copied the delivered KaSpa_60.mdb.")) << qPrintable(out);
    EXPECT_TRUE(out.contains("Renamed tork4.mdb to tork.mdb.")) << qPrintable(out);
    EXPECT_TRUE(out.contains("Transferred 1 patients, 1 measurements, 0 protocols and 0 conditions")) << qPrintable(out);
    EXPECT_TRUE(out.contains("KADATA.STD")) << qPrintable(out);
    EXPECT_TRUE(out.contains("100%")) << qPrintable(out);
    const auto backupOf = [&](const QDate& day) { return folder.file(QStringLiteral("tork_%1_BAK.mdb").arg(day.toString("yyyyMMdd"))); };
    EXPECT_TRUE(QFileInfo::exists(backupOf(before)) || QFileInfo::exists(backupOf(after)));
    EXPECT_FALSE(QFileInfo::exists(folder.file("tork4.mdb")));
    EXPECT_EQ(count(folder.file("tork6.mdb"), "SELECT COUNT(*) FROM KACUST WHERE PREMEA = 45000.5"), 1);

    // A second run has nothing left to do and says so by saying little.
    EXPECT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    EXPECT_FALSE(out.contains("Transferred")) << qPrintable(out);
    EXPECT_FALSE(out.contains("Copied")) << qPrintable(out);
}

// A restore and a backup killed half-way left their files; the next upgrade removes them and
// says so, and leaves the file a live process is writing.
TEST(CliDb, UpgradeRemovesWhatAKilledRestoreOrBackupLeft)
{
    TempProgramFolder folder;
    QString out, err;
    ASSERT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    const QStringList killed{"tork6.mdb.restoring", "tork6.mdb.restoring.partial", "Backup/tork6_20261210.mdb.partial"};
    const QString running = "Backup/tork6_20261211.mdb.partial";
    for (const QString& name : killed + QStringList{running}) {
        QFile file(folder.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(name);
        file.write("half");
    }
    leaveLockOfEndedProcess(folder.file("tork6.mdb.restoring.lock"));
    QLockFile live(folder.file(running + ".lock"));
    ASSERT_TRUE(live.tryLock(0));

    EXPECT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    for (const QString& name : killed) {
        EXPECT_FALSE(QFileInfo::exists(folder.file(name))) << qPrintable(name);
        EXPECT_TRUE(out.contains("Removed " + folder.file(name) + ", left by a restore or backup that was stopped."))
            << qPrintable(out);
    }
    EXPECT_FALSE(QFileInfo::exists(folder.file("tork6.mdb.restoring.lock")));
    EXPECT_TRUE(QFileInfo::exists(folder.file(running)));
    EXPECT_FALSE(out.contains(running)) << qPrintable(out);
}

TEST(CliDb, UpgradeFailsWithAMessageWhenTheOldFileIsNoDatabase)
{
    TempProgramFolder folder;
    QFile junk(folder.file("tork.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'q'));
    junk.close();
    QString out, err;
    EXPECT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_TRUE((out + err).contains("could not be transferred")) << qPrintable(out + err);
    EXPECT_TRUE(QFileInfo::exists(folder.file("tork.mdb")));
}

// Done, but with something left undone: neither success nor failure to a script.
TEST(CliDb, UpgradeWhoseDailySnapshotCannotBeWrittenEndsWithTheCautionStatus)
{
    TempProgramFolder folder;
    QString out, err;
    ASSERT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
    ASSERT_TRUE(QDir(folder.file("Backup")).removeRecursively());
    QFile blocker(folder.file("Backup"));   // a file where the snapshots' folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 3);
    EXPECT_TRUE((out + err).contains("The daily backup of the main database could not be written")) << qPrintable(out + err);
    ASSERT_EQ(runTool({"--help"}, &out, &err), 0);
    EXPECT_TRUE(out.contains("Exit status: 0 done; 1 failed (the reason on standard error); 2 a wrong command line; 3 done, but with a caution"))
        << qPrintable(out);
}

TEST(CliDb, CheckListsTablesCountsAndMissingColumns)
{
    TempProgramFolder folder;
    QString out, err;
    ASSERT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    EXPECT_EQ(runTool({"db", "check", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    EXPECT_TRUE(out.contains("KAMTDB:")) << qPrintable(out);
    EXPECT_TRUE(out.contains("KACUST: 0 rows")) << qPrintable(out);

    // A template of an older layout is reported with what it lacks.
    QFile::remove(folder.file("KaSpa_60.mdb"));
    runSql(folder.file("KaSpa_60.mdb"), {"CREATE TABLE KACUST (CustNo TEXT, Name TEXT)", "INSERT INTO KACUST VALUES ('1', 'x')"});
    EXPECT_EQ(runTool({"db", "check", "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_TRUE(out.contains("KACUST: 1 rows, missing columns: Sex, DBirth")) << qPrintable(out);
    EXPECT_TRUE(out.contains("KADATA: missing")) << qPrintable(out);
    EXPECT_TRUE(err.contains("incomplete")) << qPrintable(err);
}

TEST(CliDb, BackupCopiesTheMainDatabaseWhileItIsInUse)
{
    TempProgramFolder folder;
    QString out, err;
    ASSERT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    // The program holds the main database open with committed rows and an unfinished change.
    Database running;
    ASSERT_EQ(running.open(folder.file("tork6.mdb"), OpenMode::Shared), QString());
    QSqlDatabase db = running.db();
    ASSERT_EQ(execute(db, "INSERT INTO KACUST (CustNo) VALUES ('committed')"), QString());
    ASSERT_EQ(execute(db, "BEGIN"), QString());
    ASSERT_EQ(execute(db, "INSERT INTO KACUST (CustNo) VALUES ('unfinished')"), QString());

    const QString destination = folder.file("copies/backup.mdb");
    QDir().mkpath(folder.file("copies"));
    EXPECT_EQ(runTool({"db", "backup", destination, "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    ASSERT_EQ(execute(db, "ROLLBACK"), QString());
    EXPECT_EQ(count(destination, "SELECT COUNT(*) FROM KACUST"), 1);
    EXPECT_EQ(count(destination, "SELECT COUNT(*) FROM KACUST WHERE CustNo = 'committed'"), 1);

    // An existing destination is never replaced; bad words are a usage error.
    EXPECT_EQ(runTool({"db", "backup", destination, "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_TRUE(err.contains("exists already")) << qPrintable(err);
    EXPECT_EQ(runTool({"db", "backup", "--program-folder", folder.path()}, &out, &err), 2);
    EXPECT_EQ(runTool({"db", "frobnicate", "--program-folder", folder.path()}, &out, &err), 2);
}

namespace {

QStringList folderEntries(const QString& path) { return QDir(path).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

// Zeros the first page of TABLE in the file PATH, as a failing disk leaves it.
void damageTable(const QString& path, const QString& table)
{
    int page = 0;
    {
        Database database;
        ASSERT_EQ(database.open(path, OpenMode::FileOnly), QString());
        QSqlDatabase db = database.db();
        page = countRows(db, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(table));
    }
    ASSERT_GT(page, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(qint64(page - 1) * 4096));
    file.write(QByteArray(4096, '\0'));
}

class CliDbFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString out, err;
        ASSERT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
        main = folder.file("tork6.mdb");
        runSql(main, {"INSERT INTO KACUST (CustNo, Name, Sex, DBirth) VALUES ('F1', 'Frida', 0, 25000)",
                      "INSERT INTO KADATA (CustNo, MeDate, " + meColumns() + ") VALUES ('F1', 45000.5, " + meValues(40) + ")"});
    }

    static QString meColumns()
    {
        QStringList names;
        for (int i = 1; i <= 24; ++i) names << QStringLiteral("ME%1").arg(i);
        return names.join(", ");
    }
    static QString meValues(double v) { return QStringList(24, QString::number(v)).join(", "); }

    TempProgramFolder folder;
    QString main;
};

}  // namespace

// Damage is found by the engine's own check and reported with a failing exit; the data
// versions of the delivered files are listed.
TEST_F(CliDbFolder, CheckFindsDamageAndListsTheDataVersions)
{
    QString out, err;
    ASSERT_EQ(runTool({"db", "check", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
    EXPECT_TRUE(out.contains("integrity: ok")) << qPrintable(out);
    // data/databases/data-versions.txt: the template and the reference texts are at version 2,
    // the protocols at 1.
    EXPECT_EQ(out.count("data version: 1 (delivered: 1)"), 1) << qPrintable(out);
    EXPECT_EQ(out.count("data version: 2 (delivered: 2)"), 2) << qPrintable(out);

    EXPECT_EQ(out.count("rules: ok"), 4) << qPrintable(out);
    EXPECT_FALSE(out.contains("letter case")) << qPrintable(out);

    // Allowed in the file, but named: a server would refuse them.
    runSql(main, {"INSERT INTO KACUST (CustNo) VALUES ('f1')"});
    EXPECT_EQ(runTool({"db", "check", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
    EXPECT_TRUE(out.contains("patient numbers differing only in letter case: F1 = f1")) << qPrintable(out);

    // Sound pages whose rows break a column's rule, written past it.
    runSql(main, {"PRAGMA ignore_check_constraints = ON", "UPDATE KACUST SET CustNo = '1234567890123456789012345678901234567890'"});
    EXPECT_EQ(runTool({"db", "check", "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_TRUE(out.contains("rules: BROKEN: 2 rows of KACUST break the rule of CustNo (a value of at most 15 characters)"))
        << qPrintable(out);

    damageTable(main, "KACUST");
    EXPECT_EQ(runTool({"db", "check", "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_TRUE(out.contains("integrity: DAMAGED")) << qPrintable(out);
    EXPECT_TRUE(err.contains("damaged or incomplete")) << qPrintable(err);
}

// A server that cannot be reached is said as such, never as damage, and the files are still checked.
TEST_F(CliDbFolder, CheckOfAFolderWhoseServerCannotBeReachedSaysSoAndNotDamage)
{
    {
        QFile choice(folder.file("database-server.url"));
        ASSERT_TRUE(choice.open(QIODevice::WriteOnly));
        choice.write("postgresql://tork@127.0.0.1:1/practice\n");   // nothing listens on port 1
    }
    QString out, err;
    EXPECT_EQ(runTool({"db", "check", "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_TRUE(out.contains("The database server postgresql://tork@127.0.0.1:1/practice cannot be reached")) << qPrintable(out);
    EXPECT_TRUE(err.contains("could not be checked (see above); the files of the folder are sound.")) << qPrintable(err);
    EXPECT_FALSE(err.contains("damaged")) << qPrintable(err);
    EXPECT_EQ(out.count("integrity: ok"), 3) << qPrintable(out);
}

// A damaged patient page is an error naming the file, never a patient who is not there.
TEST_F(CliDbFolder, AnalysisOfAMeasurementWhosePatientCannotBeReadFails)
{
    QString out, err;
    ASSERT_EQ(runTool({"analyze", "--stored", "1", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    damageTable(main, "KACUST");
    EXPECT_EQ(runTool({"analyze", "--stored", "1", "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_TRUE(err.contains("cannot be read")) << qPrintable(err);
    EXPECT_TRUE(err.contains(main)) << qPrintable(err);
    EXPECT_FALSE(err.contains("unknown age")) << qPrintable(err);
    EXPECT_TRUE(out.isEmpty()) << qPrintable(out);
}

// The read-only commands work in a folder nobody may write to and leave no side files, also
// when the main database was left in write-ahead-log mode by an older version.
TEST_F(CliDbFolder, ReadOnlyCommandsWorkInAReadOnlyFolderAndLeaveNoSideFiles)
{
    runSql(main, {"PRAGMA journal_mode = WAL"});
    ASSERT_TRUE(folderEntries(folder.path()).filter("-wal").isEmpty());
    const QStringList before = folderEntries(folder.path());
    QTemporaryDir elsewhere;
    QFile::setPermissions(elsewhere.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                                QFile::WriteOther | QFile::ExeOther);
    {
        FolderAccess readOnly(folder.path(), FolderAccess::ReadOnly);
        QString out, err;
        // A folder that another account can read is sound, but its records are not private.
        EXPECT_EQ(runToolAsVisitor({"db", "check", "--program-folder", folder.path()}, &out, &err), 3) << qPrintable(out + err);
        EXPECT_TRUE(out.contains("KACUST: 1 rows")) << qPrintable(out);
        EXPECT_TRUE(out.contains("can be read by other accounts of this computer")) << qPrintable(out);
        EXPECT_EQ(runToolAsVisitor({"analyze", "--stored", "1", "--compact", "--program-folder", folder.path()}, &out, &err), 0)
            << qPrintable(err);
        EXPECT_TRUE(out.contains("\"energyAverage\":40")) << qPrintable(out);
        EXPECT_EQ(runToolAsVisitor({"db", "backup", elsewhere.filePath("copy.mdb"), "--program-folder", folder.path()}, &out, &err), 0)
            << qPrintable(err);
    }
    EXPECT_EQ(folderEntries(folder.path()), before);
    EXPECT_EQ(count(elsewhere.filePath("copy.mdb"), "SELECT COUNT(*) FROM KADATA"), 1);
}

// A second main database whose name differs only in letter case (as sqlite3 makes one when asked
// for the documented name of a file stored as "Tork6.mdb") stops every command that would read
// the records, naming both files with their sizes; neither is opened or changed.
TEST_F(CliDbFolder, TwoMainDatabasesDifferingInLetterCaseAreNamedAndNeitherIsOpened)
{
    ASSERT_TRUE(QFile::rename(main, folder.file("Tork6.mdb")));
    QFile empty(main);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const qint64 size = QFileInfo(folder.file("Tork6.mdb")).size();
    const QStringList before = folderEntries(folder.path());
    const QString both = QString("Tork6.mdb (%1 bytes) and tork6.mdb (0 bytes)").arg(size);
    QTemporaryDir elsewhere;
    const QList<QStringList> commands = {
        {"analyze", "--stored", "1"},
        {"export", "--csv", elsewhere.path()},
        {"report", "--stored", "1", "--out", elsewhere.filePath("r.pdf")},
        {"trend", "--patient", "F1"},
        {"db", "backup", elsewhere.filePath("copy.mdb")},
        {"db", "restore", elsewhere.filePath("copy.mdb")},
        {"db", "upgrade"},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(' ').toStdString());
        QString out, err;
        EXPECT_EQ(runTool(command + QStringList{"--program-folder", folder.path()}, &out, &err), 1);
        EXPECT_TRUE((out + err).contains(both)) << qPrintable(out + err);
    }
    QString out, err;
    EXPECT_EQ(runTool({"db", "check", "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_TRUE(out.contains(QString("tork6.mdb: The program folder\n%1\nholds more than one main database").arg(folder.path())))
        << qPrintable(out);
    EXPECT_TRUE(out.contains(both)) << qPrintable(out);
    EXPECT_TRUE(out.contains("torkE.mdb: ")) << qPrintable(out);
    EXPECT_EQ(folderEntries(folder.path()), before);
    EXPECT_EQ(QFileInfo(main).size(), 0);
    EXPECT_EQ(count(folder.file("Tork6.mdb"), "SELECT COUNT(*) FROM KADATA"), 1);
}

// The start-up step of a folder this user may not write into says so, in place of any advice
// about other systems.
TEST(CliDb, UpgradeInAFolderThisUserMayNotWriteNamesTheFolder)
{
    TempProgramFolder folder;
    QString out, err;
    {
        FolderAccess readOnly(folder.path(), FolderAccess::ReadOnly);
        EXPECT_EQ(runToolAsVisitor({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 1);
    }
    EXPECT_TRUE(err.contains("T.O.R.K. start-up error!")) << qPrintable(err);
    EXPECT_TRUE(err.contains("may not write into the program folder\n" + folder.path() + "\n")) << qPrintable(err);
    EXPECT_FALSE(err.contains("Windows")) << qPrintable(err);
}

TEST_F(CliDbFolder, RestoreRefusesADamagedFileAndPutsBackAGoodSnapshot)
{
    QString out, err;
    const QString snapshot = folder.file("Backup/monday.mdb");
    ASSERT_EQ(runTool({"db", "backup", snapshot, "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    runSql(main, {"DELETE FROM KADATA", "INSERT INTO KACUST (CustNo) VALUES ('later')"});

    QFile::copy(snapshot, folder.file("damaged.mdb"));
    damageTable(folder.file("damaged.mdb"), "KADATA");
    EXPECT_EQ(runTool({"db", "restore", folder.file("damaged.mdb"), "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_TRUE(err.contains("damaged") && err.contains("unchanged")) << qPrintable(err);
    EXPECT_EQ(count(main, "SELECT COUNT(*) FROM KACUST"), 2);

    EXPECT_EQ(runTool({"db", "restore", snapshot, "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    EXPECT_TRUE(out.contains("_replaced.mdb")) << qPrintable(out);
    EXPECT_EQ(count(main, "SELECT COUNT(*) FROM KADATA"), 1);
    EXPECT_EQ(count(main, "SELECT COUNT(*) FROM KACUST"), 1);
    const QStringList kept = QDir(folder.path()).entryList({"tork6_*_replaced.mdb"});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(count(folder.file(kept[0]), "SELECT COUNT(*) FROM KACUST"), 2);
}

// A folder the tool cannot use is said and stops it; an empty folder name is refused.
TEST(CliFolders, UnusableFoldersAndSettingsStopEveryCommand)
{
    TempProgramFolder folder;
    QFile settingsAsFile(folder.file("a-file"));
    ASSERT_TRUE(settingsAsFile.open(QIODevice::WriteOnly));
    settingsAsFile.close();
    QString out, err;
    for (const QStringList& command : {QStringList{"device", "probe", "--simulate"}, QStringList{"settings", "show"},
                                       QStringList{"analyze", "--stored", "1"}, QStringList{"db", "check"}}) {
        SCOPED_TRACE(command.join(' ').toStdString());
        EXPECT_EQ(runTool(command + QStringList{"--program-folder", ""}, &out, &err), 2);
        EXPECT_TRUE(err.contains("--program-folder needs a folder")) << qPrintable(err);
    }
    for (const QStringList& command : {QStringList{"device", "probe", "--simulate"}, QStringList{"settings", "show"},
                                       QStringList{"settings", "set", "9", "x"}}) {
        SCOPED_TRACE(command.join(' ').toStdString());
        EXPECT_EQ(runTool(command + QStringList{"--program-folder", folder.file("a-file")}, &out, &err), 1);
        EXPECT_TRUE(err.contains("is a file, not a program folder")) << qPrintable(err);
    }
    // Damaged settings are said, never taken for a folder without settings.
    QFile damaged(folder.file("KaDefE6c.ini"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not scrambled\r\n");
    damaged.close();
    EXPECT_EQ(runTool({"device", "probe", "--simulate", "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_TRUE(err.contains("Line 1")) << qPrintable(err);
    EXPECT_FALSE(out.contains("Full-scale")) << qPrintable(out);
    {
        FolderAccess none(folder.path(), FolderAccess::None);
        EXPECT_EQ(runToolAsVisitor({"device", "probe", "--simulate", "--program-folder", folder.path()}, &out, &err), 1);
        EXPECT_TRUE(err.contains("cannot be read (no access)")) << qPrintable(err);
    }
}

TEST(CliDb, MigrateToFillsAnEmptyServerDatabaseLeavesTheFolderOnItsFileAndRefusesAFilledOne)
{
    TORK_SERVER_DATABASE(server);
    TempProgramFolder folder;
    QString out, err;
    ASSERT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    runSql(folder.file("tork6.mdb"), {"INSERT INTO KACUST (CustNo, Name) VALUES ('M1', 'Moved')",
                                      "INSERT INTO KADATA (CustNo, MeDate) VALUES ('M1', 45000.5)",
                                      "INSERT INTO KADATA (CustNo, MeDate) VALUES ('M1', 45001.5)",
                                      "INSERT INTO KAPRO (ProNo, ProName) VALUES ('P1', 'Pro')"});
    const QString url = server.address().url();

    ASSERT_EQ(runTool({"db", "migrate-to", url, "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    for (const char* line : {"Copied 1 patients (KACUST).", "Copied 2 measurements (KADATA).", "Copied 1 protocols (KAPRO).",
                             "Copied 0 conditions (KAPRDT).", "KADATA: 2 rows"})
        EXPECT_TRUE(out.contains(line)) << line << "\n" << qPrintable(out);
    EXPECT_TRUE(out.contains("tork-tool db connect " + url)) << qPrintable(out);
    EXPECT_FALSE(QFileInfo::exists(folder.file(kDatabaseServerFile)));

    // Once the folder names the server, the check reads the server's tables.
    ASSERT_EQ(writeDatabaseServerChoice(folder.folder(), server.address()), QString());
    ASSERT_EQ(runTool({"db", "check", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
    EXPECT_TRUE(out.contains("main database: " + url)) << qPrintable(out);
    EXPECT_TRUE(out.contains("KADATA: 2 rows")) << qPrintable(out);

    EXPECT_EQ(runTool({"db", "migrate-to", url, "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_TRUE(err.contains("holds 1 patients, 2 measurements, 1 protocols and 0 conditions already")) << qPrintable(err);
    EXPECT_TRUE(err.contains("nothing was copied")) << qPrintable(err);
    EXPECT_EQ(runTool({"db", "migrate-to", "mysql://somewhere/db", "--program-folder", folder.path()}, &out, &err), 2);
}

// A server whose processes stop half-way through the move keeps no command waiting: the step
// that got no answer is named once the limit has passed, and when the server goes on it holds
// nothing of the half-done copy; the file is as it was.
TEST(CliDb, MigrateToAServerThatStopsHalfWayEndsNamingTheStepAndLeavesNothingHalfWritten)
{
    FreezableTestServer server;
    ASSERT_EQ(server.error(), QString());
    TempProgramFolder folder;
    QString out, err;
    ASSERT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    // Enough measurements that the copy of KADATA is still going when the server stops.
    runSql(folder.file("tork6.mdb"),
           {"INSERT INTO KACUST (CustNo, Name) VALUES ('F1', 'Frozen')",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
            "INSERT INTO KADATA (CustNo, MeDate, ME1, ME24) SELECT 'F1', 45000 + i / 100.0, 50, 70 FROM n"});
    const QByteArray before = fileHash(folder.file("tork6.mdb"));
    const QString url = server.address().url();

    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TORK_SERVER_STEP_LIMIT", "2");
    tool.setProcessEnvironment(environment);
    tool.start(TORK_TOOL_PATH, {"db", "migrate-to", url, "--program-folder", folder.path()});
    QByteArray shown;
    while (!shown.contains("KADATA:") && tool.waitForReadyRead(60000)) shown += tool.readAllStandardOutput();
    ASSERT_TRUE(shown.contains("KADATA: 100000 rows")) << shown.constData();
    server.freeze();
    // Bounded only so that a fault fails the test instead of hanging it.
    const bool ended = tool.waitForFinished(60000);
    server.thaw();
    ASSERT_TRUE(ended) << "migrate-to still waits for the stopped server";
    const QString errors = QString::fromLocal8Bit(tool.readAllStandardError());
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_TRUE(errors.contains("tork-tool: copying KADATA to the server timed out after 2 s: the database server " + url +
                                " did not answer (is it stopped, or out of reach?)"))
        << qPrintable(errors);
    EXPECT_TRUE(errors.contains("nothing was copied; the database on the server is unchanged")) << qPrintable(errors);

    EXPECT_EQ(serverRows(server.address()), (QList<qint64>{0, 0, 0, 0}));
    EXPECT_EQ(fileHash(folder.file("tork6.mdb")), before);
    // Once the server has let the broken copy go, the move runs whole.
    ASSERT_EQ(runTool({"db", "migrate-to", url, "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    EXPECT_EQ(serverRows(server.address()), (QList<qint64>{1, 100000, 0, 0}));
}

// A backup or restore whose step on the server gets no answer (a table another session keeps
// locked) ends after the limit naming that step; nothing is written or changed.
TEST(CliDb, BackupAndRestoreOnAServerThatDoesNotAnswerEndNamingTheStep)
{
    TORK_SERVER_DATABASE(server);
    TempProgramFolder folder;
    QString out, err;
    const QString url = server.address().url();
    ASSERT_EQ(runTool({"db", "connect", url, "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
    {
        Database desk;
        ASSERT_EQ(desk.connect(server.address()), QString());
        QSqlDatabase db = desk.db();
        ASSERT_EQ(execute(db, "INSERT INTO KACUST (CustNo, Name) VALUES ('L1', 'Locked')"), QString());
    }
    QTemporaryDir backups;
    const QString snapshot = QDir(backups.path()).filePath("snapshot.mdb");
    ASSERT_EQ(runTool({"db", "backup", snapshot, "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);

    // Another session, not one of the program's desks, holds KADATA until it ends.
    Database holder;
    ASSERT_EQ(holder.connect(server.address()), QString());
    QSqlDatabase held = holder.db();
    ASSERT_EQ(execute(held, "SET application_name = 'another-client'"), QString());
    ASSERT_EQ(execute(held, "BEGIN"), QString());
    ASSERT_EQ(execute(held, "LOCK TABLE KADATA IN ACCESS EXCLUSIVE MODE"), QString());

    const QString target = QDir(backups.path()).filePath("second.mdb");
    const struct {
        QStringList command;
        const char* step;
        const char* after;
    } cases[] = {
        // First, as the session of a command that timed out waits on the lock until the server
        // notices it is gone, and a restore refuses to run beside another of the program's.
        {{"db", "restore", snapshot}, "locking the main tables on the server", "nothing was restored; the main database is unchanged."},
        {{"db", "backup", target}, "copying KADATA from the server", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.join(' ').toStdString());
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TORK_SERVER_STEP_LIMIT", "1");
        tool.setProcessEnvironment(environment);
        tool.start(TORK_TOOL_PATH, c.command + QStringList{"--program-folder", folder.path()});
        ASSERT_TRUE(tool.waitForFinished(60000)) << "the command still waits";
        const QString errors = QString::fromLocal8Bit(tool.readAllStandardError());
        EXPECT_EQ(tool.exitCode(), 1);
        EXPECT_TRUE(errors.contains(QString(c.step) + " timed out after 1 s: the database server " + url + " did not answer"))
            << qPrintable(errors);
        EXPECT_TRUE(errors.contains(c.after)) << qPrintable(errors);
    }
    ASSERT_EQ(execute(held, "ROLLBACK"), QString());
    EXPECT_EQ(QDir(backups.path()).entryList(QDir::Files), QStringList{"snapshot.mdb"});
    EXPECT_EQ(QDir(folder.path()).entryList({"*replaced*"}, QDir::Files), QStringList());
    EXPECT_EQ(serverRows(server.address()), (QList<qint64>{1, 0, 0, 0}));
}

// A backup stopped half-way into a folder outside the program folder left its ".partial" file
// there, which no start-up step looks at: the next backup into that folder removes it. A
// ".partial" file of another program (no lock of ours beside it) and one a live backup is
// writing stay.
TEST(CliDb, ABackupRemovesWhatAStoppedBackupLeftInItsFolder)
{
    TempProgramFolder folder;
    QString out, err;
    ASSERT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    QTemporaryDir place;
    const auto leave = [&](const QString& name) {
        QFile file(QDir(place.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(name);
        file.write("half a snapshot");
    };
    leave("monday.mdb.partial");
    leaveLockOfEndedProcess(QDir(place.path()).filePath("monday.mdb.partial.lock"));
    leave("download.partial");
    leave("tuesday.mdb.partial");
    QLockFile live(QDir(place.path()).filePath("tuesday.mdb.partial.lock"));
    ASSERT_TRUE(live.tryLock(0));

    ASSERT_EQ(runTool({"db", "backup", QDir(place.path()).filePath("friday.mdb"), "--program-folder", folder.path()}, &out, &err), 0)
        << qPrintable(err);
    QStringList left = QDir(place.path()).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, (QStringList{"download.partial", "friday.mdb", "tuesday.mdb.partial", "tuesday.mdb.partial.lock"}));
}
