// Every window of the road at its default size on the laptop screen the program is laid out
// for (1366 x 768): wholly on the screen, at least as large as its layout needs, and its tool
// bar made as the main window's; the simulator panel, docked at its place, covers none of its
// controls. Under a window manager the frames count as well. The same test runs on the scaled
// screens of 1920 x 1080 at 150 % and 2560 x 1440 at 200 % (1280 x 720 to the windows).

#include "roadfixture.h"

#include "ui/accessibility.h"
#include "ui/widgets/readout.h"

#include "ui/analysis/tkaany.h"
#include "ui/exchange/tkafile.h"
#include "ui/measure/tkadec.h"
#include "ui/measure/tkadgcf.h"
#include "ui/protocols/tkaprof.h"
#include "ui/records/tkaread.h"
#include "ui/records/tkasave.h"
#include "ui/report/tkacmp.h"

#include <QAction>
#include <QLabel>
#include <algorithm>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace tork::test {
namespace {

// Offscreen windows have no frames: a title bar's height is left for the one a desktop adds.
constexpr int kTitleBarRoom = 30;

// The controls, texts and displays of WINDOW the panel stands over.
QStringList controlsUnder(QWidget& window, const QWidget& panel)
{
    QList<QWidget*> shown = interactiveControls(window);
    for (QWidget* child : window.findChildren<QWidget*>())
        if (child->window() == &window && (qobject_cast<QLabel*>(child) || qobject_cast<Readout*>(child))) shown << child;
    QStringList covered;
    const QRect panelFrame = panel.frameGeometry();
    for (QWidget* control : shown) {
        const QRect onScreen(control->mapToGlobal(QPoint()), control->size());
        if (control->isVisible() && onScreen.intersects(panelFrame)) covered << describe(control);
    }
    return covered;
}

void expectFits(QWidget& window, const char* name, const QWidget* panel)
{
    SCOPED_TRACE(name);
    const QRect screen = window.screen()->availableGeometry();
    // The screens this test is run on, as the windows see them.
    EXPECT_TRUE(window.screen()->size() == QSize(1366, 768) || window.screen()->size() == QSize(1280, 720))
        << window.screen()->size().width() << "x" << window.screen()->size().height();
    if (panel && panel != &window && window.screen()->size() == QSize(1366, 768)) {
        const QStringList covered = controlsUnder(window, *panel);
        EXPECT_TRUE(covered.isEmpty()) << "under the simulator panel: " << covered.join(", ").toStdString();
    }
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // The title bar takes the place of the frame's top edge.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && !window.isMaximized())
        EXPECT_LE(frame.height() - (window.geometry().top() - frame.top()) + kTitleBarRoom, screen.height());
    const QSize needed = window.minimumSizeHint();
    EXPECT_GE(window.width(), needed.width());
    EXPECT_GE(window.height(), needed.height());
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        if (bar->window() != &window) continue;
        for (QAction* action : bar->actions()) {
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (!button || !action->isVisible()) continue;
            // Drawn at full size: 32 pixels on its longer side.
            const QSize icon = action->icon().actualSize(QSize(32, 32));
            EXPECT_EQ(std::max(icon.width(), icon.height()), 32) << action->text().toStdString();
            EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon) << action->text().toStdString();
            EXPECT_EQ(button->iconSize(), QSize(32, 32)) << action->text().toStdString();
            EXPECT_GE(button->width(), 78) << action->text().toStdString();
            EXPECT_GE(button->height(), 52) << action->text().toStdString();
        }
    }
}

void leave(QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }

