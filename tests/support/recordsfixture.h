#pragma once
// Small databases for the records tests, made in temporary folders: the delivered files,
// old main databases of older layouts, and a display that records what the start-up showed.

#include "core/app/startupdisplay.h"
#include "core/delivered/deliveredbuild.h"
#include "core/protocols/protocolsources.h"
#include "core/storage/connection.h"
#include "core/storage/dialect.h"
#include "core/storage/schema.h"
#include "support/tempfolder.h"
#include "support/testserver.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QStringList>
#include <array>
#include <memory>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace tork::test {

// The main database for one test on either engine: the template file in a program folder of
// its own, or an empty database on the test run's server given the same tables.
class MainDatabaseFixture : public ::testing::TestWithParam<SqlDialect::Engine> {
protected:
    void SetUp() override
    {
        if (GetParam() == SqlDialect::Engine::File) {
            ASSERT_EQ(buildTemplateDatabase(folder.file("tork6.mdb")), QString());
            ASSERT_EQ(database.open(folder.file("tork6.mdb"), OpenMode::Shared), QString());
            db = database.db();
            return;
        }
        if (!testServer()) GTEST_SKIP() << "no test database server: run under ctest, or see README";
        server = std::make_unique<ServerTestDatabase>();
        ASSERT_EQ(server->error(), QString());
        ASSERT_EQ(database.connect(server->address()), QString());
        db = database.db();
        ASSERT_EQ(createTables(db, mainDatabaseTables()), QString());
    }

    void TearDown() override
    {
        db = {};
        database.close();
    }

    TempProgramFolder folder;
    std::unique_ptr<ServerTestDatabase> server;
    Database database;
    QSqlDatabase db;
};

inline std::string engineName(const ::testing::TestParamInfo<SqlDialect::Engine>& info)
{
    return info.param == SqlDialect::Engine::File ? "File" : "Server";
}

#define TORK_ON_BOTH_ENGINES(suite) \
    INSTANTIATE_TEST_SUITE_P(Engines, suite, ::testing::Values(SqlDialect::Engine::File, SqlDialect::Engine::Server), engineName)

// Runs STATEMENTS on the database file PATH (made when missing); each must succeed.
inline void runSql(const QString& path, const QStringList& statements)
{
    Database database;
    ASSERT_EQ(database.open(path, OpenMode::Create), QString());
    QSqlDatabase db = database.db();
    for (const QString& statement : statements) ASSERT_EQ(execute(db, statement), QString()) << qPrintable(statement);
}

// The first column of the first row of QUERY on PATH.
inline QVariant queryValue(const QString& path, const QString& query)
{
    Database database;
    if (!database.open(path, OpenMode::ReadOnly).isEmpty()) return {};
    QSqlDatabase db = database.db();
    QSqlQuery q(db);
    if (!q.exec(query) || !q.next()) return {};
    return q.value(0);
}

// The first column of the first row of SQL on PATH opened in MODE; -1 when it cannot be read.
inline qint64 countIn(const QString& path, const QString& sql, OpenMode mode = OpenMode::ReadOnly)
{
    Database database;
    if (!database.open(path, mode).isEmpty()) return -1;
    QSqlDatabase db = database.db();
    const Lookup<qint64> count = readCount(db, sql);
    return count.found() ? *count : -1;
}

// A writer that commits STATEMENTS to PATH in write-ahead-log mode and is killed (SIGKILL)
// right after, as by a power cut: the rows are committed, but only to the log beside the file.
// The writer is the sqlite3 shell, which kills itself.
inline void crashAfterCommitting(const QString& path, const QStringList& statements)
{
    QProcess writer;
    writer.start(QStringLiteral("sqlite3"), {path});
    ASSERT_TRUE(writer.waitForStarted()) << "the sqlite3 shell is needed";
    QByteArray script = "PRAGMA journal_mode = WAL;\nPRAGMA wal_autocheckpoint = 0;\nBEGIN;\n";
    for (const QString& statement : statements) script += statement.toUtf8() + ";\n";
    script += "COMMIT;\n.system kill -9 $PPID\n";
    writer.write(script);
    writer.closeWriteChannel();
    ASSERT_TRUE(writer.waitForFinished(30000));
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAllStandardError().toStdString();
    ASSERT_GT(QFileInfo(path + QStringLiteral("-wal")).size(), 32) << "the rows are in the log";
}

// Overwrites the first page of TABLE in the database file PATH with zeros, as a failing disk
// or an interrupted copy leaves it: reading the table fails. TORN zeroes only the page's second
// half, as a write cut off half way leaves it: the table still reads, with rows that are wrong,
// and only the engine's check of its pages tells.
inline void damageTable(const QString& path, const QString& table, bool torn = false)
{
    qint64 page = 0;
    qint64 pageSize = 0;
    {
        Database database;
        ASSERT_EQ(database.open(path, OpenMode::FileOnly), QString());
        QSqlDatabase db = database.db();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(table)) && q.next());
        page = q.value(0).toLongLong();
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_size")) && q.next());
        pageSize = q.value(0).toLongLong();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 kept = torn ? pageSize / 2 : 0;
    ASSERT_TRUE(file.seek((page - 1) * pageSize + kept));
    file.write(QByteArray(pageSize - kept, '\0'));
}

