#include "core/storage/databaseserver.h"

#include "core/app/diagnostics.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace tork {

QString ServerAddress::url() const
{
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user);
    url.setHost(host);
    url.setPort(port);
    url.setPath(u'/' + database);
    return url.toString(QUrl::FullyEncoded);
}

std::optional<ServerAddress> parseServerAddress(const QString& text, QString* error)
{
    const auto refuse = [&](const QString& why) {
        if (error) *error = QString("\"%1\" is not a database server address: %2").arg(text, why);
        return std::nullopt;
    };
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres")))
        return refuse(QStringLiteral("write it as postgresql://USER@HOST[:PORT]/DBNAME."));
    if (!url.password().isEmpty())
        return refuse(QStringLiteral("it holds a password. The program never writes one down; put it in ~/.pgpass or PGPASSWORD."));
    if (url.host().isEmpty()) return refuse(QStringLiteral("it names no host."));
    const QString database = url.path().mid(1);
    if (database.isEmpty() || database.contains(u'/')) return refuse(QStringLiteral("it names no database after the host."));
    if (url.hasQuery() || url.hasFragment()) return refuse(QStringLiteral("nothing may follow the database name."));
    ServerAddress address;
    address.user = url.userName();
    address.host = url.host();
    address.port = url.port(5432);
    address.database = database;
    return address;
}

DatabaseServerChoice readDatabaseServerChoice(const ProgramFolder& folder)
{
    const QString path = folder.filePath(QString::fromLatin1(kDatabaseServerFile));
    QFile file(path);
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, QString("%1 cannot be read: %2").arg(path, file.errorString())};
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
    if (!server) {
        if (QFile::exists(path) && !QFile::remove(path)) return QString("%1 cannot be removed.").arg(path);
        return {};
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString("%1 cannot be written: %2").arg(path, file.errorString());
    file.write(server->url().toUtf8() + '\n');
    if (!file.commit()) return QString("%1 cannot be written: %2").arg(path, file.errorString());
    return {};
}

}  // namespace tork
