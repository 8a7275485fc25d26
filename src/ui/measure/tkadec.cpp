/*
 * Builds and drives the meridian measurement window: a tool bar, five menu buttons, a 3 by 13
 * value table, a point guide with a picture, the live graph, reading displays and bars, and the
 * patient's details. The MeasuringRun owned as run_ does the measuring, and its signals are
 * connected to handlers that update these widgets. Readings are stored as they arrive but shown at
 * most once per kFrameMs, through schedulePresent and a single-shot timer. Tool buttons either
 * steer the run or open another function window through windows_, after which FormShow reloads
 * what that window may have changed. Closing is refused while a run is going.
 */
#include "ui/measure/tkadec.h"

#include "core/app/formats.h"
#include "core/app/meridiannames.h"
#include "core/app/messages.h"
#include "core/device/link.h"
#include "core/measure/calibrationrun.h"
#include "ui/measure/measurecolours.h"
#include "ui/measure/measuregraph.h"
#include "ui/widgets/lamp.h"
#include "ui/widgets/leddisplay.h"
#include "ui/widgets/segmentedbar.h"
#include "ui/widgets/toolbar.h"

#include <QAction>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace tork {
namespace {

// At 16 ms between presentations the displays change at most 62.5 times a second, however fast
// readings arrive.
constexpr int kFrameMs = 16;  // the screen's pace

using Tool = TKadec::Tool;
using Menu = TKadec::Menu;
using Reading = TKadec::Reading;
using Field = TKadec::Field;

// Captions in the order of their enumeration.
// Captions in the order of their enumeration, with their Alt letters.
constexpr std::array<const char*, std::size_t(Menu::Count)> kMenuTitles{
    QT_TRANSLATE_NOOP("tork::TKadec", "Sou&nd Effect"), QT_TRANSLATE_NOOP("tork::TKadec", "Measurement P&otential"), QT_TRANSLATE_NOOP("tork::TKadec", "Measurement location &Graphic"), QT_TRANSLATE_NOOP("tork::TKadec", "Met&hod of Measurement"),
    QT_TRANSLATE_NOOP("tork::TKadec", "Measurement channe&l")};
// Each caption ends in a colon; buildLayout drops it to get the name an LED display and its bar
// are read out by.
constexpr std::array<const char*, std::size_t(Reading::Count)> kReadingCaptions{
    QT_TRANSLATE_NOOP("tork::TKadec", "Meridian Value:"), QT_TRANSLATE_NOOP("tork::TKadec", "Compensated Value:"), QT_TRANSLATE_NOOP("tork::TKadec", "Value Quality:"), QT_TRANSLATE_NOOP("tork::TKadec", "Progress:")};
// What each reading's LED display shows a number in.
constexpr std::array<const char*, std::size_t(Reading::Count)> kReadingUnits{"uA", "uA", "", "s"};
constexpr std::array<const char*, std::size_t(Field::Count)> kFieldCaptions{
    QT_TRANSLATE_NOOP("tork::TKadec", "Avg:"), QT_TRANSLATE_NOOP("tork::TKadec", "Location:"), QT_TRANSLATE_NOOP("tork::TKadec", "Meridian Name:"), QT_TRANSLATE_NOOP("tork::TKadec", "Point Name:"), QT_TRANSLATE_NOOP("tork::TKadec", "Sampling Rate:"), QT_TRANSLATE_NOOP("tork::TKadec", "Next Point:"),
    QT_TRANSLATE_NOOP("tork::TKadec", "Patient No:"), QT_TRANSLATE_NOOP("tork::TKadec", "Name:"), QT_TRANSLATE_NOOP("tork::TKadec", "Date of Birth:"), QT_TRANSLATE_NOOP("tork::TKadec", "Telephone:"), QT_TRANSLATE_NOOP("tork::TKadec", "Age:"),
    QT_TRANSLATE_NOOP("tork::TKadec", "Measurement Date:"), QT_TRANSLATE_NOOP("tork::TKadec", "Measurement Time:"), QT_TRANSLATE_NOOP("tork::TKadec", "Measurement Age:")};

// Looks up a field's caption by its enumeration value, so kFieldCaptions must keep the
// enumeration's order.
QString caption(Field field) { return TKadec::tr(kFieldCaptions[std::size_t(field)]); }

// Any value other than Standard or Single is named Mute.
QString soundName(int sound)
{
    switch (sound) {
    case MeasureSound::Standard: return TKadec::tr("Standard");
    case MeasureSound::Single: return TKadec::tr("Single");
    default: return TKadec::tr("Mute");
    }
}

// Styles 2 and 3 have their own names; 1 and any other value are named Picture.
QString pictureStyleName(int style)
{
    switch (style) {
    case 2: return TKadec::tr("Outline");
    case 3: return TKadec::tr("Combined");
    default: return TKadec::tr("Picture");
    }
}

// Channel 0 is named CPDM; any other number is named as "Channel" followed by that number.
QString channelName(int channel)
{
    if (channel == 0) return QStringLiteral("CPDM");
    return TKadec::tr("Channel %1").arg(channel);
}

// Positions 1 to 6 and 13 to 18 are on the left side and all others on the right. The point's
// meridian decides between hand and foot: a meridian number above 6 means a foot. For example,
// position 14 on meridian 8 reads "Left Foot".
QString locationText(const MeridianTables& tables, int position)
{
    const bool left = position <= 6 || (position >= 13 && position <= 18);
    const bool foot = tables.positionMeridian(position) > 6;
    if (foot) return left ? TKadec::tr("Left Foot") : TKadec::tr("Right Foot");
    return left ? TKadec::tr("Left Hand") : TKadec::tr("Right Hand");
}

QString oneDecimal(double value) { return formatFixed(value, 1, 1); }

QString meridianName(int meridian)
{
    const MeridianInfo& info = meridianInfo(meridian);
    // Reads as the meridian's display name followed by its channel's display name.
    return TKadec::tr("%1 of %2").arg(meridianDisplayName(meridian), channelDisplayName(meridian));
}

// Truncates toward zero and does not clamp: 150 uA gives 75, 250 uA gives 125.
int percentOf200(double microamps) { return static_cast<int>(microamps / 200 * 100); }

}  // namespace

