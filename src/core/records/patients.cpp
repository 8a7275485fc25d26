/*
 * Reads and writes patients in KACUST and their measurements in KADATA, and pages a sorted patient
 * list. Fixed column lists drive the SQL text, the bound value lists and the readers, so each
 * list, the values built from a record and the indexes read back must stay in step. Writes check
 * text sizes first and then run through kept statements. Steps that belong together run inside a
 * Savepoint that is released only after the last one succeeds. A measurement is tied to its
 * patient by number (CustNo), not by row, so renumbering and deleting a patient also touch KADATA.
 */
#include "core/records/patients.h"

#include "core/records/recordedits.h"
#include "core/records/stdlayout.h"
#include "core/storage/connection.h"
#include "core/storage/dialect.h"
#include "core/storage/maindatabase.h"
#include "core/storage/schema.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace tork {
namespace {

const QStringList& patientColumns()
{
    // Seventeen columns in the order of patientValues and of readPatient's indexes 1..17; adding
    // or moving one means changing all three together.
    static const QStringList columns{"CustNo", "Name", "Sex", "DBirth", "Addr", "Tel", "Tel2", "Tel3", "EMail", "Memo",
                                     "PREMEA", "BType", "Height", "Weight", "CustCat", "CustFG", "PrtFG"};
    return columns;
}

const QStringList& measurementColumns()
{
    // Built once on first use: CustNo, MeDate, MeVota, ME1..ME24, MEMO1, MEMO2, STD, AutoKey,
    // PrtFG, 32 columns, so readMeasurement finds MEMO1 at 1 + 3 + 24 = 28 and PrtFG at 32.
    static const QStringList columns = [] {
        QStringList list{"CustNo", "MeDate", "MeVota"};
        for (int i = 1; i <= 24; ++i) list << QStringLiteral("ME%1").arg(i);
        list << "MEMO1" << "MEMO2" << "STD" << "AutoKey" << "PrtFG";
        return list;
    }();
    return columns;
}

QString columnList(const QStringList& columns)
{
    QStringList quoted;
    for (const QString& c : columns) quoted << quotedName(c);
    return quoted.join(QStringLiteral(", "));
}

// One marker per bound value, e.g. 3 gives "?, ?, ?"; the callers pass values.size(), so the
// markers and values agree in count.
QString placeholders(int n) { return QStringList(n, QStringLiteral("?")).join(QStringLiteral(", ")); }

QString assignments(const QStringList& columns)
{
    QStringList parts;
    // Each column becomes "<quoted name> = ?" for UPDATE ... SET; callers append the WHERE key
    // after the column values, so its marker comes last.
    for (const QString& c : columns) parts << quotedName(c) + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(", "));
}

QVariantList patientValues(const PatientRecord& p)
{
    // Booleans go in as 1 or 0, in exactly the order of patientColumns().
    return {p.number, p.name, p.male ? 1 : 0, p.birthDate, p.address, p.telephone, p.mobile, p.fax, p.email, p.memo,
            p.latestMeasurement, p.bloodType, p.height, p.weight, p.category, p.customerFlag, p.printFlag ? 1 : 0};
}

QVariantList measurementValues(const MeasurementRecord& m)
{
    QVariantList values{m.patientNumber, m.dateTime, m.highPotential ? 1 : 0};
    for (double v : m.values) values << v;
    // No quality is stored as an empty STD text, which readMeasurement reads back as hasQuality
    // false.
    values << m.memo << m.memo2 << (m.hasQuality ? formatStd(m.quality) : QString()) << m.autoKey << (m.printFlag ? 1 : 0);
    return values;
}

