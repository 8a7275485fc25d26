/*
 * Exercises the main window TKaForm and its about box through their public calls, checking tool
 * bar and menu state, the off-line refusal of functions, the exit question, Fn buttons driven by
 * settings, the first-activation start-up check, settings-file errors, tray notices, keyboard
 * access and accessible names. Each fixture test builds a ProgramState over a temporary program
 * folder and passes hooks that record sent commands and played sounds. ScriptedMessages collects
 * each message the window shows, with kind and text, and hands out planned yes/no answers.
 * Function windows are injected per function with setFunctionWindow, and modal dialogs are closed
 * by a queued accept or by a ModalDriver pressing Escape.
 */
#include "core/app/displaystrings.h"
#include "core/app/launch.h"
#include "core/app/scramble.h"
#include "core/delivered/referencetexts.h"
#include "support/localeguard.h"
#include "support/scriptedmessages.h"
#include "support/tempfolder.h"
#include "ui/accessibility.h"
#include "ui/app/aboutbox.h"
#include "ui/app/mainwindow.h"
#include "ui/modaldriver.h"
#include "ui/protocols/tkaadv.h"
#include "ui/protocols/tkacust.h"
#include "ui/protocols/tkaprof.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenuBar>
#include <QSystemTrayIcon>
#include <QToolButton>

using namespace tork;
using tork::test::ScriptedMessages;
using tork::test::TempProgramFolder;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    // Declared before state on purpose: members are initialized in declaration order, and state is
    // built from this folder's path.
    TempProgramFolder folder;
    // Tests read shown() to assert on kinds and texts, planAnswers() to script replies to
    // questions, and clear() to start a new round.
    ScriptedMessages messages;
    ProgramState state{folder.folder()};
    QStringList commands;
    QList<int> sounds;

    // Only sendCommand and playSound are filled; the lambdas capture this, so the hooks must not
    // outlive the fixture. Tests that need closeDatabases or runStartupCheck set them on a copy of
    // the returned hooks.
    MainWindowHooks recordingHooks()
    {
        MainWindowHooks hooks;
        hooks.sendCommand = [this](const QString& c) { commands << c; };
        hooks.playSound = [this](int n) { sounds << n; };
        return hooks;
    }
};

}  // namespace

