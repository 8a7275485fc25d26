/*
 * Reads and writes therapy protocols in KAPRO and their conditions in KAPRDT through hand-built
 * SQL. Each table has one column list whose order is shared by the SELECT text, by the reader that
 * picks values by position and by the values bound on insert and update, so the three must change
 * together. Protocol reads add the advice columns only when the table has ProMed1, so the same
 * code serves both kinds of database. The editor's reads turn a failed query into an empty result,
 * while the Lookup reads report the failure.
 */
#include "core/protocols/protocolstore.h"

#include "core/storage/connection.h"
#include "core/storage/dialect.h"
#include "core/storage/schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace tork {
namespace {

QStringList numbered(const QString& stem, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i) list << stem + QString::number(i);
    return list;
}

// The columns every KAPRO has, in the order of ProtocolRecord.
const QStringList& protocolColumns()
{
    // readProtocol takes these columns in exactly this order after the leading MKEY, and
    // protocolValues binds them in the same order.
    static const QStringList columns = QStringList{"ProNo", "ProName", "ProData", "ProPict", "ProScal", "PrtFG", "ProFN"}
                                       + numbered("ProScrp", 4) + numbered("ProPrg", 4) + numbered("ProParm", 4);
    return columns;
}

const QStringList& adviceColumns()
{
    static const QStringList columns = numbered("ProMed", 3) + numbered("ProHel", 5);
    return columns;
}

const QStringList& conditionColumns()
{
    static const QStringList columns{"ProNo", "ProSubN", "ProNote", "ProAnd", "ProCond", "ProAGL", "ProAGH", "ProEng", "ProFlg", "PrtFG"};
    return columns;
}

QString joined(const QStringList& columns)
{
    QStringList quoted;
    for (const QString& c : columns) quoted << quotedName(c);
    return quoted.join(QStringLiteral(", "));
}

bool hasAdviceColumns(QSqlDatabase& db)
{
    // Only ProMed1 is checked; a table having it is taken to have all eight advice columns.
    return storedColumns(db, QStringLiteral("KAPRO")).contains(QStringLiteral("ProMed1"), Qt::CaseInsensitive);
}

QString selectProtocols(QSqlDatabase& db)
{
    QStringList columns = protocolColumns();
    if (hasAdviceColumns(db)) columns += adviceColumns();
    return QStringLiteral("SELECT MKEY, ") + joined(columns) + QStringLiteral(" FROM KAPRO");
}

ProtocolRecord readProtocol(const QSqlQuery& q)
{
    ProtocolRecord p;
    int c = 0;
    p.key = q.value(c++).toLongLong();
    p.number = q.value(c++).toString();
    p.name = q.value(c++).toString();
    p.description = q.value(c++).toString();
    p.picture = q.value(c++).toByteArray();
    p.pictureActualSize = q.value(c++).toBool();
    p.printFlag = q.value(c++).toBool();
    p.functions = q.value(c++).toString();
    // Each array is filled element by element, taking four columns each for scripts, programs and
    // parameters.
    for (QString& s : p.scripts) s = q.value(c++).toString();
    for (QString& s : p.programs) s = q.value(c++).toString();
    for (QString& s : p.parameters) s = q.value(c++).toString();
    // Advice columns are selected only when the table has them, so a record longer than the
    // columns read so far means they are present.
    if (q.record().count() > c) {
        for (QString& s : p.medicineTexts) s = q.value(c++).toString();
        for (QString& s : p.helpTexts) s = q.value(c++).toString();
    }
    return p;
}

ConditionRecord readCondition(const QSqlQuery& q)
{
    ConditionRecord r;
    // Positions follow selectConditions: MKEY first, then conditionColumns in their order.
    r.key = q.value(0).toLongLong();
    r.protocolNumber = q.value(1).toString();
    r.name = q.value(2).toString();
    r.note = q.value(3).toString();
    r.required = q.value(4).toString();
    r.condition = q.value(5).toString();
    r.ageLow = q.value(6).toInt();
    r.ageHigh = q.value(7).toInt();
    r.energy = q.value(8).toDouble();
    r.must = q.value(9).toBool();
    r.printFlag = q.value(10).toBool();
    return r;
}