MeasurementRecord readMeasurement(const QSqlQuery& q)
{
    // Column 0 is MKEY, then measurementColumns() in order.
    MeasurementRecord m;
    m.key = q.value(0).toLongLong();
    m.patientNumber = q.value(1).toString();
    m.dateTime = q.value(2).toDouble();
    m.highPotential = q.value(3).toBool();
    for (int i = 0; i < 24; ++i) m.values[i] = q.value(4 + i).toDouble();
    m.memo = q.value(28).toString();
    m.memo2 = q.value(29).toString();
    const QString std = q.value(30).toString();
    // quality is parsed in every case, but only hasQuality tells whether STD held anything.
    m.hasQuality = !std.isEmpty();
    m.quality = parseStd(std);
    m.autoKey = q.value(31).toString();
    m.printFlag = q.value(32).toBool();
    return m;
}

// A refusal of NUMBER by the unique case-blind index: another desk created or renumbered a
// patient with it first. The message names the patient who has it, as the windows' own check does.
QString numberTakenOr(QSqlDatabase& db, const QSqlError& error, const QString& number)
{
    // Any other failure returns the engine's own text.
    if (!sqlDialect(db).isDuplicateKey(error)) return error.text();
    // The holder is looked up ignoring case, as the index compares; when nobody is found or the
    // lookup fails, the message gets an empty name.
    const Lookup<PatientRecord> holder = findPatient(db, number, Qt::CaseInsensitive);
    return numberTakenMessage(holder.found() ? holder->name : QString());
}

// Runs an INSERT or UPDATE of patient columns; KEY receives a new row's key.
QString writePatientRow(QSqlDatabase& db, const QString& sql, const QVariantList& values, const QString& number, qint64* key = nullptr)
{
    KeptStatement statement(db, sql);
    QSqlQuery& q = statement.query();
    if (!statement.run(values)) return numberTakenOr(db, q.lastError(), number);
    // The new key is read only after a successful run and only when a pointer was given; UPDATE
    // callers pass none.
    if (key) *key = sqlDialect(db).insertedKey(db, q);
    return {};
}

// MKEY comes first, so readMeasurement's record columns start at index 1.
QString selectMeasurements() { return QStringLiteral("SELECT MKEY, ") + columnList(measurementColumns()) + QStringLiteral(" FROM KADATA"); }

}  // namespace

// rowid comes first, so readPatient fills PatientRecord::rowId from column 0.
QString selectPatients() { return QStringLiteral("SELECT rowid, ") + columnList(patientColumns()) + QStringLiteral(" FROM KACUST"); }

PatientRecord readPatient(const QSqlQuery& q)
{
    // Column 0 is the rowid, then patientColumns() in order.
    PatientRecord p;
    p.rowId = q.value(0).toLongLong();
    p.number = q.value(1).toString();
    p.name = q.value(2).toString();
    p.male = q.value(3).toBool();
    p.birthDate = q.value(4).toDouble();
    p.address = q.value(5).toString();
    p.telephone = q.value(6).toString();
    p.mobile = q.value(7).toString();
    p.fax = q.value(8).toString();
    p.email = q.value(9).toString();
    p.memo = q.value(10).toString();
    p.latestMeasurement = q.value(11).toDouble();
    p.bloodType = q.value(12).toString();
    p.height = q.value(13).toDouble();
    p.weight = q.value(14).toDouble();
    p.category = q.value(15).toString();
    p.customerFlag = q.value(16).toString();
    p.printFlag = q.value(17).toBool();
    return p;
}


// ---- patients ----

QString appendPatient(QSqlDatabase& db, PatientRecord& record)
{
    const QVariantList values = patientValues(record);
    // Sizes are checked against KACUST before any statement runs, so an oversized text leaves the
    // database untouched.
    if (QString e = checkTextSizes(mainTable("KACUST"), patientColumns(), values); !e.isEmpty()) return e;
    qint64 id = 0;
    const QString error = writePatientRow(db, QString("INSERT INTO KACUST (%1) VALUES (%2)").arg(columnList(patientColumns()), placeholders(values.size())),
                                          values, record.number, &id);
    // rowId stays as it was when the insert fails, including when another desk took the number
    // first.
    if (error.isEmpty()) record.rowId = id;
    return error;
}

