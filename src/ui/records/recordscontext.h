#pragma once
// What every records window works with: the program-wide state, the current measurement,
// the three standing database connections, the notifier of changed records, the instrument's
// tones, and how a child window is run modally.

#include "core/app/programstate.h"
#include "core/measure/currentmeasurement.h"
#include "core/records/recordeditor.h"

#include <QSqlDatabase>
#include <functional>

class QDialog;

namespace tork {

struct RecordsContext {
    ProgramState* state = nullptr;
    CurrentMeasurement* measurement = nullptr;
    QSqlDatabase db;                          // the main database's standing connection
    QSqlDatabase reference;                   // the reference database (KAMTDB), read only
    QSqlDatabase systemProtocols;             // the delivered protocols (KAPRO, KAPRDT), read only
    RecordsNotifier* notifier = nullptr;      // announces the edits; the windows showing records follow it
    std::function<void(int)> playSound;       // tone table row; may be empty
    // Runs a child window modally and returns its result; tests drive the child instead.
    std::function<int(QDialog&)> runDialog;

    void sound(int signal) const
    {
        if (playSound) playSound(signal);
    }
    int run(QDialog& dialog) const;
    // The one way a window writes patients and measurements to the main database.
    RecordEditor edits() const { return RecordEditor(db, notifier); }
    // Calls REFRESH, with RECEIVER as its context, after every change announced.
    void followChanges(QObject* receiver, std::function<void(const RecordChange&)> refresh) const;
};

}  // namespace tork