TEST_F(RoadTest, EveryWindowFitsTheScreenAtItsDefaultSize)
{
    const auto fits = [this](QWidget& window, const char* name) { expectFits(window, name, program->simulatorPanel()); };
    // A whole measurement is held, so every function of the measurement window is open.
    program->measurement().values.fill(50);
    program->measurement().quality.fill(90);
    program->measurement().hasData = true;
    program->state().measurementDateTime = 46000.5;

    start([&](QDialog& check) { fits(check, "status window"); });
    fits(main(), "main window");
    ASSERT_NE(program->simulatorPanel(), nullptr);
    fits(*program->simulatorPanel(), "simulator panel");

    driver.onNext("tork::TKadec", {
        [&](QDialog& measure) {
            fits(measure, "measurement window");
            driver.onNext("tork::TKaany", [&](QDialog& window) {
                auto& analysis = static_cast<TKaany&>(window);
                for (int tab = 0; tab < analysis.pages()->count(); ++tab) {
                    clickTab(analysis.pages(), tab);
                    fits(analysis, qPrintable(analysis.pages()->tabText(tab)));
                }
                leave(analysis);
            });
            click(static_cast<TKadec&>(measure).toolAction(TKadec::Tool::Analyze));
        },
        [&](QDialog& measure) {
            driver.onNext("tork::TKasave", [&](QDialog& save) {
                fits(save, "save window");
                driver.onNext("tork::TKaREdit", [&](QDialog& editor) {
                    fits(editor, "patient editor");
                    leave(editor);
                });
                click(static_cast<TKasave&>(save).newPatientButton());
                leave(save);
            });
            click(static_cast<TKadec&>(measure).toolAction(TKadec::Tool::Save));
        },
        [&](QDialog& measure) {
            driver.onNext("tork::TKaread", [&](QDialog& window) {
                auto& browser = static_cast<TKaread&>(window);
                fits(browser, "browser");
                // With the detailed values and both memos shown as well.
                click(browser.button(TKaread::Button::DisplayMode));
                click(browser.button(TKaread::Button::Memo));
                fits(browser, "browser with details and memos");
                leave(browser);
            });
            click(static_cast<TKadec&>(measure).toolAction(TKadec::Tool::Recall));
        },
        [&](QDialog& measure) {
            driver.onNext("tork::TKamnu", [&](QDialog& entry) {
                fits(entry, "manual entry");
                leave(entry);
            });
            click(static_cast<TKadec&>(measure).toolAction(TKadec::Tool::Manual));
        },
        [&](QDialog& measure) {
            driver.onNext("tork::TKaCmp", [&](QDialog& compare) {
                fits(compare, "comparison window");
                leave(compare);
            });
            click(static_cast<TKadec&>(measure).toolAction(TKadec::Tool::Compare));
        },
        [&](QDialog& measure) { click(static_cast<TKadec&>(measure).toolAction(TKadec::Tool::Quit)); },
    });
    click(main().toolButton(Function::Measure));

    driver.onNext("tork::TKaDgcF", [&](QDialog& calibration) {
        fits(calibration, "calibration window");
        leave(calibration);
    });
    click(main().toolButton(Function::Calibrate));
    driver.onNext("tork::TKaFile", [&](QDialog& exchange) {
        fits(exchange, "import and export window");
        leave(exchange);
    });
    click(main().toolButton(Function::ImportExport));
    driver.onNext("tork::TKaadv", [&](QDialog& reference) {
        fits(reference, "reference window");
        leave(reference);
    });
    click(main().toolButton(Function::Reference));
    driver.onNext("tork::TKaProf", [&](QDialog& protocols) {
        fits(protocols, "protocol window");
        driver.onNext("tork::TKaProM", [&](QDialog& form) {
            fits(form, "protocol form");
            leave(form);
        });
        click(static_cast<TKaProf&>(protocols).tool("Add PTC"));
        leave(protocols);
    });
    click(main().toolButton(Function::TherapySetup));
    driver.onNext("tork::TKaCust", [&](QDialog& setup) {
        fits(setup, "user setup");
        leave(setup);
    });
    main().menuAction("User Setup")->trigger();

    // The about box, from the menu bar.
    driver.onNext("tork::TAboutBox", [&](QDialog& about) {
        fits(about, "about box");
        leave(about);
    });
    QMenuBar* menu = main().menuBar();
    activate(menu);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(main().menuAction("About")).center());
    EXPECT_TRUE(driver.allDone());
}

}  // namespace
}  // namespace tork::test
