#pragma once
// Copying the rows of one main-layout table from one schema of a connection into another (the
// main database and an attached file), column by column through the forms the copy needs,
// with the optional column groups that an older layout may lack. The transfer of an old main
// database and the exchange file's export and import all copy through here.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace tork {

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
};

enum class CopyPurpose {
    Transfer,  // an old main database: the date part of DBirth, no PREMEA (it is rebuilt)
    Exchange,  // the exchange file: DBirth as it is, PREMEA as an optional group
};

// KACUST, KADATA, KAPRO, KAPRDT, in this order. MKEY is never copied: every row gets a new key.
const std::vector<TablePlan>& copyPlans(CopyPurpose purpose);
const TablePlan& copyPlan(CopyPurpose purpose, const QString& table);

struct TableCopy {
    QString fromSchema;   // "main" or the name of an attached database
    QString toSchema;
    QString sourceName;   // the source file, for messages
    QString targetName;   // "the main database", for messages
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

// Copies every row of PLAN's table. The caller holds the transaction: on an error the rows
// copied so far stay until it rolls back.
CopyOutcome copyTableRows(QSqlDatabase& db, const TablePlan& plan, const TableCopy& how);

}  // namespace tork
