// "Export FHIR…" and "Import FHIR…" of TKaFile under the window's own event loop: the file
// questions answered by typing into the file dialog, the questions and messages, the bundle
// written and the patients read.

#include "ui/exchange/tkafile.h"

#include "core/exchange/fhirsystems.h"
#include "ui/modaldriver.h"
#include "support/exchangedata.h"
#include "support/scriptedmessages.h"
#include "ui/exchange/exchangepanels.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace tork;
using namespace tork::test;

namespace {

// The fixture installs the main database into a temporary program folder, opens it shared and
// fills it with the sample data. It shares the program state, the scripted messages, the modal
// driver, the recorded sounds and a temporary target folder with every FHIR test.
class FhirButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        installMainDatabase(program);
        // open returns an error text, empty on success. ASSERT inside SetUp stops the test before
        // any window is built over a database that did not open.
        ASSERT_EQ(database.open(program.file(kMainDatabaseFile), OpenMode::Shared), QString());
        db = database.db();
        // The sample data supplies the 3 patients and 4 measurements that the export test counts,
        // and patient A1 named "Anna", which the import test renames.
        fillSampleData(db);
    }

    std::unique_ptr<TKaFile> makeWindow()
    {
        // No second editor argument is given (nullptr). The sound callback appends each signal
        // number to sounds, so a test can compare the whole sequence, e.g. {2} after a refused
        // file.
        return std::make_unique<TKaFile>(state, RecordEditor(db, nullptr), [this](int signal) { sounds << signal; });
    }

    // The next file dialog, which opens in the folder of CHOOSER, is answered with the file name
    // of PATH and its Open or Save button; the operator chooses PATH's folder in CHOOSER first.
    void answerFileDialog(FolderChooser* chooser, const QString& path)
    {
        // The folder part of PATH is typed into the chooser and committed with Return, so the file
        // dialog opens there and only needs the bare file name.
        typeInto(chooser->pathEdit(), QFileInfo(path).path());
        QTest::keyClick(chooser->pathEdit(), Qt::Key_Return);
        // Two driver steps for the same QFileDialog: the first types the name into its
        // fileNameEdit, the second presses the accept button on a later turn.
        driver.onNext("QFileDialog", {[path](QDialog& dialog) { typeInto(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), QFileInfo(path).fileName()); },
                                      [](QDialog& dialog) {
                                          auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
                                          ASSERT_NE(buttons, nullptr);
                                          // button() gives null for a role the box lacks, so an
                                          // open dialog is accepted with Open and a save dialog
                                          // falls through to Save.
                                          QPushButton* accept = buttons->button(QDialogButtonBox::Open);
                                          click(accept ? accept : buttons->button(QDialogButtonBox::Save));
                                      }});
    }

    // The JSON is written into the target folder, and the returned path is what the import tests
    // hand to the file dialog.
    QString write(const QString& name, const QByteArray& json) { return writeTestFile(target.filePath(name), json); }

    TempProgramFolder program;
    Database database;
    QSqlDatabase db;
    // state is built from program.folder(), so program must be declared before it; members are
    // initialised in declaration order.
    ProgramState state{program.folder()};
    ScriptedMessages messages;
    ModalDriver driver;
    QList<int> sounds;
    // The target folder and everything written into it are removed when the fixture is destroyed
    // at the end of the test.
    QTemporaryDir target;
};

// The tab is switched by a mouse click at the centre of its tab rectangle, as an operator would
// do, not by setting the index.
void showTab(QTabWidget* tabs, int index) { QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center()); }

// The window's own tool buttons are pressed where they are; the window is the one in front.
void press(QAction* action)
{
    // A failing ASSERT here returns only from this helper, not from the test; the message names
    // the action that was disabled.
    ASSERT_TRUE(action->isEnabled()) << qPrintable(action->text());
    QTest::mouseClick(buttonOf(action), Qt::LeftButton);
}

