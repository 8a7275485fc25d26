// TKaFile under its own event loop, driven by clicks and typing: the groups with their counts
// and rows, the folders, the buttons' rules, the questions and messages, export, replace
// import, a failing import, CSV files, and the window opened from the main window.

#include "ui/exchange/tkafile.h"
#include "ui/keyboard.h"

#include "core/exchange/csvexport.h"
#include "support/exchangedata.h"
#include "support/scriptedmessages.h"
#include "ui/app/mainwindow.h"
#include "ui/exchange/exchangepanels.h"
#include "ui/widgets/filechoice.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <deque>
#include <memory>

// This PrintTo overload makes gtest print QString values in failure messages as quoted text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

using namespace tork;
using namespace tork::test;

namespace {

using Step = std::function<void()>;

// Plays STEPS one after another from the window's event loop, each once the events of the one
// before have been handled; a window still open after the last step is closed as a failure.
// Returns the steps not yet played.
std::shared_ptr<std::deque<Step>> schedule(QDialog& window, std::vector<Step> steps)
{
    // The steps are copied into a shared deque, so the player and the caller of schedule see the
    // same remaining steps.
    auto queue = std::make_shared<std::deque<Step>>(steps.begin(), steps.end());
    auto next = std::make_shared<Step>();
    // Only the pending timer holds the player, so it goes with the last step (no cycle).
    *next = [&window, queue, player = std::weak_ptr<Step>(next)] {
        // A window already closed, e.g. by an Exit in the last step, stops the chain quietly. Any
        // steps left stay in the queue for run to report.
        if (!window.isVisible()) return;
        // An open window with no steps left would block exec() forever, so the test fails and
        // done(Rejected) ends the loop.
        if (queue->empty()) {
            ADD_FAILURE() << "the window is still open after the last step";
            window.done(QDialog::Rejected);
            return;
        }
        // The step is taken off the queue before it runs, so a step that ends the window is not
        // counted as still pending.
        const Step step = queue->front();
        queue->pop_front();
        step();
        // The next turn is queued with the window as context, so no further turn fires if the
        // window object is destroyed.
        if (const auto self = player.lock()) QTimer::singleShot(0, &window, [self] { (*self)(); });
    };
    // The first step runs on the first turn of the event loop, which is normally the one exec()
    // starts after showing the window.
    QTimer::singleShot(0, &window, [next] { (*next)(); });
    return queue;
}

// Runs the window modally while the steps are played; every step must have been played.
void run(QDialog& window, std::vector<Step> steps)
{
    const auto left = schedule(window, std::move(steps));
    // exec() returns only once a step, or the player's failure branch, has ended the window.
    window.exec();
    EXPECT_TRUE(left->empty()) << left->size() << " steps were not played: the window closed before";
}

void click(QAction* action)
{
    // The action's button is found through the QToolBar it belongs to. An action with no toolbar
    // button is reported as a failure instead of being triggered directly.
    auto* bar = qobject_cast<QToolBar*>(action->parent());
    QWidget* button = bar ? bar->widgetForAction(action) : nullptr;
    if (!button) {
        ADD_FAILURE() << "no button for " << action->text().toStdString();
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

// The click lands 8 pixels in from the left at half the height, where the check indicator sits; a
// box 20 pixels high is clicked at (8, 10).
void tick(QAbstractButton* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

void typeFolder(FolderChooser* chooser, const QString& folder)
{
    QLineEdit* edit = chooser->pathEdit();
    edit->setFocus();
    // Ctrl+A selects the text already in the field, so the typed folder replaces it. Return then
    // commits the folder to the chooser.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, folder);
    QTest::keyClick(edit, Qt::Key_Return);
}

void showTab(QTabWidget* tabs, int index) { QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center()); }

QStringList listed(DataGroupPanel* panel)
{
    QStringList rows;
    // simplified() collapses the spacing inside a row, so rows compare as e.g. "A1 Anna".
    for (int row = 0; row < panel->model()->rowCount(); ++row) rows << panel->model()->index(row).data().toString().simplified();
    return rows;
}

// This fixture is set up like the FHIR one, minus the modal driver: tests here are driven by run
// and schedule instead.
class ExchangeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        installMainDatabase(program);
        ASSERT_EQ(database.open(program.file(kMainDatabaseFile), OpenMode::Shared), QString());
        db = database.db();
        fillSampleData(db);
    }

    std::unique_ptr<TKaFile> makeWindow()
    {
        return std::make_unique<TKaFile>(state, RecordEditor(db, nullptr), [this](int signal) { sounds << signal; });
    }

    // This is the path where an export writes the exchange file and where the import looks for it.
    QString targetFile() const { return QDir(target.path()).filePath(kExchangeFile); }

    TempProgramFolder program;
    Database database;
    QSqlDatabase db;
    ProgramState state{program.folder()};
    ScriptedMessages messages;
    QList<int> sounds;
    QTemporaryDir target;
};

}  // namespace

