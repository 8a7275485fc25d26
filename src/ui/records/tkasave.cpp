/*
 * Files the current measurement as a new stored row under a patient picked from the list panel or
 * created on the spot with TKaREdit. The constructor builds the toolbar, the patient heading and
 * the list, then preselects the program's current patient by number, ignoring letter case. Row
 * changes, finished searches and double clicks all go through select(), which holds selected_,
 * fills the heading and enables Save. save() asks again when the measurement already has a stored
 * key, writes the row through context_.edits() and, only on success, makes that patient current
 * and accepts the dialog. Record changes made anywhere reopen the list and rewrite its count.
 */
#include "ui/records/tkasave.h"

#include "core/app/formats.h"
#include "core/app/messages.h"
#include "core/measure/currentrecords.h"
#include "core/records/recordedits.h"
#include "core/storage/connection.h"
#include "ui/records/gridheading.h"
#include "ui/records/tkaredit.h"
#include "ui/widgets/toolbar.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace tork {

namespace {
// Passed to context_.sound once a patient was added from this dialog.
constexpr int kConfirmSignal = 1;
// QT_TRANSLATE_NOOP only marks the text under the TKasave context; tr(kSaveQuestion) translates it
// when it is asked, so the double click and the new-patient path ask the same question.
const char* const kSaveQuestion = QT_TRANSLATE_NOOP("tork::TKasave", "Do you want to save the measurement data to this patient?");

QString genderText(bool male) { return male ? TKasave::tr("Male") : TKasave::tr("Female"); }
}  // namespace

TKasave::TKasave(RecordsContext context, QWidget* parent) : QDialog(parent), context_(std::move(context))
{
    setWindowTitle(tr("Save Meridian Energy Values"));
    resize(1000, 640);

    QToolBar* toolBar = makeToolBar(this);
    newPatient_ = addToolButton(toolBar, tr("&New patient"), QStyle::SP_FileDialogNewFolder,
                                tr("Add new patient record"));
    save_ = addToolButton(toolBar, tr("&Save Value"), QStyle::SP_DialogSaveButton,
                          tr("Save measurement data and exit"));
    QAction* exit = addToolButton(toolBar, tr("E&xit"), QStyle::SP_DialogCloseButton, tr("Abort and exit"));
    connect(newPatient_, &QAction::triggered, this, &TKasave::NewPatientClick);
    connect(save_, &QAction::triggered, this, &TKasave::SaveValueClick);
    connect(exit, &QAction::triggered, this, &TKasave::ExitClick);

    auto* patientBox = new QGroupBox(tr("Save in the record of the following patient"), this);
    auto* patientForm = new QFormLayout(patientBox);
    number_ = new QLabel(patientBox);
    name_ = new QLabel(patientBox);
    birthDate_ = new QLabel(patientBox);
    sex_ = new QLabel(patientBox);
    patientForm->addRow(tr("Number:"), number_);
    patientForm->addRow(tr("Name:"), name_);
    patientForm->addRow(tr("B.O.D:"), birthDate_);
    patientForm->addRow(tr("Sex:"), sex_);

    patients_ = new PatientListPanel(*context_.state, context_.db, this);
    patients_->model()->setLatestDateThreshold(0);
    status_ = new QLabel(tr("Please select patient, or create a new record, to save measurement data."), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolBar);
    layout->addWidget(patientBox);
    layout->addWidget(patients_, 1);
    layout->addWidget(status_);

    patients_->grid()->installEventFilter(this);
    connect(patients_, &PatientListPanel::currentPatientChanged, this, &TKasave::PatientRowChange);
    connect(patients_, &PatientListPanel::patientDoubleClicked, this, &TKasave::PatientGridDoubleClick);
    connect(patients_, &PatientListPanel::searchDone, this, &TKasave::SearchDone);
    // The list follows every change to the records, on the same patient where he still exists.
    context_.followChanges(this, [this](const RecordChange& change) {
        patients_->reopen(change);
        writeCounts();
    });

    // Opening.
    const CurrentPatient& current = context_.state->patient;
    save_->setEnabled(!current.number.trimmed().isEmpty());
    patients_->open();
    writeCounts();
    if (patients_->locateNumberIgnoringCase(current.number)) {
        // The stored row is taken as it stands, so the measurement is filed under the number
        // the patient list shows (whatever letter case the current patient's number has).
        select(patients_->currentPatient());
        patients_->grid()->setFocus();
    } else {
        // No stored patient has the current number: the heading stays empty and Save disabled, but
        // the sex label still shows the gender held in the program state.
        select(std::nullopt);
        sex_->setText(genderText(current.isMale));
        patients_->searchBox()->setFocus();
    }
}

