/*
 * Drives the measuring window against a simulated instrument on a virtual clock, through its
 * public slots, its tool actions and the keyboard, and checks table cells, readings, menus,
 * messages and stored settings. The fixture builds clock, instrument, link, program state and
 * measurement in member order, then the window over them, while a virtual operator follows the
 * point the run shows. ToolStartClick returns only once the run has ended, so tests watch the
 * middle of a run through the run's signals and act there, often after a delay on the virtual
 * clock. Modal behaviour is tested by hiding the window and calling exec under a ModalDriver,
 * while ScriptedMessages records each message and feeds planned answers.
 */
#include "ui/measure/tkadec.h"

#include "core/app/formats.h"
#include "core/device/link.h"
#include "core/device/simulatedinstrument.h"
#include "core/device/virtualoperator.h"
#include "support/languageguard.h"
#include "support/scriptedmessages.h"
#include "support/tempfolder.h"
#include "ui/accessibility.h"
#include "ui/modaldriver.h"
#include "ui/measure/measurecolours.h"
#include "ui/measure/measuregraph.h"
#include "ui/widgets/lamp.h"
#include "ui/widgets/leddisplay.h"
#include "ui/widgets/segmentedbar.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QTest>
#include <QLabel>
#include <QLayout>
#include <QSet>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>

namespace tork {
namespace {

// ME k reads 20 + 3k microamperes without noise.
PatientProfile steppedProfile()
{
    // Every point gets a distinct value, so a cell's number shows which point was measured: ME1
    // reads 23, ME2 26, ME14 62, ME24 92.
    PatientProfile profile;
    // The array is indexed from zero, hence me - 1; kPointCount points fill it completely.
    for (int me = 1; me <= kPointCount; ++me) profile.microamps[me - 1] = 20 + 3 * me;
    return profile;
}

// Members are built in declaration order and destroyed in reverse, so the window is destroyed
// first, before the state, link and clock it was handed.
class TKadecTest : public ::testing::Test {
protected:
    // The profile is set before the link is installed, and the tables are rebuilt before the
    // window is made.
    TKadecTest()
    {
        sim.setProfile(steppedProfile());
        link.install();
        // The tables are rebuilt from the settings as they stand; tests that change settings call
        // this again before showing the window.
        state.rebuildTables();
        makeWindow();
    }
    // Can be called again to replace the window, for instance after the language changes; the old
    // window is destroyed when the pointer is reassigned.
    void makeWindow()
    {
        window = std::make_unique<TKadec>(state, measurement, link, clock);
        // A fixed day count makes the measurement date and time predictable; its half day shows as
        // 12:00:00 in the time field.
        window->run().setDayCountSource([] { return 46000.5; });
        // The operator asks the run for its current point each time, so it keeps following the
        // window that is current after makeWindow runs again.
        op.setShownPoint([this] { return window->run().currentPoint(); });
        op.setEnabled(true);
        window->show();
    }
    // Row 0 holds the meridian headers and column 0 the side, so points start at (1, 1); trimmed()
    // drops the padding around cell text.
    QString cell(int row, int column) const { return window->table()->item(row, column)->text().trimmed(); }
    // The foreground colour of the cell, which is how the quality view marks its thresholds.
    QColor cellColour(int row, int column) const { return window->table()->item(row, column)->foreground().color(); }
    // A tool counts as enabled when its action is, so the checks don't depend on how the tool bar
    // draws it.
    bool enabled(TKadec::Tool tool) const { return window->toolAction(tool)->isEnabled(); }
    // Registers a plain window for every function; `made` counts the windows made.
    void registerAll(std::function<void()> made = [] {})
    {
        // Covers all five functions that have a window; a function without one shows a "not
        // available" notice instead.
        for (MeasureFunction f : {MeasureFunction::Analyze, MeasureFunction::Save, MeasureFunction::Recall,
                                  MeasureFunction::Manual, MeasureFunction::Compare})
            window->setFunctionWindow(f, [made](QWidget* parent) {
                made();
                return new QDialog(parent);
            });
    }