TEST_F(ExchangeWindow, ExportsTheTickedGroupIntoTheTypedFolder)
{
    auto window = makeWindow();
    TKaFile& w = *window;
    run(w, {
        [&] {
            EXPECT_EQ(w.windowTitle(), "File Import and Export");
            EXPECT_EQ(w.tabs()->currentIndex(), 0);
            EXPECT_EQ(w.statusText(), "This function will export data in the T.O.R.K. directory into the designated directory. ");
            EXPECT_FALSE(w.exportButton()->isEnabled());
            EXPECT_FALSE(w.importButton()->isEnabled());
            // The export folder starts at "/" and the Export button is off until a group is
            // ticked.
            EXPECT_EQ(w.exportFolder()->folder(), "/");
            tick(w.exportPanel(DataGroup::Patients)->box());
        },
        [&] {
            EXPECT_TRUE(w.exportButton()->isEnabled());
            // A ticked group shows its count in brackets, padded to six places. A group that is
            // not ticked shows an empty count.
            EXPECT_EQ(w.exportPanel(DataGroup::Patients)->countText(), "[     3]");
            EXPECT_EQ(listed(w.exportPanel(DataGroup::Patients)), (QStringList{"A1 Anna", "B2 Bert", QString::fromUtf8("Cé3 Zoë Ünal")}));
            EXPECT_EQ(w.exportPanel(DataGroup::Protocols)->countText(), "");
            typeFolder(w.exportFolder(), target.path());
        },
        [&] {
            EXPECT_EQ(w.exportFolder()->folder(), target.path());
            // Yes answers the question about drive space; the success notice that follows needs no
            // answer.
            messages.planAnswers({true});
            click(w.exportButton());
        },
        [&] {
            ASSERT_EQ(messages.shown().size(), 2);
            EXPECT_EQ(messages.shown()[0].kind, 3);
            EXPECT_EQ(messages.shown()[0].text, "Please confirm target drive space sufficiency, and select \"Yes\" to start Export.");
            EXPECT_EQ(messages.shown()[1].kind, MessageKind::InformationNotice);
            EXPECT_EQ(messages.shown()[1].text, "Data export successful!!");
            // A successful export plays a single sound, number 1.
            EXPECT_EQ(sounds, QList<int>{1});
            EXPECT_EQ(w.progressBar()->value(), 0);
            // After the export the bar is back at 0 with a maximum of 2000.
            EXPECT_EQ(w.progressBar()->maximum(), 2000);
            EXPECT_TRUE(w.exitButton()->isEnabled());
            EXPECT_EQ(w.exportPanel(DataGroup::Patients)->countText(), "[     3]");
            click(w.exitButton());
        },
    });

    Database file;
    ASSERT_EQ(file.open(targetFile(), OpenMode::ReadOnly), QString());
    QSqlDatabase x = file.db();
    // The exchange file holds the sample data's 3 and 4 rows in these tables, and KAPRO none.
    EXPECT_EQ(countRows(x, "SELECT COUNT(*) FROM KACUST"), 3);
    EXPECT_EQ(countRows(x, "SELECT COUNT(*) FROM KADATA"), 4);
    EXPECT_EQ(countRows(x, "SELECT COUNT(*) FROM KAPRO"), 0);
}

