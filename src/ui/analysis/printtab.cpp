/*
 * Builds the print-options tab. Each option control is registered by its PrintOption position: a
 * check box, or the "1" choice of a radio pair in `controls_`, with the other choice in
 * `zeroChoices_`. `options()` reads these maps back into PrintOptions and `setOptions` writes
 * them, while `enableDependents` greys out sub-options whose parent is off. The top margin is held
 * in millimetres in `topMarginMm_`; the stepper, unit box and LED display are views of it in the
 * chosen unit. `FormShow` loads the options from the settings and `FormClose` saves them. The
 * print, preview and PDF buttons build the report input at the click.
 */
#include "ui/analysis/printtab.h"

#include "core/app/messages.h"
#include "core/app/programstate.h"
#include "drawing/report/analysisreport.h"
#include "ui/widgets/leddisplay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tork {
namespace {

// An option that another one switches on: shown indented under it.
QWidget* indented(QWidget* widget)
{
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    // A 20-pixel left margin shows the option as depending on the one above it.
    layout->setContentsMargins(20, 0, 0, 0);
    layout->addWidget(widget);
    return holder;
}

}  // namespace

PrintTab::PrintTab(const RecordsContext& context, const ReferenceTexts& texts, std::function<ShownAnalysis()> shown, QWidget* parent)
    : QWidget(parent), context_(context), texts_(texts), shown_(std::move(shown)), output_(this)
{
    using namespace PrintOption;
    auto* layout = new QGridLayout(this);

    // Format and the fixed and text sections.
    auto* left = new QVBoxLayout;
    left->addWidget(radioPair(DetailedFormat, tr(" Print Format  "), tr("Detailed"), tr("Simple")));
    auto* sections = new QGroupBox;
    auto* sectionList = new QVBoxLayout(sections);
    sectionList->addWidget(check(ReportHeader, tr("Report Header")));
    sectionList->addWidget(check(PatientData, tr("Patient Data")));
    // The untitled pair takes "Patient Data" as its spoken title.
    sectionList->addWidget(indented(radioPair(DetailedPatient, QString(), tr("Detailed"), tr("Simple"), tr("Patient Data"))));
    sectionList->addWidget(check(ValuesTable, tr("Data of Meridian Measurement")));
    sectionList->addWidget(indented(check(CompensatedValues, tr("Compensated Value"))));
    sectionList->addWidget(check(IndexSummary, tr("Body Energy and Mental State")));
    sectionList->addWidget(check(MeridianAnalysis, tr("Meridian Analysis")));
    sectionList->addWidget(indented(check(RyodorakuTexts, tr("Ryodoraku Analysis"))));
    sectionList->addWidget(check(ProtocolsPoints, tr("Protocols Advice of Points")));
    sectionList->addWidget(indented(check(Herbs, tr("Protocols Advice of Herbs"))));
    sectionList->addWidget(check(Dietary, tr("Dietary Regimen Advice")));
    sectionList->addWidget(check(Applications, tr("Applications")));
    sectionList->addWidget(check(Notes, tr("Symptoms and  Notes")));
    sectionList->addStretch();
    left->addWidget(sections, 1);
    layout->addLayout(left, 0, 0);

    // The charts, by the analysis window's chart categories.
    auto* middle = new QGridLayout;
    // The captions are only marked here; `chartGroup` translates them.
    middle->addWidget(chartGroup(tr("Composite Analysis"),
                                 {{BodyEnergy, QT_TR_NOOP("Body Energy Balance")}, {EciPie, QT_TR_NOOP("E.C.I.  Pie Diagram")}, {Autonomic, QT_TR_NOOP("Auto.Nervous Analysis")}}),
                      0, 0);
    middle->addWidget(chartGroup(tr("Meridian  Analysis"),
                                 {{BarDiagram, QT_TR_NOOP("Bar Diagram")}, {SlopeDiagram, QT_TR_NOOP("Slope Diagram")}, {RyodorakuDiagram, QT_TR_NOOP("Ryodoraku Diagram")}}),
                      0, 1);
    middle->addWidget(chartGroup(tr("Yin-Yang Analysis"),
                                 {{BalanceYinYang, QT_TR_NOOP("Balance Diagram (A)")}, {ExcDefYinYang, QT_TR_NOOP("Excess-deficiency Diagram (A)")}}),
                      1, 0);
    middle->addWidget(chartGroup(tr("Qi-Blood Analysis"),
                                 {{BalanceQiBlood, QT_TR_NOOP("Balance Diagram (A)")}, {ExcDefQiBlood, QT_TR_NOOP("Excess-deficiency Diagram (A)")}}),
                      1, 1);
    middle->addWidget(chartGroup(tr("Five Elements Analysis"), {{FiveIntegrated, QT_TR_NOOP("Integrated Analysis")},
                                                                            {FiveYinZang, QT_TR_NOOP("Yin-Zang Analysis")},
                                                                            {FiveYangFu, QT_TR_NOOP("Yang-Fu Analysis")}}),
                      2, 0);
    middle->addWidget(chartGroup(tr("Meridian Time Cycle"), {{TimeCycle, QT_TR_NOOP("Time Cycle Analysis (A)")}}), 2, 1);
    // The stretch below the last row keeps the groups at the top.
    middle->setRowStretch(3, 1);
    layout->addLayout(middle, 0, 1);

    // Colour, size, top margin and the buttons.
    auto* right = new QVBoxLayout;
    right->addWidget(radioPair(ColourPrint, tr(" Print Mode  "), tr("Color"), tr("Monochrome")));
    right->addWidget(radioPair(SmallFont, tr(" Print Font Size  "), tr("Small"), tr("Normal")));
    auto* margin = new QGroupBox;
    auto* marginLayout = new QVBoxLayout(margin);
    marginLayout->addWidget(check(FormFeed, tr("Form Feed ")));
    marginLayout->addWidget(radioPair(FirstPageOnly, QString(), tr("First Page"), tr("Every Page"), tr("Form Feed")));
    auto* stepRow = new QHBoxLayout;
    unit_ = new QComboBox;
    unit_->addItems({QStringLiteral("cm"), tr("inch")});
    stepper_ = new QSpinBox;
    // The stepper is narrowed to its arrows and its text made transparent; the value is read on
    // the LED display.
    stepper_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    stepper_->setFixedWidth(22);
    stepper_->setStyleSheet(QStringLiteral("QSpinBox { color: transparent; selection-color: transparent; }"));
    stepper_->setAccessibleName(tr("Top margin"));
    unit_->setAccessibleName(tr("Top margin unit"));
    display_ = new LedDisplay;
    stepRow->addWidget(display_);
    stepRow->addWidget(stepper_);
    stepRow->addWidget(unit_);
    stepRow->addStretch();
    marginLayout->addLayout(stepRow);
    right->addWidget(margin);
    right->addStretch();
    // Found again by the English caption, shown in the program's language.
    for (const char* caption : {QT_TR_NOOP("&Print"), QT_TR_NOOP("Pre&view"), QT_TR_NOOP("&Save as PDF\u2026"), QT_TR_NOOP("Printer Set&up")}) {
        auto* b = new QPushButton(tr(caption));
        // The key drops the '&'. Example: "Pre&view" is stored as "Preview", the key used in the
        // connections below.
        buttons_[QString::fromUtf8(caption).remove(u'&')] = b;
        right->addWidget(b);
    }
    layout->addLayout(right, 0, 2);
    layout->setColumnStretch(1, 1);

    // These lookups rely on `check` and `radioPair` having registered the controls above.
    connect(controls_[PatientData], &QAbstractButton::clicked, this, &PrintTab::CheckBox32Click);
    connect(controls_[ValuesTable], &QAbstractButton::clicked, this, &PrintTab::CheckBox1Click);
    connect(controls_[MeridianAnalysis], &QAbstractButton::clicked, this, &PrintTab::CheckBox4Click);
    connect(controls_[ProtocolsPoints], &QAbstractButton::clicked, this, &PrintTab::CheckBox13Click);
    connect(controls_[FormFeed], &QAbstractButton::clicked, this, &PrintTab::CheckBox30Click);
    connect(unit_, &QComboBox::currentIndexChanged, this, &PrintTab::ComboBox1Change);
    connect(stepper_, &QSpinBox::valueChanged, this, &PrintTab::UpDown1Click);
    connect(buttons_.at(QStringLiteral("Print")), &QPushButton::clicked, this, &PrintTab::BitBtn2Click);
    connect(buttons_.at(QStringLiteral("Preview")), &QPushButton::clicked, this, &PrintTab::PreviewClick);
    connect(buttons_.at(QString::fromUtf8("Save as PDF\u2026")), &QPushButton::clicked, this, &PrintTab::SaveAsPdfClick);
    connect(buttons_.at(QStringLiteral("Printer Setup")), &QPushButton::clicked, this, &PrintTab::BitBtn3Click);

    // Runs last, because `setOptions` walks `controls_` and uses the unit box, stepper and display
    // created above.
    setOptions(PrintOptions::defaults());
}

