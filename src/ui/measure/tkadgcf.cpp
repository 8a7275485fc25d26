/*
 * Builds the calibration window and connects it to its CalibrationRun. The constructor lays out
 * the tool bar, a column per potential (LED, bar and meter), the lamp box with its countdown, the
 * instrument box and two graphs, then routes the run's signals to them. Signals that come with
 * every reading only store values in readings_ and request a frame from the FramePacer;
 * presentReadings later copies the stored values onto the widgets, while run end, phase change,
 * mode change and FormShow call flush. Tool actions, menu buttons and fields sit in maps keyed by
 * untranslated captions, which setIdleButtons and the test accessors look up. A close is refused
 * while the run is running; otherwise the run saves its settings.
 */
#include "ui/measure/tkadgcf.h"

#include "core/app/messages.h"
#include "core/measure/measuringrun.h"
#include "ui/measure/calibrationgraph.h"
#include "ui/widgets/dialmeter.h"
#include "ui/widgets/framepacer.h"
#include "ui/widgets/lamp.h"
#include "ui/widgets/leddisplay.h"
#include "ui/widgets/segmentedbar.h"
#include "ui/widgets/toolbar.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tork {
namespace {

// Menus, fields and buttons are known by their English captions and shown in the program's
// language.
const QString kModeMenu = QStringLiteral("Calibration Mode ");
// These constants are the keys of menuButtons_ and the values checkedMenuEntry compares against,
// so kModeMenu's trailing space belongs to its key.
const QString kSoundMenu = QStringLiteral("Sound Effect");
// The leading spaces are part of the entry text: refreshMenus checks an entry by comparing its
// text with tr() of the same constant, so both sides must come from this one string.
const char* const kCpdmEntry = QT_TRANSLATE_NOOP("tork::TKaDgcF", "  CPDM");
const char* const kElectrodeEntry = QT_TRANSLATE_NOOP("tork::TKaDgcF", "  Channel   Electrode");
// Each untranslated caption is the key in fields_ and the object name of the value label beside
// it; only the caption label shows the translation.
const char* const kDateField = QT_TRANSLATE_NOOP("tork::TKaDgcF", "Previous Cal. Date:");
const char* const kNormalCountField = QT_TRANSLATE_NOOP("tork::TKaDgcF", "SDV-L:");
const char* const kHighCountField = QT_TRANSLATE_NOOP("tork::TKaDgcF", "SDV-H:");
// The register panel's rows, and the index of each in register order ($0D CRG-H first).
const std::pair<QString, int> kRegisterRows[] = {
    {QStringLiteral("CRG-L:"), 1}, {QStringLiteral("CRG-H:"), 0}, {QStringLiteral("MRG-L:"), 3}, {QStringLiteral("MRG-H:"), 2}};
// The full scale given to both DialMeters.
constexpr int kMeterMaximum = 2800;
// The blink interval handed to Lamp::setBlinking whenever a lamp blinks.
constexpr int kBlinkMs = 300;

// The control a map keeps under KEY, or none.
template <typename Map>
typename Map::mapped_type found(const Map& map, const QString& key)
{
    // Unlike operator[], find leaves the map as it is; a missing key gives a value-initialised
    // result, which is nullptr for the pointer maps and a pair of nullptrs for registerFields_.
    const auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

// Off, and any value the switch does not list, falls through to a default-constructed QColor.
QColor indicatorColour(Indicator colour)
{
    switch (colour) {
    case Indicator::Green: return QColor(0, 255, 0);
    case Indicator::Red: return QColor(255, 0, 0);
    case Indicator::Yellow: return QColor(255, 255, 0);
    case Indicator::Off: break;
    }
    return QColor();
}

}  // namespace

// The pacer is built with presentReadings as its callback and this window as parent; buildLayout
// must run before the connects, because the date-field and status-bar connects use those widgets
// as receivers.
TKaDgcF::TKaDgcF(ProgramState& state, DeviceLink& link, Clock& clock, QWidget* parent)
    : ClosingDialog(parent), run_(state, link, clock), pacer_(new FramePacer([this] { presentReadings(); }, this))
{
    setWindowTitle(tr("Digital Calibration System"));
    buildLayout();
    buildMenus();

    connect(&run_, &CalibrationRun::runStarted, this, [this] { setIdleButtons(false); });
    connect(&run_, &CalibrationRun::runFinished, this, [this] {
        // The pacer is flushed before the buttons return to idle, so the last readings do not have
        // to wait for a frame.
        pacer_->flush();
        setIdleButtons(true);
    });
    connect(&run_, &CalibrationRun::phaseChanged, pacer_, &FramePacer::flush);
    // An empty text clears the status bar instead of showing an empty message.
    connect(&run_, &CalibrationRun::statusChanged, statusBar_, [this](const QString& text) {
        if (text.isEmpty()) statusBar_->clearMessage();
        else statusBar_->showMessage(text);
    });
    connect(&run_, &CalibrationRun::lampChanged, this, &TKaDgcF::showLamp);
    connect(&run_, &CalibrationRun::graphsCleared, this, [this] {
        for (CalibrationGraph* g : graphs_) g->clear();
    });
    connect(&run_, &CalibrationRun::tracesStarted, this, [this] {
        for (CalibrationGraph* g : graphs_) g->startTrace();
    });
    // fields_ is read with operator[], so this relies on buildInformation having created the date
    // label under this key.
    connect(&run_, &CalibrationRun::calibrationDateShown, fields_[QString::fromLatin1(kDateField)], &QLabel::setText);
    connect(&run_, &CalibrationRun::previousBytesShown, this,
            [this](const std::optional<CalibrationBytes>& bytes) { showBytes(bytes, false); });
    connect(&run_, &CalibrationRun::currentBytesShown, this,
            [this](const std::optional<CalibrationBytes>& bytes) { showBytes(bytes, true); });

    // Readings arrive every few milliseconds: they are kept and shown frame by frame.
    connect(&run_, &CalibrationRun::ledChanged, this, [this](bool high, const QString& text, Indicator colour) {
        // Index 1 is the high potential and 0 the normal one, the same pairing as leds_, bars_,
        // meters_ and graphs_.
        readings_.ledTexts[high ? 1 : 0] = text;
        readings_.ledColours[high ? 1 : 0] = colour;
        pacer_->request();
    });
    connect(&run_, &CalibrationRun::barChanged, this, [this](bool high, int percent) {
        readings_.bars[high ? 1 : 0] = percent;
        pacer_->request();
    });
    connect(&run_, &CalibrationRun::metersChanged, this, [this](int value) {
        // One value feeds both meters; presentReadings gives it to each.
        readings_.meters = value;
        pacer_->request();
    });
    connect(&run_, &CalibrationRun::fullScaleTextChanged, this, [this](bool high, const QString& text) {
        readings_.counts[high ? 1 : 0] = text;
        pacer_->request();
    });
    connect(&run_, &CalibrationRun::countdownChanged, this, [this](const QString& text) {
        readings_.countdown = text;
        pacer_->request();
    });
    connect(&run_, &CalibrationRun::traced, this, [this](bool high, int elapsedMs, double deviation) {
        // The point goes into the graph at once; presentReadings then calls the graph's flush on
        // the next frame.
        graph(high)->addPoint(elapsedMs, deviation);
        pacer_->request();
    });
    FormShow();
}

TKaDgcF::~TKaDgcF() = default;

// Top to bottom: tool bar, the row with the normal column, lamp box, high column and instrument
// box, then the two graphs, then the status bar.
void TKaDgcF::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 0);

    QToolBar* tools = makeToolBar(this);
    // Each button is known by its caption; it shows the caption with its Alt letter.
    const auto addTool = [this, tools](const char* caption, QStyle::StandardPixmap icon, void (TKaDgcF::*handler)()) {
        QAction* action = addToolButton(tools, tr(caption), icon);
        connect(action, &QAction::triggered, this, handler);
        // The button shows the translated caption, but the map key is plainCaption() of the
        // English one; setIdleButtons looks the buttons up as "Start", "Stop" and "Exit".
        actions_[plainCaption(QString::fromLatin1(caption))] = action;
    };
    addTool(QT_TR_NOOP("&Start"), QStyle::SP_MediaPlay, &TKaDgcF::ToolStartClick);
    addTool(QT_TR_NOOP("S&top"), QStyle::SP_MediaStop, &TKaDgcF::ToolStopClick);
    // The menu buttons get their menus later in buildMenus, which finds them under these same
    // keys.
    menuButtons_[kModeMenu] = addToolMenuButton(tools, tr("Calibration &Mode "), QStyle::SP_BrowserReload);
    menuButtons_[kSoundMenu] = addToolMenuButton(tools, tr("Sound &Effect"), QStyle::SP_MediaVolume);
    addTool(QT_TR_NOOP("E&xit"), QStyle::SP_DialogCloseButton, &TKaDgcF::ToolExitClick);
    root->addWidget(tools);

    auto* top = new QHBoxLayout;
    top->addWidget(buildPotentialColumn(false));

    auto* lampBox = new QGroupBox(tr("Calibration"));
    auto* lampLayout = new QGridLayout(lampBox);
    // lamp(number) reads lamps_[number - 1]: lamp 1 is the normal phase lamp, lamp 2 the high
    // phase lamp, and lamps 3 to 6 are hold lamps 1 to 4 (i = 2 gives "Hold lamp 1").
    for (int i = 0; i < 6; ++i) {
        lamps_[i] = new Lamp;
        lamps_[i]->setCaption(i == 0 ? tr("Normal phase lamp")
                              : i == 1 ? tr("High phase lamp")
                                       : tr("Hold lamp %1").arg(i - 1));
    }
    lampLayout->addWidget(new QLabel(tr("Normal")), 0, 0);
    lampLayout->addWidget(lamps_[0], 0, 1, 1, 2, Qt::AlignLeft);
    lampLayout->addWidget(new QLabel(tr("High")), 1, 0);
    lampLayout->addWidget(lamps_[1], 1, 1, 1, 2, Qt::AlignLeft);
    lampLayout->addWidget(new QLabel(tr("Hold")), 2, 0);
    auto* holdLamps = new QHBoxLayout;
    for (int i = 2; i < 6; ++i) holdLamps->addWidget(lamps_[i]);
    lampLayout->addLayout(holdLamps, 2, 1, 1, 2);
    countdown_ = new QLabel;
    countdown_->setObjectName(QStringLiteral("countdown"));
    countdown_->setAlignment(Qt::AlignCenter);
    countdown_->setMinimumWidth(90);
    // The countdown text is drawn bold and 4 points above the label's default size.
    QFont large = countdown_->font();
    large.setPointSize(large.pointSize() + 4);
    large.setBold(true);
    countdown_->setFont(large);
    lampLayout->addWidget(countdown_, 3, 0, 1, 3);
    // The empty stretch row below the countdown keeps the lamp rows packed at the top of the box.
    lampLayout->setRowStretch(4, 1);
    top->addWidget(lampBox);

    top->addWidget(buildPotentialColumn(true));
    top->addWidget(buildInformation(), 1);
    root->addLayout(top);

    auto* graphs = new QHBoxLayout;
    // graphs_[0] is the normal graph and graphs_[1] the high one, each captioned with its box
    // title.
    for (bool high : {false, true}) {
        auto* box = new QGroupBox(high ? tr("Hi calibration index") : tr("Normal calibration index"));
        auto* layout = new QVBoxLayout(box);
        graphs_[high ? 1 : 0] = new CalibrationGraph;
        graphs_[high ? 1 : 0]->setCaption(box->title());
        layout->addWidget(graphs_[high ? 1 : 0]);
        graphs->addWidget(box);
    }
    root->addLayout(graphs, 1);

    statusBar_ = new QStatusBar;
    statusBar_->setSizeGripEnabled(false);
    root->addWidget(statusBar_);
    resize(1000, 620);
}

