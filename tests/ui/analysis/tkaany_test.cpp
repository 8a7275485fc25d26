// The analysis window offscreen: opening, tabs and status texts, the chart categories and
// variants, the index selector, the history, the list synchronisation, Paste and the notes.

#include "ui/records/recordsuifixture.h"

#include "core/app/formats.h"
#include "core/app/launch.h"
#include "core/app/programfolder.h"
#include "core/app/settings.h"
#include "core/delivered/referencetexts.h"
#include "core/storage/schema.h"
#include "support/pngpicture.h"
#include "ui/analysis/applicationstab.h"
#include "ui/analysis/chartview.h"
#include "ui/analysis/printtab.h"
#include "ui/analysis/tkaany.h"
#include "ui/keyboard.h"
#include "ui/modaldriver.h"
#include "ui/widgets/pictureview.h"
#include "ui/widgets/segmentedbar.h"

#include <QBuffer>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <memory>

namespace tork::test {
namespace {

// Fixture for the analysis window tests: on top of the records fixture it loads settings from the
// test folder, fills 17 reference entries, adds patient P1 as the current patient and resets the
// remembered chart choices, so each test only has to hold a measurement and open the window.
class AnalysisWindowTest : public RecordsWindowTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first because the folder, the database and the message stubs used
        // below come from it.
        RecordsWindowTest::SetUp();
        // The folder has to be set before loadOrCreateSettings, which reads or creates the
        // settings there.
        state.folder = folder.folder();
        state.loadOrCreateSettings();
        state.settings.setInt(SettingLine::FactorMode, 1);  // compensated values equal the measured ones
        // The tables are rebuilt after the factor mode is set. The expected figures in the tests
        // are taken straight from the held values: every point at 50 shows " 50.0".
        state.rebuildTables();
        // Each of the 17 keys gets every field filled as "Text f of entry key". This lets a test
        // tell which entry the window looked up by its text alone; the heart meridian's
        // explanation, for instance, contains "of entry 3".
        for (int key = 1; key <= 17; ++key) {
            ReferenceEntry entry;
            for (int f = 0; f < kReferenceFieldCount; ++f)
                entry.setText(ReferenceField(f), QStringLiteral("Text %1 of entry %2").arg(f).arg(key));
            texts.insert(key, entry);
        }
        // The patient is stored in the database under "P1", which every addMeasurement call below
        // uses. Its number, name and birth date are then copied into the program state so the
        // window treats it as the current patient.
        patient = addPatient("P1", "Anna Muster", 25000, true);
        state.patient.number = patient.number;
        state.patient.name = patient.name;
        state.patient.birthDate = patient.birthDate;
        state.patient.isMale = true;
        // The window reads and writes these remembered choices. Filling them with 1 makes it open
        // on the Energy Report with category 1 and variant 1, and a later test resets them the
        // same way to stand for a new measurement.
        state.chartChoices.fill(1);
    }

    // Hands a measurement to the window as the measurement window would.
    void holdMeasurement(const std::array<double, kPointCount>& values, int key = 0, const QString& memo = {})
    {
        measurement.values = values;
        // A quality of 85 at every point is why the quality table shows "85.0" and its average
        // "85.0".
        measurement.quality.fill(85);
        measurement.hasData = true;
        // Key 0 stands for a measurement not yet stored; with it, closing the window hands the
        // notes back to the program state rather than to a database row.
        state.currentMeasurementKey = key;
        state.measurementDateTime = 46000.3;
        // An empty memo becomes an empty list rather than being split, because splitting an empty
        // QString yields one empty line.
        state.measurementMemo = memo.isEmpty() ? QStringList() : memo.split('\n');
    }

    // The window as the practitioner sees it: shown, so that closing runs its closing steps.
    std::unique_ptr<TKaany> open()
    {
        // Every window gets the fixture's context and the in-memory reference texts, so lookups
        // never touch delivered files.
        auto window = std::make_unique<TKaany>(context(), texts);
        // Showing matters because the closing steps, which hand notes back and store choices, only
        // run when a shown window is closed.
        window->show();
        return window;
    }

    // Builds a full set of point values: every point gets VALUE, then each pair (ME number, value)
    // overrides one point. The ME numbers count from 1, so valuesOf(50, {{3, 75}}) puts 75 at
    // index 2 and 50 everywhere else.
    static std::array<double, kPointCount> valuesOf(double value, std::initializer_list<std::pair<int, double>> points = {})
    {
        std::array<double, kPointCount> values;
        values.fill(value);
        for (const auto& [me, v] : points) values[me - 1] = v;
        return values;
    }

    // Shared by each window a test opens, so a reopened window sees the same entries.
    InMemoryReferenceTexts texts;
    PatientRecord patient;
};

// The window as the program opens it: at its default size, under its own exec(), driven by
// STEPS; the last step leaves it with Escape.
void runWindow(TKaany& window, std::vector<ModalDriver::Step> steps)
{
    // The driver is registered before runModal, so the steps are waiting when the window's own
    // exec() starts.
    ModalDriver driver;
    // Without this last Escape step the window would never leave exec() and the test would hang.
    steps.push_back([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    driver.onNext("tork::TKaany", std::move(steps));
    runModal(window);
    // This fails the test if the window closed before every step had run.
    EXPECT_TRUE(driver.allDone());
}

// The visible child of WINDOW of type T that shows TEXT (its mnemonic aside).
template <typename T>
T* shown(QWidget& window, const QString& text)
{
    // The '&' is removed from a copy of the text, so "&Herbs" matches "Herbs". Hidden widgets with
    // the same text are skipped, and the first visible match in findChildren order wins.
    for (T* widget : window.findChildren<T*>())
        if (widget->text().remove(u'&') == text && widget->isVisible()) return widget;
    // Returns nullptr when no visible widget of type T shows TEXT, so callers assert on the result
    // before using it.
    return nullptr;
}
QLabel* labelWithText(QWidget& window, const QString& text) { return shown<QLabel>(window, text); }

// The bar's pixels along its middle in COLOUR, from its left edge up to the last one.
int litLength(SegmentedBar* bar, const QColor& colour)
{
    // Grabbing renders the bar as it currently paints, so the test checks pixels rather than the
    // bar's counters.
    const QImage image = bar->grab().toImage();
    int last = -1;
    // Only the middle row is scanned, and the result is the x of the rightmost pixel in exactly
    // COLOUR, or -1 if there is none. Gaps between lit segments therefore don't shorten the
    // result.
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, image.height() / 2) == colour) last = x;
    return last;
}

// HT in excess on both sides: atypical in all three lists.
const auto kHeartHigh = std::initializer_list<std::pair<int, double>>{{3, 75}, {9, 75}};

