// TKaread and the shared patient list: sort, search, deleting, recall, the tool bar by focus,
// the detail grid and the latest measurement date kept up.

#include "recordsuifixture.h"

#include "core/app/formats.h"
#include "core/records/recordeditor.h"
#include "core/storage/schema.h"
#include "support/testserver.h"
#include "ui/modaldriver.h"
#include "ui/records/gridheading.h"
#include "ui/records/tkamnu.h"
#include "ui/records/tkaread.h"
#include "ui/records/tkaredit.h"
#include "ui/widgets/modal.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimeEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace tork;
using namespace tork::test;

namespace {

// Fixture for TKaread and its patient list. It uses the database, state, messages, sounds,
// measurement and childDriver from RecordsWindowTest.
class RecordsBrowser : public RecordsWindowTest {
protected:
    // Reads the Number column of every model row in display order, so the sort order can be
    // compared as a list.
    QStringList numbersShown(TKaread& browser)
    {
        QStringList numbers;
        auto* model = browser.patientList()->model();
        for (int row = 0; row < model->rowCount(); ++row) numbers << model->cellText(row, PatientListModel::Number);
        return numbers;
    }
    // An empty string when no patient is current, so the checks compare plain text.
    QString currentNumber(TKaread& browser)
    {
        const auto p = browser.patientList()->currentPatient();
        return p ? p->number : QString();
    }
    // A record with only a number and a name; every other field keeps its default.
    static PatientRecord patientRecord(const QString& number, const QString& name)
    {
        PatientRecord p;
        p.number = number;
        p.name = name;
        return p;
    }
    // Runs the browser on DB under its own exec(), standing on patient A1, with STEP inside it.
    void browseFromA1(QSqlDatabase onDb, const std::function<void(TKaread&)>& step)
    {
        state.patient.number = "A1";
        RecordsContext browsing = context();
        browsing.db = onDb;
        browsing.runDialog = nullptr;   // child windows run modally as in the program
        TKaread browser(browsing, true);
        ModalDriver driver;
        driver.onNext("tork::TKaread", [&](QDialog&) {
            step(browser);
            click(browser.button(TKaread::Button::Exit));
        });
        runModal(browser);
        EXPECT_TRUE(driver.allDone());
    }
    // Calls the two slots a typed text and a press of the search button would reach; setText alone
    // does not call them.
    void search(TKaread& browser, const QString& text)
    {
        browser.patientList()->searchBox()->setText(text);
        browser.patientList()->SearchTextChange();
        browser.patientList()->SearchButtonClick();
    }
};

}  // namespace

// The sign of patientSortColumn gives the direction and its magnitude gives the column. 0 shows
// numbers descending; clicking column 1 gives 1 and ascending. Clicking column 0 gives -1, because
// the index column counts as the number column and so flips it. Clicking 2 after 1 gives 2, and
// clicking 2 again gives -2.
TEST_F(RecordsBrowser, SortKeyZeroIsNumberDescendingAndDirectionsOutliveTheWindow)
{
    for (const char* n : {"B2", "A1", "C3"}) addPatient(n);
    state.patientSortColumn = 0;
    {
        TKaread browser(context(), true);
        EXPECT_EQ(numbersShown(browser), QStringList({"C3", "B2", "A1"}));
        browser.patientList()->HeaderClick(1);   // same column: the direction flips
        EXPECT_EQ(state.patientSortColumn, 1);
        EXPECT_EQ(numbersShown(browser), QStringList({"A1", "B2", "C3"}));
        browser.patientList()->HeaderClick(0);   // the index column counts as the number column
        EXPECT_EQ(state.patientSortColumn, -1);
        browser.patientList()->HeaderClick(1);
        EXPECT_EQ(state.patientSortColumn, 1);
    }
    // A new browser reads patientSortColumn from the shared state, so it opens in the order the
    // first one left.
    TKaread again(context(), true);
    EXPECT_EQ(numbersShown(again), QStringList({"A1", "B2", "C3"}));
    again.patientList()->HeaderClick(2);   // another column keeps the direction
    EXPECT_EQ(state.patientSortColumn, 2);
    again.patientList()->HeaderClick(2);
    EXPECT_EQ(state.patientSortColumn, -2);
}

