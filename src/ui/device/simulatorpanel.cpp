/*
 * Builds the simulator panel: a frameless, always-on-top tool window with a vertical strip button
 * on its left and, beside it, a body of controls that drive the simulated instrument and the
 * virtual operator. Each control's handler calls straight into the instrument, and the
 * instrument's changed signal redraws the state line, so the panel reads back what the instrument
 * now holds. setExpanded shows or hides the body and docks the panel at the right edge again. An
 * application-wide event filter keeps a stack of open modal windows and makes the topmost one the
 * panel's transient parent, or the home parent when none is open.
 */
#include "ui/device/simulatorpanel.h"

#include "core/app/meridians.h"
#include "core/device/simulatedinstrument.h"
#include "core/device/virtualoperator.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QPainter>
#include <QScreen>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace tork {
namespace {

// The strip at the screen's edge: the panel's title written upwards, and a mark that says
// whether a click opens or closes the panel.
class StripButton final : public QAbstractButton {
public:
    // Checkable: checked means the panel's body is open, and its toggled signal drives
    // setExpanded.
    explicit StripButton(QWidget* parent) : QAbstractButton(parent)
    {
        setText(SimulatorPanel::tr("Simulated instrument"));
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setToolTip(SimulatorPanel::tr("Opens and closes the simulated instrument's panel"));
    }
    // The text is drawn rotated, so the height is the text's width plus room for the mark; a
    // 120-pixel title gives a 20 by 156 strip.
    QSize sizeHint() const override { return {20, fontMetrics().horizontalAdvance(text()) + 36}; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Return and Enter click the strip here; Space reaches QAbstractButton, which clicks it as
        // well.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) click();
        else QAbstractButton::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(1, 47, 155));
        painter.setPen(Qt::white);
        // The mark sits in a 16-pixel band at the top and turns with the checked state.
        painter.drawText(QRect(0, 4, width(), 16), Qt::AlignCenter, isChecked() ? QStringLiteral("▶") : QStringLiteral("◀"));
        // Centre moved 8 pixels down past the mark, then rotated so the title reads bottom to top;
        // the text rectangle swaps width and height to fit the rotated axes.
        painter.translate(width() / 2.0, height() / 2.0 + 8);
        painter.rotate(-90);
        painter.drawText(QRectF(-height() / 2.0, -width() / 2.0, height(), width()), Qt::AlignCenter, text());
        if (hasFocus()) {
            // The focus frame is drawn without the rotation so it follows the button's own edges.
            painter.resetTransform();
            painter.setPen(QPen(Qt::yellow, 1, Qt::DotLine));
            painter.drawRect(rect().adjusted(1, 1, -2, -2));
        }
    }
};

}  // namespace