    // Declared first because ProgramState takes its folder, and the folder must outlive the state.
    test::TempProgramFolder folder;
    VirtualClock clock;
    // The simulator and the link both take the clock, so the clock has to be declared before them.
    SimulatedInstrument sim{clock};
    DeviceLink link{sim, clock};
    ProgramState state{folder.folder()};
    CurrentMeasurement measurement;
    // An empty point order; which point the operator works is decided by the shown-point callback
    // set in makeWindow.
    VirtualOperator op{sim, clock, VirtualOperator::PointOrder{}};
    test::ScriptedMessages messages;
    // Declared last, so it is built after everything it refers to and destroyed before them.
    std::unique_ptr<TKadec> window;
};

TEST(MeasureGraphGeometry, FanTraceAndClamping)
{
    // Reading the cases below: the origin sits 32 pixels in and 15 above the bottom edge, and the
    // plot is 500 by 300.
    const GraphGeometry g{532, 315};  // W' = 500, H' = 300
    EXPECT_EQ(g.origin(), QPointF(32, 300));
    EXPECT_EQ(g.fanPoint(0), QPointF(32, 300));
    // Half way along the fan's 500 steps, the point lies 50 right of the origin and 125 above it.
    EXPECT_EQ(g.fanPoint(250), QPointF(82, 175));
    struct Case {
        int percent;
        double deviationMicroamps;
        QPointF expected;
    };
    // The cases need x = 42 + 5 * percent and y = 150 - 5 * deviation, bounded to 0..315: -40 uA
    // gives 150 + 200 = 350, which becomes 315, and +100 uA gives -350, which becomes 0.
    const std::vector<Case> cases{
        {50, 0, {292, 150}},     // half way, on the centre line
        {0, 30, {42, 0}},        // +30 uA reaches the top
        {100, -30, {542, 300}},  // -30 uA the bottom of the plot, a little past the last second
        {100, -40, {542, 315}},  // further down is held at the paint box's edge
        {20, 100, {142, 0}},     // and further up at its top
    };
    // The reading is built as the centre plus the deviation times the scale, so deviation 30 is
    // passed as 1600 against a centre of 1000.
    for (const Case& c : cases)
        EXPECT_EQ(g.tracePoint(c.percent, 1000 + c.deviationMicroamps * 20, 1000, 20), c.expected) << c.deviationMicroamps;
}

TEST(MeasureColours, QualityCellsAndStability)
{
    // The limits sit at 60 and 80: 59.9 falls below the first, 60 and 79.9 share the middle
    // colour, and 80 starts the top colour.
    EXPECT_EQ(qualityCellColour(59.9), QColor(255, 0, 0));
    EXPECT_EQ(qualityCellColour(60), QColor(128, 128, 0));
    EXPECT_EQ(qualityCellColour(79.9), QColor(128, 128, 0));
    EXPECT_EQ(qualityCellColour(80), QColor(0x35, 0xD2, 0x2D));
    // A yellow stability has a different colour on the display than on the bar; the two functions
    // are checked apart.
    EXPECT_EQ(stabilityDisplayColour(Stability::Yellow), QColor(255, 255, 0));
    EXPECT_EQ(stabilityBarColour(Stability::Yellow), QColor(255, 0xC1, 0x40));
    EXPECT_EQ(stabilityBarColour(Stability::Green), QColor(0, 128, 0));
}

TEST_F(TKadecTest, OpeningShowsTableMenusPatientAndButtons)
{
    // These settings are read only when the tables are rebuilt, hence rebuildTables after them.
    state.settings.setInt(SettingLine::OrderMode, 1);
    state.settings.setInt(SettingLine::MeasureSound, MeasureSound::Single);
    state.settings.setInt(SettingLine::MeasuringChannel, 2);
    state.settings.setReal(SettingLine::Sensitivity, 2.5);
    state.rebuildTables();
    state.patient.number = "P-17";
    state.patient.name = "Hanna Berg";
    state.patient.isMale = false;
    // Born 40 x 365 days before today: the age is 40.0 at any time of today, and still after midnight.
    state.patient.birthDate = toDayCount(QDate::currentDate()) - 40 * 365;
    measurement.values[0] = 42;
    measurement.hasData = true;
    // FormShow reads the measurement and patient into the window again; changes made after it
    // appear only on the next call.
    window->FormShow();

    const QStringList header{"LU", "LI", "PC", "TE", "HT", "SI", "SP", "ST", "LR", "GB", "KI", "BL"};
    // Columns 1 to 12 carry the meridian abbreviations in this order.
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(cell(0, c), header[c - 1]);
    EXPECT_EQ(cell(1, 0), "Left");
    EXPECT_EQ(cell(2, 0), "Right");
    EXPECT_EQ(cell(1, 1), "42");
    // Only ME1 has a value, and the average is 42.0, so points still at zero are left out of it.
    EXPECT_EQ(window->fieldText(TKadec::Field::Avg).trimmed(), "42.0");
    // The slider counts tenths: a sensitivity of 2.5 puts it at 25.
    EXPECT_EQ(window->sensitivitySlider()->value(), 25);
    EXPECT_EQ(window->sensitivityLed()->text(), "2.5");
    EXPECT_EQ(window->menuButton(TKadec::Menu::Sound)->text(), "Single");
    EXPECT_EQ(window->menuButton(TKadec::Menu::Potential)->text(), "NRM Potential");
    EXPECT_EQ(window->menuButton(TKadec::Menu::Picture)->text(), "Picture");
    EXPECT_EQ(window->menuButton(TKadec::Menu::Method)->text(), "Auto");
    EXPECT_EQ(window->menuButton(TKadec::Menu::Channel)->text(), "Channel 2");
    // remove(u'&') strips the mnemonic marker, so only the visible caption is compared.
    EXPECT_EQ(window->genderButton()->text().remove(u'&'), "Female");
    EXPECT_EQ(window->fieldText(TKadec::Field::PatientNo), "P-17");
    EXPECT_EQ(window->fieldText(TKadec::Field::Name), "Hanna Berg");
    EXPECT_EQ(window->fieldText(TKadec::Field::DateOfBirth), shortDate(state.patient.birthDate));
    EXPECT_EQ(window->fieldText(TKadec::Field::Age).trimmed(), "40.0");
    EXPECT_EQ(window->led(TKadec::Reading::Progress)->text(), "off");

    // Buttons follow the measurement, whether or not a window is registered behind them.
    for (TKadec::Tool tool : {TKadec::Tool::Start, TKadec::Tool::Clear, TKadec::Tool::Save, TKadec::Tool::Recall, TKadec::Tool::Manual}) EXPECT_TRUE(enabled(tool)) << int(tool);
    EXPECT_FALSE(enabled(TKadec::Tool::Stop));
    // Analyze and Compare need every point measured; fill(30) below supplies that and one more
    // FormShow enables them.
    EXPECT_FALSE(enabled(TKadec::Tool::Analyze));  // 23 points still at 0
    EXPECT_FALSE(enabled(TKadec::Tool::Compare));
    measurement.values.fill(30);
    window->FormShow();
    EXPECT_TRUE(enabled(TKadec::Tool::Analyze));
    EXPECT_TRUE(enabled(TKadec::Tool::Compare));
}

TEST_F(TKadecTest, AutomaticRunShowsGuideReadingsValuesAndQualities)
{
    // With windows registered the function buttons can be checked as they become enabled at the
    // end; none is opened here.
    registerAll();
    QString location, meridianName, pointName, status;
    bool stopOn = false, startOn = true, potentialOn = true, traceDrawn = false;
    QString samplingRate;
    // The window's state is only visible while the run is open, so it is copied here at the first
    // point's opening, before ToolStartClick returns.
    QObject::connect(&window->run(), &MeasuringRun::pointOpened, window.get(), [&](int position) {
        if (position != 1) return;
        location = window->fieldText(TKadec::Field::Location);
        meridianName = window->fieldText(TKadec::Field::MeridianName);
        pointName = window->fieldText(TKadec::Field::PointName);
        status = window->statusText();
        stopOn = enabled(TKadec::Tool::Stop);
        startOn = enabled(TKadec::Tool::Start);
        potentialOn = window->menuButton(TKadec::Menu::Potential)->isEnabled();
    });
    // Checked at the completion of position 13, part way through the run, when the trace has been
    // drawn and a sampling rate measured.
    QObject::connect(&window->run(), &MeasuringRun::pointCompleted, window.get(), [&](int position) {
        if (position != 13) return;
        samplingRate = window->fieldText(TKadec::Field::SamplingRate);
        const QImage& trace = window->graph()->trace();
        // Stops at the first pixel in the trace colour; one pixel is enough to show the trace was
        // drawn.
        for (int y = 0; y < trace.height() && !traceDrawn; ++y)
            for (int x = 0; x < trace.width() && !traceDrawn; ++x)
                traceDrawn = trace.pixelColor(x, y) == measureColour(0x0051FF);
    });
    window->ToolStartClick();

    EXPECT_EQ(location, "Left Hand");
    EXPECT_EQ(meridianName, "Lung Meridian of Hand-TaiYin");
    EXPECT_EQ(pointName, "TaiYuan  LU9");
    EXPECT_EQ(status, "Begin measurement with the measurement point shown in the graph. Or choose your own starting point.");
    EXPECT_TRUE(stopOn);
    EXPECT_FALSE(startOn);
    EXPECT_FALSE(potentialOn);
    EXPECT_TRUE(traceDrawn);
    // About one reading every 2 ms over the 500 ms averaging window.
    EXPECT_GT(samplingRate.toInt(), 100);

    // tablePosition maps row and column to the point number, so each cell is checked against 20 +
    // 3 * me.
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 12; ++c) {
            const int me = MeridianTables::tablePosition(c, r);
            EXPECT_EQ(cell(r, c), QString::number(20 + 3 * me)) << "ME" << me;
        }
    // The mean of 20 + 3k for k = 1 to 24 is 20 + 3 * 12.5 = 57.5.
    EXPECT_EQ(window->fieldText(TKadec::Field::Avg).trimmed(), "57.5");
    EXPECT_EQ(window->fieldText(TKadec::Field::MeasurementDate), shortDate(46000.5));
    EXPECT_EQ(window->fieldText(TKadec::Field::MeasurementTime), "12:00:00");
    EXPECT_EQ(window->led(TKadec::Reading::Progress)->text(), "off");
    EXPECT_EQ(window->led(TKadec::Reading::Value)->text(), "0.0");
    // When the run ends the guide fields and the status line are cleared, and the LEDs go back to
    // their idle text.
    EXPECT_TRUE(window->fieldText(TKadec::Field::Location).isEmpty());
    EXPECT_TRUE(window->statusText().isEmpty());
    for (TKadec::Tool tool : {TKadec::Tool::Start, TKadec::Tool::Analyze, TKadec::Tool::Compare, TKadec::Tool::Save, TKadec::Tool::Clear, TKadec::Tool::Recall, TKadec::Tool::Manual, TKadec::Tool::Quit})
        EXPECT_TRUE(enabled(tool)) << int(tool);
    EXPECT_FALSE(enabled(TKadec::Tool::Stop));

