/*
 * Works out how one change moves the patient count, and turns server notifications on the
 * dialect's change channel that come from other connections into a RecordsReplaced announcement.
 */
#include "core/records/recordsnotifier.h"

#include "core/storage/dialect.h"

#include <QSqlDriver>

namespace tork {

std::optional<int> RecordChange::patientCountChange() const
{
    switch (kind) {
    case Kind::PatientChanged: return previousNumber.isEmpty() ? 1 : 0;
    case Kind::PatientDeleted: return -1;
    case Kind::MeasurementChanged:
    case Kind::MeasurementDeleted: return 0;
    case Kind::RecordsReplaced: break;
    }
    return std::nullopt;
}

void RecordsNotifier::followOtherDesks(QSqlDatabase db)
{
    const QString channel = SqlDialect::of(db).changeChannel();
    QSqlDriver* driver = db.driver();
    // Nothing is followed when the dialect has no channel, the connection has no driver or the
    // subscription fails.
    if (channel.isEmpty() || !driver || !driver->subscribeToNotification(channel)) return;
    connect(driver, &QSqlDriver::notification, this, [this, channel](const QString& name, QSqlDriver::NotificationSource source) {
        // OtherSource leaves out the NOTIFY this connection sent itself, which RecordEditor has
        // already announced locally.
        if (name == channel && source == QSqlDriver::OtherSource) announce(RecordChange{});
    });
}

}  // namespace tork
