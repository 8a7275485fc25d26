// The protocol and setup windows by keyboard and by screen reader: Escape that never throws
// typing away unasked, Ctrl+Tab in the therapy description, every control named.

#include "support/pngpicture.h"
#include "ui/formguard.h"
#include "ui/records/recordsuifixture.h"

#include "core/app/launch.h"
#include "core/app/settings.h"
#include "core/delivered/referencetexts.h"
#include "core/protocols/protocolstore.h"
#include "ui/protocols/tkaadv.h"
#include "ui/protocols/tkacust.h"
#include "ui/protocols/tkaprof.h"
#include "ui/protocols/tkaprom.h"
#include "ui/widgets/launchrows.h"
#include "ui/widgets/modal.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tork::test {
namespace {

// Protocol and setup forms are driven through the fixture's `db`, `state` and `messages`.
// `addProtocol` is the one way these tests put a protocol in place.
class ProtocolKeyboard : public RecordsWindowTest {
protected:
    // Stores a protocol with fixed functions "0000" and returns it as read back by number,
    // ignoring case. The caller then holds what the store kept rather than the local copy.
    ProtocolRecord addProtocol(const QString& number, const QString& name, const QByteArray& picture = {})
    {
        ProtocolRecord p;
        p.number = number;
        p.name = name;
        p.functions = "0000";
        p.picture = picture;
        // An empty string means the append succeeded; any other text is reported in the failure.
        EXPECT_EQ(appendProtocol(db, p), QString());
        return *findProtocol(db, number, Qt::CaseInsensitive);
    }
};

}  // namespace

// Each form, changed and closed with Escape: "Discard the changes?" with No as the default;
// No keeps the form with the change, Yes closes it and stores nothing.
TEST_F(ProtocolKeyboard, ClosingAFormWithChangesAsksFirst)
{
    // An 8×8 picture gives the "picture cleared" form something to clear. It also gives the last
    // checks a stored picture to compare.
    const ProtocolRecord pictured = addProtocol("P1", "First", pngPicture(8, 8));
    // Snapshot of the first user line, to prove later that discarding the user setup stored
    // nothing.
    const QString settingsBefore = state.settings.text(SettingLine::UserName1);
    // `make` builds a fresh window each time, because every round leaves its window closed.
    // `change` edits it the way an operator would.
    struct Form {
        const char* name;
        std::function<std::unique_ptr<FormDialog>()> make;
        // Changes the form as the operator does, by keyboard.
        std::function<void(FormDialog&)> change;
    };
    // Five cases: a new protocol, an existing protocol by name and by picture, and user setup by
    // caption and by link box.
    const Form forms[] = {
        {"new protocol", [&] { return std::make_unique<TKaProM>(db, std::nullopt, nullptr); },
         [](FormDialog& w) { QTest::keyClicks(static_cast<TKaProM&>(w).numberField(), "N9"); }},
        {"protocol, name", [&] { return std::make_unique<TKaProM>(db, pictured, nullptr); },
         [](FormDialog& w) { QTest::keyClicks(static_cast<TKaProM&>(w).nameField(), "x"); }},
        {"protocol, picture cleared", [&] { return std::make_unique<TKaProM>(db, pictured, nullptr); },
         [](FormDialog& w) {
             // The button has no accessor, so it is found by its accessible name. Space on the
             // focused button presses it by keyboard.
             QPushButton* clear = nullptr;
             for (QPushButton* button : w.findChildren<QPushButton*>())
                 if (accessibleName(button) == "Clear picture") clear = button;
             ASSERT_NE(clear, nullptr);
             clear->setFocus();
             QTest::keyClick(clear, Qt::Key_Space);
         }},
        {"user setup, caption", [&] { return std::make_unique<TKaCust>(state); },
         [](FormDialog& w) { QTest::keyClicks(static_cast<TKaCust&>(w).captionField(0), "x"); }},
        {"user setup, link box", [&] { return std::make_unique<TKaCust>(state); },
         [](FormDialog& w) {
             auto& setup = static_cast<TKaCust&>(w);
             // The link boxes sit on the Links page (index 1), which is made current before the
             // box takes focus. Space then toggles it.
             setup.pages()->setCurrentIndex(1);
             setup.links()->box(3)->setFocus();
             QTest::keyClick(setup.links()->box(3), Qt::Key_Space);
         }},
    };
    // Each form is checked twice, first untouched and then changed.
    for (const Form& f : forms) {
        SCOPED_TRACE(f.name);
        // An unchanged form closes on Escape at once, with no question shown and a Rejected
        // result.
        auto untouched = f.make();
        // Cleared so that `shown()` counts only this round's messages.
        messages.clear();
        runWith(*untouched, {[](QDialog& window) { press(window, Qt::Key_Escape); }});
        EXPECT_TRUE(messages.shown().isEmpty());
        EXPECT_EQ(untouched->result(), QDialog::Rejected);

        // A new instance, since the untouched one is already closed. The change step runs inside
        // the form's `exec()`, before the Escape step.
        auto form = f.make();
        expectCloseAsksFirst(*form, messages, [&](QDialog&) { f.change(*form); },
                             [](QDialog& window) { press(window, Qt::Key_Escape); });
    }
    // After all rounds only P1 exists: the typed "N9" was never stored, and P1 keeps its name and
    // picture.
    EXPECT_EQ(protocolCount(db), 1);
    const auto stored = findProtocol(db, "P1", Qt::CaseInsensitive);
    EXPECT_EQ(stored->name, "First");
    EXPECT_EQ(stored->picture, pictured.picture);
    EXPECT_EQ(state.settings.text(SettingLine::UserName1), settingsBefore);
}

