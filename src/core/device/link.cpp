/*
 * Connects to the transport's reply and device-change events, claims an instrument when the
 * transport opens, and releases it when the transport reports it gone. On arrival it reads the
 * hardware version, picks the model from it, and reads the serial number and the full-scale
 * counts, in that order, before going on-line. Each command runs as a blocking exchange: it writes
 * one report, then waits on the clock until HidCtlDeviceData stores a reply and wakes it. It tries
 * up to kAttempts times. The flags claimed_, exchanging_, replyArrived_ and lastReply_ are shared
 * between the exchange and the event handlers that run during its wait.
 */
#include "core/device/link.h"

#include "core/app/diagnostics.h"
#include "core/app/displaystrings.h"
#include "core/device/protocol.h"

#include <QCoreApplication>

namespace tork {

DeviceLink::DeviceLink(Transport& transport, Clock& clock, QObject* parent)
    : QObject(parent), transport_(transport), clock_(clock)
{
}

QString DeviceLink::noticeTitle() { return QCoreApplication::translate("tork::Device", "%1 Information").arg(displayString(DisplayString::ProductName)); }

QString DeviceLink::probeFaultText()
{
    // The full-width exclamation mark is the one the instrument's notices have always shown.
    return QCoreApplication::translate("tork::Device", "C.P.D.M. out of function%1Please check..").arg(QChar(0xFF01));
}

void DeviceLink::install()
{
    // Releasing an open transport and clearing claimed_ lets the HidCtlDeviceChange call below
    // claim the instrument afresh.
    if (transport_.isOpen()) transport_.close();
    claimed_ = false;
    // The connections are made only once, so calling install again does not make each event run
    // its handler twice.
    if (!installed_) {
        installed_ = true;
        connect(&transport_, &Transport::reportReceived, this, &DeviceLink::HidCtlDeviceData);
        connect(&transport_, &Transport::devicesChanged, this, &DeviceLink::HidCtlDeviceChange);
    }
    // Claims an instrument that is already plugged in, since no device-change event will announce
    // it.
    HidCtlDeviceChange();
}

void DeviceLink::setOnline(bool online)
{
    // Setting the same state again emits nothing, so onlineChanged fires only on a real change.
    if (online_ == online) return;
    online_ = online;
    emit onlineChanged(online);
}

void DeviceLink::HidCtlDeviceData(const QByteArray& data)
{
    // The reply is kept even when no exchange is waiting. exchange flushes and clears before each
    // send, so a stale reply cannot count for a later command.
    lastReply_ = replyText(data);
    replyArrived_ = true;
    clock_.wake();
}

void DeviceLink::HidCtlDeviceChange()
{
    // While nothing is claimed, any device change is a chance to open one. Once an instrument is
    // claimed, only its disappearance matters, and changes while it is still present are ignored.
    if (!claimed_) {
        if (transport_.open()) arrive();
    } else if (!transport_.isPresent()) {
        depart();
    }
}

void DeviceLink::arrive()
{
    claimed_ = true;
    emit trayStatusChanged(true);
    // startupCheckPending_ starts true, so an arrival before setStartupCheckPending(false) is
    // announced only through the tray status.
    if (!startupCheckPending_) {
        const QString name = displayString(DisplayString::ProductName);
        emit noticeShown(noticeTitle(), QCoreApplication::translate("tork::Device", "%1 is on-line.").arg(name), false);
    }
    // The order matters. The model depends on the version, and readDeviceIdentity reads the
    // full-scale registers only if the model's holdsFullScaleCounts says they exist.
    hardwareVersion_ = readHardwareVersion();
    model_ = &modelForVersion(hardwareVersion_);
    // modelForVersion always yields a model, so findInstrumentModel is asked again only to tell an
    // unknown version apart for the log.
    if (!findInstrumentModel(hardwareVersion_))
        qCWarning(lcDevice) << "instrument with unknown hardware version" << hardwareVersion_ << "taken as" << model_->name;
    else
        qCDebug(lcDevice) << "instrument claimed:" << hardwareVersion_ << "," << model_->name;
    readDeviceIdentity();
    // Going on-line last means listeners of onlineChanged already find the serial number and
    // full-scale counts filled in.
    setOnline(true);
}

void DeviceLink::depart()
{
    transport_.flushInput();
    transport_.close();
    claimed_ = false;
    clock_.wake();  // an exchange waiting for this instrument stops at its next check
    emit trayStatusChanged(false);
    qCWarning(lcDevice) << "instrument removed";
    const QString name = displayString(DisplayString::ProductName);
    emit noticeShown(noticeTitle(), QCoreApplication::translate("tork::Device", "%1 is off-line.").arg(name), true);
    setOnline(false);
}

bool DeviceLink::sendCommand(const QString& command)
{
    // Nothing claimed: nothing is sent, and no earlier exchange's success is passed off as this one's.
    if (!claimed_) return false;
    // exchanging_ is set only inside exchange, so this branch is a call made from an event handler
    // that ran during that exchange's wait.
    if (exchanging_) {
        queued_.push_back(command);
        return false;
    }
    const bool ok = exchange(command);
    // Queued commands are sent only after the outer exchange has finished. Their replies would
    // overwrite the caller's, so the caller's reply and flag are saved first and restored
    // afterwards.
    if (!queued_.empty()) {
        // Send what event handlers asked for meanwhile, then give the caller its own reply back.
        const QString reply = lastReply_;
        const bool arrived = replyArrived_;
        while (!queued_.empty()) {
            const QString next = queued_.front();
            queued_.pop_front();
            // Commands queued for an instrument that left during the exchanges are dropped, not
            // sent.
            if (claimed_) exchange(next);
        }
        lastReply_ = reply;
        replyArrived_ = arrived;
    }
    return ok;
}

// A refusal ("Z0000") counts as a failed attempt and is cleared, so three refusals in a row end
// with false and an empty reply. With kReplyWaitMs at 100, a silent instrument costs about 3 × 100
// = 300 ms of clock time before false is returned.
bool DeviceLink::exchange(const QString& command)
{
    exchanging_ = true;
    replyArrived_ = false;
    lastReply_.clear();
    // A reply that came too late for an earlier exchange must not answer this one.
    transport_.flushInput();
    const QByteArray report = buildOutputReport(command, transport_.outputReportLength());
    QStringList troubles;  // what went wrong with each attempt before the last
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        // A departure during an earlier attempt's wait stops the retries.
        if (!claimed_) break;
        if (!transport_.writeReport(report)) {
            qCDebug(lcDevice) << command << "attempt" << attempt << ": the report could not be written";
            troubles << QStringLiteral("the report could not be written");
            transport_.flushInput();
            // After a failed write it still waits a full reply interval before the next attempt,
            // unless the instrument departs first.
            clock_.waitFor(kReplyWaitMs, [this] { return !claimed_; });
            continue;
        }
        // The wait ends early as soon as HidCtlDeviceData sets replyArrived_ or depart clears
        // claimed_.
        clock_.waitFor(kReplyWaitMs, [this] { return replyArrived_ || !claimed_; });
        if (!replyArrived_) {
            qCDebug(lcDevice) << command << "attempt" << attempt << ": no reply";
            troubles << QStringLiteral("no reply within %1 ms").arg(kReplyWaitMs);
            continue;
        }
        if (lastReply_ == kRefusedReply) {
            qCDebug(lcDevice) << command << "attempt" << attempt << ": refused";
            troubles << QStringLiteral("refused (%1)").arg(kRefusedReply);
            replyArrived_ = false;
            lastReply_.clear();
            continue;
        }
        qCDebug(lcDevice) << command << "attempt" << attempt << "->" << lastReply_;
        break;
    }
    // troubles holds one entry per failed attempt. A departure already logs "instrument removed",
    // so only an exchange that failed while still claimed is warned about here.
    if (!replyArrived_ && claimed_)
        qCWarning(lcDevice).noquote() << command << "failed after" << troubles.size() << "attempts:" << troubles.join(QStringLiteral(", "));
    else if (replyArrived_ && !troubles.isEmpty())
        qCWarning(lcDevice).noquote() << command << "answered only after:" << troubles.join(QStringLiteral(", "));
    exchanging_ = false;
    return replyArrived_;
}

