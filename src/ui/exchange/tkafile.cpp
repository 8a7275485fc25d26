/*
 * A dialog that moves data between the program's database and other places. It has an Export tab
 * and an Import tab under one tool bar, whose buttons depend on the tab, the ticked groups, a
 * found exchange file and running_. Each action confirms with a sound and a question, calls the
 * exchange, CSV or FHIR routine with a progress callback, reports the outcome, resets the bar and
 * reloads both tabs' lists. While work runs, setRunning disables the tabs, empties every list and
 * closes the import source, and Exit, Escape and window close are refused. The import tab opens
 * the exchange file found in its folder read-only, so its lists show what that file holds.
 */
#include "ui/exchange/tkafile.h"

#include "core/app/messages.h"
#include "core/exchange/csvexport.h"
#include "core/exchange/fhirexport.h"
#include "core/exchange/fhirimport.h"
#include "core/exchange/fhirsystems.h"
#include "drawing/report/reportpdf.h"
#include "ui/exchange/exchangepanels.h"
#include "ui/widgets/filechoice.h"
#include "ui/widgets/toolbar.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace tork {

namespace {
// These are the numbers handed to playSound_ for a question and for a warning.
constexpr int kConfirmSignal = 1;
constexpr int kWarningSignal = 2;
// The tab numbers follow the order of the addTab calls below.
constexpr int kExportTab = 0;
constexpr int kImportTab = 1;
const char* const kExportStatus = QT_TRANSLATE_NOOP("tork::TKaFile", "This function will export data in the T.O.R.K. directory into the designated directory. ");
const char* const kImportStatus = QT_TRANSLATE_NOOP("tork::TKaFile", "This function will import data from the designated directory into the T.O.R.K. directory.");

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The group box of one tab with its two data groups side by side.
QGroupBox* groupsBox(const QString& title, DataGroupPanel* protocols, DataGroupPanel* patients, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(protocols);
    layout->addWidget(patients);
    return box;
}
}  // namespace

