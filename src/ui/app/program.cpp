/*
 * Builds the whole program: the constructor fills the main window's hooks with calls into the
 * device link and the databases, then makes the window, the optional simulator panel, the record
 * following, the function windows and the link's signal connections, in that order. The databases
 * and the reference texts exist only after the start-up check's database step has run. For that
 * reason each function window factory reads databases_ and referenceTexts() when its window opens,
 * not when it is registered. referenceTexts_ is dropped whenever the connections are made again or
 * closed, and made again on its next use.
 */
#include "ui/app/program.h"

#include "core/app/clock.h"
#include "core/app/messages.h"
#include "core/delivered/referencetexts.h"
#include "core/device/patientprofile.h"
#include "core/device/simulatedinstrument.h"
#include "core/device/virtualoperator.h"
#include "core/exchange/exchange.h"
#include "core/measure/currentrecords.h"
#include "core/storage/backup.h"
#include "core/storage/schema.h"
#include "core/storage/startup.h"
#include "ui/analysis/tkaany.h"
#include "ui/app/mainwindow.h"
#include "ui/device/simulatorpanel.h"
#include "ui/device/statuswindow.h"
#include "ui/exchange/tkafile.h"
#include "ui/measure/tkadec.h"
#include "ui/measure/tkadgcf.h"
#include "ui/protocols/tkaadv.h"
#include "ui/protocols/tkacust.h"
#include "ui/protocols/tkaprof.h"
#include "ui/records/recordswindows.h"
#include "ui/report/tkacmp.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScreen>

