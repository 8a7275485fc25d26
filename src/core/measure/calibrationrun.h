#pragma once
// The calibration of the instrument against its reference contact (the probe's cotton end or
// the channel-1 electrode on the metal end of the clamp, 200 uA): the attempt with its contact
// wait, hold and countdown, the normal and the high phase, the result and the removal wait.
// Instruments that are calibrated inside themselves are steered with "G00" gain commands
// until their reading equals the full-scale count they hold; the others are calibrated in
// software, the mean reading becoming the new full-scale count in the settings. Free of
// widgets: the calibration window observes it through its signals, and Stop takes effect at
// the run's next check.

#include "core/app/clock.h"
#include "core/app/programstate.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace tork {

class DeviceLink;

namespace CalibrationTiming {
constexpr int kContactCounts = 1000;       // a reading above this touches the reference
constexpr int kPhaseErrorCounts = 1500;    // a phase mean at or below this is a calibration error
constexpr int kHoldSteps = 3;              // countdown lamps 4 to 6
constexpr int kHoldStepMs = 600;
constexpr int kMeterStepMs = 50;           // the meters' sweep while waiting for contact
constexpr int kMeterSweepTop = 3000;
constexpr int kMeterSweepStep = 200;
constexpr int kMeterHold = 2800;           // the meters during the hold
constexpr int kPhaseToneMs = 300;
constexpr int kGraphSpanMs = 1500;         // the graphs' and bars' time span
constexpr int kNormalPhaseMs = 1601;       // the normal phase ends when its time reaches this
constexpr int kRegisterHighPhaseMs = 1499; // the high phase ends when its time exceeds this
constexpr int kSoftwareHighPhaseMs = 1600;
constexpr int kPotentialSwitchMs = 100;    // software mode: pause after selecting high potential
constexpr int kRemovalMs = 5000;
constexpr int kCountdownStepMs = 100;      // how often the removal countdown is shown
}  // namespace CalibrationTiming

namespace CalibrationRules {
constexpr int kStartGain = 20;
constexpr int kMaxGain = 255;
constexpr int kPassToleranceCounts = 30;   // register mode: final reading this close to the full-scale count
constexpr int kSoftwarePassCounts = 2800;  // software mode: lowest full-scale count that passes
constexpr int kDefaultCalibrationBytes[4] = {30, 29, 30, 29};  // $0D..$10 when a read does not convert
}  // namespace CalibrationRules

// The reference the calibration is made against, chosen in the window's mode menu.
enum class CalibrationMode { Cpdm, ChannelElectrode };
// Register calibration steers the instrument's gain; software calibration stores counts.
enum class CalibrationKind { Register, Software };
enum class CalibrationPhase { Idle, WaitingForContact, Hold, Normal, High, Removal };
// The colours of the window's lamps and LED displays; Off is a dark lamp.
enum class Indicator { Off, Green, Red, Yellow };

// The four calibration bytes in register order: $0D "CRG-H", $0E "CRG-L", $0F "MRG-H", $10 "MRG-L".
using CalibrationBytes = std::array<int, 4>;
constexpr int kFirstCalibrationRegister = 0x0D;

// Register mode, one turn: the gain for the next turn and whether that turn sends it.
struct GainStep {
    int gain = 0;
    bool send = false;
};
// The normal phase moves the gain by a sixth of the distance to the full-scale count and sends
// it again beyond 4 counts; the high phase by a quarter, beyond 3 counts. Kept within 0..255.
GainStep nextGain(int gain, int fullScale, int mean, bool high);
// Register mode passes a phase whose last mean is within 30 counts of the full-scale count.
bool registerPhasePasses(int mean, int fullScale);
// Software mode passes a phase whose new full-scale count is 2800 or more.
bool softwarePhasePasses(int newCount);
// A calibration byte as the register gave it, or its default when the text does not convert.
int calibrationByteFromText(const QString& text, int index);
// The settings lines of the full-scale counts a mode stores in software mode.
int fullScaleSettingLine(CalibrationMode mode, bool high);
// The LED text of a current: the reading as microamperes of the 200 uA reference, "%3.0f uA".
QString microampText(double microamps);
// What the measurement window says after a calibration that failed its acceptance at WHEN.
QString lastCalibrationFailedText(const QDateTime& when);
// "F:n", the full-scale count and a reading (or the old and the new count) beside SDV-L/SDV-H.
QString countPairText(int first, int second);

// What a finished run leaves behind.
struct CalibrationOutcome {
    bool completed = false;      // both phases ran to their end (not stopped, instrument present)
    bool passed = false;
    CalibrationKind kind = CalibrationKind::Software;
    CalibrationMode mode = CalibrationMode::Cpdm;
    int normalCount = 0;         // software: the new counts; register: the instrument's counts
    int highCount = 0;
    int normalMean = 0;          // the last mean of each phase
    int highMean = 0;
    std::optional<CalibrationBytes> previousBytes;  // register mode
    std::optional<CalibrationBytes> currentBytes;
    QString calibrationDate;     // settings line 7 as stored
    bool stored = false;         // the settings file was written
    int attempts = 0;
    bool contactTimedOut = false;  // ended because no contact came within the contact limit
};

