#pragma once
// The few places where the SQL of the main database depends on the engine behind it: the
// embedded file of a single desk, or the database server that several desks share. The
// records code asks the dialect of its connection instead of writing an engine's words
// itself, so that each difference is answered here and nowhere else.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include "core/storage/connection.h"

struct pg_conn;

namespace tork {

// The server's connection handle behind DB (the PostgreSQL client library's), or nullptr on a
// file or a connection that is not open.
pg_conn* serverHandle(const QSqlDatabase& db);

struct ColumnSpec;
struct TableSpec;

class SqlDialect {
public:
    enum class Engine { File, Server };

    // The dialect of the engine DB is open on.
    static const SqlDialect& of(const QSqlDatabase& db);
    static const SqlDialect& of(Engine engine);

    Engine engine() const { return engine_; }

    // EXPRESSION compared and ordered without regard to letter case (ASCII letters fold), as
    // people read a list of names: "de Vries" before "Zimmer". An index on the same expression
    // serves that order. A bound value compared with it is written as caseBlind("?").
    QString caseBlind(const QString& expression) const;
    // "COLUMN equals a bound value" without regard to letter case.
    QString caseBlindEquals(const QString& column) const { return caseBlind(column) + QStringLiteral(" = ") + caseBlind(QStringLiteral("?")); }
    // A text that sorts after every text beginning with PREFIX, in the plain and in the
    // case-blind order, for "col >= prefix AND col < bound".
    QString prefixUpperBound(const QString& prefix) const;
    // The larger of two numbers.
    QString greatest(const QString& a, const QString& b) const;
    // The whole part of a number, truncated toward zero, as an integer.
    QString truncated(const QString& expression) const;

    // The column's definition in CREATE TABLE and ALTER TABLE ... ADD COLUMN.
    QString columnDefinition(const ColumnSpec& column) const;
    // The definition of the row key a table without an auto-number column is given, under the
    // name "rowid" that the records code reads; empty where the engine keeps one of its own.
    QString rowKeyDefinition() const;
    // Whether an index must name that row key to serve an order that ends with it (the embedded
    // engine's indexes carry it without being told).
    bool indexesNeedTheRowKey() const { return engine_ == Engine::Server; }
    // Whether the case-blind index of the patient number also refuses a second patient with the
    // same number: on a shared server two desks may create one at the same moment.
    bool caseBlindNumberIsUnique() const { return engine_ == Engine::Server; }

    // The column names of TABLE, or an empty list when it does not exist; the failure of the
    // query (a connection lost) is no empty table. SCHEMA names an attached file of the
    // embedded engine ("main" is the connection's own).
    Lookup<QStringList> storedColumns(QSqlDatabase& db, const QString& table, const QString& schema) const;
    // What TABLE is when it is not a table of stored rows that each have their own key, as
    // "a view" or "a table without row keys"; empty for such a table and for a missing one.
    QString unkeyedTableKind(QSqlDatabase& db, const QString& table, const QString& schema) const;

    // The key the last INSERT of QUERY on DB gave its new row.
    qint64 insertedKey(QSqlDatabase& db, const QSqlQuery& query) const;
    // ERROR is the refusal of a row that would repeat a unique key.
    bool isDuplicateKey(const QSqlError& error) const;
    // The channel on which a shared server tells every desk that another one changed records;
    // empty where one desk works alone.
    QString changeChannel() const { return engine_ == Engine::Server ? QStringLiteral("tork_records") : QString(); }
    // The column that tells the rows of TABLE apart and grows as rows are added: the engine's
    // own rowid in the embedded file, the auto-number column (or the rowid column a table
    // without one is given) on the server.
    QString rowKey(const TableSpec& table) const;
    // Makes the auto-numbering of TABLE continue after the highest key it holds, once rows were
    // written with their keys given (the embedded engine does so by itself). Returns an error
    // text or empty.
    [[nodiscard]] QString continueKeysAfterStoredRows(QSqlDatabase& db, const TableSpec& table) const;

    // Whether a database file can be attached to a connection of this engine, so that rows pass
    // between the two in one statement (and the database can be copied into a file in one).
    bool attachesFiles() const { return engine_ == Engine::File; }
    // Locks TABLES, in the caller's transaction, against every other writer until it ends (the
    // embedded engine's writing transaction holds that lock already): for a replacement of their
    // rows. Empty where there is nothing to run.
    QString lockForReplacing(const QStringList& tables) const;
    // The other connections of the program to the database DB is on: the desks that use it. The
    // embedded engine's file tells its users elsewhere; here it has none.
    Lookup<qint64> otherProgramConnections(QSqlDatabase& db) const;
    // Begins a transaction that reads every table as of one moment while others write.
    QString beginReading() const;
    // Begins a transaction that writes, taking the write lock at once where the engine has one,
    // so that it is not refused half-way through.
    QString beginWriting() const;

    // Whether a savepoint may be set on DB now: the embedded engine begins a transaction for
    // one, the server only takes one inside a transaction.
    bool takesSavepoint(const QSqlDatabase& db) const;
    // The socket of DB's connection to the server; -1 for a file or a connection that is closed.
    int serverSocket(const QSqlDatabase& db) const;

private:
    explicit SqlDialect(Engine engine) : engine_(engine) {}
    Engine engine_;
};

// The dialect of the main database's connection.
inline const SqlDialect& sqlDialect(const QSqlDatabase& db) { return SqlDialect::of(db); }

}  // namespace tork
