/*
 * A browser for patients and their measurements. The constructor builds a toolbar of ten actions
 * and a splitter with the patient list above, and the measurement grid, a hidden detail grid and a
 * hidden memo panel below; then it calls open(). A change of patient row goes through
 * reloadMeasurements, which refills the measurement list, both memos, the detail grid, the counts
 * and the buttons. Which grid was entered last (focused_) decides which actions are enabled.
 * Record changes and the window becoming active again both run refreshFromRecords, and recall
 * copies the chosen patient and measurement into the program state and accepts the dialog.
 */
#include "ui/records/tkaread.h"

#include "core/app/formats.h"
#include "core/app/messages.h"
#include "core/measure/currentrecords.h"
#include "core/records/recordedits.h"
#include "ui/records/gridheading.h"
#include "ui/records/tkamnu.h"
#include "ui/records/tkaredit.h"
#include "ui/records/valuegrid.h"
#include "ui/widgets/keys.h"
#include "ui/widgets/toolbar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tork {

namespace {
// Sound passed to context_.sound before each delete question.
constexpr int kConfirmSignal = 1;
// Ends in a full-width question mark.
const char* const kRecallQuestion = QT_TRANSLATE_NOOP("tork::TKaread", "Are you sure you want to recall this measurement data\uFF1F");
}  // namespace

