// The user setup window opened from the main window: captions kept as typed, launch rows
// trimmed, the settings file written and the Fn buttons refreshed at once; Exit changing
// nothing; "Test" going through the launcher.

#include "support/scriptedmessages.h"
#include "support/tempfolder.h"

#include "core/app/launch.h"
#include "core/app/settings.h"
#include "ui/app/mainwindow.h"
#include "ui/modaldriver.h"
#include "ui/protocols/tkacust.h"
#include "ui/widgets/launchrows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace tork::test {
namespace {

// A shown main window with real settings, whose User Setup menu opens a `TKaCust` parented to it.
class UserSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings file must exist before the main window reads it.
        ASSERT_TRUE(state.loadOrCreateSettings().ok);
        window = std::make_unique<TKaForm>(state);
        window->setFunctionWindow(Function::UserSetup, [this](QWidget* parent) -> QDialog* { return new TKaCust(state, parent); });
        window->resize(1366, 740);
        window->show();
        // Online and with the tool bar enabled, so the Fn buttons take clicks.
        state.online = true;
        window->setToolBarEnabled(true);
    }

    // Returns the raw bytes, or empty if the file cannot be opened. The Exit test's non-empty
    // check thus also catches a missing file.
    QByteArray settingsFile() const
    {
        QFile file(state.folder.settingsFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Select all plus Delete clears the old text. The new text is then typed key by key, leading
    // and trailing spaces included.
    static void retype(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // Members initialise in declaration order, so `folder` exists before `state` is built from it.
    TempProgramFolder folder;
    ScriptedMessages messages;
    ProgramState state{folder.folder()};
    std::unique_ptr<TKaForm> window;
};

TEST_F(UserSetupTest, SaveKeepsCaptionsAsTypedTrimsTheLinksAndRefreshesTheFnButtonsAtOnce)
{
    ModalDriver driver;
    // The name includes the namespace, because `inherits()` compares the full class name.
    driver.onNext("tork::TKaCust", [&](QDialog& dialog) {
        auto& setup = static_cast<TKaCust&>(dialog);
        EXPECT_EQ(setup.windowTitle(), "User Information Setup");
        EXPECT_EQ(setup.pages()->currentIndex(), 0);
        EXPECT_EQ(setup.pages()->tabText(1), "&Links");
        // The defaults: Fn1 .. Fn3 shown, Fn1's hint.
        EXPECT_TRUE(setup.links()->box(3)->isChecked());
        EXPECT_FALSE(setup.links()->box(4)->isChecked());
        EXPECT_EQ(setup.links()->description(1)->text(), state.settings.text(SettingLine::FnHint1));
        retype(setup.captionField(0), "  Dr. Muster  ");
        retype(setup.captionField(2), " Practice ");
        setup.pages()->setCurrentIndex(1);
        click(setup.links()->box(1));  // Fn1 hidden
        click(setup.links()->box(4));  // Fn4 shown
        retype(setup.links()->description(4), "  Notes editor  ");
        retype(setup.links()->program(4), " /usr/bin/true ");
        retype(setup.links()->parameters(4), "  /tmp/notes.txt ");
        // Before saving, the tooltip shows the description untrimmed.
        EXPECT_EQ(setup.links()->description(4)->toolTip(), "  Notes editor  ");
        click(setup.saveAction());
    });
    // Returns once Save has closed the dialog under its own `exec()`.
    window->menuAction("User Setup")->trigger();
    EXPECT_TRUE(driver.allDone());

    // Stored as typed and trimmed, in the file and in the program.
    Settings reread;
    ASSERT_TRUE(reread.load(state.folder.settingsFilePath()).ok);
    EXPECT_EQ(reread.text(SettingLine::UserName1), "  Dr. Muster  ");
    EXPECT_EQ(reread.text(SettingLine::ReportLine2), " Practice ");
    // One character per Fn button: the defaults 111000 with boxes 1 and 4 toggled give 011100.
    EXPECT_EQ(reread.text(SettingLine::FnVisibility), "011100");
    // `FnHint1 + 3` is Fn4's line. The Fn lines are consecutive per setting kind.
    EXPECT_EQ(reread.text(SettingLine::FnHint1 + 3), "Notes editor");
    EXPECT_EQ(reread.text(SettingLine::FnProgram1 + 3), "/usr/bin/true");
    EXPECT_EQ(reread.text(SettingLine::FnParameters1 + 3), "/tmp/notes.txt");
    // What the program holds must equal what the file now says.
    EXPECT_TRUE(reread == state.settings);
    // The main window shows it at once (its tool bar lays out the changed buttons from the event loop).
    QApplication::processEvents();
    EXPECT_FALSE(window->fnButton(1)->isVisible());
    EXPECT_TRUE(window->fnButton(4)->isVisible());
    // The tooltip adds the button's shortcut, Ctrl+4 for Fn4.
    EXPECT_EQ(window->fnButton(4)->toolTip(), "Notes editor (Ctrl+4)");
    EXPECT_EQ(window->statusText(), "  Dr. Muster  ");

    QList<LaunchAction> launched;
    const LaunchOpener previous = installLaunchOpener([&](const LaunchAction& a) { launched << a; });
    test::click(window->fnButton(4));
    installLaunchOpener(previous);
    // One launch, with the program and parameters trimmed and the parameters passed as target.
    ASSERT_EQ(launched.size(), 1);
    EXPECT_EQ(launched[0].program, "/usr/bin/true");
    EXPECT_EQ(launched[0].target, "/tmp/notes.txt");
}

TEST_F(UserSetupTest, ExitAfterEditsLeavesTheSettingsFileAsItWas)
{
    // Raw bytes and in-memory settings before the dialog, for byte-exact comparison.
    const QByteArray before = settingsFile();
    ASSERT_FALSE(before.isEmpty());
    const Settings settingsBefore = state.settings;
    QList<LaunchAction> launched;
    const LaunchOpener previous = installLaunchOpener([&](const LaunchAction& a) { launched << a; });
    ModalDriver driver;
    driver.onNext("tork::TKaCust", [&](QDialog& dialog) {
        auto& setup = static_cast<TKaCust&>(dialog);
        retype(setup.captionField(1), "Another title");
        setup.pages()->setCurrentIndex(1);
        click(setup.links()->box(6));
        retype(setup.links()->program(6), "true");
        retype(setup.links()->parameters(6), "--version");
        // "Test" starts the row as it stands, before anything is saved.
        click(setup.links()->testButton(6));
        // Exit with changes asks once; Yes discards them.
        messages.planAnswers({true});   // "Discard the changes?"
        click(setup.exitAction());
    });
    window->menuAction("User Setup")->trigger();
    installLaunchOpener(previous);
    EXPECT_TRUE(driver.allDone());
    ASSERT_EQ(launched.size(), 1);
    EXPECT_EQ(launched[0].program, "true");
    EXPECT_EQ(launched[0].target, "--version");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, "Discard the changes?");
    // Neither the file nor the program's settings changed.
    EXPECT_EQ(settingsFile(), before);
    EXPECT_TRUE(state.settings == settingsBefore);
    QApplication::processEvents();
    // Showing Fn6 was discarded, so its button stays hidden.
    EXPECT_FALSE(window->fnButton(6)->isVisible());
}

TEST_F(UserSetupTest, TheChosenLanguageIsSavedForTheNextStartAndTheDesktopsLanguageClearsIt)
{
    // Two rounds: the second starts from what the first saved.
    for (const char* code : {"de", ""}) {
        ModalDriver driver;
        driver.onNext("tork::TKaCust", [&](QDialog& dialog) {
            auto& setup = static_cast<TKaCust&>(dialog);
            EXPECT_EQ(setup.pages()->tabText(2), "Lan&guage");
            setup.pages()->setCurrentIndex(2);
            QComboBox* choice = setup.languageChoice();
            // The desktop's language first, then each language in its own tongue.
            ASSERT_EQ(choice->count(), 4);
            EXPECT_EQ(choice->itemText(0), "The desktop's language");
            EXPECT_EQ(choice->itemText(1), "English");
            EXPECT_EQ(choice->itemText(2), "Deutsch");
            EXPECT_EQ(choice->itemText(3), QString::fromUtf8("中文(台灣)"));
            // Round "de" starts on the desktop's language (0). Round "" starts on Deutsch (2),
            // saved by round one.
            EXPECT_EQ(choice->currentIndex(), *code ? 0 : 2);  // what the previous round saved
            choice->setFocus();
            const int wanted = *code ? 2 : 0;
            // Each arrow key moves one item, until the wanted index is reached.
            while (choice->currentIndex() != wanted)
                QTest::keyClick(choice, choice->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
            click(setup.saveAction());
        });
        window->menuAction("User Setup")->trigger();
        EXPECT_TRUE(driver.allDone());
        Settings reread;
        ASSERT_TRUE(reread.load(state.folder.settingsFilePath()).ok);
        EXPECT_EQ(reread.language(), QString::fromLatin1(code));
        EXPECT_EQ(state.settings.language(), QString::fromLatin1(code));
        // Saving with a language gives 79 CRLF line ends; with the desktop's language, one fewer.
        EXPECT_EQ(settingsFile().count("\r\n"), *code ? 79 : 78);
    }
}

}  // namespace
}  // namespace tork::test