QString updatePatientDetails(QSqlDatabase& db, const PatientRecord& record, const QString& previousNumber, bool memoEdited)
{
    // Only what the editor shows: a latest measurement date or carried column written by
    // another window or desk since the row was read stays as it is.
    QStringList columns{"Name", "Sex", "DBirth", "Addr", "Tel", "Tel2", "Tel3", "EMail"};
    QVariantList values{record.name, record.male ? 1 : 0, record.birthDate, record.address, record.telephone,
                        record.mobile, record.fax, record.email};
    // Exact comparison: a change of letter case alone also counts as renumbering.
    const bool renumbered = record.number != previousNumber;
    if (renumbered) {
        // CustNo goes to the front of both lists together, keeping each column paired with its
        // value.
        columns.prepend(QStringLiteral("CustNo"));
        values.prepend(record.number);
    }
    if (memoEdited) {
        columns << QStringLiteral("Memo");
        values << record.memo;
    }
    // Checked before the Savepoint opens, so a size refusal starts no transaction.
    if (QString e = checkTextSizes(mainTable("KACUST"), columns, values); !e.isEmpty()) return e;
    Savepoint work(db);
    if (!work.error().isEmpty()) return work.error();
    // The rowid is added after the size check because it is the WHERE parameter, not a column; its
    // marker is the last one in the statement.
    values << record.rowId;
    if (QString e = writePatientRow(db, QString("UPDATE KACUST SET %1 WHERE rowid = ?").arg(assignments(columns)), values, record.number); !e.isEmpty())
        return e;
    // Measurements follow by the exact previous number inside the same Savepoint; every early
    // return skips work.release().
    if (renumbered)
        if (QString e = execute(db, QStringLiteral("UPDATE KADATA SET CustNo = ? WHERE CustNo = ?"), {record.number, previousNumber}); !e.isEmpty())
            return e;
    return work.release();
}

QString deletePatient(QSqlDatabase& db, const PatientRecord& record)
{
    // The patient row first: its lock holds back a measurement being saved for it on another
    // desk until the row is gone, and that save then finds no patient.
    Savepoint work(db);
    if (!work.error().isEmpty()) return work.error();
    if (QString e = execute(db, QStringLiteral("DELETE FROM KACUST WHERE rowid = ?"), {record.rowId}); !e.isEmpty()) return e;
    // Measurements are matched by exact number, the only link KADATA keeps to a patient; both
    // deletes stand only once work.release() succeeds.
    if (QString e = execute(db, QStringLiteral("DELETE FROM KADATA WHERE CustNo = ?"), {record.number}); !e.isEmpty()) return e;
    return work.release();
}

Lookup<PatientRecord> findPatient(QSqlDatabase& db, const QString& number, Qt::CaseSensitivity cs)
{
    const QString column = QStringLiteral("CustNo");
    // Case-sensitive look-ups compare plainly; otherwise the dialect builds the case-blind
    // comparison, which still takes one bound value.
    const QString where = QStringLiteral(" WHERE ") + (cs == Qt::CaseSensitive ? column + QStringLiteral(" = ?") : sqlDialect(db).caseBlindEquals(column));
    // When several rows match, the earliest stored one (lowest rowid) wins.
    KeptStatement statement(db, selectPatients() + where + QStringLiteral(" ORDER BY rowid LIMIT 1"));
    QSqlQuery& q = statement.query();
    if (!statement.run({number}))
        return Lookup<PatientRecord>::failure(queryFailure(db, q));
    // No row and no error is a plain not-found, an empty Lookup; a failed fetch becomes a failure.
    if (!q.next()) return q.lastError().isValid() ? Lookup<PatientRecord>::failure(queryFailure(db, q)) : Lookup<PatientRecord>();
    return readPatient(q);
}