// Runs STATEMENTS on PATH while the first index of TABLE takes none of their rows, and then
// gives the index back its definition: every page reads soundly and a search through the
// index misses those rows; only a comparison of the index with its table shows it.
inline void writePastIndex(const QString& path, const QString& table, const QStringList& statements)
{
    QString index;
    QString definition;
    {
        Database database;
        ASSERT_EQ(database.open(path, OpenMode::FileOnly), QString());
        QSqlDatabase db = database.db();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = '%1' "
                                          "AND sql IS NOT NULL ORDER BY name LIMIT 1").arg(table)) && q.next())
            << "TABLE needs an index";
        index = q.value(0).toString();
        definition = q.value(1).toString();
    }
    const auto setDefinition = [&](const QString& sql) {
        runSql(path, {QStringLiteral("PRAGMA writable_schema = ON"),
                      QStringLiteral("UPDATE sqlite_master SET sql = '%1' WHERE name = '%2'").arg(QString(sql).replace("'", "''"), index)});
    };
    setDefinition(definition + QStringLiteral(" WHERE 0"));
    runSql(path, statements);
    setDefinition(definition);
}

// The delivered files a complete installation has: template, reference and protocol databases.
inline void installDeliveredFiles(const QString& folder, bool withTemplate = true)
{
    if (withTemplate) {
        ASSERT_EQ(buildTemplateDatabase(QDir(folder).filePath(kTemplateDatabaseFile)), QString());
    }
    ASSERT_EQ(buildReferenceDatabase(QDir(folder).filePath(kReferenceDatabaseFile), {}, {}), QString());
    ASSERT_EQ(buildSystemProtocolDatabase(QDir(folder).filePath(kSystemProtocolDatabaseFile), {}), QString());
}

// Which optional column groups an old main database has.
struct OldLayout {
    bool std = true;          // KADATA.STD
    int protocolTexts = 13;   // how many of ProFN, ProScrp1..4, ProPrg1..4, ProParm1..4 (in order)
    bool ages = true;         // KAPRDT.ProAGL, ProAGH
};

// The statements that make the four tables of an old main database (no PREMEA needed).
inline QStringList oldLayoutTables(const OldLayout& layout = {})
{
    QString me;
    for (int i = 1; i <= 24; ++i) me += QStringLiteral(", ME%1 DOUBLE").arg(i);
    QStringList texts{"ProFN"};
    for (const char* stem : {"ProScrp", "ProPrg", "ProParm"})
        for (int i = 1; i <= 4; ++i) texts << QString::fromLatin1(stem) + QString::number(i);
    QString proTexts;
    for (int i = 0; i < layout.protocolTexts; ++i) proTexts += QStringLiteral(", ") + texts[i] + QStringLiteral(" TEXT");
    return {
        "CREATE TABLE KaCust (CustNo TEXT, Name TEXT, Sex BOOLEAN, DBirth DATETIME, Addr TEXT, Tel TEXT, Tel2 TEXT, Tel3 TEXT, "
        "EMail TEXT, Memo TEXT, PREMEA DATETIME, BType TEXT, Height DOUBLE, Weight DOUBLE, CustCat TEXT, CustFG TEXT, PrtFG BOOLEAN)",
        "CREATE TABLE KaData (MKEY INTEGER PRIMARY KEY AUTOINCREMENT, CustNo TEXT, MeDate DATETIME, MeVota BOOLEAN" + me +
            ", MEMO1 TEXT, MEMO2 TEXT" + (layout.std ? QStringLiteral(", STD TEXT") : QString()) + ", AutoKey TEXT, PrtFG BOOLEAN)",
        "CREATE TABLE KaPro (MKEY INTEGER PRIMARY KEY AUTOINCREMENT, ProNo TEXT, ProName TEXT, ProData TEXT, ProPict BLOB, "
        "ProScal BOOLEAN, PrtFG BOOLEAN" + proTexts + ")",
        QStringLiteral("CREATE TABLE KaPrDt (MKEY INTEGER PRIMARY KEY AUTOINCREMENT, ProNo TEXT, ProSubN TEXT, ProNote TEXT, "
                       "ProAnd TEXT, ProCond TEXT%1, ProEng DOUBLE, ProFlg BOOLEAN, PrtFG BOOLEAN)")
            .arg(layout.ages ? QStringLiteral(", ProAGL INTEGER, ProAGH INTEGER") : QString()),
    };
}

inline QString insertOldPatient(const QString& number, const QString& name)
{
    return QStringLiteral("INSERT INTO KaCust (CustNo, Name, Sex, DBirth) VALUES ('%1', '%2', 1, 20000.75)")
        .arg(QString(number).replace("'", "''"), name);
}

inline QString insertOldMeasurement(const QString& number, double date)
{
    return QStringLiteral("INSERT INTO KaData (CustNo, MeDate, MeVota, ME1, ME24, MEMO1) VALUES ('%1', %2, 0, 12.5, 99.5, 'memo')")
        .arg(QString(number).replace("'", "''")).arg(date, 0, 'f', 6);
}

class RecordingDisplay final : public StartupDisplay {
public:
    std::array<StepLight, 8> lights{};   // index 1..7
    QString caption;
    QString status;
    QList<int> progressShown;
    int processed = 0;

    void setLight(int n, StepLight state) override { lights.at(n) = state; }
    void setCaption(const QString& text) override { caption = text; }
    void setStatusText(const QString& text) override { status = text; }
    void setProgress(int percent) override { progressShown << percent; }
    int progress() const override { return progressShown.isEmpty() ? 0 : progressShown.last(); }
    void processEvents() override { ++processed; }
};

}  // namespace tork::test
