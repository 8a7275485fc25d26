/*
 * Gives tests a database server in two ways. ServerTestDatabase reads the shared server's address
 * from a state file, creates a database with a name unique to this process and instance, and drops
 * it in its destructor only when creating it succeeded. FreezableTestServer starts a private
 * server with a bash script inside its own temporary folder and reads the cluster folder and
 * address that the script writes there. freeze sends SIGSTOP to the main server process and its
 * direct children and records them in stopped_, so thaw and the destructor resume exactly those
 * processes. The destructor thaws before it stops the server, because a stopped server could not
 * shut down.
 */
#include "support/testserver.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>

#include <csignal>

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

QString fileText(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty text, which callers read as absent: pid 0, or an
    // address that does not parse.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// The processes whose parent is PARENT.
QList<qint64> childrenOf(qint64 parent)
{
    QList<qint64> children;
    // Only numeric entries of /proc are processes.
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number) continue;
        // "pid (name) state ppid ...": the name may hold blanks, so count from its end.
        const QString stat = fileText(QStringLiteral("/proc/%1/stat").arg(pid));
        // After ") " come the state and then the parent pid, so "7 (a b) S 45 ..." gives after[1]
        // = "45". A process that has vanished leaves an empty text, which splits into one field
        // and is skipped.
        const QStringList after = stat.mid(stat.lastIndexOf(u')') + 2).split(u' ');
        if (after.size() > 1 && after[1].toLongLong() == parent) children << pid;
    }
    return children;
}

}  // namespace

FreezableTestServer::FreezableTestServer()
{
    QProcess start;
    start.start(QStringLiteral("bash"), {QStringLiteral(TORK_TEST_SERVER_SCRIPT), QStringLiteral("start"), state_.path()});
    // On a timeout or a failed start, only error_ is set and address_ keeps its default.
    if (!start.waitForFinished(180000) || start.exitCode() != 0) {
        error_ = QStringLiteral("the test's own server did not start: ") + QString::fromLocal8Bit(start.readAllStandardError());
        return;
    }
    cluster_ = fileText(QDir(state_.path()).filePath(QStringLiteral("cluster")));
    const std::optional<ServerAddress> address = parseServerAddress(fileText(QDir(state_.path()).filePath(QStringLiteral("url"))), nullptr);
    if (!address) error_ = QStringLiteral("the test's own server wrote no address");
    else address_ = *address;
}

FreezableTestServer::~FreezableTestServer()
{
    thaw();
    QProcess stop;
    stop.start(QStringLiteral("bash"), {QStringLiteral(TORK_TEST_SERVER_SCRIPT), QStringLiteral("stop"), state_.path()});
    stop.waitForFinished(60000);
}

void FreezableTestServer::freeze()
{
    // The first line of the server's pid file names its main process.
    const qint64 main = fileText(QDir(cluster_).filePath(QStringLiteral("data/postmaster.pid"))).section(u'\n', 0, 0).toLongLong();
    // A pid file that is missing or empty gives 0 here.
    if (main <= 0) {
        ADD_FAILURE() << "the test's own server has no main process";
        return;
    }
    // Only the processes present at this moment are recorded; children started later are not
    // stopped.
    stopped_ = QList<qint64>{main} + childrenOf(main);
    for (qint64 pid : stopped_) ::kill(pid_t(pid), SIGSTOP);
}

void FreezableTestServer::thaw()
{
    // Calling this with nothing frozen does nothing, so the destructor may always call it.
    for (qint64 pid : stopped_) ::kill(pid_t(pid), SIGCONT);
    stopped_.clear();
}

std::optional<ServerAddress> testServer()
{
    // The environment variable wins over the path compiled into the test.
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
    // The counter is shared by every instance in the process. With the pid it gives names such as
    // tork_test_4242_1 and then tork_test_4242_2, and test processes that run in parallel differ
    // by pid.
    static QAtomicInteger<int> counter;
    address_ = *server;
    address_.database = QStringLiteral("tork_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1) + 1);
    // The name holds only the fixed prefix and digits, so it goes into the SQL without quotes; an
    // empty result means the database exists.
    error_ = administer(*server, QStringLiteral("CREATE DATABASE %1").arg(address_.database));
}

ServerTestDatabase::~ServerTestDatabase()
{
    // error_ is not empty when there was no server, so testServer() is dereferenced only after it
    // has returned an address; FORCE ends connections that still hold the database.
    if (error_.isEmpty()) (void)administer(*testServer(), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(address_.database));
}

}  // namespace tork::test
