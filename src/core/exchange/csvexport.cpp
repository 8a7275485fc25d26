#include "core/exchange/csvexport.h"
#include "core/exchange/exchangetext.h"

#include "core/analysis/analysis.h"
#include "core/analysis/storedmeasurement.h"
#include "core/app/formats.h"
#include "core/app/leftovers.h"
#include "core/exchange/filecopy.h"
#include "core/records/stdlayout.h"
#include "core/storage/connection.h"
#include "core/storage/dialect.h"
#include "core/storage/schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace tork {
namespace {

constexpr qsizetype kFlushSize = 1 << 20;
constexpr int kRowsPerProgress = 4096;

bool stopAfterFirstRename = false;

// What stopped a file, in the system's own words ("No space left on device") unless it has its own.
QString reasonOf(const FileFailure& failure)
{
    return failure.reason.isEmpty() ? QString::fromLocal8Bit(std::strerror(failure.code)) : failure.reason;
}

// One CSV file written through a buffer into a file beside its final name, which it takes only
// when the export is complete. Full buffers are hashed and written by a thread of their own
// while the next rows are read and formatted; at most two wait for it.
class CsvWriter {
public:
    explicit CsvWriter(const QString& path) : file_(path) { buffer_.reserve(kFlushSize + 4096); }
    ~CsvWriter()
    {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    bool open()
    {
        if (!step(file_.open())) return false;
        thread_ = std::thread([this] { writeQueued(); });
        return true;
    }
    // What stopped the file, with the system's own words for it ("No space left on device").
    QString errorString() const
    {
        const std::lock_guard lock(mutex_);
        return file_.target() + QStringLiteral(": ") + error_;
    }

    void text(const QString& value) { appendCsvField(field(), value.toUtf8()); }
    void date(double days, bool dateOnly) { field().append(isoDateText(days, dateOnly)); }
    // One of two words for a yes/no column.
    void word(bool value, const char* yes, const char* no) { field().append(value ? yes : no); }
    void number(double value) { appendShortestNumber(field(), value); }
    void empty() { field(); }

    bool endRow()
    {
        buffer_.append("\r\n", 2);
        first_ = true;
        return buffer_.size() < kFlushSize || flush();
    }
    // Waits until every row so far is written; false when a write failed.
    bool drain()
    {
        if (!flush()) return false;
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return queue_.empty() && !writing_; });
        return error_.isEmpty();
    }
    // Writes what is left and flushes it to the disk; the file keeps its own name until commit().
    bool finish() { return drain() && step(file_.finish()); }
    bool commit() { return step(file_.commit()); }
    // The SHA-256 of everything written, in hexadecimal; once finish() returned.
    QByteArray sha256() const { return hash_.result().toHex(); }

private:
    bool step(const std::optional<FileFailure>& failure)
    {
        if (!failure) return true;
        const std::lock_guard lock(mutex_);
        if (error_.isEmpty()) error_ = reasonOf(*failure);
        return false;
    }
    QByteArray& field()
    {
        if (!first_) buffer_.append(',');
        first_ = false;
        return buffer_;
    }
    // Hands the buffer to the writing thread; false once a write failed.
    bool flush()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return queue_.size() < 2 || !error_.isEmpty(); });
        if (!error_.isEmpty()) return false;
        if (buffer_.isEmpty()) return true;
        queue_.push_back(std::exchange(buffer_, QByteArray()));
        lock.unlock();
        changed_.notify_all();
        buffer_.reserve(kFlushSize + 4096);
        return true;
    }
    void writeQueued()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return !queue_.empty() || ending_; });
            if (queue_.empty()) return;
            const QByteArray data = std::move(queue_.front());
            queue_.pop_front();
            writing_ = true;
            const bool failed = !error_.isEmpty();
            lock.unlock();
            std::optional<FileFailure> failure;
            if (!failed) {
                hash_.addData(data);
                failure = file_.write(data.constData(), data.size());
            }
            lock.lock();
            if (failure && error_.isEmpty()) error_ = reasonOf(*failure);
            writing_ = false;
            changed_.notify_all();
        }
    }

    FileBeside file_;
    QByteArray buffer_;
    QCryptographicHash hash_{QCryptographicHash::Sha256};
    bool first_ = true;
    mutable std::mutex mutex_;   // guards what follows
    std::condition_variable changed_;
    std::deque<QByteArray> queue_;
    bool writing_ = false;
    bool ending_ = false;
    QString error_;
    std::thread thread_;
};

