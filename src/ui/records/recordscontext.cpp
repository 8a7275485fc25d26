/*
 * Runs child dialogs through the runDialog hook when one is set, otherwise modally, and connects
 * receivers only when a notifier exists.
 */
#include "ui/records/recordscontext.h"

#include "ui/widgets/modal.h"

#include <QDialog>

namespace tork {

int RecordsContext::run(QDialog& dialog) const { return runDialog ? runDialog(dialog) : runModal(dialog); }

void RecordsContext::followChanges(QObject* receiver, std::function<void(const RecordChange&)> refresh) const
{
    if (notifier) QObject::connect(notifier, &RecordsNotifier::changed, receiver, std::move(refresh));
}

}  // namespace tork