TKadec::TKadec(ProgramState& state, CurrentMeasurement& measurement, DeviceLink& link, Clock& clock, QWidget* parent)
    : ClosingDialog(parent), state_(state), measurement_(measurement), link_(link), run_(state, measurement, link, clock),
      frameTimer_(new QTimer(this))
{
    setWindowTitle(tr("Meridian Measurement"));
    // The timer is single-shot and is only started by schedulePresent, so at most one delayed
    // presentation is ever pending.
    frameTimer_->setSingleShot(true);
    connect(frameTimer_, &QTimer::timeout, this, &TKadec::presentSample);
    buildLayout();
    buildMenus();

    connect(&run_, &MeasuringRun::runStarted, this, &TKadec::onRunStarted);
    connect(&run_, &MeasuringRun::runFinished, this, &TKadec::onRunFinished);
    // After the run clears the measurement, the table and patient fields are refilled from the
    // emptied state.
    connect(&run_, &MeasuringRun::measurementCleared, this, [this] {
        refreshTable();
        refreshPatient();
    });
    connect(&run_, &MeasuringRun::pointShown, this, &TKadec::showGuide);
    connect(&run_, &MeasuringRun::pointOpened, this, &TKadec::onPointOpened);
    // Contact readings go straight to the LED displays, outside the frame pacing that sampled
    // readings go through.
    connect(&run_, &MeasuringRun::contactReading, this, [this](int, double microamps, double compensated) {
        led(Reading::Value)->setText(formatFixed(microamps, 5, 1));
        led(Reading::Compensated)->setText(formatFixed(compensated, 5, 1));
    });
    connect(&run_, &MeasuringRun::samplingStarted, this, &TKadec::onSamplingStarted);
    connect(&run_, &MeasuringRun::sampled, this, &TKadec::onSampled);
    connect(&run_, &MeasuringRun::contactLost, this, &TKadec::onContactLost);
    connect(&run_, &MeasuringRun::pointCompleted, this, &TKadec::onPointCompleted);
    connect(&run_, &MeasuringRun::countdown, this, &TKadec::onCountdown);
    connect(&run_, &MeasuringRun::pauseFinished, this, &TKadec::onPauseFinished);
    connect(&run_, &MeasuringRun::statusChanged, statusBar_, [this](const QString& text) { statusBar_->showMessage(text); });
    connect(&run_, &MeasuringRun::tableClicksAllowedChanged, this, [this](bool allowed) {
        // While clicks are not allowed the table takes no selection, so a click cannot pick a
        // position.
        table_->setSelectionMode(allowed ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    });
    connect(&run_, &MeasuringRun::manualStartEnabledChanged, manualStart_, &QPushButton::setEnabled);
    connect(&run_, &MeasuringRun::phaseChanged, this, [this](RunPhase phase) {
        // On return to waiting for contact, the stored reading is dropped, so a later
        // presentSample does not show a stale value.
        if (phase == RunPhase::WaitingForContact) hasSample_ = false;
    });
    FormShow();
}

TKadec::~TKadec() = default;

QLabel* TKadec::addField(Field f)
{
    auto* value = new QLabel;
    // The caption doubles as the object name; the label is kept in fields_ under its enumeration
    // index.
    value->setObjectName(caption(f));
    fields_[std::size_t(f)] = value;
    return value;
}

void TKadec::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 0);

    QToolBar* tools = makeToolBar(this);
    // Each entry pairs a Tool with its caption, icon and handler; tools_ keeps the resulting
    // actions indexed by Tool.
    const struct {
        Tool tool;
        const char* caption;
        QStyle::StandardPixmap icon;
        void (TKadec::*handler)();
    } toolButtons[] = {
        {Tool::Start, QT_TRANSLATE_NOOP("tork::TKadec", "&Start"), QStyle::SP_MediaPlay, &TKadec::ToolStartClick},
        {Tool::Stop, QT_TRANSLATE_NOOP("tork::TKadec", "S&top"), QStyle::SP_MediaStop, &TKadec::ToolStopClick},
        {Tool::Analyze, QT_TRANSLATE_NOOP("tork::TKadec", "&Analyze"), QStyle::SP_FileDialogContentsView, &TKadec::ToolAnalyzeClick},
        {Tool::Save, QT_TRANSLATE_NOOP("tork::TKadec", "Sa&ve"), QStyle::SP_DialogSaveButton, &TKadec::ToolSaveClick},
        {Tool::Recall, QT_TRANSLATE_NOOP("tork::TKadec", "&Recall"), QStyle::SP_DialogOpenButton, &TKadec::ToolRecallClick},
        {Tool::Clear, QT_TRANSLATE_NOOP("tork::TKadec", "&Clear"), QStyle::SP_DialogResetButton, &TKadec::ToolClearClick},
        {Tool::Manual, QT_TRANSLATE_NOOP("tork::TKadec", "&Manual"), QStyle::SP_FileDialogDetailedView, &TKadec::ToolManualClick},
        {Tool::Compare, QT_TRANSLATE_NOOP("tork::TKadec", "Com&pare"), QStyle::SP_FileDialogListView, &TKadec::ToolCompareClick},
        {Tool::Quit, QT_TRANSLATE_NOOP("tork::TKadec", "&Quit"), QStyle::SP_DialogCloseButton, &TKadec::ToolQuitClick}};
    for (const auto& b : toolButtons) {
        QAction* action = addToolButton(tools, tr(b.caption), b.icon);
        connect(action, &QAction::triggered, this, b.handler);
        tools_[std::size_t(b.tool)] = action;
    }
    root->addWidget(tools);

    auto* menus = new QHBoxLayout;
    // Each menu is a title label above a tool button that opens its menu on a single press. The
    // label is the button's buddy, so the title's Alt letter moves focus to the button.
    for (std::size_t m = 0; m < menus_.size(); ++m) {
        auto* box = new QVBoxLayout;
        auto* title = new QLabel(tr(kMenuTitles[m]));
        box->addWidget(title);
        auto* button = new QToolButton;
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMinimumWidth(120);
        button->setFocusPolicy(Qt::StrongFocus);
        title->setBuddy(button);
        box->addWidget(button);
        menus_[m] = button;
        menus->addLayout(box);
    }
    menus->addStretch();
    root->addLayout(menus);

    // Row 0 holds the meridian abbreviations and column 0 the side names, both as grey headings.
    // Rows 1 and 2 hold the left and right values.
    table_ = new QTableWidget(3, 13);
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Three rows of 26 px plus 4 px for the frame; the rows stretch to fill this height.
    table_->setFixedHeight(3 * 26 + 4);
    // Tab leaves the table; the arrows move within it and Return picks a cell as a click does.
    table_->setTabKeyNavigation(false);
    table_->setAccessibleName(tr("Value table"));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 13; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            if (r == 0 || c == 0) item->setBackground(QColor(230, 230, 230));
            table_->setItem(r, c, item);
        }
    table_->item(1, 0)->setText(tr("Left"));
    table_->item(2, 0)->setText(tr("Right"));
    connect(table_, &QTableWidget::cellClicked, this, &TKadec::AdvStringGrid1ClickCell);
    // activated, sent for example when Return is pressed, goes to the same handler as a mouse
    // click.
    connect(table_, &QTableWidget::activated, this,
            [this](const QModelIndex& cell) { AdvStringGrid1ClickCell(cell.row(), cell.column()); });
    auto* tableRow = new QHBoxLayout;
    tableRow->addWidget(table_, 1);
    auto* tableSide = new QVBoxLayout;
    tableMode_ = new QPushButton;
    connect(tableMode_, &QPushButton::clicked, this, &TKadec::TableModeClick);
    tableSide->addWidget(tableMode_);
    auto* avgRow = new QHBoxLayout;
    avgRow->addWidget(new QLabel(caption(Field::Avg)));
    avgRow->addWidget(addField(Field::Avg), 1);
    tableSide->addLayout(avgRow);
    tableRow->addLayout(tableSide);
    root->addLayout(tableRow);

    auto* middle = new QHBoxLayout;

    auto* guide = new QGroupBox(tr("Measurement Point"));
    auto* guideLayout = new QGridLayout(guide);
    int row = 0;
    for (Field f : {Field::Location, Field::MeridianName, Field::PointName}) {
        guideLayout->addWidget(new QLabel(caption(f)), row, 0);
        guideLayout->addWidget(addField(f), row++, 1);
    }
    picture_ = new QLabel;
    picture_->setFixedSize(220, 180);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setStyleSheet(QStringLiteral("background: white; border: 1px solid #a0a0a0;"));
    auto* pictureLabels = new QVBoxLayout(picture_);
    pictureUpper_ = new QLabel;
    pictureLower_ = new QLabel;
    for (QLabel* label : {pictureUpper_, pictureLower_}) {
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("background: transparent; border: none; color: #000080; font-weight: bold;"));
    }
    pictureLabels->addWidget(pictureUpper_);
    pictureLabels->addStretch();
    pictureLabels->addWidget(pictureLower_);
    guideLayout->addWidget(picture_, row++, 0, 1, 2, Qt::AlignCenter);
    // As wide as the longest meridian name needs, so the graph beside it holds still.
    int longestName = 0;
    // Measures every meridian's name in the window's font to find the widest one.
    for (int m = 1; m <= kMeridianCount; ++m)
        longestName = std::max(longestName, fontMetrics().horizontalAdvance(meridianName(m)));
    field(Field::MeridianName)->setMinimumWidth(longestName);
    // The box is fixed at the width it asks for after that minimum is set, so a longer name cannot
    // widen it.
    guide->setFixedWidth(guide->sizeHint().width());
    middle->addWidget(guide);

    auto* graphBox = new QVBoxLayout;
    graph_ = new MeasureGraph;
    graph_->setObjectName(QStringLiteral("PaintBox1"));
    graphBox->addWidget(graph_, 1);
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(new QLabel(caption(Field::SamplingRate)));
    // Fields that change while readings come in keep a fixed size, so a new text never
    // makes the window lay itself out again.
    rateRow->addWidget(addField(Field::SamplingRate));
    field(Field::SamplingRate)->setFixedSize(60, 20);
    rateRow->addStretch();
    rateRow->addWidget(new QLabel(caption(Field::NextPoint)));
    rateRow->addWidget(addField(Field::NextPoint));
    field(Field::NextPoint)->setFixedSize(70, 20);
    manualStart_ = new QPushButton(tr("&Start"));
    // Alt+S starts the run, or this point of a manual run: the two are never enabled together.
    manualStart_->setAccessibleName(tr("Start this point"));
    manualStart_->setEnabled(false);
    connect(manualStart_, &QPushButton::clicked, this, &TKadec::ManualStartClick);
    rateRow->addWidget(manualStart_);
    graphBox->addLayout(rateRow);
    middle->addLayout(graphBox, 1);

    auto* readings = new QGridLayout;
    row = 0;
    // Each reading takes two grid rows: its caption and LED display, then its bar across both
    // columns.
    for (std::size_t r = 0; r < leds_.size(); ++r) {
        const QString captionText = tr(kReadingCaptions[r]);
        readings->addWidget(new QLabel(captionText), row, 0);
        // "Meridian Value:" becomes "Meridian Value" for the display, and "Meridian Value bar" for
        // its bar.
        const QString spoken = captionText.chopped(1).trimmed();
        leds_[r] = new LedDisplay;
        leds_[r]->setCaption(spoken);
        leds_[r]->setUnit(QString::fromLatin1(kReadingUnits[r]));
        leds_[r]->setMinimumSize(80, 26);
        readings->addWidget(leds_[r], row++, 1);
        bars_[r] = new SegmentedBar;
        bars_[r]->setCaption(tr("%1 bar").arg(spoken));
        bars_[r]->setMinimumHeight(12);
        readings->addWidget(bars_[r], row++, 0, 1, 2);
    }
    readings->addWidget(new QLabel(tr("Stability:")), row, 0);
    stabilityLamp_ = new Lamp;
    stabilityLamp_->setCaption(tr("Stability"));
    stabilityLamp_->setMinimumSize(20, 20);
    readings->addWidget(stabilityLamp_, row++, 1, Qt::AlignLeft);
    auto* sensitivityCaption = new QLabel(tr("Sens&itivity:"));
    readings->addWidget(sensitivityCaption, row, 0);
    sensitivityLed_ = new LedDisplay;
    sensitivityLed_->setCaption(tr("Sensitivity"));
    sensitivityLed_->setMinimumSize(80, 26);
    sensitivityLed_->setColour(QColor(255, 200, 0));
    readings->addWidget(sensitivityLed_, row++, 1);
    sensitivity_ = new QSlider(Qt::Horizontal);
    // Positions 1 to 50 stand for sensitivities 0.1 to 5.0, since SensitivityChange divides by 10.
    sensitivity_->setRange(1, 50);
    sensitivity_->setAccessibleName(tr("Sensitivity"));
    sensitivityCaption->setBuddy(sensitivity_);
    connect(sensitivity_, &QSlider::valueChanged, this, &TKadec::SensitivityChange);
    readings->addWidget(sensitivity_, row++, 0, 1, 2);
    readings->setRowStretch(row, 1);
    middle->addLayout(readings);
    root->addLayout(middle, 1);

    auto* patient = new QGroupBox(tr("Patient"));
    auto* patientLayout = new QGridLayout(patient);
    const Field left[]{Field::PatientNo, Field::Name, Field::DateOfBirth, Field::Telephone, Field::Age};
    const Field right[]{Field::MeasurementDate, Field::MeasurementTime, Field::MeasurementAge};
    for (int i = 0; i < int(std::size(left)); ++i) {
        // The five fields fill three rows in two column pairs, i % 3 for the row and (i / 3) * 2
        // for the column. Telephone and Age land in columns 2 and 3 of rows 0 and 1, leaving row 2
        // there for the gender button.
        patientLayout->addWidget(new QLabel(caption(left[i])), i % 3, (i / 3) * 2);
        patientLayout->addWidget(addField(left[i]), i % 3, (i / 3) * 2 + 1);
    }
    gender_ = new QPushButton;
    connect(gender_, &QPushButton::clicked, this, &TKadec::GenderClick);
    patientLayout->addWidget(gender_, 2, 2, 1, 2);
    for (int i = 0; i < int(std::size(right)); ++i) {
        patientLayout->addWidget(new QLabel(caption(right[i])), i, 4);
        patientLayout->addWidget(addField(right[i]), i, 5);
    }
    patientLayout->setColumnStretch(1, 1);
    patientLayout->setColumnStretch(5, 1);
    root->addWidget(patient);

    statusBar_ = new QStatusBar;
    statusBar_->setSizeGripEnabled(false);
    statusBar_->setMinimumHeight(statusBar_->sizeHint().height());  // its line stays readable at the smallest size
    calibrationWarning_ = new QLabel;
    calibrationWarning_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    calibrationWarning_->setWordWrap(true);
    calibrationWarning_->hide();
    statusBar_->addPermanentWidget(calibrationWarning_, 1);
    root->addWidget(statusBar_);
    resize(1000, 680);

    // Tab follows the window from the top left: tool bar, menus, table, then the controls
    // under it from left to right, the patient's last.
    QList<QWidget*> chain;
    for (QAction* action : tools_) chain << toolButtonOf(tools, action);
    for (QToolButton* button : menus_) chain << button;
    chain << table_ << tableMode_ << manualStart_ << sensitivity_ << gender_;
    // Each widget in the chain is linked to the one before it, so Tab follows the order the chain
    // was built in.
    for (int i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TKadec::buildMenus()
{
    // Builds one popup menu from text and callback pairs and attaches it to the given menu button.
    auto addMenu = [this](Menu button, const std::vector<std::pair<QString, std::function<void()>>>& entries) {
        auto* entriesMenu = new QMenu(this);
        for (const auto& [text, action] : entries) connect(entriesMenu->addAction(text), &QAction::triggered, this, action);
        menu(button)->setMenu(entriesMenu);
    };
    addMenu(Menu::Sound, {{tr("Standard"), [this] { SoundMenuClick(MeasureSound::Standard); }},
                         {tr("Single"), [this] { SoundMenuClick(MeasureSound::Single); }},
                         {tr("Mute"), [this] { SoundMenuClick(MeasureSound::Mute); }}});
    addMenu(Menu::Potential, {{tr("NRM Potential"), [this] { PotentialMenuClick(false); }},
                             {tr("Hi Potential"), [this] { PotentialMenuClick(true); }}});
    addMenu(Menu::Picture, {{tr("Picture"), [this] { PictureMenuClick(1); }},
                           {tr("Outline"), [this] { PictureMenuClick(2); }},
                           {tr("Combined"), [this] { PictureMenuClick(3); }}});
    addMenu(Menu::Method, {{tr("Auto"), [this] { MethodMenuClick(true); }}, {tr("Manual"), [this] { MethodMenuClick(false); }}});
    addMenu(Menu::Channel, {{tr("CPDM"), [this] { ChannelMenuClick(0); }},
                           {tr("Channel 1"), [this] { ChannelMenuClick(1); }},
                           {tr("Channel 2"), [this] { ChannelMenuClick(2); }}});
}

// Registers the factory that windows_ uses to open the window for this function.
void TKadec::setFunctionWindow(MeasureFunction function, WindowFactory factory) { windows_.add(function, std::move(factory)); }

QString TKadec::fieldText(Field f) const { return field(f)->text(); }

QString TKadec::statusText() const { return statusBar_->currentMessage(); }

void TKadec::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow runs on every showing as well as in the constructor, so the window catches up with
    // any state changed while it was hidden.
    FormShow();
}

