#pragma once
// A database of its own on the test run's database server (tools/test-server.sh, started by
// ctest), made empty for one test and dropped afterwards.

#include "core/storage/connection.h"
#include "core/storage/databaseserver.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace tork::test {

// The test run's server, or nothing when the tests run outside ctest.
std::optional<ServerAddress> testServer();

class ServerTestDatabase {
public:
    ServerTestDatabase();
    ~ServerTestDatabase();
    ServerTestDatabase(const ServerTestDatabase&) = delete;
    ServerTestDatabase& operator=(const ServerTestDatabase&) = delete;

    // Why there is no database (no server, or it refused); empty when there is one.
    const QString& error() const { return error_; }
    const ServerAddress& address() const { return address_; }

private:
    ServerAddress address_;
    QString error_;
};

// A database server of one test's own (tools/test-server.sh in a temporary folder), whose
// processes the test can stop and let go on: a server that stops answering while its
// connections stay open.
class FreezableTestServer {
public:
    FreezableTestServer();
    ~FreezableTestServer();   // lets it go on, stops it and removes it
    FreezableTestServer(const FreezableTestServer&) = delete;
    FreezableTestServer& operator=(const FreezableTestServer&) = delete;

    // Why it did not start; empty when it runs.
    const QString& error() const { return error_; }
    const ServerAddress& address() const { return address_; }
    // Stops (SIGSTOP) the server's main process and every process it started.
    void freeze();
    // Lets the stopped processes go on.
    void thaw();

private:
    QTemporaryDir state_;
    ServerAddress address_;
    QString error_;
    QString cluster_;
    QList<qint64> stopped_;
};

}  // namespace tork::test

// Declares SERVER, a fresh database on the test run's server. Without a started server (a test
// program run by hand) the test is skipped; with one, a database it refuses fails the test.
#define TORK_SERVER_DATABASE(server)                                                                    \
    ::tork::test::ServerTestDatabase server;                                                            \
    if (!::tork::test::testServer()) GTEST_SKIP() << "no test database server: run under ctest, or see README"; \
    ASSERT_EQ(server.error(), QString())
