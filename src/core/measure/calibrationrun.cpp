/*
 * Drives one calibration of the instrument over the device link and reports each step to the
 * window through signals. start() blocks for the whole run: it sends the setup commands and
 * repeats attempt() until an attempt is done or stopped, then shows the result, waits for the
 * probe's removal and lets endRun() put the displays back at rest. Each attempt waits for contact,
 * holds it for timed steps, then runs a normal phase and a high phase of readings. When the
 * instrument takes a gain command, the phases steer its gain toward the full-scale counts, and the
 * previous calibration bytes come back on failure. Otherwise the phases' averaged counts become
 * the new full-scale counts in the settings.
 */
#include "core/measure/calibrationrun.h"

#include "core/app/diagnostics.h"
#include "core/app/formats.h"
#include "core/app/messages.h"
#include "core/device/link.h"
#include "core/device/protocol.h"
#include "core/measure/measuringrun.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tork {

using namespace CalibrationTiming;
using namespace CalibrationRules;

namespace {

// Lamp 1 shows the normal phase and lamp 2 the high phase; lamps 3 to 6 blink while waiting for
// contact and go out as the hold advances.
constexpr int kHighCountLamp = 2;
constexpr int kFirstHoldLamp = 3;
constexpr int kLastLamp = 6;

}  // namespace

// The gain moves toward full scale by a quarter (high) or a sixth (normal) of the distance,
// rounded half to even. With full scale 1000 and mean 970 in the normal phase, m is 30, the step
// is 5 and the gain rises by 5. A mean at or above full scale (m < 1) lowers it or leaves it
// unchanged. The result is clamped to 0..kMaxGain, and send stays true only while the distance
// exceeds 3 (high) or 4 (normal) counts.
GainStep nextGain(int gain, int fullScale, int mean, bool high)
{
    const int m = fullScale - mean;
    const int step = static_cast<int>(roundHalfEven(std::abs(m) / (high ? 4.0 : 6.0)));
    const int next = m < 1 ? gain - step : gain + step;
    return {std::clamp(next, 0, kMaxGain), std::abs(m) > (high ? 3 : 4)};
}

// Passes when the last mean lies within kPassToleranceCounts of the full-scale count, above or
// below.
bool registerPhasePasses(int mean, int fullScale) { return std::abs(mean - fullScale) <= kPassToleranceCounts; }

bool softwarePhasePasses(int newCount) { return newCount >= kSoftwarePassCounts; }

// Exactly two hex digits give the register's byte; any other text falls back to the default byte
// for that position.
int calibrationByteFromText(const QString& text, int index)
{
    if (text.size() == 2 && isHexText(text)) return text.toInt(nullptr, 16);
    return kDefaultCalibrationBytes[index];
}

// Each mode has its own pair of setting lines, so a software calibration in one mode leaves the
// other mode's counts as they were.
int fullScaleSettingLine(CalibrationMode mode, bool high)
{
    if (mode == CalibrationMode::Cpdm) return high ? SettingLine::FullScaleHigh : SettingLine::FullScaleNormal;
    return high ? SettingLine::FullScaleHigh2 : SettingLine::FullScaleNormal2;
}

QString microampText(double microamps) { return formatFixed(microamps, 3, 0) + QStringLiteral(" uA"); }

QString lastCalibrationFailedText(const QDateTime& when)
{
    return CalibrationRun::tr("The last calibration, on %1 at %2, failed. Check the cotton's moisture and the salt water, "
                              "then calibrate again.")
        .arg(QLocale().toString(when.date(), QLocale::ShortFormat), when.time().toString(QStringLiteral("HH:mm")));
}

// Shows the count in force beside the one just measured, as "1000:985".
QString countPairText(int first, int second) { return QString::number(first) + u':' + QString::number(second); }

CalibrationRun::CalibrationRun(ProgramState& state, DeviceLink& link, Clock& clock, QObject* parent)
    : QObject(parent), state_(state), link_(link), clock_(clock), today_([] { return QDate::currentDate(); })
{
    // Registering the type lets CalibrationBytes travel through queued signal connections.
    qRegisterMetaType<CalibrationBytes>();
    // Loaded at construction so that showCounts and the phases have counts before open() or
    // start() runs.
    loadFullScaleCounts();
}