QWidget* TKaDgcF::buildPotentialColumn(bool high)
{
    // Fills slot i of leds_, bars_ and meters_; every caption is derived from the box title, so
    // each widget names its potential.
    const int i = high ? 1 : 0;
    auto* box = new QGroupBox(high ? tr("High Potential") : tr("Normal Potential"));
    auto* layout = new QVBoxLayout(box);
    leds_[i] = new LedDisplay;
    leds_[i]->setCaption(box->title());
    leds_[i]->setMinimumWidth(150);
    leds_[i]->setFixedHeight(40);
    layout->addWidget(leds_[i]);
    bars_[i] = new SegmentedBar;
    bars_[i]->setCaption(box->title() + tr(" bar"));
    bars_[i]->setFixedHeight(16);
    layout->addWidget(bars_[i]);
    meters_[i] = new DialMeter(kMeterMaximum);
    meters_[i]->setCaption(box->title() + tr(" meter"));
    layout->addWidget(meters_[i], 1);
    layout->addStretch();  // takes the room of the meters where they are hidden
    return box;
}

QWidget* TKaDgcF::buildInformation()
{
    auto* box = new QGroupBox(tr("Instrument"));
    auto* layout = new QVBoxLayout(box);
    auto* counts = new QGridLayout;
    int row = 0;
    // Creates, for each of the three captions, a row with the translated caption and an empty
    // value label that the run's signals or presentReadings fill.
    for (const QString caption : {QString::fromLatin1(kDateField), QString::fromLatin1(kNormalCountField), QString::fromLatin1(kHighCountField)}) {
        counts->addWidget(new QLabel(tr(caption.toLatin1().constData())), row, 0);
        auto* value = new QLabel;
        value->setObjectName(caption);
        value->setMinimumWidth(110);
        fields_[caption] = value;
        counts->addWidget(value, row++, 1);
    }
    counts->setColumnStretch(1, 1);
    layout->addLayout(counts);

    registerPanel_ = new QWidget;
    auto* panel = new QGridLayout(registerPanel_);
    panel->setContentsMargins(0, 6, 0, 0);
    panel->addWidget(new QLabel(tr("Previous")), 0, 1);
    panel->addWidget(new QLabel(tr("Current")), 0, 2);
    row = 1;
    // Row 0 holds the column headings, and register rows 1 to 4 follow kRegisterRows' order; each
    // row's pair is [Previous, Current], which the bool current of showBytes and registerText
    // selects.
    for (const auto& [caption, index] : kRegisterRows) {
        panel->addWidget(new QLabel(caption), row, 0);
        std::array<QLabel*, 2> values{new QLabel, new QLabel};
        for (int column = 0; column < 2; ++column) {
            values[column]->setFrameShape(QFrame::StyledPanel);
            values[column]->setAlignment(Qt::AlignCenter);
            values[column]->setMinimumWidth(56);
            panel->addWidget(values[column], row, column + 1);
        }
        registerFields_[caption] = values;
        ++row;
    }
    layout->addWidget(registerPanel_);
    layout->addStretch();
    return box;
}

