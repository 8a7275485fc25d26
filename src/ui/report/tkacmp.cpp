/*
 * Shows the held measurement (the source data) beside a stored one picked from the patient list
 * and measurement grid, as a comparison chart, and draws the trend of the current patient on a
 * second tab. The constructor builds source_ from the program state, then opens the patient list
 * and loads its measurements. A patient change reloads the grid and marks the trend stale.
 * Choosing a measurement row writes it into the shared comparison data and redraws the chart. Both
 * PaintBox lambdas read the members each time they paint. Print, Preview and Save as PDF pick
 * their report from the current tab through document().
 */
#include "ui/report/tkacmp.h"

#include "core/app/formats.h"
#include "drawing/charts/trendchart.h"
#include "drawing/report/reportsections.h"
#include "ui/records/gridheading.h"
#include "ui/widgets/keys.h"
#include "ui/widgets/paintbox.h"
#include "ui/widgets/toolbar.h"

#include <QAction>
#include <QActionGroup>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace tork {
namespace {

// Each caption is both the row text of a summary form and half of the summary_ key. showSummary
// looks rows up by these exact strings, so changing one here makes summary_.at throw
// std::out_of_range.
const QStringList kSummaryCaptions{"Number:", "Name:", "Energy:", "Potential:", "Date:", "Time:"};

// Centred bold label, used for the chart titles and the trend caption.
QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

// comparison_ binds to the caller's object, so every load changes the program's data. output_ gets
// this dialog as its parent.
TKaCmp::TKaCmp(RecordsContext context, ComparisonData& comparison, QWidget* parent)
    : QDialog(parent), context_(std::move(context)), comparison_(comparison), output_(this)
{
    setWindowTitle(tr("Meridian Energy Comparison"));
    resize(1320, 700);

    QToolBar* toolBar = makeToolBar(this);
    // One row per toolbar action: its key, caption with & mnemonic, standard icon, hint and
    // handler. The loop below adds them in this order.
    const struct {
        Button button;
        const char* caption;
        QStyle::StandardPixmap icon;
        const char* hint;
        void (TKaCmp::*handler)();
    } actions[] = {
        {Button::BarDiagram, "&Bar Diagram", QStyle::SP_FileDialogListView, "Show the data as bars", &TKaCmp::ToolButton5Click},
        {Button::LineDiagram, "&Line Diagram", QStyle::SP_FileDialogContentsView, "Show the data as a line", &TKaCmp::ToolButton6Click},
        {Button::Print, "&Print", QStyle::SP_FileDialogDetailedView, "Print Comparison Report", &TKaCmp::ToolButton1Click},
        {Button::Preview, "Pre&view", QStyle::SP_FileDialogInfoView, "Show the report as it will be printed", &TKaCmp::PreviewClick},
        {Button::SaveAsPdf, "&Save as PDF\u2026", QStyle::SP_DialogSaveButton, "Save the report as a PDF file", &TKaCmp::SaveAsPdfClick},
        {Button::PrinterSetup, "Printer Set&up", QStyle::SP_ComputerIcon, "Set up printer parameters", &TKaCmp::ToolButton2Click},
        {Button::Exit, "E&xit", QStyle::SP_DialogCloseButton, "Exit comparison function", &TKaCmp::ToolButton3Click},
    };
    // A QActionGroup is exclusive by default, so checking one diagram button unchecks the other.
    auto* styles = new QActionGroup(this);
    for (const auto& a : actions) {
        // Separators split the toolbar into diagram, output (Print to Printer Setup) and Exit
        // groups.
        if (a.button == Button::Print || a.button == Button::Exit) toolBar->addSeparator();
        QAction* action = addToolButton(toolBar, QString::fromUtf8(a.caption), a.icon, QString::fromLatin1(a.hint));
        connect(action, &QAction::triggered, this, a.handler);
        // The handlers reach buttons_ through operator[] and button() through at(). Every Button
        // value therefore needs a row in the table above.
        buttons_[a.button] = action;
    }
    for (Button b : {Button::BarDiagram, Button::LineDiagram}) {
        buttons_[b]->setCheckable(true);
        styles->addAction(buttons_[b]);
    }
    // Matches the initial style_, which is Bar.
    buttons_[Button::BarDiagram]->setChecked(true);
    buttons_[Button::Print]->setShortcut(QKeySequence::Print);

    patients_ = new PatientListPanel(*context_.state, context_.db, this);
    patients_->setCountsLineVisible(false);
    measurements_ = new MeasurementListModel(this);
    measurementGrid_ = makeMeasurementGrid(measurements_, this);
    auto* grids = new QSplitter(Qt::Vertical, this);
    grids->addWidget(patients_);
    grids->addWidget(measurementGrid_);

    // The comparison half is passed as null until a stored measurement is loaded, so at first the
    // chart shows only the source.
    chartArea_ = new PaintBox([this](QPainter& painter, const QRect& area) {
        charts::drawComparisonChart(painter, area,
                                    {source_, comparisonLoaded_ ? &comparison_ : nullptr, context_.state->tables, style_});
    }, this);
    // The sex defaults to male when no patient is current. The marked key is 0 when the grid's
    // current row gives no record.
    trendArea_ = new PaintBox([this](QPainter& painter, const QRect& area) {
        const auto patient = patients_->currentPatient();
        const MeasurementRecord* marked = measurements_->at(measurementGrid_->currentIndex().row());
        charts::drawTrendChart(painter, area, {trend(), patient ? patient->male : true, marked ? marked->key : 0});
    }, this);
    chartArea_->setMinimumSize(420, 360);
    trendArea_->setMinimumSize(420, 360);
    // DrawComparisonChart replaces this text once a comparison is loaded.
    chartArea_->setDescription(tr("Comparison chart: the held measurement; no stored one chosen yet"));
    trendArea_->setDescription(tr("Meridian Energy Trend"));
    // Left empty here; reloadMeasurements sets its text for the current patient.
    trendCaption_ = caption(QString(), this);

    // currentPage() treats tab index 1 as the trend, so the comparison page must be added first.
    pages_ = new QTabWidget(this);
    auto* chartPage = new QWidget(pages_);
    auto* chartLayout = new QVBoxLayout(chartPage);
    chartLayout->addWidget(caption(tr("Meridian Energy Comparison Chart"), chartPage));
    chartLayout->addWidget(chartArea_, 1);
    auto* trendPage = new QWidget(pages_);
    auto* trendLayout = new QVBoxLayout(trendPage);
    trendLayout->addWidget(trendCaption_);
    trendLayout->addWidget(trendArea_, 1);
    pages_->addTab(chartPage, tr("&Comparison"));
    pages_->addTab(trendPage, tr("T&rend"));

    auto* left = new QWidget(this);
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(makeSummaryPanel());
    leftLayout->addWidget(grids, 1);
    auto* body = new QSplitter(Qt::Horizontal, this);
    body->addWidget(left);
    body->addWidget(pages_);
    // The grids side and the chart tabs share extra width in the ratio 4:5.
    body->setStretchFactor(0, 4);
    body->setStretchFactor(1, 5);

    auto* statusBar = new QStatusBar(this);
    status_ = new QLabel(tr("Double click Measurement Value Record to load comparison data."), statusBar);
    statusBar->addWidget(status_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolBar);
    layout->addWidget(body, 1);
    layout->addWidget(statusBar);

    // Both grids are registered with this dialog, whose eventFilter marks the heading of whichever
    // grid is entered.
    for (QAbstractItemView* grid : {static_cast<QAbstractItemView*>(patients_->grid()), static_cast<QAbstractItemView*>(measurementGrid_)})
        watchGridEntry(grid, this);
    connect(patients_, &PatientListPanel::currentPatientChanged, this, &TKaCmp::DBAdvGrid1SelectionChanged);
    // Moving the grid's current row repaints the trend so that its marked point follows the row.
    connect(measurementGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TKaCmp::MeasurementRowChange);
    // The chosen index is ignored because DBAdvGrid2DblClick reads the grid's current index
    // itself.
    onRowChosen(measurementGrid_, [this](const QModelIndex&) { DBAdvGrid2DblClick(); });
    connect(pages_, &QTabWidget::currentChanged, this, &TKaCmp::PageChange);

    // Opening: the source data and its summary, the empty comparison half, and the patient
    // list as the browser opens it.
    const ProgramState& state = *context_.state;
    // The source data comes from the program state's current patient and held measurement, with
    // the table's compensation factors.
    source_ = comparisonDataOf(state.patient.number, state.patient.name, context_.measurement->values, state.highPotential,
                               state.measurementDateTime, state.tables.compensationFactors());
    showSummary(Side::Source, &source_);
    showSummary(Side::Comparison, nullptr);
    patients_->open();
    // Falls back to the first row when no patient number starts with the held patient's number.
    if (!patients_->locateNumberPrefix(state.patient.number)) patients_->selectRow(0);
    // Loads the measurement grid for whichever patient is now current.
    reloadMeasurements();
    patients_->grid()->setFocus();
    // Keeps the heading highlight in step with the focus just given to the patient grid.
    DBAdvGrid1Enter();
    updatePrintButtons();
}

// Builds one group box per side with one row per caption, and records each value label in summary_
// under (side, caption).
QWidget* TKaCmp::makeSummaryPanel()
{
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto& [side, title] : {std::pair{Side::Source, "1.Source data"}, std::pair{Side::Comparison, "2.Comparison data"}}) {
        auto* box = new QGroupBox(QString::fromLatin1(title), panel);
        auto* form = new QFormLayout(box);
        for (const QString& text : kSummaryCaptions) {
            auto* value = new QLabel(box);
            value->setMinimumWidth(110);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            form->addRow(text, value);
            summary_[{side, text}] = value;
        }
        layout->addWidget(box);
    }
    layout->addStretch(1);
    return panel;
}