    // A second table mode shows each point's quality in place of its value; without noise every
    // quality is 100.0.
    window->TableModeClick();
    EXPECT_EQ(window->tableModeButton()->text().remove(u'&'), "Data Quality Score");
    EXPECT_EQ(cell(1, 1), "100.0");
    EXPECT_EQ(cellColour(1, 1), QColor(0x35, 0xD2, 0x2D));
    EXPECT_EQ(window->fieldText(TKadec::Field::Avg).trimmed(), "100.0");
}

TEST_F(TKadecTest, IdleReadingsUseTheLanguagesDecimalSign)
{
    // The guard holds the language for the whole test; the window is made again so it is built
    // under it.
    const test::LanguageGuard german(QStringLiteral("de"));
    makeWindow();
    // Idle LEDs read 0,0 with the German decimal comma instead of 0.0.
    for (TKadec::Reading reading : {TKadec::Reading::Value, TKadec::Reading::Compensated, TKadec::Reading::Quality})
        EXPECT_EQ(window->led(reading)->text(), "0,0");
}

TEST_F(TKadecTest, TheGraphHoldsStillAndThePictureFrameStaysAfterTheRun)
{
    // Where the graph stands after the guide shows each point's long or short meridian name.
    QSet<int> graphLefts;
    QRect frameDuringRun;
    QObject::connect(&window->run(), &MeasuringRun::pointOpened, window.get(), [&](int) {
        // activate() lays the window out now, so the geometry read next is the one the new names
        // produce.
        window->layout()->activate();
        graphLefts.insert(window->graph()->geometry().left());
        frameDuringRun = window->pointPicture()->geometry();
    });
    // Hidden first so that exec() shows it as a modal dialog, which the driver's steps then work
    // inside.
    window->hide();
    test::ModalDriver driver;
    driver.onNext("tork::TKadec", {
        [&](QDialog&) { test::click(window->toolAction(TKadec::Tool::Start)); },
        [&](QDialog&) {
            // After the run the meridian name is empty, yet the picture keeps the frame it had
            // during the run.
            EXPECT_EQ(window->fieldText(TKadec::Field::MeridianName), "");
            window->layout()->activate();
            EXPECT_TRUE(window->pointPicture()->isVisible());
            EXPECT_EQ(window->pointPicture()->geometry(), frameDuringRun);
            graphLefts.insert(window->graph()->geometry().left());
            test::click(window->toolAction(TKadec::Tool::Quit));
        },
    });
    window->exec();
    EXPECT_TRUE(driver.allDone());
    // One left edge across every point opened and after the run: long and short meridian names
    // never moved the graph.
    EXPECT_EQ(graphLefts.size(), 1u);
    EXPECT_FALSE(frameDuringRun.isEmpty());
}

TEST_F(TKadecTest, QualityViewColoursAndBlanks)
{
    struct Case {
        int me;
        double value, quality;
        const char* text;
        QColor colour;
    };
    // 45.25 shows rounded to 45.3, a negative score shows as 0.0, and ME5 without a value shows a
    // blank cell whose colour isn't checked.
    const std::vector<Case> cases{{1, 50, 45.25, "45.3", QColor(255, 0, 0)},
                                  {2, 50, 70, "70.0", QColor(128, 128, 0)},
                                  {3, 50, 95.5, "95.5", QColor(0x35, 0xD2, 0x2D)},
                                  {4, 50, -12, "0.0", QColor(255, 0, 0)},
                                  {5, 0, 88, "", QColor(0x35, 0xD2, 0x2D)}};
    for (const Case& c : cases) {
        measurement.values[c.me - 1] = c.value;
        measurement.quality[c.me - 1] = c.quality;
    }
    window->FormShow();
    window->TableModeClick();
    for (const Case& c : cases) {
        EXPECT_EQ(cell(1, c.me), c.text) << "ME" << c.me;
        // Colours are checked only for cells with a value, since the blank cell has no meaningful
        // colour.
        if (c.value > 0) {
            EXPECT_EQ(cellColour(1, c.me), c.colour) << "ME" << c.me;
        }
    }
    // Positive scores over the four points with a value.
    EXPECT_EQ(window->fieldText(TKadec::Field::Avg).trimmed(), formatFixed((45.25 + 70 + 95.5) / 4, 3, 1).trimmed());
}

// The cell of ME14 picked while the run waits at position 3, by a click or by the arrows and
// Return: the run goes on there and then to the end.
TEST_F(TKadecTest, PickingTheCellOfME14MovesTheRun)
{
    // Both ways must pick the same cell and give the same run, so both go through one check.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"click", [this] { window->AdvStringGrid1ClickCell(1, 8); }},  // column ST.. left: ME14
        {"keys", [this] {
             QTableWidget* table = window->table();
             // The keyboard path starts from the current cell, which is on row 1 while the run is
             // there.
             ASSERT_EQ(table->currentRow(), 1);
             // Right arrows up to column 8 from wherever the current column stands, then Return
             // picks the cell.
             for (int column = table->currentColumn(); column < 8; ++column) QTest::keyClick(table, Qt::Key_Right);
             QTest::keyClick(table, Qt::Key_Return);
         }},
    };
    for (const auto& [way, pick] : ways) {
        SCOPED_TRACE(way);
        // Each way starts from an empty measurement so the second pass sees none of the first
        // pass's values.
        measurement.clear();
        window->FormShow();
        std::vector<int> completed;
        // The connection is kept so it can be removed after the run: its lambda refers to this
        // pass's locals.
        const auto done = QObject::connect(&window->run(), &MeasuringRun::pointCompleted, window.get(),
                                           [&](int, int me) { completed.push_back(me); });
        bool picked = false;
        const auto opened = QObject::connect(&window->run(), &MeasuringRun::pointOpened, window.get(), [&](int position) {
            // `picked` keeps the pick to a single run even if position 3 opens again after the
            // jump.
            if (position != 3 || picked) return;
            picked = true;
            // Delayed 100 ms on the virtual clock, so the pick lands while the run waits at
            // position 3 rather than inside the signal.
            clock.callAfter(100, window.get(), pick);
        });
        window->ToolStartClick();
        // Disconnected before the pass ends, or the next pass's run would call lambdas whose
        // captured locals are gone.
        QObject::disconnect(done);
        QObject::disconnect(opened);
        ASSERT_GE(completed.size(), 3u);
        EXPECT_EQ(completed[2], 14);
        // ME1 and ME2, then ME14 to ME24, which is eleven more: 13 points in all, and ME3 never
        // gets a value.
        EXPECT_EQ(completed.size(), 13u);  // 1, 2, then 14 to 24
        EXPECT_EQ(cell(1, 3), "");
        EXPECT_EQ(cell(1, 8), "62");
    }
}

