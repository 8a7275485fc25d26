#pragma once
// Where the main database lives: the embedded file of the program folder (a single desk), or a
// database server that the desks of a practice share. The choice is one line in a small file
// of the program folder; the settings file keeps its fixed layout.

#include "core/app/programfolder.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace tork {

// The file of the program folder that names the server; without it the main database is the
// embedded file.
inline constexpr char kDatabaseServerFile[] = "database-server.url";

// A server written as postgresql://USER@HOST[:PORT]/DBNAME[?NAME=VALUE&...]. A password is
// never part of it: the server's client library reads it from ~/.pgpass or the environment.
// The parameters are those a practice needs to verify its server and to tell its desks apart
// (kServerParameters); the client library takes them as they stand.
struct ServerAddress {
    QString user;      // empty: the client library's default, the login name
    QString host;
    int port = 5432;
    QString database;
    QMap<QString, QString> parameters;   // by name, each one of kServerParameters

    // The address as the operator writes it, and as the program names the server in messages.
    QString url() const;
};

// The parameters an address may carry, and the values the program connects with when it
// names none of its own.
inline const QStringList kServerParameters = {QStringLiteral("sslmode"), QStringLiteral("sslrootcert"),
                                              QStringLiteral("sslcert"), QStringLiteral("sslkey"),
                                              QStringLiteral("connect_timeout"), QStringLiteral("application_name")};

// The client library's connect options for SERVER: its parameters over the program's defaults
// (connect_timeout 5 s, application_name tork, TCP keepalives after 30 s idle, every 10 s, 3
// tries), as NAME='VALUE' pairs.
QStringList serverConnectOptions(const ServerAddress& server);

// Reads TEXT as a server address; returns the address, or sets ERROR to why it is none.
std::optional<ServerAddress> parseServerAddress(const QString& text, QString* error);

// The folder's choice: no server, a server, or a file that cannot be read as one (ERROR),
// which must not be taken for "no server" lest a desk write into a file of its own.
struct DatabaseServerChoice {
    std::optional<ServerAddress> server;
    QString error;
};
DatabaseServerChoice readDatabaseServerChoice(const ProgramFolder& folder);
// Records SERVER as the folder's main database, or the embedded file when there is none.
// Returns an error text or empty.
[[nodiscard]] QString writeDatabaseServerChoice(const ProgramFolder& folder, const std::optional<ServerAddress>& server);

}  // namespace tork