QLabel* TKaCmp::summary(Side side, const QString& caption) const { return summary_.at({side, caption}); }

QString TKaCmp::statusText() const { return status_->text(); }

// Null data blanks every row and drops the potential colour. Date and time also stay blank when
// measuredAt is 0, which counts as undated.
void TKaCmp::showSummary(Side side, const ComparisonData* data)
{
    const bool dated = data && data->measuredAt != 0;
    summary(side, "Number:")->setText(data ? data->patientNo : QString());
    summary(side, "Name:")->setText(data ? data->name : QString());
    summary(side, "Energy:")->setText(data ? formatFixed(data->energy, 3, 1) : QString());
    QLabel* potential = summary(side, "Potential:");
    potential->setText(data ? potentialText(data->highPotential) : QString());
    // The potential is drawn bold in the colour potentialColour gives for it.
    potential->setStyleSheet(data ? QStringLiteral("color: %1; font-weight: bold;").arg(potentialColour(data->highPotential).name())
                                  : QString());
    summary(side, "Date:")->setText(dated ? shortDate(data->measuredAt) : QString());
    summary(side, "Time:")->setText(dated ? longTime(data->measuredAt) : QString());
}

// The event is always passed on to QDialog::eventFilter, so the grids still receive it.
bool TKaCmp::eventFilter(QObject* watched, QEvent* event)
{
    if (entersGrid(watched, event, patients_->grid())) DBAdvGrid1Enter();
    else if (entersGrid(watched, event, measurementGrid_)) DBAdvGrid2Enter();
    return QDialog::eventFilter(watched, event);
}