TEST_F(TKadecTest, OfflineFunctionsAreRefused)
{
    int opened = 0;
    registerAll([&] { ++opened; });
    measurement.values.fill(40);
    window->FormShow();
    // Unplugged after FormShow, so the buttons are still enabled and each click reaches the
    // offline check.
    sim.unplug();
    messages.clear();
    window->ToolStartClick();
    window->ToolAnalyzeClick();
    window->ToolRecallClick();
    window->ToolManualClick();
    window->ToolCompareClick();
    // One message for each of the five clicks; none of them opened a window or started a run.
    ASSERT_EQ(messages.shown().size(), 5);
    for (const test::ShownMessage& m : messages.shown()) {
        EXPECT_EQ(m.kind, MessageKind::ImportantNotice);
        EXPECT_EQ(m.text, "T.O.R.K. is off-line! Please reconnect the device.");
    }
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(window->run().isRunning());
}

TEST_F(TKadecTest, FunctionWindowsOpenOverThisOneAndAnalysisCountsTheMeasurement)
{
    registerAll();
    measurement.values.fill(40);
    measurement.hasData = true;
    // 24 analysed points are enough for an analysis to count as a measurement.
    state.analysedPointsCounter = 24;
    window->hide();
    // The count before the run; each step compares against it.
    const int before = link.measurementCounter(false);
    // Each function's window opens over this one, which stays open and comes back on top.
    const auto escapeOverThisWindow = [this](QDialog& other) {
        // The function window's parent is this window, which stays visible beneath it; Escape then
        // closes the function window.
        EXPECT_EQ(other.parentWidget(), window.get());
        EXPECT_TRUE(window->isVisible());
        QTest::keyClick(&other, Qt::Key_Escape);
    };
    test::ModalDriver driver;
    driver.onNext("tork::TKadec", {
        [&](QDialog&) {
            // The handler has to be set before the click, because the function window opens
            // modally during the click.
            driver.onNext("QDialog", escapeOverThisWindow);
            test::click(window->toolAction(TKadec::Tool::Analyze));
            test::expectOnTopAndReacting(*window);
            // An analysis with 24 points raises the device's measurement count by one and resets
            // the analysed-points counter to 0.
            EXPECT_EQ(link.measurementCounter(false), before + 1);
            EXPECT_EQ(state.analysedPointsCounter, 0);
        },
        [&](QDialog&) {
            // Fewer than 12 points since the last counted analysis: the counter stays.
            state.analysedPointsCounter = 11;
            driver.onNext("QDialog", escapeOverThisWindow);
            test::click(window->toolAction(TKadec::Tool::Analyze));
            EXPECT_EQ(link.measurementCounter(false), before + 1);
        },
        [&](QDialog&) {
            // Save switches the table back to values first.
            test::click(window->tableModeButton());
            // The table shows qualities now, which lets the next check see Save switch it back.
            EXPECT_TRUE(window->showsQuality());
            driver.onNext("QDialog", [&](QDialog& other) {
                EXPECT_FALSE(window->showsQuality());
                escapeOverThisWindow(other);
            });
            test::click(window->toolAction(TKadec::Tool::Save));
            test::expectOnTopAndReacting(*window);
        },
        [&](QDialog&) { test::click(window->toolAction(TKadec::Tool::Quit)); },
    });
    window->exec();
    EXPECT_TRUE(driver.allDone());
}