SimulatorPanel::SimulatorPanel(SimulatedInstrument& instrument, VirtualOperator& virtualOperator,
                               std::vector<PatientProfile> profiles, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint), instrument_(instrument),
      operator_ref_(virtualOperator),
      profiles_(std::move(profiles)), homeParent_(parent)
{
    setWindowTitle(tr("Simulated instrument"));
    // In front of the program's windows, also of each window opened after it.
    // The panel follows the windows of the program without taking the keyboard from them.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    strip_ = new StripButton(this);
    outer->addWidget(strip_, 0, Qt::AlignTop);
    body_ = new QFrame(this);
    // body_ is held as a QWidget, so the cast is needed to set the frame shape of the QFrame made
    // just above.
    static_cast<QFrame*>(body_)->setFrameShape(QFrame::Box);
    body_->setAutoFillBackground(true);
    outer->addWidget(body_);
    auto* layout = new QVBoxLayout(body_);
    auto* form = new QFormLayout;

    profile_ = new QComboBox(this);
    for (const PatientProfile& p : profiles_) profile_->addItem(p.name);
    // This single entry has no matching profile, so choosing it only refreshes the panel; see
    // ProfileChange.
    if (profiles_.empty()) profile_->addItem(instrument_.profile().name);
    form->addRow(tr("Virtual patient:"), profile_);

    auto* probeRow = new QHBoxLayout;
    point_ = new QSpinBox(this);
    point_->setRange(1, 24);
    point_->setPrefix(QStringLiteral("ME"));
    // The rows of several controls have no label of their own to name them by.
    point_->setAccessibleName(tr("Probe point"));
    auto* touch = new QPushButton(tr("Touch point"), this);
    auto* reference = new QPushButton(tr("Touch reference"), this);
    auto* lift = new QPushButton(tr("Lift"), this);
    probeRow->addWidget(point_);
    probeRow->addWidget(touch);
    probeRow->addWidget(reference);
    probeRow->addWidget(lift);
    form->addRow(tr("Probe:"), probeRow);

    operator_ = new QCheckBox(tr("measures and calibrates by itself"), this);
    form->addRow(tr("Virtual operator:"), operator_);

    kind_ = new QComboBox(this);
    for (const InstrumentModel& model : instrumentModels()) {
        kind_->addItem(QStringLiteral("%1 (%2)").arg(QLatin1String(model.name), QLatin1String(model.hardwareVersion)),
                       int(model.id));
        // Selects the instrument's current model; the item data holds the model id that KindChange
        // reads back.
        if (model.id == instrument_.model().id) kind_->setCurrentIndex(kind_->count() - 1);
    }
    form->addRow(tr("Instrument:"), kind_);

    // What the reference contact of a calibration reads; the lowest entry is a sound reference.
    reference_ = new QSpinBox(this);
    reference_->setRange(0, kMaxReading);
    // The special text replaces 0, which stands for no set reference counts: value_or(0) below
    // maps an absent value to it, and ReferenceChange maps 0 back to nullopt.
    reference_->setSpecialValueText(tr("full-scale count"));
    reference_->setSuffix(tr(" counts"));
    reference_->setValue(instrument_.referenceCounts().value_or(0));
    form->addRow(tr("Reference reads:"), reference_);

    latency_ = new QSpinBox(this);
    latency_->setRange(0, 500);
    latency_->setSuffix(tr(" ms"));
    latency_->setValue(instrument_.latency());
    form->addRow(tr("Reply time:"), latency_);

    auto* faults = new QHBoxLayout;
    refusalRate_ = new QSpinBox(this);
    refusalRate_->setRange(0, 90);
    refusalRate_->setSuffix(tr(" % refused"));
    refusalRate_->setAccessibleName(tr("Commands refused"));
    auto* refuse = new QPushButton(tr("Refuse next 3"), this);
    fault_ = new QCheckBox(tr("C.P.D.M. fault"), this);
    faults->addWidget(refusalRate_);
    faults->addWidget(refuse);
    faults->addWidget(fault_);
    form->addRow(tr("Faults:"), faults);

    plug_ = new QPushButton(this);
    form->addRow(tr("USB cable:"), plug_);
    layout->addLayout(form);

    state_ = new QLabel(this);
    state_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(state_);

    connect(profile_, &QComboBox::currentIndexChanged, this, &SimulatorPanel::ProfileChange);
    connect(touch, &QPushButton::clicked, this, &SimulatorPanel::TouchPointClick);
    connect(reference, &QPushButton::clicked, this, &SimulatorPanel::TouchReferenceClick);
    connect(lift, &QPushButton::clicked, this, &SimulatorPanel::LiftClick);
    connect(plug_, &QPushButton::clicked, this, &SimulatorPanel::PlugClick);
    connect(refuse, &QPushButton::clicked, this, &SimulatorPanel::RefuseClick);
    connect(refusalRate_, &QSpinBox::valueChanged, this, &SimulatorPanel::RefusalRateChange);
    connect(latency_, &QSpinBox::valueChanged, this, &SimulatorPanel::LatencyChange);
    connect(fault_, &QCheckBox::toggled, this, &SimulatorPanel::FaultToggle);
    connect(operator_, &QCheckBox::toggled, this, &SimulatorPanel::OperatorToggle);
    connect(kind_, &QComboBox::currentIndexChanged, this, &SimulatorPanel::KindChange);
    connect(reference_, &QSpinBox::valueChanged, this, &SimulatorPanel::ReferenceChange);
    connect(&instrument_, &SimulatedInstrument::changed, this, &SimulatorPanel::refresh);
    connect(strip_, &QAbstractButton::toggled, this, &SimulatorPanel::setExpanded);

    // The toggled connection is already made, so this can call OperatorToggle, which only writes
    // back the operator's own state.
    operator_->setChecked(operator_ref_.isEnabled());
    // The combo box's index moved to 0 while the items were added, before the connection existed,
    // so the first profile is applied to the instrument here by hand.
    if (!profiles_.empty()) ProfileChange(0);
    refresh();
    // Starts as the bare strip; setExpanded also sizes and docks the panel.
    setExpanded(false);
    // The program's windows are modal; the panel goes with each one so it stays usable.
    qApp->installEventFilter(this);
}

SimulatorPanel::~SimulatorPanel() { qApp->removeEventFilter(this); }

void SimulatorPanel::setExpanded(bool expanded)
{
    {
        // Blocks the strip's toggled signal so a call from code does not re-enter setExpanded
        // through its own connection.
        const QSignalBlocker block(strip_);
        strip_->setChecked(expanded);
    }
    body_->setVisible(expanded);
    // The layout is settled first, so sizeHint reflects the body's new visibility before the
    // resize.
    layout()->activate();
    resize(sizeHint());
    // The width has just changed, and the panel is aligned by its right edge, so it is placed
    // again.
    dock();
}

// isHidden reflects the body's own state even while the panel itself is not shown.
bool SimulatorPanel::isExpanded() const { return !body_->isHidden(); }

void SimulatorPanel::dock()
{
    // The home parent's screen is preferred, so the panel docks on the screen the main window is
    // on.
    const QScreen* shown = homeParent_ ? homeParent_->screen() : screen();
    if (!shown) return;
    const QRect area = shown->availableGeometry();
    // Half way down the right edge the program's windows, centred on the screen, leave free.
    const int top = std::max(area.top(), std::min(area.center().y() - strip_->sizeHint().height() / 2, area.bottom() - height() + 1));
    // right() is the last column, hence the + 1 that puts the panel's last column on it.
    move(area.right() - width() + 1, top);
}

