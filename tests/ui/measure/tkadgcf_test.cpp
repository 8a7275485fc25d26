/*
 * Tests the calibration window TKaDgcF and the geometry of its trace plot against a simulated
 * instrument, a virtual clock and a program folder made for each test. Each test calls make()
 * first, which builds the rig and the window over the shared state. The tests then drive the
 * window through its tool actions and menus. Handlers on the run's phaseChanged and traced signals
 * record values in the middle of a calibration, because the run has already ended by the time the
 * click that started it returns. runWindow() runs the window under exec() with ModalDriver steps,
 * and the settings file is loaded back from the folder afterwards to check what was stored.
 */
#include "ui/measure/tkadgcf.h"

#include "core/measure/measuringrun.h"
#include "support/scriptedmessages.h"
#include "support/simulatedrig.h"
#include "support/tempfolder.h"
#include "ui/measure/calibrationgraph.h"
#include "ui/modaldriver.h"
#include "ui/widgets/dialmeter.h"
#include "ui/widgets/lamp.h"
#include "ui/widgets/leddisplay.h"
#include "ui/widgets/segmentedbar.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QMenu>
#include <QToolButton>

namespace tork {
namespace {

// A fixed date, so the calibration date that gets stored is the same on every day the tests run.
const QDate kToday(2024, 3, 5);

TEST(CalibrationGraphGeometry, TracePointsSpanOnePointFiveSecondsAndThirtyMicroamps)
{
    // The expectations fix the mapping. x grows 0.2 px per millisecond from the origin's x of 40,
    // so 750 ms lands at 340 and 1500 ms at 640. y moves 10 px per unit about the middle at 300,
    // so 10 gives 200, and -30 and 30 reach the bottom (600) and the top (0).
    const CalibrationGraphGeometry g{640, 615};  // plot 600 x 600
    EXPECT_EQ(g.origin(), QPointF(40, 600));
    EXPECT_EQ(g.point(0, 0), QPointF(40, 300));
    EXPECT_EQ(g.point(750, 10), QPointF(340, 200));
    EXPECT_EQ(g.point(1500, -30), QPointF(640, 600));
    EXPECT_EQ(g.point(1500, 30), QPointF(640, 0));
}

class TKaDgcFTest : public ::testing::Test {
protected:
    // Must run before anything touches rig or window, since both are null until here. The date is
    // set before the window is built so that the window shows it as the previous calibration date.
    // The today source replaces the real date with kToday.
    void make(InstrumentModelId model)
    {
        rig = std::make_unique<test::SimulatedRig>(clock, model);
        state.settings.setText(SettingLine::CalibrationDate, QStringLiteral("1/2/03"));
        window = std::make_unique<TKaDgcF>(state, rig->link, clock);
        window->run().setTodaySource([] { return kToday; });
    }
    // The result of toolAction is used without a null check, so the caption must name an existing
    // action.
    bool enabled(const char* caption) const { return window->toolAction(QString::fromLatin1(caption))->isEnabled(); }
    // Picks an entry of a tool bar menu.
    void pick(const QString& menu, const QString& entry)
    {
        QToolButton* button = window->menuButton(menu);
        // An ASSERT inside a void helper returns only from pick(), not from the test.
        ASSERT_NE(button, nullptr);
        for (QAction* action : button->menu()->actions())
            if (action->text() == entry) {
                action->trigger();
                return;
            }
        // Reached only when no text matches exactly, spaces included, as in "  CPDM".
        ADD_FAILURE() << "no entry " << entry.toStdString();
    }
    // Runs the window under its own exec(), its steps driven by the modal driver.
    void runWindow(std::vector<test::ModalDriver::Step> steps)
    {
        // The driver is armed before exec(), because exec() blocks until the window closes.
        // allDone() confirms that every step was used.
        test::ModalDriver driver;
        driver.onNext("tork::TKaDgcF", std::move(steps));
        window->setModal(true);
        window->exec();
        EXPECT_TRUE(driver.allDone());
    }

