// The records windows by keyboard and by screen reader: Tab in the order the fields stand,
// Ctrl+Tab for a tab character in a memo, Escape that never throws typing away unasked,
// Return on a row doing what a double click does, and every control named.

#include "recordsuifixture.h"
#include "ui/formguard.h"

#include "ui/records/tkamnu.h"
#include "ui/records/tkaread.h"
#include "ui/records/tkaredit.h"
#include "ui/records/tkasave.h"
#include "ui/widgets/formdialog.h"
#include "ui/widgets/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTableWidget>

using namespace tork;
using namespace tork::test;

namespace {

class RecordsKeyboard : public RecordsWindowTest {
protected:
    std::unique_ptr<TKaREdit> newPatientForm()
    {
        return std::make_unique<TKaREdit>(PatientEditMode::NewFromSave, RecordEditor(db, nullptr), state, std::nullopt);
    }
    std::unique_ptr<TKaREdit> editForm(const QString& number)
    {
        return std::make_unique<TKaREdit>(PatientEditMode::Edit, RecordEditor(db, nullptr), state, findPatient(db, number).row());
    }
};

}  // namespace

TEST_F(RecordsKeyboard, TabFollowsThePatientFormAsItStandsOnTheScreen)
{
    PatientRecord known;
    known.number = "A1";
    known.name = "Anna";
    known.male = false;
    known.birthDate = 20000;
    ASSERT_EQ(appendPatient(db, known), QString());
    state.patient.isMale = true;
    const struct {
        const char* form;
        std::function<std::unique_ptr<TKaREdit>()> make;
        QStringList road;
    } cases[] = {
        // The birth date is unknown: its picker is off and Tab passes it by.
        {"Add New Patient", [&] { return newPatientForm(); },
         {"No", "Name", "D.O.B known", "Tel No", "Address", "E-Mail", "Mobile Phone", "Fax No", "Male", "MEMO"}},
        {"Edit Patient", [&] { return editForm("A1"); },
         // The date picker takes a Tab for each of its parts (day, month, year) before it lets go;
         // Tab enters the gender group at its first button, where the arrow keys choose.
         {"No", "Name", "D.O.B known", "D.O.B", "D.O.B", "D.O.B", "Tel No", "Address", "E-Mail", "Mobile Phone", "Fax No", "Male",
          "MEMO"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        auto form = c.make();
        QStringList walked;
        runWith(*form, {[&](QDialog& window) {
                            press(window, Qt::Key_N, Qt::AltModifier);   // "&No:"
                            walked = tabWalk(window, int(c.road.size()));
                            // Tab leaves the memo; it types nothing into it.
                            press(window, Qt::Key_Tab);
                            EXPECT_NE(QApplication::focusWidget(), form->memoEdit());
                            EXPECT_EQ(form->memoEdit()->toPlainText(), QString());
                            window.reject();
                        }});
        EXPECT_EQ(walked, c.road);
    }
}

TEST_F(RecordsKeyboard, MnemonicsFocusTheFieldsTheirLabelsName)
{
    auto form = newPatientForm();
    const struct {
        Qt::Key key;
        const char* field;
    } cases[] = {{Qt::Key_N, "No"}, {Qt::Key_A, "Name"}, {Qt::Key_T, "Tel No"}, {Qt::Key_R, "Address"},
                 {Qt::Key_E, "E-Mail"}, {Qt::Key_B, "Mobile Phone"}, {Qt::Key_F, "Fax No"}, {Qt::Key_O, "MEMO"}};
    runWith(*form, {[&](QDialog& window) {
                        for (const auto& c : cases) {
                            press(window, c.key, Qt::AltModifier);
                            EXPECT_EQ(focusedName(), c.field);
                        }
                        window.reject();
                    }});
}

TEST_F(RecordsKeyboard, CtrlTabTypesATabIntoTheMemoAndTabLeavesIt)
{
    auto form = newPatientForm();
    runWith(*form, {[&](QDialog& window) {
                        press(window, Qt::Key_O, Qt::AltModifier);   // "MEM&O"
                        ASSERT_EQ(QApplication::focusWidget(), form->memoEdit());
                        QTest::keyClicks(form->memoEdit(), "ab");
                        press(window, Qt::Key_Tab, Qt::ControlModifier);
                        QTest::keyClicks(form->memoEdit(), "c");
                        EXPECT_EQ(form->memoEdit()->toPlainText(), "ab\tc");
                        EXPECT_EQ(QApplication::focusWidget(), form->memoEdit());
                        press(window, Qt::Key_Backtab, Qt::ShiftModifier);
                        EXPECT_TRUE(focusedName() == "Male" || focusedName() == "Female") << focusedName().toStdString();
                        EXPECT_EQ(form->memoEdit()->toPlainText(), "ab\tc");
                        messages.planAnswers({true});
                        window.reject();
                    }});
}

// Each form, typed into and closed with Escape or its close button: the question, with No
// as the default; No keeps the form and the typing; Yes closes it and stores nothing.
TEST_F(RecordsKeyboard, ClosingAFormWithTypingAsksFirst)
{
    addPatient("A1", "Anna");
    addMeasurement("A1", 45000, 12);
    const auto stored = (*measurementsOf(db, "A1")).front();
    struct Form {
        const char* name;
        std::function<std::unique_ptr<FormDialog>()> make;
        std::function<QWidget*(FormDialog&)> field;
    };
    const Form forms[] = {
        {"Add New Patient", [&] { return newPatientForm(); }, [](FormDialog& w) { return static_cast<TKaREdit&>(w).nameEdit(); }},
        {"Edit Patient", [&] { return editForm("A1"); }, [](FormDialog& w) { return static_cast<TKaREdit&>(w).memoEdit(); }},
        {"manual entry, new", [&] { return std::make_unique<TKamnu>(ManualEntryMode::New, context(), std::nullopt, "A1"); },
         [](FormDialog& w) { return static_cast<TKamnu&>(w).notes(); }},
        {"manual entry, modify", [&] { return std::make_unique<TKamnu>(ManualEntryMode::Modify, context(), stored, "A1"); },
         [](FormDialog& w) { return static_cast<TKamnu&>(w).valueGrid(); }},
    };
    const struct {
        const char* how;
        std::function<void(QDialog&)> close;
    } closings[] = {
        {"Escape", [](QDialog& w) { press(w, Qt::Key_Escape); }},
        {"close button", [](QDialog& w) { w.close(); }},
    };
    for (const Form& f : forms) {
        for (const auto& closing : closings) {
            SCOPED_TRACE(std::string(f.name) + ", " + closing.how);
            // Without typing the form closes at once.
            auto untouched = f.make();
            messages.clear();
            runWith(*untouched, {[&](QDialog& window) { closing.close(window); }});
            EXPECT_TRUE(messages.shown().isEmpty());

            auto form = f.make();
            QWidget* field = f.field(*form);
            expectCloseAsksFirst(
                *form, messages,
                [&](QDialog& window) {
                    field->setFocus();
                    QTest::keyClicks(field, "7");
                    // A cell's editor takes the typing in with Return.
                    if (qobject_cast<QTableWidget*>(field)) press(window, Qt::Key_Return);
                },
                closing.close);
        }
    }
    // Nothing typed reached the database.
    EXPECT_EQ(patientCount(db), 1);
    EXPECT_EQ(findPatient(db, "A1")->name, "Anna");
    EXPECT_EQ(findPatient(db, "A1")->memo, QString());
    const auto rows = *measurementsOf(db, "A1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().values, stored.values);
}

TEST_F(RecordsKeyboard, ReturnOnARowDoesWhatADoubleClickDoes)
{
    addPatient("A1", "Anna");
    addPatient("B2", "Bert");
    addMeasurement("B2", 45000, 21);
    addMeasurement("B2", 45100, 33);

    // The save window: Return on a patient asks to save there; Yes stores the measurement.
    measurement.values.fill(17);
    state.measurementDateTime = 45200;
    state.patient.number = "A1";
    {
        TKasave save(context());
        messages.planAnswers({true});
        runWith(save, {[&](QDialog& window) {
                           QTableView* grid = save.patientList()->grid();
                           grid->setFocus();
                           save.patientList()->locateNumberIgnoringCase("B2");
                           press(window, Qt::Key_Return);
                       }});
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].text, "Do you want to save the measurement data to this patient?");
        EXPECT_EQ(save.result(), QDialog::Accepted);
        const auto rows = *measurementsOf(db, "B2");
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_DOUBLE_EQ(rows.front().dateTime, 45200);
        EXPECT_EQ(rows.front().values[0], 17);
    }

    // The browser: Return on a patient opens him in the editor; on a measurement it recalls it.
    messages.clear();
    state.patient.number = "B2";
    RecordsContext browsing = context();
    browsing.runDialog = nullptr;   // the editor runs modally over the browser, as in the program
    TKaread browser(browsing, false);
    ModalDriver driver;
    driver.onNext("tork::TKaread", {[&](QDialog& window) {
                                        browser.patientList()->grid()->setFocus();
                                        press(window, Qt::Key_Return);
                                    },
                                    [&](QDialog& window) {
                                        QTableView* grid = browser.measurementGrid();
                                        activate(&window);   // the editor has handed the keyboard back
                                        grid->setFocus();
                                        grid->setCurrentIndex(grid->model()->index(2, 1));   // the oldest, after the one saved above
                                        press(window, Qt::Key_Return);
                                    }});
    driver.onNext("tork::TKaREdit", [&](QDialog& editor) {
        EXPECT_EQ(editor.windowTitle(), "Edit Patient Record");
        EXPECT_EQ(static_cast<TKaREdit&>(editor).numberEdit()->text(), "B2");
        press(editor, Qt::Key_Escape);
    });
    runModal(browser);
    EXPECT_TRUE(driver.allDone());
    EXPECT_EQ(driver.opened(), QStringList({"tork::TKaread", "tork::TKaREdit"}));
    EXPECT_EQ(browser.result(), QDialog::Accepted);
    EXPECT_EQ(state.patient.number, "B2");
    EXPECT_DOUBLE_EQ(state.measurementDateTime, 45000);
    EXPECT_EQ(measurement.values[0], 21);
}

// Every control of every records window says what it is, and no two say the same.
TEST_F(RecordsKeyboard, EveryControlIsNamed)
{
    addPatient("A1", "Anna");
    addMeasurement("A1", 45000, 12);
    const auto stored = (*measurementsOf(db, "A1")).front();
    state.patient.number = "A1";
    const struct {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
    } windows[] = {
        {"browser", [&] { return std::make_unique<TKaread>(context(), true); }},
        {"Add New Patient", [&] { return newPatientForm(); }},
        {"Edit Patient", [&] { return editForm("A1"); }},
        {"save window", [&] { return std::make_unique<TKasave>(context()); }},
        {"manual entry", [&] { return std::make_unique<TKamnu>(ManualEntryMode::Modify, context(), stored, "A1"); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        auto window = w.make();
        EXPECT_FALSE(interactiveControls(*window).isEmpty());
        EXPECT_EQ(unusableNames(*window), QStringList());
    }
    // The browser's detail grid and memo panel, once shown.
    TKaread browser(context(), true);
    browser.DisplayModeClick();
    browser.MemoClick();
    EXPECT_EQ(unusableNames(browser), QStringList());
}
