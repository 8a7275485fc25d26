#pragma once
// The files delivered with the program (the template and the two read-only databases, and
// the pictures of the delivered "Data" folder) in the program folder: copied when missing, and
// the databases replaced when the delivered one carries a newer data version, so that corrected
// texts, protocols or a new template reach a desk that has started before. These are delivered
// data, never the practice's: the main database is not among them.

#include "core/app/programfolder.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tork {

struct DeliveredCopyResult {
    QStringList copied;     // file names copied, "Data/" prefixed for pictures
    QStringList replaced;   // databases replaced by a newer delivered version, "torkE.mdb (version 2 by 3)"
    QStringList failures;   // one sentence per file that could not be copied
    bool ok() const { return failures.isEmpty(); }
};

// Copies KaSpa_60.mdb, torkE.mdb and torkKA.mdb, their translated databases (torkE_de.mdb ...)
// that DELIVERED holds, and every file of DELIVERED/Data, into the program folder where no file
// of that name (ignoring letter case) exists. A database whose
// copy in the folder has an older data version than the delivered one (or cannot be read) is
// replaced in one step; a newer or equal one is left. Pictures are never replaced. The copies
// are writable by their owner.
DeliveredCopyResult refreshDeliveredFiles(const ProgramFolder& folder, const QString& delivered = deliveredDataPath());

// The data version of the database file PATH; nothing when it cannot be read.
std::optional<int> dataVersionOf(const QString& path);

}  // namespace tork