QString CalibrationRun::contactPrompt(CalibrationMode mode)
{
    return mode == CalibrationMode::Cpdm
               ? tr("Please touch the cotton end of the probe with the metal end of the clamp. "
                                "The system will automatically start calibration.")
               : tr("Please touch the Electrode on Channel 1 with the metal end of the clamp. "
                                "The system will automatically start calibration.");
}

QString CalibrationRun::holdText() { return tr("Do not move until calibration is completed!"); }
QString CalibrationRun::failureStatus() { return tr("Calibration failure"); }
QString CalibrationRun::errorMessage() { return tr("Calibration error! Please try again."); }
QString CalibrationRun::completedText() { return tr("Calibration completed! Remove the probe/electrode now."); }

QString CalibrationRun::lowConductivityText()
{
    return tr("Low electric conductivity. Please check: 1.NIC Cotton installation and moisture, "
                          "and 2.salt water density.");
}

QString CalibrationRun::offlineText() { return MeasuringRun::offlineText(); }

CalibrationKind CalibrationRun::kind() const
{
    // Instruments that take a gain command are calibrated in their registers; all others by counts
    // kept in the settings.
    return link_.model().takesGainCommand ? CalibrationKind::Register : CalibrationKind::Software;
}

int CalibrationRun::sound() const { return state_.settings.intValue(SettingLine::CalibrationSound); }

bool CalibrationRun::soundOn() const
{
    const int s = sound();
    return s == MeasureSound::Standard || s == MeasureSound::Single;
}

void CalibrationRun::setSound(int sound) { state_.settings.setInt(SettingLine::CalibrationSound, sound); }

void CalibrationRun::setMode(CalibrationMode mode)
{
    // Ignored during a run, so a run keeps a single mode throughout. Only software calibration
    // reloads, because register counts come from the instrument in either mode.
    if (running_) return;
    mode_ = mode;
    if (kind() == CalibrationKind::Software) {
        loadFullScaleCounts();
        showCounts();
    }
}

void CalibrationRun::loadFullScaleCounts()
{
    if (kind() == CalibrationKind::Register) {
        fullScale_ = {link_.fullScaleNormal(), link_.fullScaleHigh()};
    } else {
        fullScale_ = {state_.settings.intValue(fullScaleSettingLine(mode_, false)),
                      state_.settings.intValue(fullScaleSettingLine(mode_, true))};
    }
}

void CalibrationRun::showCounts()
{
    emit calibrationDateShown(state_.settings.text(SettingLine::CalibrationDate));
    emit fullScaleTextChanged(false, QString::number(fullScale_[0]));
    emit fullScaleTextChanged(true, QString::number(fullScale_[1]));
}

void CalibrationRun::clearDisplays(bool ledsOff)
{
    // ledsOff also blanks the LED texts; endRun passes false after a finished run so that its pass
    // or failure stays visible.
    for (bool high : {false, true}) {
        if (ledsOff) emit ledChanged(high, tr("off"), Indicator::Yellow);
        emit barChanged(high, 0);
    }
    for (int lamp = 1; lamp <= kLastLamp; ++lamp) setLamp(lamp, Indicator::Off);
    emit statusChanged(QString());
    emit countdownChanged(QString());
}

void CalibrationRun::open()
{
    // Each opening starts in CPDM mode. Register instruments show their present calibration bytes,
    // which are kept so they can be restored later.
    mode_ = CalibrationMode::Cpdm;
    stopRequested_ = false;
    emit graphsCleared();
    loadFullScaleCounts();
    if (kind() == CalibrationKind::Register) {
        previousBytes_ = readCalibrationBytes();
        emit previousBytesShown(previousBytes_);
        emit currentBytesShown(std::nullopt);
    } else {
        previousBytes_.reset();
        emit metersChanged(0);
    }
    showCounts();
    clearDisplays(true);
}

void CalibrationRun::requestStop()
{
    // Only sets the flag. waitForContact, hold, attempt and waitForRemoval honour it at their next
    // check, but runPhase does not, so a phase already under way runs to its end.
    stopRequested_ = true;
    clock_.wake();
}