// Every connection is made before open() runs at the end, so the first load already updates memos,
// counts and buttons through the same handlers as later changes.
TKaread::TKaread(RecordsContext context, bool confirmRecall, QWidget* parent)
    : QDialog(parent), context_(std::move(context)), confirmRecall_(confirmRecall)
{
    setWindowTitle(tr("Load Patient and Measurement Record"));
    resize(1100, 720);

    QToolBar* toolBar = makeToolBar(this);
    // One entry per action: each one gets a tool button, its triggered signal is tied to its
    // handler, and the action is stored in buttons_ under its Button so that button() and
    // updateButtons can find it.
    const struct {
        Button button;
        const char* caption;
        QStyle::StandardPixmap icon;
        const char* hint;
        void (TKaread::*handler)();
    } actions[] = {
        {Button::Recall, QT_TRANSLATE_NOOP("tork::TKaread", "&Recall"), QStyle::SP_DialogOpenButton, QT_TRANSLATE_NOOP("tork::TKaread", "Recall energy data"), &TKaread::RecallClick},
        {Button::NewPatient, QT_TRANSLATE_NOOP("tork::TKaread", "&New Pat."), QStyle::SP_FileDialogNewFolder, QT_TRANSLATE_NOOP("tork::TKaread", "Add new patient record"), &TKaread::NewPatientClick},
        {Button::EditPatient, QT_TRANSLATE_NOOP("tork::TKaread", "&Edit Pat."), QStyle::SP_FileDialogDetailedView, QT_TRANSLATE_NOOP("tork::TKaread", "Edit Patient Record"), &TKaread::EditPatientClick},
        {Button::DeletePatient, QT_TRANSLATE_NOOP("tork::TKaread", "&Delete Pat."), QStyle::SP_TrashIcon, QT_TRANSLATE_NOOP("tork::TKaread", "Delete Patient Record"), &TKaread::DeletePatientClick},
        {Button::NewValue, QT_TRANSLATE_NOOP("tork::TKaread", "New &Value"), QStyle::SP_FileIcon, QT_TRANSLATE_NOOP("tork::TKaread", "Manually enter new meridian energy values"), &TKaread::NewValueClick},
        {Button::EditValue, QT_TRANSLATE_NOOP("tork::TKaread", "Edit V&alue"), QStyle::SP_FileDialogContentsView, QT_TRANSLATE_NOOP("tork::TKaread", "Edit measurement record"), &TKaread::EditValueClick},
        {Button::DeleteValue, QT_TRANSLATE_NOOP("tork::TKaread", "Delete Va&lue"), QStyle::SP_DialogDiscardButton, QT_TRANSLATE_NOOP("tork::TKaread", "Delete measurement record"), &TKaread::DeleteValueClick},
        {Button::DisplayMode, QT_TRANSLATE_NOOP("tork::TKaread", "Display &Mode"), QStyle::SP_FileDialogListView, QT_TRANSLATE_NOOP("tork::TKaread", "Display detailed Value"), &TKaread::DisplayModeClick},
        {Button::Memo, QT_TRANSLATE_NOOP("tork::TKaread", "MEM&O"), QStyle::SP_FileDialogInfoView, QT_TRANSLATE_NOOP("tork::TKaread", "Display Memo Field"), &TKaread::MemoClick},
        {Button::Exit, QT_TRANSLATE_NOOP("tork::TKaread", "E&xit"), QStyle::SP_DialogCloseButton, QT_TRANSLATE_NOOP("tork::TKaread", "Exit read data menu"), &TKaread::ExitClick},
    };
    for (const auto& a : actions) {
        // The captions and hints are only marked with QT_TRANSLATE_NOOP under the context
        // "tork::TKaread". They are translated here by tr, which uses that same class context.
        QAction* action = addToolButton(toolBar, tr(a.caption), a.icon, tr(a.hint));
        connect(action, &QAction::triggered, this, a.handler);
        buttons_[a.button] = action;
    }

    patients_ = new PatientListPanel(*context_.state, context_.db, this);

    measurements_ = new MeasurementListModel(this);
    measurementGrid_ = makeMeasurementGrid(measurements_, this);

    detailGrid_ = new QTableWidget(this);
    detailGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    detailGrid_->setAccessibleName(tr("Detailed values"));
    detailGrid_->verticalHeader()->setDefaultSectionSize(24);
    detailGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Exactly three rows of 24 pixels plus the frame, with no vertical scroll bar. The grid stays
    // hidden until Display Mode is clicked.
    detailGrid_->setFixedHeight(3 * 24 + 2 * detailGrid_->frameWidth());
    detailGrid_->hide();

    memoPanel_ = new QWidget(this);
    auto* memoLayout = new QHBoxLayout(memoPanel_);
    memoLayout->setContentsMargins(0, 0, 0, 0);
    patientMemo_ = new QPlainTextEdit(memoPanel_);
    measurementMemo_ = new QPlainTextEdit(memoPanel_);
    // Both memos only show text.
    for (QPlainTextEdit* memo : {patientMemo_, measurementMemo_}) {
        memo->setReadOnly(true);
        letTabLeave(memo);
        memo->setMaximumHeight(110);
    }
    auto* patientColumn = new QVBoxLayout;
    patientColumn->addWidget(labelFor(tr("Patient memo"), patientMemo_));
    patientColumn->addWidget(patientMemo_);
    auto* measurementColumn = new QVBoxLayout;
    measurementColumn->addWidget(labelFor(tr("Measurement memo"), measurementMemo_));
    measurementColumn->addWidget(measurementMemo_);
    memoLayout->addLayout(patientColumn);
    memoLayout->addLayout(measurementColumn);
    memoPanel_->hide();

    auto* lower = new QWidget(this);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(measurementGrid_, 1);
    lowerLayout->addWidget(detailGrid_);
    lowerLayout->addWidget(memoPanel_);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(patients_);
    splitter->addWidget(lower);
    // The patient list gets three parts of the height and the measurement side gets two.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolBar);
    layout->addWidget(splitter, 1);

    // Both grids are handed to watchGridEntry with this dialog. eventFilter then uses entersGrid
    // to tell which of them was entered and calls the matching Enter handler.
    for (QAbstractItemView* grid : {static_cast<QAbstractItemView*>(patients_->grid()), static_cast<QAbstractItemView*>(measurementGrid_)})
        watchGridEntry(grid, this);
    connect(patients_, &PatientListPanel::currentPatientChanged, this, &TKaread::PatientRowChange);
    connect(patients_, &PatientListPanel::patientDoubleClicked, this, &TKaread::PatientGridDoubleClick);
    connect(patients_, &PatientListPanel::searchDone, this, [this] { writeCounts(); });
    connect(measurementGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TKaread::MeasurementRowChange);
    // Choosing a measurement row recalls it, under the current confirmRecall_ setting.
    onRowChosen(measurementGrid_, [this](const QModelIndex&) { MeasurementGridDoubleClick(); });
    // Any record change reported through the context rereads both lists, keeping the cursor where
    // it can.
    context_.followChanges(this, [this](const RecordChange& change) { refreshFromRecords(change); });

    open();
}

