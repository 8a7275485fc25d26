/*
 * Measures the points one by one in the table's position order and stores each point's mean
 * current in the current measurement. start sends the setup commands, runPositions advances
 * position_ from 1, and measurePoint waits for contact, samples a timed window, stores the result
 * and then waits for lift-off (automatic) or pauses (manual). requestStop, requestManualStart and
 * selectPosition act on a running loop only through the flags and position_ that the loops check.
 * instrumentLost_ stays set once the link is no longer claimed. finishRun always follows
 * runPositions and puts the displays and the instrument back at rest.
 */
#include "core/measure/measuringrun.h"

#include "core/app/displaystrings.h"
#include "core/app/formats.h"
#include "core/app/messages.h"
#include "core/device/link.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace tork {

using namespace MeasureTiming;

// A standard deviation of 20 or less is green, above 20 up to 40 is yellow, and anything higher is
// red.
Stability stabilityOf(double sd)
{
    if (sd <= 20) return Stability::Green;
    if (sd <= 40) return Stability::Yellow;
    return Stability::Red;
}

// Gives counts per microampere of the 200 uA reference; for example, a full-scale count of 3000
// gives a gain of 15.
double gainOf(int fullScaleCount) { return fullScaleCount / 200.0; }

// Converts a sensitivity in microamperes to counts; for example, sensitivity 10 with full-scale
// count 3000 gives a threshold of 150 counts.
double contactThreshold(double sensitivity, int fullScaleCount) { return sensitivity * gainOf(fullScaleCount); }

QString channelCommand(int channelCode)
{
    // Channel codes 1 to 4 map to K0002 to K0005; any other code, including 0, maps to K0001.
    switch (channelCode) {
    case 1: return QStringLiteral("K0002");
    case 2: return QStringLiteral("K0003");
    case 3: return QStringLiteral("K0004");
    case 4: return QStringLiteral("K0005");
    default: return QStringLiteral("K0001");
    }
}

QString channelCompanionCommand(int channelCode)
{
    return channelCode == 0 ? QStringLiteral("I0000") : QStringLiteral("I00FF");
}

QStringList completionLampCommands(Stability stability)
{
    switch (stability) {
    case Stability::Green: return {QStringLiteral("F00FF"), QStringLiteral("C0000")};
    case Stability::Yellow: return {QStringLiteral("F00FF"), QStringLiteral("C00FF")};
    case Stability::Red: break;
    }
    return {QStringLiteral("F0000"), QStringLiteral("C00FF")};
}

void StabilityRing::fill(double reading)
{
    // Filling the ring with the contact reading makes the deviation start at 0 and rise only as
    // later readings differ from it.
    values_.fill(reading);
    next_ = 0;
}

void StabilityRing::put(double reading)
{
    // Each new reading overwrites the oldest one, and the index wraps at kSize.
    values_[next_] = reading;
    next_ = (next_ + 1) % kSize;
}

double StabilityRing::standardDeviation() const
{
    double sum = 0, squares = 0;
    for (double v : values_) {
        sum += v;
        squares += v * v;
    }
    const double mean = sum / kSize;
    // Mean of squares minus the squared mean; rounding can take a steady ring a hair below 0.
    return std::sqrt(std::max(0.0, squares / kSize - mean * mean));
}

// The day source defaults to the current time; updateThreshold sets the gain and threshold from
// the settings before any run.
MeasuringRun::MeasuringRun(ProgramState& state, CurrentMeasurement& measurement, DeviceLink& link, Clock& clock,
                           QObject* parent)
    : QObject(parent), state_(state), measurement_(measurement), link_(link), clock_(clock),
      dayCountNow_([] { return toDayCount(QDateTime::currentDateTime()); })
{
    // Registering SampleView lets the sampled signal carry it across queued connections.
    qRegisterMetaType<SampleView>();
    updateThreshold();
}

QString MeasuringRun::offlineText()
{
    return QCoreApplication::translate("tork::MeasuringRun", "%1 is off-line! Please reconnect the device.").arg(displayString(DisplayString::ShortName));
}

QString MeasuringRun::clearFirstQuestion() { return QCoreApplication::translate("tork::MeasuringRun", "Do you want to clear the values first?"); }

QString MeasuringRun::highPotentialQuestion()
{
    return QCoreApplication::translate("tork::MeasuringRun", "You have selected High Potential Measurement. Please confirm!");
}

