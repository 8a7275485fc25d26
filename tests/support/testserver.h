#pragma once
// A database of its own on the test run's database server (tools/test-server.sh, started by
// ctest), made empty for one test and dropped afterwards.

#include "core/records/connection.h"
#include "core/records/databaseserver.h"

#include <QString>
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
