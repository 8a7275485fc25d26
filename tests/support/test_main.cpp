// Test entry: makes the application object the layer needs, on the offscreen platform unless
// another is asked for, before any test runs (and before test discovery lists the tests).

#include <gtest/gtest.h>

#include <QLocale>
#include <QtGlobal>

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

int main(int argc, char** argv)
{
    // The end-to-end road runs once more under a real X server with a window manager.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Offscreen, the windows open on the laptop screen the program is laid out for.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TORK_TEST_FIXTURES "/screens/laptop-1366x768.json");
    QLocale::setDefault(QLocale::c());
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