Lookup<PatientRecord> patientByRowId(QSqlDatabase& db, qint64 rowId)
{
    KeptStatement statement(db, selectPatients() + QStringLiteral(" WHERE rowid = ?"));
    QSqlQuery& q = statement.query();
    if (!statement.run({rowId}))
        return Lookup<PatientRecord>::failure(queryFailure(db, q));
    if (!q.next()) return q.lastError().isValid() ? Lookup<PatientRecord>::failure(queryFailure(db, q)) : Lookup<PatientRecord>();
    return readPatient(q);
}

int patientCount(QSqlDatabase& db) { return countRows(db, QStringLiteral("SELECT COUNT(*) FROM KACUST")); }

// ---- measurements ----

Lookup<std::vector<MeasurementRecord>> measurementsOf(QSqlDatabase& db, const QString& number)
{
    std::vector<MeasurementRecord> list;
    // Newest first; between measurements of the same moment, the higher MKEY comes first.
    KeptStatement statement(db, selectMeasurements() + QStringLiteral(" WHERE CustNo = ? ORDER BY MeDate DESC, MKEY DESC"));
    QSqlQuery& q = statement.query();
    if (!statement.run({number}))
        return Lookup<std::vector<MeasurementRecord>>::failure(queryFailure(db, q));
    while (q.next()) list.push_back(readMeasurement(q));
    // A failure part way through discards the rows already read instead of returning part of the
    // list.
    if (q.lastError().isValid()) return Lookup<std::vector<MeasurementRecord>>::failure(queryFailure(db, q));
    return list;
}

int measurementCount(QSqlDatabase& db, const QString& number)
{
    return countRows(db, QStringLiteral("SELECT COUNT(*) FROM KADATA WHERE CustNo = ?"), {number});
}

int measurementCount(QSqlDatabase& db) { return countRows(db, QStringLiteral("SELECT COUNT(*) FROM KADATA")); }

Lookup<MeasurementRecord> findMeasurement(QSqlDatabase& db, qint64 key)
{
    KeptStatement statement(db, selectMeasurements() + QStringLiteral(" WHERE MKEY = ?"));
    QSqlQuery& q = statement.query();
    if (!statement.run({key}))
        return Lookup<MeasurementRecord>::failure(queryFailure(db, q));
    if (!q.next())
        return q.lastError().isValid() ? Lookup<MeasurementRecord>::failure(queryFailure(db, q)) : Lookup<MeasurementRecord>();
    return readMeasurement(q);
}

QString appendMeasurement(QSqlDatabase& db, MeasurementRecord& record)
{
    const QVariantList values = measurementValues(record);
    if (QString e = checkTextSizes(mainTable("KADATA"), measurementColumns(), values); !e.isEmpty()) return e;
    qint64 key = 0;
    const QString error = execute(db, QString("INSERT INTO KADATA (%1) VALUES (%2)").arg(columnList(measurementColumns()), placeholders(values.size())), values, &key);
    // execute fills key with the new row's key; record.key changes only on success.
    if (error.isEmpty()) record.key = key;
    return error;
}

QString saveMeasurement(QSqlDatabase& db, qint64 patientRowId, MeasurementRecord& record)
{
    // One statement moves the latest date forward and reads the patient's number as it stands:
    // two desks saving at once both land with the later date kept, and the row's lock holds a
    // renumbering or deletion on another desk back until the measurement is in.
    Savepoint work(db);
    if (!work.error().isEmpty()) return work.error();
    // The dialect's greatest of the stored date, with NULL read as 0, and the new one, so PREMEA
    // only moves forward: a stored 45100 stays when 45090 arrives.
    const QString latest = sqlDialect(db).greatest(QStringLiteral("coalesce(PREMEA, 0)"), QStringLiteral("?"));
    // RETURNING gives the patient's number as the row stands after this update.
    KeptStatement statement(db, QString("UPDATE KACUST SET PREMEA = %1 WHERE rowid = ? RETURNING CustNo").arg(latest));
    QSqlQuery& q = statement.query();
    // Bound in marker order: first the new date inside the expression, then the patient's row.
    if (!statement.run({record.dateTime, patientRowId}))
        return queryFailure(db, q);
    // No row returned means no patient with that rowid; the message names the number the record
    // still carries.
    if (!q.next()) {
        if (q.lastError().isValid()) return queryFailure(db, q);
        return QCoreApplication::translate("tork::Records", "The patient %1 is no longer in the database; the measurement was not saved.").arg(record.patientNumber);
    }
    // The measurement takes the number as stored now, even when the patient was renumbered after
    // the caller read him.
    record.patientNumber = q.value(0).toString();
    // Ends the RETURNING result before appendMeasurement runs another statement on the same
    // connection.
    q.finish();
    // A failed append returns before work.release(), so the date change is not released on its
    // own.
    if (QString e = appendMeasurement(db, record); !e.isEmpty()) return e;
    return work.release();
}