QString MeasuringRun::timeOutQuestion() { return QCoreApplication::translate("tork::MeasuringRun", "Time out! Do you wish to continue measurements?"); }

bool MeasuringRun::isAutomatic() const { return state_.settings.intValue(SettingLine::MeasuringMethod) != 0; }
int MeasuringRun::channel() const { return state_.settings.intValue(SettingLine::MeasuringChannel); }
int MeasuringRun::sound() const { return state_.settings.intValue(SettingLine::MeasureSound); }
double MeasuringRun::sensitivity() const { return state_.settings.realValue(SettingLine::Sensitivity); }

int MeasuringRun::currentPoint() const
{
    // Positions outside 1..kPointCount give point 0.
    return position_ >= 1 && position_ <= kPointCount ? state_.tables.positionPoint(position_) : 0;
}

int MeasuringRun::fullScaleCount(bool high) const
{
    // Models that hold their own full-scale counts are asked over the link; the others use the
    // counts in the settings lines.
    if (link_.model().holdsFullScaleCounts) return high ? link_.fullScaleHigh() : link_.fullScaleNormal();
    return state_.settings.intValue(high ? SettingLine::FullScaleHigh : SettingLine::FullScaleNormal);
}

void MeasuringRun::updateThreshold()
{
    const int fullScale = fullScaleCount(state_.highPotential);
    // While a run is going, gain_ stays as start set it; only the threshold follows the new
    // sensitivity or channel.
    if (!running_) gain_ = gainOf(fullScale);
    threshold_ = contactThreshold(sensitivity(), fullScale);
}

void MeasuringRun::send(const QString& command) { link_.sendCommand(command); }

void MeasuringRun::playSound(int n) { link_.playSound(n); }

int MeasuringRun::read()
{
    // A missing answer reads as 0, which is below any positive threshold.
    lastReading_ = link_.readCurrent().value_or(0);  // a silence reads as no contact
    return lastReading_;
}

bool MeasuringRun::instrumentPresent()
{
    // Once set, the loss stays set until the next start clears it, even if the link is claimed
    // again.
    if (!link_.isClaimed()) instrumentLost_ = true;
    return !instrumentLost_;
}

void MeasuringRun::setPhase(RunPhase phase)
{
    // The setters here emit only on a real change, so repeated calls from the loops do not flood
    // the window.
    if (phase_ == phase) return;
    phase_ = phase;
    emit phaseChanged(phase);
}

void MeasuringRun::setClicksAllowed(bool allowed)
{
    if (clicksAllowed_ == allowed) return;
    clicksAllowed_ = allowed;
    emit tableClicksAllowedChanged(allowed);
}

void MeasuringRun::setManualStartEnabled(bool enabled)
{
    if (manualStartEnabled_ == enabled) return;
    manualStartEnabled_ = enabled;
    emit manualStartEnabledChanged(enabled);
}

void MeasuringRun::setStatus(const QString& automaticText, const QString& manualText)
{
    emit statusChanged(isAutomatic() ? automaticText : manualText);
}

void MeasuringRun::requestStop()
{
    // Sets the flag that every loop checks, and wakes the clock so a pending wait ends.
    stopRequested_ = true;
    clock_.wake();
}

void MeasuringRun::requestManualStart()
{
    // Presses are ignored unless a run is going and the Start button is enabled.
    if (!running_ || !manualStartEnabled_) return;
    manualStartRequested_ = true;
    clock_.wake();
}

bool MeasuringRun::selectPosition(int position)
{
    // The click moves the run to POSITION; the current point then continues there and the run
    // advances from it.
    if (!running_ || !clicksAllowed_ || position < 1 || position > kPointCount) return false;
    position_ = position;
    emit pointShown(position_);
    return true;
}

void MeasuringRun::setSensitivity(double sensitivity)
{
    state_.settings.setReal(SettingLine::Sensitivity, sensitivity);
    updateThreshold();
    emit settingsChanged();
}

void MeasuringRun::setAutomatic(bool automatic)
{
    state_.settings.setInt(SettingLine::MeasuringMethod, automatic ? 1 : 0);
    // Switching method during a run hands channel control over: automatic sends the channel
    // command and disables Start, while manual sends K0000 and enables Start.
    if (running_) {
        if (automatic) {
            setManualStartEnabled(false);
            send(channelCommand(channel()));
        } else {
            send(QStringLiteral("K0000"));
            setManualStartEnabled(true);
        }
    }
    emit settingsChanged();
}