// Every button of the tool bar for what it does, one effect each: each function button opens
// its own function's window, Clear asks before it clears, Start runs the points until Stop
// ends the run, Quit closes the window.
TEST_F(TKadecTest, EveryToolButtonDoesItsOwnWork)
{
    // Each function window gets its own object name, so the test can tell which one opened.
    const std::pair<MeasureFunction, const char*> functions[] = {{MeasureFunction::Analyze, "analysis"}, {MeasureFunction::Save, "save"},
                                                                 {MeasureFunction::Recall, "recall"}, {MeasureFunction::Manual, "manual"},
                                                                 {MeasureFunction::Compare, "comparison"}};
    for (const auto& [function, name] : functions)
        window->setFunctionWindow(function, [name = name](QWidget* parent) {
            auto* dialog = new QDialog(parent);
            dialog->setObjectName(QString::fromLatin1(name));
            return dialog;
        });

    // Start and Stop, on an empty table.
    window->hide();
    bool runningWhenStopped = false;
    // Stops at the second point's sampling, when ME1 is done and the run is plainly still going.
    const auto stopAtTheSecondPoint = QObject::connect(&window->run(), &MeasuringRun::samplingStarted, window.get(), [&](int position) {
        if (position != 2) return;
        runningWhenStopped = window->run().isRunning();
        test::click(window->toolAction(TKadec::Tool::Stop));
    });
    test::ModalDriver driver;
    driver.onNext("tork::TKadec", {
        [&](QDialog&) { test::click(window->toolAction(TKadec::Tool::Start)); },
        [&](QDialog&) {
            EXPECT_TRUE(runningWhenStopped);
            EXPECT_FALSE(window->run().isRunning());
            // ME1 reads 20 + 3 * 1 = 23; ME24 stays blank because the run stopped at the second
            // point.
            EXPECT_EQ(cell(1, 1), QString::number(20 + 3 * 1));  // ME1 was measured
            EXPECT_EQ(cell(2, 12), "");                          // ME24 never
            EXPECT_TRUE(enabled(TKadec::Tool::Start));
            EXPECT_FALSE(enabled(TKadec::Tool::Stop));
            test::click(window->toolAction(TKadec::Tool::Quit));
        },
    });
    window->exec();
    // Removed before the next exec(), so the later runs with a full table don't get stopped too.
    QObject::disconnect(stopAtTheSecondPoint);
    EXPECT_TRUE(driver.allDone());
    EXPECT_FALSE(window->isVisible());

    // The function buttons and Clear, with a whole measurement.
    measurement.values.fill(40);
    measurement.hasData = true;
    const std::pair<TKadec::Tool, const char*> opens[] = {{TKadec::Tool::Analyze, "analysis"}, {TKadec::Tool::Save, "save"},
                                                          {TKadec::Tool::Recall, "recall"}, {TKadec::Tool::Manual, "manual"},
                                                          {TKadec::Tool::Compare, "comparison"}};
    std::vector<test::ModalDriver::Step> steps;
    QStringList opened;
    for (const auto& [tool, name] : opens)
        steps.push_back([&, tool = tool, name = name](QDialog&) {
            SCOPED_TRACE(name);
            // Set before the click that opens the modal function window, as in the earlier steps.
            driver.onNext("QDialog", [&](QDialog& other) {
                opened << other.objectName();
                QTest::keyClick(&other, Qt::Key_Escape);
            });
            test::click(window->toolAction(tool));
            // value() on the last index returns an empty string when nothing opened, so the check
            // fails instead of crashing.
            EXPECT_EQ(opened.value(opened.size() - 1), QString::fromLatin1(name));
            EXPECT_TRUE(messages.shown().isEmpty());
        });
    steps.push_back([&](QDialog&) {
        // Answering No leaves the table as it was.
        messages.planAnswers({false});
        test::click(window->toolAction(TKadec::Tool::Clear));
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_TRUE(messages.shown()[0].text.startsWith("Are you sure you want to clear the table values?"));
        EXPECT_EQ(cell(1, 1), "40");  // answered No
    });
    steps.push_back([&](QDialog&) { test::click(window->toolAction(TKadec::Tool::Quit)); });
    driver.onNext("tork::TKadec", steps);
    window->exec();
    EXPECT_TRUE(driver.allDone());
    // Each function button opened only its own window, one each, in the order clicked.
    EXPECT_EQ(opened, (QStringList{"analysis", "save", "recall", "manual", "comparison"}));
    EXPECT_FALSE(window->isVisible());
}

