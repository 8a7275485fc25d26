#include "core/delivered/deliveredfiles.h"

#include "core/app/language.h"
#include "core/app/leftovers.h"
#include "core/app/privatefiles.h"
#include "core/storage/connection.h"
#include "core/storage/databasefile.h"
#include "core/storage/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tork {
namespace {

void copyIfMissing(const QString& source, const QString& targetDir, const QString& shownName, DeliveredCopyResult& result)
{
    const QString name = QFileInfo(source).fileName();
    if (QFileInfo::exists(findFileIgnoringCase(targetDir, name))) return;
    const QString target = QDir(targetDir).filePath(name);
    if (!QFile::copy(source, target)) {
        result.failures << QCoreApplication::translate("tork::Delivered", "%1 cannot be copied to %2.").arg(source, target);
        return;
    }
    makeFilePrivate(target);
    result.copied << shownName;
}

// Puts the delivered database SOURCE in place of TARGET in one step: a copy beside it, then a
// rename over it (a program that has the old file open keeps reading it).
QString replaceDatabase(const QString& source, const QString& target)
{
    const QString partial = target + QStringLiteral(".partial");
    const WorkingFileLock writing(partial);
    if (!writing.isHeld()) return QCoreApplication::translate("tork::Delivered", "%1 is being copied by another process.").arg(target);
    QFile::remove(partial);
    if (!QFile::copy(source, partial)) return QCoreApplication::translate("tork::Delivered", "%1 cannot be copied to %2.").arg(source, partial);
    makeFilePrivate(partial);
    const QString error = moveDatabase(partial, target);
    if (!error.isEmpty()) QFile::remove(partial);
    return error;
}

void refreshDatabase(const QString& source, const QString& target, DeliveredCopyResult& result)
{
    const std::optional<int> delivered = dataVersionOf(source);
    const std::optional<int> present = dataVersionOf(target);
    // A delivered file whose version cannot be read is no reason to replace anything.
    if (!delivered || (present && *present >= *delivered)) return;
    const QString name = QFileInfo(target).fileName();
    if (const QString error = replaceDatabase(source, target); !error.isEmpty()) {
        result.failures << QCoreApplication::translate("tork::Delivered", "%1 cannot be brought up to data version %2: %3").arg(name).arg(*delivered).arg(error);
        return;
    }
    result.replaced << (present ? QCoreApplication::translate("tork::Delivered", "%1 (version %2 by %3)").arg(name).arg(*present).arg(*delivered)
                                : QCoreApplication::translate("tork::Delivered", "%1 (an unreadable copy by version %2)").arg(name).arg(*delivered));
}

}  // namespace

std::optional<int> dataVersionOf(const QString& path)
{
    Database database;
    if (!database.open(path, OpenMode::ReadOnly).isEmpty()) return std::nullopt;
    QSqlDatabase db = database.db();
    // A file that opens but holds no tables is not one of the delivered databases.
    if (countRows(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) == 0) return std::nullopt;
    return dataVersion(db).row();
}

DeliveredCopyResult refreshDeliveredFiles(const ProgramFolder& folder, const QString& delivered)
{
    DeliveredCopyResult result;
    if (const QString error = folder.ensureExists(); !error.isEmpty()) {
        result.failures << error;
        return result;
    }
    QStringList databases;
    for (const char* name : {kTemplateDatabaseFile, kReferenceDatabaseFile, kSystemProtocolDatabaseFile}) databases << QString::fromLatin1(name);
    // The translated texts of every language, not only of this start's: another choice of
    // language finds them in place. A language without translations has no such file.
    QStringList translated;
    for (const char* name : {kReferenceDatabaseFile, kSystemProtocolDatabaseFile})
        for (const ProgramLanguage& language : programLanguages())
            if (const QString file = translatedDatabaseFile(name, language.code); !file.isEmpty()) translated << file;
    for (const QString& name : databases + translated) {
        const QString source = QDir(delivered).filePath(name);
        const QString present = folder.filePath(name);
        if (!QFileInfo(source).isFile()) {
            if (!QFileInfo::exists(present) && databases.contains(name))
                result.failures << QCoreApplication::translate("tork::Delivered", "The delivered file %1 is missing.").arg(source);
            continue;
        }
        if (QFileInfo::exists(present))
            refreshDatabase(source, present, result);
        else
            copyIfMissing(source, folder.path(), name, result);
    }
    const QDir pictures(findFileIgnoringCase(delivered, QStringLiteral("Data")));
    if (pictures.exists())
        for (const QString& name : pictures.entryList(QDir::Files))
            copyIfMissing(pictures.filePath(name), folder.dataPath(), QStringLiteral("Data/") + name, result);
    return result;
}

}  // namespace tork