TKaFile::TKaFile(ProgramState& state, RecordEditor main, std::function<void(int)> playSound, QWidget* parent)
    : QDialog(parent), state_(state), records_(std::move(main)), main_(records_.db()), playSound_(std::move(playSound))
{
    setWindowTitle(tr("File Import and Export"));
    resize(940, 660);

    QToolBar* toolBar = makeToolBar(this);
    export_ = addToolButton(toolBar, tr("&Export"), QStyle::SP_ArrowUp,
                            tr("Export selected data to a designated directory"));
    import_ = addToolButton(toolBar, tr("&Import"), QStyle::SP_ArrowDown, tr("Import data into T.O.R.K."));
    exportCsv_ = addToolButton(toolBar, tr("Export &CSV…"), QStyle::SP_FileDialogDetailedView,
                               tr("Write the patients and their measurements as CSV files into the designated directory"));
    exportFhir_ = addToolButton(toolBar, tr("Exp&ort FHIR…"), QStyle::SP_DialogSaveButton,
                                tr("Write the patients and their finished measurements as a FHIR bundle for a clinic records system"));
    importFhir_ = addToolButton(toolBar, tr("Import F&HIR…"), QStyle::SP_DialogOpenButton,
                                tr("Add or update patients from a FHIR file of a clinic records system"));
    // Spoken names without the ellipsis and mnemonic of the visible text.
    toolButtonOf(toolBar, exportFhir_)->setAccessibleName(tr("Export FHIR"));
    toolButtonOf(toolBar, importFhir_)->setAccessibleName(tr("Import FHIR"));
    // The padding spaces widen the Exit button.
    exit_ = addToolButton(toolBar, tr("      E&xit      "), QStyle::SP_DialogCloseButton,
                          tr("Exit File Import and Export menu"));
    connect(export_, &QAction::triggered, this, &TKaFile::ExportClick);
    connect(import_, &QAction::triggered, this, &TKaFile::ImportClick);
    connect(exportCsv_, &QAction::triggered, this, &TKaFile::ExportCsvClick);
    connect(exportFhir_, &QAction::triggered, this, &TKaFile::ExportFhirClick);
    connect(importFhir_, &QAction::triggered, this, &TKaFile::ImportFhirClick);
    connect(exit_, &QAction::triggered, this, &TKaFile::ExitClick);

    auto* directory = new QHBoxLayout;
    directory->addWidget(heading(tr("T.O.R.K. Directory:"), this));
    directory->addWidget(new QLabel(QDir::toNativeSeparators(state_.folder.path()), this), 1);

    tabs_ = new QTabWidget(this);
    // Export tab.
    auto* exportPage = new QWidget(tabs_);
    exportProtocols_ = new DataGroupPanel(DataGroup::Protocols, tr("Customized &Therapy Data "), exportPage);
    exportPatients_ = new DataGroupPanel(DataGroup::Patients, tr("Patient &Data"), exportPage);
    exportFolder_ = new FolderChooser(exportPage);
    csvAnalysis_ = new QCheckBox(tr("CSV files with the analysis &figures of each finished measurement"), exportPage);
    auto* exportLayout = new QVBoxLayout(exportPage);
    exportLayout->addWidget(heading(tr("File Location:"), exportPage));
    exportLayout->addWidget(groupsBox(tr(" Data To Be Exported  "), exportProtocols_, exportPatients_, exportPage), 1);
    exportLayout->addWidget(new QLabel(tr("Export to the following location:"), exportPage));
    exportLayout->addWidget(exportFolder_, 1);
    exportLayout->addWidget(new QLabel(tr("File Name") + QChar(0xFF1A) + QStringLiteral(" KaTran.mdb"), exportPage));
    exportLayout->addWidget(csvAnalysis_);
    tabs_->addTab(exportPage, tr("Ex&port"));

    // Import tab.
    auto* importPage = new QWidget(tabs_);
    importProtocols_ = new DataGroupPanel(DataGroup::Protocols, tr("Customized &Therapy Data "), importPage);
    importPatients_ = new DataGroupPanel(DataGroup::Patients, tr("Patient &Data"), importPage);
    importFolder_ = new FolderChooser(importPage);
    importFiles_ = new QListWidget(importPage);
    importFiles_->setAccessibleName(tr("Exchange files"));
    auto* mode = new QGroupBox(tr(" Import Mode  "), importPage);
    addMode_ = new QRadioButton(tr("&Add to Existing Database"), mode);
    replaceMode_ = new QRadioButton(tr("&Replace Existing Database"), mode);
    // Adding is chosen by default; replacing has to be picked.
    addMode_->setChecked(true);
    auto* modeLayout = new QVBoxLayout(mode);
    modeLayout->addWidget(addMode_);
    modeLayout->addWidget(replaceMode_);
    auto* location = new QGridLayout;
    location->addWidget(new QLabel(tr("Import from the following location:"), importPage), 0, 0, 1, 2);
    location->addWidget(importFolder_, 1, 0);
    location->addWidget(importFiles_, 1, 1);
    location->addWidget(mode, 1, 2, Qt::AlignTop);
    location->setColumnStretch(0, 3);
    location->setColumnStretch(1, 2);
    auto* importLayout = new QVBoxLayout(importPage);
    importLayout->addWidget(heading(tr("File Location:"), importPage));
    importLayout->addWidget(groupsBox(tr(" Source Data to be Imported "), importProtocols_, importPatients_, importPage), 1);
    importLayout->addLayout(location, 1);
    tabs_->addTab(importPage, tr("I&mport"));
    // The tabs are told from the tool bar's "Export" and "Import" buttons.
    tabs_->tabBar()->setAccessibleTabName(0, tr("Export choices"));
    tabs_->tabBar()->setAccessibleTabName(1, tr("Import choices"));

    progress_ = new QProgressBar(this);
    // The same range is used by every action, and the CSV and FHIR callbacks scale their counts to
    // it.
    progress_->setRange(0, kExchangeProgressEnd);
    progress_->setValue(0);
    progress_->setAccessibleName(tr("Progress"));
    auto* progressLine = new QHBoxLayout;
    progressLine->addWidget(new QLabel(tr("Progress:"), this));
    progressLine->addWidget(progress_, 1);
    status_ = new QLabel(this);
    status_->setFrameShape(QFrame::StyledPanel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolBar);
    layout->addLayout(directory);
    layout->addWidget(tabs_, 1);
    layout->addLayout(progressLine);
    layout->addWidget(status_);

    connect(tabs_, &QTabWidget::currentChanged, this, &TKaFile::TabChange);
    for (DataGroupPanel* panel : {exportProtocols_, exportPatients_})
        connect(panel, &DataGroupPanel::toggled, this, &TKaFile::ExportBoxClick);
    for (DataGroupPanel* panel : {importProtocols_, importPatients_})
        connect(panel, &DataGroupPanel::toggled, this, &TKaFile::ImportBoxClick);
    connect(importFolder_, &FolderChooser::folderChanged, this, &TKaFile::ImportFolderChange);

    // Opening: both folders at the root, on the export tab.
    exportFolder_->setFolder(QDir::rootPath());
    // folderChanged is already connected, so this runs ImportFolderChange and looks for an
    // exchange file at the root. The export chooser has no such connection.
    importFolder_->setFolder(QDir::rootPath());
    tabs_->setCurrentIndex(kExportTab);
    // Called directly because setting a tab that is already current emits no currentChanged.
    TabChange();
}