// Exactly one grid heading is shown as focused at a time.
void TKaCmp::DBAdvGrid1Enter()
{
    setHeadingFocused(patients_->grid(), true);
    setHeadingFocused(measurementGrid_, false);
}

void TKaCmp::DBAdvGrid2Enter()
{
    setHeadingFocused(patients_->grid(), false);
    setHeadingFocused(measurementGrid_, true);
}

// Reopens the model for the current patient, who may be none, and makes the Date cell of the first
// row current. The trend is only marked stale here; trend() rebuilds it on the next paint or
// report.
void TKaCmp::reloadMeasurements()
{
    const auto patient = patients_->currentPatient();
    measurements_->open(context_.db, patient);
    if (measurements_->count() > 0) measurementGrid_->setCurrentIndex(measurements_->index(0, MeasurementListModel::Date));
    trendStale_ = true;
    // For example, the number " 12 " is shown trimmed as "12", followed by the name.
    trendCaption_->setText(patient ? tr("Meridian Energy Trend of %1  %2").arg(patient->number.trimmed(), patient->name)
                                   : tr("Meridian Energy Trend"));
    trendArea_->setDescription(trendCaption_->text());
    trendArea_->update();
    // Print availability on the trend tab depends on whether a patient is current.
    updatePrintButtons();
}

