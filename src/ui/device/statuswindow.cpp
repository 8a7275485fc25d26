/*
 * A frameless start-up dialog that checks the device link, animates a seven-step light row and a
 * progress bar over a fixed interval, fills in the model, serial and hardware fields, and then
 * either fades out and closes or shows a reason with an Exit button. The check starts once, posted
 * from the first show, and runs inside that call while pumping events through the link's clock.
 * Because of this, a close or Escape during the check is only recorded and is acted on when the
 * check ends. A QPointer is tested after every call that can wait, and the method returns at once
 * if the window was deleted meanwhile. LedRow paints the steps, and its reading gives the lit
 * count and the outcome colour.
 */
#include "ui/device/statuswindow.h"

#include "core/app/clock.h"
#include "core/device/link.h"
#include "ui/widgets/fade.h"
#include "ui/widgets/modal.h"
#include "ui/widgets/readout.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace tork {

namespace {

// kRed is used when no device is found or a step failed, kGreen when on-line or a step is done,
// and kYellow when the device is claimed but its version could not be read. kDark fills unlit
// segments.
const QColor kRed(255, 0, 0);      // $0000FF
const QColor kGreen(0, 255, 0);    // $00FF00
const QColor kYellow(255, 255, 0); // $00FFFF
const QColor kDark(60, 60, 60);

const QString kModelName = QStringLiteral("Ka-240");
// Only marked for translation in TKaStatu's context here; it is translated where it is used,
// through TKaStatu::tr(kNone).
const char* const kNone = QT_TRANSLATE_NOOP("tork::TKaStatu", "None!");

}  // namespace

// Seven LED segments: lit ones in the colour of the outcome, the newest one blinking while
// the check runs. Read out as the steps lit so far and their colour.
class LedRow final : public Readout {
public:
    // The seven segments sit 26 px apart in a 182 px wide strip. The 250 ms timer flips blinkOn_,
    // so the newest lit segment alternates between its colour and a darker shade.
    explicit LedRow(QWidget* parent) : Readout(QAccessible::Indicator, parent), blink_(new QTimer(this))
    {
        setCaption(TKaStatu::tr("USB Status"));
        setFixedSize(7 * 26, 18);
        states_.fill(StepLight::Dark);
        blink_->setInterval(250);
        connect(blink_, &QTimer::timeout, this, [this] {
            blinkOn_ = !blinkOn_;
            update();
        });
    }
    // Recolours every Lit segment at once, because Lit segments take their colour from lit_ when
    // painted, not when set.
    void setLitColour(const QColor& colour)
    {
        lit_ = colour;
        speak();
        update();
    }
    void setState(int n, StepLight state)
    {
        // n is 1-based; values outside 1..7 are ignored with no reading or repaint.
        if (n < 1 || n > 7) return;
        states_[n - 1] = state;
        speak();
        update();
    }
    void setBlinking(bool on)
    {
        // Resetting blinkOn_ means that stopping the blink leaves the newest segment at full
        // colour rather than possibly dimmed.
        blinkOn_ = true;
        on ? blink_->start() : blink_->stop();
        update();
    }
    bool isBlinking() const { return blink_->isActive(); }
    QColor colour(int n) const
    {
        // Uses at(), so an n outside 1..7 throws std::out_of_range, unlike setState, which ignores
        // it.
        switch (states_.at(n - 1)) {
        case StepLight::Dark: return kDark;
        case StepLight::Lit: return lit_;
        case StepLight::Done: return kGreen;
        case StepLight::Failed: return kRed;
        }
        return kDark;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // newest is the highest-numbered segment that is not Dark; it stays 0 when none is lit, so
        // no segment is dimmed.
        int newest = 0;
        for (int n = 1; n <= 7; ++n)
            if (states_[n - 1] != StepLight::Dark) newest = n;
        for (int n = 1; n <= 7; ++n) {
            QColor c = colour(n);
            // darker(250) shows the colour at 40% brightness during the off half of a blink.
            if (n == newest && !blinkOn_) c = c.darker(250);
            // Each cell is 22 px wide in a 26 px slot, leaving a 4 px gap; for example, segment 3
            // starts at x = 52.
            p.fillRect(QRect((n - 1) * 26, 2, 22, 14), c);
            p.setPen(Qt::black);
            p.drawRect(QRect((n - 1) * 26, 2, 22, 14));
        }
    }

private:
    void speak()
    {
        // Done and Failed segments count as lit too, but the colour word always comes from lit_,
        // not from each segment.
        const auto lit = std::count_if(states_.begin(), states_.end(), [](StepLight s) { return s != StepLight::Dark; });
        setReading(TKaStatu::tr("%1 of 7 lit, %2").arg(lit).arg(colourWord(lit_)));
    }