TKaFile::~TKaFile()
{
    // The lists let go of the chosen file before it is closed.
    for (DataGroupPanel* panel : {importProtocols_, importPatients_}) panel->clear();
}

DataGroupPanel* TKaFile::exportPanel(DataGroup group) const { return group == DataGroup::Protocols ? exportProtocols_ : exportPatients_; }
DataGroupPanel* TKaFile::importPanel(DataGroup group) const { return group == DataGroup::Protocols ? importProtocols_ : importPatients_; }
QString TKaFile::statusText() const { return status_->text(); }

void TKaFile::sound(int signal) const
{
    if (playSound_) playSound_(signal);
}

void TKaFile::updateButtons()
{
    const int tab = tabs_->currentIndex();
    // Export needs at least one ticked group on the export tab. Import also needs a listed
    // exchange file. The CSV and FHIR actions need only their tab. Nothing is enabled while
    // running_.
    export_->setEnabled(!running_ && tab == kExportTab && (exportProtocols_->isTicked() || exportPatients_->isTicked()));
    import_->setEnabled(!running_ && tab == kImportTab && (importProtocols_->isTicked() || importPatients_->isTicked()) &&
                        importFiles_->count() > 0);
    exportCsv_->setEnabled(!running_ && tab == kExportTab);
    exportFhir_->setEnabled(!running_ && tab == kExportTab);
    importFhir_->setEnabled(!running_ && tab == kImportTab);
    exit_->setEnabled(!running_);
}

void TKaFile::TabChange()
{
    status_->setText(tabs_->currentIndex() == kImportTab ? tr(kImportStatus) : tr(kExportStatus));
    updateButtons();
}

void TKaFile::ExportBoxClick()
{
    // Both export panels reread the program's database; an unticked panel just clears.
    for (DataGroupPanel* panel : {exportProtocols_, exportPatients_}) panel->showRows(main_);
    updateButtons();
}

void TKaFile::ImportBoxClick()
{
    // Without an open source, the panels get an invalid database and clear.
    for (DataGroupPanel* panel : {importProtocols_, importPatients_}) panel->showRows(source_.isOpen() ? source_.db() : QSqlDatabase());
    updateButtons();
}

void TKaFile::ImportFolderChange()
{
    // The lists are emptied before the source is closed, so no model keeps using its database.
    for (DataGroupPanel* panel : {importProtocols_, importPatients_}) panel->clear();
    source_.close();
    importFiles_->clear();
    const QString file = findExchangeFile(importFolder_->folder());
    if (!file.isEmpty()) {
        // The name is listed even if opening fails, so Import can be enabled while the lists stay
        // empty.
        importFiles_->addItem(QFileInfo(file).fileName());
        // The lists show what the file holds; a file that cannot be read shows nothing.
        (void)source_.open(file, OpenMode::ReadOnly);  // logged
    }
    ImportBoxClick();
}