void TKaCmp::DBAdvGrid1SelectionChanged() { reloadMeasurements(); }

void TKaCmp::MeasurementRowChange() { trendArea_->update(); }

// Nothing changes unless both a record and a patient are current. Once a load succeeds,
// comparisonLoaded_ stays true for the life of the dialog, and each later load replaces
// comparison_.
void TKaCmp::DBAdvGrid2DblClick()
{
    const MeasurementRecord* m = measurements_->at(measurementGrid_->currentIndex().row());
    const auto patient = patients_->currentPatient();
    if (!m || !patient) return;
    // The comparison uses the record's own potential and date but the current compensation
    // factors.
    comparison_ = comparisonDataOf(patient->number, patient->name, m->values, m->highPotential, m->dateTime,
                                   context_.state->tables.compensationFactors());
    comparisonLoaded_ = true;
    showSummary(Side::Comparison, &comparison_);
    DrawComparisonChart();
}

// The description is only rewritten once a comparison exists. Energies are shown with one decimal,
// so 12.34 gives "12.3".
void TKaCmp::DrawComparisonChart()
{
    if (comparisonLoaded_)
        chartArea_->setDescription(tr("Comparison chart: the held measurement, energy %1 uA, above the stored one of %2, energy %3 uA")
                                       .arg(source_.energy, 0, 'f', 1)
                                       .arg(comparison_.patientNo.trimmed())
                                       .arg(comparison_.energy, 0, 'f', 1));
    chartArea_->update();
}

void TKaCmp::ToolButton5Click()
{
    style_ = charts::ComparisonStyle::Bar;
    // Setting the check here as well keeps the buttons right when the handler is called directly
    // and not from a click.
    buttons_[Button::BarDiagram]->setChecked(true);
    DrawComparisonChart();
}

void TKaCmp::ToolButton6Click()
{
    style_ = charts::ComparisonStyle::Line;
    buttons_[Button::LineDiagram]->setChecked(true);
    DrawComparisonChart();
}

// The trend is cached in trend_ and rebuilt only when trendStale_ is set. Without a current
// patient it is empty.
const std::vector<TrendPoint>& TKaCmp::trend()
{
    if (trendStale_) {
        const auto patient = patients_->currentPatient();
        trend_ = patient ? patientTrend(measurements_->rows(), *patient, context_.state->tables.compensationFactors())
                         : std::vector<TrendPoint>{};
        trendStale_ = false;
    }
    return trend_;
}

// Any index other than 1 counts as the comparison page.
TKaCmp::Page TKaCmp::currentPage() const { return pages_->currentIndex() == 1 ? Page::Trend : Page::Comparison; }