QString updateMeasurement(QSqlDatabase& db, const MeasurementRecord& record)
{
    QVariantList values = measurementValues(record);
    if (QString e = checkTextSizes(mainTable("KADATA"), measurementColumns(), values); !e.isEmpty()) return e;
    // Every column is rewritten, CustNo included; the key is the last bound value, for WHERE MKEY
    // = ?.
    values << record.key;
    return execute(db, QString("UPDATE KADATA SET %1 WHERE MKEY = ?").arg(assignments(measurementColumns())), values);
}

QString deleteMeasurement(QSqlDatabase& db, qint64 key)
{
    return execute(db, QStringLiteral("DELETE FROM KADATA WHERE MKEY = ?"), {key});
}

// ---- PREMEA ----

QString refreshLatestMeasurement(QSqlDatabase& db, const QString& number)
{
    // The date is computed inside the database from KADATA rather than passed in, for every row
    // with exactly this number.
    return execute(db, QString("UPDATE KACUST SET PREMEA = %1 WHERE CustNo = ?").arg(latestOwnMeasurementExpression(db)), {number});
}

QString setLatestMeasurement(QSqlDatabase& db, const QString& number, double dateTime)
{
    // Writes dateTime as given, whether earlier or later than the stored date, unlike the
    // forward-only move in saveMeasurement.
    return execute(db, QStringLiteral("UPDATE KACUST SET PREMEA = ? WHERE CustNo = ?"), {dateTime, number});
}

// ---- the patient list ----

PatientOrder PatientOrder::fromSortKey(int sortKey)
{
    // 0 becomes -1: number order, descending.
    if (sortKey == 0) sortKey = -1;
    static const PatientSortField fields[] = {
        PatientSortField::Number, PatientSortField::Name, PatientSortField::Sex, PatientSortField::BirthDate,
        PatientSortField::BirthDate, PatientSortField::LatestMeasurement, PatientSortField::Telephone,
        PatientSortField::Address, PatientSortField::Email, PatientSortField::Mobile, PatientSortField::Fax};
    // Out-of-range columns are clamped: 42 gives 11 (Fax), and -99 gives Fax descending; 5, the
    // age column, maps like 4 to BirthDate.
    const int column = std::clamp(std::abs(sortKey), 1, 11);
    // Only the sign decides the direction, e.g. -3 is Sex descending.
    return {fields[column - 1], sortKey < 0};
}

QString PatientOrder::column() const
{
    switch (field) {
    case PatientSortField::Number: return QStringLiteral("CustNo");
    case PatientSortField::Name: return QStringLiteral("Name");
    case PatientSortField::Sex: return QStringLiteral("Sex");
    case PatientSortField::BirthDate: return QStringLiteral("DBirth");
    case PatientSortField::LatestMeasurement: return QStringLiteral("PREMEA");
    case PatientSortField::Telephone: return QStringLiteral("Tel");
    case PatientSortField::Address: return QStringLiteral("Addr");
    case PatientSortField::Email: return QStringLiteral("EMail");
    case PatientSortField::Mobile: return QStringLiteral("Tel2");
    case PatientSortField::Fax: return QStringLiteral("Tel3");
    }
    // Reached only for a value outside the enum; it falls back to the number column.
    return QStringLiteral("CustNo");
}