// After a calibration that failed, the window says so each time it is shown, until one passes.
TEST_F(TKadecTest, ALastCalibrationThatFailedIsShownInTheStatusLine)
{
    EXPECT_FALSE(window->calibrationWarning()->isVisible());
    // The warning is worked out when the window is shown, so the state changes between a hide and
    // a show.
    window->hide();
    state.lastCalibrationFailed = QDateTime(QDate(2026, 12, 13), QTime(9, 41));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(window->calibrationWarning()->isVisible());
    // The date follows the locale's short format, while the time is written as 09:41.
    EXPECT_EQ(window->calibrationWarning()->text(),
              QString("The last calibration, on %1 at 09:41, failed. Check the cotton's moisture and the salt water, then "
                      "calibrate again.").arg(QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat)));
    window->hide();
    state.lastCalibrationFailed = {};
    // Showing again with an empty value hides the warning.
    window->show();
    EXPECT_FALSE(window->calibrationWarning()->isVisible());
}

// No windows are registered here, so Compare has no window behind it.
TEST_F(TKadecTest, FunctionWithoutItsWindowSaysItIsNotAvailable)
{
    measurement.values.fill(40);
    window->FormShow();
    // The button is enabled with a full table; a click on it falls through to the notice.
    ASSERT_TRUE(enabled(TKadec::Tool::Compare));
    window->ToolCompareClick();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::InformationNotice);
    EXPECT_EQ(messages.shown()[0].text, "This function is not available in this version.");
}

TEST_F(TKadecTest, ClearAsksTwoLinesAndClearsOnYesOnly)
{
    measurement.values.fill(40);
    measurement.quality.fill(90);
    measurement.hasData = true;
    state.currentMeasurementKey = 12;
    state.patient.name = "Hanna Berg";
    state.patient.isMale = false;
    state.measurementDateTime = 46000;
    state.analysedPointsCounter = 24;
    window->FormShow();

    // The first Clear gets No and the second gets Yes.
    messages.planAnswers({false, true});
    window->ToolClearClick();
    EXPECT_EQ(messages.shown().value(0).kind, MessageKind::InformationQuestion);
    // Both lines of the question form a single message, joined by a newline.
    EXPECT_EQ(messages.shown().value(0).text,
              "Are you sure you want to clear the table values?\nThis action will not affect saved measurements.");
    EXPECT_EQ(cell(1, 1), "40");

    window->ToolClearClick();
    EXPECT_EQ(cell(1, 1), "");
    // Yes wipes the values, the data flag, the measurement key, the counter, the date and time,
    // and the patient.
    EXPECT_FALSE(measurement.anyValue());
    EXPECT_FALSE(measurement.hasData);
    EXPECT_EQ(state.currentMeasurementKey, 0);
    EXPECT_EQ(state.analysedPointsCounter, 0);
    EXPECT_EQ(state.measurementDateTime, 0);
    EXPECT_TRUE(state.patient.name.isEmpty());
    // The gender goes back to Male once the patient is cleared.
    EXPECT_EQ(window->genderButton()->text().remove(u'&'), "Male");
    // With nothing measured, Analyze, Compare, Save and Clear all turn disabled.
    for (TKadec::Tool tool : {TKadec::Tool::Analyze, TKadec::Tool::Compare, TKadec::Tool::Save, TKadec::Tool::Clear}) EXPECT_FALSE(enabled(tool)) << int(tool);
}

TEST_F(TKadecTest, MenusWriteTheirSettingsAndQuitSavesThem)
{
    // The menu slots are called directly; each writes its setting and renames its button.
    window->SoundMenuClick(MeasureSound::Mute);
    window->PictureMenuClick(3);
    window->MethodMenuClick(false);
    window->ChannelMenuClick(1);
    window->PotentialMenuClick(true);
    // A slider value of 7 is 0.7 in tenths, and the run's threshold works out to 0.7 * 20 = 14.
    window->sensitivitySlider()->setValue(7);
    EXPECT_EQ(window->menuButton(TKadec::Menu::Sound)->text(), "Mute");
    EXPECT_EQ(window->menuButton(TKadec::Menu::Picture)->text(), "Combined");
    EXPECT_EQ(window->menuButton(TKadec::Menu::Method)->text(), "Manual");
    EXPECT_EQ(window->menuButton(TKadec::Menu::Channel)->text(), "Channel 1");
    EXPECT_EQ(window->menuButton(TKadec::Menu::Potential)->text(), "Hi Potential");
    EXPECT_EQ(window->sensitivityLed()->text(), "0.7");
    EXPECT_DOUBLE_EQ(window->run().threshold(), 0.7 * 20);
    EXPECT_TRUE(state.highPotential);

    // Quit writes the settings to the program folder; a fresh Settings reads the file back.
    window->ToolQuitClick();
    EXPECT_FALSE(window->isVisible());
    Settings stored;
    ASSERT_TRUE(stored.load(folder.folder().settingsFilePath()).ok);
    // Mute is stored as 0, and the manual method as 0 too.
    EXPECT_EQ(stored.intValue(SettingLine::MeasureSound), 0);
    EXPECT_EQ(stored.intValue(SettingLine::PictureStyle), 3);
    EXPECT_EQ(stored.intValue(SettingLine::MeasuringMethod), 0);
    EXPECT_EQ(stored.intValue(SettingLine::MeasuringChannel), 1);
    EXPECT_DOUBLE_EQ(stored.realValue(SettingLine::Sensitivity), 0.7);
}