QString accessibleName(QAction* action)
{
    // This is the name a screen reader announces for the action's tool button. Without an
    // accessible interface the result is empty.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(buttonOf(action));
    return button ? button->text(QAccessible::Name) : QString();
}

}  // namespace

TEST_F(FhirButtons, ExportWritesTheBundleWithReportsIntoTheChosenFile)
{
    const QString path = target.filePath("practice.json");
    auto window = makeWindow();
    TKaFile& w = *window;
    driver.onNext("tork::TKaFile", {
        [&](QDialog&) {
            EXPECT_EQ(accessibleName(w.exportFhirButton()), "Export FHIR");
            EXPECT_EQ(accessibleName(w.importFhirButton()), "Import FHIR");
            EXPECT_EQ(buttonOf(w.exportFhirButton())->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));  // F is the CSV analysis choice
            EXPECT_EQ(buttonOf(w.importFhirButton())->shortcut(), QKeySequence(Qt::ALT | Qt::Key_H));  // M is the Import tab
            // On the Export tab only Export FHIR is enabled. Import FHIR is enabled on the Import
            // tab, where Export FHIR is off.
            EXPECT_TRUE(w.exportFhirButton()->isEnabled());
            EXPECT_FALSE(w.importFhirButton()->isEnabled());
            // The file dialog answer and the message answers are queued before the press, because
            // the press opens the dialog and questions that block until answered.
            answerFileDialog(w.exportFolder(), path);
            // The single planned answer is Yes to the first question, so the reports are included.
            // The success notice after it needs no answer.
            messages.planAnswers({true});   // with the reports
            press(w.exportFhirButton());
        },
        [&](QDialog&) {
            // The two messages are the question and the notice. The notice counts the sample
            // data's 3 patients and 4 measurements, plus one report per measurement.
            ASSERT_EQ(messages.shown().size(), 2);
            EXPECT_EQ(messages.shown()[0].kind, MessageKind::InformationQuestion);
            EXPECT_EQ(messages.shown()[1].kind, MessageKind::ImportantNotice);
            EXPECT_EQ(messages.shown()[1].text,
                      QStringLiteral("FHIR export successful!! 3 patients and 4 measurements with 4 reports were written to %1.").arg(path));
            // After the export the progress bar is back at 0 and Exit is usable again.
            EXPECT_EQ(w.progressBar()->value(), 0);
            EXPECT_TRUE(w.exitButton()->isEnabled());
            press(w.exitButton());
        },
    });
    w.exec();
    EXPECT_TRUE(driver.allDone());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject bundle = QJsonDocument::fromJson(file.readAll()).object();
    QStringList types;
    // The resourceType of each bundle entry is collected, so the counts show one Patient per
    // patient and one Observation and one DiagnosticReport per measurement.
    for (const QJsonValue& entry : bundle["entry"].toArray()) types << entry["resource"]["resourceType"].toString();
    EXPECT_EQ(types.count("Patient"), 3);
    EXPECT_EQ(types.count("Observation"), 4);
    EXPECT_EQ(types.count("DiagnosticReport"), 4);
    // The second entry's first identifier must carry the default patient identifier system.
    EXPECT_EQ(bundle["entry"][1]["resource"]["identifier"][0]["system"].toString(), kDefaultPatientIdentifierSystem);
}