QCheckBox* PrintTab::check(int position, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setAccessibleName(caption.simplified());
    // A later control registered at the same position replaces the earlier one.
    controls_[position] = box;
    return box;
}

QGroupBox* PrintTab::radioPair(int position, const QString& title, const QString& one, const QString& zero,
                               const QString& spokenTitle)
{
    auto* group = new QGroupBox(title);
    // An untitled pair is drawn flat and without margins, so it sits in line with the options
    // around it.
    if (title.isEmpty()) group->setFlat(true);
    auto* layout = new QHBoxLayout(group);
    if (title.isEmpty()) layout->setContentsMargins(0, 0, 0, 0);
    auto* first = new QRadioButton(one);
    auto* second = new QRadioButton(zero);
    // The spoken title falls back to SPOKEN_TITLE when the group shows none.
    const QString said = (title.isEmpty() ? spokenTitle : title).simplified();
    first->setAccessibleName(said + QStringLiteral(": ") + one);
    second->setAccessibleName(said + QStringLiteral(": ") + zero);
    // The pairs whose '1' is the second choice shown ("Normal" before "Small").
    const bool oneShownSecond = position == PrintOption::SmallFont;
    layout->addWidget(oneShownSecond ? second : first);
    layout->addWidget(oneShownSecond ? first : second);
    layout->addStretch();
    // `controls_` holds the choice meaning 1, and the flag reads from it. `zeroChoices_` holds the
    // other one.
    controls_[position] = first;
    zeroChoices_[position] = second;
    return group;
}

