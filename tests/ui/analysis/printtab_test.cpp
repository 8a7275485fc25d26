// The Print tab of the analysis window, offscreen under the window's own event loop: the
// options string read when the window opens and written when it closes, the enabling rules,
// the margin in cm and inch, and the jobs: printing into a PDF, cancelling from the cancel
// box, the preview, Save as PDF and the printer set-up.

#include "ui/records/recordsuifixture.h"

#include "support/pdftext.h"

#include "core/app/settings.h"
#include "core/delivered/referencetexts.h"
#include "drawing/report/pdfpaper.h"
#include "drawing/report/printoptions.h"
#include "ui/analysis/printtab.h"
#include "ui/keyboard.h"
#include "ui/reportbuttons.h"
#include "ui/analysis/tkaany.h"
#include "ui/keyboard.h"
#include "ui/report/abortbox.h"
#include "ui/report/reportoutput.h"
#include "ui/widgets/leddisplay.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace tork::test {
namespace {

using namespace PrintOption;

// The report's text with every run of blanks made one.
QString reportText(const QString& path) { return pdfText(path).simplified(); }

// The first visible top-level window of a type.
template <typename Window>
Window* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Window*>(w); found && found->isVisible()) return found;
    return nullptr;
}

// Each test gets one female patient with a full measurement. TearDown clears the printer's output
// file and the file-name question, so a file chosen by one test does not carry over to the next.
class PrintTabTest : public RecordsWindowTest {
protected:
    void SetUp() override
    {
        RecordsWindowTest::SetUp();
        // Settings come from the test's own program folder, so storeOptions and the window's save
        // write there and not into the user's settings.
        state.folder = folder.folder();
        state.loadOrCreateSettings();
        state.rebuildTables();
        PatientRecord patient = addPatient("P-9", "Clara Probe", 26000, false);
        state.patient.number = patient.number;
        state.patient.name = patient.name;
        state.patient.isMale = false;
        state.patient.birthDate = patient.birthDate;
        state.patient.address = QStringLiteral("Seeweg 12");
        // Every chart choice is 1 and every value is 50 with quality 90, and the measurement is
        // marked as having data, so the report has something to draw.
        state.chartChoices.fill(1);
        measurement.values.fill(50);
        measurement.quality.fill(90);
        measurement.hasData = true;
        state.measurementDateTime = 46000.4;
    }
    void TearDown() override
    {
        ReportOutput::printer().setOutputFileName(QString());
        ReportOutput::setFileNameQuestion([](QWidget*, const QString&) { return QString(); });
        RecordsWindowTest::TearDown();
    }

    void storeOptions(const PrintOptions& options)
    {
        // The options are saved to disk as well as into memory, because the window reads them when
        // it opens.
        state.settings.setText(SettingLine::PrintOptions, options.toString());
        ASSERT_EQ(state.saveSettings(), QString());
    }

    // Opens the analysis window modally on the Print tab; `script` runs inside its event loop
    // and the window is closed with "Exit" afterwards.
    void runOnPrintTab(const std::function<void(TKaany&, PrintTab&)>& script)
    {
        // A new window is built for each call, so each run reads the stored options again.
        TKaany window(context(), texts);
        // A zero timer fires only once exec() below runs the window's own loop, so the script acts
        // on the shown modal window; exec() blocks until Exit closes it.
        QTimer::singleShot(0, &window, [&] {
            QTabBar* tabs = window.pages()->tabBar();
            // Print is the last tab; clicking its rectangle goes through the tab bar as a person
            // would.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tabs->count() - 1).center());
            EXPECT_EQ(window.activeTab(), AnalysisTab::Print);
            EXPECT_EQ(window.statusText(), "Select your preferences before printing.");
            script(window, *window.printTab());
            // Exit is found by its text with the mnemonic ampersand removed; closing the window
            // ends exec() and writes the options.
            for (QPushButton* b : window.findChildren<QPushButton*>())
                if (b->text().remove(u'&') == "Exit") QTest::mouseClick(b, Qt::LeftButton);
        });
        window.exec();
    }

    // Clicks 6 pixels in from the left edge at half the height.
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }

    // Records each message box the window would show and gives the planned answers.
    ScriptedMessages messages;
    InMemoryReferenceTexts texts;
    QTemporaryDir out;
};

