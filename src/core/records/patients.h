#pragma once
// Patients (KACUST) and their measurements (KADATA) in the main database.
// Every value goes into a statement as a bound parameter; nothing typed by the operator is
// ever part of SQL text.

#include "core/storage/connection.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tork {

// Birth dates up to this day count (13 December 1910) count as unknown where patients are shown.
inline constexpr double kUnknownBirthDateLimit = 4000;

struct PatientRecord {
    qint64 rowId = 0;              // the engine's row identity; 0 for a patient not stored yet
    QString number;                // CustNo
    QString name;                  // Name
    bool male = true;              // Sex
    double birthDate = 0;          // DBirth, day count, 0 = unknown
    QString address;               // Addr
    QString telephone;             // Tel
    QString mobile;                // Tel2
    QString fax;                   // Tel3
    QString email;                 // EMail
    QString memo;                  // Memo
    double latestMeasurement = 0;  // PREMEA, 0 = none
    QString bloodType;             // BType, carried only
    double height = 0;             // Height, carried only
    double weight = 0;             // Weight, carried only
    QString category;              // CustCat, carried only
    QString customerFlag;          // CustFG, carried only
    bool printFlag = false;        // PrtFG, carried only
};

struct MeasurementRecord {
    qint64 key = 0;                       // MKEY; 0 for a measurement not stored yet
    QString patientNumber;                // CustNo
    double dateTime = 0;                  // MeDate
    bool highPotential = false;           // MeVota
    std::array<double, 24> values{};      // ME1..ME24 by ME number
    QString memo;                         // MEMO1
    QString memo2;                        // MEMO2, carried only
    bool hasQuality = false;              // false: STD is empty
    std::array<double, 24> quality{};     // STD
    QString autoKey;                      // AutoKey, carried only
    bool printFlag = false;               // PrtFG, carried only
};

// ---- patients ----

// Returns an error text or empty; sets record.rowId.
[[nodiscard]] QString appendPatient(QSqlDatabase& db, PatientRecord& record);
// Writes the patient editor's columns of the row record.rowId: Name, Sex, DBirth, Addr, Tel,
// Tel2, Tel3, EMail, and Memo when MEMO_EDITED; every other column stays as stored. When the
// number changed from previousNumber, CustNo is written and the patient's measurements are
// renumbered with him, in the same transaction.
[[nodiscard]] QString updatePatientDetails(QSqlDatabase& db, const PatientRecord& record, const QString& previousNumber,
                                           bool memoEdited);
// Deletes the patient row and every measurement with his number, in one transaction.
[[nodiscard]] QString deletePatient(QSqlDatabase& db, const PatientRecord& record);
[[nodiscard]] Lookup<PatientRecord> findPatient(QSqlDatabase& db, const QString& number,
                                               Qt::CaseSensitivity cs = Qt::CaseSensitive);
[[nodiscard]] Lookup<PatientRecord> patientByRowId(QSqlDatabase& db, qint64 rowId);

// "SELECT rowid, <every column> FROM KACUST", for a reader that adds its own condition and
// order and walks the rows with readPatient.
QString selectPatients();
PatientRecord readPatient(const QSqlQuery& query);
int patientCount(QSqlDatabase& db);

// ---- measurements ----

// A patient's measurements, newest first, or the failure to read them.
[[nodiscard]] Lookup<std::vector<MeasurementRecord>> measurementsOf(QSqlDatabase& db, const QString& number);
int measurementCount(QSqlDatabase& db, const QString& number);
int measurementCount(QSqlDatabase& db);
[[nodiscard]] Lookup<MeasurementRecord> findMeasurement(QSqlDatabase& db, qint64 key);
// Sets record.key to the engine's new key.
[[nodiscard]] QString appendMeasurement(QSqlDatabase& db, MeasurementRecord& record);
// A new measurement RECORD of the patient stored as it stands now (PATIENT_ROW_ID), with his
// latest measurement date moved on when the new one is later: both or neither. Sets record.key.
[[nodiscard]] QString saveMeasurement(QSqlDatabase& db, qint64 patientRowId, MeasurementRecord& record);
[[nodiscard]] QString updateMeasurement(QSqlDatabase& db, const MeasurementRecord& record);
[[nodiscard]] QString deleteMeasurement(QSqlDatabase& db, qint64 key);

// ---- PREMEA ----

// Sets the patients' (with this exact number) latest measurement date to the newest MeDate
// of their own measurements, 0 when none remains.
[[nodiscard]] QString refreshLatestMeasurement(QSqlDatabase& db, const QString& number);
[[nodiscard]] QString setLatestMeasurement(QSqlDatabase& db, const QString& number, double dateTime);

// ---- the patient list ----

// The sortable fields of the patient list, by sort column 1..11 (the age column sorts by birth date).
enum class PatientSortField { Number, Name, Sex, BirthDate, LatestMeasurement, Telephone, Address, Email, Mobile, Fax };

struct PatientOrder {
    PatientSortField field = PatientSortField::Number;
    bool descending = true;

    // Signed sort column 1..11, negative = descending, 0 taken as -1.
    static PatientOrder fromSortKey(int sortKey);
    QString column() const;   // KACUST column name
    bool isText() const;
};

// A snapshot-free view of KACUST in one order: rows come a page at a time through ORDER BY ..
// LIMIT, and look-ups return a row's position in the order. The count comes from COUNT(*), or
// from the caller that already knows it: on a server COUNT(*) reads the whole table, so a list
// shown anew in another order or after the desk's own edit takes the count it had.
// Text columns order without regard to letter case; rows with the same sort value keep the
// order in which they were stored.
class PatientList {
public:
    PatientList(QSqlDatabase db, PatientOrder order);
    PatientList(QSqlDatabase db, PatientOrder order, int knownCount);

    PatientOrder order() const { return order_; }
    int count() const { return count_; }
    std::vector<PatientRecord> rows(int first, int count) const;
    std::optional<PatientRecord> row(int position) const;

    // First row, in the list's order, whose sort column begins with TEXT (letter case counts).
    // Text columns only; nullopt when nothing matches or the column is not text.
    std::optional<int> locatePrefix(const QString& text) const;
    // First row, in the list's order, whose date part of the sort column equals DAY (birth date, latest measurement).
    std::optional<int> locateDay(double day) const;
    // First row, in the list's order, whose number begins with NUMBER (letter case counts).
    std::optional<int> locateNumberPrefix(const QString& number) const;
    // First row, in the list's order, whose number equals NUMBER ignoring letter case.
    std::optional<int> locateNumberIgnoringCase(const QString& number) const;

private:
    QString sortExpression() const;
    QString orderBy() const;
    std::optional<int> locateFirst(const QString& condition, const QVariantList& values) const;
    int positionOf(const QVariant& sortValue, qint64 rowId) const;

    QSqlDatabase db_;
    PatientOrder order_;
    int count_ = 0;
};

}  // namespace tork