void CalibrationRun::send(const QString& command) { link_.sendCommand(command); }

void CalibrationRun::playSound(int n) { link_.playSound(n); }

int CalibrationRun::read() { return link_.readCurrent().value_or(0); }  // a silence reads as no contact

int CalibrationRun::meanOf(int readings)
{
    // Integer mean, truncated: readings of 10, 11 and 11 give 10. READINGS must be positive.
    int sum = 0;
    for (int i = 0; i < readings; ++i) sum += read();
    return sum / readings;
}

bool CalibrationRun::instrumentPresent()
{
    // Once the link is seen unclaimed, the loss holds for the rest of the run even if the link
    // comes back; start() clears it.
    if (!link_.isClaimed()) instrumentLost_ = true;
    return !instrumentLost_;
}

void CalibrationRun::setPhase(CalibrationPhase phase)
{
    // Emits only on a real change, so the repeated calls made from the loops stay silent.
    if (phase_ == phase) return;
    phase_ = phase;
    emit phaseChanged(phase);
}

void CalibrationRun::setLamp(int lamp, Indicator colour, bool blinking) { emit lampChanged(lamp, colour, blinking); }

void CalibrationRun::showReading(bool high, double microamps)
{
    emit ledChanged(high, microampText(microamps), Indicator::Green);
}

std::optional<CalibrationBytes> CalibrationRun::readCalibrationBytes()
{
    CalibrationBytes bytes{};
    // Four registers from kFirstCalibrationRegister on. The result is never empty, because
    // unreadable bytes take their defaults.
    for (int i = 0; i < 4; ++i) bytes[i] = calibrationByteFromText(link_.readRegister(kFirstCalibrationRegister + i), i);
    return bytes;
}

void CalibrationRun::restoreCalibrationBytes()
{
    // Does nothing unless bytes were read at open() or start(), which is the case only for
    // register instruments.
    if (!previousBytes_) return;
    for (int i = 0; i < 4; ++i) link_.writeRegister(kFirstCalibrationRegister + i, (*previousBytes_)[i]);
    qCDebug(lcMeasure) << "calibration bytes restored";
}

QString CalibrationRun::todayText() const { return shortDate(toDayCount(today_())); }

bool CalibrationRun::saveSettings()
{
    // Only the calibration's own lines are written into the file as it stands now: a change made
    // meanwhile by tork-tool or another window stays.
    using namespace SettingLine;
    // The values are taken from this copy; the lambda writes just these four lines into the file
    // as it reads now.
    const Settings calibrated = state_.settings;
    const QString error = state_.updateSettings([this, &calibrated](Settings& file) {
        for (int line : {fullScaleSettingLine(mode_, false), fullScaleSettingLine(mode_, true), int(CalibrationDate), int(CalibrationSound)})
            file.setText(line, calibrated.text(line));
        return QString();
    });
    if (error.isEmpty()) return true;
    qCWarning(lcMeasure) << "the settings could not be stored:" << error;
    showMessage(MessageKind::ImportantNotice, error);
    return false;
}

