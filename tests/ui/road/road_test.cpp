// The practitioner's road through the program, end to end: the windows the program itself puts
// together, each under its real exec(), driven by mouse and key input, with the simulated
// instrument and the virtual operator in virtual time. After every window closes, the window
// that opened it must be back on top and take input again.

#include "roadfixture.h"

#include "core/app/settings.h"
#include "core/measure/calibrationrun.h"
#include "core/measure/currentrecords.h"
#include "ui/analysis/tkaany.h"
#include "ui/device/statuswindow.h"
#include "ui/keyboard.h"
#include "ui/measure/tkadec.h"
#include "ui/measure/tkadgcf.h"
#include "ui/widgets/leddisplay.h"
#include "ui/records/patientlistpanel.h"
#include "ui/records/tkamnu.h"
#include "ui/records/tkaread.h"
#include "ui/records/tkaredit.h"
#include "ui/records/tkasave.h"
#include "ui/report/tkacmp.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>

namespace tork::test {
namespace {

// One measurement window, opened once by the Measure click at 128, is driven through six steps
// planned in advance. The steps run in turn while that window stays open, and the last one closes
// it with Quit. Each step opens a further window from the tool bar, and the nested onNext calls
// are planned before the click that opens that window.
TEST_F(RoadTest, MeasureSaveAnalyzeRecallManualAndQuit)
{
    start();

    MeasurementRecord stored;
    // The cast holds because the driver hands over only a dialog whose class is tork::TKadec. The
    // lambda saves repeating the cast in each of the later steps.
    const auto measureWindow = [](QDialog& dialog) -> TKadec& { return static_cast<TKadec&>(dialog); };
    driver.onNext("tork::TKadec", {
        [&](QDialog& dialog) {
            TKadec& measure = measureWindow(dialog);
            expectSimulatorPanelInFrontOf(measure);
            // A whole automatic run: the virtual operator touches every point the window shows.
            click(measure.toolAction(TKadec::Tool::Start));
            // The road profile gives ME k the reading 30 + 2k, so ME1 reads 30 + 2·1 = 32. The
            // text is trimmed because the table cell may pad it.
            EXPECT_EQ(measure.table()->item(1, 1)->text().trimmed(), "32");  // LU left, ME1
            EXPECT_TRUE(measure.toolAction(TKadec::Tool::Analyze)->isEnabled());
            expectOnTopAndReacting(measure);
        },
        [&](QDialog& dialog) {
            // Save as a new patient.
            driver.onNext("tork::TKasave", [&](QDialog& save) {
                driver.onNext("tork::TKaREdit", [&](QDialog& edit) {
                    auto& editor = static_cast<TKaREdit&>(edit);
                    typeInto(editor.numberEdit(), "R-100");
                    typeInto(editor.nameEdit(), "Rosa Weg");
                    click(editor.saveButton());
                });
                // The answer is queued before the click because the question comes up inside the
                // nested save window, while the click below has not yet returned.
                messages.planAnswers({true});  // "save the values to this patient?"
                click(static_cast<TKasave&>(save).newPatientButton());
            });
            // The click returns only after the save window and its patient editor have closed. By
            // then the planned step above has typed the number and the name.
            click(measureWindow(dialog).toolAction(TKadec::Tool::Save));
            expectOnTopAndReacting(dialog);
            // ASSERT stops the step here. Otherwise the database lookup below would run for a
            // patient who was never made current.
            ASSERT_EQ(program->state().patient.number, "R-100");
            stored = onlyStoredMeasurementOf("R-100");
            // Value 0 must match between the stored row and the program's in-memory measurement.
            // This shows the saved row holds what was measured, not defaults.
            EXPECT_EQ(stored.values[0], program->measurement().values[0]);
        },
        [&](QDialog& dialog) {
            // Analyze: every tab, notes typed, then Escape.
            driver.onNext("tork::TKaany", [&](QDialog& window) {
                auto& analysis = static_cast<TKaany&>(window);
                expectSimulatorPanelInFrontOf(analysis);
                // Each tab is reached by a mouse click on its tab bar. clickTab checks for every
                // tab that the click made it current.
                for (int tab = 0; tab < analysis.pages()->count(); ++tab) clickTab(analysis.pages(), tab);
                analysis.showTab(AnalysisTab::Notes);
                analysis.notes()->setFocus();
                QTest::keyClicks(analysis.notes(), "Slept badly");
                QTest::keyClick(&analysis, Qt::Key_Escape);
            });
            click(measureWindow(dialog).toolAction(TKadec::Tool::Analyze));
            expectOnTopAndReacting(dialog);
            // The memo is read back from the database, so the notes must have been stored even
            // though the window was left with Escape.
            EXPECT_EQ(onlyStoredMeasurementOf("R-100").memo, "Slept badly");
        },
        [&](QDialog& dialog) {
            // Recall, with a look into the patient editor on the way.
            driver.onNext("tork::TKaread", {
                [&](QDialog& window) {
                    auto& browser = static_cast<TKaread&>(window);
                    driver.onNext("tork::TKaREdit", [&](QDialog& edit) {
                        EXPECT_EQ(static_cast<TKaREdit&>(edit).nameEdit()->text(), "Rosa Weg");
                        QTest::keyClick(&edit, Qt::Key_Escape);
                    });
                    // Row 0 is the only patient stored so far, R-100, whose name the editor must
                    // show.
                    clickRow(browser.patientList()->grid(), 0);
                    click(browser.button(TKaread::Button::EditPatient));
                    expectOnTopAndReacting(browser);
                },
                [&](QDialog& window) {
                    // New and Edit Value, both cancelled: the browser stays and takes input.
                    auto& browser = static_cast<TKaread&>(window);
                    clickRow(browser.measurementGrid(), 0);
                    // A fresh TKamnu is planned on each pass, because each button opens a new
                    // entry window. A single plan would cover only the first of the two.
                    for (TKaread::Button b : {TKaread::Button::NewValue, TKaread::Button::EditValue}) {
                        driver.onNext("tork::TKamnu", [&](QDialog& entry) { QTest::keyClick(&entry, Qt::Key_Escape); });
                        click(browser.button(b));
                        expectOnTopAndReacting(browser);
                    }
                },
                [&](QDialog& window) {
                    auto& browser = static_cast<TKaread&>(window);
                    clickRow(browser.measurementGrid(), 0);
                    // Recall closes the browser. This is its third and last planned step.
                    click(browser.button(TKaread::Button::Recall));
                },
            });
            click(measureWindow(dialog).toolAction(TKadec::Tool::Recall));
            expectOnTopAndReacting(dialog);
            // After the recall, the program's current key is the key of the measurement stored at
            // 69.
            EXPECT_EQ(program->state().currentMeasurementKey, int(stored.key));
        },
        [&](QDialog& dialog) {
            // Manual entry, left with Escape.
            driver.onNext("tork::TKamnu", [&](QDialog& entry) { QTest::keyClick(&entry, Qt::Key_Escape); });
            click(measureWindow(dialog).toolAction(TKadec::Tool::Manual));
            expectOnTopAndReacting(dialog);
        },
        [&](QDialog& dialog) { click(measureWindow(dialog).toolAction(TKadec::Tool::Quit)); },
    });
    // This click returns only when the Quit step has closed the measurement window. The checks
    // after it therefore see the main window back on top.
    click(main().toolButton(Function::Measure));
    expectOnTopAndReacting(main());
    EXPECT_TRUE(main().isToolBarEnabled());

    // Quit by the window's close button, with its question.
    messages.planAnswers({true});
    main().close();
    EXPECT_FALSE(main().isVisible());
    ASSERT_FALSE(messages.shown().isEmpty());
    // The exit question must be the last message shown, so no other message followed it.
    EXPECT_EQ(messages.shown().constLast().text, exitQuestion());
    EXPECT_EQ(sim.commands().constLast(), "X0000");
    // allDone confirms that every planned step, including the nested ones, actually ran.
    EXPECT_TRUE(driver.allDone());
}

TEST_F(RoadTest, AnInstrumentPluggedInWhileTheStartupCheckIsOpenIsAnnounced)
{
    // With the instrument unplugged, the start-up check cannot bring the program on-line. The
    // status window therefore gets two planned steps here instead of the single one that start()
    // plans.
    sim.unplug();
    driver.onNext("tork::TKaStatu", {
        [&](QDialog& check) {
            // The first step only waits, for up to 20 seconds, until the check has shown its Exit
            // button.
            EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<TKaStatu&>(check).isExitVisible(); }, 20000));
        },
        [&](QDialog& check) {
            // The instrument is plugged in while the status window is still open. The notice must
            // announce it even though the check has already given up.
            sim.plug();
            // "T.O.R.K. Information: T.O.R.K. is on-line." in the program's language.
            const QString product = displayString(DisplayString::ProductName);
            // The expected text is built from the same translations and product name, so the test
            // holds in any language the program runs in.
            EXPECT_EQ(main().noticeText(), QCoreApplication::translate("tork::Device", "%1 Information").arg(product) + ": " +
                                               QCoreApplication::translate("tork::Device", "%1 is on-line.").arg(product));
            click(static_cast<TKaStatu&>(check).exitButton());
        },
    });
    // show() is called instead of start(), because start() waits for the tool bar to become
    // enabled, which a failed check never does.
    program->show();
    // The check failed: the program ends.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main().isVisible(); }, 20000));
    EXPECT_TRUE(driver.allDone());
}

