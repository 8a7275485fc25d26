#pragma once
// The program as a practitioner starts it, on a virtual clock with the simulated instrument and
// the virtual operator: the fixture of the end-to-end window tests.

#include "support/scriptedmessages.h"
#include "support/tempfolder.h"
#include "ui/modaldriver.h"

#include "core/app/clock.h"
#include "core/app/displaystrings.h"
#include "core/delivered/deliveredfiles.h"
#include "core/device/simulatedinstrument.h"
#include "core/records/patients.h"
#include "core/storage/connection.h"
#include "core/storage/schema.h"
#include "ui/app/mainwindow.h"
#include "ui/app/program.h"
#include "ui/device/simulatorpanel.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScopeGuard>
#include <QScreen>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QWindow>
#include <memory>

namespace tork::test {

// ME k reads 30 + 2k microamperes: every point measurable, the values easy to tell apart.
inline PatientProfile roadProfile()
{
    PatientProfile profile;
    for (int me = 1; me <= kPointCount; ++me) profile.microamps[me - 1] = 30 + 2 * me;
    return profile;
}

inline void clickTab(QTabWidget* pages, int index)
{
    QTabBar* bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    EXPECT_EQ(pages->currentIndex(), index);
}

class RoadTest : public ::testing::Test {
protected:
    RoadTest()
    {
        EXPECT_TRUE(refreshDeliveredFiles(folder.folder()).ok());
        program = std::make_unique<Program>(folder.folder(), clock, sim, &sim);
        sim.setProfile(roadProfile());  // after the simulator panel chose its first virtual patient
    }

    TKaForm& main() { return program->mainWindow(); }

    // The question the main window asks before the program ends, in the program's language.
    static QString exitQuestion() { return TKaForm::tr("Are you sure you want to exit %1").arg(displayString(DisplayString::ShortName)); }

    // Shows the program and waits for the start-up check to bring it on-line; AT_CHECK runs
    // in the status window before the check.
    void start(ModalDriver::Step atCheck = [](QDialog&) {})
    {
        driver.onNext("tork::TKaStatu", std::move(atCheck));  // it checks, then closes by itself
        program->show();
        QTRY_VERIFY_WITH_TIMEOUT(main().isToolBarEnabled(), 20000);
        expectOnTopAndReacting(main());
    }

    // The simulator panel follows the modal window on top and stands in front of it, where
    // the operator can reach it: opened from its strip, on a real screen, the pixels where it
    // stands are its own.
    void expectSimulatorPanelInFrontOf(QWidget& window)
    {
        SimulatorPanel* panel = program->simulatorPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->windowHandle()->transientParent(), window.windowHandle());
        EXPECT_TRUE(panel->isVisible());
        QTest::mouseClick(panel->stripButton(), Qt::LeftButton);
        const auto closeAgain = qScopeGuard([panel] { panel->setExpanded(false); });
        EXPECT_TRUE(panel->isExpanded());
        ASSERT_TRUE(window.frameGeometry().intersects(panel->frameGeometry())) << "the panel and the window do not overlap";
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return;  // only a window system stacks windows
        const auto panelOnScreen = [panel] {
            const QPoint at = panel->mapToGlobal(QPoint());
            const QImage seen = panel->screen()->grabWindow(0, at.x(), at.y(), panel->width(), panel->height()).toImage();
            const QImage own = panel->grab().toImage();
            if (seen.size() != own.size()) return false;
            int same = 0, all = 0;
            for (int y = 0; y < own.height(); y += 3)
                for (int x = 0; x < own.width(); x += 3, ++all) same += seen.pixel(x, y) == own.pixel(x, y);
            return same >= all * 9 / 10;
        };
        EXPECT_TRUE(QTest::qWaitFor(panelOnScreen, 5000)) << "the panel is not seen over " << window.metaObject()->className();
    }

    // The patient R-1 "Rosa Weg" with one stored measurement at 46000.5 with every value at VALUE.
    MeasurementRecord storeRosaWithAMeasurement(double value)
    {
        Database db;
        const QString error = db.open(folder.folder().filePath(QString::fromLatin1(kMainDatabaseFile)), OpenMode::Shared);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        QSqlDatabase handle = db.db();
        PatientRecord patient;
        patient.number = QStringLiteral("R-1");
        patient.name = QStringLiteral("Rosa Weg");
        EXPECT_EQ(appendPatient(handle, patient), QString());
        MeasurementRecord stored;
        stored.patientNumber = patient.number;
        stored.dateTime = 46000.5;
        stored.values.fill(value);
        EXPECT_EQ(appendMeasurement(handle, stored), QString());
        return stored;
    }

    MeasurementRecord onlyStoredMeasurementOf(const QString& number)
    {
        Database db;
        const QString error = db.open(folder.folder().filePath(QString::fromLatin1(kMainDatabaseFile)), OpenMode::Shared);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        QSqlDatabase dbHandle = db.db();
        const auto rows = *measurementsOf(dbHandle, number);
        EXPECT_EQ(rows.size(), 1u);
        return rows.empty() ? MeasurementRecord{} : rows.front();
    }

    TempProgramFolder folder;
    VirtualClock clock;
    SimulatedInstrument sim{clock};
    ScriptedMessages messages;
    ModalDriver driver;
    std::unique_ptr<Program> program;
};

}  // namespace tork::test