void MeasuringRun::setChannel(int channelCode)
{
    state_.settings.setInt(SettingLine::MeasuringChannel, channelCode);
    updateThreshold();
    if (running_) {
        // The channel command goes out only in automatic mode; the companion command always goes
        // out.
        if (isAutomatic()) send(channelCommand(channelCode));
        send(channelCompanionCommand(channelCode));
    }
    emit settingsChanged();
}

void MeasuringRun::setSound(int sound)
{
    state_.settings.setInt(SettingLine::MeasureSound, sound);
    emit settingsChanged();
}

void MeasuringRun::setHighPotential(bool high)
{
    // The potential cannot change during a run, because gain_ was fixed for that potential.
    if (running_) return;
    state_.highPotential = high;
    updateThreshold();
    emit settingsChanged();
}

void MeasuringRun::clearMeasurement()
{
    state_.currentMeasurementKey = 0;
    state_.analysedPointsCounter = 0;
    state_.measurementMemo.clear();
    state_.chartChoices.fill(1);
    state_.measurementDateTime = 0;
    measurement_.clear();
}

void MeasuringRun::start()
{
    if (running_) return;
    // When the instrument is offline, the operator gets a notice and no run starts.
    if (!link_.isOnline()) {
        showMessage(MessageKind::ImportantNotice, offlineText());
        return;
    }
    // The window is always 2000 + 500 ms.
    state_.settings.setInt(SettingLine::CustomTiming, 0);

    // Declining keeps the stored measurement and its key; the new points overwrite its values in
    // place.
    if (state_.currentMeasurementKey > 0) {
        playSound(1);
        if (showMessage(MessageKind::InformationQuestion, clearFirstQuestion())) {
            clearMeasurement();
            emit measurementCleared();
        }
    }
    if (state_.highPotential) {
        playSound(2);
        // Declining returns before running_ is set, so nothing has been sent and no run signal
        // goes out.
        if (!showMessage(MessageKind::ImportantQuestion, highPotentialQuestion())) return;
    }

    running_ = true;
    instrumentLost_ = false;
    manualStartRequested_ = false;
    if (!isAutomatic()) setManualStartEnabled(true);
    position_ = 1;
    emit runStarted();

    // The setup order is: reset, potential, channel companion, then either the channel command or
    // K0000 for manual starts.
    send(QStringLiteral("X0000"));
    const bool high = state_.highPotential;
    send(high ? QStringLiteral("H0000") : QStringLiteral("L0000"));
    gain_ = gainOf(fullScaleCount(high));
    threshold_ = sensitivity() * gain_;
    send(channelCompanionCommand(channel()));
    send(isAutomatic() ? channelCommand(channel()) : QStringLiteral("K0000"));

    stopRequested_ = false;
    runPositions();
    finishRun();
}

void MeasuringRun::runPositions()
{
    while (!stopRequested_ && position_ <= kPointCount) {
        if (measurePoint() == PointEnd::Stop) break;
        ++position_;  // from wherever a table click left the run
    }
}

MeasuringRun::PointEnd MeasuringRun::measurePoint()
{
    for (;;) {
        // The threshold is recomputed for every point so that a sensitivity change takes effect at
        // the next point.
        threshold_ = sensitivity() * gain_;
        emit pointShown(position_);
        setClicksAllowed(true);
        setStatus(QCoreApplication::translate("tork::MeasuringRun", "Begin measurement with the measurement point shown in the graph. Or choose your own starting point."),
                  QCoreApplication::translate("tork::MeasuringRun", "Press [Start] to measurement."));
        setPhase(RunPhase::WaitingForContact);
        emit pointOpened(position_);
        send(QStringLiteral("F007F"));
        send(QStringLiteral("C0000"));

        double contact = 0;
        // A false result means the instrument is gone; a stop still returns true and is checked
        // below.
        if (!waitForContact(&contact)) return PointEnd::Stop;
        // In manual mode the channel command is sent only after Start, and the button is disabled
        // during sampling.
        if (!stopRequested_ && !isAutomatic()) {
            setManualStartEnabled(false);
            send(channelCommand(channel()));
        }
        send(QStringLiteral("C007F"));
        send(QStringLiteral("F0000"));
        if (stopRequested_) return PointEnd::Stop;
        emit samplingStarted(position_, contact);

        double mean = 0;
        double sd = 0;
        Stability stability = Stability::Green;
        const PointEnd end = sample(contact, &mean, &sd, &stability);
        if (end != PointEnd::Completed) {
            if (end == PointEnd::Stop) return end;
            // A lost contact or an empty averaging window measures the same position again.
            continue;
        }
        complete(mean, sd, stability);
        if (isAutomatic()) waitForLiftOff();
        else pauseAfterPoint();
        // A point completes only if the instrument is still there after the lift-off wait or the
        // pause.
        return instrumentPresent() ? PointEnd::Completed : PointEnd::Stop;
    }
}

