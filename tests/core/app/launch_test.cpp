/*
 * Tests turning a program and its parameters into a launch. searchDriveLetters and planLaunch take
 * an existence check as a function, so drive paths are tried against a fixed set of files and not
 * the real disks. launch hands each planned LaunchAction to an opener that can be replaced, and
 * shows a Caution message naming a program it cannot find. missingHandlerMessage takes both the
 * search-path lookup and the handler lookup as functions and gives the text for a document or
 * address nothing opens, empty when there is nothing to say.
 */
#include "core/app/launch.h"

#include "core/app/messages.h"
#include "support/scriptedmessages.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace tork;

namespace {

// The set is moved into the lambda, so each check owns its own copy of the files.
auto existsIn(QSet<QString> files)
{
    return [files = std::move(files)](const QString& p) { return files.contains(p); };
}

}  // namespace

// D:\Tools\viewer.exe exists only on F:, so F: is returned; a path that exists returns itself; one
// found on no drive gives empty. Text without a ':' at index 1 has no drive and comes back
// unchanged, whether it exists or not.
TEST(Launch, DriveLetterSearch)
{
    const auto exists = existsIn({"F:\\Tools\\viewer.exe", "E:\\doc.pdf", "C:\\here.exe"});
    EXPECT_EQ(searchDriveLetters("D:\\Tools\\viewer.exe", exists), "F:\\Tools\\viewer.exe");
    EXPECT_EQ(searchDriveLetters("C:\\here.exe", exists), "C:\\here.exe");
    EXPECT_EQ(searchDriveLetters("D:\\missing.exe", exists), QString());
    EXPECT_EQ(searchDriveLetters("/usr/bin/vlc", exists), "/usr/bin/vlc");     // no drive: unchanged
    EXPECT_EQ(searchDriveLetters("https://x.example", exists), "https://x.example");  // ':' at 6
    EXPECT_EQ(searchDriveLetters("\\\\srv:x", exists), "\\\\srv:x");  // ':' at 6
}

TEST(Launch, PlansProgramsDocumentsAndAddresses)
{
    const auto exists = existsIn({"F:\\Tools\\viewer.exe", "E:\\doc.pdf"});
    LaunchAction action;

    // Program and parameter are each searched: D:\doc.pdf is found as E:\doc.pdf.
    ASSERT_TRUE(planLaunch("D:\\Tools\\viewer.exe", "D:\\doc.pdf", exists, &action));
    EXPECT_EQ(action.program, "F:\\Tools\\viewer.exe");
    EXPECT_EQ(action.target, "E:\\doc.pdf");

    // An empty program means the target is opened by itself.
    ASSERT_TRUE(planLaunch("", "https://sorvan.example", exists, &action));
    EXPECT_EQ(action.program, QString());
    EXPECT_EQ(action.target, "https://sorvan.example");

    // The program is trimmed; having no drive letter, "vlc" is kept as it is.
    ASSERT_TRUE(planLaunch("  vlc ", "Z:\\nowhere.mp3", exists, &action));
    EXPECT_EQ(action.program, "vlc");
    EXPECT_EQ(action.target, "Z:\\nowhere.mp3");  // parameters not found on any drive stay as they were

    // A drive path found nowhere, or a blank program with nothing to open, is refused.
    EXPECT_FALSE(planLaunch("D:\\missing.exe", "", exists, &action));
    EXPECT_FALSE(planLaunch("  ", "", exists, &action));
}

TEST(Launch, GoesThroughTheInstalledOpenerAndNamesAMissingProgram)
{
    tork::test::ScriptedMessages messages;
    QList<LaunchAction> opened;
    // The opener only records actions, so nothing is really opened; the previous opener is put
    // back before the checks so later tests get it.
    LaunchOpener previous = installLaunchOpener([&](const LaunchAction& a) { opened << a; });
    launch("", "https://sorvan.example");
    launch("sh", "-c true");                                  // found on the search path
    launch("X:\\definitely\\not\\here.exe", "");            // on no drive
    launch(" tork-no-such-program ", "film.mp4");              // nowhere
    installLaunchOpener(previous);
    // Only the address and sh reach the opener; each missing program gives one message naming it
    // as given, trimmed.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].target, "https://sorvan.example");
    EXPECT_EQ(opened[1].program, "sh");
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::CautionNotice);
    EXPECT_EQ(messages.shown()[0].text, "The program \"X:\\definitely\\not\\here.exe\" cannot be found.");
    EXPECT_EQ(messages.shown()[1].text, "The program \"tork-no-such-program\" cannot be found.");
}

// A document or web address that no installed program opens is said, as a missing program is.
TEST(Launch, NamesADocumentOrAddressThatNothingOpens)
{
    // onPath gives a /usr/bin path for the names in its set and empty otherwise; handlers answers
    // every query with one fixed handler, empty meaning none.
    const auto onPath = [](QSet<QString> programs) {
        return [programs = std::move(programs)](const QString& p) { return programs.contains(p) ? "/usr/bin/" + p : QString(); };
    };
    const auto handlers = [](QString handler) { return [handler](const QString&) { return handler; }; };
    struct Case {
        LaunchAction action;
        QSet<QString> programs;
        QString handler;
        QString message;
    };
    // An address needs xdg-open and a handler; without a handler it names the missing browser,
    // without xdg-open it names xdg-open and its package. A document path with xdg-open needs a
    // handler too.
    const Case cases[] = {
        {{"", "https://sorvan.example"}, {"xdg-open"}, "firefox.desktop", ""},
        {{"", "https://sorvan.example"}, {"xdg-open"}, "", "No web browser is installed to open \"https://sorvan.example\"."},
        {{"", "https://sorvan.example"}, {}, "firefox.desktop",
         "The program \"xdg-open\" cannot be found; it opens \"https://sorvan.example\" with the desktop's program for it "
         "(Debian package xdg-utils)."},
        {{"/srv/films/relax.mp4", ""}, {"xdg-open"}, "", "No program is installed that opens \"/srv/films/relax.mp4\"."},
        {{"/srv/films/relax.mp4", ""}, {"xdg-open"}, "vlc.desktop", ""},
        // A program of its own needs no handler, whatever its parameters are.
        {{"vlc", "relax.mp4"}, {"vlc"}, "", ""},
    };
    for (const Case& c : cases) {
        // The trace names the case, since the same action appears in several cases.
        SCOPED_TRACE((c.action.program + " | " + c.action.target).toStdString());
        EXPECT_EQ(missingHandlerMessage(c.action, onPath(c.programs), handlers(c.handler)), c.message);
    }
}
