#include "core/exchange/exchange.h"
#include "core/exchange/exchangetext.h"

#include "core/app/leftovers.h"

#include "core/storage/columncopy.h"
#include "core/storage/connection.h"
#include "core/storage/dialect.h"
#include "core/storage/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cerrno>

namespace tork {
namespace {

constexpr char kExchangeSchema[] = "tork_exchange";
constexpr int kProgressStep = 5;
// Pages kept in memory while rows are copied (KiB, as cache_size takes a negative number): the
// indexes of a large table then stay in memory instead of being written out again and again.
// A fixed amount, whatever the number of rows.
constexpr int kCopyCacheKiB = 65536;
// The full-width comma that closes the texts of the other error codes.
const QString kFullWidthComma = QString(QChar(0xFF0C));

struct GroupTables {
    bool ticked;
    std::array<const char*, 2> tables;  // the group's main table and its detail
};

// The bar of the exchange window: each fixed step moves it by 5, the copied rows share what
// the steps leave of the scale, and the end jumps to its end.
class ProgressScale {
public:
    explicit ProgressScale(const ExchangeProgress& report) : report_(report) {}

    void plan(int steps, qint64 rows)
    {
        plannedSteps_ = steps;
        plannedRows_ = rows;
    }
    void step()
    {
        ++steps_;
        show();
    }
    void rowsOfTable(int done)
    {
        tableRows_ = done;
        show();
    }
    void tableDone(int rows)
    {
        rowsBefore_ += rows;
        tableRows_ = 0;
    }
    void finish()
    {
        if (report_) report_(kExchangeProgressEnd);
    }

private:
    void show()
    {
        if (!report_) return;
        const qint64 rowSpan = std::max(0, kExchangeProgressEnd - kProgressStep * plannedSteps_);
        const qint64 rows = rowsBefore_ + tableRows_;
        const qint64 value = qint64(kProgressStep) * steps_ + (plannedRows_ > 0 ? rowSpan * rows / plannedRows_ : 0);
        report_(int(std::min<qint64>(value, kExchangeProgressEnd)));
    }

    const ExchangeProgress& report_;
    int plannedSteps_ = 0;
    qint64 plannedRows_ = 0;
    int steps_ = 0;
    qint64 rowsBefore_ = 0;
    int tableRows_ = 0;
};

QString exchangeLockPath(const ProgramFolder& folder) { return folder.filePath(QString::fromLatin1(kExchangeFile)) + QStringLiteral(".lock"); }

// The temporary KaTran.mdb of the program folder and its side files, removed when the work ends.
class TemporaryExchangeFile {
public:
    explicit TemporaryExchangeFile(const ProgramFolder& folder) : path_(folder.filePath(QString::fromLatin1(kExchangeFile))) {}
    ~TemporaryExchangeFile() { remove(); }
    TemporaryExchangeFile(const TemporaryExchangeFile&) = delete;
    TemporaryExchangeFile& operator=(const TemporaryExchangeFile&) = delete;

    const QString& path() const { return path_; }
    // Removes the file, its side files and copies of it left half-written; returns the failure
    // of the file itself and lists in REMOVED what existed.
    std::optional<FileFailure> remove(QStringList* removed = nullptr) const
    {
        const QFileInfo file(path_);
        const QStringList names = QDir(file.absolutePath()).entryList({file.fileName() + QStringLiteral("-*"), file.fileName() + QStringLiteral(".partial-*")},
                                                                      QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names) {
            const QString path = QDir(file.absolutePath()).filePath(name);
            if (QFile::remove(path) && removed) *removed << path;
        }
        if (removed && QFileInfo::exists(path_)) *removed << path_;
        return removeFileForcing(path_);
    }

private:
    QString path_;
};

class ExchangeRun {
public:
    ExchangeRun(QSqlDatabase& main, const ProgramFolder& programFolder, ExchangeGroups groups, const ExchangeProgress& progress)
        : main_(main), programFolder_(programFolder), groups_(groups), bar_(progress)
    {
    }