    std::array<StepLight, 7> states_{};
    QColor lit_ = kGreen;
    QTimer* blink_;
    bool blinkOn_ = true;
};

// The width is fixed here, and the height is fixed at the end of the constructor from the finished
// layout, so text shown later never resizes the window.
TKaStatu::TKaStatu(DeviceLink& link, QWidget* parent) : QDialog(parent), link_(link)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedWidth(503);
    setObjectName(QStringLiteral("TKaStatu"));
    setStyleSheet(QStringLiteral("QDialog#TKaStatu { background: rgb(214, 226, 245); border: 2px solid rgb(1, 47, 155); }"));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    leds_ = new LedRow(this);
    caption_ = new QLabel(tr("Device Mdl:"), this);
    model_ = new QLineEdit(this);
    serial_ = new QLineEdit(this);
    version_ = new QLineEdit(this);
    // The operator can select the text but cannot change it; only FormActivate fills these fields.
    for (QLineEdit* field : {model_, serial_, version_}) field->setReadOnly(true);
    grid->addWidget(new QLabel(tr("USB Status:"), this), 0, 0);
    grid->addWidget(leds_, 0, 1);
    grid->addWidget(caption_, 1, 0);
    grid->addWidget(model_, 1, 1);
    auto* serialCaption = new QLabel(tr("Serial Num:"), this);
    grid->addWidget(serialCaption, 2, 0);
    grid->addWidget(serial_, 2, 1);
    auto* versionCaption = new QLabel(tr("Hardware Ver:"), this);
    grid->addWidget(versionCaption, 3, 0);
    grid->addWidget(version_, 3, 1);
    // The fields are read out by their captions.
    caption_->setBuddy(model_);
    serialCaption->setBuddy(serial_);
    versionCaption->setBuddy(version_);
    // Within this file the large display only ever shows the model name set here.
    ledDisplay_ = new QLabel(kModelName, this);
    ledDisplay_->setAlignment(Qt::AlignCenter);
    ledDisplay_->setMinimumWidth(150);
    ledDisplay_->setStyleSheet(QStringLiteral("background: black; color: rgb(0, 255, 0); font: bold 26px monospace; padding: 6px;"));
    auto* top = new QHBoxLayout;
    top->addLayout(grid, 1);
    top->addWidget(ledDisplay_);
    layout->addLayout(top);

    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);
    progress_->setTextVisible(false);
    progress_->setAccessibleName(tr("Check progress"));
    progress_->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid gray; background: white; height: 14px; }"
        "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(0, 160, 0), stop:1 rgb(200, 255, 200)); }"));
    layout->addWidget(progress_);

    // One line of two text lines under the progress bar: the outcome, and Exit when the
    // program cannot run. Room for both is kept, so the window never changes its size.
    auto* bottom = new QHBoxLayout;
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    exit_ = new QPushButton(tr("E&xit"), this);
    exit_->hide();
    // Reserves two text lines, or the Exit button's height if that is taller, before Exit is
    // shown. The fixed height below then already covers the failure message and the button.
    status_->setMinimumHeight(std::max(2 * status_->fontMetrics().lineSpacing(), exit_->sizeHint().height()));
    connect(exit_, &QPushButton::clicked, this, &TKaStatu::ExitClick);
    bottom->addWidget(status_, 1);
    bottom->addWidget(exit_);
    layout->addLayout(bottom);
    // Must follow the minimum height of status_, or the fixed height would leave no room for the
    // later message and Exit.
    setFixedHeight(sizeHint().height());
}