void TKadec::FormShow()
{
    for (int c = 1; c <= kMeridianCount; ++c)
        table_->item(0, c)->setText(meridianInfo(state_.tables.meridianOrder(c)).abbreviation);
    const double sensitivity = run_.sensitivity();
    {
        // The blocker keeps setValue from calling SensitivityChange and writing the rounded value
        // back into the run. A sensitivity of 1.26 sets the slider to 13 and would otherwise
        // become 1.3. The clamp keeps values such as 0.04 at position 1.
        const QSignalBlocker block(sensitivity_);
        sensitivity_->setValue(std::clamp(static_cast<int>(std::lround(sensitivity * 10)), 1, 50));
    }
    sensitivityLed_->setText(oneDecimal(sensitivity));
    // The warning appears only while a failed calibration is on record, and is emptied and hidden
    // otherwise.
    const bool calibrationFailed = state_.lastCalibrationFailed.isValid();
    calibrationWarning_->setText(calibrationFailed ? lastCalibrationFailedText(state_.lastCalibrationFailed) : QString());
    calibrationWarning_->setVisible(calibrationFailed);
    refreshMenus();
    refreshPatient();
    // During a run the table, buttons and displays belong to the run's handlers; only the menus,
    // patient, sensitivity and warning are refreshed.
    if (run_.isRunning()) return;
    // Idle, the table always opens in the value view.
    qualityView_ = false;
    refreshTable();
    setIdleButtons();
    resetDisplays();
}

