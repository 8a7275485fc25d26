/*
 * Walks a program started through the fixture from its status window to every dialog the main
 * window reaches, handing each one to the given check while it is open. Each dialog is caught by a
 * handler queued with driver.onNext before the click that opens it, so a handler must be queued
 * first or the dialog goes unhandled. Dialogs opened from dialogs get handlers queued inside the
 * outer handler. Each handler ends with Escape, so control comes back to the click that opened its
 * dialog. allDone at the end confirms that every queued handler ran.
 */
#pragma once
// Every window of the road, opened as the practitioner reaches it, each handed to one check
// while it is shown under its own exec(): the walk the window-fit and the accessibility tests
// share.

#include "roadfixture.h"

#include "ui/analysis/tkaany.h"
#include "ui/exchange/tkafile.h"
#include "ui/measure/tkadec.h"
#include "ui/measure/tkadgcf.h"
#include "ui/protocols/tkaprof.h"
#include "ui/records/tkaread.h"
#include "ui/records/tkasave.h"
#include "ui/report/tkacmp.h"

#include <QMenuBar>
#include <functional>

namespace tork::test {

using WindowCheck = std::function<void(QWidget& window, const char* name)>;

class EveryWindowTest : public RoadTest {
protected:
    // Escape rejects the dialog, so its exec returns and the walk can go on to the next click.
    static void leave(QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }

    // A whole measurement is held, so every function of the measurement window is open.
    void holdWholeMeasurement()
    {
        program->measurement().values.fill(50);
        program->measurement().quality.fill(90);
        program->measurement().hasData = true;
        program->state().measurementDateTime = 46000.5;
    }

    void visitEveryWindow(const WindowCheck& check)
    {
        // This comes before start, so the measurement window opens already holding data and its
        // analysis, save and compare tools can be used.
        holdWholeMeasurement();
        start([&](QDialog& status) { check(status, "status window"); });
        check(main(), "main window");
        // The assertion ends the walk before a null panel would be dereferenced.
        ASSERT_NE(program->simulatorPanel(), nullptr);
        check(*program->simulatorPanel(), "simulator panel");

        // The steps for the measurement window are given in order, each opening one tool's dialog
        // from it; the last one clicks Quit so that the window closes.
        driver.onNext("tork::TKadec", {
            [&](QDialog& measure) {
                check(measure, "measurement window");
                driver.onNext("tork::TKaany", [&](QDialog& window) {
                    auto& analysis = static_cast<TKaany&>(window);
                    // Every tab is brought to the front and checked on its own, since the
                    // accessibility check skips controls that are not visible.
                    for (int tab = 0; tab < analysis.pages()->count(); ++tab) {
                        clickTab(analysis.pages(), tab);
                        check(analysis, qPrintable(QStringLiteral("analysis window, tab ") + analysis.pages()->tabText(tab)));
                    }
                    leave(analysis);
                });
                click(static_cast<TKadec&>(measure).toolAction(TKadec::Tool::Analyze));
            },
            [&](QDialog& measure) {
                // The editor's handler is queued before New Patient is clicked, so the editor is
                // caught while the save window stays open beneath it.
                driver.onNext("tork::TKasave", [&](QDialog& save) {
                    check(save, "save window");
                    driver.onNext("tork::TKaREdit", [&](QDialog& editor) {
                        check(editor, "patient editor");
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
                    check(browser, "browser");
                    // With the detailed values and both memos shown as well.
                    click(browser.button(TKaread::Button::DisplayMode));
                    click(browser.button(TKaread::Button::Memo));
                    check(browser, "browser with details and memos");
                    leave(browser);
                });
                click(static_cast<TKadec&>(measure).toolAction(TKadec::Tool::Recall));
            },
            [&](QDialog& measure) {
                driver.onNext("tork::TKamnu", [&](QDialog& entry) {
                    check(entry, "manual entry");
                    leave(entry);
                });
                click(static_cast<TKadec&>(measure).toolAction(TKadec::Tool::Manual));
            },
            [&](QDialog& measure) {
                driver.onNext("tork::TKaCmp", [&](QDialog& compare) {
                    check(compare, "comparison window");
                    leave(compare);
                });
                click(static_cast<TKadec&>(measure).toolAction(TKadec::Tool::Compare));
            },
            [&](QDialog& measure) { click(static_cast<TKadec&>(measure).toolAction(TKadec::Tool::Quit)); },
        });
        // Opens the measurement window; the steps queued above run while it is shown.
        click(main().toolButton(Function::Measure));

        // The windows below open straight from the main window's tool buttons, each queued and
        // closed the same way.
        driver.onNext("tork::TKaDgcF", [&](QDialog& calibration) {
            check(calibration, "calibration window");
            leave(calibration);
        });
        click(main().toolButton(Function::Calibrate));
        driver.onNext("tork::TKaFile", [&](QDialog& exchange) {
            check(exchange, "import and export window");
            leave(exchange);
        });
        click(main().toolButton(Function::ImportExport));
        driver.onNext("tork::TKaadv", [&](QDialog& reference) {
            check(reference, "reference window");
            leave(reference);
        });
        click(main().toolButton(Function::Reference));
        driver.onNext("tork::TKaProf", [&](QDialog& protocols) {
            check(protocols, "protocol window");
            driver.onNext("tork::TKaProM", [&](QDialog& form) {
                check(form, "protocol form");
                leave(form);
            });
            click(static_cast<TKaProf&>(protocols).tool("Add PTC"));
            leave(protocols);
        });
        click(main().toolButton(Function::TherapySetup));
        driver.onNext("tork::TKaCust", [&](QDialog& setup) {
            check(setup, "user setup");
            leave(setup);
        });
        main().menuAction("User Setup")->trigger();

        // The about box, from the menu bar.
        driver.onNext("tork::TAboutBox", [&](QDialog& about) {
            check(about, "about box");
            leave(about);
        });
        QMenuBar* menu = main().menuBar();
        activate(menu);
        // A real mouse click on the About item's place in the menu bar opens the box the way a
        // user would.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(main().menuAction("About")).center());
        // This fails if any queued handler was never reached, for example when a dialog did not
        // open under the expected class name.
        EXPECT_TRUE(driver.allDone());
    }
};

}  // namespace tork::test