TEST_F(MainWindowTest, StartsWithToolBarDisabledMenusHiddenAndStatusFromSettings)
{
    TKaForm window(state, recordingHooks());
    EXPECT_FALSE(window.isToolBarEnabled());
    EXPECT_FALSE(window.toolButton(Function::Measure)->isEnabled());
    EXPECT_FALSE(window.fnButton(1)->isEnabled());
    EXPECT_FALSE(window.quitButton()->isEnabled());
    for (const char* hidden : {"Measure", "Reference", "System", "About"})
        EXPECT_FALSE(window.menuAction(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(window.menuAction("Recall")->isVisible());
    // Nothing has been activated yet, so the status bar still shows the text taken from the
    // settings.
    EXPECT_EQ(window.statusText(), displayString(DisplayString::LongName));
    EXPECT_EQ(window.windowTitle(), displayString(1) + " KA-240, " + displayString(12));
    EXPECT_EQ(window.versionLine(), displayString(3) + " KA-240 Version 6.5.0");
    // Checked straight after construction, so the settings file is written by the constructor
    // itself.
    EXPECT_TRUE(QFile::exists(folder.file("KaDefE6c.ini")));  // written at first start
}

// Four different entries, namely a registered function window, a tool function without one, an Fn
// button and About, each produce one off-line error of kind 6, and the Recall factory is never
// called.
TEST_F(MainWindowTest, EveryFunctionIsRefusedWhileOffline)
{
    TKaForm window(state, recordingHooks());
    int opened = 0;
    window.setFunctionWindow(Function::Recall, [&](QWidget*) { ++opened; return nullptr; });
    window.openFunction(Function::Recall);
    window.openFunction(Function::Measure);
    window.FnButtonClick(1);
    window.AboutClick();
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(messages.shown().size(), 4);
    for (const auto& m : messages.shown()) {
        EXPECT_EQ(m.kind, 6);
        EXPECT_EQ(m.text, displayString(3) + " is off-line! Please reconnect the device.");
    }
}

TEST_F(MainWindowTest, OnlineFunctionOpensModallyWithToolBarDisabledMeanwhile)
{
    TKaForm window(state, recordingHooks());
    // Going on-line here, after construction, leaves the tool bar disabled, so it is enabled by
    // hand.
    state.online = true;
    window.setToolBarEnabled(true);
    bool toolBarDuringFunction = true;
    window.setFunctionWindow(Function::Recall, [&](QWidget* parent) {
        // Recorded while the factory runs, which shows openFunction disabled the tool bar before
        // asking for the window.
        toolBarDuringFunction = window.isToolBarEnabled();
        auto* dialog = new QDialog(parent);
        // Queued, so the accept runs only once the dialog's modal loop is spinning; without it
        // openFunction would block the test.
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
        return dialog;
    });
    EXPECT_TRUE(window.toolButton(Function::Recall)->isEnabled());
    window.openFunction(Function::Recall);
    EXPECT_FALSE(toolBarDuringFunction);
    // The tool bar comes back once the modal dialog returns.
    EXPECT_TRUE(window.isToolBarEnabled());
    EXPECT_TRUE(messages.shown().isEmpty());

    // A function without a window is not dead: it says so.
    EXPECT_TRUE(window.toolButton(Function::Reference)->isEnabled());
    // Reference has no registered window in this test, so it yields a kind 4 notice instead of a
    // dialog and leaves the tool bar enabled.
    window.openFunction(Function::Reference);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, 4);
    EXPECT_EQ(messages.shown()[0].text, "This function is not available in this version.");
    EXPECT_TRUE(window.isToolBarEnabled());
}

TEST_F(MainWindowTest, ExitQuestionAnsweredNoKeepsTheWindowOpen)
{
    TKaForm window(state, recordingHooks());
    window.show();
    state.online = true;
    // The planned false answers the exit question, so close() is refused.
    messages.planAnswers({false});
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isToolBarEnabled());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, 2);
    EXPECT_EQ(messages.shown()[0].text, "Are you sure you want to exit " + displayString(3));
    // Sound 2 plays with the question, and no command is sent when the answer is no.
    EXPECT_EQ(sounds, QList<int>{2});
    EXPECT_TRUE(commands.isEmpty());
}

TEST_F(MainWindowTest, ExitQuestionAnsweredYesPutsTheInstrumentAtRest)
{
    bool databasesClosed = false;
    MainWindowHooks hooks = recordingHooks();
    hooks.closeDatabases = [&] { databasesClosed = true; };
    TKaForm window(state, hooks);
    window.show();
    state.online = true;
    messages.planAnswers({true});
    EXPECT_TRUE(window.close());
    // A yes sends exactly this one command, then the databases hook runs and the tool bar is
    // disabled.
    EXPECT_EQ(commands, QStringList{"X0000"});
    EXPECT_TRUE(databasesClosed);
    EXPECT_FALSE(window.isToolBarEnabled());
}

TEST_F(MainWindowTest, QuittingOfflineClosesWithoutAsking)
{
    TKaForm window(state, recordingHooks());
    window.show();
    // Off-line the window closes at once: no question, no command.
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(commands.isEmpty());
}