bool TKaStatu::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the opener in showEvent; only moves, resizes and state changes of
    // the opener re-centre the window, and only while it is visible.
    if (watched == parentWidget() && isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
        placeOverOpener(*this, parentWidget());
    // Every event is still passed on, so nothing is swallowed from the opener.
    return QDialog::eventFilter(watched, event);
}

TKaStatu::~TKaStatu() = default;

void TKaStatu::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Places the window on its opener on every show, before the filter takes over for later moves.
    if (parentWidget()) placeOverOpener(*this, parentWidget());
    if (QWidget* owner = parentWidget()) owner->installEventFilter(this);
    // A zero-delay timer lets the show finish and the window paint before FormActivate blocks in
    // its loop; activated_ stops later shows from starting the check again.
    if (!activated_) QTimer::singleShot(0, this, &TKaStatu::FormActivate);
}

void TKaStatu::setLight(int n, StepLight state) { leds_->setState(n, state); }
void TKaStatu::setCaption(const QString& caption) { caption_->setText(caption); }
void TKaStatu::setStatusText(const QString& text) { status_->setText(text); }
// Out-of-range values are pinned, for example 110 becomes 100 and -5 becomes 0.
void TKaStatu::setProgress(int percent) { progress_->setValue(std::clamp(percent, 0, 100)); }
int TKaStatu::progress() const { return progress_->value(); }
// Lets the database step, which sees only StartupDisplay, keep the window alive through the link's
// clock.
void TKaStatu::processEvents() { link_.clock().processEvents(); }

void TKaStatu::FormActivate()
{
    // A second call, direct or from another show, does nothing.
    if (activated_) return;
    activated_ = true;
    checking_ = true;
    // sendCommand, sleep and databaseStartup may run the event loop and delete this window; self
    // turns null when that happens.
    QPointer<TKaStatu> self(this);
    Clock& clock = link_.clock();

    setWindowOpacity(1.0);
    model_->clear();
    serial_->clear();
    version_->clear();
    leds_->setBlinking(true);

    QString message;
    QString model = kModelName;
    QString serial;
    QString version;
    const bool found = link_.isClaimed();
    if (found) {
        version = link_.readHardwareVersion();
        serial = link_.serialNumber();
        // A claimed device that returns an empty version counts as found but not on-line, and its
        // message is shown at the end.
        if (version.isEmpty()) {
            version = tr("USB Status Error!");
            message = tr("USB connection error") + QChar(0xFF01) + tr("Please check your USB interface cable.");
        }
    } else {
        message = tr("Cannot find T.O.R.K. Please check your USB interface cable and power status.");
        // All three fields show the translated "None!" when no device is found.
        model = serial = version = TKaStatu::tr(kNone);
    }
    online_ = found && message.isEmpty();
    link_.setOnline(online_);
    // Not found gives red, found with no message gives green, and found with a version error gives
    // yellow.
    leds_->setLitColour(!found ? kRed : online_ ? kGreen : kYellow);

    setProgress(0);
    setLight(1, StepLight::Lit);
    const std::uint32_t start = clock.tick();
    bool fieldsShown = false;
    std::array<bool, 3> lampStage{};
    // Step i+2 lights once percent passes kLightThresholds[i]; for example, at 41% steps 2, 3 and
    // 4 are lit, since 41 is above 13, 26 and 40.
    static constexpr int kLightThresholds[6] = {13, 26, 40, 53, 66, 80};
    for (;;) {
        const std::uint32_t elapsed = clock.elapsedSince(start);
        if (elapsed >= static_cast<std::uint32_t>(kCheckMs)) break;
        // With kCheckMs at 1500 and the loop leaving at 1500 ms, percent runs from 0 to 99 here;
        // for example, 600 ms gives 40.
        const int percent = static_cast<int>(elapsed / 15);
        setProgress(percent);
        // The fields are filled once, from about 405 ms (27%).
        if (percent >= 27 && !fieldsShown) {
            fieldsShown = true;
            model_->setText(model);
            serial_->setText(serial);
            version_->setText(version);
        }
        for (int i = 0; i < 6; ++i)
            if (percent > kLightThresholds[i]) setLight(i + 2, StepLight::Lit);
        // Each lamp group is sent at most once: the first below 34%, the second from 34% to 66%,
        // and the third above 66%. Only one group goes per pass, and a group whose range passes
        // between two passes of the loop is not sent.
        if (online_) {
            QStringList lamps;
            if (!lampStage[0] && percent < 34) {
                lampStage[0] = true;
                lamps = {QStringLiteral("C007F"), QStringLiteral("F00FF"), QStringLiteral("A00FF")};
            } else if (!lampStage[1] && percent > 33 && percent < 67) {
                lampStage[1] = true;
                lamps = {QStringLiteral("A0000"), QStringLiteral("B00FF")};
            } else if (!lampStage[2] && percent > 66) {
                lampStage[2] = true;
                lamps = {QStringLiteral("B0000"), QStringLiteral("I00FF")};
            }
            for (const QString& lamp : lamps) {
                link_.sendCommand(lamp);
                // Returns without touching any member, since the window is gone.
                if (!self) return;  // the window was deleted while the exchange waited
            }
        }
        clock.sleep(10);
        if (!self) return;
    }
    // Covers a loop that ended before 27%, for example when one pass already took the whole check
    // time.
    if (!fieldsShown) {
        model_->setText(model);
        serial_->setText(serial);
        version_->setText(version);
    }
    // All steps end lit whatever the outcome; the colour chosen earlier tells the result.
    for (int n = 2; n <= 7; ++n) setLight(n, StepLight::Lit);

    if (online_) {
        link_.sendCommand(QStringLiteral("X0000"));
        if (!self) return;
    }
    setProgress(100);
    setStatusText(tr("Done."));

    if (online_) {
        // The callback gets this window as its StartupDisplay, so it can drive the same lights,
        // progress and status line.
        if (databaseStartup) {
            databaseStartup(*this);
            if (!self) return;
            // A database step that failed has told the operator why; the program cannot run.
            online_ = link_.isOnline();
        }
        checking_ = false;
        leds_->setBlinking(false);
        progress_->setEnabled(false);
        // The result is taken from online_ when the fade ends. reject() ignores Escape while
        // online_ holds, so the fade alone closes the window.
        fadeOut(this, kFadeMs, [this] { finish(online_ ? QDialog::Accepted : QDialog::Rejected); });
        return;
    }
    // Off-line path: the window stays open with the reason and Exit until the operator leaves. A
    // close asked for during the check is honoured right away.
    setStatusText(message);
    exit_->show();
    checking_ = false;
    leds_->setBlinking(false);
    if (closeRequested_) ExitClick();
}

