#include "core/storage/connection.h"
#include "core/storage/storagetext.h"

#include "core/app/diagnostics.h"
#include "core/app/privatefiles.h"
#include "core/storage/databasefile.h"
#include "core/storage/dialect.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace tork {
namespace {

QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("tork-db-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// A failed statement as the log keeps it: the first line of the engine's message, without the
// detail lines in which a server repeats the values of the row (a patient's name among them).
QString loggedError(const QSqlError& error)
{
    const QString first = error.databaseText().section(u'\n', 0, 0).trimmed();
    return first.isEmpty() ? error.driverText() : first;
}

// The file's header says it was left in write-ahead-log mode.
bool headerSaysWriteAheadLog(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(18)) return false;
    const QByteArray versions = file.read(2);
    return versions == QByteArray("\x02\x02", 2);
}

// How the engine is asked to open PATH. A file in write-ahead-log mode without side files has
// nobody writing to it; read as unchanging, it needs none (and a read-only folder could not
// hold them). FileOnly reads the file alone in the same way.
QString engineName(const QString& path, OpenMode mode)
{
    const bool fileAlone = mode == OpenMode::FileOnly ||
                           (mode == OpenMode::ReadOnly && sideFilesOf(path).isEmpty() && headerSaysWriteAheadLog(path));
    if (!fileAlone) return path;
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro&immutable=1");
}

struct KeptEntry {
    std::unique_ptr<QSqlQuery> query;
    bool busy = false;
};

// The kept statements of every open connection, by connection name and SQL. Never destroyed,
// so that a connection closed while the program ends still finds it.
struct KeptStatements {
    QMutex mutex;
    std::map<QString, std::map<QString, KeptEntry>> byConnection;
};

KeptStatements& keptStatements()
{
    static auto* kept = new KeptStatements;
    return *kept;
}

// Releases the statements CONNECTION keeps; before it closes.
void forgetKeptStatements(const QString& connection)
{
    KeptStatements& kept = keptStatements();
    QMutexLocker lock(&kept.mutex);
    kept.byConnection.erase(connection);
}

}  // namespace

Database::~Database() { close(); }

Database::Database(Database&& other) noexcept
    : connectionName_(std::exchange(other.connectionName_, {})), path_(std::exchange(other.path_, {})), mode_(other.mode_)
{
}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        close();
        connectionName_ = std::exchange(other.connectionName_, {});
        path_ = std::exchange(other.path_, {});
        mode_ = other.mode_;
    }
    return *this;
}

QString Database::open(const QString& path, OpenMode mode)
{
    close();
    const QFileInfo info(path);
    if (mode == OpenMode::Create)
        if (QString refusal = symbolicLinkRefusal(path); !refusal.isEmpty()) {
            qCWarning(lcRecords).noquote() << refusal;
            return refusal;
        }
    if (mode != OpenMode::Create && !info.isFile()) {
        qCWarning(lcRecords).noquote() << "no database at" << path;
        return StorageText::tr("The database %1 does not exist.").arg(path);
    }

    const QString name = nextConnectionName();
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(engineName(path, mode));
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_URI");
        if (mode == OpenMode::ReadOnly || mode == OpenMode::FileOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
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
        return StorageText::tr("The database %1 cannot be opened: %2").arg(path, error);
    }
    connectionName_ = name;
    path_ = path;
    mode_ = mode;
    return {};
}