TEST_F(AnalysisWindowTest, FreshMeasurementOpensOnTheEnergyReportWithTheBodyEnergyDiagram)
{
    // With every point at 50 all meridians are balanced, so each statement, score and colour below
    // is the normal case.
    holdMeasurement(valuesOf(50));
    auto window = open();
    EXPECT_EQ(window->windowTitle(), "Data Analysis");
    EXPECT_EQ(window->activeTab(), AnalysisTab::EnergyReport);
    EXPECT_EQ(window->statusText(), "Analysis is gender-sensitive.");
    EXPECT_EQ(window->chartCategory(), 1);
    EXPECT_EQ(window->chartVariant(), 1);
    EXPECT_EQ(window->chartTitle(), "Diagram of Body Energy Balance");
    EXPECT_EQ(window->fieldText("Name:"), "Anna Muster");
    EXPECT_EQ(window->fieldText("Gender:"), "Male");
    EXPECT_EQ(window->fieldText("Potential:"), "NRM (normal method)");
    EXPECT_EQ(window->fieldText("Energy Average:"), " 50.0");
    // Every state 0.
    EXPECT_EQ(window->statementText(0), "Body energy and primordial Qi are normal.");
    EXPECT_EQ(window->statementText(1), "Qi-Blood is balanced in upper-jiao and lower-jiao, and the spiritual activity is normal.");
    EXPECT_EQ(window->statementText(2), "Qi-Blood is balanced and the musculoskeletal system is functioning normally.");
    EXPECT_EQ(window->statementText(3), "Yin and Yang are balanced and body metabolism is normal.");
    EXPECT_EQ(window->statementText(4), "Autonomic nervous system is normal.");
    // Every score is 10.0, shown bracketed in blue; the value table shows the measured values.
    for (int row = 1; row <= 13; ++row) {
        // Rows 1 to 13 cover the meridian rows and the average row. Equal values give each row the
        // top score of 10.0.
        EXPECT_EQ(window->scoreTable()->item(row, 1)->text(), "[10.0]") << row;
        EXPECT_EQ(window->scoreTable()->item(row, 1)->foreground().color(), QColor(0, 0, 255));
    }
    EXPECT_EQ(window->scoreTable()->item(13, 0)->text(), "Average");
    EXPECT_EQ(window->valueTableCaption(), "Meridian Energy Values");
    EXPECT_EQ(window->valueTable()->item(1, 1)->text(), "50.0");
    // The toggle switches the same table between measured values and the quality figures held in
    // SetUp.
    window->ValueTableToggleClick();
    EXPECT_EQ(window->valueTableCaption(), "Data Quality Score");
    EXPECT_EQ(window->valueTable()->item(1, 1)->text(), "85.0");
    EXPECT_EQ(window->fieldText("Avg:"), "85.0");
}

TEST_F(AnalysisWindowTest, EnergyReportAtItsDefaultSizeShowsEveryBarAndTheWholeValueTable)
{
    // Every point at 50: the energy average is 50 and every ratio 1.0, all states normal.
    holdMeasurement(valuesOf(50));
    // The window stays on the stack and unshown here, because runWindow shows it at its default
    // size under its own exec().
    TKaany window(context(), texts);
    runWindow(window, {[&](QDialog&) {
        // The whole frame, title bar included, has to fit on the available part of the screen at
        // the default size.
        EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()))
            << window.frameGeometry().x() << "," << window.frameGeometry().y() << " " << window.frameGeometry().width() << "x"
            << window.frameGeometry().height();
        ASSERT_EQ(window.activeTab(), AnalysisTab::EnergyReport);

        // The five bars, green, lit to their part of the whole: 50 of the body energy's 150
        // parts, 10 of 20 for the three ratios of 1.0 and 10 of 40 for the autonomic one.
        const QList<SegmentedBar*> bars = window.pages()->widget(0)->findChildren<SegmentedBar*>();
        ASSERT_EQ(bars.size(), 5);
        const int parts[] = {150, 20, 20, 20, 40};
        const int lit[] = {50, 10, 10, 10, 10};
        for (int row = 0; row < 5; ++row) {
            SegmentedBar* bar = bars[row];
            ASSERT_TRUE(bar->isVisible()) << row;
            EXPECT_EQ(bar->segments(), parts[row]) << row;
            EXPECT_EQ(bar->litSegments(), lit[row]) << row;
            // The bar's width minus one pixel of frame on each side is the room the parts are
            // spread over.
            const double inner = bar->width() - 2;
            // At least one pixel per part is required; with fewer, neighbouring segments would
            // merge and the lit length would no longer follow the lit count.
            EXPECT_GE(inner, parts[row]) << "row " << row << ": less than a pixel a part";
            // The last green pixel should sit at 1 + inner * lit / parts, within 3 pixels. For an
            // inner width of 298 and 50 of 150 parts that is 1 + 99.3, about pixel 100.
            EXPECT_NEAR(litLength(bar, QColor(0, 128, 0)), 1 + inner * lit[row] / parts[row], 3) << row;
        }

        // All 13 columns and 3 rows of the value table, without scroll bars, under "Hand" and
        // "Foot" over the hand and the foot columns.
        QTableWidget* values = window.valueTable();
        EXPECT_FALSE(values->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(values->verticalScrollBar()->isVisible());
        // Every cell of the 3 by 13 table has to lie fully inside the viewport. A cell cut off at
        // the edge fails here even when no scroll bar appears.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 13; ++column)
                EXPECT_TRUE(values->viewport()->rect().contains(values->visualItemRect(values->item(row, column))))
                    << row << "," << column;
        // Maps the left edge of the first column and the right edge of the last column of row 0
        // into window coordinates, so they can be compared with label positions.
        const auto columnSpan = [&](int first, int last) {
            const QPoint left = values->viewport()->mapTo(&window, values->visualItemRect(values->item(0, first)).topLeft());
            const QPoint right = values->viewport()->mapTo(&window, values->visualItemRect(values->item(0, last)).topRight());
            return std::pair{left.x(), right.x()};
        };
        // Hand spans columns 1 to 6 and Foot spans 7 to 12. Each caption has to be centred over
        // its span within 3 pixels and end above the table's top edge.
        for (const auto& [caption, first, last] : {std::tuple{"Hand", 1, 6}, std::tuple{"Foot", 7, 12}}) {
            QLabel* label = labelWithText(window, caption);
            ASSERT_NE(label, nullptr) << caption;
            const QRect at(label->mapTo(&window, QPoint()), label->size());
            const auto [left, right] = columnSpan(first, last);
            EXPECT_NEAR(at.center().x(), (left + right) / 2, 3) << caption;
            EXPECT_LE(at.bottom(), values->mapTo(&window, QPoint()).y()) << caption;
        }

        // "Energy Average:" heads the body energy figure.
        QLabel* heading = labelWithText(window, "Energy Average:");
        // The leading space is part of the figure's text as the window formats it, so the search
        // has to include it.
        QLabel* figure = labelWithText(window, " 50.0");
        ASSERT_NE(heading, nullptr);
        ASSERT_NE(figure, nullptr);
        const QRect headingAt(heading->mapTo(&window, QPoint()), heading->size());
        const QRect figureAt(figure->mapTo(&window, QPoint()), figure->size());
        EXPECT_LE(headingAt.bottom(), figureAt.top());
        // The heading may start up to 2 pixels right of the figure's left edge and still count as
        // left-aligned above it.
        EXPECT_LE(headingAt.left(), figureAt.left() + 2);

        // The E.C.I. figure: blue, with its grey shadow.
        const QImage eci = window.indexFigure()->grab().toImage();
        // Only pixels in exactly blue or exactly mid grey are counted, so anti-aliased edges add
        // nothing. More than 50 of each shows that both the figure and its shadow were drawn.
        int blue = 0, shadow = 0;
        for (int y = 0; y < eci.height(); ++y)
            for (int x = 0; x < eci.width(); ++x) {
                blue += eci.pixelColor(x, y) == QColor(0, 0, 255);
                shadow += eci.pixelColor(x, y) == QColor(128, 128, 128);
            }
        EXPECT_GT(blue, 50);
        EXPECT_GT(shadow, 50);
    }});
}