bool MeasuringRun::waitForContact(double* contact)
{
    for (;;) {
        if (!instrumentPresent()) return false;
        if (stopRequested_) break;
        const bool automatic = isAutomatic();
        if (!automatic && manualStartRequested_) break;
        // A zero gain is treated as 1 so the microampere display never divides by zero.
        const double g = gain_ > 0 ? gain_ : 1;
        const double factor = state_.tables.compensationFactor(state_.tables.positionMeridian(position_));
        // The display shows the previous reading in counts, microamperes and compensated
        // microamperes before the next reading is taken.
        emit contactReading(lastReading_, lastReading_ / g, lastReading_ * factor / g);
        const int r = read();
        // Contact is automatic only: with threshold 150, a reading of 160 followed by 140 and 170
        // gives a mean of 155 and is confirmed, while 140 and 150 give 145 and the wait goes on.
        if (automatic && r > threshold_) {
            // Two more readings confirm the contact; their mean is the contact reading.
            const double confirmed = (read() + read()) / 2.0;
            if (confirmed > threshold_) {
                *contact = confirmed;
                return true;
            }
        }
    }
    *contact = lastReading_;
    return true;
}

MeasuringRun::PointEnd MeasuringRun::sample(double contact, double* mean, double* sd, Stability* stability)
{
    StabilityRing ring;
    ring.fill(contact);
    double baseline = contact;
    setPhase(RunPhase::Sampling);
    if (sound() == MeasureSound::Single) playSound(13);
    setStatus(QCoreApplication::translate("tork::MeasuringRun", "Keep the probe stable while taking measurements."),
              QCoreApplication::translate("tork::MeasuringRun", "Taking measurements, Please wait.."));

    int ticksLeft = kWindowMs / kTickMs;
    std::int64_t sum = 0;
    int count = 0;
    double deviation = 0;
    const std::uint32_t t0 = clock_.tick();
    for (;;) {
        int r = read();
        if (!instrumentPresent()) return PointEnd::Stop;
        // A low reading must be confirmed by one more low reading before contact counts as lost.
        if (isAutomatic() && r <= threshold_) {
            r = read();
            if (r <= threshold_) {
                emit contactLost(position_);
                return PointEnd::Restart;
            }
        }
        const int elapsed = static_cast<int>(clock_.elapsedSince(t0));
        const int remaining = kWindowMs - elapsed;
        // The first reading already meets this test and counts down one tick; after that, each
        // reading counts down at most one tick. The window ends once the countdown passes below
        // zero.
        if (remaining <= ticksLeft * kTickMs) {
            --ticksLeft;
            if (sound() == MeasureSound::Standard) playSound(4);
            if (ticksLeft < 0) break;
        }
        // For the first kBaselineDirectMs the baseline is simply the reading; until kBaselineMs it
        // then moves halfway toward each new reading.
        if (elapsed < kBaselineMs) baseline = elapsed <= kBaselineDirectMs ? r : (r + baseline) / 2;
        // Only readings in the last kAveragingMs of the window go into the stored mean.
        if (remaining <= kAveragingMs) {
            sum += r;
            ++count;
        }
        ring.put(r);
        deviation = ring.standardDeviation();

        SampleView view;
        view.reading = r;
        view.gain = gain_;
        view.microamps = r / gain_;
        view.compensated = view.microamps * state_.tables.compensationFactor(state_.tables.positionMeridian(position_));
        view.elapsedMs = elapsed;
        view.remainingMs = remaining;
        // Dividing by 25 reaches 100 at 2500 ms, and the value is capped there.
        view.timePercent = std::min(100, elapsed / 25);
        view.baseline = baseline;
        view.standardDeviation = deviation;
        // The displayed quality never goes below 0, while the stored quality is not clamped.
        view.qualityShown = std::max(0.0, 100 - deviation);
        view.stability = stabilityOf(deviation);
        view.samplingCount = count;
        emit sampled(view);
    }
    if (count == 0) {
        // No reading fell into the averaging window (an instrument that answers too slowly):
        // there is no value to store, so the point is measured again.
        emit contactLost(position_);
        return PointEnd::Restart;
    }
    *mean = double(sum) / count;
    *sd = deviation;
    *stability = stabilityOf(deviation);
    return PointEnd::Completed;
}