QString DeviceLink::readHardwareVersion()
{
    if (!claimed_) return {};
    return transport_.indexedString(3).trimmed();
}

QString DeviceLink::readRegister(int address)
{
    // A failed exchange gives empty text, and registerText also gives empty text for a malformed
    // reply, so callers see "" in both cases.
    if (!sendCommand(readRegisterCommand(address))) return {};
    return registerText(lastReply_);
}

void DeviceLink::writeRegister(int address, int value) { sendCommand(writeRegisterCommand(address, value)); }

void DeviceLink::readDeviceIdentity()
{
    QString serial;
    // The six registers $00..$05 are joined in address order, two characters each. A register that
    // does not answer adds nothing, which shortens the serial number.
    for (int address = Register::Serial0; address < Register::Serial0 + 6; ++address) serial += readRegister(address);
    serialNumber_ = serial;
    if (model_->holdsFullScaleCounts) {
        // The high register is read into a local first because the order in which function
        // arguments are evaluated is unspecified. This keeps the commands going out high then low.
        const QString normalHigh = readRegister(Register::FullScaleNormalHi);
        fullScaleNormal_ = fullScaleFromRegisters(normalHigh, readRegister(Register::FullScaleNormalHi + 1));
        const QString highHigh = readRegister(Register::FullScaleHighHi);
        fullScaleHigh_ = fullScaleFromRegisters(highHigh, readRegister(Register::FullScaleHighHi + 1));
    } else {
        // Models without full-scale registers use kDefaultFullScaleCount, 4060, for both
        // potentials.
        fullScaleNormal_ = kDefaultFullScaleCount;
        fullScaleHigh_ = kDefaultFullScaleCount;
    }
}