TEST_F(RecordsBrowser, ColumnsShowCalculatedValues)
{
    state.patient.number = "M1";
    // Born 40 x 365 days before today: the age is 40.0 at any time of today, and still after midnight.
    const double birth = toDayCount(QDate::currentDate()) - 40 * 365;
    // M1 has a latest measurement date of 45000.5; F1's dates, 3000 and 3999, both fall in the
    // range treated as unknown.
    addPatient("M1", "Man", birth, true, 45000.5);
    addPatient("F1", "Woman", 3000, false, 3999);
    TKaread browser(context(), true);
    auto* model = browser.patientList()->model();
    // The browser starts on the patient named in state, so the current row is M1's; with two rows,
    // the other one is F1.
    const int man = currentNumber(browser) == "M1" ? browser.patientList()->currentRow() : -1;
    ASSERT_GE(man, 0);
    const int woman = 1 - man;
    // The Index column shows the 1-based row number.
    EXPECT_EQ(model->cellText(man, PatientListModel::Index), QString::number(man + 1));
    EXPECT_EQ(model->cellText(man, PatientListModel::Gender), "Male");
    // The gender column colours text green for men and red for women.
    EXPECT_EQ(model->data(model->index(man, PatientListModel::Gender), Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
    EXPECT_EQ(model->data(model->index(woman, PatientListModel::Gender), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(model->cellText(man, PatientListModel::BirthDate), shortDate(birth));
    EXPECT_EQ(model->cellText(man, PatientListModel::Age), "40.0");
    EXPECT_EQ(model->cellText(man, PatientListModel::Latest), shortDateTime(45000.5));
    // Dates up to 4000 count as unknown.
    EXPECT_EQ(model->cellText(woman, PatientListModel::BirthDate), "");
    EXPECT_EQ(model->cellText(woman, PatientListModel::Age), "");
    EXPECT_EQ(model->cellText(woman, PatientListModel::Latest), "");
}

TEST_F(RecordsBrowser, SearchByNumberNameAndDate)
{
    // Sorted by number ascending, the rows run "11", "123", "125", "2": the numbers compare as
    // text.
    state.patientSortColumn = 1;
    addPatient("11", "Zeta", 20000);
    addPatient("125", "Alpha", 25000);
    addPatient("123", "alpha", 30000.5);
    addPatient("2", "Beta", 0);
    TKaread browser(context(), true);
    PatientListPanel* list = browser.patientList();

    // "12" matches from the start of a number. The first match in the current order is "123",
    // which becomes current, and its measurement list is empty.
    search(browser, "12");
    EXPECT_EQ(list->indicator(), SearchIndicator::Found);
    EXPECT_EQ(currentNumber(browser), "123");   // the first in the current order
    EXPECT_EQ(browser.measurements()->count(), 0);
    // "3" is not found although "123" contains a 3, so a match must start at the beginning of the
    // number; the cursor stays on "123".
    search(browser, "3");
    EXPECT_EQ(list->indicator(), SearchIndicator::NotFound);
    EXPECT_EQ(currentNumber(browser), "123");   // the cursor stays
    // Text changed without pressing search resets the indicator to Ready.
    list->searchBox()->setText("9");
    list->SearchTextChange();
    EXPECT_EQ(list->indicator(), SearchIndicator::Ready);

    // Clicking column 2 sorts by name ascending. The search compares letter case, so "al" finds
    // "alpha" (123) and "Al" finds "Alpha" (125).
    list->HeaderClick(2);   // by name, ascending; letter case counts
    search(browser, "al");
    EXPECT_EQ(currentNumber(browser), "123");
    search(browser, "Al");
    EXPECT_EQ(currentNumber(browser), "125");

    // Sorting by birth date shows the date hint. A date written in the locale's short format finds
    // the patient born on day 30000, and text that is not a date finds nothing.
    list->HeaderClick(4);   // by birth date
    EXPECT_TRUE(list->dateHint()->isVisibleTo(&browser));
    EXPECT_TRUE(list->dateHint()->text().startsWith("Example: "));
    search(browser, QLocale().toString(dateFromDayCount(30000), QLocale::ShortFormat));
    EXPECT_EQ(list->indicator(), SearchIndicator::Found);
    EXPECT_EQ(currentNumber(browser), "123");
    search(browser, "no date");
    EXPECT_EQ(list->indicator(), SearchIndicator::NotFound);
    EXPECT_EQ(currentNumber(browser), "123");
}

TEST_F(RecordsBrowser, SearchIsUnavailableOnGenderAgeAndLatestDate)
{
    addPatient("A1");
    TKaread browser(context(), true);
    PatientListPanel* list = browser.patientList();
    // Columns 3, 5 and 6 cannot be searched: their search box is disabled and the indicator reads
    // Unavailable. Only column 4 shows the date hint.
    const struct {
        int column;
        bool searchable;
    } cases[] = {{3, false}, {5, false}, {6, false}, {7, true}, {8, true}, {9, true}, {10, true}, {11, true}, {1, true}, {2, true}, {4, true}};
    for (const auto& c : cases) {
        list->HeaderClick(c.column);
        EXPECT_EQ(list->searchBox()->isEnabled(), c.searchable) << c.column;
        EXPECT_EQ(list->indicator() == SearchIndicator::Unavailable, !c.searchable) << c.column;
        EXPECT_EQ(list->dateHint()->isVisibleTo(&browser), c.column == 4) << c.column;
    }
    list->HeaderClick(1);
    // A search text of blanks alone leaves the search button disabled, while " A " with letters
    // inside enables it.
    list->searchBox()->setText("   ");
    list->SearchTextChange();
    EXPECT_FALSE(list->searchButton()->isEnabled());
    list->searchBox()->setText(" A ");
    list->SearchTextChange();
    EXPECT_TRUE(list->searchButton()->isEnabled());
}

TEST_F(RecordsBrowser, ToolBarAndHeadingsFollowTheFocusedGrid)
{
    addPatient("A1");
    addMeasurement("A1", 45000);
    TKaread browser(context(), true);
    using B = TKaread::Button;
    auto enabled = [&](B b) { return browser.button(b)->isEnabled(); };

    // The patient grid has the focus when the browser opens: only the patient tools are enabled,
    // and only its heading is shown as focused.
    EXPECT_EQ(browser.focusedGrid(), TKaread::FocusedGrid::Patients);
    EXPECT_TRUE(enabled(B::NewPatient) && enabled(B::EditPatient) && enabled(B::DeletePatient));
    EXPECT_FALSE(enabled(B::Recall) || enabled(B::NewValue) || enabled(B::EditValue) || enabled(B::DeleteValue));
    EXPECT_TRUE(isHeadingFocused(browser.patientList()->grid()));
    EXPECT_FALSE(isHeadingFocused(browser.measurementGrid()));

    // Entering the measurement grid swaps the tool sets and the focused heading. The counts read
    // one patient with one measurement.
    browser.MeasurementGridEnter();
    EXPECT_TRUE(enabled(B::Recall) && enabled(B::NewValue) && enabled(B::EditValue) && enabled(B::DeleteValue));
    EXPECT_FALSE(enabled(B::NewPatient) || enabled(B::EditPatient) || enabled(B::DeletePatient));
    EXPECT_TRUE(isHeadingFocused(browser.measurementGrid()));
    EXPECT_FALSE(isHeadingFocused(browser.patientList()->grid()));
    EXPECT_EQ(browser.countsText(), "     1  -  [ 1 ]");
}

// Every button of the tool bar for what it does, one effect each, under the windows' own
// exec(): each opens its own window in its own mode or asks its own question (answered No
// here, so nothing goes), the two view buttons switch their own panel, Recall takes the
// measurement and closes the browser, Exit closes it without.
TEST_F(RecordsBrowser, EveryToolButtonDoesItsOwnWork)
{
    using B = TKaread::Button;
    addPatient("A1");
    const MeasurementRecord stored = addMeasurement("A1", 45000);
    addPatient("B2");
    // One row per button: whether it is pressed with the measurement grid focused, the window
    // class and title it opens, or the question it asks.
    const struct {
        B button;
        const char* name;
        bool onMeasurements;  // pressed with the measurement grid focused
        const char* opens;    // the window's class and title, or nullptr
        const char* title;
        const char* question;
    } rows[] = {
        {B::NewPatient, "New patient", false, "tork::TKaREdit", "Add New Patient", nullptr},
        {B::EditPatient, "Edit patient", false, "tork::TKaREdit", "Edit Patient Record", nullptr},
        {B::DeletePatient, "Delete patient", false, nullptr, nullptr,
         "Are you sure you want to delete this patient record, including all the measurements?"},
        {B::NewValue, "New value", true, "tork::TKamnu", "Enter New Meridian Energy Value", nullptr},
        {B::EditValue, "Edit value", true, "tork::TKamnu", "Modify Meridian Energy Value", nullptr},
        {B::DeleteValue, "Delete value", true, nullptr, nullptr, "Are you sure you want to delete this measurement data?"},
    };
    // The whole run is made twice, once ending with Recall and once with Exit, to compare what
    // each leaves in state and measurement.
    for (const bool recall : {true, false}) {
        SCOPED_TRACE(recall ? "ending with Recall" : "ending with Exit");
        // The current patient and measurement are cleared, so whatever is found after the run can
        // only have come from Recall.
        state.patient.number.clear();
        measurement.clear();
        RecordsContext browsing = context();
        browsing.runDialog = nullptr;  // child windows run modally as in the program
        TKaread browser(browsing, true);
        // Clicks A1's row wherever the current order puts it; for the measurement buttons it then
        // also clicks A1's first measurement.
        const auto standOnA1 = [&](bool onMeasurements) {
            clickRow(browser.patientList()->grid(), int(numbersShown(browser).indexOf("A1")));
            if (onMeasurements) clickRow(browser.measurementGrid(), 0);
        };
        ModalDriver driver;
        std::vector<ModalDriver::Step> steps;
        for (const auto& row : rows)
            steps.push_back([&](QDialog&) {
                SCOPED_TRACE(row.name);
                standOnA1(row.onMeasurements);
                messages.clear();
                messages.planAnswers({false});
                QString opened;
                if (row.opens)
                    driver.onNext(row.opens, [&](QDialog& window) {
                        opened = window.windowTitle();
                        QTest::keyClick(&window, Qt::Key_Escape);
                    });
                click(browser.button(row.button));
                // An empty title is expected for the delete buttons, which open no window.
                EXPECT_EQ(opened, QString::fromLatin1(row.title ? row.title : ""));
                ASSERT_EQ(messages.shown().size(), row.question ? 1 : 0);
                if (row.question) EXPECT_EQ(messages.shown()[0].text, row.question);
                EXPECT_EQ(browser.patientList()->count(), 2);
                EXPECT_EQ(measurementCount(db, "A1"), 1);
            });
        // Display mode toggles the detail grid and leaves the memo panel alone. Memo toggles the
        // memo panel and leaves the detail grid as display mode left it.
        steps.push_back([&](QDialog&) {
            const bool detail = browser.detailGrid()->isVisible(), memos = browser.memoPanel()->isVisible();
            click(browser.button(B::DisplayMode));
            EXPECT_NE(browser.detailGrid()->isVisible(), detail);
            EXPECT_EQ(browser.memoPanel()->isVisible(), memos);
            click(browser.button(B::Memo));
            EXPECT_NE(browser.memoPanel()->isVisible(), memos);
            EXPECT_NE(browser.detailGrid()->isVisible(), detail);
        });
        steps.push_back([&](QDialog&) {
            standOnA1(true);
            messages.clear();
            // Neither Recall nor Exit asks anything: both close the browser at once.
            click(browser.button(recall ? B::Recall : B::Exit));
            EXPECT_TRUE(messages.shown().isEmpty());
        });
        driver.onNext("tork::TKaread", steps);
        runModal(browser);
        EXPECT_TRUE(driver.allDone());
        EXPECT_FALSE(browser.isVisible());
        // Recall accepts the browser and copies A1 and its measurement values into state; Exit
        // rejects it and leaves both empty.
        EXPECT_EQ(browser.result(), recall ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(state.patient.number, recall ? "A1" : "");
        EXPECT_EQ(measurement.hasData, recall);
        if (recall) EXPECT_EQ(measurement.values, stored.values);
    }
}

TEST_F(RecordsBrowser, ToolBarWithEmptyLists)
{
    // With no patients, only New patient is enabled. On the measurement grid, neither a new value
    // nor a recall is possible, and the counts read zero and zero.
    TKaread browser(context(), true);
    using B = TKaread::Button;
    EXPECT_TRUE(browser.button(B::NewPatient)->isEnabled());
    EXPECT_FALSE(browser.button(B::EditPatient)->isEnabled());
    EXPECT_FALSE(browser.button(B::DeletePatient)->isEnabled());
    browser.MeasurementGridEnter();
    EXPECT_FALSE(browser.button(B::NewValue)->isEnabled());
    EXPECT_FALSE(browser.button(B::Recall)->isEnabled());
    EXPECT_EQ(browser.countsText(), "     0  -  [ 0 ]");
}

TEST_F(RecordsBrowser, MeasurementListColumnsAndDetailGridInMeridianOrder)
{
    // Order mode 1 is set and the tables rebuilt before the browser opens, so its headers and
    // detail grid follow the coupled meridian order.
    state.settings.setInt(SettingLine::OrderMode, 1);
    state.rebuildTables();
    addPatient("A1", "Anna", 20000);
    MeasurementRecord m;
    m.patientNumber = "A1";
    m.dateTime = 45000.75;
    m.highPotential = true;
    for (int i = 0; i < 24; ++i) m.values[i] = i + 1;
    m.values[5] = 0;   // ME6 (left LI) not measured
    m.memo = "felt tired";
    ASSERT_EQ(appendMeasurement(db, m), QString());
    addMeasurement("A1", 44000);
    state.patient.number = "A1";

    TKaread browser(context(), true);
    auto* list = browser.measurements();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->cellText(0, MeasurementListModel::Date), shortDate(45000.75));   // newest first
    // The energy column averages all 24 values, the unmeasured zero included: the values 1 to 24
    // sum to 300, minus the 6 set to zero, gives 294 / 24 = 12.25.
    EXPECT_EQ(list->cellText(0, MeasurementListModel::Energy), formatFixed((300.0 - 6) / 24, 3, 1));
    // Age at measurement: born on day 20000, measured on day 45000, that is 25000 days / 365 ≈
    // 68.5 years.
    EXPECT_EQ(list->cellText(0, MeasurementListModel::Age), formatFixed(25000 / 365.0, 3, 1));
    // The first measurement was stored with highPotential set and shows "HI"; the one from
    // addMeasurement shows "NRM".
    EXPECT_EQ(list->cellText(0, MeasurementListModel::Potential), "HI");
    EXPECT_EQ(list->cellText(1, MeasurementListModel::Potential), "NRM");
    // A point value of 0 counts as not measured and shows blank.
    EXPECT_EQ(list->cellText(0, MeasurementListModel::FirstPoint + 5), "");
    EXPECT_EQ(list->cellText(0, MeasurementListModel::FirstPoint + 23), "24");
    EXPECT_EQ(list->headerData(MeasurementListModel::FirstPoint, Qt::Horizontal, Qt::DisplayRole).toString(), "L-LU");
    EXPECT_EQ(list->headerData(MeasurementListModel::FirstPoint + 18, Qt::Horizontal, Qt::DisplayRole).toString(), "R-SP");

    // The detail grid stays hidden until display mode is switched on.
    EXPECT_TRUE(browser.detailGrid()->isHidden());
    browser.DisplayModeClick();
    ASSERT_FALSE(browser.detailGrid()->isHidden());
    QTableWidget* grid = browser.detailGrid();
    EXPECT_EQ(grid->item(0, 2)->text(), "LI");   // coupled order: LU LI PC TE ...
    EXPECT_EQ(grid->item(1, 2)->text(), "");     // left LI is ME6, not measured
    EXPECT_EQ(grid->item(2, 2)->text(), "12.0"); // right LI is ME12
    EXPECT_EQ(grid->item(1, 8)->text(), "18.0"); // ST left is ME18
    browser.selectMeasurementRow(1);
    // Selecting the older measurement refills the detail grid from its values.
    EXPECT_EQ(grid->item(1, 1)->text(), "10.0");

    // With the memo panel shown, the detail grid's columns narrow from 75 to 57 pixels, and hiding
    // the panel widens them back.
    browser.MemoClick();
    EXPECT_FALSE(browser.memoPanel()->isHidden());
    EXPECT_EQ(grid->horizontalHeader()->defaultSectionSize(), 57);
    browser.selectMeasurementRow(0);
    EXPECT_EQ(browser.measurementMemo()->toPlainText(), "felt tired");
    browser.MemoClick();
    EXPECT_EQ(grid->horizontalHeader()->defaultSectionSize(), 75);
}

TEST_F(RecordsBrowser, DeletePatientTakesHisMeasurementsAndMovesToTheNext)
{
    for (const char* n : {"A1", "B2", "C3"}) addPatient(n);
    addMeasurement("B2", 45000);
    addMeasurement("B2", 45001);
    addMeasurement("C3", 45002);
    state.patient.number = "B2";
    TKaread browser(context(), true);
    ASSERT_EQ(currentNumber(browser), "B2");

    // Answering No leaves B2 and both its measurements in place.
    messages.planAnswers({false});
    browser.DeletePatientClick();
    EXPECT_TRUE(findPatient(db, "B2").found());
    EXPECT_EQ(measurementCount(db, "B2"), 2);

    messages.planAnswers({true});
    // Answering Yes removes B2 and its two measurements but not C3's. The cursor moves to the next
    // patient, C3, and the counts read two patients with C3's one measurement.
    browser.DeletePatientClick();
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown().last().kind, 2);
    EXPECT_EQ(messages.shown().last().text, "Are you sure you want to delete this patient record, including all the measurements?");
    EXPECT_FALSE(findPatient(db, "B2").found());
    EXPECT_EQ(measurementCount(db, "B2"), 0);
    EXPECT_EQ(measurementCount(db, "C3"), 1);
    EXPECT_EQ(currentNumber(browser), "C3");
    EXPECT_EQ(browser.countsText(), "     2  -  [ 1 ]");
    // One sound for each of the two questions asked.
    EXPECT_EQ(sounds, QList<int>({1, 1}));

    // Only from the patient grid.
    browser.MeasurementGridEnter();
    // With the measurement grid focused, Delete patient asks nothing and deletes nothing: the
    // message count stays at 2.
    browser.DeletePatientClick();
    EXPECT_EQ(messages.shown().size(), 2);
    EXPECT_TRUE(findPatient(db, "C3").found());
}

// The count the browser shows follows the desk's own new and deleted patients, and a list in
// another order holds the same patients: no row missing, none made up.
TEST_F(RecordsBrowser, TheCountFollowsNewAndDeletedPatientsAndAnotherOrder)
{
    addPatient("A1", "Anna");
    addPatient("C3", "Carl");
    addMeasurement("C3", 45000);
    state.patient.number = "A1";
    RecordsContext browsing = context();
    browsing.runDialog = nullptr;   // child windows run modally as in the program
    TKaread browser(browsing, true);
    QHeaderView* heading = browser.patientList()->grid()->horizontalHeader();
    // Clicks the middle of a heading section through the real header view, so the sort runs as a
    // user's click would run it.
    const auto clickHeading = [&](int column) {
        activate(heading);
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                          QPoint(heading->sectionViewportPosition(column) + heading->sectionSize(column) / 2, heading->height() / 2));
    };
    ModalDriver driver;
    driver.onNext("tork::TKaread", [&](QDialog&) {
        EXPECT_EQ(numbersShown(browser), (QStringList{"A1", "C3"}));
        EXPECT_EQ(browser.countsText(), "     2  -  [ 0 ]");

        driver.onNext("tork::TKaREdit", [&](QDialog& window) {
            auto& editor = static_cast<TKaREdit&>(window);
            // The new patient gets the number B2 and no name; after saving, the list shows three
            // patients with no row missing or doubled.
            typeInto(editor.numberEdit(), "B2");
            click(editor.saveButton());
        });
        click(browser.button(TKaread::Button::NewPatient));
        expectOnTopAndReacting(browser);
        EXPECT_EQ(numbersShown(browser), (QStringList{"A1", "B2", "C3"}));
        EXPECT_EQ(browser.countsText(), "     3  -  [ 0 ]");

        // Numbers were ascending, so clicking the Number heading again turns them descending.
        clickHeading(PatientListModel::Number);   // the number descending
        EXPECT_EQ(numbersShown(browser), (QStringList{"C3", "B2", "A1"}));

        clickRow(browser.patientList()->grid(), 0);
        ASSERT_EQ(currentNumber(browser), "C3");
        messages.planAnswers({true});
        // After the delete, the list keeps its descending order and loses exactly C3; C3's
        // measurement no longer counts.
        click(browser.button(TKaread::Button::DeletePatient));
        EXPECT_EQ(numbersShown(browser), (QStringList{"B2", "A1"}));
        EXPECT_EQ(browser.countsText(), "     2  -  [ 0 ]");

        clickHeading(PatientListModel::Name);   // by name, still descending: Anna before the unnamed B2
        EXPECT_EQ(numbersShown(browser), (QStringList{"A1", "B2"}));
        click(browser.button(TKaread::Button::Exit));
    });
    runModal(browser);
    EXPECT_TRUE(driver.allDone());
}

TEST_F(RecordsBrowser, DeletingMeasurementsKeepsTheLatestDate)
{
    // A1's stored latest date 45001 matches its newer measurement.
    addPatient("A1", "", 0, true, 45001);
    const MeasurementRecord older = addMeasurement("A1", 45000);
    const MeasurementRecord newer = addMeasurement("A1", 45001);
    state.patient.number = "A1";
    TKaread browser(context(), true);
    browser.MeasurementGridEnter();

    // NO still recomputes the date from the newest row.
    ASSERT_EQ(setLatestMeasurement(db, "A1", 123456), QString());
    messages.planAnswers({false});
    browser.DeleteValueClick();
    EXPECT_EQ(messages.shown().last().text, "Are you sure you want to delete this measurement data?");
    EXPECT_DOUBLE_EQ(latestOf("A1"), 45001);
    EXPECT_EQ(measurementCount(db, "A1"), 2);

    messages.planAnswers({true});
    browser.selectMeasurementRow(0);
    // Deleting the newest measurement leaves 45000 as the latest date.
    browser.DeleteValueClick();
    EXPECT_FALSE(findMeasurement(db, newer.key).found());
    EXPECT_DOUBLE_EQ(latestOf("A1"), 45000);

    messages.planAnswers({true});
    browser.DeleteValueClick();
    EXPECT_FALSE(findMeasurement(db, older.key).found());
    // With no measurement left, the latest date is 0, which the Latest column shows as blank.
    EXPECT_DOUBLE_EQ(latestOf("A1"), 0);
    EXPECT_EQ(browser.patientList()->model()->cellText(browser.patientList()->currentRow(), PatientListModel::Latest), "");
    EXPECT_EQ(browser.countsText(), "     1  -  [ 0 ]");
}

TEST_F(RecordsBrowser, RecallWithAndWithoutTheQuestion)
{
    PatientRecord p = addPatient("A1", "Anna", 20000, false);
    MeasurementRecord m;
    m.patientNumber = "A1";
    m.dateTime = 45000.5;
    m.highPotential = true;
    for (int i = 0; i < 24; ++i) m.values[i] = 10 + i;
    m.hasQuality = true;
    for (int i = 0; i < 24; ++i) m.quality[i] = 50 + i + 0.5;
    // The memo ends in a line break; recall splits it into two lines and drops the empty last
    // line.
    m.memo = "line 1\r\nline 2\r\n";
    ASSERT_EQ(appendMeasurement(db, m), QString());
    state.patient.number = "A1";
    // Chart choices and the analysed points counter are set to other values, so the reset done by
    // recall can be seen.
    state.chartChoices = {3, 2, 2, 2, 2, 2, 2};
    state.analysedPointsCounter = 24;

    {
        TKaread browser(context(), true);
        messages.planAnswers({false});
        // A double-click asks before recalling. Answered No, the browser is not accepted, no
        // measurement key is taken and confirmRecall stays set.
        browser.MeasurementGridDoubleClick();
        EXPECT_EQ(messages.shown().last().text, QStringLiteral("Are you sure you want to recall this measurement data") + QChar(0xFF1F));
        EXPECT_EQ(messages.shown().last().kind, 1);
        EXPECT_NE(browser.result(), QDialog::Accepted);
        EXPECT_EQ(state.currentMeasurementKey, 0);
        EXPECT_TRUE(browser.confirmRecall());

        messages.planAnswers({true});
        // Answered Yes, the browser accepts and closes.
        browser.MeasurementGridDoubleClick();
        EXPECT_EQ(browser.result(), QDialog::Accepted);
    }
    EXPECT_EQ(state.currentMeasurementKey, m.key);
    EXPECT_EQ(state.patient.name, "Anna");
    EXPECT_FALSE(state.patient.isMale);
    EXPECT_DOUBLE_EQ(state.patient.birthDate, 20000);
    EXPECT_DOUBLE_EQ(state.measurementDateTime, 45000.5);
    EXPECT_TRUE(state.highPotential);
    EXPECT_EQ(state.measurementMemo, QStringList({"line 1", "line 2"}));
    EXPECT_EQ(measurement.values, m.values);
    EXPECT_EQ(measurement.quality, m.quality);
    // values[2] is 10 + 2 = 12, so the compensated value is 12 × 1.1081.
    EXPECT_DOUBLE_EQ(measurement.compensated[2], 12 * 1.1081);  // the built-in HT factor
    // Recall resets every chart choice to 1 and the analysed points counter to 0.
    EXPECT_EQ(state.chartChoices, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(state.analysedPointsCounter, 0);

    // The Recall button never asks.
    state.currentMeasurementKey = 0;
    messages.clear();
    TKaread browser(context(), true);
    browser.MeasurementGridEnter();
    browser.RecallClick();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(browser.result(), QDialog::Accepted);
    EXPECT_EQ(state.currentMeasurementKey, m.key);
    (void)p;
}

TEST_F(RecordsBrowser, RecallWithAnEmptyListDoesNothing)
{
    addPatient("A1");
    state.patient.number = "A1";
    // Key 7 is already set; with no measurement to recall it must stay 7, whether by double-click
    // or by the Recall button.
    state.currentMeasurementKey = 7;
    TKaread browser(context(), true);
    browser.MeasurementGridDoubleClick();
    browser.RecallClick();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_NE(browser.result(), QDialog::Accepted);
    EXPECT_EQ(state.currentMeasurementKey, 7);
}

TEST_F(RecordsBrowser, NewAndEditedPatientsAreLocated)
{
    for (const char* n : {"A1", "B2"}) addPatient(n);
    TKaread browser(context(), true);
    // With runDialog left as the fixture sets it, a child window goes to childDriver. childDriver
    // fills in the new patient, saves, and returns the editor's result to the browser.
    childDriver = [](QDialog& dialog) {
        auto& editor = dynamic_cast<TKaREdit&>(dialog);
        editor.numberEdit()->setText("ab9");
        editor.nameEdit()->setText("New");
        editor.SaveClick();
        return editor.result();
    };
    browser.NewPatientClick();
    // The new patient is found in the list and made current.
    EXPECT_EQ(currentNumber(browser), "ab9");
    EXPECT_EQ(browser.patientList()->count(), 3);

    addMeasurement("ab9", 45000);
    childDriver = [](QDialog& dialog) {
        auto& editor = dynamic_cast<TKaREdit&>(dialog);
        editor.numberEdit()->setText("0-first");
        editor.SaveClick();
        return editor.result();
    };
    // Renumbering the patient by double-click moves him in the list. He stays current, and the
    // measurement added under "ab9" now shows under "0-first".
    browser.PatientGridDoubleClick();
    EXPECT_EQ(currentNumber(browser), "0-first");
    EXPECT_EQ(browser.measurements()->count(), 1);   // the measurement moved with him
}

// Under the windows' own exec(): what the editor over the browser saved shows in the browser
// at once, on the same patient and measurement, the list where it was.
TEST_F(RecordsBrowser, AnEditSavedInTheEditorOverItShowsAtOnceWithTheListWhereItWas)
{
    // Patients P01 to P40, zero-padded, so they sort in number order and P30 sits on row 29, below
    // the first screen.
    for (int n = 1; n <= 40; ++n) addPatient(QStringLiteral("P%1").arg(n, 2, 10, QChar('0')), QStringLiteral("Name %1").arg(n));
    for (double day : {45000.5, 45001.5, 45002.5}) addMeasurement("P30", day);
    state.patient.number = "P30";
    RecordsContext browsing = context();
    browsing.runDialog = nullptr;   // child windows run modally as in the program
    TKaread browser(browsing, true);
    QTableView* grid = browser.patientList()->grid();
    PatientListModel* patients = browser.patientList()->model();
    ModalDriver driver;
    driver.onNext("tork::TKaread", [&](QDialog&) {
        ASSERT_EQ(browser.patientList()->currentRow(), 29);
        clickRow(browser.measurementGrid(), 1);
        // The key of measurement row 1 is kept, to check later that the same measurement stays
        // current.
        const qint64 shownKey = browser.measurements()->at(1)->key;
        clickRow(grid, 29);
        const int scrolled = grid->verticalScrollBar()->value();
        // A positive scroll value proves row 29 needed scrolling to show, so the check after
        // saving is meaningful.
        ASSERT_GT(scrolled, 0);

        driver.onNext("tork::TKaREdit", [&](QDialog& window) {
            auto& editor = static_cast<TKaREdit&>(window);
            typeInto(editor.nameEdit(), "Paula Neu");
            click(editor.saveButton());
        });
        click(browser.button(TKaread::Button::EditPatient));
        expectOnTopAndReacting(browser);
        EXPECT_EQ(patients->cellText(29, PatientListModel::Name), "Paula Neu");
        EXPECT_EQ(currentNumber(browser), "P30");
        // A changed name leaves the row, the scroll position and the selected measurement row as
        // they were.
        EXPECT_EQ(grid->verticalScrollBar()->value(), scrolled);
        EXPECT_EQ(browser.currentMeasurementRow(), 1);

        // A new number moves him in the list: the cursor goes with him and his measurements.
        driver.onNext("tork::TKaREdit", [&](QDialog& window) {
            auto& editor = static_cast<TKaREdit&>(window);
            typeInto(editor.numberEdit(), "P05a");
            click(editor.saveButton());
        });
        click(browser.button(TKaread::Button::EditPatient));
        expectOnTopAndReacting(browser);
        // "P05a" sorts right after P05, which is row 4, so the patient moves to row 5. The cursor,
        // his three measurements, the same selected measurement and a visible row all follow him
        // there.
        EXPECT_EQ(browser.patientList()->currentRow(), 5);
        EXPECT_EQ(currentNumber(browser), "P05a");
        EXPECT_EQ(patients->cellText(5, PatientListModel::Name), "Paula Neu");
        EXPECT_EQ(browser.measurements()->count(), 3);
        EXPECT_EQ(browser.measurements()->at(browser.currentMeasurementRow())->key, shownKey);
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(patients->index(5, PatientListModel::Number)).center()));
        click(browser.button(TKaread::Button::Exit));
    });
    runModal(browser);
    EXPECT_TRUE(driver.allDone());
}

TEST_F(RecordsBrowser, EnteredValuesUpdateTheLatestDate)
{
    addPatient("A1");
    addPatient("B2");
    state.patient.number = "A1";
    TKaread browser(context(), true);
    browser.MeasurementGridEnter();
    childDriver = [](QDialog& dialog) {
        auto& entry = dynamic_cast<TKamnu&>(dialog);
        // childDriver fills value cell (1,1) and the date and time, then saves. The list then
        // holds one measurement, the latest date equals that date and time as a day count, and the
        // focus stays on the measurement grid.
        entry.valueGrid()->item(1, 1)->setText("55");
        entry.datePicker()->setDate(QDate(2023, 3, 4));
        entry.timePicker()->setTime(QTime(10, 20, 30));
        entry.SaveClick();
        return entry.result();
    };
    browser.NewValueClick();
    ASSERT_EQ(browser.measurements()->count(), 1);
    const double expected = toDayCount(QDateTime(QDate(2023, 3, 4), QTime(10, 20, 30)));
    EXPECT_NEAR(latestOf("A1"), expected, 1e-9);
    EXPECT_EQ(currentNumber(browser), "A1");
    EXPECT_EQ(browser.focusedGrid(), TKaread::FocusedGrid::Measurements);

    childDriver = [](QDialog& dialog) {
        auto& entry = dynamic_cast<TKamnu&>(dialog);
        entry.datePicker()->setDate(QDate(2024, 1, 2));
        entry.SaveClick();
        return entry.result();
    };
    browser.EditValueClick();
    // Changing only the date through Edit value moves the latest date to it, and the 55 typed into
    // cell (1,1) shows as values[0].
    EXPECT_EQ(dateFromDayCount(latestOf("A1")), QDate(2024, 1, 2));
    EXPECT_EQ(browser.measurements()->rows().front().values[0], 55);
}

TEST_F(RecordsBrowser, ALongListIsReadOnlyWhereItIsShown)
{
    {
        // The 1000 rows are written inside one savepoint, which release() commits, returning an
        // empty error string on success.
        Savepoint work(db);
        for (int n = 1; n <= 1000; ++n) addPatient(QString::asprintf("%05d", n), QStringLiteral("Name %1").arg(n));
        ASSERT_EQ(work.release(), QString());
    }
    state.patient.number = "00900";
    state.patientSortColumn = 1;
    TKaread browser(context(), true);
    PatientListModel* model = browser.patientList()->model();
    EXPECT_EQ(model->rowCount(), 1000);
    // Sorted by number ascending, patient 00900 sits on row 899.
    EXPECT_EQ(browser.patientList()->currentRow(), 899);
    // The model reads the list in pages of kPageSize rows. Opening on row 899 reads at most two
    // pages, none of those before it.
    EXPECT_LE(model->pagesRead(), 2);   // the page of the current patient, nothing before it
    EXPECT_EQ(model->cellText(899, PatientListModel::Name), "Name 900");
    EXPECT_EQ(model->cellText(0, PatientListModel::Number), "00001");
    EXPECT_EQ(model->cellText(999, PatientListModel::Index), "1000");
    // Reading row 0 as well keeps the total at no more than three pages.
    EXPECT_LE(model->pagesRead() * PatientListModel::kPageSize, 3 * PatientListModel::kPageSize);
}

// Another desk's new patient shows in the browser when the operator comes back to it.
TEST_F(RecordsBrowser, AnotherDesksPatientShowsWhenTheBrowserIsActivatedAgain)
{
    addPatient("A1", "Anna");
    browseFromA1(db, [&](TKaread& browser) {
        ASSERT_EQ(numbersShown(browser), QStringList{"A1"});
        Database otherDesk;
        // A second connection opens the same database file in shared mode, as another desk would.
        ASSERT_EQ(otherDesk.open(folder.file("tork6.mdb"), OpenMode::Shared), QString());
        {
            QSqlDatabase other = otherDesk.db();
            PatientRecord berta = patientRecord("B2", "Berta");
            ASSERT_EQ(appendPatient(other, berta), QString());
        }
        // The browser has not reloaded yet, so it still shows only A1.
        EXPECT_EQ(numbersShown(browser), QStringList{"A1"});   // nothing told this desk yet

        QWidget elsewhere;
        // Another window is activated and then the browser again; coming back to the browser
        // reloads the list, B2 appears and the cursor stays on A1.
        elsewhere.show();
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        browser.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&browser));
        EXPECT_EQ(numbersShown(browser), (QStringList{"A1", "B2"}));
        EXPECT_EQ(currentNumber(browser), "A1");
    });
}