void CalibrationRun::start()
{
    // Runs to the end of the calibration inside this call. Every wait and phase polls the link and
    // the clock in a loop.
    if (running_) return;
    if (!link_.isOnline()) {
        showMessage(MessageKind::ImportantNotice, offlineText());
        return;
    }
    running_ = true;
    instrumentLost_ = false;
    // A Stop pressed while the phases or the hold run is kept for the next point that honours
    // it, also when the attempt has to start again.
    stopRequested_ = false;
    // passed_ and the outcome start afresh, so nothing is carried over from an earlier run.
    passed_ = true;
    outcome_ = CalibrationOutcome{};
    outcome_.kind = kind();
    outcome_.mode = mode_;
    emit runStarted();
    qCDebug(lcMeasure) << "calibration started," << (outcome_.kind == CalibrationKind::Register ? "register" : "software")
                       << "mode," << (mode_ == CalibrationMode::Cpdm ? "CPDM" : "channel electrode");

    loadFullScaleCounts();
    if (outcome_.kind == CalibrationKind::Register) {
        previousBytes_ = readCalibrationBytes();
        outcome_.previousBytes = previousBytes_;
        emit previousBytesShown(previousBytes_);
        emit currentBytesShown(std::nullopt);
    }
    showCounts();
    emit countdownChanged(QString());

    // X0000 opens the run and endRun sends it again to close it. The mode picks the N and K
    // commands, and only the channel electrode mode also sends I00FF.
    send(QStringLiteral("X0000"));
    if (mode_ == CalibrationMode::Cpdm) {
        send(QStringLiteral("N0000"));
        send(QStringLiteral("K0001"));
    } else {
        send(QStringLiteral("N00FF"));
        send(QStringLiteral("K0002"));
        send(QStringLiteral("I00FF"));
    }

    // The contact time limit counts from this tick, across every attempt.
    runStart_ = clock_.tick();
    AttemptEnd end = AttemptEnd::Again;
    while (end == AttemptEnd::Again) end = attempt();
    if (end == AttemptEnd::Done) {
        showResult();
        waitForRemoval();
    }
    endRun();
}

CalibrationRun::AttemptEnd CalibrationRun::attempt()
{
    ++outcome_.attempts;
    // Every attempt, including a repeated one, clears the graphs and resets passed_, so only the
    // last attempt's phases decide the outcome.
    send(QStringLiteral("L0000"));
    emit graphsCleared();
    passed_ = true;

    send(QStringLiteral("C0000"));
    send(QStringLiteral("F007F"));
    setLamp(1, Indicator::Green, true);
    setLamp(kHighCountLamp, Indicator::Off);
    for (bool high : {false, true}) {
        emit barChanged(high, 0);
        emit ledChanged(high, microampText(0), Indicator::Green);
    }
    for (int lamp = kFirstHoldLamp; lamp <= kLastLamp; ++lamp) setLamp(lamp, Indicator::Green, true);
    emit statusChanged(contactPrompt(mode_));

    // waitForContact returns false only when the instrument is lost.
    if (!waitForContact()) return AttemptEnd::Stop;

    for (int lamp = kFirstHoldLamp; lamp <= kLastLamp; ++lamp) setLamp(lamp, Indicator::Green);
    emit statusChanged(holdText());
    // A stop seen while waiting skips the hold, and the attempt ends just below, before any phase
    // starts.
    if (!stopRequested_) {
        const AttemptEnd held = hold();
        if (held != AttemptEnd::Done) return held;
    }
    for (int lamp = kFirstHoldLamp; lamp <= kLastLamp; ++lamp) setLamp(lamp, Indicator::Off);
    if (stopRequested_) return AttemptEnd::Stop;

    // t0 sets both the clock of the normal phase's graph time and its tone timer; the high phase
    // takes a fresh tick.
    const std::uint32_t t0 = clock_.tick();
    if (sound() == MeasureSound::Standard) playSound(7);
    setLamp(1, Indicator::Red, true);
    send(QStringLiteral("F0000"));
    send(QStringLiteral("C007F"));
    emit tracesStarted();

    const PhaseResult normal = runPhase(false, t0);
    if (normal.lost) return AttemptEnd::Stop;
    if (normal.error) {
        failAttempt();
        return AttemptEnd::Again;
    }
    const bool software = outcome_.kind == CalibrationKind::Software;
    if (soundOn()) playSound(8);
    // Software mode passes when the averaged count reaches kSoftwarePassCounts; register mode
    // passes when the last mean lies close to the instrument's full scale.
    finishPhase(false, software ? softwarePhasePasses(normal.newCount) : registerPhasePasses(normal.lastMean, fullScale_[0]));
    send(QStringLiteral("H0000"));
    setLamp(kHighCountLamp, Indicator::Red, true);
    if (software) {
        // Software mode alone pauses kPotentialSwitchMs before the high phase, then shows the old
        // count beside the new one.
        clock_.sleep(kPotentialSwitchMs);
        emit fullScaleTextChanged(false, countPairText(fullScale_[0], normal.newCount));
    }

    const PhaseResult high = runPhase(true, clock_.tick());
    if (high.lost) return AttemptEnd::Stop;
    if (high.error) {
        failAttempt();
        return AttemptEnd::Again;
    }
    finishPhase(true, software ? softwarePhasePasses(high.newCount) : registerPhasePasses(high.lastMean, fullScale_[1]));
    if (software) emit fullScaleTextChanged(true, countPairText(fullScale_[1], high.newCount));
    complete(normal, high);
    return AttemptEnd::Done;
}