// An export cannot be stopped half way: Escape and the title-bar close while it runs do what the
// disabled Exit does then, nothing; the export ends whole and the window stays until Exit.
TEST_F(ExchangeWindow, EscapeOrCloseDuringAnExportLeaveTheWindowOpenAndTheExportWhole)
{
    auto window = makeWindow();
    TKaFile& w = *window;
    bool tried = false;
    // Each flag starts at the opposite of what is expected, so a timer that never fired also fails
    // the checks.
    bool exitEnabledMeanwhile = true;
    bool openMeanwhile = false;
    run(w, {
        [&] {
            tick(w.exportPanel(DataGroup::Patients)->box());
            typeFolder(w.exportFolder(), target.path());
        },
        [&] {
            messages.planAnswers({true});
            // The first turn of the event loop after Export is pressed comes while the export runs.
            QTimer::singleShot(0, &w, [&] {
                tried = true;
                exitEnabledMeanwhile = w.exitButton()->isEnabled();
                QTest::keyClick(&w, Qt::Key_Escape);
                w.close();
                // Visibility is read straight after close() to see that the close was refused
                // while the export was running.
                openMeanwhile = w.isVisible();
            });
            click(w.exportButton());
        },
        [&] {
            EXPECT_TRUE(tried);
            EXPECT_FALSE(exitEnabledMeanwhile) << "the export was not running";
            EXPECT_TRUE(openMeanwhile);
            ASSERT_EQ(messages.shown().size(), 2);
            EXPECT_EQ(messages.shown()[1].text, "Data export successful!!");
            click(w.exitButton());
        },
    });
    Database file;
    ASSERT_EQ(file.open(targetFile(), OpenMode::ReadOnly), QString());
    QSqlDatabase x = file.db();
    EXPECT_EQ(countRows(x, "SELECT COUNT(*) FROM KACUST"), 3);
}

TEST_F(ExchangeWindow, ExportReplacesAnEarlierExchangeFileOnlyAfterASecondYes)
{
    {
        QFile older(targetFile());
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        // The file written under the exchange name has known text, so after a No it can be
        // compared byte for byte.
        older.write("an earlier export\n");
    }
    const QString replaceQuestion = "KaTran.mdb in\n" + target.path() + "\nwill be replaced. Proceed?";
    auto window = makeWindow();
    TKaFile& w = *window;
    run(w, {
        [&] {
            tick(w.exportPanel(DataGroup::Patients)->box());
            typeFolder(w.exportFolder(), target.path());
        },
        [&] {
            // The first Yes confirms the export and the No declines the replacement, so nothing
            // may be written.
            messages.planAnswers({true, false});
            click(w.exportButton());
        },
        [&] {
            // No: the earlier file stays as it was and nothing else is shown.
            ASSERT_EQ(messages.shown().size(), 2);
            EXPECT_EQ(messages.shown()[1].kind, MessageKind::CautionQuestion);
            EXPECT_EQ(messages.shown()[1].text, replaceQuestion);
            EXPECT_EQ(messages.shown()[1].defaultAnswer, DefaultAnswer::No);
            QFile older(targetFile());
            ASSERT_TRUE(older.open(QIODevice::ReadOnly));
            EXPECT_EQ(older.readAll(), "an earlier export\n");
            // Besides the earlier file being unchanged, no other file is left in the folder.
            EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList{kExchangeFile});
            messages.clear();
            // Both questions are answered Yes this time, so the export replaces the earlier file.
            messages.planAnswers({true, true});
            click(w.exportButton());
        },
        [&] {
            // The three messages are the drive-space question, the replace question and the
            // success notice.
            ASSERT_EQ(messages.shown().size(), 3);
            EXPECT_EQ(messages.shown()[1].text, replaceQuestion);
            EXPECT_EQ(messages.shown()[2].kind, MessageKind::InformationNotice);
            EXPECT_EQ(messages.shown()[2].text, "Data export successful!!");
            click(w.exitButton());
        },
    });

    Database file;
    ASSERT_EQ(file.open(targetFile(), OpenMode::ReadOnly), QString());
    QSqlDatabase x = file.db();
    EXPECT_EQ(countRows(x, "SELECT COUNT(*) FROM KACUST"), 3);
}