QVariantList protocolValues(const ProtocolRecord& p)
{
    // An empty picture is stored as NULL, as a cleared picture field is.
    QVariantList values{p.number, p.name, p.description, p.picture.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(p.picture),
                        p.pictureActualSize ? 1 : 0, p.printFlag ? 1 : 0, p.functions};
    // The advice texts are never among these values; only appendProtocol adds them, so
    // updateProtocol leaves the stored ones untouched.
    for (const QString& s : p.scripts) values << s;
    for (const QString& s : p.programs) values << s;
    for (const QString& s : p.parameters) values << s;
    return values;
}

QVariantList conditionValues(const ConditionRecord& r)
{
    // Booleans are bound as 1 or 0, as in the protocol values.
    return {r.protocolNumber, r.name, r.note, r.required, r.condition, r.ageLow, r.ageHigh, r.energy, r.must ? 1 : 0, r.printFlag ? 1 : 0};
}

QString insert(QSqlDatabase& db, const QString& table, const QStringList& columns, const QVariantList& values, qint64* key)
{
    // Text lengths are checked through checkTextSizes before any SQL runs, so a value that is too
    // long writes nothing.
    if (QString e = checkTextSizes(mainTable(table), columns, values); !e.isEmpty()) return e;
    // The statement gets one '?' placeholder per value, ten for a condition, and the new row's key
    // comes back through key.
    return execute(db, QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, joined(columns), QStringList(values.size(), "?").join(", ")), values, key);
}

QString update(QSqlDatabase& db, const QString& table, const QStringList& columns, QVariantList values, qint64 key)
{
    if (QString e = checkTextSizes(mainTable(table), columns, values); !e.isEmpty()) return e;
    QStringList sets;
    for (const QString& c : columns) sets << quotedName(c) + QStringLiteral(" = ?");
    // The key is bound last to fill the placeholder of WHERE MKEY.
    values << key;
    return execute(db, QString("UPDATE %1 SET %2 WHERE MKEY = ?").arg(table, sets.join(", ")), values);
}

template <typename Record, typename Reader>
Lookup<std::vector<Record>> readRows(QSqlDatabase& db, const QString& sql, const QVariantList& values, Reader read)
{
    std::vector<Record> list;
    QSqlQuery q(db);
    // Rows are read once from front to back, so the query need not keep earlier rows.
    q.setForwardOnly(true);
    if (!runBound(q, sql, values)) return Lookup<std::vector<Record>>::failure(queryFailure(db, q));
    while (q.next()) list.push_back(read(q));
    // next() also returns false on an error, so the error is checked after the loop to tell a
    // broken read from the end of the rows.
    if (q.lastError().isValid()) return Lookup<std::vector<Record>>::failure(queryFailure(db, q));
    return list;
}

// The editor's lists, where an unreadable table shows as an empty one (the failure is logged).
template <typename Record, typename Reader>
std::vector<Record> readAll(QSqlDatabase& db, const QString& sql, const QVariantList& values, Reader read)
{
    return readRows<Record>(db, sql, values, read).row().value_or(std::vector<Record>{});
}

QString selectConditions() { return QStringLiteral("SELECT MKEY, ") + joined(conditionColumns()) + QStringLiteral(" FROM KAPRDT"); }

}  // namespace

QString protocolNumberKey(const QString& number)
{
    QString key = number;
    // Only the ASCII letters A to Z are lowered, as NOCASE does: 12B becomes 12b while Ä stays as
    // it is.
    for (QChar& c : key)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return key;
}

std::vector<ProtocolRecord> loadProtocols(QSqlDatabase& db)
{
    return readAll<ProtocolRecord>(db, selectProtocols(db) + QStringLiteral(" ORDER BY ProNo, MKEY"), {}, readProtocol);
}

Lookup<std::vector<ProtocolHeading>> loadProtocolHeadings(QSqlDatabase& db)
{
    return readRows<ProtocolHeading>(db, QStringLiteral("SELECT MKEY, ProNo, ProName FROM KAPRO ORDER BY ProNo, MKEY"), {},
                                    [](const QSqlQuery& q) { return ProtocolHeading{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()}; });
}

std::optional<ProtocolRecord> findProtocol(QSqlDatabase& db, const QString& number, Qt::CaseSensitivity cs)
{
    const QString column = QStringLiteral("ProNo");
    // Case-sensitive matching uses plain equality; otherwise the dialect supplies the case-blind
    // comparison.
    const QString where = QStringLiteral(" WHERE ") + (cs == Qt::CaseSensitive ? column + QStringLiteral(" = ?") : sqlDialect(db).caseBlindEquals(column));
    // With several matches the first by number, then by MKEY, wins; a failed query gives nullopt
    // just as no match does.
    auto list = readAll<ProtocolRecord>(db, selectProtocols(db) + where + QStringLiteral(" ORDER BY ProNo, MKEY LIMIT 1"), {number}, readProtocol);
    if (list.empty()) return std::nullopt;
    return list.front();
}