void TKaDgcF::buildMenus()
{
    const auto addMenu = [this](const QString& caption, QActionGroup*& group,
                                const std::vector<std::pair<QString, std::function<void()>>>& entries) {
        // The group is exclusive, so at most one entry is checked; a triggered entry runs its
        // handler, and refreshMenus then sets the checks from the run's state.
        auto* menu = new QMenu(this);
        group = new QActionGroup(this);
        for (const auto& [text, action] : entries) {
            QAction* entry = menu->addAction(text);
            entry->setCheckable(true);
            group->addAction(entry);
            connect(entry, &QAction::triggered, this, action);
        }
        // The group reference stores the new group in modeChoices_ or soundChoices_; the button
        // must already exist from buildLayout.
        menuButtons_[caption]->setMenu(menu);
    };
    addMenu(kModeMenu, modeChoices_,
            {{tr(kCpdmEntry), [this] { ModeMenuClick(CalibrationMode::Cpdm); }},
             {tr(kElectrodeEntry), [this] { ModeMenuClick(CalibrationMode::ChannelElectrode); }}});
    addMenu(kSoundMenu, soundChoices_,
            {{tr("Standard"), [this] { SoundMenuClick(MeasureSound::Standard); }},
             {tr("Single"), [this] { SoundMenuClick(MeasureSound::Single); }},
             {tr("Mute"), [this] { SoundMenuClick(MeasureSound::Mute); }}});
}

