#include "core/storage/transfer.h"
#include "core/storage/storagetext.h"

#include "core/app/formats.h"
#include "core/storage/columncopy.h"
#include "core/storage/connection.h"
#include "core/storage/databasefile.h"
#include "core/storage/dialect.h"
#include "core/storage/maindatabase.h"
#include "core/storage/schema.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <optional>

namespace tork {
namespace {

constexpr char kOldSchema[] = "tork_old";
// One row per old database whose rows reached the main database, written in the transaction
// that brings them; it outlives a crash between the commit and the move to the backup.
constexpr char kTransferRecordTable[] = "TORKTRANSFERS";

class Transfer {
public:
    Transfer(QSqlDatabase& main, const ProgramFolder& folder, StartupDisplay& display, const QDate& today)
        : main_(main), folder_(folder), display_(display), today_(today)
    {
    }

    TransferOutcome run()
    {
        display_.setLight(3, StepLight::Lit);
        display_.setCaption(QStringLiteral("DBT Prog:"));
        display_.setStatusText(StorageText::tr("T.O.R.K. database is being transferred. Please wait.."));
        display_.setProgress(0);
        oldPath_ = folder_.filePath(QString::fromLatin1(kOldDatabaseFile));
        backupPath_ = QFileInfo(oldPath_).dir().filePath(backupFileName(today_));

        // Rows committed only to the old file's write-ahead log belong to it; they are merged
        // before the file is read, fingerprinted and, in the end, moved.
        if (QString e = settleDatabase(oldPath_); !e.isEmpty()) {
            fail(StorageText::tr("%1 is not a readable database: %2").arg(oldPath_, e));
            return failed(3);
        }
        if (!fingerprint()) return failed(3);
        const std::optional<bool> earlier = transferredEarlier();
        if (!earlier) return failed(3);
        if (*earlier) {
            outcome_.finishedEarlier = true;
            for (int light = 3; light <= 6; ++light) display_.setLight(light, StepLight::Done);
        } else {
            if (!checkOld() || !openOld()) return failed(3);
            const bool ok = copyAll() && rebuildDates() && recordTransfer() && commit();
            if (!ok) (void)execute(main_, QStringLiteral("ROLLBACK"));  // failures are logged; the work is undone either way
            closeOld();
            if (!ok) return failed(light_);
        }
        moveToBackup();
        display_.setProgress(100);
        display_.setLight(7, StepLight::Done);
        outcome_.ok = true;
        return outcome_;
    }

private:
    TransferOutcome failed(int light)
    {
        display_.setLight(light, StepLight::Failed);
        outcome_.ok = false;
        return outcome_;
    }

    bool fail(const QString& error)
    {
        outcome_.error = error;
        return false;
    }

    // The old file's content, by which its record is found again.
    bool fingerprint()
    {
        QFile file(oldPath_);
        if (!file.open(QIODevice::ReadOnly)) return fail(StorageText::tr("%1 cannot be read: %2").arg(oldPath_, file.errorString()));
        QCryptographicHash hash(QCryptographicHash::Blake2b_256);
        QByteArray chunk;
        while (!(chunk = file.read(4 << 20)).isEmpty()) {
            hash.addData(chunk);
            display_.processEvents();
        }
        if (file.error() != QFileDevice::NoError) return fail(StorageText::tr("%1 cannot be read: %2").arg(oldPath_, file.errorString()));
        fingerprint_ = QString::fromLatin1(hash.result().toHex()) + u':' + QString::number(file.size());
        return true;
    }

    // Whether the rows of this very file reached the main database at an earlier start;
    // nothing when that cannot be told.
    std::optional<bool> transferredEarlier()
    {
        if (!tableExists(main_, QString::fromLatin1(kTransferRecordTable))) return false;
        QSqlQuery query(main_);
        if (!runBound(query, QString("SELECT COUNT(*) FROM %1 WHERE Fingerprint = ?").arg(kTransferRecordTable), {fingerprint_}) ||
            !query.next()) {
            fail(StorageText::tr("The record of earlier transfers cannot be read: %1").arg(queryFailure(main_, query)));
            return std::nullopt;
        }
        return query.value(0).toInt() > 0;
    }

    // A page that a cut-off write left half written still reads, with rows that are wrong: the
    // old file's pages are checked before a row of it is taken.
    bool checkOld()
    {
        const QString problem = integrityProblemOf(oldPath_, IntegrityDepth::Quick);
        return problem.isEmpty() || fail(problem);
    }

    // Makes the old file readable beside the main database: attached to its connection where
    // the engine can, else on a connection of its own.
    bool openOld()
    {
        if (!SqlDialect::of(main_).attachesFiles()) {
            if (QString e = oldDatabase_.open(oldPath_, OpenMode::ReadOnly); !e.isEmpty())
                return fail(StorageText::tr("%1 is not a readable database: %2").arg(oldPath_, e));
            old_ = {oldDatabase_.db(), QStringLiteral("main"), oldPath_};
            return true;
        }
        QString uri = QUrl::fromLocalFile(oldPath_).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro");
        if (QString e = execute(main_, QString("ATTACH DATABASE ? AS %1").arg(kOldSchema), {uri}); !e.isEmpty())
            return fail(StorageText::tr("%1 cannot be opened: %2").arg(oldPath_, e));
        // Reading the schema is where a file that is not a database shows.
        QSqlQuery probe(main_);
        if (!probe.exec(QString("SELECT count(*) FROM %1.sqlite_master").arg(kOldSchema))) {
            const QString e = probe.lastError().text();
            probe.finish();
            (void)execute(main_, QString("DETACH DATABASE %1").arg(kOldSchema));
            return fail(StorageText::tr("%1 is not a readable database: %2").arg(oldPath_, e));
        }
        old_ = {main_, QString::fromLatin1(kOldSchema), oldPath_};
        return true;
    }