TEST_F(PrintTabTest, OptionsAreReadWhenTheWindowOpensAndWrittenWhenItCloses)
{
    PrintOptions stored = PrintOptions::defaults();
    stored.setFlag(FormFeed, true);
    stored.unit = MarginUnit::Cm;
    stored.topMarginMm = 35;
    storeOptions(stored);

    runOnPrintTab([](TKaany& window, PrintTab& tab) {
        // The tab title keeps its mnemonic and its trailing blanks.
        EXPECT_EQ(window.pages()->tabText(window.pages()->count() - 1), "Pr&int    ");
        EXPECT_TRUE(tab.optionControl(BarDiagram)->isChecked());
        EXPECT_FALSE(tab.optionControl(SlopeDiagram)->isChecked());
        EXPECT_TRUE(tab.optionControl(FormFeed)->isChecked());
        EXPECT_EQ(tab.unitBox()->currentText(), "cm");
        // 35 mm shows as 3.5 in cm; the cm stepper counts millimetres up to 102, while the inch
        // stepper counts tenths up to 40.
        EXPECT_EQ(tab.marginDisplay()->text(), "3.5");
        EXPECT_EQ(tab.stepper()->maximum(), 102);
        EXPECT_EQ(tab.stepper()->value(), 35);

        click(tab.optionControl(SlopeDiagram));
        click(tab.otherChoice(ColourPrint));  // "Monochrome"
        // cm -> inch: 35 mm shows as 1.4 inch at stepper position 14 of 40.
        tab.unitBox()->setFocus();
        // Down moves the unit box from cm to inch.
        QTest::keyClick(tab.unitBox(), Qt::Key_Down);
        EXPECT_EQ(tab.unitBox()->currentText(), "inch");
        EXPECT_EQ(tab.marginDisplay()->text(), "1.4");
        EXPECT_EQ(tab.stepper()->maximum(), 40);
        EXPECT_EQ(tab.stepper()->value(), 14);
        EXPECT_DOUBLE_EQ(tab.topMarginMm(), 35) << "changing the unit keeps the margin";
        // A step up and back down lands on 14 tenths of an inch: 35.56 mm.
        tab.stepper()->setFocus();
        // The step back down recomputes the margin from the stepper position and does not restore
        // 35 mm.
        QTest::keyClick(tab.stepper(), Qt::Key_Up);
        EXPECT_EQ(tab.marginDisplay()->text(), "1.5");
        QTest::keyClick(tab.stepper(), Qt::Key_Down);
        EXPECT_NEAR(tab.topMarginMm(), 35.56, 1e-9);
    });

    // The expected options repeat each change the script made.
    PrintOptions expected = stored;
    expected.setFlag(SlopeDiagram, true);
    expected.setFlag(ColourPrint, false);
    expected.unit = MarginUnit::Inch;
    expected.topMarginMm = 35.56;
    // Checks the test's premise first: the serialised text holds the margin as whole millimetres,
    // 35.56 written as " 36" at characters 35 to 37.
    ASSERT_EQ(expected.toString().mid(35, 3), " 36");
    EXPECT_EQ(state.settings.text(SettingLine::PrintOptions), expected.toString());
    // Loaded from disk on its own, this shows that closing saved the file and not only the
    // settings in memory.
    Settings saved;
    ASSERT_TRUE(saved.load(state.folder.settingsFilePath()).ok);
    EXPECT_EQ(saved.text(SettingLine::PrintOptions), expected.toString());

    // Opened again, the window shows what was stored: whole millimetres.
    runOnPrintTab([](TKaany&, PrintTab& tab) {
        EXPECT_TRUE(tab.optionControl(SlopeDiagram)->isChecked());
        EXPECT_TRUE(tab.otherChoice(ColourPrint)->isChecked());
        EXPECT_EQ(tab.unitBox()->currentText(), "inch");
        EXPECT_DOUBLE_EQ(tab.topMarginMm(), 36);
        // 36 mm is 1.417 inch, so the stepper again sits at 14 tenths.
        EXPECT_EQ(tab.stepper()->value(), 14);
    });
}

