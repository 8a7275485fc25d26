/*
 * Wraps named Qt SQLite connections and transaction helpers. Database owns one connection name:
 * open registers and checks a new connection, close and the destructor remove it, and moves hand
 * the name over so that only one object removes it. Savepoint opens a uniquely named SQLite
 * savepoint on a connection and undoes it unless release succeeds. The execute, runBound and
 * countRows helpers run statements, log failures and return the error text instead of throwing.
 */
#include "core/records/connection.h"

#include "core/app/diagnostics.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>

namespace tork {
namespace {

// Qt keys connections by name and addDatabase with a used name replaces that connection, so each
// Database gets a fresh number; only uniqueness matters, hence the relaxed increment.
QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("tork-db-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

}  // namespace

Database::~Database() { close(); }

// The moved-from object keeps an empty name, so its destructor's close returns at once.
Database::Database(Database&& other) noexcept
    : connectionName_(std::exchange(other.connectionName_, {})), path_(std::exchange(other.path_, {}))
{
}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        close();
        connectionName_ = std::exchange(other.connectionName_, {});
        path_ = std::exchange(other.path_, {});
    }
    return *this;
}

QString Database::open(const QString& path, OpenMode mode)
{
    close();
    const QFileInfo info(path);
    // Without this check SQLite would create an empty file at the path in the other modes.
    if (mode != OpenMode::Create && !info.isFile()) {
        qCWarning(lcRecords).noquote() << "no database at" << path;
        return QString("The database %1 does not exist.").arg(path);
    }

    const QString name = nextConnectionName();
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // The busy timeout waits up to 5000 ms for another connection's lock instead of failing at
        // once.
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_URI");
        if (mode == OpenMode::ReadOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            // Reading the schema fails on a file that is not a database.
            if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
                error = query.lastError().text();
            else if (mode == OpenMode::Shared && (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !query.next()))
                error = query.lastError().text();
        }
        if (!error.isEmpty()) db.close();
    }
    if (!error.isEmpty()) {
        QSqlDatabase::removeDatabase(name);
        qCWarning(lcRecords).noquote() << "cannot open" << path << ":" << error;
        return QString("The database %1 cannot be opened: %2").arg(path, error);
    }
    connectionName_ = name;
    path_ = path;
    return {};
}

void Database::close()
{
    if (connectionName_.isEmpty()) return;
    {
        // The false argument fetches the handle without opening the connection again.
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    connectionName_.clear();
    path_.clear();
}

// After close the name is empty, so this returns an invalid handle.
QSqlDatabase Database::db() const { return QSqlDatabase::database(connectionName_, false); }

Savepoint::Savepoint(QSqlDatabase& db) : db_(db)
{
    static QAtomicInteger<quint64> counter;
    // Unique names keep nested savepoints on one connection apart, so each release or rollback
    // reaches its own.
    name_ = QStringLiteral("tork_sp_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
    error_ = execute(db_, QStringLiteral("SAVEPOINT ") + name_);
    open_ = error_.isEmpty();
}

Savepoint::~Savepoint() { rollback(); }

QString Savepoint::release()
{
    // A savepoint that never opened reports the error of its SAVEPOINT statement.
    if (!open_) return error_.isEmpty() ? QStringLiteral("The change was already undone.") : error_;
    const QString error = execute(db_, QStringLiteral("RELEASE ") + name_);
    if (!error.isEmpty()) {
        rollback();
        return error;
    }
    open_ = false;
    return {};
}

void Savepoint::rollback()
{
    if (!open_) return;
    // A rollback that fails leaves the transaction to be undone when the connection closes.
    (void)execute(db_, QStringLiteral("ROLLBACK TO ") + name_);
    (void)execute(db_, QStringLiteral("RELEASE ") + name_);
    open_ = false;
}

QString execute(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (query.exec(sql)) return {};
    qCWarning(lcRecords).noquote() << db.databaseName() << ": statement failed:" << query.lastError().text() << "|" << sql;
    return query.lastError().text();
}

}  // namespace tork

namespace tork {

QString queryFailure(const QSqlDatabase& db, const QSqlQuery& query)
{
    return QStringLiteral("%1: %2").arg(db.databaseName(), query.lastError().text());
}

// Values are bound by position in list order and the statement runs only when prepare succeeded.
bool runBound(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    const bool ok = query.prepare(sql) && [&] {
        for (const QVariant& v : values) query.addBindValue(v);
        return query.exec();
    }();
    if (!ok) qCWarning(lcRecords).noquote() << "query failed:" << query.lastError().text() << "|" << sql;
    return ok;
}

QString execute(QSqlDatabase& db, const QString& sql, const QVariantList& values, qint64* insertedId)
{
    QSqlQuery query(db);
    if (!runBound(query, sql, values)) return query.lastError().text();
    // The id is written only after success; on failure the caller's variable stays as it was.
    if (insertedId) *insertedId = query.lastInsertId().toLongLong();
    return {};
}

// A failing query and a count of zero both give 0.
int countRows(QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(db);
    if (!runBound(query, sql, values) || !query.next()) return 0;
    return query.value(0).toInt();
}

}  // namespace tork
