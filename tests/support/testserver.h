#pragma once
// A database of its own on the test run's database server (tools/test-server.sh, started by
// ctest), made empty for one test and dropped afterwards.

#include "core/storage/connection.h"
#include "core/storage/databaseserver.h"

#include <QString>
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

}  // namespace tork::test

// Declares SERVER, a fresh database on the test run's server. Without a started server (a test
// program run by hand) the test is skipped; with one, a database it refuses fails the test.
#define TORK_SERVER_DATABASE(server)                                                                    \
    ::tork::test::ServerTestDatabase server;                                                            \
    if (!::tork::test::testServer()) GTEST_SKIP() << "no test database server: run under ctest, or see README"; \
    ASSERT_EQ(server.error(), QString())