    ExchangeOutcome exportTo(const QString& folder)
    {
        if (!folderChosen(folder)) return outcome_;
        // Remove and copy the template, open, the two pairs of tables; close the tables and the
        // file; copy out, remove the temporary file.
        bar_.plan(9, chosenRows(mainEnd()));
        if (!lock()) return outcome_;
        bar_.step();
        if (!fileStep(temporary_->remove()) ||
            !fileStep(copyFileReplacing(programFolder_.filePath(QString::fromLatin1(kTemplateDatabaseFile)), temporary_->path())))
            return outcome_;
        bar_.step();
        if (!openFile(ExchangeText::tr("The template %1").arg(QString::fromLatin1(kTemplateDatabaseFile)), ExchangeText::tr("the exchange file")))
            return outcome_;
        bar_.step();
        bar_.step();
        bar_.step();
        // A scratch copy: should the machine stop half-way it is made afresh next time.
        // Speed settings only: a pragma that fails (and is logged) leaves the copy slower, not wrong.
        (void)execute(file_.db, QString("PRAGMA %1.synchronous = OFF").arg(file_.schema));
        (void)execute(file_.db, QString("PRAGMA %1.cache_size = -%2").arg(file_.schema).arg(kCopyCacheKiB));
        // The rows of one moment of a main database on another connection, which other desks may be changing.
        const bool copied = begin(file_.db, QStringLiteral("BEGIN")) &&
                            (attached_ || begin(main_, SqlDialect::of(main_).beginReading())) &&
                            copyGroups(mainEnd(), file_, true) && commit();
        detach();
        if (!copied) return outcome_;
        bar_.step();
        bar_.step();

        // The new file takes the place of the old one only once it is whole: a failure keeps the last good file.
        const QString target = QDir(folder).filePath(QString::fromLatin1(kExchangeFile));
        const QString older = findExchangeFile(folder);
        if (!fileStep(copyFileReplacing(temporary_->path(), target))) return outcome_;
        if (!older.isEmpty() && QFileInfo(older).fileName() != QString::fromLatin1(kExchangeFile) && !fileStep(removeFileForcing(older)))
            return outcome_;
        bar_.step();
        if (!fileStep(temporary_->remove())) return outcome_;
        bar_.step();
        return succeeded();
    }

    ExchangeOutcome importFrom(const QString& folder, ImportMode mode)
    {
        if (!folderChosen(folder)) return outcome_;
        if (!lock()) return outcome_;
        bar_.step();
        if (!fileStep(temporary_->remove())) return outcome_;
        bar_.step();
        QString source = findExchangeFile(folder);
        if (source.isEmpty()) source = QDir(folder).filePath(QString::fromLatin1(kExchangeFile));
        if (!fileStep(copyFileReplacing(source, temporary_->path()))) return outcome_;
        bar_.step();
        if (!openFile(source, source)) return outcome_;
        bar_.step();
        for (const auto& [ticked, tables] : chosenGroups())
            for (const char* table : tables)
                if (ticked && !tableExists(file_.db, QString::fromLatin1(table), file_.schema)) {
                    detach();
                    fail(ExchangeText::tr("%1 has no table %2.").arg(source, QString::fromLatin1(table)));
                    return outcome_;
                }
        outcome_.protocolsSkipped = groups_.protocols && tableRows(file_, "KAPRO") == 0;
        outcome_.patientsSkipped = groups_.patients && tableRows(file_, "KACUST") == 0;
        groups_.protocols = groups_.protocols && !outcome_.protocolsSkipped;
        groups_.patients = groups_.patients && !outcome_.patientsSkipped;
        const int replaced = mode == ImportMode::Replace ? 2 * (int(groups_.protocols) + int(groups_.patients)) : 0;
        // Remove, copy, open; the tables; the deletions of replace mode; closing the tables and the file.
        bar_.plan(3 + 2 + replaced + 2, chosenRows(file_));
        bar_.step();

        // The rows pass into the main database's file in one statement a batch: its indexes stay in memory meanwhile.
        const bool tuned = attached_;
        const int cacheSize = tuned ? countRows(main_, QStringLiteral("PRAGMA main.cache_size")) : 0;
        if (tuned) (void)execute(main_, QString("PRAGMA main.cache_size = -%1").arg(kCopyCacheKiB));  // speed only
        const bool copied = begin(main_, SqlDialect::of(main_).beginWriting()) && (mode == ImportMode::Add || deleteMainRows()) &&
                            copyGroups(file_, mainEnd(), false) && commit();
        detach();
        if (tuned) (void)execute(main_, QString("PRAGMA main.cache_size = %1").arg(cacheSize));
        if (!copied) return outcome_;
        bar_.step();
        bar_.step();
        temporary_->remove();
        return succeeded();
    }

private:
    ExchangeOutcome succeeded()
    {
        bar_.finish();
        outcome_.ok = true;
        return outcome_;
    }