void TKadec::refreshMenus()
{
    // Each menu button is read out as its title and its choice ("Sound Effect: Mute").
    const auto speak = [this] {
        for (std::size_t m = 0; m < menus_.size(); ++m)
            menus_[m]->setAccessibleName(plainCaption(tr(kMenuTitles[m])) + QStringLiteral(": ") +
                                         menus_[m]->text());
    };
    menu(Menu::Sound)->setText(soundName(run_.sound()));
    menu(Menu::Potential)->setText(state_.highPotential ? tr("Hi Potential") : tr("NRM Potential"));
    menu(Menu::Potential)->setStyleSheet(state_.highPotential ? QStringLiteral("color: #c00000; font-weight: bold;")
                                                                     : QString());
    menu(Menu::Picture)->setText(pictureStyleName(state_.settings.intValue(SettingLine::PictureStyle)));
    menu(Menu::Method)->setText(run_.isAutomatic() ? tr("Auto") : tr("Manual"));
    menu(Menu::Channel)->setText(channelName(run_.channel()));
    // The accessible names are rebuilt after every text above has been set, so each one names the
    // current choice.
    speak();
}

void TKadec::refreshPatient()
{
    const CurrentPatient& patient = state_.patient;
    field(Field::PatientNo)->setText(patient.number);
    field(Field::Name)->setText(patient.name);
    field(Field::Telephone)->setText(patient.telephone);
    // A birth date of 0 or less counts as unknown and leaves the date of birth and age blank.
    const bool known = patient.birthDate > 0;
    field(Field::DateOfBirth)->setText(known ? shortDate(patient.birthDate) : QString());
    field(Field::Age)->setText(
        known ? formatFixed(ageInYears(patient.birthDate, toDayCount(QDateTime::currentDateTime())), 3, 1) : QString());
    gender_->setText(patient.isMale ? tr("Mal&e") : tr("Femal&e"));
    gender_->setAccessibleName(tr("Gender: %1").arg(plainCaption(gender_->text())));
}