TEST_F(RoadTest, EscapeDuringARunIsRefusedStopEndsItAndEscapeThenClosesTheWindow)
{
    start();
    // The flag makes the handler act only once, even if position 3 were reported again after the
    // stop.
    bool escaped = false;
    driver.onNext("tork::TKadec", {
        [&](QDialog& dialog) {
            auto& measure = static_cast<TKadec&>(dialog);
            // The handler runs inside the run, between points, so Escape and Stop arrive while the
            // run is still going.
            QObject::connect(&measure.run(), &MeasuringRun::pointCompleted, &measure, [&](int position) {
                if (position != 3 || escaped) return;
                escaped = true;
                QTest::keyClick(&measure, Qt::Key_Escape);  // refused, as Quit is during a run
                EXPECT_TRUE(measure.isVisible());
                EXPECT_TRUE(measure.run().isRunning());
                // Stop, clicked as its underlined letter does it.
                QTest::keyClick(&measure, mnemonicOf(captionOf(measure.toolAction(TKadec::Tool::Stop))), Qt::AltModifier);
                // This waits until Stop is disabled, which shows the run has actually ended before
                // the handler returns.
                QTRY_VERIFY_WITH_TIMEOUT(!measure.toolAction(TKadec::Tool::Stop)->isEnabled(), 5000);
            });
            measure.sensitivitySlider()->setFocus();
            // The slider must have focus for the arrow key to reach it. The new sensitivity is
            // checked in the settings file at 202.
            QTest::keyClick(measure.sensitivitySlider(), Qt::Key_Right);  // 1.0 -> 1.1
            click(measure.toolAction(TKadec::Tool::Start));
        },
        [&](QDialog& dialog) {
            // The second step finds the run already stopped, so Escape is no longer refused and
            // closes the window.
            EXPECT_FALSE(static_cast<TKadec&>(dialog).run().isRunning());
            QTest::keyClick(&dialog, Qt::Key_Escape);
        },
    });
    click(main().toolButton(Function::Measure));
    EXPECT_TRUE(escaped);
    // Exactly one message is expected: the refusal of the first Escape. The later Escape closes
    // the window without asking.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, TKadec::runningCloseMessage());
    expectOnTopAndReacting(main());
    EXPECT_TRUE(main().isToolBarEnabled());
    // The run stopped after the point it was on; the closing steps stored the settings.
    int measured = 0;
    // Every point of the road profile reads above zero, so counting positive values counts the
    // points that were measured.
    for (double v : program->measurement().values) measured += v > 0;
    EXPECT_EQ(measured, 3);
    // The settings are loaded anew from the file, so the check sees what the closing steps wrote
    // to disk, not the program's memory.
    Settings stored;
    ASSERT_TRUE(stored.load(folder.folder().settingsFilePath()).ok);
    EXPECT_DOUBLE_EQ(stored.realValue(SettingLine::Sensitivity), 1.1);
}