QGroupBox* PrintTab::chartGroup(const QString& title, std::initializer_list<std::pair<int, const char*>> charts)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    for (const auto& [position, caption] : charts) {
        // Translated here under this tab's context.
        QCheckBox* box = check(position, tr(caption));
        // The same chart caption stands in more than one group.
        box->setAccessibleName(title.simplified() + QStringLiteral(": ") + box->text());
        layout->addWidget(box);
    }
    return group;
}

QAbstractButton* PrintTab::optionControl(int position) const
{
    const auto found = controls_.find(position);
    // An unregistered position gives a null pointer.
    return found == controls_.end() ? nullptr : found->second;
}

QRadioButton* PrintTab::otherChoice(int position) const
{
    const auto found = zeroChoices_.find(position);
    return found == zeroChoices_.end() ? nullptr : found->second;
}

QPushButton* PrintTab::button(const QString& caption) const
{
    const auto found = buttons_.find(caption);
    return found == buttons_.end() ? nullptr : found->second;
}

// ---- options ----

PrintOptions PrintTab::options() const
{
    PrintOptions o;
    // For a radio pair the flag is whether its "1" choice is checked.
    for (const auto& [position, control] : controls_) o.setFlag(position, control->isChecked());
    // Index 1 is "inch"; any other index, including -1, is centimetres.
    o.unit = MarginUnit(unit_->currentIndex() == 1 ? 1 : 0);
    // The margin comes from the stored millimetres, not from the stepper's rounded position.
    o.topMarginMm = topMarginMm_;
    return o;
}

void PrintTab::setOptions(const PrintOptions& o)
{
    for (const auto& [position, control] : controls_) {
        control->setChecked(o.flag(position));
        // Both choices of a pair are set, so exactly one of them ends up checked.
        if (QRadioButton* zero = otherChoice(position)) zero->setChecked(!o.flag(position));
    }
    topMarginMm_ = o.topMarginMm;
    {
        // Blocked so that changing the unit does not trigger `ComboBox1Change`; `showMargin` runs
        // once, below.
        const QSignalBlocker blocker(unit_);
        unit_->setCurrentIndex(int(o.unit));
    }
    showMargin();
    enableDependents();
}

// The options are restored from their settings line when the tab is shown.
void PrintTab::FormShow() { setOptions(PrintOptions::fromString(context_.state->settings.text(SettingLine::PrintOptions))); }

void PrintTab::FormClose()
{
    ProgramState& state = *context_.state;
    // The options are saved when the tab closes; a save error is shown as a caution.
    state.settings.setText(SettingLine::PrintOptions, options().toString());
    if (const QString error = state.saveSettings(); !error.isEmpty()) showMessage(MessageKind::CautionNotice, error);
}