void TKadec::refreshTable()
{
    tableMode_->setText(qualityView_ ? tr("Data Q&uality Score") : tr("Meridian Energy Val&ues"));
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= kMeridianCount; ++c) {
            // The cell's column and row give a position through tablePosition, and the position
            // gives the point number me, which is 1-based in the value and quality arrays.
            const int me = state_.tables.positionPoint(MeridianTables::tablePosition(c, r));
            const double value = measurement_.values[me - 1];
            const double quality = measurement_.quality[me - 1];
            QTableWidgetItem* cell = table_->item(r, c);
            if (!qualityView_) {
                // A value of exactly 0 counts as not measured and leaves the cell blank.
                cell->setText(value != 0 ? formatFixed(value, 3, 0) : QString());
                cell->setForeground(Qt::black);
            } else {
                // Quality is shown only for points with a positive value; a quality of 0 or less
                // is shown as a formatted 0.
                cell->setText(value > 0 ? (quality > 0 ? formatFixed(quality, 3, 1) : formatFixed(0, 0, 1)) : QString());
                // The text colour comes from qualityCellColour for each point's quality.
                cell->setForeground(qualityCellColour(quality));
            }
            // Read out by its point and side, then what it shows.
            const QString shown = cell->text().trimmed();
            QString spoken = pointLabel(me);
            if (shown.isEmpty()) spoken += tr(": not measured");
            else spoken += qualityView_ ? tr(": quality %1").arg(shown) : tr(": %1 uA").arg(shown);
            cell->setData(Qt::AccessibleTextRole, spoken);
        }
    // The Avg field follows the view: the quality average in the quality view, otherwise the value
    // average. When there is no average it is blank.
    const std::optional<double> average = qualityView_ ? measurement_.qualityAverage() : measurement_.valueAverage();
    field(Field::Avg)->setText(average ? formatFixed(*average, 3, 1) : QString());
    refreshMeasurementTime();
}