    // Members start in the order they are declared: folder must come before state, which takes its
    // folder. window is destroyed before rig, whose link it was given.
    test::TempProgramFolder folder;
    VirtualClock clock;
    ProgramState state{folder.folder()};
    std::unique_ptr<test::SimulatedRig> rig;
    test::ScriptedMessages messages;
    std::unique_ptr<TKaDgcF> window;
};

TEST_F(TKaDgcFTest, OpeningInSoftwareModeShowsMetersCountsAndTheMenus)
{
    // Four distinct counts, so the test can tell which pair is shown: CPDM shows the first two,
    // and Channel Electrode shows the "2" pair.
    state.settings.setInt(SettingLine::FullScaleNormal, 3810);
    state.settings.setInt(SettingLine::FullScaleHigh, 3820);
    state.settings.setInt(SettingLine::FullScaleNormal2, 3630);
    state.settings.setInt(SettingLine::FullScaleHigh2, 3640);
    state.settings.setInt(SettingLine::CalibrationSound, MeasureSound::Single);
    make(InstrumentModelId::SoftwareCalibration);
    window->show();

    EXPECT_EQ(window->windowTitle(), "Digital Calibration System");
    EXPECT_TRUE(window->meter(false)->isVisible());
    EXPECT_TRUE(window->meter(true)->isVisible());
    // The meter's maximum is 2800 no matter what the 3810 setting is.
    EXPECT_EQ(window->meter(false)->maximum(), 2800);
    EXPECT_EQ(window->meter(false)->value(), 0);
    EXPECT_FALSE(window->registerPanel()->isVisible());
    EXPECT_EQ(window->fieldText("Previous Cal. Date:"), "1/2/03");
    EXPECT_EQ(window->fieldText("SDV-L:"), "3810");
    EXPECT_EQ(window->fieldText("SDV-H:"), "3820");
    for (bool high : {false, true}) {
        EXPECT_EQ(window->led(high)->text(), "off");
        // Yellow "off" is the state before any run.
        EXPECT_EQ(window->led(high)->colour(), QColor(255, 255, 0));
    }
    EXPECT_TRUE(enabled("Start"));
    EXPECT_TRUE(enabled("Exit"));
    EXPECT_FALSE(enabled("Stop"));
    EXPECT_EQ(window->checkedMenuEntry("Calibration Mode "), "  CPDM");
    EXPECT_EQ(window->checkedMenuEntry("Sound Effect"), "Single");
    EXPECT_TRUE(window->statusText().isEmpty());

    pick("Calibration Mode ", "  Channel   Electrode");
    EXPECT_EQ(window->checkedMenuEntry("Calibration Mode "), "  Channel   Electrode");
    EXPECT_EQ(window->fieldText("SDV-L:"), "3630");
    EXPECT_EQ(window->fieldText("SDV-H:"), "3640");
    pick("Sound Effect", "Mute");
    EXPECT_EQ(state.settings.intValue(SettingLine::CalibrationSound), MeasureSound::Mute);
}

TEST_F(TKaDgcFTest, OpeningInRegisterModeShowsThePreviousCalibrationBytes)
{
    make(InstrumentModelId::RegisterCalibration);
    // The counts are set and the identity is read before FormShow(), so the window fills the
    // register rows and the counts from the instrument.
    rig->sim.setFullScaleCounts(3990, 4010);
    rig->link.readDeviceIdentity();
    window->FormShow();
    window->show();
    EXPECT_TRUE(window->registerPanel()->isVisible());
    EXPECT_FALSE(window->meter(false)->isVisible());
    // The simulated instrument's bytes: CRG-H 30, CRG-L 29, MRG-H 30, MRG-L 29.
    const std::vector<std::pair<const char*, const char*>> rows{
        {"CRG-L:", "29"}, {"CRG-H:", "30"}, {"MRG-L:", "29"}, {"MRG-H:", "30"}};
    for (const auto& [row, value] : rows) {
        EXPECT_EQ(window->registerText(row, false), value) << row;
        // The second column stays empty until a calibration writes new values.
        EXPECT_EQ(window->registerText(row, true), "") << row;
    }
    EXPECT_EQ(window->fieldText("SDV-L:"), "3990");
    EXPECT_EQ(window->fieldText("SDV-H:"), "4010");
    // The counts are the instrument's: the mode does not change them.
    pick("Calibration Mode ", "  Channel   Electrode");
    EXPECT_EQ(window->fieldText("SDV-L:"), "3990");
}

// A whole calibration in the window, the virtual operator at the reference, in both kinds.
class TKaDgcFWhole : public TKaDgcFTest, public ::testing::WithParamInterface<InstrumentModelId> {};

TEST_P(TKaDgcFWhole, StartRunsAWholeCalibrationAndTheWindowShowsItsCourseAndResult)
{
    const bool software = GetParam() == InstrumentModelId::SoftwareCalibration;
    make(GetParam());
    // The reference is 3900 in software mode and 4000 in register mode; the counts stored at the
    // end follow the same choice.
    rig->sim.setReferenceCounts(software ? 3900 : 4000);

    // Each starts at the opposite of what is expected, so a handler that never ran makes its check
    // fail.
    QString holdStatus;
    bool buttonsDuringRun = true;
    int meterDuringHold = -1;
    bool lampOneBlinkingRed = false;
    int normalTracePoints = 0;
    // The window is the context object, so the handler is dropped when the window is destroyed.
    QObject::connect(&window->run(), &CalibrationRun::phaseChanged, window.get(), [&](CalibrationPhase phase) {
        if (phase == CalibrationPhase::Hold) {
            holdStatus = window->statusText();
            buttonsDuringRun = enabled("Start") || enabled("Exit") || window->menuButton("Calibration Mode ")->isEnabled() ||
                               !enabled("Stop");
        }
        // Entering Normal samples the meter as Hold left it, which is 2800 in software mode.
        if (phase == CalibrationPhase::Normal) meterDuringHold = window->meter(false)->value();
        // The number of points in the normal trace, read when the high phase begins.
        if (phase == CalibrationPhase::High) normalTracePoints = int(window->graph(false)->points().size());
    });
    QObject::connect(&window->run(), &CalibrationRun::traced, window.get(), [&](bool high) {
        // Rewritten on each normal trace, so the value kept is the one from the last trace.
        if (!high) lampOneBlinkingRed = window->lamp(1)->isBlinking() && window->lamp(1)->colour() == QColor(255, 0, 0);
    });

    runWindow({
        [&](QDialog&) {
            // The checks right after this click expect the whole calibration, on the virtual
            // clock, to have finished within the click.
            test::click(window->toolAction("Start"));
            EXPECT_EQ(holdStatus, "Do not move until calibration is completed!");
            EXPECT_FALSE(buttonsDuringRun);
            EXPECT_TRUE(lampOneBlinkingRed);
            EXPECT_GT(normalTracePoints, 50);
            EXPECT_GT(window->graph(true)->points().size(), 50u);
            if (software) {
                EXPECT_EQ(meterDuringHold, 2800);
            }
            for (bool high : {false, true}) {
                EXPECT_EQ(window->led(high)->text(), "pass");
                EXPECT_EQ(window->led(high)->colour(), QColor(0, 255, 0));
                EXPECT_EQ(window->bar(high)->percent(), 0);
            }
            for (int lamp = 1; lamp <= 6; ++lamp) EXPECT_FALSE(window->lamp(lamp)->isLit()) << lamp;
            EXPECT_TRUE(window->statusText().isEmpty());
            EXPECT_TRUE(window->countdownText().isEmpty());
            EXPECT_TRUE(enabled("Start"));
            EXPECT_TRUE(enabled("Exit"));
            EXPECT_FALSE(enabled("Stop"));
            // Formatted with the default locale's short format, in the form the window is expected
            // to store.
            const QString today = QLocale().toString(kToday, QLocale::ShortFormat);
            EXPECT_EQ(state.settings.text(SettingLine::CalibrationDate), today);
            if (software) {
                // After a run, the field joins two counts with a colon, and the second is the
                // reference count set above.
                EXPECT_EQ(window->fieldText("SDV-L:"), "4000:3900");
                EXPECT_EQ(window->fieldText("SDV-H:"), "4000:3900");
            } else {
                // In register mode only the first part is fixed. The new CRG-L only has to be
                // non-empty, while the new MRG-L must equal the old 29.
                EXPECT_TRUE(window->fieldText("SDV-L:").startsWith("4000:"));
                EXPECT_EQ(window->registerText("CRG-L:", false), "29");
                EXPECT_FALSE(window->registerText("CRG-L:", true).isEmpty());
                EXPECT_EQ(window->registerText("MRG-L:", true), "29");
            }
        },
        [&](QDialog&) { test::click(window->toolAction("Exit")); },
    });
    // The Exit step closed the window, which ended exec().
    EXPECT_FALSE(window->isVisible());
    // Loaded from disk, to show that the settings were written out and not just changed in memory.
    Settings stored;
    ASSERT_TRUE(stored.load(folder.folder().settingsFilePath()).ok);
    EXPECT_EQ(stored.intValue(SettingLine::FullScaleNormal), software ? 3900 : 4000);
    EXPECT_EQ(stored.intValue(SettingLine::FullScaleHigh), software ? 3900 : 4000);
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The name generator gives readable suffixes, Register and Software, instead of index numbers.
INSTANTIATE_TEST_SUITE_P(Kinds, TKaDgcFWhole,
                         ::testing::Values(InstrumentModelId::RegisterCalibration, InstrumentModelId::SoftwareCalibration),
                         [](const auto& info) {
                             return std::string(info.param == InstrumentModelId::RegisterCalibration ? "Register" : "Software");
                         });

TEST_F(TKaDgcFTest, StopWhileWaitingForContactEndsWithTheDisplaysOffAndNothingStored)
{
    make(InstrumentModelId::SoftwareCalibration);
    // With the hands disabled, the run stays waiting for contact, so Stop lands in that phase.
    rig->hands.setEnabled(false);
    QString prompt;
    QObject::connect(&window->run(), &CalibrationRun::phaseChanged, window.get(), [&](CalibrationPhase phase) {
        if (phase != CalibrationPhase::WaitingForContact) return;
        // The prompt is read 2000 ms of virtual time into the wait, just before Stop ends the run.
        clock.callAfter(2000, window.get(), [&] {
            prompt = window->statusText();
            test::click(window->toolAction("Stop"));
        });
    });
    runWindow({
        [&](QDialog&) {
            test::click(window->toolAction("Start"));
            EXPECT_EQ(prompt, "Please touch the cotton end of the probe with the metal end of the clamp. "
                              "The system will automatically start calibration.");
            for (bool high : {false, true}) EXPECT_EQ(window->led(high)->text(), "off");
            EXPECT_TRUE(window->graph(false)->points().empty());
            EXPECT_TRUE(enabled("Start"));
            EXPECT_FALSE(enabled("Stop"));
            // 4000 is the count this fixture has without setting it; the stopped run changed
            // nothing.
            EXPECT_EQ(window->fieldText("SDV-L:"), "4000");
        },
        [&](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
    });
    // Closing stores the settings, with the counts and the date as they were.
    Settings stored;
    ASSERT_TRUE(stored.load(folder.folder().settingsFilePath()).ok);
    // The stopped run did not write today's date over the date from make().
    EXPECT_EQ(stored.text(SettingLine::CalibrationDate), "1/2/03");
    EXPECT_EQ(stored.intValue(SettingLine::FullScaleNormal), 4000);
}

// Escape and the title-bar close during a calibration do what Exit does then: nothing but say
// why. The calibration goes on until Stop ends it; then Escape closes the window.
TEST_F(TKaDgcFTest, EscapeOrCloseDuringTheCalibrationIsRefusedAsExitIs)
{
    make(InstrumentModelId::SoftwareCalibration);
    rig->hands.setEnabled(false);
    bool exitDuringRun = true;
    bool openAfterwards = false;
    QObject::connect(&window->run(), &CalibrationRun::phaseChanged, window.get(), [&](CalibrationPhase phase) {
        if (phase != CalibrationPhase::WaitingForContact) return;
        // The order matters: openAfterwards must be read before Stop, since after Stop the run is
        // no longer running.
        clock.callAfter(500, window.get(), [&] {
            exitDuringRun = enabled("Exit");
            QTest::keyClick(window.get(), Qt::Key_Escape);
            window->close();
            openAfterwards = window->isVisible() && window->run().isRunning();
            test::click(window->toolAction("Stop"));
        });
    });
    runWindow({
        [&](QDialog&) { test::click(window->toolAction("Start")); },
        [&](QDialog& dialog) {
            // This step comes after Stop, so the final Escape is accepted.
            EXPECT_FALSE(window->run().isRunning());
            QTest::keyClick(&dialog, Qt::Key_Escape);
        },
    });
    EXPECT_FALSE(exitDuringRun);
    EXPECT_TRUE(openAfterwards);
    // Two notices, one for the Escape and one for the close. Exit was disabled, so it gave none.
    ASSERT_EQ(messages.shown().size(), 2);
    for (const auto& shown : messages.shown()) {
        EXPECT_EQ(shown.kind, MessageKind::CautionNotice);
        EXPECT_EQ(shown.text, "A calibration is running. Wait for it to end or press Stop, then close the window.");
    }
    EXPECT_FALSE(window->isVisible());
    // Checked after the window closed, so this is the last command of the whole sequence, after
    // Stop and the final Escape.
    EXPECT_EQ(rig->sim.commands().constLast(), "X0000");
}

}  // namespace
}  // namespace tork
