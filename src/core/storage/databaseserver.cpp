/*
 * Converts a server address between its one-line text and a ServerAddress, and keeps the program
 * folder's choice of server. parseServerAddress checks the text strictly, and url() writes an
 * address back in the same form. readDatabaseServerChoice and writeDatabaseServerChoice keep that
 * line in the folder's file, and serverConnectOptions turns an address into the client library's
 * options. A file that exists but cannot be read or parsed comes back as an error, never as no
 * server.
 */
#include "core/storage/databaseserver.h"
#include "core/storage/storagetext.h"

#include "core/app/diagnostics.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>

namespace tork {

// Fully encoded, so a user or value holding '&' or '=' is escaped and parseServerAddress reads
// back the same values; parameters come out in the map's name order.
QString ServerAddress::url() const
{
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user);
    url.setHost(host);
    url.setPort(port);
    url.setPath(u'/' + database);
    if (!parameters.isEmpty()) {
        QUrlQuery query;
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) query.addQueryItem(it.key(), it.value());
        url.setQuery(query);
    }
    return url.toString(QUrl::FullyEncoded);
}

std::optional<ServerAddress> parseServerAddress(const QString& text, QString* error)
{
    // Every refusal quotes the whole text and yields std::nullopt; ERROR is set only when given.
    const auto refuse = [&](const QString& why) {
        if (error) *error = StorageText::tr("\"%1\" is not a database server address: %2").arg(text, why);
        return std::nullopt;
    };
    // Strict mode makes malformed text an invalid URL instead of a corrected one.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // Both scheme spellings are accepted; url() always writes "postgresql".
    if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres")))
        return refuse(StorageText::tr("write it as postgresql://USER@HOST[:PORT]/DBNAME."));
    if (!url.password().isEmpty())
        return refuse(StorageText::tr("it holds a password. The program never writes one down; put it in ~/.pgpass or PGPASSWORD."));
    if (url.host().isEmpty()) return refuse(StorageText::tr("it names no host."));
    // "/records" gives "records"; "/" and "/a/b" are refused below.
    const QString database = url.path().mid(1);
    if (database.isEmpty() || database.contains(u'/')) return refuse(StorageText::tr("it names no database after the host."));
    if (url.hasFragment()) return refuse(StorageText::tr("nothing but ?NAME=VALUE parameters may follow the database name."));
    ServerAddress address;
    const QStringList sslModes = {QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
                                  QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (!kServerParameters.contains(name))
            return refuse(StorageText::tr("it has the parameter \"%1\"; an address takes only %2.").arg(name, kServerParameters.join(QStringLiteral(", "))));
        // QUrlQuery keeps repeated items, so a repeat is caught against what was already stored.
        if (address.parameters.contains(name)) return refuse(StorageText::tr("it has the parameter \"%1\" twice.").arg(name));
        if (value.isEmpty()) return refuse(StorageText::tr("the parameter \"%1\" has no value.").arg(name));
        // The client library's options are separated by semicolons on their way to it.
        if (value.contains(u';')) return refuse(StorageText::tr("the value of \"%1\" holds a semicolon.").arg(name));
        if (name == QLatin1String("sslmode") && !sslModes.contains(value))
            return refuse(StorageText::tr("sslmode \"%1\" is none of %2.").arg(value, sslModes.join(QStringLiteral(", "))));
        bool number = false;
        // toUInt sets number, then its negation is tested: "10" passes, "ten" and "-1" are
        // refused.
        if (name == QLatin1String("connect_timeout") && (value.toUInt(&number), !number))
            return refuse(StorageText::tr("connect_timeout \"%1\" is not a number of seconds.").arg(value));
        address.parameters.insert(name, value);
    }
    address.user = url.userName();
    address.host = url.host();
    // Without a written port the default 5432 is used.
    address.port = url.port(5432);
    address.database = database;
    return address;
}

QStringList serverConnectOptions(const ServerAddress& server)
{
    QMap<QString, QString> options = {{QStringLiteral("connect_timeout"), QStringLiteral("5")},
                                      {QStringLiteral("application_name"), QStringLiteral("tork")},
                                      {QStringLiteral("keepalives"), QStringLiteral("1")},
                                      {QStringLiteral("keepalives_idle"), QStringLiteral("30")},
                                      {QStringLiteral("keepalives_interval"), QStringLiteral("10")},
                                      {QStringLiteral("keepalives_count"), QStringLiteral("3")}};
    // The address's parameters overwrite defaults of the same name, such as connect_timeout.
    options.insert(server.parameters);
    QStringList list;
    for (auto it = options.cbegin(); it != options.cend(); ++it) {
        QString value = it.value();
        // Backslashes are doubled before quotes are escaped; in the other order the backslash
        // added before a quote would be doubled too. a'b becomes 'a\'b'.
        value.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
        list << QStringLiteral("%1='%2'").arg(it.key(), value);
    }
    return list;
}

DatabaseServerChoice readDatabaseServerChoice(const ProgramFolder& folder)
{
    const QString path = folder.filePath(QString::fromLatin1(kDatabaseServerFile));
    QFile file(path);
    // A missing file is the embedded database, not an error.
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, StorageText::tr("%1 cannot be read: %2").arg(path, file.errorString())};
    const QString line = QString::fromUtf8(file.readAll()).trimmed();
    QString error;
    std::optional<ServerAddress> server = parseServerAddress(line, &error);
    if (!server) {
        qCWarning(lcRecords).noquote() << path << ":" << error;
        return {std::nullopt, QString("%1: %2").arg(path, error)};
    }
    return {server, {}};
}

QString writeDatabaseServerChoice(const ProgramFolder& folder, const std::optional<ServerAddress>& server)
{
    const QString path = folder.filePath(QString::fromLatin1(kDatabaseServerFile));
    // Without a server the file is removed; a file already missing means the same.
    if (!server) {
        if (QFile::exists(path) && !QFile::remove(path)) return StorageText::tr("%1 cannot be removed.").arg(path);
        return {};
    }
    // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failed
    // write leaves the previous choice in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return StorageText::tr("%1 cannot be written: %2").arg(path, file.errorString());
    file.write(server->url().toUtf8() + '\n');
    if (!file.commit()) return StorageText::tr("%1 cannot be written: %2").arg(path, file.errorString());
    return {};
}

}  // namespace tork