bool PatientOrder::isText() const
{
    // Number counts as text, so it also orders case-blind and accepts prefix search.
    return field != PatientSortField::Sex && field != PatientSortField::BirthDate && field != PatientSortField::LatestMeasurement;
}

// The count is taken once here and never refreshed by later writes, while rows() and the locate
// methods query the table live.
PatientList::PatientList(QSqlDatabase db, PatientOrder order) : db_(std::move(db)), order_(order), count_(patientCount(db_)) {}

// A negative known count is taken as 0.
PatientList::PatientList(QSqlDatabase db, PatientOrder order, int knownCount)
    : db_(std::move(db)), order_(order), count_(std::max(0, knownCount))
{
}

QString PatientList::sortExpression() const
{
    // Text columns in the order people read them; one expression serves the ORDER BY and the
    // position arithmetic, so that a row's position is where the list shows it.
    const QString column = quotedName(order_.column());
    return order_.isText() ? sqlDialect(db_).caseBlind(column) : column;
}

QString PatientList::orderBy() const
{
    const QString dir = order_.descending ? QStringLiteral(" DESC") : QString();
    // The direction also applies to rowid, so ties run in stored order when ascending and in
    // reverse when descending, e.g. " ORDER BY <expr> DESC, rowid DESC".
    return QString(" ORDER BY %1%2, rowid%2").arg(sortExpression(), dir);
}

std::vector<PatientRecord> PatientList::rows(int first, int count) const
{
    std::vector<PatientRecord> list;
    // A negative start or a count of zero or less returns an empty list without querying; a failed
    // run also returns empty.
    if (count <= 0 || first < 0) return list;
    KeptStatement statement(db_, selectPatients() + orderBy() + QStringLiteral(" LIMIT ? OFFSET ?"));
    QSqlQuery& q = statement.query();
    // Bound as LIMIT count, then OFFSET first.
    if (!statement.run({count, first})) return list;
    list.reserve(count);
    while (q.next()) list.push_back(readPatient(q));
    return list;
}

std::optional<PatientRecord> PatientList::row(int position) const
{
    // A position at or past the end gives nullopt.
    auto list = rows(position, 1);
    if (list.empty()) return std::nullopt;
    return list.front();
}

std::optional<int> PatientList::locateFirst(const QString& condition, const QVariantList& values) const
{
    // Selects the raw column, not the case-blind expression, because positionOf applies the
    // expression itself when comparing.
    KeptStatement statement(db_, QString("SELECT %1, rowid FROM KACUST WHERE %2").arg(quotedName(order_.column()), condition) + orderBy() +
                                     QStringLiteral(" LIMIT 1"));
    QSqlQuery& q = statement.query();
    if (!statement.run(values) || !q.next()) return std::nullopt;
    // The first match's sort value and rowid are turned into its position in the whole list.
    return positionOf(q.value(0), q.value(1).toLongLong());
}

