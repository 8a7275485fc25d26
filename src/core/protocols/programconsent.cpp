/*
 * Keeps this desk's list of agreed program-and-arguments pairs in a JSON array file and lets a
 * protocol start a program only when that pair is on the list. launchProtocolFunction plans the
 * launch for one of a protocol's four functions and looks the exact pair up with isAgreed. Only
 * when the pair is missing does it ask, with a question built from programConsentQuestion and
 * protocolStoreDescription. A yes records the pair through agree and starts the program; a failed
 * record only warns, and the start still goes ahead. The file is reread on every lookup, so
 * ProgramConsents holds no state besides its path.
 */
#include "core/protocols/programconsent.h"

#include "core/app/messages.h"
#include "core/protocols/protocolstore.h"
#include "core/storage/connection.h"
#include "core/storage/dialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace tork {
namespace {

const QString kProgram = QStringLiteral("program");
const QString kArguments = QStringLiteral("arguments");

// A missing or unreadable file, or content that is not a JSON array, reads as an empty array, so
// it counts as no agreements.
QJsonArray readAgreements(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

}  // namespace

QString programConsentsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tork/agreed-programs.json");
}

ProgramConsents::ProgramConsents(QString path) : path_(std::move(path)) {}

bool ProgramConsents::isAgreed(const LaunchAction& action) const
{
    // Both strings must match exactly, letter case included; an entry lacking either key reads as
    // an empty string for it.
    for (const QJsonValue& entry : readAgreements(path_)) {
        const QJsonObject agreed = entry.toObject();
        if (agreed.value(kProgram).toString() == action.program && agreed.value(kArguments).toString() == action.target) return true;
    }
    return false;
}

QString ProgramConsents::agree(const LaunchAction& action) const
{
    // An agreement already present is not appended again, so a pair written through here appears
    // once.
    if (isAgreed(action)) return {};
    QJsonArray agreements = readAgreements(path_);
    agreements.append(QJsonObject{{kProgram, action.program}, {kArguments, action.target}});
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath()))
        return QCoreApplication::translate("tork::Protocols", "%1 cannot be made.").arg(info.absolutePath());
    // QSaveFile writes to a temporary file and replaces path_ only on commit, so a failed write
    // leaves the earlier agreements in place.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(agreements).toJson()) < 0 || !file.commit())
        return QCoreApplication::translate("tork::Protocols", "%1 cannot be written: %2").arg(path_, file.errorString());
    return {};
}

QString protocolStoreDescription(const QSqlDatabase& db)
{
    if (SqlDialect::of(db).engine() == SqlDialect::Engine::Server)
        return QCoreApplication::translate("tork::Protocols", "This protocol is stored in the practice's shared database on %1: every desk and everyone with the "
                       "practice's access to that server can change the program it starts.").arg(databaseFilePath(db));
    return QCoreApplication::translate("tork::Protocols", "This protocol is stored in the database %1: everyone who can write to that file, and every exchange file "
                   "imported into it, can change the program it starts.").arg(databaseFilePath(db));
}

QString programConsentQuestion(const LaunchAction& action, const QString& protocol, const QString& store)
{
    const QString what = action.program.isEmpty()
                             ? QCoreApplication::translate("tork::Protocols", "open \"%1\" with the desktop's program for it").arg(action.target)
                             : QCoreApplication::translate("tork::Protocols", "start the program\n\n    %1\n\nwith the arguments\n\n    %2\n")
                                   .arg(action.program, action.target.isEmpty() ? QCoreApplication::translate("tork::Protocols", "(none)") : action.target);
    return QCoreApplication::translate("tork::Protocols", "The protocol \"%1\" asks to %2\n%3\n\nStart it? Only if you know this program and trust it. "
                   "This desk then starts exactly this program with these arguments without asking again; "
                   "any change of them asks again.").arg(protocol, what, store);
}

void launchProtocolFunction(const ProtocolRecord& protocol, int n, const QSqlDatabase& db, const ProgramConsents& consents)
{
    // Only functions 1 to 4 exist, matching the four-element programs and parameters arrays; any
    // other n starts nothing.
    if (n < 1 || n > 4) return;
    LaunchAction action;
    if (!planLaunchOnDesk(protocol.programs[n - 1].trimmed(), protocol.parameters[n - 1], &action)) return;
    if (!consents.isAgreed(action)) {
        const QString name = QStringLiteral("%1 %2").arg(protocol.number, protocol.name).trimmed();
        if (!showMessage(MessageKind::CautionQuestion, programConsentQuestion(action, name, protocolStoreDescription(db)),
                         DefaultAnswer::No))
            return;
        // The launch goes on even when the agreement cannot be saved; the notice tells the
        // practitioner that the next start will ask again.
        if (const QString e = consents.agree(action); !e.isEmpty())
            showMessage(MessageKind::CautionNotice, QCoreApplication::translate("tork::Protocols", "The agreement cannot be kept, so the next start asks again: %1").arg(e));
    }
    openLaunch(action);
}

}  // namespace tork