TEST_F(RoadTest, CompareOpensOverTheMeasurementWindowOnceEveryPointHasAValue)
{
    start();
    // Stores R-1 with one measurement whose values are all 45. The compare window lists that
    // measurement at 231–238.
    storeRosaWithAMeasurement(45);
    program->state().patient.number = QStringLiteral("R-1");
    program->state().patient.name = QStringLiteral("Rosa Weg");
    program->measurement().values.fill(40);
    // With one value at 0, not every point has a value yet. Compare must therefore stay disabled
    // at 217.
    program->measurement().values[0] = 0;  // one point not measured yet
    program->measurement().hasData = true;

    driver.onNext("tork::TKadec", [&](QDialog& dialog) {
        auto& measure = static_cast<TKadec&>(dialog);
        EXPECT_FALSE(measure.toolAction(TKadec::Tool::Compare)->isEnabled());
        click(measure.toolAction(TKadec::Tool::Quit));
    });
    click(main().toolButton(Function::Measure));
    expectOnTopAndReacting(main());

    // Now every point has a nonzero value, so the second opening must offer Compare.
    program->measurement().values[0] = 64;
    driver.onNext("tork::TKadec", {
        [&](QDialog& dialog) {
            auto& measure = static_cast<TKadec&>(dialog);
            ASSERT_TRUE(measure.toolAction(TKadec::Tool::Compare)->isEnabled());
            driver.onNext("tork::TKaCmp", [&](QDialog& window) {
                auto& compare = static_cast<TKaCmp&>(window);
                // The compare window opens over the measurement window, not over the main window.
                EXPECT_EQ(compare.parentWidget(), &dialog);
                EXPECT_EQ(compare.summary(TKaCmp::Side::Source, "Number:")->text(), "R-1");
                // The energy is expected as 41.0, formatted with one decimal in the current
                // locale, as the summary shows it.
                EXPECT_EQ(compare.summary(TKaCmp::Side::Source, "Energy:")->text(), QLocale().toString(41.0, 'f', 1));
                QTableView* grid = compare.measurementGrid();
                activate(grid);
                // The centre of the cell in row 0, column 1 is used as a point that lies inside
                // the first row of the grid.
                const QPoint row = grid->visualRect(grid->model()->index(0, 1)).center();
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row);
                // The double click on the first row is what loads the stored measurement as the
                // comparison.
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row);
                EXPECT_TRUE(compare.comparisonLoaded());
                click(compare.button(TKaCmp::Button::Exit));
            });
            click(measure.toolAction(TKadec::Tool::Compare));
            expectOnTopAndReacting(measure);
            // The comparison data stays with the program after its window has gone.
            EXPECT_EQ(program->comparison().patientNo, "R-1");
            // The energy of 45 is the value given to every point of the stored measurement at 208.
            EXPECT_EQ(program->comparison().energy, 45);
        },
        [&](QDialog& dialog) { click(static_cast<TKadec&>(dialog).toolAction(TKadec::Tool::Quit)); },
    });
    click(main().toolButton(Function::Measure));
    expectOnTopAndReacting(main());
    EXPECT_TRUE(driver.allDone());
}

