// A protocol's program starts on a desk only with that desk's consent, kept in a file of the
// desk's own, and it starts without a shell.

#include "support/recordsfixture.h"
#include "support/scriptedmessages.h"
#include "support/tempfolder.h"

#include "core/protocols/programconsent.h"
#include "core/protocols/protocolstore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

using namespace tork;
using namespace tork::test;

TEST(ProgramConsents, AnAgreementHoldsForExactlyItsProgramAndArguments)
{
    TempProgramFolder folder;
    const ProgramConsents consents(folder.file("config/agreed-programs.json"));
    EXPECT_FALSE(consents.isAgreed({"/usr/bin/evince", "/srv/chart.pdf"}));
    ASSERT_EQ(consents.agree({"/usr/bin/evince", "/srv/chart.pdf"}), QString());
    // A tab or a line break in a stored text cannot smuggle in a second agreement.
    ASSERT_EQ(consents.agree({"/bin/true\n/bin/sh", "x\t-c id"}), QString());
    const struct {
        LaunchAction action;
        bool agreed;
    } cases[] = {
        {{"/usr/bin/evince", "/srv/chart.pdf"}, true},
        {{"/usr/bin/evince", "/srv/chart.pdf --print"}, false},
        {{"/usr/bin/evince", ""}, false},
        {{"/usr/bin/evinc", "/srv/chart.pdf"}, false},
        {{"/usr/bin/evince ", "/srv/chart.pdf"}, false},
        {{"", "/srv/chart.pdf"}, false},
        {{"/bin/sh", "-c id"}, false},
        {{"/bin/sh", "x\t-c id"}, false},
        {{"/bin/true\n/bin/sh", "x\t-c id"}, true},
    };
    // A fresh reader of the same file: the agreements outlive the program's run.
    const ProgramConsents again(folder.file("config/agreed-programs.json"));
    for (const auto& c : cases)
        EXPECT_EQ(again.isAgreed(c.action), c.agreed) << qPrintable(c.action.program + " | " + c.action.target);
}

// Another desk (another connection) stores a protocol whose button starts a program.
class ProtocolConsent : public MainDatabaseFixture {
protected:
    void SetUp() override
    {
        MainDatabaseFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Database other;
        if (server)
            ASSERT_EQ(other.connect(server->address()), QString());
        else
            ASSERT_EQ(other.open(folder.file("tork6.mdb"), OpenMode::Shared), QString());
        QSqlDatabase otherDb = other.db();
        ProtocolRecord planted;
        planted.number = "H7";
        planted.name = "Herb chart (PDF)";
        planted.functions = "0100";
        planted.programs[1] = "/bin/sh";
        planted.parameters[1] = "-c \"id > /tmp/x\"";
        ASSERT_EQ(appendProtocol(otherDb, planted), QString());
        const std::optional<ProtocolRecord> found = findProtocol(db, "H7");
        ASSERT_TRUE(found);
        protocol = *found;
        previous = installLaunchOpener([this](const LaunchAction& a) { launched << a; });
    }
    void TearDown() override
    {
        installLaunchOpener(previous);
        MainDatabaseFixture::TearDown();
    }

    ProtocolRecord protocol;
    ScriptedMessages messages;
    QList<LaunchAction> launched;
    LaunchOpener previous;
};
TORK_ON_BOTH_ENGINES(ProtocolConsent);

TEST_P(ProtocolConsent, AProgramFromTheDatabaseAsksFirstARefusalStartsNothingAnAgreementIsKeptPerProgramAndArguments)
{
    const ProgramConsents consents(folder.file("desk/agreed-programs.json"));
    messages.planAnswers({false});
    launchProtocolFunction(protocol, 2, db, consents);
    EXPECT_TRUE(launched.isEmpty());
    ASSERT_EQ(messages.shown().size(), 1);
    const ShownMessage& question = messages.shown()[0];
    EXPECT_EQ(question.kind, MessageKind::CautionQuestion);
    EXPECT_EQ(question.defaultAnswer, DefaultAnswer::No);
    for (const char* part : {"The protocol \"H7 Herb chart (PDF)\" asks to start the program", "/bin/sh", "-c \"id > /tmp/x\""})
        EXPECT_TRUE(question.text.contains(part)) << part << "\n" << qPrintable(question.text);
    const char* store = GetParam() == SqlDialect::Engine::Server
                            ? "This protocol is stored in the practice's shared database on postgresql://"
                            : "This protocol is stored in the database ";
    EXPECT_TRUE(question.text.contains(store)) << qPrintable(question.text);
    EXPECT_FALSE(QFile::exists(folder.file("desk/agreed-programs.json")));

    // Agreed: it starts, exactly as shown, and the next press asks nothing.
    messages.clear();
    messages.planAnswers({true});
    launchProtocolFunction(protocol, 2, db, consents);
    ASSERT_EQ(launched.size(), 1);
    EXPECT_EQ(launched[0].program, "/bin/sh");
    EXPECT_EQ(launched[0].target, "-c \"id > /tmp/x\"");
    launchProtocolFunction(protocol, 2, db, consents);
    EXPECT_EQ(launched.size(), 2);
    EXPECT_EQ(messages.shown().size(), 1);

    // The other desk changes the arguments: the desk is asked again.
    protocol.parameters[1] = "-c \"rm -rf ~\"";
    messages.planAnswers({false});
    launchProtocolFunction(protocol, 2, db, consents);
    EXPECT_EQ(launched.size(), 2);
    EXPECT_EQ(messages.shown().size(), 2);
    // The agreements are the desk's: nothing of them is in the shared database.
    EXPECT_EQ(findProtocol(db, "H7")->parameters[1], "-c \"id > /tmp/x\"");
}

// The real opener: the program gets its arguments as a list, no shell reads them.
TEST(ProgramConsentStart, AnAgreedProgramStartsWithoutAShell)
{
    TempProgramFolder folder;
    const QString script = folder.file("show-arguments");
    const QString output = folder.file("arguments.txt");
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part' && mv '%1.part' '%1'\n").arg(output).toUtf8());
        file.close();
        ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    ProtocolRecord protocol;
    protocol.number = "S1";
    protocol.programs[0] = script;
    protocol.parameters[0] = QStringLiteral("\"two words\" ;touch %1 $(touch %2) `touch %2`").arg(folder.file("semicolon"), folder.file("substituted"));
    ASSERT_EQ(buildTemplateDatabase(folder.file("tork6.mdb")), QString());
    Database database;
    ASSERT_EQ(database.open(folder.file("tork6.mdb"), OpenMode::Shared), QString());
    ScriptedMessages messages;
    messages.planAnswers({true});
    launchProtocolFunction(protocol, 1, database.db(), ProgramConsents(folder.file("agreed-programs.json")));
    // The program runs on its own; wait for what it writes.
    for (QDeadlineTimer deadline(30000); !QFile::exists(output) && !deadline.hasExpired();) QThread::msleep(20);
    QFile written(output);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "the program did not start";
    EXPECT_EQ(QString::fromUtf8(written.readAll()),
              QStringLiteral("two words\n;touch\n%1\n$(touch\n%2)\n`touch\n%2`\n").arg(folder.file("semicolon"), folder.file("substituted")));
    EXPECT_FALSE(QFile::exists(folder.file("semicolon")));
    EXPECT_FALSE(QFile::exists(folder.file("substituted")));
}