void TKaread::open()
{
    // All actions start disabled. Only Display Mode, Memo and Exit are switched on again at the
    // end, and updateButtons never touches those three, so they stay enabled.
    for (auto& [button, action] : buttons_) action->setEnabled(false);
    patients_->open();
    // The cursor goes to the patient whose number begins with the program's current patient
    // number, or to the first row when there is none.
    if (!patients_->locateNumberPrefix(context_.state->patient.number)) patients_->selectRow(0);
    reloadMeasurements();
    setUpValueGrid(detailGrid_, context_.state->tables, false);
    detailGrid_->horizontalHeader()->setDefaultSectionSize(75);
    patients_->grid()->setFocus();
    // The patient grid has the focus, so its heading is marked and the patient-side actions are
    // enabled.
    PatientGridEnter();
    for (Button b : {Button::DisplayMode, Button::Memo, Button::Exit}) buttons_[b]->setEnabled(true);
}

bool TKaread::eventFilter(QObject* watched, QEvent* event)
{
    if (entersGrid(watched, event, patients_->grid())) PatientGridEnter();
    else if (entersGrid(watched, event, measurementGrid_)) MeasurementGridEnter();
    // Entering a grid is only noted. The event always goes on to QDialog.
    return QDialog::eventFilter(watched, event);
}

void TKaread::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The refresh runs only when the window has become active, not when it is left. The empty
    // RecordChange carries no renumbering, so the cursor stays on the same patient number.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) refreshFromRecords(RecordChange{});
}

QString TKaread::countsText() const
{
    // The patient count keeps its width of 6, while the measurement count is trimmed inside its
    // brackets.
    return formatInteger(patients_->count(), 6) + QStringLiteral("  -  [ ") + formatInteger(measurements_->count(), 6).trimmed() +
           QStringLiteral(" ]");
}

void TKaread::writeCounts() { patients_->setCountsText(countsText()); }

int TKaread::currentMeasurementRow() const
{
    const QModelIndex index = measurementGrid_->currentIndex();
    if (index.isValid()) return index.row();
    // Without a current index, the first row counts as current when there is one; -1 means the
    // list is empty.
    return measurements_->count() > 0 ? 0 : -1;
}

void TKaread::selectMeasurementRow(int row)
{
    // Any row outside the list, such as -1 from an empty list, is ignored.
    if (row < 0 || row >= measurements_->count()) return;
    measurementGrid_->setCurrentIndex(measurements_->index(row, MeasurementListModel::Date));
}

void TKaread::updateButtons()
{
    // The measurement actions need the measurement grid to be focused and at least one row in it.
    // New Value needs that focus and at least one patient. Edit and Delete Patient need the
    // patient grid and a patient, and New Patient needs only the patient grid.
    const bool patientsShown = patients_->count() > 0;
    const bool measurementsShown = measurements_->count() > 0;
    const bool onPatients = focused_ == FocusedGrid::Patients;
    buttons_[Button::Recall]->setEnabled(!onPatients && measurementsShown);
    buttons_[Button::EditValue]->setEnabled(!onPatients && measurementsShown);
    buttons_[Button::DeleteValue]->setEnabled(!onPatients && measurementsShown);
    buttons_[Button::NewValue]->setEnabled(!onPatients && patientsShown);
    buttons_[Button::EditPatient]->setEnabled(onPatients && patientsShown);
    buttons_[Button::DeletePatient]->setEnabled(onPatients && patientsShown);
    buttons_[Button::NewPatient]->setEnabled(onPatients);
}

void TKaread::PatientGridEnter()
{
    focused_ = FocusedGrid::Patients;
    setHeadingFocused(patients_->grid(), true);
    setHeadingFocused(measurementGrid_, false);
    updateButtons();
}

void TKaread::MeasurementGridEnter()
{
    focused_ = FocusedGrid::Measurements;
    setHeadingFocused(patients_->grid(), false);
    setHeadingFocused(measurementGrid_, true);
    updateButtons();
}

// The model is opened for the current patient, which may be none. The first row is selected, and
// then the memos, detail grid, counts and buttons follow in that order.
void TKaread::reloadMeasurements()
{
    const auto patient = patients_->currentPatient();
    measurements_->open(context_.db, patient);
    selectMeasurementRow(0);
    patientMemo_->setPlainText(patient ? patient->memo : QString());
    // This is called directly so the measurement memo and the detail grid follow even when
    // selecting row 0 raises no row change, for example on an empty list.
    MeasurementRowChange();
    writeCounts();
    updateButtons();
}

void TKaread::PatientRowChange() { reloadMeasurements(); }