TEST_F(AnalysisWindowTest, WithoutACurrentPatientThePatientBlockIsEmpty)
{
    // With no current patient the high-potential flag set below must still not show its label.
    state.clearCurrentPatient();
    holdMeasurement(valuesOf(50));
    state.highPotential = true;
    auto window = open();
    for (const char* caption : {"No:", "Name:", "D.O.B.", "Tel No.:", "Potential:", "Gender:", "Age:"})
        EXPECT_EQ(window->fieldText(caption), "") << caption;
    EXPECT_EQ(labelWithText(*window, "HI Potential"), nullptr);
    // The history is empty and disabled, and category button 0 is disabled, because recalling
    // earlier analyses needs a patient's stored measurements.
    EXPECT_EQ(window->historyGrid()->rowCount(), 0);
    EXPECT_FALSE(window->historyGrid()->isEnabled());
    EXPECT_FALSE(window->categoryButton(0)->isEnabled());
    // The measurement is analysed all the same.
    EXPECT_EQ(window->fieldText("Energy Average:"), " 50.0");
}

TEST_F(AnalysisWindowTest, HistoryLoadsTheRowTheKeyboardMovesToAndReloadsTheShownRowWhenClicked)
{
    // The newest measurement is listed first, so row 0 holds the one at 60 and row 1 the older one
    // at 40.
    const MeasurementRecord older = addMeasurement("P1", 45000.5, 40);
    const MeasurementRecord newest = addMeasurement("P1", 46000.5, 60);
    holdMeasurement(newest.values, int(newest.key), "as measured");
    TKaany window(context(), texts);
    QTableWidget* history = window.historyGrid();
    runWindow(window, {[&](QDialog&) {
        ASSERT_EQ(history->rowCount(), 2);
        EXPECT_DOUBLE_EQ(window.result().energyAverage, 60);
        // The row shown, clicked again, is loaded again: notes stored meanwhile come in, and
        // the value table returns to the measured values.
        MeasurementRecord changed = *findMeasurement(db, newest.key);
        changed.memo = "written elsewhere";
        ASSERT_EQ(updateMeasurement(db, changed), QString());
        // The quality view is switched on first so the test can see that reloading the row returns
        // the table to the measured values.
        test::click(shown<QPushButton>(window, "Values / Quality"));
        ASSERT_EQ(window.valueTableCaption(), "Data Quality Score");
        test::activate(history);
        // Clicking row 0, the row already shown, has to reload it instead of being ignored as an
        // unchanged selection.
        QTest::mouseClick(history->viewport(), Qt::LeftButton, {}, history->visualItemRect(history->item(0, 1)).center());
        EXPECT_EQ(window.notes()->toPlainText(), "written elsewhere");
        EXPECT_EQ(window.valueTableCaption(), "Meridian Energy Values");

        // The cursor moved down with the keyboard loads the older measurement.
        QTest::keyClick(history, Qt::Key_Down);
        EXPECT_EQ(window.record().measurementKey, older.key);
        EXPECT_DOUBLE_EQ(window.result().energyAverage, 40);
        EXPECT_EQ(window.fieldText("Energy Average:"), " 40.0");
        QTest::keyClick(history, Qt::Key_Up);
        EXPECT_EQ(window.record().measurementKey, newest.key);
    }});
}

TEST_F(AnalysisWindowTest, HistoryFollowsTheChangesAnnouncedWhileTheWindowIsOpen)
{
    const MeasurementRecord older = addMeasurement("P1", 45000.5, 40);
    const MeasurementRecord newest = addMeasurement("P1", 46000.5, 60);
    holdMeasurement(newest.values, int(newest.key));
    TKaany window(context(), texts);
    QTableWidget* history = window.historyGrid();
    // Collects the texts of one history column from top to bottom, so the order and the unfinished
    // marks can be compared as one list.
    const auto column = [history](int column) {
        QStringList texts;
        for (int row = 0; row < history->rowCount(); ++row) texts << history->item(row, column)->text();
        return texts;
    };
    runWindow(window, {[&](QDialog&) {
        // Column 0 numbers the rows from the top, newest first.
        ASSERT_EQ(column(0), QStringList({"1", "2"}));
        // Notes typed for the measurement shown are saved when the older row is chosen ...
        window.showTab(AnalysisTab::Notes);
        // The notes box is activated and focused before typing, so the keystrokes reach it rather
        // than the history grid.
        test::activate(window.notes());
        window.notes()->setFocus();
        QTest::keyClicks(window.notes(), "Cold feet");
        window.showTab(AnalysisTab::EnergyReport);
        test::activate(history);
        // Row 1 is the older measurement. Leaving the newest one is what writes the typed notes to
        // its row.
        QTest::mouseClick(history->viewport(), Qt::LeftButton, {}, history->visualItemRect(history->item(1, 1)).center());
        EXPECT_EQ(window.record().measurementKey, older.key);
        // ... and come back with it from the history re-read after the save.
        QTest::mouseClick(history->viewport(), Qt::LeftButton, {}, history->visualItemRect(history->item(0, 1)).center());
        EXPECT_EQ(window.notes()->toPlainText(), "Cold feet");

        // A measurement another window stores for the patient, not finished (ME5 at 0), comes
        // in on top; the row shown stays selected where it now stands.
        std::array<double, kPointCount> typed = valuesOf(30);
        typed[4] = 0;
        // Storing through the context's edits announces the change to open windows; the history
        // reloads and renumbers, with the new row on top.
        ASSERT_EQ(context().edits().addEnteredValues("P1", 47000.5, false, {}, typed), QString());
        EXPECT_EQ(column(0), QStringList({"*1", "2", "3"}));
        EXPECT_EQ(column(1), QStringList({shortDate(47000.5), shortDate(46000.5), shortDate(45000.5)}));
        const QModelIndexList selected = history->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        // The newest measurement moved from row 0 to row 1, and the selection followed it instead
        // of staying on the row index.
        EXPECT_EQ(selected.front().row(), 1);
        EXPECT_EQ(window.record().measurementKey, newest.key);

        // Its row deleted elsewhere, the measurement shown stays shown but leaves the history.
        ASSERT_EQ(context().edits().deleteMeasurement(newest.key, "P1"), QString());
        EXPECT_EQ(column(1), QStringList({shortDate(47000.5), shortDate(45000.5)}));
        // After the delete no row stands for the measurement shown, so nothing is selected, yet
        // the window keeps showing its analysis of 60.
        EXPECT_TRUE(history->selectionModel()->selectedRows().isEmpty());
        EXPECT_DOUBLE_EQ(window.result().energyAverage, 60);
    }});
}

