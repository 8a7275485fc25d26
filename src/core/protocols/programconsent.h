#pragma once
// The desk's consent to the programs that protocols start. A protocol's program and arguments
// come from a database that others can write to (the practice's server, a shared file, an
// exchange import), so a desk starts one only after its practitioner has seen exactly what
// starts and agreed. The agreements are the desk's own: a small file in the user's
// configuration folder, never in a database, one entry per program and arguments.

#include "core/app/launch.h"

#include <QSqlDatabase>
#include <QString>

namespace tork {

struct ProtocolRecord;

// The file of this desk's agreements: $XDG_CONFIG_HOME/tork/agreed-programs.json.
QString programConsentsPath();

class ProgramConsents {
public:
    explicit ProgramConsents(QString path = programConsentsPath());

    // ACTION (program and arguments exactly as they would start) was agreed on this desk.
    bool isAgreed(const LaunchAction& action) const;
    // Keeps the agreement to ACTION; returns an error text or empty.
    [[nodiscard]] QString agree(const LaunchAction& action) const;

private:
    QString path_;
};

// Who can change what a protocol of DB starts, as the question says it.
QString protocolStoreDescription(const QSqlDatabase& db);

// The question put before the first start of ACTION for PROTOCOL (number and name) stored as
// STORE says.
QString programConsentQuestion(const LaunchAction& action, const QString& protocol, const QString& store);

// Starts function N (1..4) of PROTOCOL, stored in DB: a program that cannot be found is named,
// one this desk has not agreed to is asked about first (through the message window), and a
// refusal starts nothing.
void launchProtocolFunction(const ProtocolRecord& protocol, int n, const QSqlDatabase& db,
                            const ProgramConsents& consents = ProgramConsents());

}  // namespace tork
