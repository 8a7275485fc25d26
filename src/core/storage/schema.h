#pragma once
// Tables, columns and indexes of the database files, and the file names they live under.

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace tork {

// File names in the program folder; they compare without regard to letter case.
inline constexpr char kMainDatabaseFile[] = "tork6.mdb";
inline constexpr char kReferenceDatabaseFile[] = "torkE.mdb";
inline constexpr char kSystemProtocolDatabaseFile[] = "torkKA.mdb";
inline constexpr char kTemplateDatabaseFile[] = "KaSpa_60.mdb";
inline constexpr char kNewVersionDatabaseFile[] = "tork_60.mdb";
inline constexpr char kOldDatabaseFile[] = "tork.mdb";
inline constexpr char kOlderGenerationDatabaseFile[] = "tork4.mdb";
// "tork_yyyymmdd_BAK.mdb" for the day of the transfer.
QString backupFileName(const QDate& day);
// The reference or system protocol database NAME in another LANGUAGE than English, made from the
// translated texts beside the English one's sources: "torkE_de.mdb"; empty for English.
QString translatedDatabaseFile(const char* name, const QString& language);
// The delivered database NAME of the folder DIR in the program's language: its translated file
// where DIR holds one, else the English one (found in any letter case).
QString deliveredDatabaseIn(const QString& dir, const char* name);

enum class ColumnType { AutoNumber, Text, Memo, YesNo, DateTime, Double, Long, Picture };

struct ColumnSpec {
    QString name;
    ColumnType type;
    int size = 0;           // characters of a Text column; 0 = any length
    bool required = false;
};

struct IndexSpec {
    QString name;
    QStringList columns;
    bool caseBlind = false;     // the text columns in the order people read them
    bool uniqueWhereShared = false;   // refuses repeats where the engine says so (see SqlDialect)
};

struct TableSpec {
    QString name;
    std::vector<ColumnSpec> columns;
    std::vector<IndexSpec> indexes;
    QStringList retiredIndexes = {};   // dropped from a database of an older layout

    const ColumnSpec* column(const QString& name) const;  // ignoring case
};

// KACUST, KADATA, KAPRO, KAPRDT of the main database (and of its template).
const std::vector<TableSpec>& mainDatabaseTables();
// KAMTDB of the reference database.
const std::vector<TableSpec>& referenceDatabaseTables();
// KAPRO (with the further advice texts ProMed1..3, ProHel1..5) and KAPRDT of the system protocol database.
const std::vector<TableSpec>& systemProtocolDatabaseTables();

const TableSpec& mainTable(const QString& name);   // ignoring case; the table must exist

class SqlDialect;
// CREATE TABLE and CREATE INDEX statements of a table in DIALECT, in order.
QStringList createStatements(const SqlDialect& dialect, const TableSpec& table);
// Creates the tables and indexes in one transaction; returns an error text or empty.
[[nodiscard]] QString createTables(QSqlDatabase& db, const std::vector<TableSpec>& tables);

// Column names of a table as stored, or an empty list when the table does not exist (or
// cannot be read: the dialect tells the two apart).
// `schema` names an attached database ("main" for the connection's own file).
QStringList storedColumns(QSqlDatabase& db, const QString& table, const QString& schema = QStringLiteral("main"));
bool tableExists(QSqlDatabase& db, const QString& table, const QString& schema = QStringLiteral("main"));
// Columns of the current layout that the stored table lacks (ignoring case).
QStringList missingColumns(QSqlDatabase& db, const TableSpec& table, const QString& schema = QStringLiteral("main"));

// Brings a main database of an older layout up to date: adds the columns and indexes it
// lacks, keeping every row. A missing table is an error. Returns an error text or empty.
[[nodiscard]] QString upgradeMainSchema(QSqlDatabase& db);
// The same for a main database that may still be empty, as on a server a practice has just set
// up: without any of the tables they are all made (CREATED is then true).
[[nodiscard]] QString createOrUpgradeMainSchema(QSqlDatabase& db, bool* created = nullptr);

// A text longer than its column would be refused by the database; names the field instead.
// COLUMNS and VALUES run in parallel. Returns an error text or empty.
[[nodiscard]] QString checkTextSizes(const TableSpec& table, const QStringList& columns, const QVariantList& values);

// The rules of the columns of TABLES that rows of DB break (a text longer than its column, a
// required column without a value), one sentence per column, or the error that kept them from
// being read. A file opened only for reading passes its engine's own check without them being
// evaluated, so they are read here. Tables and columns DB lacks are left to the caller.
[[nodiscard]] QStringList brokenColumnRules(QSqlDatabase& db, const std::vector<TableSpec>& tables);

// The identifier as written into SQL text; names come from the schema, never from input. A plain
// name is written bare, so that both engines match it without regard to letter case (the server
// keeps a bare name in lower case); any other is quoted.
QString quotedName(const QString& name);

}  // namespace tork