TEST_F(AnalysisWindowTest, AllSelectsTheBoxThatHadTheFocusBeforeTheButtonWasPressed)
{
    holdMeasurement(valuesOf(50, kHeartHigh));
    TKaany window(context(), texts);
    runWindow(window, {[&](QDialog&) {
        window.showTab(AnalysisTab::Analysis);
        QListWidget* list = window.list(ListKind::Analysis);
        // If the heart entry is missing, value(0) yields a null item and row() returns -1, which
        // the assertion below catches.
        const int heart = list->row(list->findItems(atypicalEntryText(HT), Qt::MatchExactly).value(0));
        ASSERT_GE(heart, 0);
        test::activate(list);
        // Clicking the heart entry fills both the explanation and the Ryodoraku box, which the All
        // button then selects from.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(heart)).center());
        QTextEdit* explanation = window.explanation(ListKind::Analysis);
        QTextEdit* ryodoraku = window.ryodorakuBox();
        ASSERT_FALSE(explanation->toPlainText().isEmpty());
        ASSERT_FALSE(ryodoraku->toPlainText().isEmpty());
        QPushButton* all = shown<QPushButton>(window, "All");
        ASSERT_NE(all, nullptr);

        const auto selected = [](QTextEdit* box) { return box->textCursor().hasSelection(); };
        // Selections are cleared between the cases, so each case only sees what its own click on
        // All selected.
        const auto clear = [&] {
            for (QTextEdit* box : {explanation, ryodoraku}) {
                QTextCursor cursor = box->textCursor();
                cursor.clearSelection();
                box->setTextCursor(cursor);
            }
        };
        // Into the Ryodoraku box, then All: that box only.
        QTest::mouseClick(ryodoraku->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        test::click(all);
        EXPECT_TRUE(selected(ryodoraku));
        EXPECT_FALSE(selected(explanation));
        // Into the explanation: that one only.
        clear();
        QTest::mouseClick(explanation->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        test::click(all);
        EXPECT_TRUE(selected(explanation));
        EXPECT_FALSE(selected(ryodoraku));
        // From the list: neither box had the focus, both are selected.
        clear();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(heart)).center());
        test::click(all);
        EXPECT_TRUE(selected(explanation));
        EXPECT_TRUE(selected(ryodoraku));
        // Once something is selected the Paste button of the analysis list becomes usable.
        EXPECT_TRUE(window.pasteButton(ListKind::Analysis)->isEnabled());
    }});
}