    void closeOld()
    {
        if (oldDatabase_.isOpen()) {
            old_ = {};
            oldDatabase_.close();
        } else {
            (void)execute(main_, QString("DETACH DATABASE %1").arg(kOldSchema));  // logged; the connection's end detaches it
        }
    }

    bool copyAll()
    {
        for (const TablePlan& plan : copyPlans(CopyPurpose::Transfer))
            if (!tableExists(old_.db, plan.table, old_.schema))
                return fail(StorageText::tr("%1 has no table %2.").arg(oldPath_, plan.table));
        if (QString e = execute(main_, SqlDialect::of(main_).beginWriting()); !e.isEmpty())
            return fail(StorageText::tr("The main database cannot be written: %1").arg(e));
        int* counters[] = {&outcome_.patients, &outcome_.measurements, &outcome_.protocols, &outcome_.conditions};
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                display_.setLight(2 + i, StepLight::Done);
                display_.setLight(3 + i, StepLight::Lit);
                light_ = 3 + i;
            }
            if (!copyTable(copyPlans(CopyPurpose::Transfer)[i], counters[i])) return false;
        }
        display_.setProgress(display_.progress() + 1);  // the old database is done with
        return true;
    }

    bool copyTable(const TablePlan& plan, int* copied)
    {
        TableCopy how;
        how.from = old_;
        how.to = {main_, QStringLiteral("main"), StorageText::tr("the main database")};
        how.progress = [this](int done, int total) {
            display_.setProgress(int(roundHalfEven(100.0 * done / (total + 1))));
            display_.processEvents();
        };
        const CopyOutcome copy = copyTableRows(plan, how);
        outcome_.skippedColumns << copy.skippedColumns;
        *copied = copy.rows;
        return copy.error.isEmpty() || fail(copy.error);
    }

    bool rebuildDates()
    {
        display_.setLight(6, StepLight::Done);
        display_.setLight(7, StepLight::Lit);
        light_ = 7;
        const QString e = rebuildLatestMeasurements(main_, [this](int done, int total) {
            display_.setProgress(int(roundHalfEven(100.0 * done / (total + 1))));
            display_.processEvents();
        });
        return e.isEmpty() || fail(StorageText::tr("The latest measurement dates cannot be rebuilt: %1").arg(e));
    }

    bool recordTransfer()
    {
        const QString table = QString::fromLatin1(kTransferRecordTable);
        const TableSpec record{table,
                               {{QStringLiteral("Fingerprint"), ColumnType::Text, 0, true},
                                {QStringLiteral("TransferredAt"), ColumnType::DateTime},
                                {QStringLiteral("BackupFile"), ColumnType::Text}},
                               {}};
        QString e;
        if (!tableExists(main_, table))
            for (const QString& statement : createStatements(SqlDialect::of(main_), record))
                if (e.isEmpty()) e = execute(main_, statement);
        if (e.isEmpty())
            e = execute(main_, QString("INSERT INTO %1 (Fingerprint, TransferredAt, BackupFile) VALUES (?, ?, ?)").arg(table),
                        {fingerprint_, toDayCount(QDateTime::currentDateTime()), QFileInfo(backupPath_).fileName()});
        return e.isEmpty() || fail(StorageText::tr("The transfer cannot be recorded in the main database: %1").arg(e));
    }

    bool commit()
    {
        if (QString e = execute(main_, QStringLiteral("COMMIT")); !e.isEmpty())
            return fail(StorageText::tr("The transferred rows cannot be stored in the main database: %1").arg(e));
        return true;
    }

    // The old file becomes the day's backup, replacing an earlier one of the same day in one
    // step. Its rows are in the main database already: a file that cannot be moved stays, and
    // its record has the next start move it.
    void moveToBackup()
    {
        if (QString e = moveDatabase(oldPath_, backupPath_); !e.isEmpty()) {
            outcome_.backupError = e;
            return;
        }
        outcome_.backupPath = backupPath_;
    }

    QSqlDatabase& main_;
    const ProgramFolder& folder_;
    StartupDisplay& display_;
    QDate today_;
    QString oldPath_;
    QString backupPath_;
    QString fingerprint_;
    Database oldDatabase_;   // the old file on a connection of its own, where it cannot be attached
    CopyEnd old_;
    int light_ = 3;
    TransferOutcome outcome_;
};

}  // namespace

TransferOutcome transferOldDatabase(QSqlDatabase& main, const ProgramFolder& folder, StartupDisplay& display, const QDate& today)
{
    return Transfer(main, folder, display, today).run();
}

}  // namespace tork