// The export lists are reread from the program's database, and the import folder is searched
// again, which reopens the source that setRunning closed.
void TKaFile::reloadLists()
{
    ExportBoxClick();
    ImportFolderChange();
}

void TKaFile::setRunning(bool running)
{
    running_ = running;
    tabs_->setEnabled(!running);
    if (running) {
        // Starting work empties all four lists and closes the import source; reloadLists fills
        // them again when the work ends.
        for (DataGroupPanel* panel : {exportProtocols_, exportPatients_, importProtocols_, importPatients_}) panel->clear();
        source_.close();
    }
    updateButtons();
}

void TKaFile::showProgress(int value)
{
    progress_->setValue(value);
    // Paint and timer events run so the bar moves, but clicks and keys wait until the work
    // returns.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TKaFile::fileFailure(ExchangeDirection direction, const ExchangeOutcome& outcome)
{
    sound(kWarningSignal);
    showMessage(MessageKind::CautionNotice, failureMessage(direction, outcome));
}

void TKaFile::ExportClick()
{
    // Also guards a shortcut reaching the handler while the action is disabled.
    if (running_ || !export_->isEnabled()) return;
    const QString folder = exportFolder_->folder();
    sound(kConfirmSignal);
    if (!showMessage(MessageKind::ImportantQuestion, exportQuestion())) return;
    // An earlier export in that folder is someone's file: it goes only after a second question.
    const QString older = findExchangeFile(folder);
    if (!older.isEmpty()) {
        sound(kConfirmSignal);
        if (!showMessage(MessageKind::CautionQuestion,
                         tr("%1 in\n%2\nwill be replaced. Proceed?")
                             .arg(QFileInfo(older).fileName(), QDir::toNativeSeparators(folder)),
                         DefaultAnswer::No))
            return;
    }
    setRunning(true);
    // The ticked groups are passed as {protocols, patients}.
    const ExchangeOutcome outcome = exportExchange(main_, state_.folder, folder, {exportProtocols_->isTicked(), exportPatients_->isTicked()},
                                                   [this](int value) { showProgress(value); });
    if (outcome.ok)
        showMessage(MessageKind::InformationNotice, exportSucceeded());
    else
        fileFailure(ExchangeDirection::Export, outcome);
    // The bar and its spoken name are reset before the buttons return.
    progress_->setValue(0);
    progress_->setAccessibleName(tr("Progress"));
    setRunning(false);
    reloadLists();
}

void TKaFile::ImportClick()
{
    if (running_ || !import_->isEnabled()) return;
    const ImportMode mode = replaceMode_->isChecked() ? ImportMode::Replace : ImportMode::Add;
    sound(kWarningSignal);
    // Replacing cannot be undone: Enter keeps the database.
    if (!showMessage(MessageKind::ImportantQuestion, importQuestion(mode), mode == ImportMode::Replace ? DefaultAnswer::No : DefaultAnswer::Yes))
        return;
    setRunning(true);
    const ExchangeOutcome outcome = importExchange(main_, state_.folder, importFolder_->folder(),
                                                   {importProtocols_->isTicked(), importPatients_->isTicked()}, mode,
                                                   [this](int value) { showProgress(value); });
    if (outcome.ok) {
        // Tells the record editor that its records changed under it.
        records_.recordsReplaced();
        // A caution is shown for each skipped group before the success notice; for example, when
        // only patients were skipped, there is one caution, then success.
        for (const auto& [skipped, group] : {std::pair{outcome.protocolsSkipped, DataGroup::Protocols},
                                             std::pair{outcome.patientsSkipped, DataGroup::Patients}}) {
            if (!skipped) continue;
            sound(kConfirmSignal);
            showMessage(MessageKind::CautionNotice, groupSkipped(group));
        }
        showMessage(MessageKind::InformationNotice, importSucceeded(mode));
    } else {
        fileFailure(ExchangeDirection::Import, outcome);
    }
    progress_->setValue(0);
    progress_->setAccessibleName(tr("Progress"));
    setRunning(false);
    reloadLists();
}

void TKaFile::ExportCsvClick()
{
    if (running_) return;
    // Asked each time, starting where the last export went: nothing is written where the
    // practitioner did not point.
    QString start = state_.lastCsvExportFolder;
    // The start folder falls back from the last CSV folder to Documents, then to the home folder,
    // whichever exists first.
    if (!QFileInfo(start).isDir()) start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(start).isDir()) start = QDir::homePath();
    const QString folder = chooseFolder(this, tr("Export CSV to the folder"), start);
    // A cancelled folder choice writes nothing.
    if (folder.isEmpty()) return;
    const QDir target(folder);
    // Either file existing triggers one question, defaulting to No.
    if (QFileInfo::exists(target.filePath(kPatientsCsvFile)) || QFileInfo::exists(target.filePath(kMeasurementsCsvFile))) {
        sound(kConfirmSignal);
        if (!showMessage(MessageKind::CautionQuestion,
                         tr("%1 and %2 in\n%3\nwill be replaced. Proceed?")
                             .arg(kPatientsCsvFile, kMeasurementsCsvFile, QDir::toNativeSeparators(folder)),
                         DefaultAnswer::No))
            return;
    }
    CsvExportOptions options;
    options.analysis = csvAnalysis_->isChecked();
    options.compensationFactors = state_.tables.compensationFactors();
    setRunning(true);
    const CsvExportOutcome outcome = exportCsv(main_, folder, options, [this](qint64 done, qint64 total) {
        // Counts are scaled to the bar, multiplying before dividing in 64 bits; for example, 3 of
        // 12 gives a quarter of kExchangeProgressEnd. A total of 0 shows the bar full.
        showProgress(total > 0 ? int(kExchangeProgressEnd * done / total) : kExchangeProgressEnd);
    });
    if (outcome.error.isEmpty()) {
        progress_->setValue(kExchangeProgressEnd);
        // The folder is remembered only after a successful export.
        state_.lastCsvExportFolder = folder;
        showMessage(MessageKind::InformationNotice,
                    tr("CSV export successful!! %1 patients and %2 measurements were written to %3 and %4 in\n%5")
                        .arg(outcome.patients)
                        .arg(outcome.measurements)
                        .arg(kPatientsCsvFile, kMeasurementsCsvFile, QDir::toNativeSeparators(folder)));
    } else {
        sound(kWarningSignal);
        showMessage(MessageKind::CautionNotice,
                    tr("CSV export error!! %1 Please try again after resolving the problem.").arg(outcome.error));
    }
    progress_->setValue(0);
    progress_->setAccessibleName(tr("Progress"));
    setRunning(false);
    reloadLists();
}