// On a shared server the browser follows another desk's edits as they are committed.
TEST_F(RecordsBrowser, OnASharedServerAnotherDesksEditsShowAsTheyAreCommitted)
{
    // Both desks connect to the same server, and this desk creates the tables and its patient A1.
    TORK_SERVER_DATABASE(server);
    Database shared;
    ASSERT_EQ(shared.connect(server.address()), QString());
    QSqlDatabase thisDesk = shared.db();
    ASSERT_EQ(createTables(thisDesk, mainDatabaseTables()), QString());
    PatientRecord anna = patientRecord("A1", "Anna");
    ASSERT_EQ(appendPatient(thisDesk, anna), QString());
    // The notifier listens on this desk's connection for changes committed by other desks.
    notifier.followOtherDesks(thisDesk);
    browseFromA1(thisDesk, [&](TKaread& browser) {
        ASSERT_EQ(numbersShown(browser), QStringList{"A1"});
        Database otherDesk;
        ASSERT_EQ(otherDesk.connect(server.address()), QString());
        {
            // The other desk adds B2 through its own RecordEditor. The block ends the editor
            // before this desk waits.
            RecordEditor edits(otherDesk.db(), nullptr);
            PatientRecord berta = patientRecord("B2", "Berta");
            ASSERT_EQ(edits.addPatient(berta), QString());
        }
        // The server's word arrives through the event loop, with no input on this desk.
        EXPECT_TRUE(QTest::qWaitFor([&] { return numbersShown(browser).size() == 2; }, 5000));
        EXPECT_EQ(numbersShown(browser), (QStringList{"A1", "B2"}));
        EXPECT_EQ(currentNumber(browser), "A1");
    });
}
