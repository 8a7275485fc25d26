#include "core/exchange/csvexport.h"

#include "core/analysis/analysis.h"
#include "core/analysis/storedmeasurement.h"
#include "core/app/formats.h"
#include "core/exchange/bufferedsavefile.h"
#include "core/records/schema.h"
#include "core/records/stdlayout.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace tork {
namespace {

constexpr int kRowsPerProgress = 4096;

// One CSV file, replacing the old one only when complete.
class CsvWriter {
public:
    explicit CsvWriter(const QString& path) : file_(path) {}

    bool open() { return file_.open(); }
    QString errorString() const { return file_.errorString(); }

    void text(const QString& value) { appendCsvField(field(), value.toUtf8()); }
    void date(double days, bool dateOnly) { field().append(isoDateText(days, dateOnly)); }
    void flag(bool value) { field().append(value ? '1' : '0'); }
    void number(double value) { appendShortestNumber(field(), value); }
    void empty() { field(); }

    bool endRow()
    {
        file_.buffer().append("\r\n", 2);
        first_ = true;
        return file_.spill();
    }
    bool commit() { return file_.commit(); }

private:
    QByteArray& field()
    {
        if (!first_) file_.buffer().append(',');
        first_ = false;
        return file_.buffer();
    }

    BufferedSaveFile file_;
    bool first_ = true;
};

class CsvExport {
public:
    CsvExport(QSqlDatabase& main, const QString& directory, const CsvExportOptions& options, const CsvProgress& progress)
        : main_(main), directory_(directory), options_(options), progress_(progress)
    {
    }

    CsvExportOutcome run()
    {
        if (!QDir().mkpath(directory_)) return failed(QString("The folder %1 cannot be made.").arg(directory_));
        total_ = count("KACUST") + count("KADATA");
        if (writePatients() && writeMeasurements() && progress_) progress_(done_, total_);
        return outcome_;
    }

private:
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

    bool writePatients()
    {
        std::vector<const ColumnSpec*> columns;
        QStringList names;
        for (const ColumnSpec& c : mainTable(QStringLiteral("KACUST")).columns)
            if (c.type != ColumnType::Picture && c.type != ColumnType::AutoNumber) {
                columns.push_back(&c);
                names << quotedName(c.name);
            }
        CsvWriter csv(QDir(directory_).filePath(QString::fromLatin1(kPatientsCsvFile)));
        if (!csv.open()) return fail(csv.errorString());
        for (const ColumnSpec* c : columns) csv.text(c->name);
        csv.endRow();

        QSqlQuery q(main_);
        q.setForwardOnly(true);
        if (!q.exec(QString("SELECT %1 FROM KACUST ORDER BY CustNo, rowid").arg(names.join(", "))))
            return fail(QStringLiteral("The patients cannot be read: ") + q.lastError().text());
        while (q.next()) {
            for (int i = 0; i < int(columns.size()); ++i) {
                const QVariant value = q.value(i);
                switch (columns[i]->type) {
                case ColumnType::YesNo: csv.flag(value.toBool()); break;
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
        if (q.lastError().isValid()) return fail(QStringLiteral("The patients cannot be read: ") + q.lastError().text());
        return csv.commit() || fail(csv.errorString());
    }

    bool writeMeasurements()
    {
        CsvWriter csv(QDir(directory_).filePath(QString::fromLatin1(kMeasurementsCsvFile)));
        if (!csv.open()) return fail(csv.errorString());
        QStringList header{"MKEY", "CustNo", "MeDate", "MeVota"};
        QStringList values;
        for (int me = 1; me <= kPointCount; ++me) {
            header << QStringLiteral("ME%1").arg(me);
            values << QStringLiteral("d.ME%1").arg(me);
        }
        for (int me = 1; me <= kPointCount; ++me) header << QStringLiteral("Quality%1").arg(me);
        header << "MEMO1";
        if (options_.analysis)
            header << "energyAverage" << "integratedIndex" << "meridiansIndex" << "qualityAverage" << "bodyEnergyState"
                   << "mentalState" << "musculoskeletalState" << "metabolismState" << "autonomicState";
        for (const QString& name : header) csv.text(name);
        csv.endRow();

        // The patient of a measurement is the first one stored with its number, as when one is analysed alone.
        const QString patient = options_.analysis
                                    ? QStringLiteral(", p.rowid, p.Sex, p.DBirth FROM KADATA AS d LEFT JOIN KACUST AS p ON p.rowid = "
                                                     "(SELECT rowid FROM KACUST WHERE CustNo = d.CustNo ORDER BY rowid LIMIT 1)")
                                    : QStringLiteral(" FROM KADATA AS d");
        QSqlQuery q(main_);
        q.setForwardOnly(true);
        if (!q.exec(QString("SELECT d.MKEY, d.CustNo, d.MeDate, d.MeVota, %1, d.STD, d.MEMO1%2 ORDER BY d.MKEY").arg(values.join(", "), patient)))
            return fail(QStringLiteral("The measurements cannot be read: ") + q.lastError().text());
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
            csv.flag(m.highPotential);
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
        if (q.lastError().isValid()) return fail(QStringLiteral("The measurements cannot be read: ") + q.lastError().text());
        return csv.commit() || fail(csv.errorString());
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
    if (utf8.contains(',') || utf8.contains('"') || utf8.contains('\n') || utf8.contains('\r')) {
        line.append('"');
        for (char c : utf8) {
            if (c == '"') line.append('"');
            line.append(c);
        }
        line.append('"');
    } else {
        line.append(utf8);
    }
}

CsvExportOutcome exportCsv(QSqlDatabase& main, const QString& directory, const CsvExportOptions& options, const CsvProgress& progress)
{
    return CsvExport(main, directory, options, progress).run();
}

}  // namespace tork
