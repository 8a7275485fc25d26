/*
 * Watches one server connection from a helper thread and ends it when a step outlasts its limit,
 * by shutting a duplicate of the connection's socket. The constructor starts the thread only when
 * the dialect reports a socket and the limit is positive. step and alive move the shared deadline
 * under the mutex and wake the thread, which sleeps until that deadline or a change. After one
 * timeout the thread records the step and stops, so timedOut and explain report it. The destructor
 * wakes and joins the thread before closing the duplicate.
 */
#include "core/storage/serverwatch.h"
#include "core/storage/storagetext.h"

#include "core/app/diagnostics.h"
#include "core/storage/connection.h"
#include "core/storage/dialect.h"

#include <sys/socket.h>
#include <unistd.h>

namespace tork {

int ServerWatch::serverStepLimitSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("TORK_SERVER_STEP_LIMIT", &ok);
    // An unset, non-numeric, zero or negative value gives 120; "30" gives 30.
    return ok && seconds > 0 ? seconds : 120;
}

ServerWatch::ServerWatch(const QSqlDatabase& db, int limitSeconds)
    : connectionName_(db.connectionName()), limitSeconds_(limitSeconds)
{
    const SqlDialect& dialect = SqlDialect::of(db);
    const int socket = dialect.serverSocket(db);
    // A negative socket means the dialect offers none, as for a file database; socket_ then stays
    // -1 and every other method does nothing.
    if (limitSeconds_ <= 0 || socket < 0) return;
    // Shutting this duplicate ends the connection for both descriptors, but closing it leaves the
    // connection's own descriptor open.
    socket_ = ::dup(socket);
    if (socket_ < 0) return;
    server_ = databaseFilePath(db);
    // Started last, because watch reads server_, socket_ and limitSeconds_ without waiting for the
    // constructor.
    thread_ = std::thread([this] { watch(); });
}

ServerWatch::~ServerWatch()
{
    if (thread_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            // Set under the mutex, so the thread cannot miss it between checking ending_ and
            // starting to wait.
            ending_ = true;
        }
        changed_.notify_one();
        thread_.join();
    }
    // Closed only after the join, so the thread can never shut a descriptor that is already
    // closed.
    if (socket_ >= 0) ::close(socket_);
}

bool ServerWatch::watches(const QSqlDatabase& db) const { return socket_ >= 0 && db.connectionName() == connectionName_; }

void ServerWatch::step(const QString& what)
{
    if (socket_ < 0) return;
    {
        const std::lock_guard lock(mutex_);
        step_ = what;
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds_);
    }
    changed_.notify_one();
}

void ServerWatch::alive()
{
    if (socket_ < 0) return;
    {
        const std::lock_guard lock(mutex_);
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds_);
    }
    changed_.notify_one();
}

bool ServerWatch::timedOut() const
{
    const std::lock_guard lock(mutex_);
    return !timedOutStep_.isEmpty();
}

QString ServerWatch::explain(const QString& error) const
{
    const std::lock_guard lock(mutex_);
    if (timedOutStep_.isEmpty()) return error;
    return StorageText::tr("%1 timed out after %2 s: the database server %3 did not answer (is it stopped, or out of reach?)")
        .arg(timedOutStep_)
        .arg(limitSeconds_)
        .arg(server_);
}

void ServerWatch::watch()
{
    std::unique_lock lock(mutex_);
    while (!ending_) {
        // Work of this side before the first step takes the time it takes.
        if (step_.isEmpty()) {
            changed_.wait(lock);
            continue;
        }
        // A step, alive, a destructor or a spurious wakeup all return no_timeout, and the loop
        // reads the deadline again.
        if (changed_.wait_until(lock, deadline_) == std::cv_status::no_timeout) continue;
        // alive may have moved the deadline just as the wait timed out; only a deadline still
        // passed ends the connection.
        if (ending_ || std::chrono::steady_clock::now() < deadline_) continue;
        // The statement waiting on the socket sees the connection end and fails; the socket
        // itself stays open until the connection closes it.
        timedOutStep_ = step_;
        ::shutdown(socket_, SHUT_RDWR);
        qCWarning(lcRecords).noquote() << timedOutStep_ << "timed out after" << limitSeconds_ << "s; the connection to" << server_
                                       << "was ended";
        // The watch stops here, so later steps on this connection are never timed.
        return;
    }
}

}  // namespace tork