void TKaread::refreshFromRecords(const RecordChange& change)
{
    // The current patient, the shown measurement's key (0 when none is shown), its row and the
    // list's scroll position are taken before anything is reread.
    const auto patient = patients_->currentPatient();
    const MeasurementRecord* shown = measurements_->at(currentMeasurementRow());
    const qint64 shownKey = shown ? shown->key : 0;
    const int shownRow = currentMeasurementRow();
    QScrollBar* scroll = patients_->grid()->verticalScrollBar();
    const int scrolled = scroll->value();
    {
        // With the panel's signals blocked, reopening does not run PatientRowChange midway; the
        // measurements are reloaded once, below.
        const QSignalBlocker quiet(patients_);
        patients_->reopen(change);
        // When this change renumbered the patient under the cursor, the cursor follows him to his
        // new number.
        if (patient && change.kind == RecordChange::Kind::PatientChanged && change.previousNumber == patient->number)
            patients_->locateNumberIgnoringCase(change.patientNumber);
        // The old scroll position comes back and the current patient row is kept in view.
        scroll->setValue(scrolled);
        patients_->grid()->scrollTo(patients_->grid()->currentIndex());
    }
    reloadMeasurements();
    const auto& rows = measurements_->rows();
    const auto kept = std::find_if(rows.begin(), rows.end(), [shownKey](const MeasurementRecord& m) { return m.key == shownKey; });
    // The same measurement is chosen again by its key. If it is gone, the old row is used, limited
    // to the last one: row 4 with 3 rows left gives row 2. An empty list gives -1, which
    // selectMeasurementRow ignores.
    selectMeasurementRow(kept != rows.end() ? int(kept - rows.begin()) : std::min(shownRow, measurements_->count() - 1));
}

void TKaread::MeasurementRowChange()
{
    const MeasurementRecord* m = measurements_->at(currentMeasurementRow());
    // With no measurement, the memo is emptied.
    measurementMemo_->setPlainText(m ? m->memo : QString());
    refreshDetail();
}

void TKaread::refreshDetail()
{
    // Nothing is filled while the grid is hidden; DisplayModeClick fills it once it is shown
    // again.
    if (detailGrid_->isHidden()) return;
    const MeasurementRecord* m = measurements_->at(currentMeasurementRow());
    // Zero values are shown blank, so a patient without measurements gets an empty grid from the
    // all-zero array.
    fillValueGrid(detailGrid_, context_.state->tables, m ? m->values : std::array<double, kPointCount>{},
                  [](double v) { return v == 0 ? QString() : formatFixed(v, 3, 1); });
}

void TKaread::DisplayModeClick()
{
    // Toggles the detail grid. refreshDetail then fills it only when it has just become visible.
    detailGrid_->setVisible(detailGrid_->isHidden());
    refreshDetail();
}

void TKaread::MemoClick()
{
    memoPanel_->setVisible(memoPanel_->isHidden());
    // Columns are 57 pixels wide while the memo panel is shown and 75 while it is hidden.
    detailGrid_->horizontalHeader()->setDefaultSectionSize(memoPanel_->isHidden() ? 75 : 57);
}

void TKaread::ExitClick() { reject(); }

// ---- recall ----

void TKaread::PatientGridDoubleClick() { EditPatientClick(); }
// A double click asks first while confirmRecall_ is still set.
void TKaread::MeasurementGridDoubleClick() { recall(); }

void TKaread::RecallClick()
{
    // The toolbar Recall never asks, and it also stops later double clicks from asking.
    confirmRecall_ = false;
    recall();
}

void TKaread::recall()
{
    const MeasurementRecord* m = measurements_->at(currentMeasurementRow());
    const auto patient = patients_->currentPatient();
    // Both a measurement and a patient are needed.
    if (!m || !patient) return;
    // A yes switches the question off for the rest of this dialog. After a no, the question stays
    // on and nothing is recalled.
    if (confirmRecall_ && showMessage(MessageKind::InformationQuestion, tr(kRecallQuestion))) confirmRecall_ = false;
    if (confirmRecall_) return;

    ProgramState& state = *context_.state;
    takePatient(state, *patient);
    takeMeasurement(state, *context_.measurement, *m);
    // The recalled measurement starts with no analysed points.
    state.analysedPointsCounter = 0;
    accept();
}

// ---- patients ----

