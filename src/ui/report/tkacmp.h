#pragma once
// TKaCmp, "Meridian Energy Comparison": the measurement of the measurement window (the source
// data) beside a stored measurement picked from the shared patient list and measurement grid
// (the comparison data), drawn as two excess/deficiency panels, with a summary of each and the
// printed comparison report. Its "Trend" page draws the finished measurements of the patient
// under the cursor over time and prints them.

#include "core/analysis/comparison.h"
#include "core/analysis/trend.h"
#include "drawing/charts/comparisonchart.h"
#include "drawing/report/comparisonreport.h"
#include "drawing/report/trendreport.h"
#include "ui/records/measurementlistmodel.h"
#include "ui/records/patientlistpanel.h"
#include "ui/records/recordscontext.h"
#include "ui/report/reportoutput.h"

#include <QDialog>
#include <map>
#include <vector>

class QAction;
class QLabel;
class QTabWidget;
class QTableView;

namespace tork {

class PaintBox;

class TKaCmp : public QDialog {
    Q_OBJECT
public:
    enum class Button { BarDiagram, LineDiagram, Print, Preview, SaveAsPdf, PrinterSetup, Exit };
    enum class Page { Comparison, Trend };
    enum class Side { Source, Comparison };

    // COMPARISON is the program's comparison data: each load in this window replaces it, and it
    // keeps its values after the window has closed.
    TKaCmp(RecordsContext context, ComparisonData& comparison, QWidget* parent = nullptr);

    PatientListPanel* patientList() const { return patients_; }
    QTableView* measurementGrid() const { return measurementGrid_; }
    MeasurementListModel* measurements() const { return measurements_; }
    QAction* button(Button b) const { return buttons_.at(b); }
    QTabWidget* pages() const { return pages_; }
    PaintBox* chartArea() const { return chartArea_; }
    PaintBox* trendArea() const { return trendArea_; }
    QLabel* trendCaption() const { return trendCaption_; }
    QString statusText() const;
    // The summary item under CAPTION ("Number:", "Name:", "Energy:", "Potential:", "Date:", "Time:").
    QLabel* summary(Side side, const QString& caption) const;

    const ComparisonData& sourceData() const { return source_; }
    bool comparisonLoaded() const { return comparisonLoaded_; }
    charts::ComparisonStyle chartStyle() const { return style_; }
    // The trend of the patient under the cursor, oldest first.
    const std::vector<TrendPoint>& trend();
    // What the printed reports would show now.
    ComparisonReportInput comparisonReportInput() const;
    TrendReportInput trendReportInput();

    // Handlers, named after their controls.
    void ToolButton5Click();  // "Bar Diagram"
    void ToolButton6Click();  // "Line Diagram"
    void ToolButton1Click();  // "Print"
    void ToolButton2Click();  // "Printer Setup"
    void ToolButton3Click();  // "Exit"
    void PreviewClick();
    void SaveAsPdfClick();
    void DBAdvGrid1SelectionChanged();  // another patient under the cursor
    void DBAdvGrid1Enter();
    void DBAdvGrid2Enter();
    void DBAdvGrid2DblClick();  // loads the comparison data
    void MeasurementRowChange();
    void PageChange();
    void DrawComparisonChart();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeSummaryPanel();
    void showSummary(Side side, const ComparisonData* data);
    void reloadMeasurements();
    void updatePrintButtons();
    Page currentPage() const;
    QString trendTitle() const;
    DrawDocument document();

    RecordsContext context_;
    ComparisonData& comparison_;
    ComparisonData source_;
    bool comparisonLoaded_ = false;
    charts::ComparisonStyle style_ = charts::ComparisonStyle::Bar;
    std::vector<TrendPoint> trend_;
    bool trendStale_ = true;
    ReportOutput output_;

    PatientListPanel* patients_ = nullptr;
    MeasurementListModel* measurements_ = nullptr;
    QTableView* measurementGrid_ = nullptr;
    QTabWidget* pages_ = nullptr;
    PaintBox* chartArea_ = nullptr;
    PaintBox* trendArea_ = nullptr;
    QLabel* trendCaption_ = nullptr;
    QLabel* status_ = nullptr;
    std::map<Button, QAction*> buttons_;
    std::map<std::pair<Side, QString>, QLabel*> summary_;
};

}  // namespace tork
