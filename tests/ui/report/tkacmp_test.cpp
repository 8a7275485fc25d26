// TKaCmp, the comparison window, under its own event loop with mouse and key input: how it
// opens, double clicks that load the comparison data (which outlives the window), the bar and
// line diagrams, the printed comparison report with and without a loaded comparison, and the
// trend of the patient under the cursor with the measurement under the cursor marked.

#include "ui/records/recordsuifixture.h"

#include "support/pdftext.h"
#include "ui/keyboard.h"
#include "ui/modaldriver.h"
#include "ui/reportbuttons.h"

#include "core/app/formats.h"
#include "core/app/settings.h"
#include "ui/records/gridheading.h"
#include "ui/report/reportoutput.h"
#include "drawing/charts/chartcanvas.h"
#include "ui/report/tkacmp.h"
#include "ui/widgets/paintbox.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

namespace tork::test {
namespace {

const QColor kPoor(255, 70, 70);

class ComparisonWindow : public RecordsWindowTest {
protected:
    void SetUp() override
    {
        RecordsWindowTest::SetUp();
        state.folder = folder.folder();
        state.loadOrCreateSettings();
        // LU counts one and a half; every other meridian as measured.
        state.settings.setInt(SettingLine::FactorMode, 2);
        for (int m = 1; m <= kMeridianCount; ++m) state.settings.setReal(SettingLine::CustomFactor1 + m - 1, m == LU ? 1.5 : 1.0);
        state.settings.setText(SettingLine::ReportLine2, QStringLiteral("Praxis am See"));
        ASSERT_EQ(state.saveSettings(), QString());

        addPatient("A-1", "Anton Erst");
        addPatient("P-7", "Petra Sieben", 25000, false);
        addPatient("P-8", "Paul Acht");
        oldest = addMeasurement("P-7", 46000.25, 30).key;
        unfinished = addValues("P-7", 46005.5, 45, {{9, 0}}).key;
        newest = addValues("P-7", 46008.75, 50, {{1, 20}, {7, 80}}).key;
        addMeasurement("P-8", 46001, 33);

        // The source: the measurement window holds P-7's values 40 with ME1 at 64, high potential.
        state.patient.number = QStringLiteral("P-7");
        state.patient.name = QStringLiteral("Petra Sieben");
        measurement.values.fill(40);
        measurement.values[0] = 64;
        measurement.hasData = true;
        state.highPotential = true;
        state.measurementDateTime = 46010.6;
    }
    void TearDown() override
    {
        ReportOutput::printer().setOutputFileName(QString());
        ReportOutput::setFileNameQuestion([](QWidget*, const QString&) { return QString(); });
        RecordsWindowTest::TearDown();
    }

    MeasurementRecord addValues(const QString& number, double when, double value, std::initializer_list<std::pair<int, double>> points)
    {
        MeasurementRecord m;
        m.patientNumber = number;
        m.dateTime = when;
        m.values.fill(value);
        for (const auto& [me, v] : points) m.values[me - 1] = v;
        EXPECT_EQ(appendMeasurement(db, m), QString());
        return m;
    }

    // Opens the window modally; SCRIPT runs inside its event loop, then "Exit" closes it.
    void run(const std::function<void(TKaCmp&)>& script)
    {
        TKaCmp window(context(), comparison);
        window.resize(1320, 700);
        QTimer::singleShot(0, &window, [&] {
            activate(&window);
            script(window);
            if (window.isVisible()) click(window.button(TKaCmp::Button::Exit));
        });
        window.exec();
    }

