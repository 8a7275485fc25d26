// TKaREdit: its modes, the unique number without regard to letter case, renumbering with the
// measurements in one transaction, the birth date check box and Enter, Exit discarding.

#include "recordsuifixture.h"
#include "ui/modaldriver.h"

#include "core/app/formats.h"
#include "core/records/recordedits.h"
#include "ui/records/tkaread.h"
#include "ui/records/tkaredit.h"
#include "ui/widgets/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace tork;
using namespace tork::test;

namespace {

// Extends the records window fixture with a helper that opens the patient editor in Edit mode on a
// patient already in the database.
class RecordsEditor : public RecordsWindowTest {
protected:
    // Builds an Edit-mode editor on the row that findPatient returns for the number, and hands
    // ownership to the caller; the tests pass only numbers they have added.
    std::unique_ptr<TKaREdit> editorOn(const QString& number)
    {
        return std::make_unique<TKaREdit>(PatientEditMode::Edit, RecordEditor(db, nullptr), state, findPatient(db, number).row());
    }
};

}  // namespace

TEST_F(RecordsEditor, TakenNumbersAreRefusedInAnyLetterCase)
{
    addPatient("A1", "Anna");
    addPatient("B2", "Bert");
    const struct {
        const char* patient;
        const char* typed;
        const char* holder;
    } cases[] = {{"B2", "A1", "Anna"}, {"B2", "a1", "Anna"}, {"A1", "a1", "Anna"}};
    for (const auto& c : cases) {
        // Cleared on each pass so the size check counts only this save's message.
        messages.clear();
        auto editor = editorOn(c.patient);
        editor->numberEdit()->setText(c.typed);
        editor->SaveClick();
        ASSERT_EQ(messages.shown().size(), 1) << c.typed;
        EXPECT_EQ(messages.shown()[0].kind, 5);
        EXPECT_EQ(messages.shown()[0].text, numberTakenMessage(c.holder));
        EXPECT_EQ(editor->numberEdit()->text(), c.patient);   // the old number is put back
        EXPECT_NE(editor->result(), QDialog::Accepted);
    }
    // No refused save renamed or removed either patient.
    EXPECT_TRUE(findPatient(db, "A1").found());
    EXPECT_TRUE(findPatient(db, "B2").found());

    // A new patient with a taken number keeps what was typed.
    messages.clear();
    // A new patient has no row, so std::nullopt is passed; the typed number has blanks and lower
    // case yet still matches B2.
    TKaREdit fresh(PatientEditMode::NewFromBrowser, RecordEditor(db, nullptr), state, std::nullopt);
    fresh.numberEdit()->setText(" b2 ");
    fresh.SaveClick();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, numberTakenMessage("Bert"));
    // Unlike the Edit case above, the refused text stays exactly as typed, blanks included.
    EXPECT_EQ(fresh.numberEdit()->text(), " b2 ");
    EXPECT_FALSE(fresh.patientAdded());
    // Still two patients, so the refused save inserted nothing.
    EXPECT_EQ(patientCount(db), 2);
}

TEST_F(RecordsEditor, NewNumberTakesTheMeasurementsAlong)
{
    addPatient("A1", "Anna");
    // A10 begins with A1, so its measurement must stay put if the renumbering matches numbers
    // whole.
    addPatient("A10", "Other");
    addMeasurement("A1", 45000);
    addMeasurement("A1", 45001);
    addMeasurement("A10", 45002);
    auto editor = editorOn("A1");
    EXPECT_EQ(editor->windowTitle(), "Edit Patient Record");
    editor->numberEdit()->setText("  Z9 ");
    editor->nameEdit()->setText(" Anna Berg ");
    editor->SaveClick();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    // The blanks around Z9 are trimmed before the number is stored and reported.
    EXPECT_EQ(editor->savedNumber(), "Z9");
    EXPECT_FALSE(findPatient(db, "A1").found());
    const auto moved = findPatient(db, "Z9");
    ASSERT_TRUE(moved.found());
    EXPECT_EQ(moved->name, "Anna Berg");
    EXPECT_EQ(measurementCount(db, "Z9"), 2);
    EXPECT_EQ(measurementCount(db, "A1"), 0);
    EXPECT_EQ(measurementCount(db, "A10"), 1);
}