// Marks the link off-line as well as this window, so the caller sees the program must not run.
void TKaStatu::ExitClick()
{
    online_ = false;
    link_.setOnline(false);
    progress_->setEnabled(false);
    finish(QDialog::Rejected);
}

void TKaStatu::finish(int result)
{
    // Stops the blink timer before done(), so no timer update reaches a window that is closing.
    leds_->setBlinking(false);
    done(result);
}

void TKaStatu::closeEvent(QCloseEvent* event)
{
    // The check runs inside this window's handler: a close while it runs takes effect when it ends.
    if (checking_) {
        // Remembered for the end of FormActivate, which calls ExitClick if the check failed.
        closeRequested_ = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TKaStatu::reject()
{
    // Escape during the check is treated like a close: it is recorded and acted on when the check
    // ends.
    if (checking_) {
        closeRequested_ = true;
        return;
    }
    if (online_) return;  // closing by fade once the database step is done
    ExitClick();
}

QString TKaStatu::modelText() const { return model_->text(); }
QString TKaStatu::serialText() const { return serial_->text(); }
QString TKaStatu::versionText() const { return version_->text(); }
QString TKaStatu::captionText() const { return caption_->text(); }
QString TKaStatu::statusText() const { return status_->text(); }
QString TKaStatu::ledDisplayText() const { return ledDisplay_->text(); }
QColor TKaStatu::lightColour(int n) const { return leds_->colour(n); }
// isHidden rather than isVisible, so this reports true after Exit is shown even when the window
// itself is not on screen.
bool TKaStatu::isExitVisible() const { return !exit_->isHidden(); }

}  // namespace tork
