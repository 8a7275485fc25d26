// The instrument's side of the link: its report descriptor, its version string and the input
// reports it answers with, taken from the input, while the link claims it, reads its identity,
// takes readings and keeps its measurement counter.

#include "core/app/clock.h"
#include "core/device/link.h"
#include "core/device/protocol.h"
#include "core/device/reportdescriptor.h"
#include "core/device/transport.h"
#include "fuzzsupport.h"

#include <QLoggingCategory>

namespace {

using namespace tork;

// Answers every report the link writes with the next piece of the input; an empty piece is a
// silence, the end of the input a removed instrument.
class ReplayingInstrument final : public Transport {
public:
    explicit ReplayingInstrument(QList<QByteArray> pieces) : pieces_(std::move(pieces)) {}

    bool isPresent() override { return next_ < pieces_.size(); }
    bool open() override { return open_ = isPresent(); }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    int outputReportLength() const override { return 65; }
    QString indexedString(int) override { return QString::fromLatin1(take()); }
    bool writeReport(const QByteArray& report) override
    {
        FUZZ_CHECK(report.size() == outputReportLength());
        if (!isPresent()) return false;
        const QByteArray reply = take();
        if (!reply.isEmpty()) emit reportReceived(reply);
        return true;
    }
    void flushInput() override {}

private:
    QByteArray take() { return next_ < pieces_.size() ? pieces_[next_++] : QByteArray(); }

    QList<QByteArray> pieces_;
    qsizetype next_ = 0;
    bool open_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("tork.*=false"));
        return true;
    }();
    (void)quiet;

    const QByteArray input = fuzz::bytesOf(data, size);
    const int reportLength = outputReportLengthFromDescriptor(input);
    FUZZ_CHECK(reportLength >= 0);

    // Pieces are separated by a newline; the first is the hardware version string.
    ReplayingInstrument instrument(input.split('\n'));
    VirtualClock clock;
    DeviceLink link(instrument, clock);
    link.install();
    for (int i = 0; i < 4 && link.isClaimed(); ++i) {
        const std::optional<int> reading = link.readCurrent();
        if (reading) FUZZ_CHECK(*reading >= 0 && *reading <= 0xFFF);
    }
    if (link.isClaimed()) link.measurementCounter(true);
    parseReading(QString::fromLatin1(input));
    return 0;
}
