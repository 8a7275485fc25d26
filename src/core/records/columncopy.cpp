/*
 * Builds fixed column plans for the four main-layout tables and copies one table's rows between
 * two schemas of a connection by composing one INSERT … SELECT. copyPlans builds the plans once
 * per purpose; copyTableRows checks the source's stored columns against a plan, turns each column
 * into a converting source expression and copies in batches of rowids. When an order column is
 * given, a temporary table lists the source rowids in that order and drives the batches instead of
 * the source's own rowids. The caller's transaction surrounds the whole copy.
 */
#include "core/records/columncopy.h"

#include "core/records/connection.h"
#include "core/records/schema.h"

#include <QSqlError>
#include <QSqlQuery>

#include <limits>

namespace tork {
namespace {

// Rows per INSERT statement; batchEnd uses it as the OFFSET of the last rowid of a batch.
constexpr int kRowsPerBatch = 5000;
constexpr char kOrderTable[] = "temp.tork_copy_order";

std::vector<CopiedColumn> columns(Conversion conversion, const QStringList& names)
{
    std::vector<CopiedColumn> list;
    for (const QString& n : names) list.push_back({n, conversion});
    return list;
}

std::vector<CopiedColumn> operator+(std::vector<CopiedColumn> a, const std::vector<CopiedColumn>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Both ends are included: ("ME", 1, 24) gives ME1 to ME24.
QStringList numbered(const QString& stem, int first, int last)
{
    QStringList list;
    for (int i = first; i <= last; ++i) list << stem + QString::number(i);
    return list;
}

// The two purposes differ only in DBirth's conversion and in whether KACUST gets PREMEA as an
// optional group; in a transfer patientGroups stays empty.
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

// Every expression reads from the alias s, which both FROM forms in copyTableRows provide. Text
// and Number turn NULL into '' or 0; Boolean stores 1 for any non-zero value and 0 for zero or
// NULL.
QString sourceExpression(const CopiedColumn& column)
{
    const QString c = QStringLiteral("s.") + quotedName(column.name);
    switch (column.conversion) {
    case Conversion::Text: return QString("coalesce(CAST(%1 AS TEXT), '')").arg(c);
    case Conversion::Number: return QString("coalesce(%1, 0)").arg(c);
    case Conversion::Boolean: return QString("(coalesce(%1, 0) <> 0)").arg(c);
    // The date part only, truncated toward zero as a short date writes it.
    case Conversion::DatePart: return QString("CAST(coalesce(%1, 0) AS INTEGER)").arg(c);
    // Raw passes the value through untouched, NULL and blobs included.
    case Conversion::Raw: return c;
    }
    return c;
}

}  // namespace

// Each list is built on first use and lives for the program, so the returned references stay
// valid.
const std::vector<TablePlan>& copyPlans(CopyPurpose purpose)
{
    static const std::vector<TablePlan> transfer = makePlans(CopyPurpose::Transfer);
    static const std::vector<TablePlan> exchange = makePlans(CopyPurpose::Exchange);
    return purpose == CopyPurpose::Exchange ? exchange : transfer;
}

// TABLE is matched without regard to case and must be one of the planned tables; no match reaches
// Q_UNREACHABLE.
const TablePlan& copyPlan(CopyPurpose purpose, const QString& table)
{
    for (const TablePlan& plan : copyPlans(purpose))
        if (plan.table.compare(table, Qt::CaseInsensitive) == 0) return plan;
    Q_UNREACHABLE();
}

CopyOutcome copyTableRows(QSqlDatabase& db, const TablePlan& plan, const TableCopy& how)
{
    CopyOutcome outcome;
    const QStringList stored = storedColumns(db, plan.table, how.fromSchema);
    QStringList targets;
    QStringList sources;
    QStringList missingRequired;
    // All missing required columns are collected before failing, so the message names every one of
    // them at once.
    for (const CopiedColumn& c : plan.required) {
        if (!stored.contains(c.name, Qt::CaseInsensitive)) missingRequired << c.name;
        targets << quotedName(c.name);
        sources << sourceExpression(c);
    }
    if (!missingRequired.isEmpty()) {
        outcome.error = QString("The table %1 of %2 lacks the column(s) %3.").arg(plan.table, how.sourceName, missingRequired.join(", "));
        return outcome;
    }
    for (const auto& group : plan.optionalGroups) {
        bool complete = true;
        // Once a column is missing, complete stays false, so it and every later column of its
        // group are listed as skipped: with ProScrp3 missing from KAPRO, ProFN, ProScrp1 and
        // ProScrp2 are copied and ProScrp3 onward skipped.
        for (const CopiedColumn& c : group) {
            complete = complete && stored.contains(c.name, Qt::CaseInsensitive);
            if (!complete) {
                outcome.skippedColumns << plan.table + u'.' + c.name;
                continue;
            }
            targets << quotedName(c.name);
            sources << sourceExpression(c);
        }
    }
    // Returns a copy of outcome, so rows already counted are reported together with the error.
    const auto fail = [&](const QString& error) {
        if (!how.orderColumn.isEmpty()) (void)execute(db, QStringLiteral("DROP TABLE IF EXISTS ") + kOrderTable);  // logged
        outcome.error = error;
        return outcome;
    };

    const QString table = QString("%1.%2").arg(quotedName(how.fromSchema), quotedName(plan.table));
    // Batches walk the rowids of a driving table: the source itself in stored order, or a list
    // of its rowids in the wanted order.
    QString driving = table;
    QString from = table + QStringLiteral(" AS s");
    QString drivingRowId = QStringLiteral("s.rowid");
    if (!how.orderColumn.isEmpty()) {
        (void)execute(db, QStringLiteral("DROP TABLE IF EXISTS ") + kOrderTable);  // the CREATE below tells
        if (QString e = execute(db, QString("CREATE TABLE %1 (src INTEGER)").arg(kOrderTable)); !e.isEmpty())
            return fail(QString("The table %1 cannot be read: %2").arg(plan.table, e));
        // The scratch table's own rowids are given in insertion order, so walking o.rowid visits
        // the source rows by the order column and, among equal values, by stored order.
        if (QString e = execute(db, QString("INSERT INTO %1 (src) SELECT rowid FROM %2 ORDER BY %3, rowid")
                                        .arg(kOrderTable, table, quotedName(how.orderColumn)));
            !e.isEmpty())
            return fail(QString("The table %1 cannot be read: %2").arg(plan.table, e));
        driving = kOrderTable;
        from = QString("%1 AS o JOIN %2 AS s ON s.rowid = o.src").arg(kOrderTable, table);
        drivingRowId = QStringLiteral("o.rowid");
    }

    const int total = countRows(db, QStringLiteral("SELECT COUNT(*) FROM ") + table);
    QSqlQuery batchEnd(db);
    QSqlQuery insert(db);
    // With 12,000 rows at rowids 1 to 12,000, the batches are (min, 5000], (5000, 10000] and, when
    // no 5000th row remains, (10000, max], which takes the last 2,000.
    if (!batchEnd.prepare(QString("SELECT rowid FROM %1 WHERE rowid > ? ORDER BY rowid LIMIT 1 OFFSET %2").arg(driving).arg(kRowsPerBatch - 1)) ||
        !insert.prepare(QString("INSERT INTO %1.%2 (%3) SELECT %4 FROM %5 WHERE %6 > ? AND %6 <= ? ORDER BY %6")
                            .arg(quotedName(how.toSchema), quotedName(plan.table), targets.join(", "), sources.join(", "), from, drivingRowId)))
        return fail(QString("The table %1 cannot be read: %2").arg(plan.table, (batchEnd.lastError().isValid() ? batchEnd : insert).lastError().text()));
    // Starts below any rowid, negative ones included.
    qint64 after = std::numeric_limits<qint64>::min();
    while (outcome.rows < total) {
        if (how.progress) how.progress(outcome.rows, total);
        batchEnd.addBindValue(after);
        if (!batchEnd.exec()) return fail(QString("The table %1 cannot be read: %2").arg(plan.table, batchEnd.lastError().text()));
        const qint64 last = batchEnd.next() ? batchEnd.value(0).toLongLong() : std::numeric_limits<qint64>::max();
        // Ends the open read so the statement can be bound and run again for the next batch.
        batchEnd.finish();
        insert.addBindValue(after);
        insert.addBindValue(last);
        if (!insert.exec())
            return fail(QString("The rows of %1 cannot be written into %2: %3").arg(plan.table, how.targetName, insert.lastError().text()));
        const int rows = insert.numRowsAffected();
        // A batch that inserts nothing ends the loop, so a total that is never reached cannot loop
        // forever.
        if (rows <= 0) break;
        outcome.rows += rows;
        after = last;
    }
    if (!how.orderColumn.isEmpty()) (void)execute(db, QStringLiteral("DROP TABLE ") + kOrderTable);  // a scratch table; logged
    return outcome;
}

}  // namespace tork
