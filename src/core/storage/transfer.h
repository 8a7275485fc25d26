#pragma once
// Transfer of an old main database (tork.mdb) into the main database, with the dated backup
// of the old file and the rebuild of every patient's latest measurement date.
//
// The rows, the rebuilt dates and a record of the transferred file (its fingerprint) are one
// transaction of the main database; only once it is committed does tork.mdb become the day's
// backup. Killed at any moment, the transfer is either not done (the main database as before,
// tork.mdb where it was) or done; a transfer done but not yet moved to the backup is
// recognised by its record at the next start, which finishes the move instead of
// transferring the file twice.

#include "core/app/programfolder.h"
#include "core/app/startupdisplay.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace tork {

struct TransferOutcome {
    bool ok = false;
    QString error;          // what failed, for the operator
    int patients = 0;
    int measurements = 0;
    int protocols = 0;
    int conditions = 0;
    QString backupPath;     // where tork.mdb went
    QStringList skippedColumns;  // optional columns the old layout lacks, "KADATA.STD"
    bool finishedEarlier = false;  // the rows had arrived at an earlier start; only the move was left
    QString backupError;    // the rows arrived but tork.mdb could not be moved: the next start moves it
};

// Transfers FOLDER's tork.mdb into MAIN (which must be open and hold the current layout),
// showing lights 3 to 7, the caption, the status line and the progress on DISPLAY.
TransferOutcome transferOldDatabase(QSqlDatabase& main, const ProgramFolder& folder, StartupDisplay& display,
                                    const QDate& today);

}  // namespace tork
