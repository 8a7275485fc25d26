#pragma once
// The program put together: the main window with the instrument link and the databases behind
// its hooks, and every function window registered where it is opened. main() makes one on the
// monotonic clock and the real (or simulated) instrument; the end-to-end window tests make one
// on a virtual clock and the simulated instrument, so they walk the very windows a
// practitioner walks.

#include "core/analysis/comparison.h"
#include "core/app/programfolder.h"
#include "core/app/programstate.h"
#include "core/device/link.h"
#include "core/measure/currentmeasurement.h"
#include "core/records/recordsnotifier.h"

#include <QSqlDatabase>
#include <memory>

namespace tork {

class Clock;
class ReferenceTable;
class SimulatedInstrument;
class SimulatorPanel;
class StandingConnections;
class TKaForm;
class Transport;
class VirtualOperator;

class Program {
public:
    // SIMULATED is the transport itself when the program works with the simulated instrument;
    // the virtual operator and the simulator panel come with it.
    Program(const ProgramFolder& folder, Clock& clock, Transport& transport, SimulatedInstrument* simulated);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Opens the main window maximised (its first activation runs the start-up check) and the
    // simulator panel beside it.
    void show();

    TKaForm& mainWindow() { return *window_; }
    ProgramState& state() { return state_; }
    CurrentMeasurement& measurement() { return measurement_; }
    ComparisonData& comparison() { return comparison_; }
    DeviceLink& link() { return link_; }
    VirtualOperator* virtualOperator() { return virtualOperator_.get(); }
    SimulatorPanel* simulatorPanel() { return panel_; }

private:
    void registerWindows();
    void connectLink();
    void followRecords();
    QSqlDatabase mainDatabase() const;
    ReferenceTable& referenceTexts();
    void makeSimulatorPanel(SimulatedInstrument& simulated);

    Clock& clock_;
    DeviceLink link_;
    ProgramState state_;
    CurrentMeasurement measurement_;
    ComparisonData comparison_;  // the last comparison data loaded; outlives the comparison window
    RecordsNotifier notifier_;   // every edit of patients and measurements, announced to the windows
    std::unique_ptr<StandingConnections> databases_;
    std::unique_ptr<ReferenceTable> referenceTexts_;  // KAMTDB on the standing reference connection
    std::unique_ptr<VirtualOperator> virtualOperator_;
    std::unique_ptr<TKaForm> window_;
    SimulatorPanel* panel_ = nullptr;  // owned by the main window
};

}  // namespace tork