TEST_F(ProtocolKeyboard, CtrlTabTypesATabIntoTheDescriptionAndTabLeavesIt)
{
    TKaProM form(db, std::nullopt, nullptr);
    runWith(form, {[&](QDialog& window) {
                       // Alt+T is the label's mnemonic and moves focus to the description box.
                       press(window, Qt::Key_T, Qt::AltModifier);   // "&Therapy Description"
                       ASSERT_EQ(QApplication::focusWidget(), form.descriptionBox());
                       QTest::keyClicks(form.descriptionBox(), "a");
                       // Ctrl+Tab types a tab character, so "a", Ctrl+Tab, "b" gives "a\tb". A
                       // plain Tab below moves focus on and adds nothing.
                       press(window, Qt::Key_Tab, Qt::ControlModifier);
                       QTest::keyClicks(form.descriptionBox(), "b");
                       EXPECT_EQ(form.descriptionBox()->toPlainText(), "a\tb");
                       press(window, Qt::Key_Tab);
                       EXPECT_NE(QApplication::focusWidget(), form.descriptionBox());
                       EXPECT_EQ(form.descriptionBox()->toPlainText(), "a\tb");
                       // The description was changed, so Escape asks to discard. The planned Yes
                       // lets the window close, as `runWith` checks.
                       messages.planAnswers({true});
                       press(window, Qt::Key_Escape);
                   }});
}

// Return in a field presses no button: not a launch row's "Test", not the picture's "Edit".
TEST_F(ProtocolKeyboard, ReturnInAFieldPressesNoButton)
{
    QList<LaunchAction> launched;
    // `installLaunchOpener` returns the opener it replaces. It is put back before the second part
    // so later code launches as before.
    const LaunchOpener previous = installLaunchOpener([&](const LaunchAction& a) { launched << a; });
    TKaCust setup(state);
    runWith(setup, {[&](QDialog& window) {
        setup.pages()->setCurrentIndex(1);
        setup.links()->program(1)->setFocus();
        QTest::keyClicks(setup.links()->program(1), "true");
        // Return in the program field must neither start the row's Test nor close the dialog.
        press(window, Qt::Key_Return);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(launched.isEmpty());
        // Typing made the form dirty, so Escape needs a Yes to close it.
        messages.planAnswers({true});
        press(window, Qt::Key_Escape);
    }});
    installLaunchOpener(previous);

    TKaProM form(db, std::nullopt, nullptr);
    runWith(form, {[&](QDialog& window) {
        form.numberField()->setFocus();
        QTest::keyClicks(form.numberField(), "N1");
        press(window, Qt::Key_Return);
        // Return in the number field must not open the picture's file chooser, so the form stays
        // the top modal window.
        EXPECT_EQ(QApplication::activeModalWidget(), &window);   // no file chooser over it
        messages.planAnswers({true});
        press(window, Qt::Key_Escape);
    }});
    // Both forms were discarded, so the database holds no protocol.
    EXPECT_EQ(protocolCount(db), 0);
}

TEST_F(ProtocolKeyboard, EveryControlIsNamed)
{
    // Gives the protocol window a stored protocol with a picture.
    addProtocol("P1", "First", pngPicture(8, 8));
    ReferenceTable texts(db);
    const struct {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
    } windows[] = {
        {"protocol window", [&] { return std::make_unique<TKaProf>(context()); }},
        {"protocol form", [&] { return std::make_unique<TKaProM>(db, std::nullopt, nullptr); }},
        {"user setup", [&] { return std::make_unique<TKaCust>(state); }},
        {"meridian references", [&] { return std::make_unique<TKaadv>(texts); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        auto window = w.make();
        // A window with no interactive controls would pass the naming check trivially, so the list
        // must not be empty.
        EXPECT_FALSE(interactiveControls(*window).isEmpty());
        // An empty list of unusable names is the pass.
        EXPECT_EQ(unusableNames(*window), QStringList());
    }
}

}  // namespace tork::test
