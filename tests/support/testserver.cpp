#include "support/testserver.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>

namespace tork::test {
namespace {

// Runs SQL on the server's maintenance database; returns an error text or empty.
QString administer(const ServerAddress& server, const QString& sql)
{
    Database maintenance;
    if (QString e = maintenance.connect(server); !e.isEmpty()) return e;
    QSqlDatabase db = maintenance.db();
    return execute(db, sql);
}

}  // namespace

std::optional<ServerAddress> testServer()
{
    QString path = qEnvironmentVariable("TORK_TEST_SERVER_FILE");
    if (path.isEmpty()) path = QStringLiteral(TORK_TEST_SERVER_STATE_FILE);
    QFile file(path);
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return parseServerAddress(QString::fromUtf8(file.readAll()).trimmed(), nullptr);
}

ServerTestDatabase::ServerTestDatabase()
{
    const std::optional<ServerAddress> server = testServer();
    if (!server) {
        error_ = QStringLiteral("no test database server (the tests run it under ctest)");
        return;
    }
    static QAtomicInteger<int> counter;
    address_ = *server;
    address_.database = QStringLiteral("tork_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1) + 1);
    error_ = administer(*server, QStringLiteral("CREATE DATABASE %1").arg(address_.database));
}

ServerTestDatabase::~ServerTestDatabase()
{
    if (error_.isEmpty()) (void)administer(*testServer(), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(address_.database));
}

}  // namespace tork::test
