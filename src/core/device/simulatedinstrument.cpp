/*
 * Acts as a Transport that runs in the program. writeReport decodes each command, records it, and
 * builds the reply through answer, unless a scripted reply, a muted count or a refusal takes
 * precedence. The reply is padded to 8 bytes and delivered after latencyMs_ through the clock. A
 * reply is delivered only if epoch_ is unchanged and the cable is still open and plugged, so
 * flushInput and unplug discard replies still on their way. Readings come from the virtual patient
 * profile, the probe contact, the potential and, for gain-taking models, the stored gain against
 * the true gain, plus Gaussian noise. The register array holds the instrument's memory, and the
 * full-scale counts and gains are mirrored into it.
 */
#include "core/device/simulatedinstrument.h"

#include <algorithm>
#include <cmath>

namespace tork {
namespace {

// Skin draws more current at the high measuring potential; the reference contact does not.
constexpr double kHighPotentialSkinFactor = 1.2;
// One step of the gain moves a full-scale reading by about six counts.
constexpr double kGainStepFactor = 0.0015;
constexpr double kAirNoiseCounts = 1.5;
constexpr double kReferenceNoiseCounts = 1.5;
constexpr int kDefaultTrueGainNormal = 29;
constexpr int kDefaultTrueGainHigh = 30;

}  // namespace

SimulatedInstrument::SimulatedInstrument(Clock& clock, InstrumentModelId model, QObject* parent)
    : Transport(parent), clock_(clock), model_(&instrumentModel(model)), referenceNoise_(kReferenceNoiseCounts),
      profile_(PatientProfile::even(60, QStringLiteral("Even")))
{
    // The default patient draws 60 uA at every point, with 4 counts of noise.
    profile_.noiseCounts = 4;
    setModel(model);
    // A serial number, a used instrument's counter, and calibration bytes at their defaults.
    const int serial[6] = {0x20, 0x05, 0x17, 0x06, 0x00, 0x42};
    for (int i = 0; i < 6; ++i) registers_[Register::Serial0 + i] = serial[i];
    // Through joinedHex, the counter bytes 00, 04 and D2 read as 1234.
    registers_[Register::CounterHigh] = 0x00;
    registers_[Register::CounterHigh + 1] = 0x04;
    registers_[Register::CounterHigh + 2] = 0xD2;
    setTrueGains(kDefaultTrueGainNormal, kDefaultTrueGainHigh);
    // This also fills registers $09..$0C, so a link reading a register-calibration model finds
    // 4000 at both potentials.
    setFullScaleCounts(kDefaultFullScale, kDefaultFullScale);
}

void SimulatedInstrument::setModel(InstrumentModelId model)
{
    model_ = &instrumentModel(model);
    hardwareVersion_ = QString::fromLatin1(model_->hardwareVersion);
    emit changed();
}

void SimulatedInstrument::setFullScaleCounts(int normal, int high)
{
    // Each count is clamped to 16 bits so it fits its two register bytes. For example, 4000 is
    // 0x0FA0, which stores 0x0F in the high register and 0xA0 in the low one.
    fullScale_ = {std::clamp(normal, 0, 0xFFFF), std::clamp(high, 0, 0xFFFF)};
    registers_[Register::FullScaleNormalHi] = fullScale_[0] >> 8;
    registers_[Register::FullScaleNormalHi + 1] = fullScale_[0] & 0xFF;
    registers_[Register::FullScaleHighHi] = fullScale_[1] >> 8;
    registers_[Register::FullScaleHighHi + 1] = fullScale_[1] & 0xFF;
}

void SimulatedInstrument::setTrueGains(int normal, int high)
{
    trueGain_ = {normal, high};
    // The L registers of both paths take the normal-potential gain and the H registers the
    // high-potential gain, and only the low byte is kept.
    registers_[Register::CrgL] = registers_[Register::MrgL] = normal & 0xFF;
    registers_[Register::CrgH] = registers_[Register::MrgH] = high & 0xFF;
}

void SimulatedInstrument::setReferenceCounts(std::optional<int> counts)
{
    // The count is clamped to 0..kMaxReading, so the reference never reads beyond what the
    // instrument can report.
    referenceCounts_ = counts ? std::optional<int>(std::clamp(*counts, 0, kMaxReading)) : std::nullopt;
    emit changed();
}

bool SimulatedInstrument::open()
{
    // Opening succeeds only while plugged, which lets a link's claim attempt on an unplugged
    // instrument fail.
    open_ = plugged_;
    return open_;
}

QString SimulatedInstrument::indexedString(int index)
{
    if (!open_ || !plugged_) return {};
    // Only index 3 has text; every other index, and a closed or unplugged transport, gives an
    // empty string.
    return index == 3 ? hardwareVersion_ : QString();
}

void SimulatedInstrument::plug()
{
    // Plugging in again while already plugged changes nothing. Only a real reconnection resets the
    // lamps, potential, channel and path.
    if (plugged_) return;
    plugged_ = true;
    // Power comes back: the instrument starts at rest at normal potential on the probe.
    restLamps();
    highPotential_ = false;
    channel_ = 1;
    electrodePath_ = false;
    emit changed();
    emit devicesChanged();
}

void SimulatedInstrument::unplug()
{
    if (!plugged_) return;
    plugged_ = false;
    ++epoch_;  // replies on their way are lost with the cable
    emit changed();
    emit devicesChanged();
}

void SimulatedInstrument::setProbeFault(bool fault)
{
    probeFault_ = fault;
    emit changed();
}

void SimulatedInstrument::touchPoint(int me)
{
    contact_ = ProbeContact::OnPoint;
    // The point is clamped to 1..24 so that expectedReading can index profile_.microamps at me -
    // 1.
    touchedPoint_ = std::clamp(me, 1, 24);
    // Drift is counted from this tick, so touching a point again restarts it.
    touchTick_ = clock_.tick();
    emit changed();
}

void SimulatedInstrument::touchReference()
{
    contact_ = ProbeContact::OnReference;
    touchedPoint_ = 0;
    touchTick_ = clock_.tick();
    emit changed();
}

void SimulatedInstrument::lift()
{
    contact_ = ProbeContact::InAir;
    touchedPoint_ = 0;
    emit changed();
}

void SimulatedInstrument::clearRecords()
{
    commands_.clear();
    tones_.clear();
}

void SimulatedInstrument::restLamps()
{
    for (QChar lamp : {u'A', u'B', u'C', u'F', u'I'}) lamps_[lamp] = 0;
}

int SimulatedInstrument::gainRegister(bool high) const
{
    // electrodePath_ switches between the Mrg and Crg register pairs, and high picks H over L
    // within the pair.
    if (electrodePath_) return high ? Register::MrgH : Register::MrgL;
    return high ? Register::CrgH : Register::CrgL;
}

int SimulatedInstrument::gain(bool high) const { return registers_[gainRegister(high)]; }

double SimulatedInstrument::gaussian(double sd)
{
    // std::normal_distribution needs a positive deviation, so zero or negative noise settings give
    // no noise at all.
    if (sd <= 0) return 0;
    std::normal_distribution<double> noise(0.0, sd);
    return noise(random_);
}

// For example, on a point drawing 60 uA at normal potential with full scale 4000 and no drift, the
// count is 60 / 200 × 4000 = 1200. At high potential the current becomes 72 uA and the count 1440.
// A stored gain two steps above the true gain multiplies by 1.003, so 1200 becomes 1204 after
// rounding.
int SimulatedInstrument::expectedReading() const
{
    if (channel_ == 0) return 0;  // no channel selected: nothing flows
    const int pot = highPotential_ ? 1 : 0;
    double counts = 0;
    switch (contact_) {
    case ProbeContact::InAir: return 0;
    // Without a set reference count, the reference reads the full-scale count of the current
    // potential.
    case ProbeContact::OnReference: counts = referenceCounts_.value_or(fullScale_[pot]); break;
    case ProbeContact::OnPoint: {
        const double microamps = profile_.microamps[touchedPoint_ - 1] * (highPotential_ ? kHighPotentialSkinFactor : 1.0);
        const double seconds = clock_.elapsedSince(touchTick_) / 1000.0;
        // Drift adds linearly with the seconds since the point was touched.
        counts = microamps / 200.0 * fullScale_[pot] + profile_.driftCountsPerSecond * seconds;
        break;
    }
    }
    // The gain matters only for models that take the gain command. The others read the same at any
    // stored gain.
    if (model_->takesGainCommand)
        counts *= 1.0 + (gain(highPotential_) - trueGain_[pot]) * kGainStepFactor;
    return std::clamp(static_cast<int>(std::lround(counts)), 0, kMaxReading);
}

int SimulatedInstrument::reading()
{
    double noise = 0;
    if (channel_ != 0) {
        switch (contact_) {
        // The expected reading in air is 0, so only positive noise is used there; a negative value
        // would be clamped to 0 anyway.
        case ProbeContact::InAir: noise = std::abs(gaussian(kAirNoiseCounts)); break;
        case ProbeContact::OnReference: noise = gaussian(referenceNoise_); break;
        case ProbeContact::OnPoint: noise = gaussian(profile_.noiseCounts); break;
        }
    }
    return std::clamp(static_cast<int>(std::lround(expectedReading() + noise)), 0, kMaxReading);
}

bool SimulatedInstrument::writeReport(const QByteArray& report)
{
    if (!open_ || !plugged_) return false;
    // Each forced failure uses up one count and leaves no record of the command.
    if (failWritesNext_ > 0) {
        --failWritesNext_;
        return false;
    }
    const QString command = commandOfReport(report);
    // A run that never ends must not grow the record without bound: the newest are kept.
    if (commands_.size() >= kRecordedCommands) commands_.removeFirst();
    commands_.append(command);
    QByteArray data;
    // A scripted reply comes first, then a muted count, then the computed answer. A muted command
    // produces no data and therefore no reply, so the link times out.
    if (!scripted_.isEmpty()) {
        data = scripted_.takeFirst();
    } else if (muteNext_ > 0) {
        --muteNext_;
    } else {
        QString reply = answer(command);
        // answer has already run, so a refused command still takes effect, for example a register
        // write. A random draw is made only when no forced refusal is pending and the rate is
        // above 0.
        const bool refuse = refuseNext_ > 0 || (refusalRate_ > 0 && std::uniform_real_distribution<double>(0, 1)(random_) < refusalRate_);
        if (refuseNext_ > 0) --refuseNext_;
        if (refuse) reply = kRefusedReply;
        data = reply.toLatin1();
        // A reply is padded with NUL bytes up to 8; for example, "D0FA0" (4000 counts) gains
        // three. A reply longer than 8 bytes is left as it is.
        data.append(QByteArray(8 - std::min<qsizetype>(data.size(), 8), '\0'));
    }
    // The command is reported even when it was muted or answered by a script.
    emit commandReceived(command);
    emit changed();
    if (!data.isEmpty()) {
        // The epoch is captured now and checked on delivery, so a flush, an unplug or a close in
        // the meantime discards this reply.
        const quint64 epoch = epoch_;
        clock_.callAfter(latencyMs_, this, [this, epoch, data] {
            if (epoch == epoch_ && open_ && plugged_) emit reportReceived(data);
        });
    }
    return true;
}

QString SimulatedInstrument::answer(const QString& command)
{
    // A command must be a letter followed by exactly four hexadecimal digits, or it is refused.
    if (command.size() != 5 || !isHexText(command.mid(1))) return kRefusedReply;
    const QChar letter = command.at(0);
    // The first two digits give the address and the last two the value; K uses all four digits as
    // one number.
    const int high = command.mid(1, 2).toInt(nullptr, 16);
    const int low = command.mid(3, 2).toInt(nullptr, 16);
    const int value = command.mid(1).toInt(nullptr, 16);
    switch (letter.unicode()) {
    case u'D':
        if (probeFault_) return kProbeFaultReply;
        // For example, a reading of 4000 gives hexadecimal "fa0", which becomes the reply "D0FA0".
        return QStringLiteral("D0") + QString::number(reading(), 16).rightJustified(3, u'0').toUpper();
    case u'R': return QStringLiteral("R") + hex2(high) + hex2(registers_[high]);
    case u'W': registers_[high] = low; break;
    case u'X':
        restLamps();
        break;
    case u'L': highPotential_ = false; break;
    case u'H': highPotential_ = true; break;
    // Channel 0 selects nothing, and readings then stay at 0.
    case u'K': channel_ = value; break;
    case u'N': electrodePath_ = low != 0; break;
    case u'A': case u'B': case u'C': case u'F': case u'I': lamps_[letter] = low; break;
    case u'S': tones_.append(command); break;
    case u'G':
        // Only instruments calibrated inside themselves take a gain; it is kept as the
        // calibration byte of the selected path and potential.
        if (!model_->takesGainCommand) return kRefusedReply;
        registers_[gainRegister(highPotential_)] = low;
        break;
    default: return kRefusedReply;
    }
    // Every command that is accepted is echoed back as its own reply.
    return command;
}

}  // namespace tork