QString Database::connect(const ServerAddress& server, OpenMode mode)
{
    close();
    const QString name = nextConnectionName();
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        if (!db.isValid()) {
            error = StorageText::tr("the database server driver (QPSQL) is not installed");
        } else {
            db.setHostName(server.host);
            db.setPort(server.port);
            db.setUserName(server.user);
            db.setDatabaseName(server.database);
            // The address's own parameters over the defaults; keepalives notice a server machine
            // that went away within about a minute, and a server whose processes stopped is
            // noticed by the watch of the long commands instead.
            db.setConnectOptions(serverConnectOptions(server).join(u';'));
            if (!db.open()) {
                error = db.lastError().databaseText().trimmed();
                if (error.isEmpty()) error = db.lastError().text();
            } else {
                // Notices such as "index ... does not exist, skipping" are not the operator's business.
                QSqlQuery query(db);
                if (!query.exec(QStringLiteral("SET client_min_messages = warning"))) error = query.lastError().text();
                const bool readOnly = mode == OpenMode::ReadOnly || mode == OpenMode::FileOnly;
                if (readOnly && !query.exec(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY")))
                    error = query.lastError().text();
            }
            if (!error.isEmpty()) db.close();
        }
    }
    if (!error.isEmpty()) {
        QSqlDatabase::removeDatabase(name);
        qCWarning(lcRecords).noquote() << "cannot connect to" << server.url() << ":" << error;
        // A refused password is not a server out of reach: the operator mends it in another place.
        if (error.contains(QLatin1String("password authentication failed")) || error.contains(QLatin1String("no password supplied")))
            return StorageText::tr("The database server %1 refused the password (it is read from ~/.pgpass or PGPASSWORD): %2").arg(server.url(), error);
        return StorageText::tr("The database server %1 cannot be reached: %2").arg(server.url(), error);
    }
    connectionName_ = name;
    path_ = server.url();
    mode_ = mode;
    return {};
}

void Database::close()
{
    if (connectionName_.isEmpty()) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        forgetKeptStatements(connectionName_);
        if (mode_ == OpenMode::Shared && db.isOpen() && SqlDialect::of(db).engine() == SqlDialect::Engine::File) {
            // As the last connection, leave one self-contained file: a reader then needs no
            // side files, and a copy or rename of the file takes every row along. With other
            // connections open the journal mode stays; asking must not wait for them.
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA busy_timeout = 0"))) query.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    connectionName_.clear();
    path_.clear();
}

QSqlDatabase Database::db() const { return QSqlDatabase::database(connectionName_, false); }

Savepoint::Savepoint(QSqlDatabase& db) : db_(db)
{
    static QAtomicInteger<quint64> counter;
    name_ = QStringLiteral("tork_sp_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
    ownsTransaction_ = !SqlDialect::of(db_).takesSavepoint(db_);
    error_ = execute(db_, ownsTransaction_ ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT ") + name_);
    open_ = error_.isEmpty();
}

Savepoint::~Savepoint() { rollback(); }

QString Savepoint::release()
{
    if (!open_) return error_.isEmpty() ? StorageText::tr("The change was already undone.") : error_;
    const QString error = execute(db_, ownsTransaction_ ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + name_);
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
    if (ownsTransaction_) {
        (void)execute(db_, QStringLiteral("ROLLBACK"));
    } else {
        (void)execute(db_, QStringLiteral("ROLLBACK TO ") + name_);
        (void)execute(db_, QStringLiteral("RELEASE ") + name_);
    }
    open_ = false;
}

QString execute(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (query.exec(sql)) return {};
    qCWarning(lcRecords).noquote() << databaseFilePath(db) << ": statement failed:" << loggedError(query.lastError()) << "|" << sql;
    return query.lastError().text();
}

}  // namespace tork

namespace tork {

QString databaseFilePath(const QSqlDatabase& db)
{
    if (SqlDialect::of(db).engine() == SqlDialect::Engine::Server)
        return ServerAddress{db.userName(), db.hostName(), db.port(), db.databaseName()}.url();
    const QString name = db.databaseName();
    if (!name.startsWith(QLatin1String("file:"))) return name;
    return QUrl(name.section(u'?', 0, 0)).toLocalFile();
}

QString queryFailure(const QSqlDatabase& db, const QSqlQuery& query)
{
    // A query on a connection the server ended is refused without a cause of its own.
    QString cause = query.lastError().text().trimmed();
    if (cause.isEmpty() && !db.isOpen()) cause = StorageText::tr("the connection to it was lost");
    return QStringLiteral("%1: %2").arg(databaseFilePath(db), cause);
}

QString connectionProtection(QSqlDatabase& db, const ServerAddress& server)
{
    // The address's own choice, else the client library's environment, else its default.
    QString mode = server.parameters.value(QStringLiteral("sslmode"), qEnvironmentVariable("PGSSLMODE"));
    if (mode.isEmpty()) mode = QStringLiteral("prefer");
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT ssl, version FROM pg_stat_ssl WHERE pid = pg_backend_pid()")) || !query.next())
        return StorageText::tr("Whether the connection is encrypted cannot be told: %1").arg(query.lastError().text());
    if (!query.value(0).toBool())
        return StorageText::tr("The connection is NOT encrypted (sslmode=%1): anyone on the network between this desk and the server "
                       "can read and change the patient records on their way. Use sslmode=verify-full with the practice's "
                       "certificate authority (sslrootcert).").arg(mode);
    const QString version = query.value(1).toString();
    if (mode == QLatin1String("verify-full"))
        return StorageText::tr("The connection is encrypted (%1) and the server is verified: its certificate is signed by the trusted "
                       "authority and names the host %2 (sslmode=verify-full).").arg(version, server.host);
    if (mode == QLatin1String("verify-ca"))
        return StorageText::tr("The connection is encrypted (%1) and the server's certificate is signed by the trusted authority, but "
                       "the host name in it is not checked (sslmode=verify-ca).").arg(version);
    return StorageText::tr("The connection is encrypted (%1) but the server is NOT verified (sslmode=%2): a machine that poses as the "
                   "server is not noticed. Use sslmode=verify-full with the practice's certificate authority (sslrootcert).")
        .arg(version, mode);
}

bool runBound(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    const bool ok = query.prepare(sql) && [&] {
        for (const QVariant& v : values) query.addBindValue(v);
        return query.exec();
    }();
    if (!ok) qCWarning(lcRecords).noquote() << "query failed:" << loggedError(query.lastError()) << "|" << sql;
    return ok;
}

KeptStatement::KeptStatement(const QSqlDatabase& db, const QString& sql) : connection_(db.connectionName()), sql_(sql)
{
    KeptStatements& kept = keptStatements();
    {
        QMutexLocker lock(&kept.mutex);
        std::map<QString, KeptEntry>& statements = kept.byConnection[connection_];
        auto it = statements.find(sql);
        if (it == statements.end()) {
            if (int(statements.size()) >= kKeptStatementsPerConnection) {
                // Full: an idle statement makes room (released on the connection, as before).
                const auto idle = std::find_if(statements.begin(), statements.end(), [](const auto& entry) { return !entry.second.busy; });
                if (idle != statements.end()) statements.erase(idle);
            }
            if (int(statements.size()) < kKeptStatementsPerConnection) {
                it = statements.emplace(sql, KeptEntry{std::make_unique<QSqlQuery>(db), false}).first;
            }
        } else {
            prepared_ = true;
        }
        if (it != statements.end() && !it->second.busy) {
            it->second.busy = true;
            query_ = it->second.query.get();
            kept_ = true;
            return;
        }
    }
    prepared_ = false;
    ownQuery_.emplace(db);
    query_ = &*ownQuery_;
}

KeptStatement::~KeptStatement()
{
    if (!kept_) return;
    KeptStatements& kept = keptStatements();
    QMutexLocker lock(&kept.mutex);
    // A connection closed while this handle lived took its statements along.
    const auto connection = kept.byConnection.find(connection_);
    if (connection == kept.byConnection.end()) return;
    const auto it = connection->second.find(sql_);
    if (it == connection->second.end() || it->second.query.get() != query_) return;
    if (!prepared_) {
        connection->second.erase(it);
        return;
    }
    query_->finish();
    it->second.busy = false;
}

bool KeptStatement::run(const QVariantList& values)
{
    bool ok = prepared_ || query_->prepare(sql_);
    if (ok) {
        for (int i = 0; i < values.size(); ++i) query_->bindValue(i, values.at(i));
        ok = query_->exec();
    }
    if (!ok) qCWarning(lcRecords).noquote() << "query failed:" << query_->lastError().text() << "|" << sql_;
    // A failed statement (a changed table, a connection that was lost) is prepared afresh next time.
    prepared_ = ok;
    return ok;
}

QString execute(QSqlDatabase& db, const QString& sql, const QVariantList& values, qint64* insertedId)
{
    KeptStatement statement(db, sql);
    if (!statement.run(values)) return statement.query().lastError().text();
    if (insertedId) *insertedId = SqlDialect::of(db).insertedKey(db, statement.query());
    return {};
}

Lookup<qint64> readCount(QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    KeptStatement statement(db, sql);
    if (!statement.run(values) || !statement.query().next()) return Lookup<qint64>::failure(queryFailure(db, statement.query()));
    return statement.query().value(0).toLongLong();
}

int countRows(QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    KeptStatement statement(db, sql);
    if (!statement.run(values) || !statement.query().next()) return 0;
    return statement.query().value(0).toInt();
}

}  // namespace tork