void MeasuringRun::complete(double mean, double sd, Stability stability)
{
    // The last point plays its own sounds, and in Single mode that means two sounds in a row.
    if (position_ == kPointCount) {
        if (sound() == MeasureSound::Standard) playSound(6);
        if (sound() == MeasureSound::Single) {
            playSound(4);
            playSound(5);
        }
    } else {
        if (sound() == MeasureSound::Standard) playSound(5);
        if (sound() == MeasureSound::Single) playSound(4);
    }
    const int me = state_.tables.positionPoint(position_);
    // The mean is converted to microamperes; for example, a mean of 1500 counts at gain 15 stores
    // 100.
    const double value = mean / gain_;
    measurement_.values[me - 1] = value;
    measurement_.compensated[me - 1] = value * state_.tables.compensationFactor(state_.tables.positionMeridian(position_));
    measurement_.quality[me - 1] = 100 - sd;
    measurement_.hasData = true;

    setStatus(QCoreApplication::translate("tork::MeasuringRun", "Measurement complete. Proceed to the next point."),
              QCoreApplication::translate("tork::MeasuringRun", "Measurement complete. Please wait.."));
    ++state_.analysedPointsCounter;
    // The measurement time is stamped again at every completed point.
    state_.measurementDateTime = dayCountNow_();
    setClicksAllowed(false);
    setPhase(RunPhase::Completed);
    emit pointCompleted(position_, me, stability);
    for (const QString& command : completionLampCommands(stability)) send(command);
    state_.chartChoices.fill(1);
}

void MeasuringRun::waitForLiftOff()
{
    setPhase(RunPhase::LiftOff);
    const std::uint32_t start = clock_.tick();
    for (;;) {
        // A stop or a lost instrument ends the wait without the timeout question.
        if (stopRequested_ || !instrumentPresent()) return;
        const int elapsed = static_cast<int>(clock_.elapsedSince(start));
        if (elapsed >= kLiftOffMs) break;
        emit countdown(kLiftOffMs - elapsed);
        // Lift-off needs a reading below the threshold plus a below-threshold mean of two more
        // readings; a reading equal to the threshold still counts as contact here.
        if (read() < threshold_ && (read() + read()) / 2.0 < threshold_) return;
    }
    // After the last point, a timeout asks nothing because the run ends anyway.
    if (position_ == kPointCount) return;
    playSound(3);
    emit countdown(0);
    // Declining to continue stops the run after this point.
    if (!showMessage(MessageKind::ImportantQuestion, timeOutQuestion())) {
        setClicksAllowed(false);
        stopRequested_ = true;
    }
}

void MeasuringRun::pauseAfterPoint()
{
    // K0000 takes the channel off during the pause; the next manual Start sends the channel
    // command again.
    send(QStringLiteral("K0000"));
    setPhase(RunPhase::Pause);
    const std::uint32_t start = clock_.tick();
    while (!stopRequested_ && instrumentPresent()) {
        const int elapsed = static_cast<int>(clock_.elapsedSince(start));
        if (elapsed >= kPauseMs) break;
        emit countdown(kPauseMs - elapsed);
        // Each wait lasts at most one countdown step and ends early on a stop.
        clock_.waitFor(std::min(kCountdownStepMs, kPauseMs - elapsed), [this] { return stopRequested_; });
    }
    // Start presses made during the pause are discarded before the button is enabled again.
    manualStartRequested_ = false;
    setManualStartEnabled(true);
    emit countdown(0);
    emit pauseFinished();
}

void MeasuringRun::finishRun()
{
    setClicksAllowed(false);
    setManualStartEnabled(false);
    emit statusChanged(QString());
    send(QStringLiteral("X0000"));
    running_ = false;
    position_ = 0;
    setPhase(RunPhase::Idle);
    emit runFinished();
    // The offline notice comes after runFinished, once the displays are already at rest.
    if (instrumentLost_) showMessage(MessageKind::ImportantNotice, offlineText());
}

}  // namespace tork