void TKaCmp::PageChange() { updatePrintButtons(); }

void TKaCmp::updatePrintButtons()
{
    const bool trendPage = currentPage() == Page::Trend;
    // A trend is printed for a patient; the comparison always has its source.
    const bool printable = !trendPage || patients_->currentPatient().has_value();
    for (Button b : {Button::Print, Button::Preview, Button::SaveAsPdf}) buttons_[b]->setEnabled(printable);
    buttons_[Button::Print]->setToolTip(trendPage ? tr("Print Trend Report") : tr("Print Comparison Report"));
    // The diagram style only affects the comparison chart, so both buttons are disabled on the
    // trend tab.
    for (Button b : {Button::BarDiagram, Button::LineDiagram}) buttons_[b]->setEnabled(!trendPage);
}

// The comparison stays at the input type's default until a stored measurement has been loaded.
ComparisonReportInput TKaCmp::comparisonReportInput() const
{
    const ProgramState& state = *context_.state;
    ComparisonReportInput input;
    input.source = source_;
    if (comparisonLoaded_) input.comparison = comparison_;
    input.tables = state.tables;
    input.style = style_;
    input.reportLine2 = state.settings.text(SettingLine::ReportLine2);
    input.reportLine3 = state.settings.text(SettingLine::ReportLine3);
    // Stamped at the moment of the call, so each print or preview carries its own time.
    input.printedAt = toDayCount(QDateTime::currentDateTime());
    return input;
}

// Not const because trend() may rebuild the cache.
TrendReportInput TKaCmp::trendReportInput()
{
    const ProgramState& state = *context_.state;
    TrendReportInput input;
    if (const auto patient = patients_->currentPatient()) {
        input.patientNo = patient->number;
        input.name = patient->name;
        input.isMale = patient->male;
        input.birthDate = patient->birthDate;
    }
    input.points = trend();
    const MeasurementRecord* marked = measurements_->at(measurementGrid_->currentIndex().row());
    // 0 when the grid's current row gives no record.
    input.markedKey = marked ? marked->key : 0;
    input.reportLine2 = state.settings.text(SettingLine::ReportLine2);
    input.reportLine3 = state.settings.text(SettingLine::ReportLine3);
    input.printedAt = toDayCount(QDateTime::currentDateTime());
    return input;
}

// Each lambda captures a copy of the report input made now. A later change in the dialog does not
// alter a document already handed to output_.
DrawDocument TKaCmp::document()
{
    if (currentPage() == Page::Trend)
        return [input = trendReportInput()](PaperDevice& paper, PrintMonitor& monitor) { return PrintTrendReport(paper, monitor, input); };
    return [input = comparisonReportInput()](PaperDevice& paper, PrintMonitor& monitor) {
        return PrintComparisonReport(paper, monitor, input);
    };
}

QString TKaCmp::trendTitle() const
{
    const auto patient = patients_->currentPatient();
    return trendReportTitle(patient ? patient->number : QString());
}

// The title comes from the current tab: the patient's trend title or the fixed comparison title.
void TKaCmp::ToolButton1Click() { output_.print(currentPage() == Page::Trend ? trendTitle() : kComparisonReportTitle, document()); }

void TKaCmp::PreviewClick() { output_.preview(document()); }

// For example, a source patient number of "0042 " gives the file name "TORK Comparison
// Report_0042".
void TKaCmp::SaveAsPdfClick()
{
    // The file is named after the patient, without the title's final point.
    output_.saveAsPdf(currentPage() == Page::Trend ? trendTitle() : QStringLiteral("TORK Comparison Report_") + source_.patientNo.trimmed(),
                      document());
}

void TKaCmp::ToolButton2Click() { output_.printerSetup(); }

// Closes the dialog. comparison_ keeps whatever was last loaded.
void TKaCmp::ToolButton3Click() { reject(); }

}  // namespace tork
