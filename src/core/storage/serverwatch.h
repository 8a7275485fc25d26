#pragma once
// A limit on how long one step of a long piece of work may wait for the database server. A
// server whose processes are stopped keeps its connections open (its machine still answers for
// it), so neither the connection's keepalives nor a limit kept by the server itself ever end
// such a wait. The watch ends it from this side: when a step outlasts the limit it shuts the
// connection's socket, the waiting statement fails at once, and the work is rolled back as for
// any other failure; the server undoes the open transaction when it sees the connection gone.

#include <QSqlDatabase>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tork {

class ServerWatch {
public:
    // Watches DB when it is open on the server; on a file, or with a limit of 0, it does nothing.
    explicit ServerWatch(const QSqlDatabase& db, int limitSeconds = serverStepLimitSeconds());
    ~ServerWatch();
    ServerWatch(const ServerWatch&) = delete;
    ServerWatch& operator=(const ServerWatch&) = delete;

    // Whether DB is the connection watched.
    bool watches(const QSqlDatabase& db) const;
    // Begins the step WHAT ("copying KADATA to the server"); its time starts now. Nothing is
    // timed before the first step.
    void step(const QString& what);
    // The step goes on after an answer of the server: its time starts again.
    void alive();
    bool timedOut() const;
    // ERROR as the operator reads it: the step that timed out, when the watch ended it.
    QString explain(const QString& error) const;

    // The limit of one step in seconds: TORK_SERVER_STEP_LIMIT when it is a positive number,
    // otherwise 120.
    static int serverStepLimitSeconds();

private:
    void watch();

    QString connectionName_;
    QString server_;
    int limitSeconds_ = 0;
    int socket_ = -1;   // a second descriptor of the connection's socket, so that it is never another's
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::chrono::steady_clock::time_point deadline_;
    QString step_;
    QString timedOutStep_;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace tork