    bool fail(const QString& error)
    {
        outcome_.error = error;
        return false;
    }

    bool folderChosen(const QString& folder)
    {
        if (folder.isEmpty()) return fail(ExchangeText::tr("No folder was chosen."));
        if (!QFileInfo(folder).isDir()) return fail(ExchangeText::tr("The folder %1 does not exist.").arg(folder));
        return true;
    }

    bool fileStep(const std::optional<FileFailure>& failure)
    {
        if (!failure) return true;
        outcome_.fileFailure = failure;
        return false;
    }

    bool lock()
    {
        // The temporary file has one fixed name: one export or import at a time per program folder.
        // Only the process holding the lock touches that file, and a lock is taken over only from
        // a process that has ended, however long the work of a live one takes.
        lock_.emplace(exchangeLockPath(programFolder_));
        lock_->setStaleLockTime(0);
        if (lock_->tryLock(0)) {
            temporary_.emplace(programFolder_);
            return true;
        }
        if (lock_->error() == QLockFile::LockFailedError)
            return fail(ExchangeText::tr("Another import or export is running in this folder: %1").arg(programFolder_.path()));
        return fail(ExchangeText::tr("The program folder %1 cannot be written.").arg(programFolder_.path()));
    }

    CopyEnd mainEnd() const { return {main_, QStringLiteral("main"), ExchangeText::tr("the main database")}; }

    // Opens the temporary exchange file beside the main database, attached to its connection
    // where the engine can (the rows then pass in one statement a batch), else on a connection
    // of its own. SOURCE_NAME names it in an error, NAME in the copy's messages.
    bool openFile(const QString& sourceName, const QString& name)
    {
        if (!SqlDialect::of(main_).attachesFiles()) {
            if (QString e = fileDatabase_.open(temporary_->path(), OpenMode::Maintain); !e.isEmpty())
                return fail(ExchangeText::tr("%1 is not a readable database: %2").arg(sourceName, e));
            file_ = {fileDatabase_.db(), QStringLiteral("main"), name};
            return true;
        }
        const QString uri = QUrl::fromLocalFile(temporary_->path()).toString(QUrl::FullyEncoded);
        if (QString e = execute(main_, QString("ATTACH DATABASE ? AS %1").arg(kExchangeSchema), {uri}); !e.isEmpty())
            return fail(ExchangeText::tr("%1 cannot be opened: %2").arg(sourceName, e));
        attached_ = true;
        file_ = {main_, QString::fromLatin1(kExchangeSchema), name};
        // Reading the schema is where a file that is not a database shows.
        QSqlQuery probe(main_);
        if (!probe.exec(QString("SELECT count(*) FROM %1.sqlite_master").arg(kExchangeSchema))) {
            const QString e = probe.lastError().text();
            probe.finish();
            detach();
            return fail(ExchangeText::tr("%1 is not a readable database: %2").arg(sourceName, e));
        }
        return true;
    }

    void detach()
    {
        // Clean-up after the work: a failure here is logged and undone when the connection closes.
        for (QSqlDatabase& db : transactions_) (void)execute(db, QStringLiteral("ROLLBACK"));
        transactions_.clear();
        file_ = {};
        if (attached_) (void)execute(main_, QString("DETACH DATABASE %1").arg(kExchangeSchema));
        attached_ = false;
        fileDatabase_.close();
    }

    bool begin(QSqlDatabase db, const QString& statement)
    {
        if (QString e = execute(db, statement); !e.isEmpty())
            return fail(ExchangeText::tr("%1 cannot be used: %2").arg(databaseFilePath(db), e));
        transactions_.push_back(db);
        return true;
    }

    bool commit()
    {
        // The writing transaction first: a reading one has nothing to lose.
        while (!transactions_.empty()) {
            if (QString e = execute(transactions_.front(), QStringLiteral("COMMIT")); !e.isEmpty())
                return fail(ExchangeText::tr("The copied rows cannot be stored: %1").arg(e));
            transactions_.erase(transactions_.begin());
        }
        return true;
    }