// The line of a file in a checksum list as sha256sum writes and checks it.
QByteArray checksumLine(const QByteArray& sha256, const char* name) { return sha256 + "  " + name + "\n"; }

// The heading of a patient column, in words.
QString patientHeading(const QString& column)
{
    static const std::map<QString, QString> headings = {
        {"CustNo", "Patient number"}, {"Name", "Name"},         {"Sex", "Sex"},
        {"DBirth", "Birth date"},     {"Addr", "Address"},      {"Tel", "Telephone"},
        {"Tel2", "Mobile telephone"}, {"Tel3", "Fax"},          {"EMail", "E-mail"},
        {"Memo", "Notes"},            {"PREMEA", "Latest measurement"}, {"BType", "Type"},
        {"Height", "Height"},         {"Weight", "Weight"},     {"CustCat", "Category"},
        {"CustFG", "Flag"},           {"PrtFG", "Print flag"},
    };
    const auto found = headings.find(column);
    return found == headings.end() ? column : found->second;
}

QString pointName(int me)
{
    return QStringLiteral("ME%1 %2 %3").arg(me).arg(meridianInfo(meridianOfPoint(me)).abbreviation,
                                                    isLeftPoint(me) ? QStringLiteral("left") : QStringLiteral("right"));
}

QStringList measurementHeadings(bool analysis)
{
    QStringList headings{"Measurement key", "Patient number", "Measured at", "Potential"};
    for (int me = 1; me <= kPointCount; ++me) headings << pointName(me) + QStringLiteral(" (uA)");
    for (int me = 1; me <= kPointCount; ++me) headings << pointName(me) + QStringLiteral(" quality");
    headings << "Notes";
    if (analysis)
        headings << "Energy average (uA)" << "Integrated Index" << "Meridians Index" << "Quality average" << "Body energy state"
                 << "Mental state" << "Musculoskeletal state" << "Metabolism state" << "Autonomic state";
    return headings;
}

class CsvExport {
public:
    CsvExport(QSqlDatabase& main, const QString& directory, const CsvExportOptions& options, const CsvProgress& progress)
        : main_(main), directory_(directory), options_(options), progress_(progress)
    {
    }

    CsvExportOutcome run()
    {
        if (!QDir().mkpath(directory_)) return failed(ExchangeText::tr("The folder %1 cannot be made.").arg(directory_));
        const QDir folder(directory_);
        const WorkingFileLock writing(folder.filePath(QString::fromLatin1(kCsvChecksumsFile)));
        if (!writing.isHeld())
            return failed(writing.heldElsewhere() ? ExchangeText::tr("Another CSV export is writing into %1.").arg(directory_)
                                                  : ExchangeText::tr("The folder %1 cannot be written.").arg(directory_));
        removeKilledExportFiles(folder);
        // Both files hold the rows of one moment, while other desks may be writing.
        if (QString e = execute(main_, SqlDialect::of(main_).beginReading()); !e.isEmpty())
            return failed(ExchangeText::tr("The main database cannot be read: %1").arg(e));
        total_ = count("KACUST") + count("KADATA");
        CsvWriter patients(QDir(directory_).filePath(QString::fromLatin1(kPatientsCsvFile)));
        CsvWriter measurements(QDir(directory_).filePath(QString::fromLatin1(kMeasurementsCsvFile)));
        // The patients are on the disk before the measurements are written: one file grows at a time.
        const bool written = writePatients(patients) && (patients.drain() || fail(patients.errorString())) && writeMeasurements(measurements);
        (void)execute(main_, QStringLiteral("ROLLBACK"));  // it only read; logged
        if (!written) return outcome_;
        // Both files take their names last, one right after the other, once both are whole on
        // the disk: a failure before leaves the old pair as it was. The checksum list of the
        // new pair takes its name first, so that whatever stops the export between the two
        // names, the list tells a reader that the pair is not whole.
        for (CsvWriter* csv : {&patients, &measurements})
            if (!csv->finish()) return failed(csv->errorString());
        if (QString e = writeChecksums(checksumLine(patients.sha256(), kPatientsCsvFile) +
                                       checksumLine(measurements.sha256(), kMeasurementsCsvFile));
            !e.isEmpty())
            return failed(e);
        if (!measurements.commit()) return failed(measurements.errorString());
        if (stopAfterFirstRename) return failed(ExchangeText::tr("The export was stopped after %1.").arg(QLatin1String(kMeasurementsCsvFile)));
        if (!patients.commit())
            return failed(ExchangeText::tr("%1. %2 is already the new one: the pair is not whole; export again.")
                              .arg(patients.errorString(), QLatin1String(kMeasurementsCsvFile)));
        if (progress_) progress_(done_, total_);
        return outcome_;
    }

private:
    // The files an export that was killed left beside the pair's names; no export is writing
    // them while this one holds the folder's lock.
    static void removeKilledExportFiles(const QDir& folder)
    {
        for (const char* name : {kPatientsCsvFile, kMeasurementsCsvFile, kCsvChecksumsFile})
            for (const QString& left : folder.entryList({QString::fromLatin1(name) + QStringLiteral(".partial-??????")}, QDir::Files | QDir::Hidden))
                QFile::remove(folder.filePath(left));
    }