int PatientList::positionOf(const QVariant& sortValue, qint64 rowId) const
{
    // Rows before (sortValue, rowId) in the list's order; NULL sorts before every value.
    const QString col = quotedName(order_.column());
    const QString key = sortExpression();
    // For text orders the bound value gets the same case-blind treatment as the column, so the
    // comparisons follow the ORDER BY exactly.
    const QString bound = order_.isText() ? sqlDialect(db_).caseBlind(QStringLiteral("?")) : QStringLiteral("?");
    QString sql;
    QVariantList values;
    const QString count = QStringLiteral("(SELECT COUNT(*) FROM KACUST WHERE %1)");
    if (!order_.descending) {
        // When ascending, a NULL row is preceded only by NULL rows stored earlier.
        if (sortValue.isNull()) {
            sql = count.arg(col + QStringLiteral(" IS NULL AND rowid < ?"));
            values = {rowId};
        } else {
            // NULL rows, then smaller values, then equal values stored earlier: 2 NULL names, 40
            // names before "Meier" and 1 "meier" with a lower rowid give position 43.
            sql = count.arg(col + QStringLiteral(" IS NULL")) + u'+' + count.arg(key + QStringLiteral(" < ") + bound) + u'+' +
                  count.arg(key + QStringLiteral(" = ") + bound + QStringLiteral(" AND rowid < ?"));
            // sortValue is bound twice, once for each comparison marker, then the rowid.
            values = {sortValue, sortValue, rowId};
        }
    } else {
        if (sortValue.isNull()) {
            // Descending puts NULLs last: every non-NULL row comes first, then the NULL rows with
            // a higher rowid.
            sql = count.arg(col + QStringLiteral(" IS NOT NULL")) + u'+' + count.arg(col + QStringLiteral(" IS NULL AND rowid > ?"));
            values = {rowId};
        } else {
            // No NULL term is needed here, since in descending order NULLs follow every value.
            sql = count.arg(key + QStringLiteral(" > ") + bound) + u'+' +
                  count.arg(key + QStringLiteral(" = ") + bound + QStringLiteral(" AND rowid > ?"));
            values = {sortValue, sortValue, rowId};
        }
    }
    KeptStatement statement(db_, QStringLiteral("SELECT ") + sql);
    QSqlQuery& q = statement.query();
    // A failed count gives position 0.
    if (!statement.run(values) || !q.next()) return 0;
    return q.value(0).toInt();
}

std::optional<int> PatientList::locatePrefix(const QString& text) const
{
    // Empty text or an order on a non-text column gives nullopt.
    if (text.isEmpty() || !order_.isText()) return std::nullopt;
    // The case-blind range finds the candidates through the order's index; the letter case of
    // the typed text must then match as well.
    const SqlDialect& dialect = sqlDialect(db_);
    const QString col = quotedName(order_.column());
    const QString key = sortExpression();
    const QString bound = dialect.caseBlind(QStringLiteral("?"));
    // %1 is the case-blind key, %2 the raw column and %3 the case-blind marker. The range finds
    // both "Maier" and "mAYER" for "Ma", and substr then keeps only "Maier". The length is counted
    // in code points, not UTF-16 units.
    return locateFirst(QString("%1 >= %3 AND %1 < %3 AND substr(%2, 1, ?) = ?").arg(key, col, bound),
                       {text, dialect.prefixUpperBound(text), text.toUcs4().size(), text});
}

std::optional<int> PatientList::locateDay(double day) const
{
    // Only BirthDate and LatestMeasurement get through: text orders and Sex are refused.
    if (order_.isText() || order_.field == PatientSortField::Sex) return std::nullopt;
    // Day counts carry the time of day as a fraction; 45123.6 searches 45123 <= value < 45124, at
    // any time that day.
    const double first = std::floor(day);
    return locateFirst(QString("%1 >= ? AND %1 < ?").arg(quotedName(order_.column())), {first, first + 1});
}

std::optional<int> PatientList::locateNumberPrefix(const QString& number) const
{
    // Every number begins with the empty text, so the top row is located whenever the list counted
    // any rows.
    if (number.isEmpty()) return count_ > 0 ? std::optional<int>(0) : std::nullopt;
    // A plain range on CustNo, so letter case counts; the hit is still the first in the list's own
    // order, whatever column that order uses.
    return locateFirst(QStringLiteral("CustNo >= ? AND CustNo < ?"), {number, sqlDialect(db_).prefixUpperBound(number)});
}

std::optional<int> PatientList::locateNumberIgnoringCase(const QString& number) const
{
    // One bound value; the dialect builds the case-blind comparison.
    return locateFirst(sqlDialect(db_).caseBlindEquals(QStringLiteral("CustNo")), {number});
}

}  // namespace tork
