#pragma once
// A program folder with a fresh main database for each input of the database file targets:
// the template is built once and copied over the main database before every run, so that one
// input's rows never change how the next one runs.

#include "core/app/programfolder.h"
#include "core/delivered/deliveredbuild.h"
#include "core/storage/connection.h"
#include "core/storage/schema.h"
#include "fuzzsupport.h"

#include <QLoggingCategory>
#include <QSqlQuery>

namespace tork::fuzz {

class FreshProgramFolder {
public:
    FreshProgramFolder()
    {
        ensureApplication();
        QLoggingCategory::setFilterRules(QStringLiteral("tork.*=false"));
        FUZZ_CHECK(QDir().mkpath(path()));
        FUZZ_CHECK(folder_.ensureExists().isEmpty());
        FUZZ_CHECK(buildTemplateDatabase(pristinePath()).isEmpty());
    }

    const ProgramFolder& folder() const { return folder_; }
    QString path() const { return scratchFile(QStringLiteral("program")); }
    QString file(const QString& name) const { return QDir(path()).filePath(name); }

    // Removes what the last run left and opens a main database as delivered.
    QSqlDatabase openFreshMain(Database& main) const
    {
        QDir dir(path());
        for (const QString& name : dir.entryList(QDir::Files)) FUZZ_CHECK(dir.remove(name));
        FUZZ_CHECK(QFile::copy(pristinePath(), file(QString::fromLatin1(kMainDatabaseFile))));
        FUZZ_CHECK(main.open(file(QString::fromLatin1(kMainDatabaseFile)), OpenMode::Create).isEmpty());
        return main.db();
    }

private:
    QString pristinePath() const { return scratchFile(QStringLiteral("pristine.mdb")); }
    ProgramFolder folder_{path()};
};

inline int rowCount(QSqlDatabase& db, const char* table)
{
    QSqlQuery q(db);
    FUZZ_CHECK(q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))) && q.next());
    return q.value(0).toInt();
}

}  // namespace tork::fuzz