    QString writeChecksums(const QByteArray& list)
    {
        FileBeside file(QDir(directory_).filePath(QString::fromLatin1(kCsvChecksumsFile)));
        std::optional<FileFailure> failure = file.open();
        if (!failure) failure = file.write(list.constData(), list.size());
        if (!failure) failure = file.finish();
        if (!failure) failure = file.commit();
        if (!failure) return {};
        return file.target() + QStringLiteral(": ") + reasonOf(*failure);
    }

    CsvExportOutcome failed(const QString& error)
    {
        outcome_.error = error;
        return outcome_;
    }
    bool fail(const QString& error)
    {
        outcome_.error = error;
        return false;
    }

    qint64 count(const char* table)
    {
        QSqlQuery q(main_);
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table)) && q.next() ? q.value(0).toLongLong() : 0;
    }

    void rowDone()
    {
        if (++done_ % kRowsPerProgress == 0 && progress_) progress_(done_, total_);
    }

    bool writePatients(CsvWriter& csv)
    {
        std::vector<const ColumnSpec*> columns;
        QStringList names;
        for (const ColumnSpec& c : mainTable(QStringLiteral("KACUST")).columns)
            if (c.type != ColumnType::Picture && c.type != ColumnType::AutoNumber) {
                columns.push_back(&c);
                names << quotedName(c.name);
            }
        if (!csv.open()) return fail(csv.errorString());
        for (const ColumnSpec* c : columns) csv.text(patientHeading(c->name));
        csv.endRow();

        QSqlQuery q(main_);
        q.setForwardOnly(true);
        if (!q.exec(QString("SELECT %1 FROM KACUST ORDER BY CustNo, rowid").arg(names.join(", "))))
            return fail(ExchangeText::tr("The patients cannot be read: %1").arg(q.lastError().text()));
        while (q.next()) {
            for (int i = 0; i < int(columns.size()); ++i) {
                const QVariant value = q.value(i);
                switch (columns[i]->type) {
                case ColumnType::YesNo:
                    if (columns[i]->name == QLatin1String("Sex"))
                        csv.word(value.toBool(), "male", "female");
                    else
                        csv.word(value.toBool(), "yes", "no");
                    break;
                case ColumnType::DateTime: csv.date(value.toDouble(), columns[i]->name == QLatin1String("DBirth")); break;
                case ColumnType::Double:
                case ColumnType::Long: csv.number(value.toDouble()); break;
                default: csv.text(value.toString()); break;
                }
            }
            if (!csv.endRow()) return fail(csv.errorString());
            ++outcome_.patients;
            rowDone();
        }
        if (q.lastError().isValid()) return fail(ExchangeText::tr("The patients cannot be read: %1").arg(q.lastError().text()));
        return true;
    }

    bool writeMeasurements(CsvWriter& csv)
    {
        if (!csv.open()) return fail(csv.errorString());
        QStringList values;
        for (int me = 1; me <= kPointCount; ++me) values << QStringLiteral("d.ME%1").arg(me);
        for (const QString& heading : measurementHeadings(options_.analysis)) csv.text(heading);
        csv.endRow();

        // The patient of a measurement is the first one stored with its number, as when one is analysed alone.
        const QString patient = options_.analysis
                                    ? QStringLiteral(", p.rowid, p.Sex, p.DBirth FROM KADATA AS d LEFT JOIN KACUST AS p ON p.rowid = "
                                                     "(SELECT rowid FROM KACUST WHERE CustNo = d.CustNo ORDER BY rowid LIMIT 1)")
                                    : QStringLiteral(" FROM KADATA AS d");
        QSqlQuery q(main_);
        q.setForwardOnly(true);
        if (!q.exec(QString("SELECT d.MKEY, d.CustNo, d.MeDate, d.MeVota, %1, d.STD, d.MEMO1%2 ORDER BY d.MKEY").arg(values.join(", "), patient)))
            return fail(ExchangeText::tr("The measurements cannot be read: %1").arg(q.lastError().text()));
        constexpr int kFirstValue = 4;
        constexpr int kStd = kFirstValue + kPointCount;
        while (q.next()) {
            MeasurementRecord m;
            m.key = q.value(0).toLongLong();
            m.patientNumber = q.value(1).toString();
            m.dateTime = q.value(2).toDouble();
            m.highPotential = q.value(3).toBool();
            for (int i = 0; i < kPointCount; ++i) m.values[i] = q.value(kFirstValue + i).toDouble();
            const QString std = q.value(kStd).toString();
            m.hasQuality = !std.isEmpty();
            m.quality = parseStd(std);
            m.memo = q.value(kStd + 1).toString();

            csv.number(double(m.key));
            csv.text(m.patientNumber);
            csv.date(m.dateTime, false);
            csv.word(m.highPotential, "high", "normal");
            for (double v : m.values) csv.number(v);
            for (double v : m.quality) {
                if (m.hasQuality)
                    csv.number(v);
                else
                    csv.empty();
            }
            csv.text(m.memo);
            if (options_.analysis) writeAnalysis(csv, m, q);
            if (!csv.endRow()) return fail(csv.errorString());
            ++outcome_.measurements;
            rowDone();
        }
        if (q.lastError().isValid()) return fail(ExchangeText::tr("The measurements cannot be read: %1").arg(q.lastError().text()));
        return true;
    }

    void writeAnalysis(CsvWriter& csv, const MeasurementRecord& m, const QSqlQuery& q)
    {
        constexpr int kPatient = 4 + kPointCount + 2;
        std::optional<PatientRecord> patient;
        if (!q.value(kPatient).isNull()) {
            patient.emplace();
            patient->male = q.value(kPatient + 1).toBool();
            patient->birthDate = q.value(kPatient + 2).toDouble();
        }
        const AnalysisRecord record = analysisRecordOf(m, patient);
        if (!record.isAnalysable()) {
            for (int i = 0; i < 9; ++i) csv.empty();
            return;
        }
        const AnalysisResult r = computeAnalysis(record, options_.compensationFactors);
        for (double v : {r.energyAverage, r.integratedIndex, r.meridiansIndex, r.qualityAverage}) csv.number(v);
        for (int state : {r.bodyEnergyState, r.mentalState, r.musculoskeletalState, r.metabolismState, r.autonomicState})
            csv.number(state);
        ++outcome_.analysed;
    }

    QSqlDatabase& main_;
    QString directory_;
    const CsvExportOptions& options_;
    const CsvProgress& progress_;
    qint64 total_ = 0;
    qint64 done_ = 0;
    CsvExportOutcome outcome_;
};

}  // namespace