void TKadec::refreshMeasurementTime()
{
    const double at = state_.measurementDateTime;
    // Date, time and age at measurement appear only when the measurement has data and a recorded
    // time above 0.
    const bool shown = measurement_.hasData && at > 0;
    field(Field::MeasurementDate)->setText(shown ? shortDate(at) : QString());
    field(Field::MeasurementTime)->setText(
        shown ? longTime(at) : QString());
    const double birth = state_.patient.birthDate;
    field(Field::MeasurementAge)->setText(shown && birth > 0 ? formatFixed(ageInYears(birth, at), 3, 1)
                                                                            : QString());
}

void TKadec::setIdleButtons()
{
    // Analyze and Compare need every point measured. Save and Clear need at least one value, or
    // data marked as present.
    const bool all = measurement_.allValues();
    const bool any = measurement_.anyValue() || measurement_.hasData;
    toolAction(Tool::Analyze)->setEnabled(all);
    toolAction(Tool::Compare)->setEnabled(all);
    toolAction(Tool::Save)->setEnabled(any);
    toolAction(Tool::Clear)->setEnabled(any);
    toolAction(Tool::Recall)->setEnabled(true);
    toolAction(Tool::Manual)->setEnabled(true);
    toolAction(Tool::Start)->setEnabled(true);
    toolAction(Tool::Quit)->setEnabled(true);
    toolAction(Tool::Stop)->setEnabled(false);
    manualStart_->setEnabled(false);
    menu(Menu::Potential)->setEnabled(true);
    tableMode_->setEnabled(true);
}

void TKadec::setRunButtons()
{
    // During a run Stop is the only enabled tool. Potential is the only menu disabled here; the
    // other menus stay usable.
    for (Tool tool : {Tool::Analyze, Tool::Compare, Tool::Manual, Tool::Save, Tool::Clear, Tool::Quit, Tool::Start, Tool::Recall})
        toolAction(tool)->setEnabled(false);
    toolAction(Tool::Stop)->setEnabled(true);
    menu(Menu::Potential)->setEnabled(false);
}

void TKadec::resetDisplays()
{
    for (Reading reading : {Reading::Value, Reading::Compensated, Reading::Quality}) led(reading)->setText(formatFixed(0, 0, 1));
    led(Reading::Quality)->setColour(stabilityDisplayColour(Stability::Green));
    led(Reading::Progress)->setText(tr("off"));
    for (SegmentedBar* bar : bars_) bar->setPercent(0);
    stabilityLamp_->setBlinking(false);
    stabilityLamp_->setColour(QColor());
    field(Field::SamplingRate)->setText(QString());
    field(Field::NextPoint)->setText(QString());
    // The graph is cleared with its time labels when a run is under way.
    graph_->clear(run_.isRunning());
}

void TKadec::showGuide(int position)
{
    const int me = state_.tables.positionPoint(position);
    const MeridianInfo& info = meridianInfo(state_.tables.positionMeridian(position));
    field(Field::Location)->setText(locationText(state_.tables, position));
    field(Field::MeridianName)->setText(meridianName(state_.tables.positionMeridian(position)));
    field(Field::PointName)->setText(info.sourcePoint);
    pictureUpper_->setText(meridianWithAbbreviationDisplay(state_.tables.positionMeridian(position)));
    pictureLower_->setText(info.sourcePoint);
    loadPicture(me);
    // Searches both value rows for the cell whose position matches, and makes it the table's
    // current cell.
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= kMeridianCount; ++c)
            if (MeridianTables::tablePosition(c, r) == position) table_->setCurrentCell(r, c);
}