Lookup<ProtocolRecord> protocolByKey(QSqlDatabase& db, qint64 key)
{
    auto list = readRows<ProtocolRecord>(db, selectProtocols(db) + QStringLiteral(" WHERE MKEY = ?"), {key}, readProtocol);
    if (list.failed()) return Lookup<ProtocolRecord>::failure(list.error());
    // An empty Lookup means no protocol has that key, which is kept apart from a failed query.
    if (list->empty()) return {};
    return list->front();
}

std::optional<ProtocolRecord> findProtocolByName(QSqlDatabase& db, const QString& name)
{
    auto list = readAll<ProtocolRecord>(db, selectProtocols(db) + QStringLiteral(" WHERE ") + sqlDialect(db).caseBlindEquals(QStringLiteral("ProName")) + QStringLiteral(" ORDER BY ProNo, MKEY LIMIT 1"),
                                        {name}, readProtocol);
    if (list.empty()) return std::nullopt;
    return list.front();
}

int protocolCount(QSqlDatabase& db) { return countRows(db, QStringLiteral("SELECT COUNT(*) FROM KAPRO")); }

std::vector<ConditionRecord> conditionsOf(QSqlDatabase& db, const QString& protocolNumber)
{
    return readAll<ConditionRecord>(db, selectConditions() + QStringLiteral(" WHERE ") + sqlDialect(db).caseBlindEquals(QStringLiteral("ProNo")) + QStringLiteral(" ORDER BY MKEY"), {protocolNumber}, readCondition);
}

Lookup<std::vector<ConditionRecord>> loadConditions(QSqlDatabase& db)
{
    return readRows<ConditionRecord>(db, selectConditions() + QStringLiteral(" ORDER BY MKEY"), {}, readCondition);
}

int conditionCount(QSqlDatabase& db) { return countRows(db, QStringLiteral("SELECT COUNT(*) FROM KAPRDT")); }

QString appendProtocol(QSqlDatabase& db, ProtocolRecord& record)
{
    QStringList columns = protocolColumns();
    QVariantList values = protocolValues(record);
    // Advice texts go in only when the table has their columns, so a table without them never
    // receives them.
    if (hasAdviceColumns(db)) {
        columns += adviceColumns();
        for (const QString& s : record.medicineTexts) values << s;
        for (const QString& s : record.helpTexts) values << s;
    }
    return insert(db, QStringLiteral("KAPRO"), columns, values, &record.key);
}

QString updateProtocol(QSqlDatabase& db, const ProtocolRecord& record)
{
    return update(db, QStringLiteral("KAPRO"), protocolColumns(), protocolValues(record), record.key);
}

QString deleteProtocol(QSqlDatabase& db, const ProtocolRecord& record)
{
    Savepoint work(db);
    // Nothing is deleted if the savepoint could not be opened.
    if (!work.error().isEmpty()) return work.error();
    // The conditions are deleted first, matched by number ignoring case, then the protocol row by
    // its key; an error in either step returns before the release.
    if (QString e = execute(db, QStringLiteral("DELETE FROM KAPRDT WHERE ") + sqlDialect(db).caseBlindEquals(QStringLiteral("ProNo")), {record.number}); !e.isEmpty()) return e;
    if (QString e = execute(db, QStringLiteral("DELETE FROM KAPRO WHERE MKEY = ?"), {record.key}); !e.isEmpty()) return e;
    return work.release();
}

QString appendCondition(QSqlDatabase& db, ConditionRecord& record)
{
    return insert(db, QStringLiteral("KAPRDT"), conditionColumns(), conditionValues(record), &record.key);
}

QString updateCondition(QSqlDatabase& db, const ConditionRecord& record)
{
    return update(db, QStringLiteral("KAPRDT"), conditionColumns(), conditionValues(record), record.key);
}

QString deleteCondition(QSqlDatabase& db, qint64 key) { return execute(db, QStringLiteral("DELETE FROM KAPRDT WHERE MKEY = ?"), {key}); }

}  // namespace tork