TEST_F(FhirButtons, ImportShowsWhatWouldChangeAndWritesOnlyAfterYes)
{
    // The bundle has two patients. The lower-case "a1" must match the existing A1 and only rename
    // it. N9 is new, with a gender and birth date but no name, hence the empty quoted name in the
    // summary.
    const QString path = write("clinic.json", QStringLiteral(R"({"resourceType":"Bundle","type":"collection","entry":[
        {"resource":{"resourceType":"Patient","identifier":[{"system":"%1","value":"a1"}],"name":[{"text":"Anna Neu"}]}},
        {"resource":{"resourceType":"Patient","identifier":[{"system":"%1","value":"N9"}],"gender":"female","birthDate":"1990-04-02"}}]})")
                                                  .arg(kDefaultPatientIdentifierSystem)
                                                  .toUtf8());
    const QStringList before = databaseContent(db);
    auto window = makeWindow();
    TKaFile& w = *window;
    driver.onNext("tork::TKaFile", {
        [&](QDialog&) { showTab(w.tabs(), 1); },
        [&](QDialog&) {
            EXPECT_FALSE(w.exportFhirButton()->isEnabled());
            answerFileDialog(w.importFolder(), path);
            messages.planAnswers({false});
            press(w.importFhirButton());
        },
        [&](QDialog&) {
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_EQ(messages.shown()[0].kind, MessageKind::ImportantQuestion);
            EXPECT_EQ(messages.shown()[0].text, "would update patient A1: Name: \"Anna\" -> \"Anna Neu\"\n"
                                                "would add patient N9 \"\"\n"
                                                "1 patients would be added, 1 would be updated, 0 unchanged; 0 other resources left aside.\n"
                                                "Proceed?");
            EXPECT_EQ(databaseContent(db), before);
            // The messages are cleared so the second press counts from zero. The file dialog is
            // answered again because every press asks for the file anew.
            messages.clear();
            answerFileDialog(w.importFolder(), path);
            messages.planAnswers({true});
            press(w.importFhirButton());
        },
        [&](QDialog&) {
            // The two messages are the same question, answered Yes this time, and the success
            // notice.
            ASSERT_EQ(messages.shown().size(), 2);
            EXPECT_EQ(messages.shown()[1].kind, MessageKind::ImportantNotice);
            EXPECT_EQ(messages.shown()[1].text, "FHIR import successful!! 1 patients added, 1 updated.");
            press(w.exitButton());
        },
    });
    w.exec();
    EXPECT_TRUE(driver.allDone());
    EXPECT_EQ(findPatient(db, "A1")->name, "Anna Neu");
    const Lookup<PatientRecord> added = findPatient(db, "N9");
    ASSERT_TRUE(added.found());
    // The bundle's "female" is stored as male == false.
    EXPECT_FALSE(added->male);
    // The 3 sample patients plus the added N9 make 4; A1 was updated, not duplicated.
    EXPECT_EQ(patientCount(db), 4);
}

TEST_F(FhirButtons, ABadFileIsRefusedWithWhereItIsWrong)
{
    // The file is a single Patient rather than a Bundle, and its gender "M" is not a FHIR code.
    // The error names the resource as Patient/x and the field.
    const QString path = write("bad.json", QStringLiteral(R"({"resourceType":"Patient","id":"x","identifier":[{"system":"%1","value":"Q1"}],"gender":"M"})")
                                               .arg(kDefaultPatientIdentifierSystem)
                                               .toUtf8());
    const QStringList before = databaseContent(db);
    auto window = makeWindow();
    TKaFile& w = *window;
    driver.onNext("tork::TKaFile", {
        [&](QDialog&) { showTab(w.tabs(), 1); },
        [&](QDialog&) {
            answerFileDialog(w.importFolder(), path);
            // No answers are planned, because the file is refused before any question would be
            // asked.
            press(w.importFhirButton());
        },
        [&](QDialog&) {
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_EQ(messages.shown()[0].kind, MessageKind::CautionNotice);
            EXPECT_EQ(messages.shown()[0].text, QStringLiteral("FHIR import error!! %1 was not imported; nothing changed:\n"
                                                               "Patient/x, gender: \"M\" is not one of male, female, other, unknown")
                                                    .arg(path));
            // The error plays exactly one sound, number 2.
            EXPECT_EQ(sounds, QList<int>{2});
            press(w.exitButton());
        },
    });
    w.exec();
    // On failure the list of windows the driver saw opened is printed, to show where the sequence
    // went astray.
    EXPECT_TRUE(driver.allDone()) << qPrintable(driver.opened().join(' '));
    // A refused file must leave every table exactly as it was before the window opened.
    EXPECT_EQ(databaseContent(db), before);
}