    static void clickRow(QTableView* grid, int row, bool twice = false)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        activate(grid);
        // A double click is a click and the second press that makes it double.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        if (twice) QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static void showPage(TKaCmp& window, int index)
    {
        QTabBar* bar = window.pages()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ASSERT_EQ(window.pages()->currentIndex(), index);
    }
    static QString text(TKaCmp& window, TKaCmp::Side side, const char* caption)
    {
        return window.summary(side, QString::fromLatin1(caption))->text();
    }
    // Pixels of COLOUR in panel 2 of the comparison chart as the window shows it.
    static int inPanelTwo(TKaCmp& window, const QColor& colour)
    {
        const QImage image = window.chartArea()->grab().toImage();
        const int H = image.height();
        int n = 0;
        for (int y = H / 2 + 11; y < H - 45; ++y)
            for (int x = 31; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
        return n;
    }

    ComparisonData comparison;
    QTemporaryDir out;
    qint64 oldest = 0;
    qint64 unfinished = 0;
    qint64 newest = 0;
};

TEST_F(ComparisonWindow, OpensWithTheSourceSummaryAndTheBrowsersPosition)
{
    run([&](TKaCmp& window) {
        EXPECT_EQ(window.windowTitle(), "Meridian Energy Comparison");
        EXPECT_EQ(text(window, TKaCmp::Side::Source, "Number:"), "P-7");
        EXPECT_EQ(text(window, TKaCmp::Side::Source, "Name:"), "Petra Sieben");
        EXPECT_EQ(text(window, TKaCmp::Side::Source, "Energy:"), "41.0");  // (64 + 23 x 40) / 24, before compensation
        EXPECT_EQ(text(window, TKaCmp::Side::Source, "Potential:"), "HI");
        EXPECT_TRUE(window.summary(TKaCmp::Side::Source, "Potential:")->styleSheet().contains("#ff0000"));
        EXPECT_EQ(text(window, TKaCmp::Side::Source, "Date:"), shortDate(46010.6));
        EXPECT_EQ(text(window, TKaCmp::Side::Source, "Time:"), longTime(46010.6));
        EXPECT_DOUBLE_EQ(window.sourceData().values[0], 96);  // compensated: 64 x 1.5
        for (const char* caption : {"Number:", "Name:", "Energy:", "Potential:", "Date:", "Time:"})
            EXPECT_EQ(text(window, TKaCmp::Side::Comparison, caption), "") << caption;
        EXPECT_EQ(window.statusText(), "Double click Measurement Value Record to load comparison data.");

        // The browser's list and position: P-7 under the cursor, his measurements newest first,
        // the patient grid focused; no counts line.
        const auto current = window.patientList()->currentPatient();
        ASSERT_TRUE(current);
        EXPECT_EQ(current->number, "P-7");
        ASSERT_EQ(window.measurements()->count(), 3);
        EXPECT_EQ(window.measurements()->rows()[0].key, newest);
        EXPECT_EQ(window.measurementGrid()->currentIndex().row(), 0);
        EXPECT_TRUE(window.patientList()->grid()->hasFocus());
        EXPECT_TRUE(isHeadingFocused(window.patientList()->grid()));
        EXPECT_FALSE(window.patientList()->countsLabel()->isVisibleTo(&window));
        EXPECT_TRUE(window.button(TKaCmp::Button::BarDiagram)->isChecked());
        EXPECT_FALSE(window.comparisonLoaded());
        EXPECT_EQ(inPanelTwo(window, kPoor), 0);

        // Entering the measurement grid moves the orange heading there.
        clickRow(window.measurementGrid(), 1);
        EXPECT_TRUE(isHeadingFocused(window.measurementGrid()));
        EXPECT_FALSE(isHeadingFocused(window.patientList()->grid()));
    });
}

TEST_F(ComparisonWindow, DoubleClickLoadsTheComparisonWhichOutlivesTheWindow)
{
    run([&](TKaCmp& window) {
        clickRow(window.measurementGrid(), 0, true);
        ASSERT_TRUE(window.comparisonLoaded());
        EXPECT_EQ(text(window, TKaCmp::Side::Comparison, "Number:"), "P-7");
        EXPECT_EQ(text(window, TKaCmp::Side::Comparison, "Energy:"), "50.0");  // (20 + 80 + 22 x 50) / 24
        EXPECT_EQ(text(window, TKaCmp::Side::Comparison, "Potential:"), "NRM");
        EXPECT_EQ(text(window, TKaCmp::Side::Comparison, "Date:"), shortDate(46008.75));
        EXPECT_EQ(comparison.energy, 50);
        EXPECT_DOUBLE_EQ(comparison.values[0], 30);   // ME1 20 x 1.5
        EXPECT_DOUBLE_EQ(comparison.values[6], 120);  // ME7 80 x 1.5
        EXPECT_EQ(comparison.measuredAt, 46008.75);
        // ME7 at 120 against 50 is poor: a bar in panel 2, gone in the line diagram.
        const int bars = inPanelTwo(window, kPoor);
        EXPECT_GT(bars, 200);
        click(window.button(TKaCmp::Button::LineDiagram));
        EXPECT_EQ(window.chartStyle(), charts::ComparisonStyle::Line);
        EXPECT_FALSE(window.button(TKaCmp::Button::BarDiagram)->isChecked());
        const int markers = inPanelTwo(window, kPoor);
        EXPECT_GT(markers, 0);
        EXPECT_LT(markers, bars / 2);

        // Another load replaces it: P-8's only measurement.
        clickRow(window.patientList()->grid(), 2);
        clickRow(window.measurementGrid(), 0, true);
        EXPECT_EQ(text(window, TKaCmp::Side::Comparison, "Number:"), "P-8");
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_EQ(comparison.patientNo, "P-8");
    EXPECT_EQ(comparison.energy, 33);

    // A new opening starts without a loaded comparison, though the data is still there.
    run([&](TKaCmp& window) {
        EXPECT_FALSE(window.comparisonLoaded());
        EXPECT_EQ(text(window, TKaCmp::Side::Comparison, "Number:"), "");
        EXPECT_EQ(inPanelTwo(window, kPoor), 0);
        // A double click on the empty list of a patient without measurements does nothing.
        clickRow(window.patientList()->grid(), 0);
        ASSERT_EQ(window.measurements()->count(), 0);
        QTest::mouseClick(window.measurementGrid()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QTest::mouseDClick(window.measurementGrid()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        EXPECT_FALSE(window.comparisonLoaded());
    });
    EXPECT_EQ(comparison.patientNo, "P-8");
}

TEST_F(ComparisonWindow, ReturnOnAMeasurementLoadsItAsADoubleClickDoes)
{
    run([&](TKaCmp& window) {
        QTableView* grid = window.measurementGrid();
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(2, 1));   // the oldest: all 30
        EXPECT_FALSE(window.comparisonLoaded());
        press(window, Qt::Key_Return);
        ASSERT_TRUE(window.comparisonLoaded());
        EXPECT_EQ(text(window, TKaCmp::Side::Comparison, "Number:"), "P-7");
        EXPECT_EQ(text(window, TKaCmp::Side::Comparison, "Energy:"), "30.0");
        EXPECT_EQ(text(window, TKaCmp::Side::Comparison, "Date:"), shortDate(46000.25));
        EXPECT_TRUE(window.isVisible());   // Return is taken by the list, not by a default button
        // Return on a patient row changes nothing of the loaded comparison.
        window.patientList()->grid()->setFocus();
        press(window, Qt::Key_Return);
        EXPECT_EQ(text(window, TKaCmp::Side::Comparison, "Energy:"), "30.0");
    });
}

TEST_F(ComparisonWindow, KeysAndNames)
{
    run([&](TKaCmp& window) {
        EXPECT_EQ(unusableNames(window), QStringList());
        // Ctrl+P prints the comparison report.
        QTemporaryDir dir;
        ReportOutput::printer().setOutputFileName(dir.filePath("printed.pdf"));
        press(window, Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(QFile::exists(dir.filePath("printed.pdf")));
        // Alt+R shows the trend, Alt+C the comparison chart again.
        press(window, Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(window.pages()->currentIndex(), 1);
        press(window, Qt::Key_C, Qt::AltModifier);
        EXPECT_EQ(window.pages()->currentIndex(), 0);
    });
}

TEST_F(ComparisonWindow, PrintedReportHasTheComparisonBlockOnlyOnceOneIsLoadedInThisWindow)
{
    const QString before = out.filePath("before.pdf");
    const QString after = out.filePath("after.pdf");
    const QString reopened = out.filePath("reopened.pdf");
    run([&](TKaCmp& window) {
        ReportOutput::printer().setOutputFileName(before);
        click(window.button(TKaCmp::Button::Print));
        clickRow(window.measurementGrid(), 0, true);
        ReportOutput::printer().setOutputFileName(after);
        click(window.button(TKaCmp::Button::Print));
    });
    run([&](TKaCmp& window) {
        ReportOutput::printer().setOutputFileName(reopened);
        click(window.button(TKaCmp::Button::Print));
    });
    for (const QString& path : {before, after, reopened}) {
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        EXPECT_EQ(pdfPages(path), 1);
        const QString text = pdfText(path).simplified();
        for (const char* expected : {"T.O.R.K. Report Comparisons", "Praxis am See", "1. Source data", "No: P-7", "Energy: 41.0"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << " in " << path.toStdString();
        // The block is the summary's heading, its number line and the chart's panel title.
        EXPECT_EQ(text.count("2. Comparison data"), path == after ? 2 : 1) << path.toStdString();
        EXPECT_EQ(text.contains("Energy: 50.0"), path == after) << path.toStdString();
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Every button of the tool bar for what it does, one effect each: the two diagram styles, the
// printed file, the preview, the saved file, the printer set-up, and Exit.
TEST_F(ComparisonWindow, EveryToolButtonDoesItsOwnWork)
{
    using charts::ComparisonStyle;
    const struct {
        TKaCmp::Button button;
        const char* name;
        const char* opens;  // the window it opens, or nullptr
        ReportButtonEffect effect;
        ComparisonStyle style;
    } rows[] = {
        {TKaCmp::Button::LineDiagram, "Line Diagram", nullptr, {}, ComparisonStyle::Line},
        {TKaCmp::Button::BarDiagram, "Bar Diagram", nullptr, {}, ComparisonStyle::Bar},
        {TKaCmp::Button::Print, "Print", nullptr, {"", true, false, 0}, ComparisonStyle::Bar},
        {TKaCmp::Button::Preview, "Preview", "QPrintPreviewDialog", {"QPrintPreviewDialog", false, false, 0}, ComparisonStyle::Bar},
        {TKaCmp::Button::SaveAsPdf, "Save as PDF", nullptr, {"", false, true, 1}, ComparisonStyle::Bar},
        {TKaCmp::Button::PrinterSetup, "Printer Setup", "QPrintDialog", {"QPrintDialog", false, false, 0}, ComparisonStyle::Bar},
    };
    bool closedByExit = false;
    run([&](TKaCmp& window) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(reportButtonEffect(out.path(), row.opens, [&] { click(window.button(row.button)); }), row.effect);
            EXPECT_EQ(window.chartStyle(), row.style);
            EXPECT_TRUE(window.isVisible());
        }
        click(window.button(TKaCmp::Button::Exit));
        closedByExit = !window.isVisible();
    });
    EXPECT_TRUE(closedByExit);
}

TEST_F(ComparisonWindow, SaveAsPdfSuggestsTheSourcePatientsName)
{
    const QString path = out.filePath("saved.pdf");
    QString suggested;
    ReportOutput::setFileNameQuestion([&](QWidget*, const QString& name) {
        suggested = name;
        return path;
    });
    run([&](TKaCmp& window) { click(window.button(TKaCmp::Button::SaveAsPdf)); });
    EXPECT_TRUE(suggested.endsWith("TORK Comparison Report_P-7.pdf")) << suggested.toStdString();
    EXPECT_TRUE(pdfText(path).contains("T.O.R.K. Report Comparisons"));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.contains("saved.pdf"));
}

// The average x of the marked measurement's orange marks in the trend, or -1 without any.
double markAt(TKaCmp& window)
{
    const QImage image = window.trendArea()->grab().toImage();
    double sum = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == charts::colour::labelOrange) {
                sum += x;
                ++n;
            }
    return n ? sum / n : -1;
}

TEST_F(ComparisonWindow, TrendOfThePatientUnderTheCursorWithItsMarkedMeasurement)
{
    const QString printed = out.filePath("trend.pdf");
    run([&](TKaCmp& window) {
        showPage(window, 1);
        EXPECT_EQ(window.trendCaption()->text(), "Meridian Energy Trend of P-7  Petra Sieben");
        EXPECT_EQ(window.button(TKaCmp::Button::Print)->toolTip(), "Print Trend Report");
        EXPECT_FALSE(window.button(TKaCmp::Button::LineDiagram)->isEnabled());
        // Three measurements, one unfinished: two in the trend, oldest first.
        const std::vector<TrendPoint>& trend = window.trend();
        ASSERT_EQ(trend.size(), 2u);
        EXPECT_EQ(trend[0].measurementKey, oldest);
        EXPECT_EQ(trend[1].measurementKey, newest);

        // The newest is under the cursor and marked right of the oldest; the unfinished one
        // has no mark.
        const double newestMark = markAt(window);
        EXPECT_GT(newestMark, 0);
        clickRow(window.measurementGrid(), 1);
        EXPECT_EQ(markAt(window), -1);
        clickRow(window.measurementGrid(), 2);
        const double oldestMark = markAt(window);
        EXPECT_GT(oldestMark, 0);
        EXPECT_LT(oldestMark, newestMark);

        ReportOutput::printer().setOutputFileName(printed);
        click(window.button(TKaCmp::Button::Print));

        // Another patient: his own trend.
        clickRow(window.patientList()->grid(), 2);
        EXPECT_EQ(window.trend().size(), 1u);
        EXPECT_EQ(window.trendCaption()->text(), "Meridian Energy Trend of P-8  Paul Acht");
    });
    const QString text = pdfText(printed).simplified();
    for (const char* expected : {"T.O.R.K. Trend Report", "No: P-7", "Name: Petra Sieben", "Gender: Female", "Finished measurements: 2"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(ComparisonWindow, TrendKeepsPatientsWhoseNumbersDifferOnlyInLetterCaseApart)
{
    addPatient("p-7", "Pia Klein");
    const qint64 own = addMeasurement("p-7", 46003, 44).key;
    run([&](TKaCmp& window) {
        showPage(window, 1);
        PatientListModel* model = window.patientList()->model();
        for (const char* number : {"P-7", "p-7"}) {
            int row = -1;
            for (int r = 0; r < model->count(); ++r)
                if (model->patientAt(r)->number == QLatin1String(number)) row = r;
            ASSERT_GE(row, 0) << number;
            clickRow(window.patientList()->grid(), row);
            const std::vector<TrendPoint>& trend = window.trend();
            if (QLatin1String(number) == QLatin1String("p-7")) {
                ASSERT_EQ(trend.size(), 1u);
                EXPECT_EQ(trend[0].measurementKey, own);
            } else {
                ASSERT_EQ(trend.size(), 2u);
                EXPECT_NE(trend[0].measurementKey, own);
                EXPECT_NE(trend[1].measurementKey, own);
            }
        }
    });
}

}  // namespace
}  // namespace tork::test
