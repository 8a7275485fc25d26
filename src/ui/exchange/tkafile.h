#pragma once
// TKaFile: "File Import and Export". Exports the user's protocols and the patients with their
// measurements into KaTran.mdb in a chosen folder, imports such a file (adding to or replacing
// the main tables), writes the patients and measurements as CSV files or as a FHIR bundle for a
// clinic records system, and reads patients from such a system's FHIR file.

#include "core/app/programstate.h"
#include "core/exchange/exchange.h"
#include "core/records/recordeditor.h"
#include "core/storage/connection.h"

#include <QDialog>
#include <QSqlDatabase>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QRadioButton;
class QTabWidget;

namespace tork {

class DataGroupPanel;
class FolderChooser;

class TKaFile : public QDialog {
    Q_OBJECT
public:
    // MAIN writes to the main database's standing connection and announces an import;
    // PLAY_SOUND plays a row of the tone table.
    TKaFile(ProgramState& state, RecordEditor main, std::function<void(int)> playSound, QWidget* parent = nullptr);
    ~TKaFile() override;

    QTabWidget* tabs() const { return tabs_; }
    QAction* exportButton() const { return export_; }
    QAction* importButton() const { return import_; }
    QAction* exportCsvButton() const { return exportCsv_; }
    QAction* exportFhirButton() const { return exportFhir_; }
    QAction* importFhirButton() const { return importFhir_; }
    QAction* exitButton() const { return exit_; }
    DataGroupPanel* exportPanel(DataGroup group) const;
    DataGroupPanel* importPanel(DataGroup group) const;
    FolderChooser* exportFolder() const { return exportFolder_; }
    FolderChooser* importFolder() const { return importFolder_; }
    QListWidget* importFiles() const { return importFiles_; }
    QRadioButton* replaceMode() const { return replaceMode_; }
    QCheckBox* csvAnalysis() const { return csvAnalysis_; }
    QProgressBar* progressBar() const { return progress_; }
    QString statusText() const;

    // Handlers.
    void ExportClick();
    void ImportClick();
    void ExportCsvClick();
    void ExportFhirClick();
    void ImportFhirClick();
    void ExitClick();
    void TabChange();
    void ExportBoxClick();
    void ImportBoxClick();
    void ImportFolderChange();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void updateButtons();
    void showProgress(int value);
    // Disables everything but the view while work runs; the lists let go of the databases.
    void setRunning(bool running);
    void reloadLists();
    void fileFailure(ExchangeDirection direction, const ExchangeOutcome& outcome);
    void sound(int signal) const;
    // The practice's identifier system of patient numbers; empty (after saying why) when the
    // program folder names none that can be used.
    QString identifierSystem();

    ProgramState& state_;
    RecordEditor records_;
    QSqlDatabase main_;
    std::function<void(int)> playSound_;
    Database source_;   // the chosen folder's KaTran.mdb, read only, for its lists
    bool running_ = false;

    QTabWidget* tabs_;
    QAction* export_;
    QAction* import_;
    QAction* exportCsv_;
    QAction* exportFhir_;
    QAction* importFhir_;
    QAction* exit_;
    DataGroupPanel* exportProtocols_;
    DataGroupPanel* exportPatients_;
    DataGroupPanel* importProtocols_;
    DataGroupPanel* importPatients_;
    FolderChooser* exportFolder_;
    FolderChooser* importFolder_;
    QListWidget* importFiles_;
    QRadioButton* addMode_;
    QRadioButton* replaceMode_;
    QCheckBox* csvAnalysis_;
    QProgressBar* progress_;
    QLabel* status_;
};

}  // namespace tork