TEST_F(MainWindowTest, FnButtonsFollowTheSettings)
{
    // One character per Fn button, with '1' meaning visible: Fn1 and Fn3 show, Fn2 and Fn4 do not,
    // and Fn5 and Fn6 have no character and stay hidden.
    state.settings.setText(SettingLine::FnVisibility, "1010");
    // Offsets from the Fn1 lines pick the same button's line, so + 2 addresses Fn3.
    state.settings.setText(SettingLine::FnHint1 + 2, "Anatomy atlas");
    state.settings.setText(SettingLine::FnProgram1 + 2, "");
    state.settings.setText(SettingLine::FnParameters1 + 2, "https://atlas.example");
    // An empty result means the save succeeded, so the window reads these values when it is built.
    ASSERT_EQ(state.saveSettings(), QString());

    TKaForm window(state, recordingHooks());
    window.show();
    QApplication::processEvents();  // the tool bar lays out its changed actions from the event loop
    EXPECT_TRUE(window.fnButton(1)->isVisible());
    EXPECT_FALSE(window.fnButton(2)->isVisible());
    EXPECT_TRUE(window.fnButton(3)->isVisible());
    EXPECT_FALSE(window.fnButton(5)->isVisible());  // no character for Fn5: hidden
    // The tool tip is the hint followed by the button's Ctrl shortcut in parentheses.
    EXPECT_EQ(window.fnButton(3)->toolTip(), "Anatomy atlas (Ctrl+3)");

    QList<LaunchAction> launched;
    // The returned opener is put back afterwards, so later tests launch through the usual one.
    LaunchOpener previous = installLaunchOpener([&](const LaunchAction& a) { launched << a; });
    // Set before the click, since an off-line Fn button is refused with a message.
    state.online = true;
    window.FnButtonClick(3);
    installLaunchOpener(previous);
    ASSERT_EQ(launched.size(), 1);
    // With no program given, the parameters become the target that is opened.
    EXPECT_TRUE(launched[0].program.isEmpty());
    EXPECT_EQ(launched[0].target, "https://atlas.example");
}

TEST_F(MainWindowTest, StartupCheckDecidesBetweenReadyAndClosing)
{
    MainWindowHooks hooks = recordingHooks();
    hooks.runStartupCheck = [] { return true; };
    TKaForm ready(state, hooks);
    ready.FormActivate();
    // A passing check is what sets the program on-line, enables the tool bar and shows the System
    // menu.
    EXPECT_TRUE(state.online);
    EXPECT_TRUE(ready.isToolBarEnabled());
    EXPECT_TRUE(ready.menuAction("System")->isVisible());
    ready.FormActivate();  // acts only the first time
    EXPECT_TRUE(ready.isToolBarEnabled());

    // A fresh state, so the first window's on-line flag does not carry over to the failing case.
    ProgramState otherState{folder.folder()};
    hooks.runStartupCheck = [] { return false; };
    TKaForm failed(otherState, hooks);
    failed.show();
    failed.FormActivate();
    // The close after a failed check runs from the event loop, so events are processed before
    // checking visibility.
    QApplication::processEvents();
    EXPECT_FALSE(failed.isVisible());  // the program ends
}

TEST_F(MainWindowTest, DamagedSettingsFileIsReportedAndTheWindowStillOpens)
{
    QFile file(folder.file("KaDefE6c.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((scramble("3000", 5) + "\r\nZZ\r\n").toLatin1());
    file.close();
    TKaForm window(state, recordingHooks());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, 6);
    // The error names the bad line; values on lines before it are still taken, as the next check
    // shows.
    EXPECT_TRUE(messages.shown()[0].text.contains("Line 2"));
    EXPECT_EQ(state.settings.intValue(1), 3000);
    EXPECT_TRUE(window.statusText().isEmpty());  // the remaining start-up steps are skipped
}

TEST_F(MainWindowTest, NoticesFallBackToTheStatusBarWithoutATray)
{
    TKaForm window(state, recordingHooks());
    window.setTrayStatus(true);
    // The tray hint is two lines joined by CR LF, and its second line changes with the on-line
    // flag.
    EXPECT_EQ(window.trayHint(), displayString(4) + "\r\n" + displayString(3) + " is on-line.");
    window.setTrayStatus(false);
    EXPECT_EQ(window.trayHint(), displayString(4) + "\r\n" + displayString(3) + " is off-line !!");
    window.showNotice(displayString(1) + " Information", displayString(1) + " is off-line.", true);
    // Whether a tray exists depends on the desktop, so the status-bar fallback is checked only
    // where none is.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        EXPECT_TRUE(window.noticeText().contains(" is off-line."));
        window.hideNotice();
        EXPECT_TRUE(window.noticeText().isEmpty());
    }
}