    std::array<GroupTables, 2> chosenGroups() const
    {
        return {{{groups_.protocols, {"KAPRO", "KAPRDT"}}, {groups_.patients, {"KACUST", "KADATA"}}}};
    }

    static int tableRows(const CopyEnd& end, const char* table)
    {
        QSqlDatabase db = end.db;
        return countRows(db, QStringLiteral("SELECT COUNT(*) FROM ") + tableIn(end, QString::fromLatin1(table)));
    }

    qint64 chosenRows(const CopyEnd& end) const
    {
        qint64 rows = 0;
        for (const auto& [ticked, tables] : chosenGroups())
            if (ticked)
                for (const char* table : tables) rows += tableRows(end, table);
        return rows;
    }

    bool deleteMainRows()
    {
        for (const auto& [ticked, tables] : chosenGroups()) {
            if (!ticked) continue;
            for (const char* table : tables)
                if (QString e = execute(main_, QStringLiteral("DELETE FROM ") + tableIn(mainEnd(), QString::fromLatin1(table))); !e.isEmpty())
                    return fail(ExchangeText::tr("The rows of %1 cannot be deleted: %2").arg(QString::fromLatin1(table), e));
            bar_.step();
        }
        return true;
    }

    // Protocols, then conditions, patients, measurements; EXPORTING sorts protocols and patients by number.
    bool copyGroups(const CopyEnd& from, const CopyEnd& to, bool exporting)
    {
        struct Table {
            bool ticked;
            const char* name;
            const char* order;
            int* copied;
        };
        const Table tables[] = {
            {groups_.protocols, "KAPRO", "ProNo", &outcome_.protocols},
            {groups_.protocols, "KAPRDT", nullptr, &outcome_.conditions},
            {groups_.patients, "KACUST", "CustNo", &outcome_.patients},
            {groups_.patients, "KADATA", nullptr, &outcome_.measurements},
        };
        for (const Table& table : tables) {
            if (!table.ticked) continue;
            TableCopy how;
            how.from = from;
            how.to = to;
            if (exporting && table.order) how.orderColumn = QString::fromLatin1(table.order);
            how.progress = [this](int done, int) { bar_.rowsOfTable(done); };
            const CopyOutcome copy = copyTableRows(copyPlan(CopyPurpose::Exchange, QString::fromLatin1(table.name)), how);
            outcome_.skippedColumns << copy.skippedColumns;
            if (!copy.error.isEmpty()) return fail(copy.error);
            *table.copied = copy.rows;
            bar_.tableDone(copy.rows);
        }
        return true;
    }