TEST_F(RecordsEditor, AFailedRenumberingLeavesPatientAndMeasurementsAsTheyWere)
{
    addPatient("A1", "Anna");
    addMeasurement("A1", 45000);
    QSqlQuery trigger(db);
    // The SQLite trigger aborts any change of CustNo, so the renumbering step fails partway.
    ASSERT_TRUE(trigger.exec("CREATE TRIGGER refuse BEFORE UPDATE OF CustNo ON KADATA BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto editor = editorOn("A1");
    editor->numberEdit()->setText("B7");
    editor->nameEdit()->setText("Changed");
    editor->SaveClick();
    ASSERT_EQ(messages.shown().size(), 1);
    // The failure is reported with a different message kind than the taken-number refusal.
    EXPECT_EQ(messages.shown()[0].kind, 6);
    EXPECT_NE(editor->result(), QDialog::Accepted);
    const auto kept = findPatient(db, "A1");
    ASSERT_TRUE(kept.found());
    // The name change is undone along with the number, which shows the whole save runs in one
    // transaction.
    EXPECT_EQ(kept->name, "Anna");
    EXPECT_FALSE(findPatient(db, "B7").found());
    EXPECT_EQ(measurementCount(db, "A1"), 1);
}

TEST_F(RecordsEditor, EditingWithoutANewNumberLeavesNumberAndMeasurementsAlone)
{
    // The stored number keeps its trailing blank, while the field shows it trimmed.
    addPatient("A1 ", "Anna");   // a stored number with a blank, as an old database may have
    addMeasurement("A1 ", 45000);
    auto editor = editorOn("A1 ");
    EXPECT_EQ(editor->numberEdit()->text(), "A1");
    editor->telephoneEdit()->setText(" 0123 ");
    editor->memoEdit()->setPlainText("edited memo");
    editor->SaveClick();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    // The record is still found under the old number with its blank, so an unchanged trimmed
    // number is not written back.
    const auto stored = findPatient(db, "A1 ");
    ASSERT_TRUE(stored.found());
    // Blanks around the telephone number are trimmed on save.
    EXPECT_EQ(stored->telephone, "0123");
    EXPECT_EQ(stored->memo, "edited memo");
    EXPECT_EQ(measurementCount(db, "A1 "), 1);
}

TEST_F(RecordsEditor, ExitDiscardsEveryChange)
{
    PatientRecord p;
    p.number = "A1";
    p.name = "Anna";
    p.memo = "old memo";
    // appendPatient returns an empty string when it succeeds.
    ASSERT_EQ(appendPatient(db, p), QString());
    auto editor = editorOn("A1");
    editor->nameEdit()->setText("Other");
    editor->memoEdit()->setPlainText("new memo");
    // The planned answer true accepts the discard question.
    messages.planAnswers({true});   // "Discard the changes?"
    // runWith runs the editor and calls the lambda while it is open, which here triggers the Exit
    // tool action.
    runWith(*editor, {[&](QDialog& window) { click(toolAction(window, "Exit")); }});
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, "Discard the changes?");
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_FALSE(editor->patientAdded());
    const auto stored = findPatient(db, "A1");
    // The discard keeps both the new name and the new memo out of the database.
    EXPECT_EQ(stored->name, "Anna");
    EXPECT_EQ(stored->memo, "old memo");
}

TEST_F(RecordsEditor, NewPatientFieldsLimitsAndUnknownBirthDate)
{
    // The new form takes its gender from the shared state, so false preselects Female.
    state.patient.isMale = false;
    TKaREdit editor(PatientEditMode::NewFromSave, RecordEditor(db, nullptr), state, std::nullopt);
    EXPECT_EQ(editor.windowTitle(), "Add New Patient");
    EXPECT_EQ(editor.statusText(), "Number and gender are required.");
    EXPECT_TRUE(editor.femaleButton()->isChecked());
    EXPECT_FALSE(editor.birthDateKnown()->isChecked());
    EXPECT_FALSE(editor.birthDatePicker()->isEnabled());
    EXPECT_FALSE(editor.saveButton()->isEnabled());
    // A number of blanks alone still leaves Save disabled, so the required check looks at the
    // trimmed text.
    editor.numberEdit()->setText("   ");
    EXPECT_FALSE(editor.saveButton()->isEnabled());

    const struct {
        QLineEdit* field;
        int longest;
    } limits[] = {{editor.numberEdit(), 15}, {editor.nameEdit(), 20}, {editor.telephoneEdit(), 30}, {editor.addressEdit(), 50},
                  {editor.emailEdit(), 50},  {editor.mobileEdit(), 30}, {editor.faxEdit(), 30}};
    // Each line edit's maxLength must match the width listed for it in the table above.
    for (const auto& l : limits) EXPECT_EQ(l.field->maxLength(), l.longest);

    editor.numberEdit()->setText(" N1 ");
    EXPECT_TRUE(editor.saveButton()->isEnabled());
    editor.nameEdit()->setText("Nora");
    editor.addressEdit()->setText(" Street 1 ");
    editor.emailEdit()->setText("n@x.org");
    editor.mobileEdit()->setText("0170");
    editor.faxEdit()->setText("0171");
    editor.memoEdit()->setPlainText("first visit");
    editor.SaveClick();
    EXPECT_TRUE(editor.patientAdded());
    EXPECT_EQ(editor.savedNumber(), "N1");
    const auto stored = findPatient(db, "N1");
    ASSERT_TRUE(stored.found());
    EXPECT_FALSE(stored->male);
    // An unknown birth date is stored as the day count 0.
    EXPECT_DOUBLE_EQ(stored->birthDate, 0);
    EXPECT_EQ(stored->address, "Street 1");
    EXPECT_EQ(stored->email, "n@x.org");
    EXPECT_EQ(stored->mobile, "0170");
    EXPECT_EQ(stored->fax, "0171");
    EXPECT_EQ(stored->memo, "first visit");
}

TEST_F(RecordsEditor, BirthDateWithEnter)
{
    TKaREdit editor(PatientEditMode::NewFromBrowser, RecordEditor(db, nullptr), state, std::nullopt);
    editor.numberEdit()->setText("N1");
    // Return in the name field checks the birth date box and enables the picker.
    editor.NameReturnPressed();
    EXPECT_TRUE(editor.birthDateKnown()->isChecked());
    EXPECT_TRUE(editor.birthDatePicker()->isEnabled());
    // Left at today's default: unknown after all.
    editor.BirthDateReturnPressed();
    EXPECT_FALSE(editor.birthDateKnown()->isChecked());
    EXPECT_FALSE(editor.birthDatePicker()->isEnabled());

    editor.NameReturnPressed();
    // Once a date other than the default is chosen, Return keeps the box checked.
    editor.birthDatePicker()->setDate(QDate(1970, 5, 6));
    editor.BirthDateReturnPressed();
    EXPECT_TRUE(editor.birthDateKnown()->isChecked());
    editor.SaveClick();
    // dateFromDayCount turns the stored day count back into the date that was picked.
    EXPECT_EQ(dateFromDayCount(findPatient(db, "N1")->birthDate), QDate(1970, 5, 6));

    // The check box alone switches the picker.
    TKaREdit other(PatientEditMode::NewFromBrowser, RecordEditor(db, nullptr), state, std::nullopt);
    // The test sets the box from code and then calls the click handler itself to show that the
    // handler follows the box.
    other.birthDateKnown()->setChecked(true);
    other.BirthDateKnownClick();
    EXPECT_TRUE(other.birthDatePicker()->isEnabled());
}

TEST_F(RecordsEditor, EditModeShowsAKnownBirthDateOnly)
{
    addPatient("A1", "Anna", toDayCount(QDate(1960, 1, 2)), false);
    // Bert's stored day count of 4000 shows as unknown, and saving him rewrites it as 0.
    addPatient("B2", "Bert", 4000, true);
    auto known = editorOn("A1");
    EXPECT_TRUE(known->birthDateKnown()->isChecked());
    EXPECT_EQ(known->birthDatePicker()->date(), QDate(1960, 1, 2));
    EXPECT_TRUE(known->femaleButton()->isChecked());
    auto unknown = editorOn("B2");
    EXPECT_FALSE(unknown->birthDateKnown()->isChecked());
    EXPECT_FALSE(unknown->birthDatePicker()->isEnabled());
    unknown->SaveClick();
    EXPECT_DOUBLE_EQ(findPatient(db, "B2")->birthDate, 0);
}

// Under the windows' own exec(): the browser opens the editor on a patient, another desk
// records a measurement of him meanwhile, and the edit saved afterwards keeps its date.
TEST_F(RecordsEditor, ALatestMeasurementWrittenMeanwhileSurvivesAnEdit)
{
    // Anna starts with a latest measurement of 45000, which the editor reads when it opens.
    addPatient("A1", "Anna", 0, true, 45000);
    RecordsContext browsing = context();
    browsing.runDialog = nullptr;   // child windows run modally as in the program
    TKaread browser(browsing, true);
    ModalDriver driver;
    // The editor's handler is registered inside the browser's handler, before the Edit button is
    // clicked, so it is in place when the editor's exec starts.
    driver.onNext("tork::TKaread", [&](QDialog&) {
        driver.onNext("tork::TKaREdit", [&](QDialog& window) {
            auto& editor = static_cast<TKaREdit&>(window);
            // A second connection opened in shared mode on the same file plays the other desk.
            Database otherDesk;
            ASSERT_EQ(otherDesk.open(folder.file("tork6.mdb"), OpenMode::Shared), QString());
            QSqlDatabase other = otherDesk.db();
            // This write happens while the editor is open; the save that follows must not put back
            // the 45000 the editor read.
            ASSERT_EQ(setLatestMeasurement(other, "A1", 46000.5), QString());
            typeInto(editor.nameEdit(), "Anna Berg");
            click(editor.saveButton());
        });
        click(browser.button(TKaread::Button::EditPatient));
        // After the editor closes, the browser must be back on top and taking input before Exit is
        // clicked.
        expectOnTopAndReacting(browser);
        click(browser.button(TKaread::Button::Exit));
    });
    runModal(browser);

    // allDone confirms that every planned window handler actually ran.
    EXPECT_TRUE(driver.allDone());
    const auto stored = findPatient(db, "A1");
    ASSERT_TRUE(stored.found());
    EXPECT_EQ(stored->name, "Anna Berg");
    // The name comes from the edit, while the latest measurement keeps the other desk's value.
    EXPECT_EQ(stored->latestMeasurement, 46000.5);
}
