#include "ui/device/statuswindow.h"
#include "ui/device/simulatorpanel.h"
#include "ui/app/mainwindow.h"
#include "core/app/clock.h"
#include "core/device/link.h"
#include "core/device/simulatedinstrument.h"
#include "core/device/virtualoperator.h"
#include "support/scriptedmessages.h"
#include "support/tempfolder.h"
#include "ui/accessibility.h"
#include "ui/modaldriver.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace tork {
namespace {

const QStringList kLampTest = {"C007F", "F00FF", "A00FF", "A0000", "B00FF", "B0000", "I00FF", "X0000"};

// Processes events until the condition holds; the limit only stops a broken test.
bool processUntil(const std::function<bool()>& done)
{
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class StatusWindowTest : public ::testing::Test {
protected:
    void start() { link.install(); sim.clearRecords(); }
    VirtualClock clock;
    SimulatedInstrument sim{clock};
    DeviceLink link{sim, clock};
    test::ScriptedMessages messages;
};

TEST_F(StatusWindowTest, OnLineRunsLampTestAndDatabaseStepThenFades)
{
    start();
    TKaStatu window(link);
    int databaseRuns = 0;
    window.databaseStartup = [&](StartupDisplay& display) {
        ++databaseRuns;
        EXPECT_EQ(display.progress(), 100);
        display.setCaption(QStringLiteral("DBT Prog:"));
        display.setLight(3, StepLight::Done);
        display.setStatusText(QStringLiteral("Opening the databases"));
        EXPECT_EQ(sim.commands(), kLampTest);  // the instrument is at rest before the step
    };
    int result = -1;
    QObject::connect(&window, &QDialog::finished, [&](int r) { result = r; });
    window.show();
    const auto start = clock.tick();
    window.FormActivate();
    // The check lasts its 1500 ms; the lamp exchanges fall within them, "X0000" comes after.
    EXPECT_GE(clock.elapsedSince(start), 1500u);
    EXPECT_LE(clock.elapsedSince(start), 1500u + 10u + 8u * SimulatedInstrument::kDefaultLatencyMs);

    EXPECT_EQ(databaseRuns, 1);
    EXPECT_EQ(window.modelText(), QStringLiteral("Ka-240"));
    EXPECT_EQ(window.serialText(), QStringLiteral("200517060042"));
    EXPECT_EQ(window.versionText(), QStringLiteral("TORK6-20051706-A02"));
    EXPECT_EQ(window.ledDisplayText(), QStringLiteral("Ka-240"));
    EXPECT_EQ(window.captionText(), QStringLiteral("DBT Prog:"));
    EXPECT_EQ(window.statusText(), QStringLiteral("Opening the databases"));
    EXPECT_EQ(window.progress(), 100);
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(window.lightColour(n), QColor(0, 255, 0)) << n;
    EXPECT_FALSE(window.isExitVisible());
    EXPECT_EQ(sim.commands(), kLampTest);
    EXPECT_EQ(sim.lampLevel(u'I'), 0);  // "X0000" put the lamps at rest

    ASSERT_TRUE(processUntil([&] { return result != -1; }));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(window.online());
    EXPECT_TRUE(link.isOnline());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(StatusWindowTest, FailedChecksShowTheirMessageAndExit)
{
    const struct {
        const char* name;
        bool plugged;
        QString version;
        QString model, serial, versionShown, status;
        QColor lights;
    } cases[] = {
        {"no instrument", false, QStringLiteral("x"), "None!", "None!", "None!",
         "Cannot find T.O.R.K. Please check your USB interface cable and power status.", QColor(255, 0, 0)},
        {"no version", true, QString(), "Ka-240", "200517060042", "USB Status Error!",
         QStringLiteral("USB connection error") + QChar(0xFF01) + "Please check your USB interface cable.", QColor(255, 255, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualClock clock;
        SimulatedInstrument sim(clock);
        DeviceLink link(sim, clock);
        sim.setHardwareVersion(c.version);
        if (!c.plugged) sim.unplug();
        link.install();
        sim.clearRecords();

        TKaStatu window(link);
        bool databaseRan = false;
        window.databaseStartup = [&](StartupDisplay&) { databaseRan = true; };
        int result = -1;
        QObject::connect(&window, &QDialog::finished, [&](int r) { result = r; });
        window.show();
        window.FormActivate();
        EXPECT_EQ(window.modelText(), c.model);
        EXPECT_EQ(window.serialText(), c.serial);
        EXPECT_EQ(window.versionText(), c.versionShown);
        EXPECT_EQ(window.statusText(), c.status);
        EXPECT_EQ(window.lightColour(1), c.lights);
        EXPECT_EQ(window.lightColour(7), c.lights);
        EXPECT_TRUE(window.isExitVisible());
        EXPECT_FALSE(databaseRan);
        EXPECT_TRUE(sim.commands().isEmpty());  // no lamp test, no "X0000"
        EXPECT_EQ(result, -1);                  // waits for Exit

        window.exitButton()->click();
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_FALSE(window.online());
        EXPECT_FALSE(link.isOnline());
    }
}

TEST_F(StatusWindowTest, CloseDuringTheCheckWaitsForItsEnd)
{
    sim.setHardwareVersion(QString());
    start();
    TKaStatu window(link);
    int result = -1;
    QObject::connect(&window, &QDialog::finished, [&](int r) { result = r; });
    window.show();
    bool checkingWhenClosed = false;
    clock.callAfter(400, &window, [&] {
        checkingWhenClosed = window.isChecking();
        window.close();
        EXPECT_EQ(result, -1);
        EXPECT_TRUE(window.isVisible());
    });
    window.FormActivate();
    EXPECT_TRUE(checkingWhenClosed);
    EXPECT_EQ(window.progress(), 100);  // the check ran to its end
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(link.isOnline());
}

TEST_F(StatusWindowTest, WindowDeletedWhileAnExchangeWaits)
{
    start();
    sim.setLatency(40);
    QPointer<TKaStatu> window = new TKaStatu(link);
    window->show();
    // Deleted from an event handler that runs while the first lamp command waits for its reply.
    clock.callAfter(20, nullptr, [&] {
        ASSERT_TRUE(link.isExchanging());
        delete window.data();
    });
    window->FormActivate();
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(link.isExchanging());
    EXPECT_TRUE(link.sendCommand(QStringLiteral("X0000")));
}

TEST_F(StatusWindowTest, DatabaseFailureEndsOffLine)
{
    start();
    TKaStatu window(link);
    window.databaseStartup = [&](StartupDisplay&) { link.setOnline(false); };
    int result = -1;
    QObject::connect(&window, &QDialog::finished, [&](int r) { result = r; });
    window.show();
    window.FormActivate();
    ASSERT_TRUE(processUntil([&] { return result != -1; }));
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(window.online());
}

TEST_F(StatusWindowTest, StaysCentredOnTheMainWindowWhileThatOneMovesOrGrows)
{
    // No instrument: the check ends with Exit shown, and the window waits for it.
    sim.unplug();
    start();
    QWidget main;
    main.setGeometry(100, 80, 800, 500);
    main.show();
    TKaStatu window(link, &main);
    const auto centredOnMain = [&] { return (window.frameGeometry().center() - main.frameGeometry().center()).manhattanLength() <= 1; };
    test::ModalDriver driver;
    driver.onNext("tork::TKaStatu", {
        [&](QDialog&) {
            EXPECT_TRUE(centredOnMain());
            EXPECT_TRUE(processUntil([&] { return window.isExitVisible(); }));  // the check runs
        },
        [&](QDialog&) {
            // The outcome and Exit share one line under the progress bar.
            EXPECT_FALSE(window.statusText().isEmpty());
            EXPECT_GE(window.height(), window.minimumSizeHint().height());
            main.setGeometry(300, 150, 1000, 600);
            EXPECT_TRUE(processUntil(centredOnMain));
            main.showMaximized();
            EXPECT_TRUE(processUntil(centredOnMain));
            test::click(window.exitButton());
        },
    });
    window.exec();
    EXPECT_TRUE(driver.allDone());
}

// The main window enables its functions after an on-line check and ends after an off-line one.
TEST_F(StatusWindowTest, MainWindowFollowsTheOutcome)
{
    for (const bool plugged : {true, false}) {
        SCOPED_TRACE(plugged ? "on-line" : "off-line");
        test::TempProgramFolder folder;
        ProgramState state(folder.folder());
        VirtualClock clock;
        SimulatedInstrument sim(clock);
        if (!plugged) sim.unplug();
        DeviceLink link(sim, clock);
        TKaForm* form = nullptr;
        MainWindowHooks hooks;
        hooks.installDeviceLink = [&] { link.install(); };
        hooks.runStartupCheck = [&] {
            TKaStatu check(link, form);
            // Off-line the window waits for Exit; a close request given during the check stands for it.
            clock.callAfter(100, &check, [&] { if (!plugged) check.close(); });
            check.exec();
            link.setStartupCheckPending(false);
            return check.online() && link.isOnline();
        };
        TKaForm window(state, hooks);
        form = &window;
        window.show();
        window.FormActivate();
        EXPECT_EQ(state.online, plugged);
        EXPECT_EQ(window.isToolBarEnabled(), plugged);
        if (!plugged) {
            ASSERT_TRUE(processUntil([&] { return !window.isVisible(); }));  // the program ends
        }
    }
}

TEST_F(StatusWindowTest, SimulatorPanelDrivesTheInstrument)
{
    start();
    link.setStartupCheckPending(false);
    VirtualOperator op(sim, clock, {});
    std::vector<PatientProfile> profiles{PatientProfile::even(40, "Forty"), PatientProfile::even(90, "Ninety")};
    QWidget home;
    SimulatorPanel panel(sim, op, profiles, &home);
    EXPECT_EQ(panel.profileBox()->count(), 2);
    EXPECT_EQ(sim.profile().name, QStringLiteral("Forty"));
    panel.profileBox()->setCurrentIndex(1);
    EXPECT_EQ(sim.profile().name, QStringLiteral("Ninety"));

    panel.pointBox()->setValue(14);
    panel.TouchPointClick();
    EXPECT_EQ(sim.touchedPoint(), 14);
    EXPECT_TRUE(panel.stateText().contains(QStringLiteral("on ME14"))) << panel.stateText().toStdString();
    EXPECT_NEAR(link.readCurrent().value_or(-1), 90 * 20, 30);
    panel.LiftClick();
    EXPECT_EQ(sim.contact(), ProbeContact::InAir);

    panel.FaultToggle(true);
    EXPECT_EQ(link.readCurrent(), 1);
    panel.FaultToggle(false);

    panel.PlugClick();
    EXPECT_FALSE(link.isOnline());
    EXPECT_EQ(panel.plugButton()->text(), QStringLiteral("Plug in"));
    panel.PlugClick();
    EXPECT_TRUE(link.isOnline());

    panel.KindChange(1);
    EXPECT_FALSE(link.model().holdsFullScaleCounts);
    EXPECT_TRUE(link.isOnline());

    // A weak reference for a calibration, and back to a sound one.
    panel.referenceBox()->setValue(2500);
    panel.TouchReferenceClick();
    EXPECT_NEAR(link.readCurrent().value_or(-1), 2500, 10);
    panel.referenceBox()->setValue(0);
    EXPECT_EQ(sim.referenceCounts(), std::nullopt);
    EXPECT_NEAR(link.readCurrent().value_or(-1), SimulatedInstrument::kDefaultFullScale, 10);

    panel.operatorBox()->setChecked(true);
    EXPECT_TRUE(op.isEnabled());

    // A modal window opens over the home window: it carries the panel, which takes the
    // operator's clicks all the same; when it closes, the home window carries the panel again.
    home.show();
    panel.show();
    panel.LiftClick();
    QDialog modal(&home);
    test::ModalDriver driver;
    driver.onNext("QDialog", [&](QDialog&) {
        EXPECT_EQ(panel.windowHandle()->transientParent(), modal.windowHandle());
        EXPECT_TRUE(panel.isVisible());
        panel.pointBox()->setValue(3);
        QPushButton* touch = nullptr;
        for (QPushButton* button : panel.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Touch point")) touch = button;
        ASSERT_NE(touch, nullptr);
        QTest::mouseClick(touch, Qt::LeftButton);
        EXPECT_EQ(sim.touchedPoint(), 3);
        modal.reject();
    });
    modal.exec();
    EXPECT_TRUE(driver.allDone());
    EXPECT_EQ(panel.windowHandle()->transientParent(), home.windowHandle());
    EXPECT_TRUE(panel.isVisible());
}

// The panel follows each modal window on top, but not one opened as its own child (a message
// raised while the panel was the active window): the two would be each other's owner.
TEST_F(StatusWindowTest, SimulatorPanelStaysOutOfAModalWindowItOwns)
{
    VirtualOperator op(sim, clock, {});
    QWidget home;
    home.show();
    SimulatorPanel panel(sim, op, {PatientProfile::even(40, "Forty")}, &home);
    panel.show();
    QDialog function(&home);
    function.setModal(true);
    QWindow* ownerWhileMessage = nullptr;
    QTimer::singleShot(0, &function, [&] {
        EXPECT_EQ(panel.windowHandle()->transientParent(), function.windowHandle());  // followed the function window
        QDialog message(&panel);
        QTimer::singleShot(0, &message, [&] {
            ownerWhileMessage = panel.windowHandle()->transientParent();
            message.accept();
        });
        message.exec();
        function.accept();
    });
    function.exec();
    EXPECT_EQ(ownerWhileMessage, function.windowHandle());
    EXPECT_EQ(panel.windowHandle()->transientParent(), home.windowHandle());
}


// The panel docks at the right edge of the screen as a strip narrow enough to stay clear of
// the program's widest window (1320 of 1366 pixels, centred); the strip opens the panel
// beside it and closes it again, by mouse or keys, and nothing of the program is minimised.
TEST_F(StatusWindowTest, SimulatorPanelDocksAsAStripThatOpensAndCloses)
{
    start();
    link.setStartupCheckPending(false);
    VirtualOperator op(sim, clock, {});
    QWidget home;
    home.resize(1366, 740);
    home.show();
    SimulatorPanel panel(sim, op, {PatientProfile::even(40, "Forty")}, &home);
    panel.dock();
    panel.show();
    const QRect area = home.screen()->availableGeometry();
    ASSERT_EQ(area.width(), 1366);

    const auto expectDocked = [&] {
        EXPECT_EQ(panel.frameGeometry().right(), area.right());
        EXPECT_TRUE(area.contains(panel.frameGeometry()));
        EXPECT_TRUE(panel.isVisible());
        EXPECT_FALSE(panel.isMinimized());
        EXPECT_FALSE(home.isMinimized());
        EXPECT_TRUE(home.isVisible());
    };
    EXPECT_FALSE(panel.isExpanded());
    EXPECT_LE(panel.frameGeometry().width(), (1366 - 1320) / 2 - 2);
    EXPECT_LE(std::abs(panel.frameGeometry().center().y() - area.center().y()), panel.height() / 2);
    expectDocked();
    EXPECT_EQ(test::accessibleName(panel.stripButton()), "Simulated instrument");

    QTest::mouseClick(panel.stripButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.isExpanded());
    EXPECT_TRUE(panel.profileBox()->isVisible());
    EXPECT_GT(panel.width(), 200);
    expectDocked();
    // Opened, every control of it is named for a screen reader.
    EXPECT_EQ(test::namelessControls(panel).join(QLatin1String("\n")).toStdString(), "");

    QTest::keyClick(panel.stripButton(), Qt::Key_Return);
    EXPECT_FALSE(panel.isExpanded());
    EXPECT_FALSE(panel.profileBox()->isVisible());
    EXPECT_LE(panel.frameGeometry().width(), (1366 - 1320) / 2 - 2);
    expectDocked();
    QTest::keyClick(panel.stripButton(), Qt::Key_Space);
    EXPECT_TRUE(panel.isExpanded());
    expectDocked();
}

}  // namespace
}  // namespace tork