    QSqlDatabase& main_;
    const ProgramFolder& programFolder_;
    ExchangeGroups groups_;
    ProgressScale bar_;
    std::optional<QLockFile> lock_;
    std::optional<TemporaryExchangeFile> temporary_;   // made once the lock is held, removed before it is let go
    Database fileDatabase_;                  // the temporary file on a connection of its own
    CopyEnd file_;                           // the temporary file, attached or on its own connection
    bool attached_ = false;
    std::vector<QSqlDatabase> transactions_; // open on these connections, the writing one first
    ExchangeOutcome outcome_;
};

// A failure of the database or the file's checks, REASON given; an import adds that nothing changed.
QString databaseErrorText(ExchangeDirection direction, const QString& reason)
{
    return direction == ExchangeDirection::Export ? ExchangeText::tr("Data export error!! %1").arg(reason) : ExchangeText::tr("Data import error!! %1").arg(reason);
}

const char* groupTable(DataGroup group) { return group == DataGroup::Protocols ? "KAPRO" : "KACUST"; }
const char* groupNumber(DataGroup group) { return group == DataGroup::Protocols ? "ProNo" : "CustNo"; }
const char* groupName(DataGroup group) { return group == DataGroup::Protocols ? "ProName" : "Name"; }

}  // namespace

QStringList tidyExchangeLeftovers(const ProgramFolder& programFolder)
{
    return removeUnderFreeLock(exchangeLockPath(programFolder), [&programFolder] {
        QStringList removed;
        (void)TemporaryExchangeFile(programFolder).remove(&removed);   // what cannot be removed now is tried again next time
        return removed;
    });
}

QString findExchangeFile(const QString& folder)
{
    if (folder.isEmpty()) return {};
    const QString path = findFileIgnoringCase(folder, QString::fromLatin1(kExchangeFile));
    return QFileInfo(path).isFile() ? path : QString();
}

ExchangeOutcome exportExchange(QSqlDatabase& main, const ProgramFolder& programFolder, const QString& folder, ExchangeGroups groups,
                               const ExchangeProgress& progress)
{
    return ExchangeRun(main, programFolder, groups, progress).exportTo(folder);
}

ExchangeOutcome importExchange(QSqlDatabase& main, const ProgramFolder& programFolder, const QString& folder, ExchangeGroups groups,
                               ImportMode mode, const ExchangeProgress& progress)
{
    return ExchangeRun(main, programFolder, groups, progress).importFrom(folder, mode);
}

QString exportQuestion() { return ExchangeText::tr("Please confirm target drive space sufficiency, and select \"Yes\" to start Export."); }

QString importQuestion(ImportMode mode)
{
    return mode == ImportMode::Add
               ? ExchangeText::tr("Imported data will be added to the existing database. Proceed?")
               : ExchangeText::tr("Existing database will be replaced by the imported data and cannot be recovered! Please confirm!");
}

QString exportSucceeded() { return ExchangeText::tr("Data export successful!!"); }

QString importSucceeded(ImportMode mode)
{
    return mode == ImportMode::Add ? ExchangeText::tr("Imported data successfully added!")
                                   : ExchangeText::tr("Database successfully replaced with imported data!");
}

QString groupSkipped(DataGroup group)
{
    return group == DataGroup::Protocols ? ExchangeText::tr("Customized Therapy source database is empty. Import function skipped.")
                                         : ExchangeText::tr("Source Patient database is empty. Import function skipped.");
}

QString fileErrorText(ExchangeDirection direction, int code)
{
    const bool exporting = direction == ExchangeDirection::Export;
    switch (code) {
    case ENOENT: return ExchangeText::tr("The source file does not exist!!");
    case EACCES:
    case EPERM: return ExchangeText::tr("The drive or file is Read-Only!!");
    case EROFS: return ExchangeText::tr("Drive is write-protected!!");
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM: return ExchangeText::tr("Drive is not ready!!");
    case EIO:
    case EBUSY:
    case ETXTBSY:
        return exporting ? ExchangeText::tr("Cannot read device or drive format error!!")
                         : ExchangeText::tr("Can't read device or drive format error!!");
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ExchangeText::tr("Insufficient disk space!!");
    default:
        return (exporting ? ExchangeText::tr("Data export error!! ErrorCode[%1]") : ExchangeText::tr("Data import error!! ErrorCode[%1]")).arg(code) +
               kFullWidthComma;
    }
}

QString failureMessage(ExchangeDirection direction, const ExchangeOutcome& outcome)
{
    if (outcome.fileFailure) {
        const FileFailure& failure = *outcome.fileFailure;
        const QString cause =
            failure.reason.isEmpty() ? fileErrorText(direction, failure.code) : databaseErrorText(direction, failure.reason);
        return ExchangeText::tr("%1 Please try again after resolving the problem.\nFile: %2").arg(cause, failure.path);
    }
    QString text = databaseErrorText(direction, outcome.error.trimmed());
    if (!text.endsWith(u'.')) text += u'.';
    if (direction == ExchangeDirection::Import)
        return ExchangeText::tr("%1 Nothing was changed in the T.O.R.K. database. Please try again after resolving the problem.").arg(text);
    return ExchangeText::tr("%1 Please try again after resolving the problem.").arg(text);
}

int groupRowCount(QSqlDatabase& db, DataGroup group)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(groupTable(group))) || !q.next()) return -1;
    return q.value(0).toInt();
}

std::vector<GroupRow> groupRows(QSqlDatabase& db, DataGroup group, int first, int count)
{
    std::vector<GroupRow> rows;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString table = QString::fromLatin1(groupTable(group));
    const QString sql = QString("SELECT %1, %2 FROM %3 ORDER BY %1, %4 LIMIT ? OFFSET ?")
                            .arg(QString::fromLatin1(groupNumber(group)), QString::fromLatin1(groupName(group)), table,
                                 SqlDialect::of(db).rowKey(mainTable(table)));
    if (!runBound(q, sql, {count, first})) return rows;
    while (q.next()) rows.push_back({q.value(0).toString(), q.value(1).toString()});
    return rows;
}

}  // namespace tork