bool CalibrationRun::waitForContact()
{
    // Returns true on contact, on a stop, or once the run-wide limit has passed; in that last case
    // it also sets the stop flag and contactTimedOut. Contact is a single reading above
    // kContactCounts.
    setPhase(CalibrationPhase::WaitingForContact);
    const bool sweep = outcome_.kind == CalibrationKind::Software;
    int meter = kMeterSweepTop;
    bool down = true;
    std::uint32_t meterStep = clock_.tick();
    if (sweep) emit metersChanged(meter);
    for (;;) {
        if (!instrumentPresent()) return false;
        if (stopRequested_) return true;
        // A contact that comes and goes (lost in the hold) or phases that fail again and again
        // bring the run back here: the limit runs from the start of the run.
        if (contactLimitMs_ > 0 && clock_.elapsedSince(runStart_) > static_cast<std::uint32_t>(contactLimitMs_)) {
            outcome_.contactTimedOut = true;
            stopRequested_ = true;
            return true;
        }
        const int r = read();
        // Shown in microamps, with the full-scale count standing for 200: a reading of half the
        // full scale shows 100.000 uA.
        showReading(false, r * 200.0 / fullScale_[0]);
        if (r > kContactCounts) return true;
        // The meters swing from end to end while the operator gets ready.
        while (sweep && clock_.elapsedSince(meterStep) >= static_cast<std::uint32_t>(kMeterStepMs)) {
            meterStep += kMeterStepMs;
            meter += down ? -kMeterSweepStep : kMeterSweepStep;
            if (down && meter < 1) down = false;
            else if (!down && meter > kMeterSweepTop - 1) down = true;
            emit metersChanged(meter);
        }
    }
}

CalibrationRun::AttemptEnd CalibrationRun::hold()
{
    // The hold lasts kHoldSteps steps of kHoldStepMs each and checks the mean of two readings on
    // every turn. A mean at or below kContactCounts returns Again, and a lost instrument returns
    // Stop.
    setPhase(CalibrationPhase::Hold);
    if (outcome_.kind == CalibrationKind::Software) emit metersChanged(kMeterHold);
    send(QStringLiteral("F007F"));
    send(QStringLiteral("C007F"));
    setLamp(kFirstHoldLamp, Indicator::Off);
    if (soundOn()) playSound(7);
    std::uint32_t stepStart = clock_.tick();
    for (int s = 1; s <= kHoldSteps;) {
        const double mean = (read() + read()) / 2.0;
        if (!instrumentPresent()) return AttemptEnd::Stop;
        showReading(false, mean * 200 / fullScale_[0]);
        if (mean <= kContactCounts) {
            qCDebug(lcMeasure) << "contact lost during the hold; the attempt starts again";
            return AttemptEnd::Again;
        }
        if (clock_.elapsedSince(stepStart) >= static_cast<std::uint32_t>(kHoldStepMs)) {
            // Each finished step turns off the next lamp; the last step plays no tone.
            if (soundOn() && s < kHoldSteps) playSound(7);
            setLamp(kFirstHoldLamp + s, Indicator::Off);
            ++s;
            stepStart = clock_.tick();
        }
    }
    return AttemptEnd::Done;
}