void appendCsvField(QByteArray& line, const QByteArray& utf8)
{
    // A spreadsheet takes a cell that starts like this for a formula, which may fetch or run
    // something; the apostrophe makes it text there.
    const bool formulaLike = !utf8.isEmpty() && QByteArrayLiteral("=+-@\t\r").contains(utf8.front());
    // Some readers trim blanks at either end of a field unless it is quoted.
    const bool edgeBlank = !utf8.isEmpty() && (utf8.front() == ' ' || utf8.back() == ' ');
    const QByteArray text = formulaLike ? '\'' + utf8 : utf8;
    if (edgeBlank || text.contains(',') || text.contains('"') || text.contains('\n') || text.contains('\r')) {
        line.append('"');
        for (char c : text) {
            if (c == '"') line.append('"');
            line.append(c);
        }
        line.append('"');
    } else {
        line.append(text);
    }
}

CsvExportOutcome exportCsv(QSqlDatabase& main, const QString& directory, const CsvExportOptions& options, const CsvProgress& progress)
{
    return CsvExport(main, directory, options, progress).run();
}

CsvExportStoppedAfterFirstFile::CsvExportStoppedAfterFirstFile() { stopAfterFirstRename = true; }
CsvExportStoppedAfterFirstFile::~CsvExportStoppedAfterFirstFile() { stopAfterFirstRename = false; }

}  // namespace tork
