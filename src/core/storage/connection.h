#pragma once
// One open database file under a connection name of its own, so that several program
// folders (or the main database and an old one) can be open at the same time.

#include "core/storage/databaseserver.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <optional>
#include <utility>

namespace tork {

enum class OpenMode {
    Shared,     // read and write; other processes may read and write too (write-ahead log while
                // open; the last connection to close leaves one self-contained file)
    ReadOnly,   // read only; other processes may read. Works in a folder nobody may write to
                // and leaves no side file behind where there was none.
    Create,     // read and write, a new file made when missing; plain rollback journal, so the
                // file can later be read from a folder nobody may write to
    Maintain,   // read and write an existing file, its journal mode left as it is: for the
                // steps that look after the file itself
    FileOnly,   // read only the file itself, never its side files: tells what the file holds
                // without a write-ahead log that may not belong to it
};

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;

    // Opens PATH; a missing file is an error except in Create mode, and a file that is not
    // a database is an error in every mode. Returns an error text or empty.
    [[nodiscard]] QString open(const QString& path, OpenMode mode);
    // Connects to the main database on SERVER, shared by the desks of a practice; in ReadOnly
    // mode the session refuses writes. A server that cannot be reached is an error naming it and
    // the cause. Returns an error text or empty.
    [[nodiscard]] QString connect(const ServerAddress& server, OpenMode mode = OpenMode::Shared);
    void close();

    bool isOpen() const { return !connectionName_.isEmpty(); }
    // The file, or the server's address.
    QString path() const { return path_; }
    // The connection; valid while open. Queries on it must end before close().
    QSqlDatabase db() const;

private:
    QString connectionName_;
    QString path_;
    OpenMode mode_ = OpenMode::ReadOnly;
};

// A unit of work that is undone unless released: the outermost one is a transaction, one
// inside a caller's transaction is a savepoint of it.
class Savepoint {
public:
    explicit Savepoint(QSqlDatabase& db);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    QString error() const { return error_; }   // why it could not begin
    [[nodiscard]] QString release();           // keeps the work; returns an error text or empty
    void rollback();

private:
    QSqlDatabase db_;
    QString name_;
    QString error_;
    bool open_ = false;
    bool ownsTransaction_ = false;   // begun here, as the server has no savepoint outside one
};

// The answer of a look-up of one row: the row, no such row, or the failure of the query
// (the database file and the engine's cause), which must never be taken for a missing row.
template <typename T>
class Lookup {
public:
    Lookup() = default;
    Lookup(T row) : row_(std::move(row)) {}
    static Lookup failure(QString error)
    {
        Lookup lookup;
        lookup.error_ = std::move(error);
        return lookup;
    }

    bool found() const { return row_.has_value(); }
    bool failed() const { return !error_.isEmpty(); }
    const QString& error() const { return error_; }
    const T& operator*() const { return *row_; }
    T& operator*() { return *row_; }
    const T* operator->() const { return &*row_; }
    T* operator->() { return &*row_; }
    // The row, or nothing whether it is missing or the query failed.
    const std::optional<T>& row() const { return row_; }

private:
    std::optional<T> row_;
    QString error_;
};

// The failure of QUERY on DB as the operator reads it: the database file and the cause. It is
// logged as a warning where it happens.
QString queryFailure(const QSqlDatabase& db, const QSqlQuery& query);
// The path of the file DB is open on, or the address of its server.
QString databaseFilePath(const QSqlDatabase& db);

// How the connection DB to SERVER is protected, as a sentence for the operator: whether what
// passes is encrypted, and whether the server proved who it is (the sslmode in force).
QString connectionProtection(QSqlDatabase& db, const ServerAddress& server);

// Runs one statement without results; returns an error text or empty.
[[nodiscard]] QString execute(QSqlDatabase& db, const QString& sql);
// The same with VALUES bound to its "?" in order; INSERTED_ID receives the new row's key.
[[nodiscard]] QString execute(QSqlDatabase& db, const QString& sql, const QVariantList& values, qint64* insertedId = nullptr);
// Prepares SQL on QUERY, binds VALUES and runs it; false on any error (see query.lastError()).
bool runBound(QSqlQuery& query, const QString& sql, const QVariantList& values);

// A statement of a connection that stays prepared for the life of the connection: each later
// run of the same SQL is a single round trip to a server (no prepare before it and no release
// after it) and skips the parse on a file. Its rows are released when the handle ends. The
// same SQL asked for again while a handle on it is alive gets a statement of its own for the
// moment; a statement that fails is prepared afresh the next time.
class KeptStatement {
public:
    KeptStatement(const QSqlDatabase& db, const QString& sql);
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;

    // Binds VALUES to the "?" in order and runs it; false on any error (see query().lastError()).
    [[nodiscard]] bool run(const QVariantList& values);
    // Its rows are read whole when it runs, so that the server's connection is free again
    // for the next statement (a transaction begun on it sees none pending).
    QSqlQuery& query() { return *query_; }

private:
    QString connection_;
    QString sql_;
    QSqlQuery* query_ = nullptr;
    std::optional<QSqlQuery> ownQuery_;   // when the kept one is busy or could not be prepared
    bool kept_ = false;
    bool prepared_ = false;
};
// How many statements each connection keeps prepared at most.
inline constexpr int kKeptStatementsPerConnection = 128;
// The first column of the first row of a counting statement; 0 on error.
int countRows(QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// The same where a failure must not read as a count: the count, or the failure.
[[nodiscard]] Lookup<qint64> readCount(QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

}  // namespace tork