CalibrationRun::PhaseResult CalibrationRun::runPhase(bool high, std::uint32_t t0)
{
    // Reads means of three until the phase time is over. A lost instrument or a mean that is too
    // low cuts the phase short, and the caller tells these two cases apart by result.lost and
    // result.error.
    setPhase(high ? CalibrationPhase::High : CalibrationPhase::Normal);
    const bool software = outcome_.kind == CalibrationKind::Software;
    const int fullScale = fullScale_[high ? 1 : 0];
    PhaseResult result;
    // Register mode: the normal phase sends its first gain at once, the high phase only after
    // its first reading.
    GainStep gain{kStartGain, !high};
    // sum and count keep the running average for software mode: microamps = n * 200 / average, so
    // a mean equal to the average so far shows 200 uA.
    std::int64_t sum = 0;
    int count = 0;
    std::uint32_t toneAt = t0;
    for (int turn = 1;; ++turn) {
        if (!software && gain.send) send(gainCommand(gain.gain));
        const int n = meanOf(3);
        if (!instrumentPresent()) {
            result.lost = true;
            return result;
        }
        if (clock_.elapsedSince(toneAt) >= static_cast<std::uint32_t>(kPhaseToneMs)) {
            toneAt = clock_.tick();
            if (sound() == MeasureSound::Standard) playSound(7);
        }
        const int elapsed = static_cast<int>(clock_.elapsedSince(t0));
        // From the second turn on, a mean at or below kPhaseErrorCounts ends the phase as an
        // error; the first turn's mean is never checked.
        if (turn > 1 && n <= kPhaseErrorCounts) {
            qCWarning(lcMeasure) << (high ? "high" : "normal") << "phase: a mean of" << n << "counts is a calibration error";
            result.error = true;
            return result;
        }
        double microamps = 0;
        if (software) {
            sum += n;
            ++count;
            microamps = n * 200.0 * count / double(sum);
            // The meters follow the elapsed time across kGraphSpanMs, from 0 up to kMeterSweepTop.
            emit metersChanged(elapsed * kMeterSweepTop / kGraphSpanMs);
        } else {
            microamps = n * 200.0 / fullScale;
        }
        emit fullScaleTextChanged(high, countPairText(fullScale, n));
        showReading(high, microamps);
        // The trace is drawn relative to 200 uA and floored at -30: 150 uA plots as -30 and 210 uA
        // as 10.
        emit traced(high, elapsed, std::max(microamps - 200, -30.0));
        emit barChanged(high, std::min(100, elapsed * 100 / kGraphSpanMs));
        result.lastMean = n;
        // The next gain is worked out here and sent at the top of the next turn, and only while
        // gain.send is true.
        if (!software) gain = nextGain(gain.gain, fullScale, n, high);

        // The normal phase ends once its time is reached, the high phase only once its time is
        // passed.
        const bool over = high ? elapsed > (software ? kSoftwareHighPhaseMs : kRegisterHighPhaseMs) : elapsed >= kNormalPhaseMs;
        if (over) break;
    }
    // The average is rounded half to even: a sum of 2999 over 2 turns gives 1499.5, which becomes
    // 1500.
    if (software) result.newCount = static_cast<int>(roundHalfEven(double(sum) / count));
    qCDebug(lcMeasure) << (high ? "high" : "normal") << "phase ended: last mean" << result.lastMean << "new count"
                       << result.newCount;
    return result;
}

void CalibrationRun::finishPhase(bool high, bool passed)
{
    const int lamp = high ? kHighCountLamp : 1;
    emit barChanged(high, 100);
    if (passed) {
        setLamp(lamp, Indicator::Green);
        emit ledChanged(high, tr("pass"), Indicator::Green);
    } else {
        // Any failed phase clears passed_ for the whole attempt.
        passed_ = false;
        setLamp(lamp, Indicator::Red);
        emit ledChanged(high, tr("failure"), Indicator::Red);
    }
}

void CalibrationRun::failAttempt()
{
    setLamp(1, Indicator::Yellow);
    setLamp(kHighCountLamp, Indicator::Yellow);
    if (soundOn()) playSound(3);
    send(QStringLiteral("C00FF"));
    send(QStringLiteral("F00FF"));
    // A failed phase in register mode puts the previous calibration bytes back before the attempt
    // repeats.
    if (outcome_.kind == CalibrationKind::Register) restoreCalibrationBytes();
    emit statusChanged(failureStatus());
    showMessage(MessageKind::CautionNotice, errorMessage());
    emit attemptFailed();
}

