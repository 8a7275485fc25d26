// The practitioner's road with the keyboard alone: no mouse event from start to quit. Each key
// goes where the focus is in the window on top, as the window system hands it; what the road
// stores and prints is then read back. An Alt letter clicks its button a moment later, as a
// mnemonic does, so each step waits for what its key must bring.

#include "roadfixture.h"

#include "support/pdftext.h"
#include "ui/analysis/printtab.h"
#include "ui/analysis/tkaany.h"
#include "ui/keyboard.h"
#include "ui/measure/tkadec.h"
#include "ui/records/tkaredit.h"
#include "ui/records/tkasave.h"
#include "ui/report/reportoutput.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace tork::test {
namespace {

TEST_F(RoadTest, TheWholeRoadByKeyboardAlone)
{
    const QString pdfPath = folder.folder().filePath(QStringLiteral("keyboard road.pdf"));
    ReportOutput::setFileNameQuestion([&](QWidget*, const QString&) { return pdfPath; });
    start();

    driver.onNext("tork::TKadec", {
        [&](QDialog& measure) {
            // Alt+S starts the run; the virtual operator touches every point the window shows. The
            // letters are those of the captions in the language the program speaks.
            pressMnemonic(measure, static_cast<TKadec&>(measure).toolAction(TKadec::Tool::Start));
            QTableWidget* values = static_cast<TKadec&>(measure).table();
            EXPECT_TRUE(QTest::qWaitFor([&] { return values->item(1, 1)->text().trimmed() == "32"; }, 20000));  // LU left, ME1
        },
        [&](QDialog& measure) {
            // Alt+V saves; Alt+N in the save window makes a new patient: Alt+N to its number,
            // Tab to the name, Alt+S stores him and the values go to him.
            driver.onNext("tork::TKasave", [&](QDialog& save) {
                driver.onNext("tork::TKaREdit", [&](QDialog& editor) {
                    auto& patient = static_cast<TKaREdit&>(editor);
                    pressMnemonic(editor, labelCaptionOf(patient.numberEdit()));
                    EXPECT_EQ(QApplication::focusWidget(), patient.numberEdit());
                    QTest::keyClicks(QApplication::focusWidget(), "R-100");
                    press(editor, Qt::Key_Tab);
                    EXPECT_EQ(QApplication::focusWidget(), static_cast<TKaREdit&>(editor).nameEdit());
                    QTest::keyClicks(QApplication::focusWidget(), "Rosa Weg");
                    pressMnemonic(editor, patient.saveButton());
                });
                messages.planAnswers({true});  // "save the values to this patient?"
                pressMnemonic(save, static_cast<TKasave&>(save).newPatientButton());
            });
            pressMnemonic(measure, static_cast<TKadec&>(measure).toolAction(TKadec::Tool::Save));
            ASSERT_TRUE(QTest::qWaitFor([&] { return program->state().patient.number == "R-100"; }, 20000));
            EXPECT_EQ(onlyStoredMeasurementOf("R-100").values[0], 32);
        },
        [&](QDialog& measure) {
            bool analysed = false;
            // Alt+A analyses; Alt+N shows the notes, Tab reaches them; Alt+I the Print tab,
            // Alt+S saves the report as PDF; Escape closes the window and keeps the notes.
            driver.onNext("tork::TKaany", [&](QDialog& window) {
                auto& analysis = static_cast<TKaany&>(window);
                const auto tabCaption = [&](AnalysisTab tab) { return analysis.pages()->tabText(int(tab) - 1); };
                pressMnemonic(analysis, tabCaption(AnalysisTab::Notes));
                EXPECT_EQ(analysis.activeTab(), AnalysisTab::Notes);
                for (int presses = 0; presses < 5 && QApplication::focusWidget() != analysis.notes(); ++presses)
                    press(analysis, Qt::Key_Tab);
                ASSERT_EQ(QApplication::focusWidget(), analysis.notes());
                QTest::keyClicks(analysis.notes(), "Slept badly");
                pressMnemonic(analysis, tabCaption(AnalysisTab::Print));
                EXPECT_EQ(analysis.activeTab(), AnalysisTab::Print);
                messages.setFallback(true);  // the notice that the report was saved
                pressMnemonic(analysis, analysis.printTab()->button(QString::fromUtf8("Save as PDF\u2026"))->text());
                EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pdfPath); }, 20000));
                press(analysis, Qt::Key_Escape);
                analysed = true;
            });
            pressMnemonic(measure, static_cast<TKadec&>(measure).toolAction(TKadec::Tool::Analyze));
            ASSERT_TRUE(QTest::qWaitFor([&] { return analysed; }, 20000));
            EXPECT_EQ(onlyStoredMeasurementOf("R-100").memo, "Slept badly");
            ASSERT_TRUE(QFile::exists(pdfPath));
            const QString report = pdfText(pdfPath).simplified();
            EXPECT_TRUE(report.contains("Rosa Weg")) << report.left(400).toStdString();
        },
        [&](QDialog& measure) { pressMnemonic(measure, static_cast<TKadec&>(measure).toolAction(TKadec::Tool::Quit)); },
    });
    pressMnemonic(main(), main().menuAction("Measure"));  // the menu bar's Measure
    EXPECT_TRUE(QTest::qWaitFor([&] { return driver.allDone(); }, 60000));

    // Ctrl+Q asks before the program ends, and the answer is Yes.
    messages.planAnswers({true});
    press(main(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(main().isVisible());
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().constLast().text, exitQuestion());
    EXPECT_EQ(sim.commands().constLast(), "X0000");
}

}  // namespace
}  // namespace tork::test