QString TKaFile::identifierSystem()
{
    // An error is shown here and an empty system returned; callers stop on empty without a further
    // message.
    const IdentifierSystemChoice choice = readPatientIdentifierSystem(state_.folder);
    if (choice.error.isEmpty()) return choice.system;
    sound(kWarningSignal);
    showMessage(MessageKind::CautionNotice, choice.error);
    return {};
}

void TKaFile::ExportFhirClick()
{
    if (running_) return;
    QFileDialog dialog(this, QStringLiteral("Export FHIR"), exportFolder_->folder(), QStringLiteral("FHIR files (*.json)"));
    // Qt's own overwrite prompt is turned off; the question below asks instead, with the warning
    // sound.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("json"));
    dialog.selectFile(QStringLiteral("tork-fhir.json"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    if (QFileInfo::exists(path)) {
        sound(kConfirmSignal);
        if (!showMessage(MessageKind::CautionQuestion, QStringLiteral("%1 will be replaced. Proceed?").arg(QDir::toNativeSeparators(path))))
            return;
    }
    FhirExportOptions options;
    options.identifierSystem = identifierSystem();
    // Stops before writing if no identifier system could be read; the overwrite question has
    // already been answered.
    if (options.identifierSystem.isEmpty()) return;
    options.compensationFactors = state_.tables.compensationFactors();
    // Created only if the operator asks for PDFs. The lambda keeps a reference to it, which holds
    // because exportFhir returns before this scope ends.
    std::optional<AnalysisReportPdf> reports;
    if (showMessage(MessageKind::InformationQuestion, QStringLiteral("Add the printed analysis report of each measurement as a PDF? "
                                                                     "This takes about a second per measurement."))) {
        reports.emplace(state_, main_, state_.settings.text(SettingLine::PrintOptions));
        options.report = [&reports](const AnalysisRecord& record, const AnalysisResult& result, const QString& address) {
            return reports->pdf(record, result, address);
        };
    }
    setRunning(true);
    const FhirExportOutcome outcome = exportFhir(main_, path, options, [this](qint64 done, qint64 total) {
        showProgress(total > 0 ? int(kExchangeProgressEnd * done / total) : kExchangeProgressEnd);
    });
    if (outcome.error.isEmpty()) {
        progress_->setValue(kExchangeProgressEnd);
        QString text = tr("FHIR export successful!! %1 patients and %2 measurements%3 were written to %4.")
                           .arg(outcome.patients)
                           .arg(outcome.observations)
                           .arg(reports ? QStringLiteral(" with %1 reports").arg(outcome.reports) : QString(), QDir::toNativeSeparators(path));
        if (outcome.leftOut > 0) text += tr(" %1 unfinished measurements were left out.").arg(outcome.leftOut);
        showMessage(MessageKind::ImportantNotice, text);
    } else {
        sound(kWarningSignal);
        showMessage(MessageKind::CautionNotice,
                    tr("FHIR export error!! %1 Please try again after resolving the problem.").arg(outcome.error));
    }
    progress_->setValue(0);
    setRunning(false);
    reloadLists();
}

void TKaFile::ImportFhirClick()
{
    if (running_) return;
    QFileDialog dialog(this, QStringLiteral("Import FHIR"), importFolder_->folder(), QStringLiteral("FHIR files (*.json);;All files (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    const QString system = identifierSystem();
    if (system.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        sound(kWarningSignal);
        showMessage(MessageKind::CautionNotice, QStringLiteral("FHIR import error!! %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    const QByteArray json = file.readAll();
    // First what the file would change, for the operator to confirm; then the same, written.
    FhirImportOutcome outcome = importFhirPatients(main_, json, system, true);
    if (outcome.ok()) {
        QStringList lines = describeFhirImport(outcome, true);
        constexpr int kMostLinesShown = 12;
        // Long lists keep their first 12 lines and the last one; for example, 20 lines lose 7 from
        // index 12. Thirteen or fewer stay whole.
        if (lines.size() > kMostLinesShown + 1) lines.remove(kMostLinesShown, lines.size() - kMostLinesShown - 1);
        sound(kWarningSignal);
        if (!showMessage(MessageKind::ImportantQuestion, lines.join(u'\n') + tr("\nProceed?"))) return;
        // The tabs and buttons are locked only around the writing pass.
        setRunning(true);
        outcome = importFhirPatients(main_, json, system, false);
        setRunning(false);
    }
    // outcome is either the failed check pass, which wrote nothing, or the writing pass.
    if (outcome.ok()) {
        records_.recordsReplaced();
        showMessage(MessageKind::ImportantNotice, tr("FHIR import successful!! %1 patients added, %2 updated.")
                                                      .arg(outcome.count(FhirPatientChange::Kind::Add))
                                                      .arg(outcome.count(FhirPatientChange::Kind::Update)));
    } else {
        sound(kWarningSignal);
        showMessage(MessageKind::CautionNotice, tr("FHIR import error!! %1 was not imported; nothing changed:\n%2")
                                                    .arg(QDir::toNativeSeparators(path), outcome.errors.join(u'\n')));
    }
    // Runs after success or failure, but not after a cancel at the question.
    reloadLists();
}

void TKaFile::ExitClick() { reject(); }

void TKaFile::reject()
{
    // Escape and Exit both end here; while work runs they are ignored.
    if (running_) return;   // the work ends by itself; Exit is enabled again then
    QDialog::reject();
}

void TKaFile::closeEvent(QCloseEvent* event)
{
    // A window close is refused in the same way while work runs.
    if (running_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace tork