void PrintTab::enableDependents()
{
    using namespace PrintOption;
    const bool patient = controls_[PatientData]->isChecked();
    controls_[DetailedPatient]->setEnabled(patient);
    zeroChoices_[DetailedPatient]->setEnabled(patient);
    controls_[CompensatedValues]->setEnabled(controls_[ValuesTable]->isChecked());
    controls_[RyodorakuTexts]->setEnabled(controls_[MeridianAnalysis]->isChecked());
    controls_[Herbs]->setEnabled(controls_[ProtocolsPoints]->isChecked());
    const bool formFeed = controls_[FormFeed]->isChecked();
    // Form feed enables the first-page choice and all three margin controls together.
    for (QWidget* w : std::initializer_list<QWidget*>{controls_[FirstPageOnly], zeroChoices_[FirstPageOnly], unit_, stepper_, display_})
        w->setEnabled(formFeed);
}

// Each of these handlers recomputes every dependency, whichever box was clicked.
void PrintTab::CheckBox32Click() { enableDependents(); }
void PrintTab::CheckBox1Click() { enableDependents(); }
void PrintTab::CheckBox4Click() { enableDependents(); }
void PrintTab::CheckBox13Click() { enableDependents(); }
void PrintTab::CheckBox30Click() { enableDependents(); }

// ---- the top margin ----

// The stepper's range and position for the margin in the current unit, and the display.
void PrintTab::showMargin()
{
    const MarginUnit unit = MarginUnit(unit_->currentIndex() == 1 ? 1 : 0);
    const MarginStepper s = marginStepperFor(topMarginMm_, unit);
    {
        // Blocked so that `setValue` does not reach `UpDown1Click`. That call would replace the
        // exact millimetres with the stepper's rounded value.
        const QSignalBlocker blocker(stepper_);
        stepper_->setRange(0, s.maximum);
        stepper_->setValue(s.position);
    }
    display_->setText(marginDisplayText(topMarginMm_, unit));
}

void PrintTab::ComboBox1Change(int) { showMargin(); }

void PrintTab::UpDown1Click(int position)
{
    const MarginUnit unit = MarginUnit(unit_->currentIndex() == 1 ? 1 : 0);
    // A stepper move replaces the stored millimetres with the value converted from the new
    // position.
    topMarginMm_ = marginFromStepper(position, unit);
    display_->setText(marginDisplayText(topMarginMm_, unit));
}

// ---- the jobs ----

ReportInput PrintTab::reportInput() const
{
    const ProgramState& state = *context_.state;
    // The shown analysis is fetched once, so the record, result and notes all belong to one
    // moment.
    const ShownAnalysis shown = shown_();
    ReportInput input = reportInputFor(shown.record, shown.result, state.settings, state.tables, texts_);
    input.notes = shown.notes;
    input.options = options();
    // The address is added only when the loaded patient is the one whose record is printed.
    if (state.patient.number == shown.record.patientNo) input.address = state.patient.address;
    QSqlDatabase db = context_.db;
    if (db.isOpen()) {
        // The window's own recommendations when it holds them, so the report never matches twice.
        if (shown.applications) addApplications(input, applicationEntries(db, *shown.applications));
        else addRecommendedApplications(input, db, QDate::currentDate());
    }
    // The parts that could not be read are listed in a caution, and the report is printed without
    // them.
    if (!input.readFailures.isEmpty())
        showMessage(MessageKind::CautionNotice, tr("These parts of the report cannot be read and are left out:\n") +
                                                    input.readFailures.join(u'\n'));
    return input;
}

DrawDocument PrintTab::document() const
{
    // The lambda holds its own copy of the input built at the click, so every drawing of this
    // document uses those options and that data.
    return [input = reportInput()](PaperDevice& paper, PrintMonitor& monitor) { return PrintAnalysisReport(paper, monitor, input); };
}

// The document is titled from the patient number of the analysis shown at the click.
void PrintTab::BitBtn2Click() { output_.print(analysisReportTitle(shown_().record.patientNo), document()); }
void PrintTab::BitBtn3Click() { output_.printerSetup(); }
void PrintTab::PreviewClick() { output_.preview(document()); }
void PrintTab::SaveAsPdfClick() { output_.saveAsPdf(analysisReportTitle(shown_().record.patientNo), document()); }

}  // namespace tork