QAction* TKaDgcF::toolAction(const QString& caption) const { return found(actions_, caption); }

QToolButton* TKaDgcF::menuButton(const QString& caption) const { return found(menuButtons_, caption); }

QString TKaDgcF::checkedMenuEntry(const QString& caption) const
{
    // Any caption other than kModeMenu reads the sound menu; the text returned is translated and
    // keeps its leading spaces.
    const QActionGroup* group = caption == kModeMenu ? modeChoices_ : soundChoices_;
    return group->checkedAction() ? group->checkedAction()->text() : QString();
}

QString TKaDgcF::fieldText(const QString& caption) const
{
    const QLabel* field = found(fields_, caption);
    return field ? field->text() : QString();
}

QString TKaDgcF::registerText(const QString& row, bool current) const
{
    // An unknown row finds two nullptrs, so the result is an empty string.
    const QLabel* field = found(registerFields_, row)[current ? 1 : 0];
    return field ? field->text() : QString();
}

QString TKaDgcF::countdownText() const { return countdown_->text(); }

QString TKaDgcF::statusText() const { return statusBar_->currentMessage(); }

void TKaDgcF::FormShow()
{
    // open() comes first because kind() is read next; in Register kind the register panel shows
    // and both meters hide, and their column's stretch takes up the space.
    run_.open();
    const bool inside = run_.kind() == CalibrationKind::Register;
    registerPanel_->setVisible(inside);
    for (DialMeter* m : meters_) m->setVisible(!inside);
    refreshMenus();
    setIdleButtons(true);
    pacer_->flush();
}

