#pragma once
// Export of the user's protocols and the patients with their measurements into an exchange
// file KaTran.mdb in a folder of the operator's choice, and import of such a file into the main
// database, adding its rows or replacing the main tables with them.
//
// Both work on a temporary copy KaTran.mdb in the program folder, never on the chosen folder's
// file: export fills a copy of the template KaSpa_60.mdb and copies it out; import copies the
// chosen file in and reads that copy. An import is one transaction of the main database: on
// any failure the main database is exactly as it was.

#include "core/app/programfolder.h"
#include "core/exchange/filecopy.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace tork {

inline constexpr char kExchangeFile[] = "KaTran.mdb";
// The progress bar of an export or import runs from 0 to this.
inline constexpr int kExchangeProgressEnd = 2000;

enum class DataGroup {
    Protocols,  // "Customized Therapy Data ": KAPRO, KAPRDT
    Patients,   // "Patient Data": KACUST, KADATA
};

struct ExchangeGroups {
    bool protocols = false;
    bool patients = false;
    bool any() const { return protocols || patients; }
};

enum class ImportMode { Add, Replace };
enum class ExchangeDirection { Export, Import };

struct ExchangeOutcome {
    bool ok = false;
    std::optional<FileFailure> fileFailure;  // a file could not be copied or removed
    QString error;                           // otherwise: what failed in the databases
    int protocols = 0;                       // rows copied
    int conditions = 0;
    int patients = 0;
    int measurements = 0;
    bool protocolsSkipped = false;           // import: the file holds no protocol
    bool patientsSkipped = false;            // import: the file holds no patient
    QStringList skippedColumns;              // optional columns the file lacks, "KADATA.STD"
};

// Value 0..kExchangeProgressEnd, called as the work goes on (the caller may process events).
using ExchangeProgress = std::function<void(int value)>;

// KaTran.mdb of FOLDER in any letter case, or empty when the folder holds none.
QString findExchangeFile(const QString& folder);

// Writes a fresh FOLDER/KaTran.mdb (a read-only one there is replaced) holding the chosen groups
// of MAIN: protocols by number, their conditions in table order, patients by number, their
// measurements in table order.
ExchangeOutcome exportExchange(QSqlDatabase& main, const ProgramFolder& programFolder, const QString& folder,
                               ExchangeGroups groups, const ExchangeProgress& progress = {});
// Reads FOLDER's KaTran.mdb into MAIN. A group the file holds no row of is skipped and keeps the
// main tables as they are, also in replace mode.
ExchangeOutcome importExchange(QSqlDatabase& main, const ProgramFolder& programFolder, const QString& folder,
                               ExchangeGroups groups, ImportMode mode, const ExchangeProgress& progress = {});

// Removes what an export or import that was stopped half-way (the machine lost power, the
// process was killed) left in the program folder: its temporary KaTran.mdb with side files and
// partly written copies, and its lock. Nothing is touched while a live process holds the lock.
// Returns the files removed.
QStringList tidyExchangeLeftovers(const ProgramFolder& programFolder);

// ---- what the operator is asked and told ----

QString exportQuestion();
QString importQuestion(ImportMode mode);
QString exportSucceeded();
QString importSucceeded(ImportMode mode);
QString groupSkipped(DataGroup group);
// The text for the system error CODE of a failed file operation.
QString fileErrorText(ExchangeDirection direction, int code);
// The whole message of a failed export or import: what failed, the file it failed on, and
// what to do. OUTCOME must have failed.
QString failureMessage(ExchangeDirection direction, const ExchangeOutcome& outcome);

// ---- the rows a group box lists ----

struct GroupRow {
    QString number;  // ProNo or CustNo
    QString name;    // ProName or Name
};

// Rows of the group's main table (KAPRO or KACUST) in DB, or -1 when the table cannot be read.
int groupRowCount(QSqlDatabase& db, DataGroup group);
// COUNT rows from position FIRST, by number (rows of one number in stored order).
std::vector<GroupRow> groupRows(QSqlDatabase& db, DataGroup group, int first, int count);

}  // namespace tork