TEST(AboutBox, ShowsTheInstrumentIdentity)
{
    // Pinned so the group separator is a comma, making 1234567 read as 1,234,567.
    test::LocaleGuard usEnglish(QLocale(QLocale::English, QLocale::UnitedStates));
    MainWindowHooks hooks;
    hooks.serialNumber = [] { return QStringLiteral("0A1B2C3D4E5F"); };
    hooks.hardwareVersion = [] { return QStringLiteral("TORK6-20051706-A02"); };
    hooks.measurementCounter = [] { return qint64(1234567); };
    // Built from the hooks alone, with no ProgramState or main window.
    TAboutBox box(hooks);
    EXPECT_EQ(box.counterLine(), "Measurement Counter:[ 1,234,567 ]");
    EXPECT_EQ(box.serialLine(), "Device SerialNo:0A1B2C3D4E5F");
    EXPECT_EQ(box.hardwareLine(), "Hardware Version:TORK6-20051706-A02");
    EXPECT_TRUE(box.lines().contains("KA-240 Ver: 6.5.0 e"));
    EXPECT_TRUE(box.lines().contains("Service Tel: " + displayString(8)));
    // Small counts are padded with blanks on the left, so 255 is pushed toward the closing
    // bracket.
    EXPECT_EQ(measurementCounterText(255), "[      255 ]");
}

// Every entry of the tool bar and the menu either opens its window, modally over the main
// window and with the tool bar disabled meanwhile, or says that the function is not available.
TEST_F(MainWindowTest, EveryFunctionEntryOpensItsWindowOrSaysItIsNotAvailable)
{
    TKaForm window(state, recordingHooks());
    window.resize(1366, 740);  // the whole tool bar in view
    window.show();
    state.online = true;
    window.setToolBarEnabled(true);
    // Stand-ins named after their function, so that each entry is seen to open its own.
    for (const auto& [f, name] : {std::pair{Function::Measure, "measure"}, std::pair{Function::Calibrate, "calibrate"},
                                  std::pair{Function::Recall, "recall"}})
        window.setFunctionWindow(f, [name = name](QWidget* parent) {
            auto* dialog = new QDialog(parent);
            // The name is copied into the lambda by an init-capture, because the pair it comes
            // from is gone by the time the factory runs.
            dialog->setObjectName(QString::fromLatin1(name));
            return dialog;
        });
    // The protocol and reference windows as the program registers them, here without databases.
    const ReferenceTable noTexts{QSqlDatabase()};
    // Only the state is set; these locals are captured by reference and outlive every window
    // opened below.
    RecordsContext context;
    context.state = &state;
    window.setFunctionWindow(Function::Reference, [&](QWidget* parent) { return new TKaadv(noTexts, parent); });
    window.setFunctionWindow(Function::TherapySetup, [&](QWidget* parent) { return new TKaProf(context, parent); });
    window.setFunctionWindow(Function::UserSetup, [&](QWidget* parent) { return new TKaCust(state, parent); });

    struct Entry {
        Function function;
        const char* menuEntry;
        bool hasToolButton;
        const char* opens;  // the window's class, or nullptr for the not-available notice
        const char* name = "";  // a stand-in's name
    };
    // Import/Export is the one entry without a window; User Setup and About are reached only from
    // the menu.
    const Entry entries[] = {
        {Function::Measure, "Measure", true, "QDialog", "measure"},
        {Function::Reference, "Reference", true, "tork::TKaadv"},
        {Function::TherapySetup, "Therapy setup", true, "tork::TKaProf"},
        {Function::Calibrate, "DCS Calibrate", true, "QDialog", "calibrate"},
        {Function::Recall, "Recall", true, "QDialog", "recall"},
        {Function::ImportExport, "Import/Export", true, nullptr},
        {Function::UserSetup, "User Setup", false, "tork::TKaCust"},
        {Function::About, "About", false, "tork::TAboutBox"},
    };
    for (const Entry& e : entries) {
        // Way 0 triggers the menu action, way 1 clicks the tool button; the loop below tries the
        // second only for entries that have a button.
        const std::function<void()> ways[] = {
            [&] { window.menuAction(e.menuEntry)->trigger(); },
            [&] { test::click(window.toolButton(e.function)); },
        };
        for (int way = 0; way < (e.hasToolButton ? 2 : 1); ++way) {
            SCOPED_TRACE(std::string(e.menuEntry) + (way == 0 ? " from the menu" : " from the tool bar"));
            // Cleared per round so each way is judged by its own messages.
            messages.clear();
            // The driver waits for the next dialog of the named class and runs the callback while
            // it is modal.
            test::ModalDriver driver;
            bool toolBarWhileOpen = true;
            if (e.opens)
                driver.onNext(e.opens, [&](QDialog& opened) {
                    toolBarWhileOpen = window.isToolBarEnabled();
                    EXPECT_EQ(opened.parentWidget(), &window);
                    EXPECT_STREQ(opened.metaObject()->className(), e.opens);
                    // Real windows carry no object name, matching the empty default of
                    // Entry::name.
                    EXPECT_EQ(opened.objectName(), QString::fromLatin1(e.name));
                    // Escape closes the dialog, letting the triggering call return.
                    QTest::keyClick(&opened, Qt::Key_Escape);
                });
            ways[way]();
            if (e.opens) {
                // Confirms the expected dialog really appeared and was handled.
                EXPECT_TRUE(driver.allDone());
                EXPECT_FALSE(toolBarWhileOpen);
                EXPECT_TRUE(messages.shown().isEmpty());
            } else {
                ASSERT_EQ(messages.shown().size(), 1);
                EXPECT_EQ(messages.shown()[0].kind, MessageKind::InformationNotice);
                EXPECT_EQ(messages.shown()[0].text, "This function is not available in this version.");
            }
            EXPECT_TRUE(window.isToolBarEnabled());
            // After every round the main window must be back on top and answering input.
            test::expectOnTopAndReacting(window);
        }
    }
}