namespace tork {

Program::Program(const ProgramFolder& folder, Clock& clock, Transport& transport, SimulatedInstrument* simulated)
    : clock_(clock), link_(transport, clock), state_(folder)
{
    // Each hook captures this and forwards to the link or to the database state held here.
    MainWindowHooks hooks;
    hooks.installDeviceLink = [this] { link_.install(); };
    hooks.runStartupCheck = [this] {
        // The status window is made afresh on the stack for each call, with the main window as its
        // parent; runModal below returns only when it closes, so this hook returns the check's
        // verdict synchronously.
        TKaStatu check(link_, window_.get());
        check.databaseStartup = [this](StartupDisplay& display) {
            // The step reports its failures by taking the program off-line.
            state_.online = link_.isOnline();
            // Assigning replaces any earlier connections; a null result means the databases could
            // not be opened, and every later use of databases_ checks for that.
            databases_ = runDatabaseStartup(state_, display);
            // What an export, import, restore or backup stopped half-way left behind; a failure
            // is tried again next time.
            (void)tidyExchangeLeftovers(state_.folder);
            (void)tidyCopyLeftovers(state_.folder);
            // A failed database step, or a link already off-line before it, leaves the link
            // off-line, so the check cannot report on-line below.
            if (!databases_ || !state_.online) link_.setOnline(false);
            if (databases_) notifier_.followOtherDesks(databases_->main.db());
            referenceTexts_.reset();  // made again on the new reference connection
        };
        // The check is under way: an instrument plugged in from now on is announced.
        link_.setStartupCheckPending(false);
        runModal(check);
        // Both must hold: the check may have finished on-line while the database step above took
        // the link off-line.
        return check.online() && link_.isOnline();
    };
    hooks.playSound = [this](int n) { link_.playSound(n); };
    hooks.sendCommand = [this](const QString& command) { link_.sendCommand(command); };
    hooks.closeDatabases = [this] {
        referenceTexts_.reset();
        if (databases_) databases_->close();
    };
    hooks.serialNumber = [this] { return link_.serialNumber(); };
    hooks.hardwareVersion = [this] { return link_.readHardwareVersion(); };
    hooks.measurementCounter = [this] { return static_cast<qint64>(link_.measurementCounter(false)); };

    // The window is made only once the hooks are complete, because they are moved into it; the
    // panel, the record following and the registrations below all use window_.
    window_ = std::make_unique<TKaForm>(state_, std::move(hooks));
    if (simulated) makeSimulatorPanel(*simulated);
    followRecords();
    registerWindows();
    connectLink();
}

Program::~Program() = default;

void Program::registerWindows()
{
    // Made anew on each call, so a window opened after the database start-up gets the current
    // connections; before it, the three handles stay default-constructed QSqlDatabase objects.
    const auto recordsContext = [this] {
        RecordsContext context;
        context.state = &state_;
        context.measurement = &measurement_;
        context.notifier = &notifier_;
        if (databases_) {
            context.db = databases_->main.db();
            context.reference = databases_->reference.db();
            context.systemProtocols = databases_->systemProtocols.db();
        }
        context.playSound = [this](int n) { link_.playSound(n); };
        return context;
    };
    const auto analysisWindow = [this, recordsContext](QWidget* parent) -> QDialog* {
        return new TKaany(recordsContext(), referenceTexts(), parent);
    };
    window_->setFunctionWindow(Function::Recall, [recordsContext](QWidget* parent) {
        return createRecallWindow(recordsContext(), true, parent);
    });
    // The measurement window's own sub-function windows are registered again each time it is made,
    // each factory again reading the current records context.
    window_->setFunctionWindow(Function::Measure, [this, recordsContext, analysisWindow](QWidget* parent) -> QDialog* {
        TKadec* measure = createMeasurementWindow(state_, measurement_, link_, clock_, parent);
        if (virtualOperator_) {
            // The virtual operator touches the point the window shows, also after a table click.
            QPointer<TKadec> shown(measure);
            // The QPointer turns to null when the measurement window is destroyed, so the operator
            // then reads point 0 instead of touching a dead window.
            virtualOperator_->setShownPoint([shown] { return shown ? shown->run().currentPoint() : 0; });
        }
        measure->setFunctionWindow(MeasureFunction::Analyze, analysisWindow);
        measure->setFunctionWindow(MeasureFunction::Save, [recordsContext](QWidget* p) { return createSaveWindow(recordsContext(), p); });
        measure->setFunctionWindow(MeasureFunction::Recall,
                                   [recordsContext](QWidget* p) { return createRecallWindow(recordsContext(), false, p); });
        measure->setFunctionWindow(MeasureFunction::Manual,
                                   [recordsContext](QWidget* p) { return createManualEntryWindow(recordsContext(), p); });
        measure->setFunctionWindow(MeasureFunction::Compare,
                                   [this, recordsContext](QWidget* p) { return new TKaCmp(recordsContext(), comparison_, p); });
        return measure;
    });
    window_->setFunctionWindow(Function::TherapySetup,
                               [recordsContext](QWidget* parent) -> QDialog* { return new TKaProf(recordsContext(), parent); });
    window_->setFunctionWindow(Function::Reference, [this](QWidget* parent) -> QDialog* { return new TKaadv(referenceTexts(), parent); });
    window_->setFunctionWindow(Function::UserSetup, [this](QWidget* parent) -> QDialog* { return new TKaCust(state_, parent); });
    window_->setFunctionWindow(Function::Calibrate,
                               [this](QWidget* parent) -> QDialog* { return new TKaDgcF(state_, link_, clock_, parent); });
    window_->setFunctionWindow(Function::ImportExport, [this](QWidget* parent) -> QDialog* {
        return new TKaFile(state_, RecordEditor(mainDatabase(), &notifier_), [this](int n) { link_.playSound(n); }, parent);
    });
}

// Without connections this hands out a default-constructed QSqlDatabase rather than failing.
QSqlDatabase Program::mainDatabase() const { return databases_ ? databases_->main.db() : QSqlDatabase(); }

void Program::followRecords()
{
    // The measurement the measurement window holds follows the rows it came from; this runs
    // before the windows refresh, so they show it as it now is.
    QObject::connect(&notifier_, &RecordsNotifier::changed, window_.get(), [this](const RecordChange& change) {
        QSqlDatabase db = mainDatabase();
        // An empty string means the measurement was read again without trouble; only a non-empty
        // error is shown.
        if (const QString error = followRecordChange(db, change, state_, measurement_); !error.isEmpty())
            showMessage(MessageKind::CautionNotice, QCoreApplication::translate("tork::Program", "The current measurement could not be read again:\n") + error);
    });
}

ReferenceTable& Program::referenceTexts()
{
    // KAMTDB on the standing reference connection; without the connection the texts read as empty.
    if (!referenceTexts_) referenceTexts_ = std::make_unique<ReferenceTable>(databases_ ? databases_->reference.db() : QSqlDatabase());
    return *referenceTexts_;
}

void Program::connectLink()
{
    // The instrument claimed while the window was being made sets the tray now.
    if (link_.isClaimed()) window_->setTrayStatus(true);
    // Keeps the program state's on-line flag in step with every change the link reports.
    QObject::connect(&link_, &DeviceLink::onlineChanged, window_.get(), [this](bool online) { state_.online = online; });
    QObject::connect(&link_, &DeviceLink::trayStatusChanged, window_.get(), &TKaForm::setTrayStatus);
    QObject::connect(&link_, &DeviceLink::noticeShown, window_.get(),
                     [this](const QString& title, const QString& text, bool error) { window_->showNotice(title, text, error); });
    QObject::connect(&link_, &DeviceLink::noticeHidden, window_.get(), &TKaForm::hideNotice);
}

void Program::makeSimulatorPanel(SimulatedInstrument& simulated)
{
    VirtualOperator::PointOrder order{};
    // Position p goes to index p - 1, so position 1 fills order[0] and position 24 fills
    // order[23].
    for (int p = 1; p <= 24; ++p) order[p - 1] = state_.tables.positionPoint(p);
    virtualOperator_ = std::make_unique<VirtualOperator>(simulated, clock_, order);
    virtualOperator_->setEnabled(true);
    QStringList errors;
    // Profiles that fail to load are only logged; the panel still opens, and with no profiles at
    // all it shows the instrument's own profile.
    auto profiles = loadPatientProfiles(deliveredProfilesPath(), &errors);
    for (const QString& error : errors) qWarning("Patient profile not loaded: %s", qPrintable(error));
    panel_ = new SimulatorPanel(simulated, *virtualOperator_, std::move(profiles), window_.get());
}

void Program::show()
{
    // The panel is docked after the window is shown, so dock() measures the screen the main window
    // is now on.
    window_->showMaximized();
    if (panel_) {
        panel_->dock();
        panel_->show();
    }
}

}  // namespace tork