void TKaDgcF::refreshMenus()
{
    const QString mode = tr(run_.mode() == CalibrationMode::Cpdm ? kCpdmEntry : kElectrodeEntry);
    // An entry is checked only when its text equals the translation for the run's mode.
    for (QAction* entry : modeChoices_->actions()) entry->setChecked(entry->text() == mode);
    QString sound = tr("Mute");
    // Any sound other than Standard or Single is shown as Mute.
    if (run_.sound() == MeasureSound::Standard) sound = tr("Standard");
    else if (run_.sound() == MeasureSound::Single) sound = tr("Single");
    for (QAction* entry : soundChoices_->actions()) entry->setChecked(entry->text() == sound);
}

// During a run only Stop stays usable beside the sound menu: Start, Exit and the mode menu are
// disabled.
void TKaDgcF::setIdleButtons(bool idle)
{
    actions_[QStringLiteral("Start")]->setEnabled(idle);
    actions_[QStringLiteral("Exit")]->setEnabled(idle);
    menuButtons_[kModeMenu]->setEnabled(idle);
    actions_[QStringLiteral("Stop")]->setEnabled(!idle);
}

void TKaDgcF::showBytes(const std::optional<CalibrationBytes>& bytes, bool current)
{
    // Each row shows the byte at its register index, so "CRG-L:" shows (*bytes)[1] and "CRG-H:"
    // shows (*bytes)[0]; no bytes blank the whole column.
    for (const auto& [caption, index] : kRegisterRows)
        registerFields_[caption][current ? 1 : 0]->setText(bytes ? QString::number((*bytes)[index]) : QString());
}

void TKaDgcF::showLamp(int lamp, Indicator colour, bool blinking)
{
    Lamp* shown = this->lamp(lamp);
    shown->setColour(indicatorColour(colour));
    // An Off lamp never blinks, even when the run asks for blinking.
    shown->setBlinking(blinking && colour != Indicator::Off, kBlinkMs);
}

void TKaDgcF::presentReadings()
{
    for (int i : {0, 1}) {
        leds_[i]->setText(readings_.ledTexts[i]);
        leds_[i]->setColour(indicatorColour(readings_.ledColours[i]));
        bars_[i]->setPercent(readings_.bars[i]);
        meters_[i]->setValue(readings_.meters);
        // The graph's flush follows the points added with each traced signal since the last frame.
        graphs_[i]->flush();
    }
    fields_[QString::fromLatin1(kNormalCountField)]->setText(readings_.counts[0]);
    fields_[QString::fromLatin1(kHighCountField)]->setText(readings_.counts[1]);
    countdown_->setText(readings_.countdown);
}

void TKaDgcF::ToolStartClick()
{
    // A Start during a running calibration is ignored.
    if (run_.isRunning()) return;
    run_.start();
}

// Only asks the run to stop; the buttons return to idle when it emits runFinished.
void TKaDgcF::ToolStopClick() { run_.requestStop(); }

// close() ends in closingSteps, which keeps the window open while the run is running.
void TKaDgcF::ToolExitClick() { close(); }

void TKaDgcF::ModeMenuClick(CalibrationMode mode)
{
    // refreshMenus reads the mode back from the run, so the checks show what the run now holds,
    // and flush redraws the displays at once.
    run_.setMode(mode);
    refreshMenus();
    pacer_->flush();
}

void TKaDgcF::SoundMenuClick(int sound)
{
    run_.setSound(sound);
    refreshMenus();
}

bool TKaDgcF::closingSteps()
{
    // The message is shown and false keeps the window open; the calibration carries on.
    if (run_.isRunning()) {
        // As Exit, which a calibration disables: the window stays and the calibration goes on.
        showMessage(MessageKind::CautionNotice, runningCloseMessage());
        return false;
    }
    // Settings are stored only on a close that succeeds.
    run_.saveSettings();
    return true;
}

QString TKaDgcF::runningCloseMessage()
{
    // Static, so the same text can be checked without a window.
    return tr("A calibration is running. Wait for it to end or press Stop, then close the window.");
}

}  // namespace tork
