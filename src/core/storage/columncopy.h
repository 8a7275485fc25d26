#pragma once
// Copying the rows of one main-layout table from one database into another, column by column
// through the forms the copy needs, with the optional column groups that an older layout may
// lack. Two databases on one connection (the embedded main database and a file attached to it)
// pass their rows in one statement per batch; a database on another connection (the server)
// is read in one pass and written with prepared statements into a file, through the server's
// bulk load into the server. The transfer of an old main
// database, the exchange file's export and import, the copies of a whole main database between
// the server and a file (moving to the server, backups, restores) all copy through here.

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace tork {

class ServerWatch;

// How one target column is filled from the source row.
enum class Conversion { Text, Number, Boolean, DatePart, Raw };

struct CopiedColumn {
    QString name;
    Conversion conversion;
};

// The columns of one table: those the source must have, then the optional groups an older
// layout may lack. A group is copied up to its first missing column.
struct TablePlan {
    QString table;
    std::vector<CopiedColumn> required;
    std::vector<std::vector<CopiedColumn>> optionalGroups;
    // Where the row's own key goes (MKEY, or the rowid of a table without one); empty when
    // every row gets a new key.
    QString keyColumn = {};
};

enum class CopyPurpose {
    Transfer,  // an old main database: the date part of DBirth, no PREMEA (it is rebuilt)
    Exchange,  // the exchange file: DBirth as it is, PREMEA as an optional group
};

// KACUST, KADATA, KAPRO, KAPRDT, in this order. MKEY is never copied: every row gets a new key.
const std::vector<TablePlan>& copyPlans(CopyPurpose purpose);
const TablePlan& copyPlan(CopyPurpose purpose, const QString& table);

// One side of a copy.
struct CopyEnd {
    QSqlDatabase db;
    QString schema = QStringLiteral("main");  // a file attached to DB, or its own tables
    QString name;                             // "the main database" or the file, for messages
};

// TABLE of END as written into SQL.
QString tableIn(const CopyEnd& end, const QString& table);

struct TableCopy {
    CopyEnd from;
    CopyEnd to;
    // A source column to copy in the order of (rows of equal value in stored order); empty
    // for stored order.
    QString orderColumn;
    // Called before each batch of rows with the rows done so far and the source's row count.
    std::function<void(int done, int total)> progress;
};

struct CopyOutcome {
    QString error;              // empty when every row arrived
    int rows = 0;
    QStringList skippedColumns; // optional columns the source lacks, "KADATA.STD"
};

// Copies every row of PLAN's table. The caller holds the transactions (the target's, and on
// another connection the source's, for one moment's rows): on an error the rows copied so far
// stay until it rolls back.
CopyOutcome copyTableRows(const TablePlan& plan, const TableCopy& how);

// The rows of a whole main database, table by table.
struct MainDatabaseCopy {
    QString error;              // empty when every row arrived
    QList<int> rows;            // per table of mainDatabaseTables()
    QStringList skippedColumns; // columns of the current layout the source lacks; they stay empty
};

// Copies every row of the four main tables of FROM into the empty tables of TO with every column
// as stored and every row's key (MKEY, the patient's rowid), then lets TO's auto-numbering go on
// after them. PROGRESS gets the table (index into mainDatabaseTables()), the rows of it done and
// its rows. The caller holds the transactions, as for copyTableRows. WATCH, when given, times
// each table's copy and each batch of its rows as one step of the work on its server.
MainDatabaseCopy copyMainDatabase(const CopyEnd& from, const CopyEnd& to,
                                  const std::function<void(int table, int done, int total)>& progress = {},
                                  ServerWatch* watch = nullptr);

}  // namespace tork