void TKaread::NewPatientClick()
{
    // If no patient is added, the cursor goes back to the row it was on before the editor ran.
    const int previousRow = patients_->currentRow();
    TKaREdit editor(PatientEditMode::NewFromBrowser, context_.edits(), *context_.state, std::nullopt, this);
    context_.run(editor);
    // The new number is looked up ignoring case, as the editor checks it.
    if (editor.patientAdded()) patients_->locateNumberIgnoringCase(editor.savedNumber());
    else patients_->selectRow(previousRow);
}

void TKaread::EditPatientClick()
{
    const auto patient = patients_->currentPatient();
    // No patient, no editor. Nothing is reselected here afterwards.
    if (!patient) return;
    TKaREdit editor(PatientEditMode::Edit, context_.edits(), *context_.state, patient, this);
    context_.run(editor);
}

void TKaread::DeletePatientClick()
{
    // The sound plays on every click, even when no question follows.
    context_.sound(kConfirmSignal);
    const auto patient = patients_->currentPatient();
    // Only with the patient grid focused and a patient under the cursor. The question defaults to
    // No.
    if (focused_ == FocusedGrid::Patients && patient &&
        showMessage(MessageKind::CautionQuestion,
                    tr("Are you sure you want to delete this patient record, including all the measurements?"),
                    DefaultAnswer::No)) {
        // The neighbour to land on is taken before the delete: the next row, or the previous one
        // for the last row.
        const int row = patients_->currentRow();
        auto next = patients_->model()->patientAt(row + 1);
        if (!next) next = patients_->model()->patientAt(row - 1);
        // After a delete, the cursor goes to the neighbour's number, or stays on the same row
        // index when there is no neighbour or it can't be found.
        if (const QString error = context_.edits().deletePatient(*patient); !error.isEmpty())
            showMessage(MessageKind::ImportantNotice, tr("The patient record could not be deleted:\n") + error);
        else if (!next || !patients_->locateNumberIgnoringCase(next->number))
            patients_->selectRow(row);
    }
    // The counts are rewritten after every outcome, including a refusal.
    writeCounts();
}

// ---- measurements ----

void TKaread::DeleteValueClick()
{
    // The sound plays on every click, even when no question follows.
    context_.sound(kConfirmSignal);
    const auto patient = patients_->currentPatient();
    const MeasurementRecord* m = measurements_->at(currentMeasurementRow());
    // Only with the measurement grid focused and both a patient and a measurement present.
    if (focused_ == FocusedGrid::Measurements && patient && m) {
        if (showMessage(MessageKind::CautionQuestion, tr("Are you sure you want to delete this measurement data?"),
                        DefaultAnswer::No)) {
            // The patient row shows the new latest date; his measurements stay in view, the cursor on the same line.
            if (const QString error = context_.edits().deleteMeasurement(m->key, patient->number); !error.isEmpty())
                showMessage(MessageKind::ImportantNotice, tr("The measurement could not be deleted:\n") + error);
        } else {
            // A no still stores the patient's latest measurement date again.
            keepLatestDate(patient->number);
        }
    }
    writeCounts();
}

void TKaread::keepLatestDate(const QString& number)
{
    // Any error is only shown; the dialog goes on.
    if (const QString error = context_.edits().refreshLatestDate(number); !error.isEmpty())
        showMessage(MessageKind::ImportantNotice, tr("The latest measurement date could not be stored:\n") + error);
}

void TKaread::NewValueClick() { enterValues(ManualEntryMode::New); }
void TKaread::EditValueClick() { enterValues(ManualEntryMode::Modify); }

void TKaread::enterValues(ManualEntryMode mode)
{
    const auto patient = patients_->currentPatient();
    if (!patient) return;
    const MeasurementRecord* m = measurements_->at(currentMeasurementRow());
    if (mode == ManualEntryMode::Modify && !m) return;
    // New mode also hands over a copy of the measurement under the cursor, when there is one.
    const std::optional<MeasurementRecord> row = m ? std::optional<MeasurementRecord>(*m) : std::nullopt;

    TKamnu entry(mode, context_, row, patient->number, this);
    // When the entry dialog isn't accepted and the patient has measurements, his latest date is
    // stored again.
    if (context_.run(entry) != QDialog::Accepted && measurements_->count() > 0) keepLatestDate(patient->number);
    selectMeasurementRow(0);
    measurementGrid_->setFocus();
    // Focus, the grid heading and the actions are set for the measurement grid, on its first row.
    MeasurementGridEnter();
}

}  // namespace tork
