/*
 * Finds and opens a program folder's main database, preferring a database server the folder names
 * over the folder's own file. It refuses when reading the server choice failed, or when two files'
 * names differ only in letter case. The remaining functions check and repair the stored patient
 * rows. numbersRepeatedInAnotherCase lists patient numbers that collide once letter case is
 * ignored. rebuildLatestMeasurements refills KACUST.PREMEA from KADATA in rowid batches, using the
 * expression built by latestOwnMeasurementExpression.
 */
#include "core/storage/maindatabase.h"
#include "core/storage/storagetext.h"

#include "core/storage/dialect.h"
#include "core/storage/schema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace tork {

bool hasMainDatabase(const ProgramFolder& folder)
{
    const DatabaseServerChoice choice = readDatabaseServerChoice(folder);
    // A failed read of the server choice still counts as a database being present, so
    // openMainDatabaseOf is reached and returns that error text.
    return choice.server || !choice.error.isEmpty() || QFileInfo::exists(folder.filePath(QString::fromLatin1(kMainDatabaseFile)));
}

QString mainDatabaseNameClash(const ProgramFolder& folder)
{
    QStringList found;
    // Hidden and system files are listed too, so a differently cased copy with such attributes
    // still counts toward a clash.
    const QFileInfoList entries = QDir(folder.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries)
        if (entry.fileName().compare(QLatin1String(kMainDatabaseFile), Qt::CaseInsensitive) == 0)
            found << StorageText::tr("%1 (%2 bytes)").arg(entry.fileName(), QString::number(entry.size()));
    // One match or none is no clash; two or more give a text naming each file with its size.
    if (found.size() < 2) return {};
    return StorageText::tr("The program folder\n%1\nholds more than one main database, their names differing only in letter case: %2. "
                   "Neither is opened, since either may hold the practice's records. Keep the one with the records as %3, "
                   "move the other out of the folder, and start again.")
        .arg(QDir::toNativeSeparators(folder.path()), found.join(QStringLiteral(" and ")), QLatin1String(kMainDatabaseFile));
}

QString openMainDatabaseOf(const ProgramFolder& folder, Database& database, OpenMode mode)
{
    const DatabaseServerChoice choice = readDatabaseServerChoice(folder);
    // The order matters: a choice error stops before anything is opened, and a chosen server skips
    // the file and its name-clash check entirely.
    if (!choice.error.isEmpty()) return choice.error;
    if (choice.server) return database.connect(*choice.server, mode);
    // Checked before opening, so neither of two case variants is opened.
    if (QString clash = mainDatabaseNameClash(folder); !clash.isEmpty()) return clash;
    return database.open(folder.filePath(QString::fromLatin1(kMainDatabaseFile)), mode);
}

// ---- rules of the stored records ----

Lookup<QStringList> numbersRepeatedInAnotherCase(QSqlDatabase& db)
{
    const SqlDialect& dialect = SqlDialect::of(db);
    const QString folded = dialect.caseBlind(QStringLiteral("CustNo"));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The subquery keeps folded values that have more than one distinct stored spelling: "A1" and
    // "a1" fold to one key, so both rows come back, sorted so that each group's rows are adjacent.
    if (!q.exec(QString("SELECT CustNo FROM KACUST WHERE %1 IN (SELECT %1 FROM KACUST GROUP BY %1 HAVING COUNT(DISTINCT CustNo) > 1) "
                        "ORDER BY %1, CustNo")
                    .arg(folded)))
        return Lookup<QStringList>::failure(queryFailure(db, q));
    // The engines fold the letters A to Z only.
    const auto fold = [](QString text) {
        // Lowers only ASCII capitals, so "Ab1" becomes "ab1" while accented capitals are left as
        // they are, keeping the groups formed here in step with the query's.
        for (QChar& c : text)
            if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
        return text;
    };
    QStringList groups;
    QStringList spellings;
    // Ends the current group: its distinct spellings, joined by " = ", become one entry such as
    // "A1 = a1".
    const auto close = [&] {
        if (!spellings.isEmpty()) groups << spellings.join(QStringLiteral(" = "));
        spellings.clear();
    };
    while (q.next()) {
        const QString number = q.value(0).toString();
        // A change in the folded value starts a new group; the ORDER BY guarantees each group
        // arrives as one run.
        if (!spellings.isEmpty() && fold(spellings.last()) != fold(number)) close();
        // Several patients may share the very same spelling; each spelling is listed once.
        if (!spellings.contains(number)) spellings << number;
    }
    // An error while stepping through the rows is returned instead of a partial list.
    if (q.lastError().isValid()) return Lookup<QStringList>::failure(queryFailure(db, q));
    // Flushes the last group, which no later row closed.
    close();
    return groups;
}

QString latestOwnMeasurementExpression(const QSqlDatabase& db)
{
    // coalesce turns a patient without measurements (max is NULL) into 0, and greatest keeps the
    // result at 0 or above. The subquery compares CustNo with "=", so only exactly equal numbers
    // match.
    return sqlDialect(db).greatest(QStringLiteral("0"),
                                   QStringLiteral("coalesce((SELECT max(d.MeDate) FROM KADATA d WHERE d.CustNo = KACUST.CustNo), 0)"));
}

QString rebuildLatestMeasurements(QSqlDatabase& db, const std::function<void(int, int)>& progress)
{
    // total feeds the progress calls only; done below counts the rows the updates actually
    // changed.
    const int total = countRows(db, QStringLiteral("SELECT COUNT(*) FROM KACUST"));
    QSqlQuery bounds(db);
    if (!bounds.exec(QStringLiteral("SELECT min(rowid), max(rowid) FROM KACUST")) || !bounds.next()) return bounds.lastError().text();
    // min(rowid) is NULL only when KACUST has no rows, so there is nothing to rebuild.
    if (bounds.value(0).isNull()) return {};
    const qint64 lowest = bounds.value(0).toLongLong();
    const qint64 highest = bounds.value(1).toLongLong();
    // Batches cover rowid ranges, not row counts: with rowids 1 to 4500 they are 1–2000, 2001–4000
    // and 4001–6000. Gaps in rowid just make some batches touch fewer rows.
    constexpr qint64 kBatch = 2000;
    QSqlQuery update(db);
    if (!update.prepare(QString("UPDATE KACUST SET PREMEA = %1 WHERE rowid BETWEEN ? AND ?").arg(latestOwnMeasurementExpression(db))))
        return update.lastError().text();
    int done = 0;
    for (qint64 first = lowest; first <= highest; first += kBatch) {
        if (progress) progress(done, total);
        update.addBindValue(first);
        update.addBindValue(first + kBatch - 1);
        if (!update.exec()) return update.lastError().text();
        // done grows by the rows each batch matched, so the progress calls report patients updated
        // so far.
        done += update.numRowsAffected();
    }
    // A final call reports total of total, whatever done reached.
    if (progress) progress(total, total);
    return {};
}

}  // namespace tork