void TKadec::loadPicture(int me)
{
    const QPixmap pixmap(state_.folder.dataFilePath(pointPictureName(me, state_.settings.intValue(SettingLine::PictureStyle))));
    // When the picture file is missing or unreadable the frame is emptied, so the previous point's
    // picture is not left showing.
    if (pixmap.isNull()) picture_->setPixmap(QPixmap());
    else picture_->setPixmap(pixmap.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TKadec::clearGuide()
{
    for (Field f : {Field::Location, Field::MeridianName, Field::PointName}) field(f)->setText(QString());
    pictureUpper_->clear();
    pictureLower_->clear();
    picture_->setPixmap(QPixmap());  // the empty frame stays
}

bool TKadec::refuseOffline()
{
    // Returns true, after telling the user, only when the device link is offline; callers then
    // stop.
    if (link_.isOnline()) return false;
    showMessage(MessageKind::ImportantNotice, MeasuringRun::offlineText());
    return true;
}

void TKadec::ToolStartClick()
{
    // A second start during a run is ignored.
    if (run_.isRunning()) return;
    run_.start();
}

void TKadec::ToolStopClick()
{
    // The stop is only requested; the run ends through runFinished, which onRunFinished handles.
    run_.requestStop();
    // A point being sampled is finished first; say so at once.
    toolAction(Tool::Stop)->setEnabled(false);
    statusBar_->showMessage(tr("The measurement stops after the current point."));
}

void TKadec::ManualStartClick() { run_.requestManualStart(); }

void TKadec::onRunStarted()
{
    tableMode_->setEnabled(false);
    // The table-mode button is disabled during the run, so the table is switched to the value view
    // first.
    qualityView_ = false;
    refreshTable();
    table_->setEnabled(true);
    // Focus goes to the table so the arrow keys and Return can pick positions straight away.
    table_->setFocus();
    setRunButtons();
    resetDisplays();
}

void TKadec::onRunFinished()
{
    // Stopping the timer keeps a delayed presentation from filling the displays after the reset
    // below.
    frameTimer_->stop();
    clearGuide();
    statusBar_->clearMessage();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    // (-1, -1) leaves the table with no current cell, removing the last position's highlight.
    table_->setCurrentCell(-1, -1);
    setIdleButtons();
    resetDisplays();
    refreshTable();
}

void TKadec::onPointOpened(int)
{
    const std::optional<double> average = measurement_.valueAverage();
    // The average is refreshed at each new point, but only while the value view is shown.
    if (!qualityView_) field(Field::Avg)->setText(average ? formatFixed(*average, 3, 1) : QString());
    for (SegmentedBar* bar : bars_) bar->setPercent(0);
    field(Field::SamplingRate)->setText(QStringLiteral("0"));
    field(Field::NextPoint)->setText(QString());
    led(Reading::Progress)->setText(QStringLiteral("2.5"));
    stabilityLamp_->setColour(QColor(0, 255, 0));
    // A blinking green lamp marks an opened point before sampling starts; onSamplingStarted turns
    // it steady red.
    stabilityLamp_->setBlinking(true, 200);
}

void TKadec::onSamplingStarted()
{
    // Each point's sampling starts on an empty graph with the time labels shown.
    graph_->clear(true);
    led(Reading::Quality)->setText(formatFixed(0, 0, 1));
    led(Reading::Quality)->setColour(stabilityDisplayColour(Stability::Green));
    bar(Reading::Quality)->setPercent(0);
    stabilityLamp_->setBlinking(false);
    stabilityLamp_->setColour(QColor(255, 0, 0));
}

void TKadec::onSampled(const SampleView& sample)
{
    latest_ = sample;
    hasSample_ = true;
    graph_->addSample(sample);
    schedulePresent();
}

void TKadec::schedulePresent()
{
    // Presents at once when nothing has been presented yet or at least kFrameMs has passed.
    // Otherwise one timer is set for the rest of the interval. For example, 10 ms after the last
    // presentation it is set for 6 ms, and readings arriving in between only replace latest_ and
    // extend the graph, so the timer shows the newest.
    if (!frameClock_.isValid() || frameClock_.elapsed() >= kFrameMs) {
        presentSample();
    } else if (!frameTimer_->isActive()) {
        frameTimer_->start(int(kFrameMs - frameClock_.elapsed()));
    }
}

void TKadec::presentSample()
{
    // The clock restarts even when there is nothing to show, so pacing always counts from the last
    // call.
    frameClock_.start();
    if (!hasSample_) return;
    const SampleView& s = latest_;
    led(Reading::Progress)->setText(formatFixed(s.remainingMs / 1000.0, 5, 1));
    led(Reading::Value)->setText(formatFixed(s.microamps, 5, 1));
    led(Reading::Compensated)->setText(formatFixed(s.compensated, 5, 1));
    bar(Reading::Progress)->setPercent(s.timePercent);
    // The value and compensated bars show the reading as a percent of 200 uA.
    bar(Reading::Value)->setPercent(percentOf200(s.microamps));
    bar(Reading::Compensated)->setPercent(percentOf200(s.compensated));
    led(Reading::Quality)->setText(formatFixed(s.qualityShown, 5, 1));
    led(Reading::Quality)->setColour(stabilityDisplayColour(s.stability));
    bar(Reading::Quality)->setColour(stabilityBarColour(s.stability));
    // The quality bar takes the shown quality, truncated, as its percent.
    bar(Reading::Quality)->setPercent(static_cast<int>(s.qualityShown));
    field(Field::SamplingRate)->setText(QString::number(s.samplingCount));
    // The graph draws every reading added since its last flush, not only the newest.
    graph_->flush();
}

void TKadec::onContactLost()
{
    // Cancels any pending presentation and drops the stored reading, then empties the graph and
    // quality display for a fresh sampling.
    frameTimer_->stop();
    hasSample_ = false;
    graph_->clear(true);
    led(Reading::Quality)->setText(formatFixed(0, 0, 1));
    led(Reading::Quality)->setColour(stabilityDisplayColour(Stability::Green));
    bar(Reading::Quality)->setPercent(0);
}

void TKadec::onPointCompleted(int, int me, Stability stability)
{
    frameTimer_->stop();
    // The last pending reading is presented at once. The stored value and compensated value for
    // point me then replace what it put on the displays.
    presentSample();
    hasSample_ = false;
    const double value = measurement_.values[me - 1];
    led(Reading::Value)->setText(formatFixed(value, 5, 1));
    led(Reading::Compensated)->setText(formatFixed(measurement_.compensated[me - 1], 5, 1));
    bar(Reading::Value)->setPercent(percentOf200(value));
    bar(Reading::Compensated)->setPercent(percentOf200(measurement_.compensated[me - 1]));
    bar(Reading::Progress)->setPercent(100);
    led(Reading::Progress)->setText(formatFixed(0, 0, 1));
    led(Reading::Quality)->setColour(stabilityDisplayColour(stability));
    stabilityLamp_->setColour(QColor(0, 100, 0));
    refreshTable();
}

void TKadec::onCountdown(int remainingMs)
{
    const QString text = tr("%1 Sec").arg(oneDecimal(remainingMs / 1000.0));
    QLabel* nextPoint = field(Field::NextPoint);
    // Text is set only when it changes, so a countdown that ticks faster than its one decimal
    // shows causes no extra updates.
    if (nextPoint->text() != text) nextPoint->setText(text);
}

void TKadec::onPauseFinished()
{
    field(Field::NextPoint)->setText(tr("%1 Sec").arg(oneDecimal(0)));
    led(Reading::Value)->setText(formatFixed(0, 0, 1));
    led(Reading::Compensated)->setText(formatFixed(0, 0, 1));
    led(Reading::Progress)->setText(QStringLiteral("2.5"));
}

void TKadec::AdvStringGrid1ClickCell(int row, int column)
{
    // Clicks on the heading row or column, or outside the value cells, are ignored.
    if (row < 1 || row > 2 || column < 1 || column > kMeridianCount) return;
    run_.selectPosition(MeridianTables::tablePosition(column, row));
}

void TKadec::SensitivityChange(int position)
{
    // The run gets the slider position divided by 10; position 25, for example, sets 2.5.
    run_.setSensitivity(position / 10.0);
    sensitivityLed_->setText(oneDecimal(position / 10.0));
}

void TKadec::TableModeClick()
{
    qualityView_ = !qualityView_;
    // Only the table is redrawn; the view applies until FormShow or a run switches it back.
    refreshTable();
}

void TKadec::GenderClick()
{
    // Changes the current patient's gender in the shared state directly, without saving it.
    state_.patient.isMale = !state_.patient.isMale;
    refreshPatient();
}

void TKadec::SoundMenuClick(int sound)
{
    run_.setSound(sound);
    refreshMenus();
}

void TKadec::PotentialMenuClick(bool high)
{
    // The potential cannot change during a run; setRunButtons also disables its menu.
    if (run_.isRunning()) return;
    run_.setHighPotential(high);
    refreshMenus();
}

void TKadec::PictureMenuClick(int style)
{
    state_.settings.setInt(SettingLine::PictureStyle, style);
    // The picture of the point being measured is reloaded in the new style at once; otherwise the
    // style takes effect at the next point shown.
    if (run_.isRunning() && run_.currentPoint() > 0) loadPicture(run_.currentPoint());
    refreshMenus();
}

void TKadec::MethodMenuClick(bool automatic)
{
    run_.setAutomatic(automatic);
    refreshMenus();
}

void TKadec::ChannelMenuClick(int channel)
{
    run_.setChannel(channel);
    refreshMenus();
}

void TKadec::openWindow(MeasureFunction function, bool needsOnline)
{
    if (needsOnline && refuseOffline()) return;
    // This window stays open behind the other one and takes up what it changed afterwards.
    if (windows_.open(function, this)) FormShow();
}

void TKadec::ToolAnalyzeClick()
{
    if (refuseOffline()) return;
    openWindow(MeasureFunction::Analyze, true);
    // Once the analysed-points counter stands at 12 or more after the Analyze window,
    // measurementCounter(true) is sent over the link and the counter starts again at 0.
    if (state_.analysedPointsCounter >= 12) {
        link_.measurementCounter(true);
        state_.analysedPointsCounter = 0;
    }
}

void TKadec::ToolSaveClick()
{
    // Switches to the value view before the Save window opens.
    qualityView_ = false;
    refreshTable();
    openWindow(MeasureFunction::Save, false);
}

void TKadec::ToolRecallClick()
{
    openWindow(MeasureFunction::Recall, true);
    // Whatever open returned, the menus, patient and table are redrawn, with the table in the
    // value view.
    qualityView_ = false;
    refreshMenus();
    refreshPatient();
    refreshTable();
}

void TKadec::ToolManualClick()
{
    openWindow(MeasureFunction::Manual, true);
    refreshMenus();
    // The menus and table are redrawn after the Manual window regardless of what open returned.
    refreshTable();
}

void TKadec::ToolCompareClick() { openWindow(MeasureFunction::Compare, true); }

void TKadec::ToolClearClick()
{
    // The default answer is No, so Return alone does not clear the table.
    if (!showMessage(MessageKind::InformationQuestion,
                     tr("Are you sure you want to clear the table values?\n"
                        "This action will not affect saved measurements."),
                     DefaultAnswer::No))
        return;
    clearCurrentMeasurement();
}

void TKadec::clearCurrentMeasurement()
{
    // Resets the measurement key to 0, every chart choice to 1 and the current patient, then
    // empties the measurement. The buttons that need values are disabled without waiting for
    // setIdleButtons.
    state_.currentMeasurementKey = 0;
    state_.chartChoices.fill(1);
    state_.clearCurrentPatient();  // also the memo, the measurement time and the analysed points
    measurement_.clear();
    refreshTable();
    refreshPatient();
    for (Tool tool : {Tool::Analyze, Tool::Compare, Tool::Save, Tool::Clear}) toolAction(tool)->setEnabled(false);
}

void TKadec::ToolQuitClick() { close(); }

bool TKadec::closingSteps()
{
    // The close is refused while a run goes on, leaving the window open and the run going.
    if (run_.isRunning()) {
        // As Quit, which a run disables: the window stays and the run goes on.
        showMessage(MessageKind::CautionNotice, runningCloseMessage());
        return false;
    }
    const QString error = state_.saveSettings();
    // A failure to save the settings is reported, but the window still closes.
    if (!error.isEmpty()) showMessage(MessageKind::ImportantNotice, error);
    return true;
}

QString TKadec::runningCloseMessage()
{
    return tr("A measurement is running. Press Stop to end it, then close the window.");
}

TKadec* createMeasurementWindow(ProgramState& state, CurrentMeasurement& measurement, DeviceLink& link, Clock& clock,
                                QWidget* parent)
{
    // Returns a new window with no parent when none is given; ownership follows the usual Qt
    // parent rules.
    return new TKadec(state, measurement, link, clock, parent);
}

}  // namespace tork