std::optional<int> DeviceLink::readCurrent()
{
    const bool ok = sendCommand(QStringLiteral("D0000"));
    const QString reply = ok ? lastReply_ : QString();
    // The fault notice is raised once and stays up until a reading is not a fault. A failed
    // exchange leaves reply empty, so silence also takes the notice down.
    if (reply == kProbeFaultReply) {
        if (!faultNoticeShown_) {
            faultNoticeShown_ = true;
            emit noticeShown(noticeTitle(), probeFaultText(), true);
        }
    } else if (faultNoticeShown_) {
        faultNoticeShown_ = false;
        emit noticeHidden();
    }
    if (!ok) return std::nullopt;
    // A "Z0001" reply is not a refusal, so it arrives here with ok true and, per protocol.h, reads
    // as 1.
    return parseReading(reply);
}

int DeviceLink::measurementCounter(bool increment)
{
    QStringList texts;
    for (int address = Register::CounterHigh; address < Register::CounterHigh + 3; ++address) {
        const QString text = readRegister(address);
        // A byte that did not answer would shift the others: the whole counter then reads 0.
        texts << (text.size() == 2 ? text : QStringLiteral("xx"));
    }
    // For example, the texts "00", "04" and "D2" join to 0x0004D2, which is 1234. A placeholder
    // "xx" makes the join fail and the result 0.
    int counter = joinedHex(texts).value_or(0);
    if (increment) {
        // The counter saturates at 0xFFFFFF instead of wrapping past its six digits.
        counter = std::min(counter + 1, kMeasurementCounterMax);
        for (const QString& command : counterWriteCommands(counter)) sendCommand(command);
    }
    return counter;
}

void DeviceLink::playSound(int n)
{
    // An n outside the tone table gives no commands, so nothing is sent.
    for (const QString& command : toneCommands(n)) sendCommand(command);
}

}  // namespace tork