bool TKasave::eventFilter(QObject* watched, QEvent* event)
{
    // The grid's heading is drawn as focused exactly while the grid has focus; the event is still
    // handed on, so nothing is swallowed.
    if (watched == patients_->grid() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        setHeadingFocused(patients_->grid(), event->type() == QEvent::FocusIn);
    return QDialog::eventFilter(watched, event);
}

QStringList TKasave::shownPatient() const { return {number_->text(), name_->text(), birthDate_->text(), sex_->text()}; }
QString TKasave::statusText() const { return status_->text(); }

// Called after opening and after every record change, since both can alter the number of listed
// patients.
void TKasave::writeCounts() { patients_->setCountsText(formatInteger(patients_->count(), 6)); }

// The only place that sets selected_; nullopt clears all four labels and disables Save. A birth
// date of 0 or less shows an empty field.
void TKasave::select(const std::optional<PatientRecord>& patient)
{
    selected_ = patient;
    save_->setEnabled(patient.has_value());
    number_->setText(patient ? patient->number : QString());
    name_->setText(patient ? patient->name : QString());
    birthDate_->setText(patient && patient->birthDate > 0 ? shortDate(patient->birthDate) : QString());
    sex_->setText(patient ? genderText(patient->male) : QString());
}

void TKasave::PatientRowChange()
{
    // When there is no current row (for example a search without hits) the previous selection and
    // its heading are kept.
    if (const auto patient = patients_->currentPatient()) select(patient);
}

// A search can move the cursor to another row, so the heading follows it.
void TKasave::SearchDone() { PatientRowChange(); }

void TKasave::PatientGridDoubleClick()
{
    PatientRowChange();
    // A "No" leaves the row selected and the dialog open.
    if (selected_ && showMessage(MessageKind::InformationQuestion, tr(kSaveQuestion))) save();
}

void TKasave::SaveValueClick()
{
    if (selected_) save();
}

void TKasave::save()
{
    // A copy: the list, refreshed by the save, selects its patient anew.
    const PatientRecord patient = *selected_;
    ProgramState& state = *context_.state;
    // The current measurement keeps the key of its stored row until it changes; a second row
    // of the same values is made only on purpose.
    if (state.currentMeasurementKey > 0) {
        // The owner is named by the current patient's name, or by the number when the name is
        // blank.
        const QString owner = state.patient.name.trimmed().isEmpty() ? state.patient.number.trimmed() : state.patient.name.trimmed();
        if (!showMessage(MessageKind::InformationQuestion,
                         tr("This measurement is already saved for %1 as measurement %2. Save it again as a new measurement?")
                             .arg(owner)
                             .arg(state.currentMeasurementKey),
                         DefaultAnswer::No))
            return;
    }
    // The row carries the patient's number as stored, in its stored letter case.
    MeasurementRecord row = measurementToStore(state, *context_.measurement, patient.number);
    // On failure the program state is left untouched and the dialog stays open, so the user can
    // retry or choose another patient.
    if (const QString error = context_.edits().saveMeasurement(patient.rowId, row); !error.isEmpty()) {
        showMessage(MessageKind::ImportantNotice, tr("The measurement could not be saved:\n") + error);
        return;
    }
    // row.key is read after saveMeasurement ran; keeping it makes a second save of the same
    // measurement run into the question above.
    takePatient(state, patient);
    state.currentMeasurementKey = int(row.key);
    accept();
}

void TKasave::NewPatientClick()
{
    // Remembered so that a cancelled editor can put the cursor back.
    const int previousRow = patients_->currentRow();
    // The editor writes through the same edits; the list itself is refreshed by the followChanges
    // callback.
    TKaREdit editor(PatientEditMode::NewFromSave, context_.edits(), *context_.state, std::nullopt, this);
    context_.run(editor);
    if (editor.patientAdded()) {
        context_.sound(kConfirmSignal);
        // Located ignoring case, matching the editor's rule that numbers are unique without regard
        // to letter case.
        patients_->locateNumberIgnoringCase(editor.savedNumber());
        select(patients_->currentPatient());
        patients_->grid()->setFocus();
        if (selected_ && showMessage(MessageKind::InformationQuestion, tr(kSaveQuestion))) save();
        return;
    }
    // Editor closed without adding: Save is enabled only when the kept selection has a non-blank
    // number, otherwise focus goes to the search box.
    if (previousRow >= 0) patients_->selectRow(previousRow);
    if (selected_ && !selected_->number.trimmed().isEmpty()) {
        save_->setEnabled(true);
        patients_->grid()->setFocus();
    } else {
        save_->setEnabled(false);
        patients_->searchBox()->setFocus();
    }
}

// Closing this way stores nothing and leaves the program state as it was.
void TKasave::ExitClick() { reject(); }

}  // namespace tork
