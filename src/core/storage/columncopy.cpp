/*
 * Copies the rows of the main database's tables from one end (a connection and a schema) to
 * another. chooseColumns pairs each target column with a source expression from a table's plan and
 * the columns the source really stores, and copyTableRows then picks a path. On one connection,
 * batches of rowids each pass in one INSERT ... SELECT. Between connections, one forward-only read
 * feeds either multi-row INSERTs or the server's bulk load. Each path that writes every row ends
 * by comparing the rows written with the source's count. copyMainDatabase walks every main table
 * with a plan of all its columns and sets the target's numbering after each one.
 */
#include "core/storage/columncopy.h"
#include "core/storage/storagetext.h"

#include "core/storage/bulkload.h"
#include "core/storage/connection.h"
#include "core/storage/dialect.h"
#include "core/storage/schema.h"
#include "core/storage/serverwatch.h"

#include <QSqlError>
#include <QSqlQuery>

#include <limits>
#include <optional>

namespace tork {
namespace {

// Rows per INSERT ... SELECT on one connection; between connections, progress is reported once per
// this many rows.
constexpr int kRowsPerBatch = 5000;
// Rows one INSERT writes between two connections: few round trips, far below either engine's
// limit of bound values.
constexpr int kRowsPerInsert = 100;
// The temp prefix keeps the scratch table of the wanted order in the connection's temporary
// schema, apart from the tables being copied.
constexpr char kOrderTable[] = "temp.tork_copy_order";

// Pairs each name with the one conversion, in the order given.
std::vector<CopiedColumn> columns(Conversion conversion, const QStringList& names)
{
    std::vector<CopiedColumn> list;
    for (const QString& n : names) list.push_back({n, conversion});
    return list;
}

// Lets a plan's column list be written as a sum of groups; A is taken by value, extended and
// returned.
std::vector<CopiedColumn> operator+(std::vector<CopiedColumn> a, const std::vector<CopiedColumn>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// For example numbered("ME", 1, 24) gives ME1 to ME24; FIRST above LAST gives an empty list.
QStringList numbered(const QString& stem, int first, int last)
{
    QStringList list;
    for (int i = first; i <= last; ++i) list << stem + QString::number(i);
    return list;
}

// The two purposes differ only for KACUST: Exchange copies DBirth as a plain number instead of its
// date part and adds the optional group PREMEA.
std::vector<TablePlan> makePlans(CopyPurpose purpose)
{
    const bool exchange = purpose == CopyPurpose::Exchange;
    const Conversion birthDate = exchange ? Conversion::Number : Conversion::DatePart;
    std::vector<std::vector<CopiedColumn>> patientGroups;
    if (exchange) patientGroups.push_back(columns(Conversion::Number, {"PREMEA"}));
    return {
        {"KACUST",
         columns(Conversion::Text, {"CustNo", "Name"}) + columns(Conversion::Boolean, {"Sex"}) +
             columns(birthDate, {"DBirth"}) +
             columns(Conversion::Text, {"Addr", "Tel", "Tel2", "Tel3", "EMail", "BType"}) +
             columns(Conversion::Number, {"Height", "Weight"}) + columns(Conversion::Text, {"Memo", "CustCat", "CustFG"}) +
             columns(Conversion::Boolean, {"PrtFG"}),
         patientGroups},
        {"KADATA",
         columns(Conversion::Text, {"CustNo"}) + columns(Conversion::Number, {"MeDate"}) +
             columns(Conversion::Boolean, {"MeVota"}) + columns(Conversion::Text, {"MEMO1", "MEMO2", "AutoKey"}) +
             columns(Conversion::Number, numbered("ME", 1, 24)) + columns(Conversion::Boolean, {"PrtFG"}),
         {columns(Conversion::Text, {"STD"})}},
        {"KAPRO",
         columns(Conversion::Text, {"ProNo", "ProName", "ProData"}) + columns(Conversion::Raw, {"ProPict"}) +
             columns(Conversion::Boolean, {"ProScal", "PrtFG"}),
         {columns(Conversion::Text, QStringList{"ProFN"} + numbered("ProScrp", 1, 4) + numbered("ProPrg", 1, 4) +
                                        numbered("ProParm", 1, 4))}},
        {"KAPRDT",
         columns(Conversion::Text, {"ProNo", "ProSubN", "ProNote", "ProAnd", "ProCond"}) +
             columns(Conversion::Number, {"ProEng"}) + columns(Conversion::Boolean, {"ProFlg", "PrtFG"}),
         {columns(Conversion::Number, {"ProAGL", "ProAGH"})}},
    };
}

// Nulls become '' or 0 for every conversion but Raw, so those target columns get no nulls. For
// Boolean, a stored 5 gives (5 <> 0), true, and a null gives (0 <> 0), false.
QString sourceExpression(const SqlDialect& source, const CopiedColumn& column)
{
    const QString c = QStringLiteral("s.") + quotedName(column.name);
    switch (column.conversion) {
    case Conversion::Text: return QString("coalesce(CAST(%1 AS TEXT), '')").arg(c);
    case Conversion::Number: return QString("coalesce(%1, 0)").arg(c);
    // A truth value, which both engines write as 1 or 0.
    case Conversion::Boolean: return QString("(coalesce(%1, 0) <> 0)").arg(c);
    // The date part only, truncated toward zero as a short date writes it.
    case Conversion::DatePart: return source.truncated(QString("coalesce(%1, 0)").arg(c));
    // The stored value as it is, null included.
    case Conversion::Raw: return c;
    }
    // Reached only by a conversion value outside the enum's listed ones.
    return c;
}

// The columns a copy writes and the source expressions that fill them, as far as the source has them.
struct ChosenColumns {
    // Kept in step: sources[i] fills targets[i], and both keep the plan's order.
    QStringList targets;
    QStringList sources;
};

// Returns nothing, with outcome.error set, when the table is unkeyed, cannot be looked at, or
// lacks required columns; every missing required column, matched regardless of case, is named in
// one error. An optional group is taken only up to its first missing column: that column and each
// later one of the group go to outcome.skippedColumns, while the earlier ones stay chosen.
std::optional<ChosenColumns> chooseColumns(const TablePlan& plan, const TableCopy& how, CopyOutcome& outcome)
{
    QSqlDatabase source = how.from.db;
    const SqlDialect& dialect = SqlDialect::of(source);
    // Rows are walked by their keys: a view or a table without keys could hand over fewer rows than it counts.
    if (const QString kind = dialect.unkeyedTableKind(source, plan.table, how.from.schema); !kind.isEmpty()) {
        outcome.error = StorageText::tr("The table %1 of %2 is %3; only a table of stored rows can be copied.").arg(plan.table, how.from.name, kind);
        return std::nullopt;
    }
    // A table that cannot be looked at (the server gone) is no table without columns.
    const Lookup<QStringList> storedLookup = dialect.storedColumns(source, plan.table, how.from.schema);
    if (storedLookup.failed()) {
        outcome.error = StorageText::tr("The table %1 cannot be read: %2").arg(plan.table, storedLookup.error());
        return std::nullopt;
    }
    const QStringList& stored = *storedLookup;
    ChosenColumns chosen;
    QStringList missingRequired;
    for (const CopiedColumn& c : plan.required) {
        if (!stored.contains(c.name, Qt::CaseInsensitive)) missingRequired << c.name;
        chosen.targets << quotedName(c.name);
        chosen.sources << sourceExpression(dialect, c);
    }
    if (!missingRequired.isEmpty()) {
        outcome.error = StorageText::tr("The table %1 of %2 lacks the column(s) %3.").arg(plan.table, how.from.name, missingRequired.join(", "));
        return std::nullopt;
    }
    for (const auto& group : plan.optionalGroups) {
        bool complete = true;
        for (const CopiedColumn& c : group) {
            complete = complete && stored.contains(c.name, Qt::CaseInsensitive);
            if (!complete) {
                outcome.skippedColumns << plan.table + u'.' + c.name;
                continue;
            }
            chosen.targets << quotedName(c.name);
            chosen.sources << sourceExpression(dialect, c);
        }
    }
    // The key column is filled from the dialect's row key of the source table.
    if (!plan.keyColumn.isEmpty()) {
        chosen.targets << quotedName(plan.keyColumn);
        chosen.sources << QStringLiteral("s.") + dialect.rowKey(mainTable(plan.table));
    }
    return chosen;
}

// The copy and the count of the source's rows are read in one transaction: any difference
// means rows that were not copied, and the caller then undoes the copy.
void checkAllRowsCopied(const TablePlan& plan, const TableCopy& how, qint64 total, CopyOutcome& outcome)
{
    // Runs only when nothing failed before: 1000 counted but 998 written gives an error, and the
    // caller undoes the copy.
    if (outcome.error.isEmpty() && outcome.rows != total)
        outcome.error = StorageText::tr("The table %1 of %2 holds %3 rows, but %4 of them were copied.").arg(plan.table, how.from.name).arg(total).arg(outcome.rows);
}

// Both ends on one connection: each batch of rows passes in one INSERT ... SELECT.
void copyWithinConnection(const TablePlan& plan, const TableCopy& how, const ChosenColumns& columns, CopyOutcome& outcome)
{
    QSqlDatabase db = how.from.db;
    // Drops the scratch table when one was made, then records ERROR; the callers return through
    // it, so every failure cleans up alike.
    const auto fail = [&](const QString& error) {
        if (!how.orderColumn.isEmpty()) (void)execute(db, QStringLiteral("DROP TABLE IF EXISTS ") + kOrderTable);  // logged
        outcome.error = error;
    };

    const QString table = tableIn(how.from, plan.table);
    // Batches walk the rowids of a driving table: the source itself in stored order, or a list
    // of its rowids in the wanted order.
    QString driving = table;
    // Without an order column the source drives the batches by its own rowid.
    QString from = table + QStringLiteral(" AS s");
    QString drivingRowId = QStringLiteral("s.rowid");
    if (!how.orderColumn.isEmpty()) {
        (void)execute(db, QStringLiteral("DROP TABLE IF EXISTS ") + kOrderTable);  // the CREATE below tells
        if (QString e = execute(db, QString("CREATE TABLE %1 (src INTEGER)").arg(kOrderTable)); !e.isEmpty())
            return fail(StorageText::tr("The table %1 cannot be read: %2").arg(plan.table, e));
        // rowid breaks ties among equal order values; the scratch table's own rowids 1 to n then
        // follow the wanted order.
        if (QString e = execute(db, QString("INSERT INTO %1 (src) SELECT rowid FROM %2 ORDER BY %3, rowid")
                                        .arg(kOrderTable, table, quotedName(how.orderColumn)));
            !e.isEmpty())
            return fail(StorageText::tr("The table %1 cannot be read: %2").arg(plan.table, e));
        // From here the batches walk the scratch rows, and the join reaches the source row through
        // o.src.
        driving = kOrderTable;
        from = QString("%1 AS o JOIN %2 AS s ON s.rowid = o.src").arg(kOrderTable, table);
        drivingRowId = QStringLiteral("o.rowid");
    }

    // Counted before the batches so checkAllRowsCopied can compare it with the rows inserted.
    const Lookup<qint64> total = readCount(db, QStringLiteral("SELECT COUNT(*) FROM ") + table);
    if (total.failed()) return fail(StorageText::tr("The table %1 cannot be read: %2").arg(plan.table, total.error()));
    QSqlQuery batchEnd(db);
    QSqlQuery insert(db);
    // Each batch runs from its first key to its last, both included: every key, the smallest
    // and the largest too, falls into one batch.
    if (!batchEnd.prepare(QString("SELECT rowid FROM %1 WHERE rowid >= ? ORDER BY rowid LIMIT 1 OFFSET %2").arg(driving).arg(kRowsPerBatch - 1)) ||
        !insert.prepare(QString("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5 >= ? AND %5 <= ? ORDER BY %5")
                            .arg(tableIn(how.to, plan.table), columns.targets.join(", "), columns.sources.join(", "), from, drivingRowId)))
        return fail(StorageText::tr("The table %1 cannot be read: %2").arg(plan.table, (batchEnd.lastError().isValid() ? batchEnd : insert).lastError().text()));
    // Starting at the smallest 64-bit value keeps negative rowids in the first batch. With rowids
    // 1 to 12000: the first batch ends at 5000, the next runs 5001 to 10000, and for 10001 no
    // 5000th row is found, so that batch ends at the largest value and the loop stops.
    constexpr qint64 kLargestKey = std::numeric_limits<qint64>::max();
    for (qint64 first = std::numeric_limits<qint64>::min();;) {
        // Called before each batch with the rows copied so far and the count.
        if (how.progress) how.progress(outcome.rows, int(*total));
        batchEnd.addBindValue(first);
        if (!batchEnd.exec()) return fail(StorageText::tr("The table %1 cannot be read: %2").arg(plan.table, batchEnd.lastError().text()));
        const qint64 last = batchEnd.next() ? batchEnd.value(0).toLongLong() : kLargestKey;
        // Releases the result so the prepared query can be executed again on the next round.
        batchEnd.finish();
        insert.addBindValue(first);
        insert.addBindValue(last);
        if (!insert.exec())
            return fail(StorageText::tr("The rows of %1 cannot be written into %2: %3").arg(plan.table, how.to.name, insert.lastError().text()));
        // The rows each batch inserted, summed for the final check.
        outcome.rows += insert.numRowsAffected();
        // Stopping here also keeps last + 1 from overflowing when a rowid is the largest value.
        if (last == kLargestKey) break;
        first = last + 1;
    }
    if (!how.orderColumn.isEmpty()) (void)execute(db, QStringLiteral("DROP TABLE ") + kOrderTable);  // a scratch table; logged
    checkAllRowsCopied(plan, how, *total, outcome);
}

// The rows READ hands over, written into the server through its bulk load.
void loadIntoServer(const TablePlan& plan, const TableCopy& how, const ChosenColumns& columns, QSqlQuery& read, qint64 total, CopyOutcome& outcome)
{
    // The load runs on the target connection; a return before finish() lets the destructor call it
    // off.
    ServerBulkLoad load(how.to.db, tableIn(how.to, plan.table), columns.targets);
    const auto writeFailed = [&](const QString& error) {
        outcome.error = StorageText::tr("The rows of %1 cannot be written into %2: %3").arg(plan.table, how.to.name, error);
    };
    // A load that could not start writes nothing; no row of READ is taken.
    if (!load.error().isEmpty()) return writeFailed(load.error());
    const int width = int(columns.targets.size());
    QVariantList row;
    row.reserve(width);
    while (read.next()) {
        // Progress at 0 and then every kRowsPerBatch rows.
        if (how.progress && outcome.rows % kRowsPerBatch == 0) how.progress(outcome.rows, int(total));
        row.clear();
        for (int i = 0; i < width; ++i) row << read.value(i);
        // Rows go into the load's buffer and are sent in pieces; a false here means sending
        // failed.
        if (!load.add(row)) return writeFailed(load.error());
        ++outcome.rows;
    }
    // The server tells of a failure half-way through the rows only there.
    if (read.lastError().isValid()) {
        outcome.error = StorageText::tr("The table %1 cannot be read: %2").arg(plan.table, queryFailure(how.from.db, read));
        return;
    }
    // Sends the rows still held and takes the server's verdict; only then are the rows counted
    // against the total.
    if (const QString error = load.finish(); !error.isEmpty()) return writeFailed(error);
    checkAllRowsCopied(plan, how, total, outcome);
}

// Ends on two connections: the source is read in one pass (the server hands it over row by row)
// and written with a prepared INSERT of many rows at a time into a file, through the bulk load
// into the server.
void copyBetweenConnections(const TablePlan& plan, const TableCopy& how, const ChosenColumns& columns, CopyOutcome& outcome)
{
    QSqlDatabase source = how.from.db;
    QSqlDatabase target = how.to.db;
    const QString table = tableIn(how.from, plan.table);
    // The row key gives the reading a fixed order when no order column is asked for, and breaks
    // its ties when one is.
    const QString key = QStringLiteral("s.") + SqlDialect::of(source).rowKey(mainTable(plan.table));
    const Lookup<qint64> total = readCount(source, QStringLiteral("SELECT COUNT(*) FROM ") + table);
    if (total.failed()) {
        outcome.error = StorageText::tr("The table %1 cannot be read: %2").arg(plan.table, total.error());
        return;
    }
    // Rows without a value in the order column come first on both engines.
    const QString order = how.orderColumn.isEmpty() ? key : QString("s.%1 NULLS FIRST, %2").arg(quotedName(how.orderColumn), key);
    QSqlQuery read(source);
    read.setForwardOnly(true);
    // Forward-only, so the rows are handed over one after another instead of being held for
    // scrolling back.
    if (!read.exec(QString("SELECT %1 FROM %2 AS s ORDER BY %3").arg(columns.sources.join(", "), table, order))) {
        outcome.error = StorageText::tr("The table %1 cannot be read: %2").arg(plan.table, queryFailure(source, read));
        return;
    }

    const qsizetype width = columns.targets.size();
    // A target on the server is written through the bulk load; any other target gets multi-row
    // INSERTs.
    if (SqlDialect::of(target).engine() == SqlDialect::Engine::Server) return loadIntoServer(plan, how, columns, read, *total, outcome);
    // For three columns this is "(?, ?, ?)"; a full INSERT repeats it kRowsPerInsert times.
    const QString oneRow = u'(' + QStringList(width, QStringLiteral("?")).join(", ") + u')';
    const auto prepareInsert = [&](QSqlQuery& insert, int rows) {
        return insert.prepare(QString("INSERT INTO %1 (%2) VALUES %3")
                                  .arg(tableIn(how.to, plan.table), columns.targets.join(", "), QStringList(rows, oneRow).join(", ")));
    };
    // Binds the values by position across all rows of one INSERT; a failure sets outcome.error.
    const auto write = [&](QSqlQuery& insert, const QVariantList& values) {
        for (qsizetype i = 0; i < values.size(); ++i) insert.bindValue(int(i), values[i]);
        if (insert.exec()) return true;
        outcome.error = StorageText::tr("The rows of %1 cannot be written into %2: %3").arg(plan.table, how.to.name, insert.lastError().text());
        return false;
    };
    QSqlQuery fullInsert(target);
    if (!prepareInsert(fullInsert, kRowsPerInsert)) {
        outcome.error = StorageText::tr("The rows of %1 cannot be written into %2: %3").arg(plan.table, how.to.name, fullInsert.lastError().text());
        return;
    }
    QVariantList pending;
    // Room for exactly one full INSERT's values.
    pending.reserve(width * kRowsPerInsert);
    while (read.next()) {
        if (how.progress && outcome.rows % kRowsPerBatch == 0) how.progress(outcome.rows, int(*total));
        for (int i = 0; i < width; ++i) pending << read.value(i);
        ++outcome.rows;
        // Flushed when the values of 100 rows are held; e.g. 250 rows make two full INSERTs and
        // leave 50 rows.
        if (pending.size() == width * kRowsPerInsert) {
            if (!write(fullInsert, pending)) return;
            pending.clear();
        }
    }
    // The server tells of a failure half-way through the rows only there.
    if (read.lastError().isValid()) {
        outcome.error = StorageText::tr("The table %1 cannot be read: %2").arg(plan.table, queryFailure(source, read));
        return;
    }
    // No rows left over, also when the source had none: only the count is checked.
    if (pending.isEmpty()) return checkAllRowsCopied(plan, how, *total, outcome);
    QSqlQuery lastInsert(target);
    // The last INSERT is prepared for the rows left, e.g. 50 of 250, since the full one needs
    // exactly 100.
    if (!prepareInsert(lastInsert, int(pending.size() / width))) {
        outcome.error = StorageText::tr("The rows of %1 cannot be written into %2: %3").arg(plan.table, how.to.name, lastInsert.lastError().text());
        return;
    }
    if (write(lastInsert, pending)) checkAllRowsCopied(plan, how, *total, outcome);
}

// Every column of TABLE as stored, with the row's key; a column the source lacks stays empty
// unless it is required.
TablePlan wholeTablePlan(const TableSpec& table)
{
    // An AutoNumber column becomes the key, filled from the source's row key; a required column
    // must exist; every other column forms a group of its own, so a missing one is skipped alone.
    // All are copied Raw.
    TablePlan plan{table.name, {}, {}};
    for (const ColumnSpec& c : table.columns) {
        if (c.type == ColumnType::AutoNumber)
            plan.keyColumn = c.name;
        else if (c.required)
            plan.required.push_back({c.name, Conversion::Raw});
        else
            plan.optionalGroups.push_back({{c.name, Conversion::Raw}});
    }
    // Without an AutoNumber column the key column is named rowid.
    if (plan.keyColumn.isEmpty()) plan.keyColumn = QStringLiteral("rowid");
    return plan;
}

}  // namespace

// Both lists are built once, on the first call, and shared by reference afterwards.
const std::vector<TablePlan>& copyPlans(CopyPurpose purpose)
{
    static const std::vector<TablePlan> transfer = makePlans(CopyPurpose::Transfer);
    static const std::vector<TablePlan> exchange = makePlans(CopyPurpose::Exchange);
    return purpose == CopyPurpose::Exchange ? exchange : transfer;
}

// TABLE must name one of the planned tables, compared regardless of case.
const TablePlan& copyPlan(CopyPurpose purpose, const QString& table)
{
    for (const TablePlan& plan : copyPlans(purpose))
        if (plan.table.compare(table, Qt::CaseInsensitive) == 0) return plan;
    Q_UNREACHABLE();
}

QString tableIn(const CopyEnd& end, const QString& table)
{
    // The main schema is left unqualified; any other gets its quoted name before the table's.
    if (end.schema == QLatin1String("main")) return quotedName(table);
    return QString("%1.%2").arg(quotedName(end.schema), quotedName(table));
}

CopyOutcome copyTableRows(const TablePlan& plan, const TableCopy& how)
{
    CopyOutcome outcome;
    const std::optional<ChosenColumns> columns = chooseColumns(plan, how, outcome);
    if (!columns) return outcome;
    // The same connection name means one connection, so both ends are reachable from one INSERT
    // ... SELECT.
    if (how.from.db.connectionName() == how.to.db.connectionName())
        copyWithinConnection(plan, how, *columns, outcome);
    else
        copyBetweenConnections(plan, how, *columns, outcome);
    return outcome;
}

// Copies the tables in the order of mainDatabaseTables and stops at the first failure. The rows
// counts cover only the tables finished by then, while skippedColumns gathers those of the failing
// table too. PROGRESS gets the table's index, the rows done and the table's count.
MainDatabaseCopy copyMainDatabase(const CopyEnd& from, const CopyEnd& to, const std::function<void(int, int, int)>& progress,
                                  ServerWatch* watch)
{
    MainDatabaseCopy result;
    const std::vector<TableSpec>& tables = mainDatabaseTables();
    for (int i = 0; i < int(tables.size()); ++i) {
        if (watch)
            watch->step(QString("copying %1 %2 the server").arg(tables[i].name, watch->watches(to.db) ? QStringLiteral("to") : QStringLiteral("from")));
        TableCopy how{from, to, {}, {}};
        // Each progress call tells WATCH the copy is still alive; the lambda holds PROGRESS by
        // reference and is used only during copyTableRows.
        if (progress || watch)
            how.progress = [&progress, watch, i](int done, int total) {
                if (watch) watch->alive();
                if (progress) progress(i, done, total);
            };
        const CopyOutcome copy = copyTableRows(wholeTablePlan(tables[i]), how);
        result.skippedColumns << copy.skippedColumns;
        if (!copy.error.isEmpty()) {
            result.error = copy.error;
            return result;
        }
        result.rows << copy.rows;
        QSqlDatabase target = to.db;
        // Run after each table's rows are stored, so the numbering set from them takes in every
        // copied row.
        if (QString e = SqlDialect::of(target).continueKeysAfterStoredRows(target, tables[i]); !e.isEmpty()) {
            result.error = StorageText::tr("The numbering of %1 in %2 cannot be set: %3").arg(tables[i].name, to.name, e);
            return result;
        }
    }
    return result;
}

}  // namespace tork