// The measurement window holds a stored measurement; in the browser opened over it the
// patient gets a new name and number and the measurement is deleted. Back in the measurement
// window the patient is shown as he now is, and the values stay as an unsaved measurement.
TEST_F(RoadTest, TheMeasurementWindowFollowsEditsMadeInTheBrowserOverIt)
{
    start();
    const MeasurementRecord stored = storeRosaWithAMeasurement(45);
    program->state().patient.number = QStringLiteral("R-1");
    program->state().patient.name = QStringLiteral("Rosa Weg");
    // The measurement window starts with the stored measurement as its current one, so the browser
    // can change it underneath.
    takeMeasurement(program->state(), program->measurement(), stored);

    driver.onNext("tork::TKadec", {
        [&](QDialog& dialog) {
            auto& measure = static_cast<TKadec&>(dialog);
            EXPECT_EQ(measure.fieldText(TKadec::Field::Name), "Rosa Weg");
            driver.onNext("tork::TKaread", [&](QDialog& window) {
                auto& browser = static_cast<TKaread&>(window);
                driver.onNext("tork::TKaREdit", [&](QDialog& edit) {
                    auto& editor = static_cast<TKaREdit&>(edit);
                    typeInto(editor.numberEdit(), "R-2");
                    typeInto(editor.nameEdit(), "Rosa Berg");
                    click(editor.saveButton());
                });
                clickRow(browser.patientList()->grid(), 0);
                click(browser.button(TKaread::Button::EditPatient));
                expectOnTopAndReacting(browser);
                clickRow(browser.measurementGrid(), 0);
                // The queued answer confirms the deletion question raised by DeleteValue.
                messages.planAnswers({true});  // "delete this measurement data?"
                click(browser.button(TKaread::Button::DeleteValue));
                click(browser.button(TKaread::Button::Exit));
            });
            click(measure.toolAction(TKadec::Tool::Recall));
            expectOnTopAndReacting(measure);
            EXPECT_EQ(measure.fieldText(TKadec::Field::PatientNo), "R-2");
            EXPECT_EQ(measure.fieldText(TKadec::Field::Name), "Rosa Berg");
            // The value 45 stays shown even though its stored row was deleted.
            EXPECT_EQ(measure.table()->item(1, 1)->text().trimmed(), "45");
            // The current key is back at 0, since the row it pointed to is gone. Save stays
            // enabled so the values can be stored again.
            EXPECT_EQ(program->state().currentMeasurementKey, 0);
            EXPECT_TRUE(measure.toolAction(TKadec::Tool::Save)->isEnabled());
        },
        [&](QDialog& dialog) { click(static_cast<TKadec&>(dialog).toolAction(TKadec::Tool::Quit)); },
    });
    click(main().toolButton(Function::Measure));
    expectOnTopAndReacting(main());
    EXPECT_TRUE(driver.allDone());
}