TEST_F(PrintTabTest, OptionsAreWrittenWhenTheWindowIsClosedWithEscape)
{
    storeOptions(PrintOptions::defaults());
    TKaany window(context(), texts);
    // The tab is chosen directly and not through the tab bar, and Escape closes the window in
    // place of Exit.
    QTimer::singleShot(0, &window, [&] {
        window.showTab(AnalysisTab::Print);
        click(window.printTab()->optionControl(TimeCycle));
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    window.exec();
    Settings saved;
    ASSERT_TRUE(saved.load(state.folder.settingsFilePath()).ok);
    // Only TimeCycle was changed from the defaults, so it alone is checked.
    EXPECT_TRUE(PrintOptions::fromString(saved.text(SettingLine::PrintOptions)).flag(TimeCycle));
}

TEST_F(PrintTabTest, DependentOptionsFollowTheirSwitches)
{
    storeOptions(PrintOptions::defaults());
    runOnPrintTab([](TKaany&, PrintTab& tab) {
        struct Rule {
            int switchPosition;
            std::vector<QWidget*> dependents;
        };
        // Each row pairs a switch with the controls that it enables.
        const Rule rules[] = {
            {PatientData, {tab.optionControl(DetailedPatient), tab.otherChoice(DetailedPatient)}},
            {ValuesTable, {tab.optionControl(CompensatedValues)}},
            {MeridianAnalysis, {tab.optionControl(RyodorakuTexts)}},
            {ProtocolsPoints, {tab.optionControl(Herbs)}},
            {FormFeed, {tab.optionControl(FirstPageOnly), tab.otherChoice(FirstPageOnly), tab.unitBox(), tab.stepper(), tab.marginDisplay()}},
        };
        for (const Rule& rule : rules) {
            QAbstractButton* box = tab.optionControl(rule.switchPosition);
            // Two rounds check the dependents in both states of the switch; the second click
            // brings the switch back, so each rule starts from the defaults.
            for (int round = 0; round < 2; ++round) {
                for (QWidget* w : rule.dependents) EXPECT_EQ(w->isEnabled(), box->isChecked()) << box->text().toStdString();
                click(box);
            }
        }
    });
}

TEST_F(PrintTabTest, PrintSendsTheReportToTheChosenFile)
{
    storeOptions(PrintOptions::defaults());
    const QString path = out.filePath("printed.pdf");
    // With an output file set, the shared printer writes a PDF there and does not print on paper.
    ReportOutput::printer().setOutputFileName(path);
    runOnPrintTab([](TKaany&, PrintTab& tab) { click(tab.button("Print")); });
    ASSERT_TRUE(QFile::exists(path));
    const QString text = reportText(path);
    // "Gender: Female" follows from the patient not being male.
    for (const char* expected : {"Name: Clara Probe", "Address: Seeweg 12", "Gender: Female", "Bar Diagram", "E.C.I.:"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PrintTabTest, CtrlPPrintsFromAnyPage)
{
    storeOptions(PrintOptions::defaults());
    const QString path = out.filePath("printed.pdf");
    ReportOutput::printer().setOutputFileName(path);
    runOnPrintTab([](TKaany& window, PrintTab&) {
        window.showTab(AnalysisTab::EnergyReport);
        // Ctrl+P pressed on another page moves to the Print tab and prints.
        press(window, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(window.activeTab(), AnalysisTab::Print);
    });
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(reportText(path).contains("Name: Clara Probe"));
}

// The print dialog's file stays chosen: a second Print into it asks first, and Enter keeps the first report.
TEST_F(PrintTabTest, ASecondPrintIntoTheSameFileAsksBeforeReplacingIt)
{
    storeOptions(PrintOptions::defaults());
    const QString path = out.filePath("printed.pdf");
    ReportOutput::printer().setOutputFileName(path);
    runOnPrintTab([](TKaany&, PrintTab& tab) { click(tab.button("Print")); });
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(messages.shown().isEmpty());
    // The file is made writable so that the append below can open it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        QFile marked(path);
        ASSERT_TRUE(marked.open(QIODevice::Append));
        // The marker changes the size, so a size that stays the same later shows that the file was
        // not replaced.
        marked.write("%first");
    }
    const qint64 size = QFileInfo(path).size();

    // The first question is answered no, which keeps the file; the second is answered yes.
    messages.planAnswers({false, true});
    runOnPrintTab([](TKaany&, PrintTab& tab) { click(tab.button("Print")); });
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::CautionQuestion);
    EXPECT_EQ(messages.shown()[0].text, "The file\n" + path + "\nexists already. Replace it?");
    EXPECT_EQ(messages.shown()[0].defaultAnswer, DefaultAnswer::No);
    EXPECT_EQ(QFileInfo(path).size(), size);

    runOnPrintTab([](TKaany&, PrintTab& tab) { click(tab.button("Print")); });
    EXPECT_EQ(messages.shown().size(), 2);
    // Replaced after the second question, the file loses the marker and its size changes.
    EXPECT_NE(QFileInfo(path).size(), size);
    EXPECT_TRUE(reportText(path).contains("Name: Clara Probe"));
}

TEST_F(PrintTabTest, PrintWithoutAChosenPrinterSaysWhatToDo)
{
    storeOptions(PrintOptions::defaults());
    // Neither an output file nor a printer name is set.
    ReportOutput::printer().setOutputFileName(QString());
    ReportOutput::printer().setPrinterName(QString());
    runOnPrintTab([](TKaany&, PrintTab& tab) { click(tab.button("Print")); });
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::CautionNotice);
    EXPECT_TRUE(messages.shown()[0].text.startsWith("No printer is chosen.")) << messages.shown()[0].text.toStdString();
}

// "Cancel", Escape and the title-bar close of the cancel box all cancel the job: a box that
// only hid itself would let the report reach the printer.
TEST_F(PrintTabTest, CancelEscapeOrCloseOfTheCancelBoxLeavesNoDocument)
{
    const struct {
        const char* how;
        std::function<void(TAbortBox&)> cancel;
    } ways[] = {
        {"Cancel", [](TAbortBox& box) { QTest::mouseClick(box.cancelButton(), Qt::LeftButton); }},
        {"Escape", [](TAbortBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"title-bar close", [](TAbortBox& box) { box.close(); }},
    };
    storeOptions(PrintOptions::defaults());
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // Each way writes to a file of its own, so each way is judged alone.
        const QString path = out.filePath(QStringLiteral("cancelled by %1.pdf").arg(way.how));
        ReportOutput::printer().setOutputFileName(path);
        bool boxSeen = false;
        runOnPrintTab([&](TKaany&, PrintTab& tab) {
            // Taken while the job starts: the box is up, captioned, and cancelled.
            QTimer::singleShot(0, [&] {
                TAbortBox* box = shownWindow<TAbortBox>();
                ASSERT_NE(box, nullptr);
                boxSeen = true;
                EXPECT_EQ(box->windowTitle(), "Print");
                EXPECT_EQ(box->cancelButton()->text(), "&Cancel");
                way.cancel(*box);
            });
            click(tab.button("Print"));
            // The click returns only after the job has ended, so by now the cancel box must be
            // gone.
            EXPECT_EQ(shownWindow<TAbortBox>(), nullptr);
        });
        // An ASSERT inside the timer lambda returns only from that lambda, so boxSeen shows that
        // the checks in it really ran during the job.
        EXPECT_TRUE(boxSeen);
        EXPECT_FALSE(QFile::exists(path));
    }
    // Not cancelled, the same job writes its file.
    const QString path = out.filePath("printed.pdf");
    ReportOutput::printer().setOutputFileName(path);
    runOnPrintTab([&](TKaany&, PrintTab& tab) { click(tab.button("Print")); });
    EXPECT_TRUE(QFile::exists(path));
}

// Every button of the print tab for what it does, one effect each: the printed file, the
// preview, the saved file, the printer set-up.
TEST_F(PrintTabTest, EveryButtonDoesItsOwnWork)
{
    storeOptions(PrintOptions::defaults());
    const struct {
        QString button;
        const char* opens;  // the window it opens, or nullptr
        ReportButtonEffect effect;
    } rows[] = {
        {"Print", nullptr, {"", true, false, 0}},
        {"Preview", "QPrintPreviewDialog", {"QPrintPreviewDialog", false, false, 0}},
        {QString::fromUtf8("Save as PDF\u2026"), nullptr, {"", false, true, 1}},
        {"Printer Setup", "QPrintDialog", {"QPrintDialog", false, false, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button.toStdString());
        // Messages are cleared for each row, so one button's messages do not count for the next.
        messages.clear();
        // reportButtonEffect runs the click with the output folder and compares what happened with
        // the row's expected effect.
        EXPECT_EQ(reportButtonEffect(out.path(), row.opens,
                                     [&] { runOnPrintTab([&](TKaany&, PrintTab& tab) { click(tab.button(row.button)); }); }),
                  row.effect);
    }
}

TEST_F(PrintTabTest, SaveAsPdfAsksForTheFileWithTheJobTitleAsItsName)
{
    PrintOptions options = PrintOptions::defaults();
    // Notes are switched on and given a memo, so the saved report can be checked for the memo's
    // text.
    options.setFlag(Notes, true);
    storeOptions(options);
    state.measurementMemo = {QStringLiteral("Feels cold in the hands.")};
    const QString path = out.filePath("saved.pdf");
    QString suggested;
    // Stands in for the file dialog: it records the suggested name and answers with path; TearDown
    // puts a question back that answers with an empty name.
    ReportOutput::setFileNameQuestion([&](QWidget*, const QString& name) {
        suggested = name;
        return path;
    });
    runOnPrintTab([](TKaany&, PrintTab& tab) { click(tab.button(QString::fromUtf8("Save as PDF\u2026"))); });
    // The suggested name ends with the job title and the patient number P-9.
    EXPECT_TRUE(suggested.endsWith("TORK Analysis Report_P-9.pdf")) << suggested.toStdString();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(reportText(path).contains("Feels cold in the hands."));
    // One message follows, and it names the saved file.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.contains("saved.pdf"));
}

TEST_F(PrintTabTest, PreviewDrawsThePagesOfTheReport)
{
    PrintOptions options = PrintOptions::defaults();
    options.setFlag(SlopeDiagram, true);
    options.setFlag(EciPie, true);
    storeOptions(options);
    ReportOutput::printer().setPageLayout(defaultReportPageLayout());  // A4, 287 mm of printable height
    int pages = 0;
    runOnPrintTab([&](TKaany&, PrintTab& tab) {
        // The preview draws while it opens; its pages are counted once it has them.
        std::function<void()> look = [&] {
            auto* dialog = shownWindow<QPrintPreviewDialog>();
            auto* preview = dialog ? dialog->findChild<QPrintPreviewWidget*>() : nullptr;
            if (!preview || preview->pageCount() == 0) {
                QTimer::singleShot(0, look);
                return;
            }
            pages = preview->pageCount();
            // Readable as it opens: two thirds of the screen at least, the page fitted to its width.
            const QSize screen = dialog->screen()->availableGeometry().size();
            EXPECT_GE(dialog->width(), screen.width() * 2 / 3);
            EXPECT_GE(dialog->height(), screen.height() * 2 / 3);
            EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
            // Rejecting closes the preview, so the click below returns.
            dialog->reject();
        };
        QTimer::singleShot(0, look);
        click(tab.button("Preview"));
    });
    // The bar diagram under the header on page 1, the slope diagram and the pie on page 2, the
    // index summary running on to page 3.
    EXPECT_EQ(pages, 3);
}

// Printer Setup chooses a printer: its window says so and its button prints nothing.
TEST_F(PrintTabTest, PrinterSetupOpensThePrintDialogAsASetup)
{
    storeOptions(PrintOptions::defaults());
    bool opened = false;
    runOnPrintTab([&](TKaany&, PrintTab& tab) {
        QTimer::singleShot(0, [&] {
            // If no print dialog is shown, opened stays false and the test fails at the end.
            if (auto* dialog = shownWindow<QPrintDialog>()) {
                opened = true;
                EXPECT_EQ(dialog->windowTitle(), "Printer Setup");
                auto* buttons = dialog->findChild<QDialogButtonBox*>();
                ASSERT_NE(buttons, nullptr);
                ASSERT_NE(buttons->button(QDialogButtonBox::Ok), nullptr);
                // The dialog's button reads OK and not Print, so it does not start a print job.
                EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), "OK");
                dialog->reject();
            }
        });
        click(tab.button("Printer Setup"));
    });
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace tork::test
