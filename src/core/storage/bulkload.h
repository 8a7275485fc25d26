#pragma once
// Rows written into a table on the database server through its bulk load (COPY ... FROM STDIN):
// one stream for any number of rows, where INSERTs cost the server a statement for every few
// rows. The load runs in the connection's open transaction; a load that fails leaves that
// transaction failed, and its holder rolls it back.

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

struct pg_conn;

namespace tork {

class ServerBulkLoad {
public:
    // Starts loading COLUMNS (as written into SQL) of TABLE on DB, a connection to the server;
    // error() tells when it cannot start.
    ServerBulkLoad(const QSqlDatabase& db, const QString& table, const QStringList& columns);
    // A load that was not finished is called off: the server refuses its rows.
    ~ServerBulkLoad();
    ServerBulkLoad(const ServerBulkLoad&) = delete;
    ServerBulkLoad& operator=(const ServerBulkLoad&) = delete;

    // Adds a row, its values in the order of the columns; false once the load has failed.
    bool add(const QVariantList& values);
    // Sends the rows still held and ends the load; empty when the server took every row,
    // otherwise its reason.
    QString finish();
    const QString& error() const { return error_; }

    // VALUE as the bulk load's text format writes it (no column separator).
    static void appendValue(QByteArray& line, const QVariant& value);

private:
    bool send();
    QString takeResult();

    pg_conn* connection_ = nullptr;
    QByteArray pending_;
    QString error_;
    bool open_ = false;
};

}  // namespace tork