TEST_F(ExchangeWindow, ImportWaitsForAFolderWithTheFileAndReplacesOnlyAfterYes)
{
    // The exchange file is written before X9 is added, so an import that replaces the database
    // must drop X9 again.
    ASSERT_TRUE(exportExchange(db, program.folder(), target.path(), {true, true}).ok);
    PatientRecord extra = samplePatient("X9", "Extra");
    ASSERT_EQ(appendPatient(db, extra), QString());
    // This empty folder shows that the import stays off until a folder actually holds the file.
    QTemporaryDir empty;

    auto window = makeWindow();
    TKaFile& w = *window;
    run(w, {
        [&] { showTab(w.tabs(), 1); },
        [&] {
            EXPECT_EQ(w.statusText(), "This function will import data from the designated directory into the T.O.R.K. directory.");
            EXPECT_FALSE(w.exportButton()->isEnabled());
            tick(w.importPanel(DataGroup::Protocols)->box());
            tick(w.importPanel(DataGroup::Patients)->box());
            typeFolder(w.importFolder(), empty.path());
        },
        [&] {
            // With no file in the folder nothing is listed, the Import button stays off and the
            // counts are empty.
            EXPECT_EQ(w.importFiles()->count(), 0);
            EXPECT_FALSE(w.importButton()->isEnabled());
            EXPECT_EQ(w.importPanel(DataGroup::Patients)->countText(), "");
            typeFolder(w.importFolder(), target.path());
        },
        [&] {
            ASSERT_EQ(w.importFiles()->count(), 1);
            EXPECT_EQ(w.importFiles()->item(0)->text(), "KaTran.mdb");
            EXPECT_TRUE(w.importButton()->isEnabled());
            EXPECT_EQ(w.importPanel(DataGroup::Protocols)->countText(), "[     2]");
            EXPECT_EQ(w.importPanel(DataGroup::Patients)->countText(), "[     3]");
            EXPECT_EQ(listed(w.importPanel(DataGroup::Protocols)), (QStringList{"P1 First", "P2 Second"}));
            // Replace mode is chosen and the first confirmation is answered No.
            tick(w.replaceMode());
            messages.planAnswers({false});
            click(w.importButton());
        },
        [&] {
            // 4 is the 3 sample patients plus X9, so the No changed nothing.
            EXPECT_EQ(patientCount(db), 4);   // answered NO: nothing happened
            messages.planAnswers({true});
            click(w.importButton());
        },
        [&] {
            // One replace question per press, then the success notice.
            ASSERT_EQ(messages.shown().size(), 3);
            for (int i : {0, 1}) {
                EXPECT_EQ(messages.shown()[i].kind, 3);
                EXPECT_EQ(messages.shown()[i].text,
                          "Existing database will be replaced by the imported data and cannot be recovered! Please confirm!");
                // Enter keeps the database.
                EXPECT_EQ(messages.shown()[i].defaultAnswer, DefaultAnswer::No);
            }
            EXPECT_EQ(messages.shown()[2].kind, MessageKind::InformationNotice);
            EXPECT_EQ(messages.shown()[2].text, "Database successfully replaced with imported data!");
            // Each replace question played a sound 2; the success notice added none.
            EXPECT_EQ(sounds, (QList<int>{2, 2}));
            EXPECT_EQ(w.progressBar()->value(), 0);
            click(w.exitButton());
        },
    });
    // The database now equals the exported file: 3 patients, X9 gone, and the 4 measurements.
    EXPECT_EQ(patientCount(db), 3);
    EXPECT_FALSE(findPatient(db, "X9").found());
    EXPECT_EQ(measurementCount(db), 4);
}