TEST_F(TKadecTest, ManualModeStartButtonDrivesEachPoint)
{
    // false selects the manual method, in which each point waits for the manual Start button.
    window->MethodMenuClick(false);
    int presses = 0;
    // At each enabling of manual Start, up to twice, the button is clicked 800 virtual ms later.
    QObject::connect(&window->run(), &MeasuringRun::manualStartEnabledChanged, window.get(), [&](bool enabled) {
        if (!enabled || presses >= 2) return;
        ++presses;
        clock.callAfter(800, window.get(), [this] {
            // Still enabled when the delay runs out, which checks the run kept waiting for the
            // press.
            EXPECT_TRUE(window->manualStartButton()->isEnabled());
            window->manualStartButton()->click();
        });
    });
    QStringList statuses;
    QObject::connect(&window->run(), &MeasuringRun::statusChanged, window.get(), [&](const QString& s) { statuses << s; });
    // After two points the operator stops.
    QObject::connect(&window->run(), &MeasuringRun::pointCompleted, window.get(), [&](int position) {
        // Stopping after the second point leaves ME1 and ME2 measured (23 and 26) and ME3 blank.
        if (position == 2) window->ToolStopClick();
    });
    window->ToolStartClick();
    EXPECT_EQ(cell(1, 1), "23");
    EXPECT_EQ(cell(1, 2), "26");
    EXPECT_EQ(cell(1, 3), "");
    // The status line passes through asking for Start, measuring and finishing while the points
    // run.
    EXPECT_TRUE(statuses.contains("Press [Start] to measurement."));
    EXPECT_TRUE(statuses.contains("Taking measurements, Please wait.."));
    EXPECT_TRUE(statuses.contains("Measurement complete. Please wait.."));
    EXPECT_FALSE(window->manualStartButton()->isEnabled());
}

// Escape and the title-bar close during a run do what Quit does then: nothing but say why. The
// run goes on to its end, and the window closes afterwards as usual.
TEST_F(TKadecTest, EscapeOrCloseDuringARunIsRefusedAsQuitIs)
{
    // Both ways of closing must be refused during a run, so both go through one check.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Escape", [this] { QTest::keyClick(window.get(), Qt::Key_Escape); }},
        {"close", [this] { window->close(); }},
    };
    for (const auto& [way, closeIt] : ways) {
        SCOPED_TRACE(way);
        // Cleared each pass so the run measures every point again and the count starts over.
        measurement.clear();
        messages.clear();
        window->hide();
        // Starts true so the check fails if position 2 never arrives.
        bool quitDuringRun = true;
        bool openAfterwards = false;
        const auto connection = QObject::connect(&window->run(), &MeasuringRun::samplingStarted, window.get(), [&](int position) {
            if (position != 2) return;
            // Read at the second point's sampling, while the run is live.
            quitDuringRun = enabled(TKadec::Tool::Quit);
            closeIt();
            // Still visible right after the attempt, so the close was refused.
            openAfterwards = window->isVisible();
        });
        test::ModalDriver driver;
        driver.onNext("tork::TKadec", {
            [&](QDialog&) { test::click(window->toolAction(TKadec::Tool::Start)); },
            [&](QDialog& dialog) {
                EXPECT_FALSE(window->run().isRunning());
                // ME24 reads 20 + 3 * 24 = 92, so the run finished despite the attempt.
                EXPECT_EQ(cell(2, 12), QString::number(20 + 3 * 24));  // the run went on to ME24
                QTest::keyClick(&dialog, Qt::Key_Escape);             // and now Escape closes
            },
        });
        window->exec();
        QObject::disconnect(connection);
        EXPECT_TRUE(driver.allDone());
        EXPECT_FALSE(quitDuringRun);
        EXPECT_TRUE(openAfterwards);
        // A single notice for the one refused attempt; the Escape after the run closes without any
        // message.
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].kind, MessageKind::CautionNotice);
        EXPECT_EQ(messages.shown()[0].text, "A measurement is running. Press Stop to end it, then close the window.");
        EXPECT_FALSE(window->isVisible());
    }
}