// Every function of the main window by keys alone: the menu bar's Alt letters, Alt or F10 and
// the arrows, Tab to a tool bar button and Return, and the shortcuts the hints name.
TEST_F(MainWindowTest, KeysReachEveryFunction)
{
    MainWindowHooks hooks = recordingHooks();
    hooks.runStartupCheck = [] { return true; };
    TKaForm window(state, hooks);
    window.resize(1366, 740);
    window.show();
    // The check passes, so the menus are shown and Alt letters can reach them.
    window.FormActivate();  // on-line: the tool bar enabled, the menus shown
    for (Function f : {Function::Measure, Function::Reference, Function::TherapySetup, Function::Calibrate,
                       Function::Recall, Function::ImportExport, Function::UserSetup}) {
        window.setFunctionWindow(f, [f](QWidget* parent) {
            auto* dialog = new QDialog(parent);
            // The function's number is stored as the object name, so each case can tell which
            // function opened.
            dialog->setObjectName(QString::number(int(f)));
            return dialog;
        });
    }
    // The window must be active for key events to reach its menu bar and shortcuts.
    test::activate(&window);

    // Alt pressed and released on its own, which is expected to give the menu bar the keyboard.
    const auto alt = [&] {
        QTest::keyPress(&window, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(&window, Qt::Key_Alt, Qt::NoModifier);
    };
    using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    const auto keys = [](Keys list) {
        return [list] {
            for (const auto& [key, modifiers] : list) {
                // Keys go to an open popup menu first, then to the focus widget, then to the
                // active window, so the letter after Alt+S lands in the opened menu.
                QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
                if (!target) target = QApplication::activeWindow();
                QTest::keyClick(target, key, modifiers);
            }
        };
    };
    const auto none = Qt::NoModifier;
    struct Case {
        const char* keys;
        std::function<void()> press;
        Function opens;
    };
    const Case cases[] = {
        {"Alt+M", keys({{Qt::Key_M, Qt::AltModifier}}), Function::Measure},
        {"Alt+R", keys({{Qt::Key_R, Qt::AltModifier}}), Function::Recall},
        {"Alt+E", keys({{Qt::Key_E, Qt::AltModifier}}), Function::Reference},
        {"Alt+S, T", keys({{Qt::Key_S, Qt::AltModifier}, {Qt::Key_T, none}}), Function::TherapySetup},
        {"Alt+S, C", keys({{Qt::Key_S, Qt::AltModifier}, {Qt::Key_C, none}}), Function::Calibrate},
        {"Alt+S, I", keys({{Qt::Key_S, Qt::AltModifier}, {Qt::Key_I, none}}), Function::ImportExport},
        {"Alt+S, U", keys({{Qt::Key_S, Qt::AltModifier}, {Qt::Key_U, none}}), Function::UserSetup},
        {"Alt, Return", [&] { alt(); keys({{Qt::Key_Return, none}})(); }, Function::Measure},
        {"F10, Right, Return", keys({{Qt::Key_F10, none}, {Qt::Key_Right, none}, {Qt::Key_Return, none}}), Function::Recall},
        {"Tab, Return", keys({{Qt::Key_Tab, none}, {Qt::Key_Return, none}}), Function::Measure},
        {"Tab, Tab, Space", keys({{Qt::Key_Tab, none}, {Qt::Key_Tab, none}, {Qt::Key_Space, none}}), Function::Reference},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        window.setFocus();  // nothing of the window holds the keyboard
        test::ModalDriver driver;
        QString opened;
        // Each case must open exactly one QDialog; it is closed with Escape at once.
        driver.onNext("QDialog", [&](QDialog& dialog) {
            opened = dialog.objectName();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        c.press();
        EXPECT_TRUE(driver.allDone());
        // The name recorded by the factory shows the keys reached the expected function and no
        // other.
        EXPECT_EQ(opened, QString::number(int(c.opens)));
        EXPECT_TRUE(messages.shown().isEmpty());
        test::expectOnTopAndReacting(window);
    }

    // The user's programs start with Ctrl and their number, as their hints say.
    state.settings.setText(SettingLine::FnVisibility, "011111");
    // + 1 addresses the lines of Fn2.
    state.settings.setText(SettingLine::FnHint1 + 1, "Anatomy atlas");
    state.settings.setText(SettingLine::FnProgram1 + 1, "");
    state.settings.setText(SettingLine::FnParameters1 + 1, "https://atlas.example");
    // Re-reads the Fn settings from state into the existing tool bar without building a new
    // window.
    window.applyFnSettings();
    QApplication::processEvents();  // the tool bar lays out its changed actions from the event loop
    EXPECT_EQ(window.fnButton(2)->toolTip(), "Anatomy atlas (Ctrl+2)");
    EXPECT_EQ(window.toolButton(Function::TherapySetup)->toolTip(), "Therapy Setup (Alt+S, T)");
    EXPECT_EQ(window.quitButton()->toolTip(), "Quit (Ctrl+Q)");
    QList<LaunchAction> launched;
    LaunchOpener previous = installLaunchOpener([&](const LaunchAction& a) { launched << a; });
    // Ctrl+2 matches the Fn2 hint above and launches it.
    QTest::keyClick(&window, Qt::Key_2, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_1, Qt::ControlModifier);  // Fn1 is hidden: nothing
    installLaunchOpener(previous);
    ASSERT_EQ(launched.size(), 1);
    EXPECT_EQ(launched[0].target, "https://atlas.example");

    // Ctrl+Q asks as Quit does.
    messages.planAnswers({false});
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::CautionQuestion);
    EXPECT_TRUE(window.isVisible());
}

// A screen reader hears the tool bar's captions without their blanks, and every control of the
// window by a name of its own.
TEST_F(MainWindowTest, ControlsAreReadOutByTheirCaptions)
{
    TKaForm window(state, recordingHooks());
    window.resize(1366, 740);
    window.show();
    window.setToolBarEnabled(true);
    EXPECT_EQ(test::accessibleName(window.toolButton(Function::Measure)), "Measure");
    EXPECT_EQ(test::accessibleName(window.quitButton()), "Quit");
    // The caption keeps its padding blanks on screen, while the accessible name above has them
    // removed.
    EXPECT_EQ(window.toolButton(Function::Measure)->text(), "  Measure  ");  // shown as the caption is written
    // Each helper returns the offending controls, joined into the failure message so a failure
    // names them.
    EXPECT_TRUE(test::namelessControls(window).isEmpty()) << test::namelessControls(window).join(", ").toStdString();
    EXPECT_TRUE(test::sharedNames(window).isEmpty()) << test::sharedNames(window).join(", ").toStdString();
}