TEST_F(ExchangeWindow, AFailingImportIsReportedAndChangesNothing)
{
    {
        QFile f(targetFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 4096 'x' bytes under the exchange name make a file that is listed but cannot be read as
        // a database.
        f.write(QByteArray(4096, 'x'));
    }
    const QStringList before = databaseContent(db);
    auto window = makeWindow();
    TKaFile& w = *window;
    run(w, {
        [&] { showTab(w.tabs(), 1); },
        [&] {
            typeFolder(w.importFolder(), target.path());
            tick(w.importPanel(DataGroup::Patients)->box());
        },
        [&] {
            EXPECT_EQ(w.importPanel(DataGroup::Patients)->countText(), "");   // nothing readable to list
            messages.planAnswers({true});
            click(w.importButton());
        },
        [&] {
            ASSERT_EQ(messages.shown().size(), 2);
            // Replace mode was not ticked, so the question offers adding the data to the existing
            // database.
            EXPECT_EQ(messages.shown()[0].text, "Imported data will be added to the existing database. Proceed?");
            EXPECT_EQ(messages.shown()[1].kind, 5);
            EXPECT_TRUE(messages.shown()[1].text.startsWith("Data import error!! ")) << qPrintable(messages.shown()[1].text);
            EXPECT_TRUE(messages.shown()[1].text.endsWith("Please try again after resolving the problem."));
            // Two sounds numbered 2 were played by the time the error was shown.
            EXPECT_EQ(sounds, (QList<int>{2, 2}));
            EXPECT_TRUE(w.exitButton()->isEnabled());
            click(w.exitButton());
        },
    });
    // A failed import must leave the database identical to the snapshot.
    EXPECT_EQ(databaseContent(db), before);
}

// Export CSV asks for its folder each time (first in the documents folder, then where the last
// export went), writes nothing when the question is declined, and replaces files only after a
// question whose Enter keeps them.
TEST_F(ExchangeWindow, WritesTheCsvFilesIntoTheFolderItAsksForAndAsksBeforeReplacingThem)
{
    QStringList startedIn;
    // The first answer is an empty string, which declines the folder question; the next three
    // answers give the target folder.
    std::deque<QString> answers{QString(), target.path(), target.path(), target.path()};
    const FolderQuestion previous = setFolderQuestion([&](QWidget*, const QString& title, const QString& start) {
        EXPECT_EQ(title, "Export CSV to the folder");
        startedIn << start;
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    });
    auto window = makeWindow();
    TKaFile& w = *window;
    const QString written = "CSV export successful!! 3 patients and 4 measurements were written to patients.csv "
                            "and measurements.csv in\n" + target.path();
    run(w, {
        [&] {
            // With the analysis choice ticked, the measurements file's header ends with the
            // ",Autonomic state" column checked below.
            tick(w.csvAnalysis());
            click(w.exportCsvButton());   // declined: nothing written anywhere
        },
        [&] {
            EXPECT_TRUE(messages.shown().isEmpty());
            EXPECT_FALSE(QFileInfo::exists(QDir(target.path()).filePath(kPatientsCsvFile)));
            click(w.exportCsvButton());
        },
        [&] {
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_EQ(messages.shown()[0].kind, MessageKind::InformationNotice);
            EXPECT_EQ(messages.shown()[0].text, written);
            QFile csv(QDir(target.path()).filePath(kMeasurementsCsvFile));
            ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
            EXPECT_TRUE(csv.readLine().trimmed().endsWith(",Autonomic state"));
            messages.clear();
            messages.planAnswers({false});
            // An existing patients.csv makes the next export ask before replacing. The answer No
            // must keep "kept\n" as it is.
            QFile patients(QDir(target.path()).filePath(kPatientsCsvFile));
            ASSERT_TRUE(patients.open(QIODevice::WriteOnly));
            patients.write("kept\n");
            patients.close();
            click(w.exportCsvButton());
        },
        [&] {
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_EQ(messages.shown()[0].kind, MessageKind::CautionQuestion);
            EXPECT_EQ(messages.shown()[0].text, "patients.csv and measurements.csv in\n" + target.path() + "\nwill be replaced. Proceed?");
            EXPECT_EQ(messages.shown()[0].defaultAnswer, DefaultAnswer::No);
            QFile patients(QDir(target.path()).filePath(kPatientsCsvFile));
            ASSERT_TRUE(patients.open(QIODevice::ReadOnly));
            EXPECT_EQ(patients.readAll(), "kept\n");
            messages.clear();
            messages.planAnswers({true});
            click(w.exportCsvButton());
        },
        [&] {
            ASSERT_EQ(messages.shown().size(), 2);
            EXPECT_EQ(messages.shown()[1].text, written);
            click(w.exitButton());
        },
    });
    setFolderQuestion(previous);
    // One folder question is asked per press: four presses, four start folders.
    ASSERT_EQ(startedIn.size(), 4);
    // The user's documents folder, or the home folder of a user without one; never "/" or the working folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(startedIn[0], QFileInfo(documents).isDir() ? documents : QDir::homePath());
    // The declined first question left no last folder, so the second starts in the same place as
    // the first.
    EXPECT_EQ(startedIn[1], startedIn[0]);
    EXPECT_EQ(startedIn[2], target.path());
    EXPECT_EQ(startedIn[3], target.path());
    QFile patients(QDir(target.path()).filePath(kPatientsCsvFile));
    ASSERT_TRUE(patients.open(QIODevice::ReadOnly));
    // After the Yes, patients.csv was rewritten.
    EXPECT_NE(patients.readAll(), "kept\n");
}

TEST_F(ExchangeWindow, OpensFromTheMainWindowsButtonAndMenuEntry)
{
    MainWindowHooks hooks;
    hooks.playSound = [this](int signal) { sounds << signal; };
    TKaForm main(state, hooks);
    // The toolbar is enabled only with the program on-line, so that the Import/Export button can
    // be clicked.
    state.online = true;
    main.setToolBarEnabled(true);
    QStringList opened;
    // The factory builds a new TKaFile under the given parent each time it is opened. Its single
    // scheduled step records the title, checks the window is modal and closes it with Exit.
    main.setFunctionWindow(Function::ImportExport, [&](QWidget* parent) -> QDialog* {
        auto* window = new TKaFile(state, RecordEditor(db, nullptr), {}, parent);
        schedule(*window, {[&opened, window] {
            opened << window->windowTitle();
            EXPECT_TRUE(window->isModal());
            click(window->exitButton());
        }});
        return window;
    });
    main.show();
    QEventLoop loop;
    // Both opens happen from one timer turn. Each modal exec() runs its own scheduled step and
    // returns before the next line, and then the local loop is quit.
    QTimer::singleShot(0, &main, [&] {
        QTest::mouseClick(main.toolButton(Function::ImportExport), Qt::LeftButton);
        main.menuAction("Import/Export")->trigger();
        loop.quit();
    });
    loop.exec();
    // One title for the tool button and one for the menu entry shows that both paths opened the
    // window.
    EXPECT_EQ(opened, (QStringList{"File Import and Export", "File Import and Export"}));
    // The toolbar is enabled again after the function window closes, and no message was shown.
    EXPECT_TRUE(main.isToolBarEnabled());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ExchangeWindow, EveryControlIsNamedAndTheTabsAnswerTheirKeys)
{
    auto window = makeWindow();
    TKaFile& w = *window;
    // Every control must carry a usable accessible name even before the window is shown.
    EXPECT_EQ(unusableNames(w), QStringList());
    run(w, {[&] {
        press(w, Qt::Key_M, Qt::AltModifier);   // "I&mport"
        EXPECT_EQ(w.findChild<QTabWidget*>()->currentIndex(), 1);
        press(w, Qt::Key_P, Qt::AltModifier);   // "Ex&port"
        EXPECT_EQ(w.findChild<QTabWidget*>()->currentIndex(), 0);
        // Escape closes the window, which ends the run, and the window is no longer visible
        // afterwards.
        press(w, Qt::Key_Escape);
    }});
    EXPECT_FALSE(w.isVisible());
}