// Tab walks the window from the tool bar down in the order the eye reads it, through the
// table once and out again; the arrows and Return pick a point in the table as a click does.
TEST_F(TKadecTest, TabWalksTheWindowInVisualOrderAndLeavesTheTable)
{
    window->hide();
    // The tool bar button that carries each action, because focus lands on the button.
    const auto buttonOf = [this](TKadec::Tool tool) { return static_cast<QWidget*>(test::buttonOf(window->toolAction(tool))); };
    // Idle and without values: Stop, Analyze, Save, Clear, Compare and the manual Start are disabled.
    const QList<QWidget*> expected{
        buttonOf(TKadec::Tool::Start), buttonOf(TKadec::Tool::Recall), buttonOf(TKadec::Tool::Manual),
        buttonOf(TKadec::Tool::Quit), window->menuButton(TKadec::Menu::Sound), window->menuButton(TKadec::Menu::Potential),
        window->menuButton(TKadec::Menu::Picture), window->menuButton(TKadec::Menu::Method),
        window->menuButton(TKadec::Menu::Channel), window->table(), window->tableModeButton(),
        window->sensitivitySlider(), window->genderButton()};
    QList<QWidget*> walked;
    test::ModalDriver driver;
    driver.onNext("tork::TKadec", [&](QDialog& dialog) {
        // The dialog is activated first, because focus and key events go to the active window.
        test::activate(&dialog);
        buttonOf(TKadec::Tool::Start)->setFocus(Qt::TabFocusReason);
        walked << dialog.focusWidget();
        // One Tab for each expected control; the last press should wrap around to the start.
        for (int i = 0; i < expected.size(); ++i) {
            // Sent to the control with the focus, the way a real key press reaches it.
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            walked << dialog.focusWidget();
        }
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    window->exec();
    EXPECT_TRUE(driver.allDone());
    ASSERT_EQ(walked.size(), expected.size() + 1);
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(walked[i], expected[i]) << "step " << i << ": " << (walked[i] ? walked[i]->metaObject()->className() : "none");
    EXPECT_EQ(walked.last(), expected.first());  // round and back to the start
}

// What a screen reader hears of the live readings while a point completes, and of the table.
TEST_F(TKadecTest, DisplaysAndCellsReadOutWhatTheyShow)
{
    QStringList atFirstPoint;
    // The readings are read at the completion of the first point, before they go back to idle.
    const auto connection = QObject::connect(&window->run(), &MeasuringRun::pointCompleted, window.get(), [&](int position) {
        if (position != 1) return;
        for (QWidget* shown : std::initializer_list<QWidget*>{
                 window->led(TKadec::Reading::Value), window->led(TKadec::Reading::Quality),
                 window->led(TKadec::Reading::Progress), window->bar(TKadec::Reading::Value),
                 window->bar(TKadec::Reading::Progress), window->stabilityLamp(), window->sensitivityLed()})
            atFirstPoint << test::accessibleName(shown);
    });
    window->ToolStartClick();
    QObject::disconnect(connection);

    // ME1 reads 23 uA without noise: quality 100, 23 / 200 of the bar, the time bar full.
    const QString dot = QLocale().decimalPoint();
    // The Meridian Value bar shows 23 of 200, which is 11.5, as 11 %; the decimal sign comes from
    // the current locale.
    EXPECT_EQ(atFirstPoint, QStringList({"Meridian Value: 23" + dot + "0 uA", "Value Quality: 100" + dot + "0",
                                         "Progress: 0" + dot + "0 s", "Meridian Value bar: 11 %", "Progress bar: 100 %",
                                         "Stability: dark green", "Sensitivity: " + formatFixed(window->run().sensitivity(), 1, 1).trimmed()}));
    // Once the run ends the readings announce their idle values again.
    EXPECT_EQ(test::accessibleName(window->led(TKadec::Reading::Value)), "Meridian Value: 0" + dot + "0 uA");  // idle again
    EXPECT_EQ(test::accessibleName(window->led(TKadec::Reading::Progress)), "Progress: off");
    EXPECT_FALSE(test::accessibleDescription(window->graph()).isEmpty());

    // The table's cells by point and side.
    QAccessibleTableInterface* table = test::accessibleOf(window->table())->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name), "ME1 LU left: 23 uA");
    // Row 2, column 1 is ME7 on the right, and it reads 20 + 3 * 7 = 41.
    EXPECT_EQ(table->cellAt(2, 1)->text(QAccessible::Name), "ME7 LU right: " + QString::number(20 + 3 * 7) + " uA");
    // No control may be without a name, and no two may share one.
    EXPECT_TRUE(test::namelessControls(*window).isEmpty()) << test::namelessControls(*window).join(", ").toStdString();
    EXPECT_TRUE(test::sharedNames(*window).isEmpty()) << test::sharedNames(*window).join(", ").toStdString();
}

// Made as small as it can be, the window still shows every live reading whole.
TEST_F(TKadecTest, AtItsMinimumSizeTheLiveReadingsStayVisible)
{
    // Laid out at the smallest size the window hints at, with events processed so the geometry
    // settles.
    window->resize(window->minimumSizeHint());
    window->layout()->activate();
    QApplication::processEvents();
    // 30 pixels are kept spare on top of the window height, and the total must stay within a
    // 720-pixel screen.
    EXPECT_LE(window->height() + 30, 720) << "higher than a 1280 x 720 screen leaves";
    const std::pair<const char*, QWidget*> readings[] = {
        {"Meridian Value", window->led(TKadec::Reading::Value)},
        {"Compensated Value", window->led(TKadec::Reading::Compensated)},
        {"Value Quality", window->led(TKadec::Reading::Quality)},
        {"Progress", window->led(TKadec::Reading::Progress)},
        {"Sensitivity", window->sensitivityLed()},
        {"Stability lamp", window->stabilityLamp()},
        {"Meridian Value bar", window->bar(TKadec::Reading::Value)},
        {"Progress bar", window->bar(TKadec::Reading::Progress)},
    };
    for (const auto& [name, shown] : readings) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_GE(shown->height(), shown->minimumHeight());
        EXPECT_GE(shown->height(), 12);
        // A visible region equal to the whole rectangle means no part of the reading is covered or
        // cut off.
        EXPECT_EQ(shown->visibleRegion(), QRegion(shown->rect())) << "clipped";
        const QRect inWindow(shown->mapTo(window.get(), QPoint()), shown->size());
        // Mapped into the window's coordinates, the reading must lie wholly inside the window.
        EXPECT_TRUE(window->rect().contains(inWindow));
    }
}

}  // namespace
}  // namespace tork