class CalibrationRun : public QObject {
    Q_OBJECT
public:
    CalibrationRun(ProgramState& state, DeviceLink& link, Clock& clock, QObject* parent = nullptr);

    // Today's date for the settings' calibration date; the system's unless a test sets it.
    void setTodaySource(std::function<QDate()> today) { today_ = std::move(today); }

    // The window's opening: CPDM mode, the full-scale counts and (register mode) the
    // calibration bytes as Previous, every display at rest.
    void open();
    // The whole calibration, from the first command to the end; returns when idle again.
    void start();
    // Honoured while waiting for contact, after the hold and in the removal wait.
    void requestStop();
    // A calibration without an operator at the Stop button gives up when it waits for contact
    // LIMITMS or more after its start (no contact, one lost in every hold, phases failing
    // again and again), ending as a stop with outcome().contactTimedOut; 0 waits until Stop.
    void setContactLimit(int limitMs) { contactLimitMs_ = limitMs; }

    // The mode menu: in software mode the full-scale counts follow the mode's settings lines.
    void setMode(CalibrationMode mode);
    // The sound menu: settings line 20 (0 mute, 1 standard, 2 single).
    void setSound(int sound);
    // Writes the settings file; a failure is told to the operator and gives false.
    bool saveSettings();

    CalibrationMode mode() const { return mode_; }
    CalibrationKind kind() const;
    int sound() const;
    bool isRunning() const { return running_; }
    CalibrationPhase phase() const { return phase_; }
    int fullScaleCount(bool high) const { return fullScale_[high ? 1 : 0]; }
    std::optional<CalibrationBytes> previousBytes() const { return previousBytes_; }
    const CalibrationOutcome& outcome() const { return outcome_; }

    static QString contactPrompt(CalibrationMode mode);
    static QString holdText();
    static QString failureStatus();
    static QString errorMessage();
    static QString completedText();
    static QString lowConductivityText();
    static QString offlineText();

signals:
    void runStarted();
    // STOPPED: ended by Stop or by the instrument's removal; the displays are back at rest.
    void runFinished(bool stopped);
    void phaseChanged(CalibrationPhase phase);
    void statusChanged(const QString& text);
    void countdownChanged(const QString& text);
    // Lamp 1 normal phase, 2 high phase, 3 to 6 the hold countdown.
    void lampChanged(int lamp, Indicator colour, bool blinking);
    void ledChanged(bool high, const QString& text, Indicator colour);
    void barChanged(bool high, int percent);
    // Software mode: both dial meters.
    void metersChanged(int value);
    void graphsCleared();
    // Both traces start again at the bottom-left corner of their graph.
    void tracesStarted();
    // A point of a phase's trace: its time and the deviation from 200 uA (never below -30).
    void traced(bool high, int elapsedMs, double deviation);
    void fullScaleTextChanged(bool high, const QString& text);
    void calibrationDateShown(const QString& date);
    void previousBytesShown(const std::optional<CalibrationBytes>& bytes);
    void currentBytesShown(const std::optional<CalibrationBytes>& bytes);
    // A phase failed: the message was shown and the attempt starts again.
    void attemptFailed();
    // The calibration finished both phases and stored its result.
    void completed(const CalibrationOutcome& outcome);

private:
    enum class AttemptEnd { Done, Again, Stop };
    struct PhaseResult {
        bool lost = false;  // the instrument went away
        bool error = false;
        int lastMean = 0;
        int newCount = 0;  // software mode
    };

    AttemptEnd attempt();
    bool waitForContact();
    AttemptEnd hold();
    PhaseResult runPhase(bool high, std::uint32_t t0);
    void failAttempt();
    void finishPhase(bool high, bool passed);
    void complete(const PhaseResult& normal, const PhaseResult& high);
    void showResult();
    void waitForRemoval();
    void endRun();
    // Lamps off, bars at 0, no status or countdown; LEDOFF also sets both LED displays to "off".
    void clearDisplays(bool ledsOff);

    int read();
    int meanOf(int readings);
    bool instrumentPresent();
    std::optional<CalibrationBytes> readCalibrationBytes();
    void restoreCalibrationBytes();
    void loadFullScaleCounts();
    void showCounts();
    void showReading(bool high, double microamps);
    void setPhase(CalibrationPhase phase);
    void setLamp(int lamp, Indicator colour, bool blinking = false);
    void send(const QString& command);
    void playSound(int n);
    // Sound 1 "Standard" or 2 "Single".
    bool soundOn() const;
    QString todayText() const;

    ProgramState& state_;
    DeviceLink& link_;
    Clock& clock_;
    std::function<QDate()> today_;

    CalibrationMode mode_ = CalibrationMode::Cpdm;
    bool running_ = false;
    bool stopRequested_ = false;
    int contactLimitMs_ = 0;
    std::uint32_t runStart_ = 0;
    bool instrumentLost_ = false;
    bool passed_ = true;
    CalibrationPhase phase_ = CalibrationPhase::Idle;
    std::array<int, 2> fullScale_{};
    std::optional<CalibrationBytes> previousBytes_;
    CalibrationOutcome outcome_;
};

}  // namespace tork

Q_DECLARE_METATYPE(tork::CalibrationBytes)