// "DCS Calibrate" and Start, and nothing else: the virtual operator touches the reference when
// the instrument asks for it and lifts the probe at the end, with either kind of instrument
// chosen on the simulator panel.
class RoadCalibrationTest : public RoadTest, public ::testing::WithParamInterface<InstrumentModelId> {};

TEST_P(RoadCalibrationTest, DcsCalibrateStartCalibratesWithNoHandOnTheKeyboard)
{
    // The instrument kind is chosen on the simulator panel before start(), so the start-up check
    // already talks to that kind.
    QComboBox* kinds = program->simulatorPanel()->kindBox();
    kinds->setCurrentIndex(kinds->findData(int(GetParam())));
    // ASSERT makes sure the panel's choice reached the simulator; otherwise both parameters would
    // test the same kind.
    ASSERT_EQ(sim.model().id, GetParam());
    start();
    // An old calibration date is set so the check at 331 can tell it was replaced by today's date.
    program->state().settings.setText(SettingLine::CalibrationDate, QStringLiteral("1/2/03"));

    driver.onNext("tork::TKaDgcF", {
        [&](QDialog& dialog) {
            auto& calibration = static_cast<TKaDgcF&>(dialog);
            // Start runs the whole calibration within this click. The operator answers the
            // instrument's requests with no key pressed.
            click(calibration.toolAction("Start"));
            EXPECT_TRUE(calibration.run().outcome().completed);
            // Both LEDs of the window must read the translated "pass".
            EXPECT_EQ(calibration.led(false)->text(), CalibrationRun::tr("pass"));
            EXPECT_EQ(calibration.led(true)->text(), CalibrationRun::tr("pass"));
            expectOnTopAndReacting(calibration);
        },
        [&](QDialog& dialog) { click(static_cast<TKaDgcF&>(dialog).toolAction("Exit")); },
    });
    click(main().toolButton(Function::Calibrate));
    EXPECT_TRUE(driver.allDone());
    expectOnTopAndReacting(main());
    EXPECT_TRUE(main().isToolBarEnabled());
    // The operator lifting the probe at the end leaves the simulated probe in air.
    EXPECT_EQ(sim.contact(), ProbeContact::InAir);  // lifted at the end
    Settings stored;
    ASSERT_TRUE(stored.load(folder.folder().settingsFilePath()).ok);
    // The stored date must be today's date, in the locale's short format.
    EXPECT_EQ(stored.text(SettingLine::CalibrationDate), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoadCalibrationTest,
                         ::testing::Values(InstrumentModelId::RegisterCalibration, InstrumentModelId::SoftwareCalibration),
                         [](const auto& info) {
                             // The generator turns each parameter into a readable test-name
                             // suffix, Register or Software.
                             return std::string(info.param == InstrumentModelId::RegisterCalibration ? "Register" : "Software");
                         });

}  // namespace
}  // namespace tork::test
