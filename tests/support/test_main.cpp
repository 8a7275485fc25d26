// Test entry: makes the application object the layer needs, on the offscreen platform unless
// another is asked for, before any test runs (and before test discovery lists the tests).

#include "core/app/language.h"
#include "core/app/programfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>

#if defined(TORK_TEST_APP_WIDGETS)
#include <QApplication>
using TestApplication = QApplication;
#elif defined(TORK_TEST_APP_GUI)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace {

// Every test names a program folder of its own. A test that leaves something in the per-user
// default folder is reported by name, and the run fails.
class DefaultFolderWatch final : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        const QString folder = tork::ProgramFolder::defaultPath();
        if (!QFileInfo::exists(folder)) return;
        std::fprintf(stderr, "%s.%s wrote into the default program folder %s instead of a folder of its own\n",
                     test.test_suite_name(), test.name(), qPrintable(folder));
        QDir(folder).removeRecursively();
        failed = true;
    }
    bool failed = false;
};

}  // namespace

int main(int argc, char** argv)
{
    // The end-to-end road runs once more under a real X server with a window manager.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Offscreen, the windows open on the laptop screen the program is laid out for.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TORK_TEST_FIXTURES "/screens/laptop-1366x768.json");
    // The per-user data and configuration folders, for this process and the tools it starts,
    // are empty folders of this run: no test can read or change the user's own settings and
    // databases, whatever it forgets to name.
    QTemporaryDir userFolders;
    qputenv("XDG_DATA_HOME", QFile::encodeName(userFolders.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(userFolders.filePath(QStringLiteral("config"))));
    // The tests read the program's English texts, whatever the machine's language: this process
    // installs no translation, and the programs it starts find English in their environment.
    qputenv("LC_MESSAGES", "C.UTF-8");
    if (qEnvironmentVariableIsSet("LC_ALL")) qputenv("LC_ALL", "C.UTF-8");
    QLocale::setDefault(QLocale::c());
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // --language=CODE runs the tests in another language: the window-fit tests once per language.
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (!arg.startsWith(QLatin1String("--language="))) continue;
        const QString code = tork::spokenLanguage(arg.section(u'=', 1));
        const QString error = code.isEmpty() ? tork::unknownLanguageMessage(arg.section(u'=', 1)) : tork::installLanguage(code);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
    }
    auto* watch = new DefaultFolderWatch;
    ::testing::UnitTest::GetInstance()->listeners().Append(watch);  // owned by gtest
    const int result = RUN_ALL_TESTS();
    return result != 0 || watch->failed ? 1 : 0;
}