TEST_F(AnalysisWindowTest, ScoresAndValuesTakeTheirClassColours)
{
    // ME1 and ME7 are raised far above the other points at 50, which pushes LU into the class
    // shown in red.
    holdMeasurement(valuesOf(50, {{1, 90}, {7, 88}}));  // LU far in excess on both sides
    auto window = open();
    const AnalysisResult& r = window->result();
    const double lu = r.pointScore[0];
    // A score below 7.0 is the case checked here: both the score cell and the measured value cell
    // take the red class colour.
    ASSERT_LT(lu, 7.0);
    EXPECT_EQ(window->scoreTable()->item(1, 1)->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(window->valueTable()->item(1, 1)->text(), "90.0");
    EXPECT_EQ(window->valueTable()->item(1, 1)->foreground().color(), QColor(255, 0, 0));
}

TEST_F(AnalysisWindowTest, CategoriesAndVariantsDrawTheirChartsAndKeepTheChoiceForTheRun)
{
    holdMeasurement(valuesOf(50, kHeartHigh));
    auto window = open();
    window->showTab(AnalysisTab::Charts);
    // On the Charts tab the status line shows the title of the chart drawn.
    EXPECT_EQ(window->statusText(), "Diagram of Body Energy Balance");

    // Category 3 offers variants 1 and 3 only, and variant 1 is checked when the category is
    // entered.
    window->CategoryButtonClick(3);  // Yin Yang
    EXPECT_EQ(window->chartTitle(), QString::fromUtf8("Yin-Yang Balance Analysis – Chart A"));
    EXPECT_TRUE(window->variantButton(1)->isChecked());
    EXPECT_FALSE(window->variantButton(2)->isVisibleTo(window.get()));
    EXPECT_TRUE(window->variantButton(3)->isVisibleTo(window.get()));
    EXPECT_EQ(window->variantButton(3)->toolTip(), "Yin-Yang Exc/Def A");
    // Choosing variant 3 changes the title and the status line and unchecks variant 1, since the
    // variants act as one exclusive group.
    window->VariantButtonClick(3);
    EXPECT_EQ(window->chartTitle(), QString::fromUtf8("Yin-Yang Excess/Deficiency Analysis – Chart A"));
    EXPECT_EQ(window->statusText(), "This graph compares the Qi-Blood balance between Yin-Zang and Yang-Fu.");
    EXPECT_TRUE(window->variantButton(3)->isChecked());
    EXPECT_FALSE(window->variantButton(1)->isChecked());

    window->CategoryButtonClick(5);
    window->VariantButtonClick(2);
    EXPECT_EQ(window->chartTitle(), "Five Elements Analysis By Yin-Zang");
    EXPECT_EQ(window->statusText(), "This graph compares the meridian energy of the Five Elements by Yin-Zang");

    window->CategoryButtonClick(6);
    EXPECT_EQ(window->chartTitle(), QString::fromUtf8("Meridian Time Cycle Analysis – Chart A"));
    // Category 6 has no variants, so all four buttons are hidden; its picture is drawn at the size
    // of the view.
    for (int v = 1; v <= 4; ++v) EXPECT_FALSE(window->variantButton(v)->isVisibleTo(window.get()));
    EXPECT_EQ(window->chartView()->picture().size(), window->chartView()->size());

    // "Recall Analysis Data" shows the second history grid; a category button hides it again.
    addMeasurement("P1", 45990.5, 40);
    // Closing stores the tab, category and per-category variant choices in the program state,
    // where the reopened window reads them.
    window->close();
    auto again = open();
    EXPECT_EQ(again->activeTab(), AnalysisTab::Charts);
    EXPECT_EQ(again->chartCategory(), 6);
    again->CategoryButtonClick(5);
    // Category 5 comes back with variant 2, the one chosen before the window was closed.
    EXPECT_EQ(again->chartVariant(), 2);
    again->CategoryButtonClick(0);
    EXPECT_TRUE(again->chartHistoryGrid()->isVisibleTo(again.get()));
    again->CategoryButtonClick(3);
    // Leaving category 0 hides the recall grid again, and category 3 returns with its remembered
    // variant 3.
    EXPECT_FALSE(again->chartHistoryGrid()->isVisibleTo(again.get()));
    EXPECT_EQ(again->chartVariant(), 3);
    again->close();

    // A new measurement resets the window state to the first tab, Composite, variant 1.
    state.chartChoices.fill(1);
    auto fresh = open();
    EXPECT_EQ(fresh->activeTab(), AnalysisTab::EnergyReport);
    EXPECT_EQ(fresh->chartTitle(), "Diagram of Body Energy Balance");
}

TEST_F(AnalysisWindowTest, IndexSelectorIsStoredInTheSettingsAndKeptAfterRestart)
{
    holdMeasurement(valuesOf(50, kHeartHigh));
    auto window = open();
    EXPECT_EQ(window->indexCaption()->text(), "Integrated Index");
    // Choice 2 shows the meridians index, formatted with width 3 and one decimal.
    window->IndexSelectorChange(2);
    EXPECT_EQ(window->indexCaption()->text(), "Meridians Index");
    EXPECT_EQ(window->indexFigure()->text(), formatFixed(window->result().meridiansIndex, 3, 1));
    window->IndexSelectorChange(0);
    // Choice 0 hides the index figure instead of showing a value.
    EXPECT_FALSE(window->indexFigure()->isVisibleTo(window.get()));
    window->IndexSelectorChange(2);
    window->close();

    // A fresh program state reads the settings file from the same folder, which proves the choice
    // was written to disk and not only kept in memory.
    ProgramState restarted(folder.folder());
    ASSERT_TRUE(restarted.loadOrCreateSettings().ok);
    EXPECT_EQ(restarted.settings.intValue(SettingLine::IndexSelector), 2);
    // The reopened window is given the settings as read back from disk.
    state.settings = restarted.settings;
    auto reopened = open();
    // The selector's entry at 2 reads "Average", while the caption above the figure reads
    // "Meridians Index".
    EXPECT_EQ(reopened->indexSelector()->currentText(), "Average");
    EXPECT_EQ(reopened->indexCaption()->text(), "Meridians Index");
}

TEST_F(AnalysisWindowTest, HistorySelectionReanalysesButKeepsThePreviousAnalysisForAnUnfinishedRow)
{
    MeasurementRecord first = addMeasurement("P1", 45000.5, 50);
    MeasurementRecord unfinished = addMeasurement("P1", 45500.5, 30);
    // Index 2 set to 0 leaves this measurement unfinished; the history marks it "*2".
    unfinished.values[2] = 0;
    ASSERT_EQ(updateMeasurement(db, unfinished), QString());
    const MeasurementRecord newest = addMeasurement("P1", 46000.5, 60);
    holdMeasurement(newest.values, int(newest.key));
    auto window = open();
    ASSERT_EQ(window->historyGrid()->rowCount(), 3);
    EXPECT_EQ(window->historyGrid()->item(1, 0)->text(), "*2");
    EXPECT_EQ(window->historyGrid()->item(0, 0)->text(), "1");
    EXPECT_DOUBLE_EQ(window->result().energyAverage, 60);

    // Selecting the unfinished row shows the unfinished label. The analysis and the record stay
    // those of the newest measurement, at 60.
    window->HistoryGridSelect(1);
    EXPECT_TRUE(window->unfinishedLabel()->isVisibleTo(window.get()));
    EXPECT_DOUBLE_EQ(window->result().energyAverage, 60);
    EXPECT_EQ(window->record().measurementKey, newest.key);

    // Selecting a finished row analyses it again and hides the label; the record's name still
    // comes from the patient.
    window->HistoryGridSelect(2);
    EXPECT_FALSE(window->unfinishedLabel()->isVisibleTo(window.get()));
    EXPECT_EQ(window->record().measurementKey, first.key);
    EXPECT_DOUBLE_EQ(window->result().energyAverage, 50);
    EXPECT_EQ(window->fieldText("Energy Average:"), " 50.0");
    EXPECT_EQ(window->record().name, "Anna Muster");
}

// A value above 200 uA (a reading above the full-scale count) is a finished measurement: the
// window analyses it, as the tool and the report do.
TEST_F(AnalysisWindowTest, AValueAboveTwoHundredMicroampsIsAnalysed)
{
    MeasurementRecord high = addMeasurement("P1", 45000.5, 40);
    // 250 stands at index 1 and lies above the 200 limit. The history still lists the row without
    // "*".
    high.values[1] = 250;
    ASSERT_EQ(updateMeasurement(db, high), QString());
    const MeasurementRecord newest = addMeasurement("P1", 46000.5, 60);
    holdMeasurement(newest.values, int(newest.key));
    auto window = open();
    ASSERT_EQ(window->historyGrid()->rowCount(), 2);
    EXPECT_EQ(window->historyGrid()->item(1, 0)->text(), "2");   // no "*": finished
    window->HistoryGridSelect(1);
    EXPECT_FALSE(window->unfinishedLabel()->isVisibleTo(window.get()));
    EXPECT_EQ(window->record().measurementKey, high.key);
    // 23 x 40 + 250 over 24 points.
    EXPECT_DOUBLE_EQ(window->result().energyAverage, 1170.0 / 24);
    // 1170 / 24 is 48.75, shown with one decimal and a leading space as " 48.8".
    EXPECT_EQ(window->fieldText("Energy Average:"), " 48.8");
}

TEST_F(AnalysisWindowTest, ChoosingAnAtypicalMeridianSelectsItInTheOtherLists)
{
    // HT raised on both sides makes the heart meridian atypical, so its entry appears in all three
    // lists.
    holdMeasurement(valuesOf(50, kHeartHigh));
    auto window = open();
    const QString heart = atypicalEntryText(HT);
    for (ListKind kind : {ListKind::Analysis, ListKind::Dietary, ListKind::Protocols})
        ASSERT_FALSE(window->list(kind)->findItems(heart, Qt::MatchExactly).isEmpty());
    // A state entry selects nothing elsewhere.
    window->ListClick(ListKind::Analysis, 1);
    EXPECT_EQ(window->list(ListKind::Dietary)->currentRow(), 0);

    const int row = window->list(ListKind::Analysis)->row(window->list(ListKind::Analysis)->findItems(heart, Qt::MatchExactly)[0]);
    // Choosing the heart entry selects the entry with the same text in each other list and loads
    // entry 3's texts into every explanation box.
    window->ListClick(ListKind::Analysis, row);
    for (ListKind kind : {ListKind::Dietary, ListKind::Protocols}) {
        ASSERT_NE(window->list(kind)->currentItem(), nullptr);
        EXPECT_EQ(window->list(kind)->currentItem()->text(), heart);
        EXPECT_TRUE(window->explanation(kind)->toPlainText().contains("of entry 3"));
    }
    EXPECT_TRUE(window->explanation(ListKind::Analysis)->toPlainText().contains("of entry 3"));
}

TEST_F(AnalysisWindowTest, PasteAppendsEachSelectedBoxAfterAnEmptyLine)
{
    holdMeasurement(valuesOf(50, kHeartHigh), 0, "Headache");
    auto window = open();
    const QString heart = atypicalEntryText(HT);
    QListWidget* analysis = window->list(ListKind::Analysis);
    window->ListClick(ListKind::Analysis, analysis->row(analysis->findItems(heart, Qt::MatchExactly)[0]));
    const QString explanation = window->explanation(ListKind::Analysis)->toPlainText();
    const QString ryodoraku = window->ryodorakuBox()->toPlainText();
    ASSERT_FALSE(explanation.isEmpty());
    ASSERT_FALSE(ryodoraku.isEmpty());
    // Paste stays disabled until All has selected something in that tab's boxes.
    EXPECT_FALSE(window->pasteButton(ListKind::Analysis)->isEnabled());

    // Here no box had the focus, so All selects both the explanation and the Ryodoraku box.
    window->AllClick(ListKind::Analysis);
    EXPECT_TRUE(window->pasteButton(ListKind::Analysis)->isEnabled());
    window->PasteClick(ListKind::Analysis);
    // Each selected box is appended after an empty line: memo, blank line, explanation, blank
    // line, Ryodoraku text.
    EXPECT_EQ(window->notes()->toPlainText(), "Headache\n\n" + explanation + "\n\n" + ryodoraku);
    // Paste consumes the selection, so the button is disabled until All is used again.
    EXPECT_FALSE(window->pasteButton(ListKind::Analysis)->isEnabled());

    window->AllClick(ListKind::Dietary);
    // The dietary tab has only its explanation box, so one block is appended after the earlier
    // ones.
    window->PasteClick(ListKind::Dietary);
    EXPECT_EQ(window->notes()->toPlainText(),
              "Headache\n\n" + explanation + "\n\n" + ryodoraku + "\n\n" + window->explanation(ListKind::Dietary)->toPlainText());

    // The unsaved measurement takes its changed notes back when the window closes.
    window->close();
    // The held key is 0, so the notes go back to the program state, one list entry per line.
    EXPECT_EQ(state.measurementMemo.join('\n'), window->notes()->toPlainText());
}

TEST_F(AnalysisWindowTest, NotesAreWrittenToTheStoredMeasurementAndHandedBackOnlyToTheSameOne)
{
    MeasurementRecord older = addMeasurement("P1", 45000.5, 50);
    const MeasurementRecord held = addMeasurement("P1", 46000.5, 60);
    // The held measurement is stored, so its notes belong to its database row as well as to the
    // program state.
    holdMeasurement(held.values, int(held.key), "old note");
    auto window = open();
    window->notes()->setPlainText("new note\nsecond line");
    // Moving to another row saves the notes of the row being left.
    window->HistoryGridSelect(1);
    EXPECT_EQ(findMeasurement(db, held.key)->memo, "new note\nsecond line");
    EXPECT_EQ(state.measurementMemo, QStringList({"new note", "second line"}));
    // The box then shows the memo of the row just loaded.
    EXPECT_EQ(window->notes()->toPlainText(), older.memo);

    // The older measurement's notes go to its row, not to the measurement window.
    window->notes()->setPlainText("about the older one");
    window->close();
    EXPECT_EQ(findMeasurement(db, older.key)->memo, "about the older one");
    // Notes of any other row stay out of the program state, which keeps the held measurement's
    // lines.
    EXPECT_EQ(state.measurementMemo, QStringList({"new note", "second line"}));
}

// ---- recommended protocols ----

// Liver low on both sides (ME14, ME20): the delivered "Liver deficiency" protocol holds.
const auto kLiverLow = std::initializer_list<std::pair<int, double>>{{14, 25}, {20, 25}};

// Fixture for the recommendation tests. It opens the delivered system protocol database read-only,
// hands it to the window through the context, and adds helpers for user protocols and list clicks.
class RecommendedProtocolsTest : public AnalysisWindowTest {
protected:
    void SetUp() override
    {
        AnalysisWindowTest::SetUp();
        const QString delivered = deliveredDataPath() + QStringLiteral("/") + QString::fromLatin1(kSystemProtocolDatabaseFile);
        // The message points to the build target that produces the delivered database, since the
        // test cannot run without it.
        ASSERT_EQ(systemDatabase.open(delivered, OpenMode::ReadOnly), QString()) << "build the target tork_databases first";
    }

    // Same context as the base fixture, with the opened system database added as the source of
    // system protocols.
    RecordsContext context()
    {
        RecordsContext c = AnalysisWindowTest::context();
        c.systemProtocols = systemDatabase.db();
        return c;
    }

    // Builds the window from this fixture's context, at 1366 by 740, and waits until it is exposed
    // so that clicks on list rows reach real positions.
    std::unique_ptr<TKaany> open()
    {
        auto window = std::make_unique<TKaany>(context(), texts);
        window->resize(1366, 740);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // A user protocol with one condition (ProCond, required ticks ProAnd).
    ProtocolRecord addUserProtocol(const QString& number, const QString& name, const QString& functions, const char* code,
                                   const char* required, const QString& conditionNumber = {})
    {
        ProtocolRecord p;
        p.number = number;
        p.name = name;
        // The description is the text the Applications tab shows for the protocol, and the report
        // later carries it.
        p.description = "Therapy of " + name;
        p.functions = functions;
        p.picture = pngPicture(400, 300);
        // A functions string starting with '1' sets the picture to its actual size; the tab's
        // caption then reads "Scale" rather than "Fit".
        p.pictureActualSize = functions.startsWith('1');
        for (int i = 0; i < 4; ++i) {
            p.scripts[i] = QStringLiteral("Button %1 of %2").arg(i + 1).arg(name);
            // The spaces around the program name let the test check that the launcher receives it
            // trimmed.
            p.programs[i] = QStringLiteral("  true  ");
            p.parameters[i] = QStringLiteral("--%1").arg(i + 1);
        }
        EXPECT_EQ(appendProtocol(db, p), QString());
        ConditionRecord c;
        // The condition may be filed under another number, such as "u2" for protocol "U2", to test
        // how conditions are matched to protocols.
        c.protocolNumber = conditionNumber.isEmpty() ? number : conditionNumber;
        c.condition = QString::fromLatin1(code);
        c.required = QString::fromLatin1(required);
        EXPECT_EQ(appendCondition(db, c), QString());
        return p;
    }

    static int rowOf(QListWidget* list, const QString& text)
    {
        // Returns the first row whose text matches exactly, or -1 if none does.
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text() == text) return row;
        return -1;
    }

    static void clickRow(QListWidget* list, int row)
    {
        // The assertion ends only this helper, not the calling test, so a missing row shows up as
        // a failure without a click.
        ASSERT_GE(row, 0);
        // Rows far down the list are scrolled into view first; otherwise the click position would
        // fall outside the viewport.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    Database systemDatabase;
};

TEST_F(RecommendedProtocolsTest, TheFloatingListShowsTheDeliveredProtocolsAndTheAdviceButtonsFillTheBoxes)
{
    holdMeasurement(valuesOf(50, kLiverLow));
    auto window = open();
    QListWidget* integrated = window->integratedList();
    // The delivered protocol must be among the recommendations for a low liver.
    const int liver = rowOf(integrated, "Liver deficiency");
    ASSERT_GE(liver, 0);
    // The floating list is shown on the Analysis, Protocols and Dietary tabs, but not on the
    // Energy Report or Applications.
    EXPECT_FALSE(window->integratedListShown());  // on the Energy Report
    for (AnalysisTab tab : {AnalysisTab::Analysis, AnalysisTab::Protocols, AnalysisTab::Dietary, AnalysisTab::Applications}) {
        window->showTab(tab);
        EXPECT_EQ(window->integratedListShown(), tab != AnalysisTab::Applications) << int(tab);
    }
    // Every advice button stays disabled until a protocol is chosen from the floating list.
    for (int b = 0; b < kAdviceButtonCount; ++b) EXPECT_FALSE(window->adviceButton(AdviceButton(b))->isEnabled());
    // The buttons' captions, hints and which of them show.
    const struct {
        AdviceButton button;
        const char* caption;
        const char* hint;
        bool shown;
    } buttons[] = {
        {AdviceButton::Acupuncture, "Acupunct&ure", "Suggested treatment protocols", true},
        {AdviceButton::Herbs, "&Herbs", "Single and compound herbal remedies", true},
        {AdviceButton::Acupressure, "Acupre&ssure", "Tui Na techniques", false},
        {AdviceButton::Nutrition, "N&utrition", "Vitamins, Minerals and Supplements", false},
        {AdviceButton::Contraindications, "Cont&raind.", "Contraindications", false},
        {AdviceButton::Soup, "&Soup", "Herbal Medicine Soup", false},
        {AdviceButton::HerbTea, "&Herb Tea", "Teas with therapeutic properties", false},
        {AdviceButton::Massage, "&Massage", "Massages that relieve and soothe", true},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(window->adviceButton(b.button)->text(), b.caption);
        EXPECT_EQ(window->adviceButton(b.button)->toolTip(), b.hint);
        EXPECT_EQ(window->adviceButton(b.button)->isHidden(), !b.shown) << b.caption;
    }

    window->showTab(AnalysisTab::Protocols);
    clickRow(integrated, liver);
    // Choosing the liver protocol loads its advice into every tab's box and enables all eight
    // buttons.
    EXPECT_TRUE(window->adviceLoaded());
    EXPECT_TRUE(window->explanation(ListKind::Analysis)->toPlainText().startsWith("Both LR3 TaiChong readings"));
    EXPECT_TRUE(window->ryodorakuBox()->toPlainText().isEmpty());
    EXPECT_TRUE(window->explanation(ListKind::Protocols)->toPlainText().startsWith("Point protocol (tonifying)"));
    EXPECT_TRUE(window->explanation(ListKind::Dietary)->toPlainText().startsWith("Favour blood-building"));
    for (const auto& b : buttons) {
        EXPECT_TRUE(window->adviceButton(b.button)->isEnabled()) << b.caption;
        // After loading, Acupuncture and Nutrition are the checked buttons: each tab starts on its
        // own default advice.
        EXPECT_EQ(window->adviceButton(b.button)->isChecked(), b.button == AdviceButton::Acupuncture || b.button == AdviceButton::Nutrition);
    }

    click(window->adviceButton(AdviceButton::Herbs));
    EXPECT_TRUE(window->explanation(ListKind::Protocols)->toPlainText().startsWith("Si Wu Tang"));
    EXPECT_TRUE(window->adviceButton(AdviceButton::Herbs)->isChecked());
    EXPECT_FALSE(window->adviceButton(AdviceButton::Acupuncture)->isChecked());
    // The buttons are exclusive only within their own tab, so Nutrition on the dietary tab stays
    // checked.
    EXPECT_TRUE(window->adviceButton(AdviceButton::Nutrition)->isChecked());  // another tab's button

    // With the advice loaded a tab change keeps the buttons.
    window->showTab(AnalysisTab::Dietary);
    ASSERT_TRUE(window->adviceButton(AdviceButton::Massage)->isEnabled());
    click(window->adviceButton(AdviceButton::Massage));
    EXPECT_TRUE(window->explanation(ListKind::Dietary)->toPlainText().startsWith("Massage with the flow of the Liver meridian"));
    EXPECT_FALSE(window->adviceButton(AdviceButton::Nutrition)->isChecked());

    // An interpretive entry takes the advice away; then a tab change leaves the buttons off.
    clickRow(window->list(ListKind::Dietary), 0);
    EXPECT_FALSE(window->adviceLoaded());
    EXPECT_EQ(integrated->currentRow(), -1);
    for (const auto& b : buttons) EXPECT_FALSE(window->adviceButton(b.button)->isEnabled()) << b.caption;
    window->showTab(AnalysisTab::Protocols);
    // Without loaded advice, a tab change must not enable the buttons again.
    EXPECT_FALSE(window->adviceButton(AdviceButton::Herbs)->isEnabled());
}

TEST_F(RecommendedProtocolsTest, TheApplicationsTabShowsTheUserProtocolsAndTheirButtonsByProFN)
{
    // Liver "Hypo" (position 14) required; "Liver tea" has its condition under "u2".
    addUserProtocol("U2", "Liver tea", "0100", "000000000000010000000000", "000000000000010000000000", "u2");
    addUserProtocol("U1", "Liver points", "1010", "000000000000010000000000", "000000000000010000000000");
    // U3 needs a different code at position 14, which the low liver doesn't give, so only two
    // protocols are listed.
    addUserProtocol("U3", "Liver excess", "1111", "000000000000020000000000", "000000000000010000000000");
    const MeasurementRecord balanced = addMeasurement("P1", 45000.5, 50);
    holdMeasurement(valuesOf(50, kLiverLow));
    QList<LaunchAction> launched;
    // Launches are captured in a list instead of starting programs; the previous opener is put
    // back at the end.
    const LaunchOpener previous = installLaunchOpener([&](const LaunchAction& a) { launched << a; });

    auto window = open();
    window->showTab(AnalysisTab::Applications);
    ApplicationsTab* tab = window->applicationsTab();
    ASSERT_EQ(tab->list()->count(), 2);
    EXPECT_EQ(tab->list()->item(0)->text(), "Liver points");  // by protocol number
    EXPECT_EQ(tab->list()->item(1)->text(), "Liver tea");
    EXPECT_EQ(tab->list()->currentRow(), 0);
    EXPECT_EQ(tab->explanation()->toPlainText(), "Therapy of Liver points");
    EXPECT_TRUE(tab->explanation()->placeholderText().isEmpty());
    EXPECT_EQ(tab->scaleCaption(), "Scale");
    // "Liver points" has functions "1010", so its picture shows at its actual 400 by 300 size.
    EXPECT_EQ(tab->picture()->shownSize(), QSize(400, 300));
    const struct {
        int row;
        std::array<bool, 4> enabled;
        const char* caption;
    } entries[] = {{0, {true, false, true, false}, "Scale"}, {1, {false, true, false, false}, "Fit"}};
    for (const auto& e : entries) {
        clickRow(tab->list(), e.row);
        EXPECT_EQ(tab->scaleCaption(), e.caption);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(tab->functionButton(n)->isEnabled(), e.enabled[n - 1]) << e.row << " button " << n;
            EXPECT_EQ(tab->functionButton(n)->toolTip(), QStringLiteral("Button %1 of %2").arg(n).arg(tab->list()->item(e.row)->text()));
        }
    }
    // A program from the database starts only after the desk agreed to it.
    messages.planAnswers({true});
    // Button 2 belongs to the row clicked last, "Liver tea", whose second parameter is "--2".
    click(tab->functionButton(2));
    ASSERT_EQ(launched.size(), 1);
    EXPECT_EQ(launched[0].program, "true");  // trimmed
    EXPECT_EQ(launched[0].target, "--2");
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_TRUE(messages.shown().back().text.contains("The protocol \"")) << qPrintable(messages.shown().back().text);

    // The report takes the window's list rather than matching again.
    const ReportInput input = window->printTab()->reportInput();
    ASSERT_EQ(input.applications.size(), 2);
    EXPECT_EQ(input.applications[1].description, "Therapy of Liver tea");

    // A balanced stored measurement recommends nothing: the tab empties.
    window->HistoryGridSelect(0);
    ASSERT_EQ(window->record().measurementKey, balanced.key);
    EXPECT_EQ(tab->list()->count(), 0);
    EXPECT_TRUE(tab->explanation()->toPlainText().isEmpty());
    EXPECT_EQ(tab->explanation()->placeholderText(),
              "None of your own protocols fits this measurement. Your own protocols, with the conditions that bring them up "
              "here, are made in \"Therapy Setup\".");
    EXPECT_TRUE(tab->picture()->isHidden());
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(tab->functionButton(n)->isEnabled());
    // The balanced measurement also recommends no system protocol.
    EXPECT_TRUE(window->recommendedSystemProtocols().empty());
    installLaunchOpener(previous);
}

// More recommendations than the 1001 keys a fixed array would hold: every one is listed and
// found again by its own key.
TEST_F(RecommendedProtocolsTest, MoreThan1001RecommendedUserProtocolsKeepEveryKey)
{
    constexpr int kCount = 1005;
    {
        // All 1005 inserts go into one savepoint, so they are written together when it is
        // released.
        Savepoint work(db);
        for (int i = 1; i <= kCount; ++i) {
            ProtocolRecord p;
            // Numbers are padded to four digits, so ordering by number puts N1005 last and row
            // kCount - 1 holds "Text 1005".
            p.number = QStringLiteral("N%1").arg(i, 4, 10, QLatin1Char('0'));
            p.name = QStringLiteral("Protocol %1").arg(i);
            p.description = QStringLiteral("Text %1").arg(i);
            ASSERT_EQ(appendProtocol(db, p), QString());
            ConditionRecord c;
            c.protocolNumber = p.number;
            // Every protocol has the same liver condition, so the low liver recommends all of
            // them.
            c.condition = "000000000000010000000000";
            ASSERT_EQ(appendCondition(db, c), QString());
        }
        ASSERT_EQ(work.release(), QString());
    }
    holdMeasurement(valuesOf(50, kLiverLow));
    auto window = open();
    ApplicationsTab* tab = window->applicationsTab();
    ASSERT_EQ(tab->list()->count(), kCount);
    // Clicking the last row must load that protocol's own text, which shows its key was kept past
    // the 1001st entry.
    tab->ListClick(kCount - 1);
    EXPECT_EQ(tab->explanation()->toPlainText(), QStringLiteral("Text %1").arg(kCount));
}

TEST_F(AnalysisWindowTest, EveryControlIsNamedOnEveryPageAndThePagesAnswerTheirKeys)
{
    holdMeasurement(valuesOf(50, kHeartHigh));
    auto window = open();
    // An empty list means every control on every page carries a usable name.
    EXPECT_EQ(unusableNames(*window), QStringList());
    // The window is hidden first so that runWindow can show it again under its own exec().
    window->hide();
    const struct {
        Qt::Key key;
        AnalysisTab tab;
    } pages[] = {{Qt::Key_C, AnalysisTab::Charts},      {Qt::Key_A, AnalysisTab::Analysis}, {Qt::Key_T, AnalysisTab::Protocols},
                 {Qt::Key_D, AnalysisTab::Dietary},     {Qt::Key_O, AnalysisTab::Applications}, {Qt::Key_N, AnalysisTab::Notes},
                 {Qt::Key_I, AnalysisTab::Print},       {Qt::Key_E, AnalysisTab::EnergyReport}};
    runWindow(*window, {[&](QDialog& dialog) {
                  for (const auto& p : pages) {
                      // Alt with each letter must switch to its tab, whatever tab was active
                      // before.
                      press(dialog, p.key, Qt::AltModifier);
                      EXPECT_EQ(window->activeTab(), p.tab) << char(p.key);
                  }
              },
              [&](QDialog& dialog) {
                  // In the notes Tab moves on and Ctrl+Tab types a tab character.
                  press(dialog, Qt::Key_N, Qt::AltModifier);
                  QPlainTextEdit* notes = window->notes();
                  notes->setFocus();
                  QTest::keyClicks(notes, "x");
                  // Ctrl+Tab types a tab character after the "x", while a plain Tab moves the
                  // focus out of the notes.
                  press(dialog, Qt::Key_Tab, Qt::ControlModifier);
                  EXPECT_TRUE(notes->toPlainText().endsWith("x\t"));
                  press(dialog, Qt::Key_Tab);
                  EXPECT_NE(QApplication::focusWidget(), notes);
              }});
}

}  // namespace
}  // namespace tork::test