void CalibrationRun::complete(const PhaseResult& normal, const PhaseResult& high)
{
    // Both modes record the final counts and the date; only the software mode changes the counts
    // kept in the settings.
    outcome_.completed = true;
    outcome_.passed = passed_;
    outcome_.normalMean = normal.lastMean;
    outcome_.highMean = high.lastMean;
    if (outcome_.kind == CalibrationKind::Software) {
        // Stored whether they passed or not: the operator sees the failure and calibrates again.
        state_.settings.setInt(fullScaleSettingLine(mode_, false), normal.newCount);
        state_.settings.setInt(fullScaleSettingLine(mode_, true), high.newCount);
        fullScale_ = {normal.newCount, high.newCount};
    } else {
        // A gain steered to a poor reference would make every later measurement read wrong:
        // the instrument gets its previous calibration back.
        if (!passed_) restoreCalibrationBytes();
        outcome_.currentBytes = readCalibrationBytes();
        emit currentBytesShown(outcome_.currentBytes);
        emit fullScaleTextChanged(false, countPairText(fullScale_[0], normal.lastMean));
        emit fullScaleTextChanged(true, countPairText(fullScale_[1], high.lastMean));
    }
    outcome_.normalCount = fullScale_[0];
    outcome_.highCount = fullScale_[1];
    // A pass clears the time of the last failed calibration; a failure sets it to now.
    state_.lastCalibrationFailed = passed_ ? QDateTime() : QDateTime::currentDateTime();
    // The date is of the calibration in force; a restored one keeps its own.
    const bool restored = outcome_.kind == CalibrationKind::Register && !passed_;
    outcome_.calibrationDate = restored ? state_.settings.text(SettingLine::CalibrationDate) : todayText();
    state_.settings.setText(SettingLine::CalibrationDate, outcome_.calibrationDate);
    // stored tells whether the settings file took the change; the outcome is emitted whether it
    // did or not.
    outcome_.stored = saveSettings();
    qCInfo(lcMeasure) << "calibration" << (passed_ ? "passed" : "failed") << ": full-scale counts" << fullScale_[0]
                      << fullScale_[1] << ", last means" << normal.lastMean << high.lastMean;
    emit completed(outcome_);
}

void CalibrationRun::showResult()
{
    // A pass and a failure each send the two commands C and F, with their values swapped.
    if (passed_) {
        if (soundOn()) playSound(1);
        emit statusChanged(completedText());
        send(QStringLiteral("F00FF"));
        send(QStringLiteral("C0000"));
    } else {
        if (soundOn()) playSound(3);
        emit statusChanged(lowConductivityText());
        send(QStringLiteral("C00FF"));
        send(QStringLiteral("F0000"));
    }
}

void CalibrationRun::waitForRemoval()
{
    // Ends at the first reading at or below kContactCounts, after kRemovalMs, on a stop, or when
    // the instrument is lost.
    setPhase(CalibrationPhase::Removal);
    const std::uint32_t start = clock_.tick();
    for (;;) {
        if (stopRequested_ || !instrumentPresent()) return;
        const int elapsed = static_cast<int>(clock_.elapsedSince(start));
        if (elapsed >= kRemovalMs) return;
        emit countdownChanged(formatFixed((kRemovalMs - elapsed) / 1000.0, 1, 1) + tr(" Sec"));
        if (read() <= kContactCounts) return;
    }
}

void CalibrationRun::endRun()
{
    send(QStringLiteral("X0000"));
    // A contact timeout also counts as a stop here, because it sets stopRequested_.
    const bool stopped = stopRequested_ || instrumentLost_;
    // After a stop the graphs and the LED displays go back to rest; a finished calibration
    // leaves its traces and its pass or failure in view.
    if (stopped) emit graphsCleared();
    clearDisplays(stopped);
    running_ = false;
    setPhase(CalibrationPhase::Idle);
    qCDebug(lcMeasure) << "calibration ended" << (stopped ? "by a stop" : "");
    emit runFinished(stopped);
    // The offline message comes only after runFinished, once the displays are at rest.
    if (instrumentLost_) showMessage(MessageKind::ImportantNotice, offlineText());
}

}  // namespace tork