void SimulatorPanel::ProfileChange(int index)
{
    // An index outside the profiles, such as -1 or the fallback entry, changes nothing but the
    // display.
    if (index >= 0 && index < static_cast<int>(profiles_.size())) instrument_.setProfile(profiles_[index]);
    refresh();
}

void SimulatorPanel::TouchPointClick() { instrument_.touchPoint(point_->value()); }
void SimulatorPanel::TouchReferenceClick() { instrument_.touchReference(); }
void SimulatorPanel::LiftClick() { instrument_.lift(); }

void SimulatorPanel::PlugClick()
{
    instrument_.isPlugged() ? instrument_.unplug() : instrument_.plug();
}

void SimulatorPanel::RefuseClick() { instrument_.refuseNext(3); }
// The spin box gives whole percent; the instrument takes a fraction, so 25 becomes 0.25.
void SimulatorPanel::RefusalRateChange(int percent) { instrument_.setRefusalRate(percent / 100.0); }
void SimulatorPanel::LatencyChange(int ms) { instrument_.setLatency(ms); }
void SimulatorPanel::FaultToggle(bool on) { instrument_.setProbeFault(on); }
void SimulatorPanel::OperatorToggle(bool on) { operator_ref_.setEnabled(on); }

void SimulatorPanel::KindChange(int index)
{
    // Another instrument is another device: it is unplugged, changed and plugged in again.
    const bool plugged = instrument_.isPlugged();
    if (plugged) instrument_.unplug();
    instrument_.setModel(InstrumentModelId(kind_->itemData(index).toInt()));
    if (plugged) instrument_.plug();
}

void SimulatorPanel::ReferenceChange(int counts)
{
    instrument_.setReferenceCounts(counts > 0 ? std::optional<int>(counts) : std::nullopt);
}

void SimulatorPanel::refresh()
{
    plug_->setText(instrument_.isPlugged() ? tr("Unplug") : tr("Plug in"));
    QString contact;
    switch (instrument_.contact()) {
    case ProbeContact::InAir: contact = tr("in the air"); break;
    case ProbeContact::OnReference: contact = tr("on the reference clamp"); break;
    case ProbeContact::OnPoint: {
        const int me = instrument_.touchedPoint();
        contact = tr("on ") + pointLabel(me);
        break;
    }
    }
    // The most recent command the instrument received, or "-" before any.
    const QString last = instrument_.commands().isEmpty() ? QStringLiteral("-") : instrument_.commands().constLast();
    // The first arg call fills %1 to %3 and leaves %4 to %9 for the second, which writes each lamp
    // level through hex2.
    state_->setText(tr("%1, probe %2, %3 potential\nlamps A %4 B %5 C %6 F %7 I %8, last command %9")
                        .arg(instrument_.isPlugged() ? tr("Plugged in") : tr("Unplugged"), contact,
                             instrument_.highPotential() ? tr("high") : tr("normal"))
                        .arg(hex2(instrument_.lampLevel(u'A')), hex2(instrument_.lampLevel(u'B')), hex2(instrument_.lampLevel(u'C')),
                             hex2(instrument_.lampLevel(u'F')), hex2(instrument_.lampLevel(u'I')), last));
}

QString SimulatorPanel::stateText() const { return state_->text(); }

bool SimulatorPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Every widget's Show and Hide in the application reaches this filter; only modal top-level
    // windows other than the panel and its own children are followed.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget != this && widget->isWindow() && widget->isModal() && !ownsWindow(widget))
            followModalWindow(widget, event->type() == QEvent::Show);
    }
    return QWidget::eventFilter(watched, event);
}

bool SimulatorPanel::ownsWindow(const QWidget* window) const
{
    // A message opened while the panel was the active window has the panel as its parent; the
    // panel following it would make each the other's owner, and Qt loops for ever on that.
    for (const QWidget* p = window->parentWidget(); p; p = p->parentWidget())
        if (p == this) return true;
    return false;
}

void SimulatorPanel::followModalWindow(QWidget* window, bool shown)
{
    if (shown) {
        // A repeated show of a window already on the stack, or the hide of one never followed,
        // leaves the owner as it is.
        if (modalStack_.contains(window)) return;
        modalStack_.append(window);
    } else {
        if (!modalStack_.removeOne(window)) return;
    }
    carryByOwner();
}

void SimulatorPanel::carryByOwner()
{
    // A modal window blocks every window but those it carries: the modal window on top carries
    // the panel, and the one below when that closes. Only the window system's owner changes;
    // the panel is never hidden and shown again, which a window manager may lose track of.
    QWindow* handle = windowHandle();
    if (!handle) return;
    // The last window on the stack is the topmost modal one; with none open the owner is the home
    // parent.
    const QWidget* owner = modalStack_.isEmpty() ? homeParent_ : modalStack_.constLast();
    handle->setTransientParent(owner ? owner->window()->windowHandle() : nullptr);
}

void SimulatorPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The native window handle may not exist until the panel is first shown, so carryByOwner
    // returns early before then and runs again here.
    carryByOwner();
}

}  // namespace tork
