// tork-tool measure --simulate --profile FILE [--channel N] [--high] | measure [--channel N] [--high]

#include "commands.h"

#include "core/app/formats.h"
#include "core/app/messages.h"
#include "core/app/programstate.h"
#include "core/device/hidtransport.h"
#include "core/device/link.h"
#include "core/device/patientprofile.h"
#include "core/device/simulatedinstrument.h"
#include "core/device/virtualoperator.h"
#include "core/measure/measuringrun.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstdio>

namespace tork::cli {
namespace {

// How long (virtual time) the simulated run may go without completing a point.
constexpr std::uint64_t kSimulatedPointLimitMs = MeasureTiming::kUnattendedContactLimitMs;

// Questions of the run on the console. The high-potential question was answered by --high;
// others are read from standard input ("y" or "yes"), and an input that has ended answers no.
class ConsoleQuestions final : public MessageService {
public:
    // Implements the measure command, which runs one automatic measuring run and prints the result
    // as JSON on standard output, while every message goes to standard error. runMeasure loads the
    // folder settings, forces the method to one complete automatic run and applies --channel and
    // --high. It installs ConsoleQuestions as the message service and restores the previous
    // service on each return after that point. With --simulate, a virtual clock drives a
    // SimulatedInstrument, a DeviceLink and a VirtualOperator that follows the run's current
    // point, and a watchdog stops a run whose points stop completing. Otherwise the instrument is
    // reached through HidTransport and guideOnConsole prints guidance. printMeasurement writes
    // whatever data was collected, even from an incomplete run.
    bool show(int kind, const QString& text, DefaultAnswer) override
    {
        err() << messageTitle(kind) << ": " << text << Qt::endl;
        // A message that is not a question is acknowledged with true once printed.
        if (!isQuestion(kind)) return true;
        // The high-potential question is answered yes here, without reading input.
        if (text == MeasuringRun::highPotentialQuestion()) return true;
        err() << Tool::tr("[y/n]") << " " << Qt::flush;
        char line[64] = {};
        // End of input or a read error counts as no. At most 63 characters of the line are read.
        if (!std::fgets(line, sizeof line, stdin)) return false;
        const QString answer = QString::fromLocal8Bit(line).trimmed().toLower();
        // The answer is trimmed and lower-cased, so "Y" or " yes" count as yes, and anything else,
        // such as "yep", counts as no.
        return answer == QLatin1String("y") || answer == QLatin1String("yes");
    }
};

// Copies the kPointCount values, in their stored order, into a JSON array of numbers.
QJsonArray jsonArray(const std::array<double, kPointCount>& values)
{
    QJsonArray array;
    for (double v : values) array.append(v);
    return array;
}

// Positions 1 to 6 and 13 to 18 are on the left, and a meridian number above 6 from the tables
// makes it a foot. For example, position 14 mapped to meridian 9 gives Left Foot, and position 8
// mapped to meridian 2 gives Right Hand.
QString locationOf(const MeridianTables& tables, int position)
{
    const bool left = position <= 6 || (position >= 13 && position <= 18);
    const bool foot = tables.positionMeridian(position) > 6;
    if (foot) return left ? Tool::tr("Left Foot") : Tool::tr("Right Foot");
    return left ? Tool::tr("Left Hand") : Tool::tr("Right Hand");
}

// Text guidance for an operator at a real instrument.
void guideOnConsole(MeasuringRun& run, const ProgramState& state, const CurrentMeasurement& measurement)
{
    // pointShown gives the position, while the ME number printed is run.currentPoint() at that
    // moment.
    QObject::connect(&run, &MeasuringRun::pointShown, [&run, &state](int position) {
        const MeridianInfo& info = meridianInfo(state.tables.positionMeridian(position));
        err() << Tool::tr("Point %1 of 24 (ME%2): %3, %4 of %5, %6")
                     .arg(position)
                     .arg(run.currentPoint())
                     .arg(locationOf(state.tables, position), info.name, info.channelName, info.sourcePoint.simplified())
              << Qt::endl;
    });
    // Empty status texts are not printed.
    QObject::connect(&run, &MeasuringRun::statusChanged, [](const QString& text) {
        if (!text.isEmpty()) err() << "  " << text << Qt::endl;
    });
    QObject::connect(&run, &MeasuringRun::contactLost,
                     [] { err() << "  " << Tool::tr("Contact lost; the point starts again.") << Qt::endl; });
    // me counts from 1, so the value and quality are read at index me - 1 and formatted with
    // formatFixed(…, 5, 1).
    QObject::connect(&run, &MeasuringRun::pointCompleted, [&measurement](int, int me, Stability) {
        err() << "  "
              << Tool::tr("ME%1: %2 uA, quality %3")
                     .arg(me)
                     .arg(formatFixed(measurement.values[me - 1], 5, 1), formatFixed(measurement.quality[me - 1], 5, 1))
              << Qt::endl;
    });
}

// Writes the raw, compensated and quality arrays, the measurement time and the high-potential flag
// as indented JSON. The explicit flush puts the complete JSON on standard output before the caller
// returns.
void printMeasurement(const CurrentMeasurement& measurement, const ProgramState& state)
{
    QJsonObject json;
    json.insert(QStringLiteral("values"), jsonArray(measurement.values));
    json.insert(QStringLiteral("compensated"), jsonArray(measurement.compensated));
    json.insert(QStringLiteral("quality"), jsonArray(measurement.quality));
    json.insert(QStringLiteral("measuredAt"), state.measurementDateTime);
    json.insert(QStringLiteral("highPotential"), state.highPotential);
    out() << QJsonDocument(json).toJson(QJsonDocument::Indented);
    out().flush();
}

int runMeasure(const QStringList& words)
{
    CommandParser cmd(QStringLiteral("measure [--simulate --profile FILE] [--channel N] [--high] [--program-folder DIR]"),
                      Tool::tr("Runs one complete automatic measuring run and prints the measurement as JSON.\n"
                                     "With --simulate the simulated instrument and a virtual operator measure the "
                                     "patient profile in virtual time; without it the connected instrument is used "
                                     "and the operator is guided by text."));
    QCommandLineOption simulate(QStringLiteral("simulate"), Tool::tr("Measure with the simulated instrument."));
    QCommandLineOption profileOption(QStringLiteral("profile"), Tool::tr("Patient profile (JSON) of the simulated instrument."),
                                     QStringLiteral("FILE"));
    QCommandLineOption channelOption(QStringLiteral("channel"),
                                     Tool::tr("Measuring channel 0 CPDM, 1 Channel 1, 2 Channel 2, 3 or 4 (default: the settings)."),
                                     QStringLiteral("N"));
    QCommandLineOption high(QStringLiteral("high"), Tool::tr("Measure at high potential (this confirms it)."));
    cmd.parser().addOptions({simulate, profileOption, channelOption, high});
    int code = 0;
    if (!cmd.parse(words, &code)) return code;
    if (!cmd.positional().isEmpty()) {
        cmd.printUsageError(Tool::tr("measure takes no further words"));
        return 2;
    }
    const bool simulated = cmd.parser().isSet(simulate);
    // --simulate and --profile must come together, and the inequality catches either one given
    // alone.
    if (simulated != cmd.parser().isSet(profileOption)) {
        cmd.printUsageError(simulated ? Tool::tr("--simulate needs --profile FILE")
                                      : Tool::tr("--profile is for the simulated instrument; add --simulate"));
        return 2;
    }

    ProgramState state(cmd.programFolder());
    if (!loadFolderSettings(state)) return 1;
    if (cmd.parser().isSet(channelOption)) {
        bool ok = false;
        const int channel = cmd.parser().value(channelOption).toInt(&ok);
        // The channel must parse as an integer from 0 to 4. For example, "5" or "x" ends with
        // status 2, after the settings have already loaded.
        if (!ok || channel < 0 || channel > 4) {
            err() << "tork-tool: " << Tool::tr("\"%1\" is not a channel (0 to 4).").arg(cmd.parser().value(channelOption)) << Qt::endl;
            return 2;
        }
        state.settings.setInt(SettingLine::MeasuringChannel, channel);
    }
    // One complete automatic run, whatever method the settings chose for the window.
    state.settings.setInt(SettingLine::MeasuringMethod, 1);
    // The run's high-potential state comes only from --high.
    state.highPotential = cmd.parser().isSet(high);

    ConsoleQuestions questions;
    // previous is kept so that each return from here on can put it back.
    MessageService* previous = installMessageService(&questions);
    CurrentMeasurement measurement;
    int status = 0;
    if (simulated) {
        QString error;
        const std::optional<PatientProfile> profile = loadPatientProfile(cmd.parser().value(profileOption), &error);
        // A profile that does not load restores the message service and returns 1 without
        // measuring.
        if (!profile) {
            err() << "tork-tool: " << error << Qt::endl;
            installMessageService(previous);
            return 1;
        }
        VirtualClock clock;
        SimulatedInstrument instrument(clock);
        instrument.setProfile(*profile);
        DeviceLink link(instrument, clock);
        link.install();
        MeasuringRun run(state, measurement, link, clock);
        const QDateTime startedAt = QDateTime::currentDateTime();
        // Day counts follow virtual time: the wall-clock start plus the milliseconds the virtual
        // clock has run so far.
        run.setDayCountSource([&] { return toDayCount(startedAt.addMSecs(qint64(clock.elapsedTotal()))); });
        VirtualOperator hands(instrument, clock, VirtualOperator::PointOrder{});
        // The virtual operator learns the point to contact from the run's current point through
        // this callback.
        hands.setShownPoint([&run] { return run.currentPoint(); });
        hands.setEnabled(true);
        // Contact that can never be made (a sensitivity above the profile's currents, currents
        // of 1 uA or less, a strong drift down) would keep the run waiting for ever.
        std::uint64_t lastCompleted = 0;
        // stuckAt stays 0 unless the watchdog fires, and then it holds the point. The zero check
        // makes the stop request happen only once.
        int stuckAt = 0;
        // Each completed point restarts the watchdog window at the current virtual time.
        QObject::connect(&run, &MeasuringRun::pointCompleted, [&](int, int, Stability) { lastCompleted = clock.elapsedTotal(); });
        const auto checkLimit = [&] {
            // For example, with the last completion at 10000 ms, the first reading or sample later
            // than 10000 + kSimulatedPointLimitMs stops the run.
            if (stuckAt == 0 && clock.elapsedTotal() - lastCompleted > kSimulatedPointLimitMs) {
                stuckAt = run.currentPoint();
                run.requestStop();
            }
        };
        // The watchdog is checked only on contact readings and samples, the events that keep
        // coming while a point does not complete.
        QObject::connect(&run, &MeasuringRun::contactReading, checkLimit);
        QObject::connect(&run, &MeasuringRun::sampled, checkLimit);
        // start() runs the whole run before returning, so stuckAt and measurement are read
        // afterwards.
        run.start();
        if (stuckAt != 0) {
            err() << "tork-tool: "
                  << Tool::tr("no point was completed within %1 s (virtual time); the simulated probe makes no steady contact at "
                              "ME%2 with a sensitivity of %3 uA. Check the profile's currents and drift, and settings line 6.")
                         .arg(kSimulatedPointLimitMs / 1000)
                         .arg(stuckAt)
                         .arg(run.sensitivity())
                  << Qt::endl;
            // The status is 1, yet any partial data is still printed below.
            status = 1;
        }
    } else {
        SystemClock clock;
        HidTransport transport;
        DeviceLink link(transport, clock);
        // If no instrument can be claimed, the message service is restored and the status is 1.
        if (!claimConnectedInstrument(link)) {
            installMessageService(previous);
            return 1;
        }
        // Notices from the link go to standard error, with only their text.
        QObject::connect(&link, &DeviceLink::noticeShown, [](const QString&, const QString& text, bool) {
            err() << text << Qt::endl;
        });
        MeasuringRun run(state, measurement, link, clock);
        guideOnConsole(run, state, measurement);
        run.start();
    }
    installMessageService(previous);
    // Checked for both instruments: fewer than all 24 values gives status 1 even when the watchdog
    // did not fire.
    if (!measurement.allValues()) {
        err() << "tork-tool: " << Tool::tr("the run ended before all 24 points were measured.") << Qt::endl;
        status = 1;
    }
    // Printing depends on hasData, not on completeness, so a stopped run still shows what it
    // measured.
    if (measurement.hasData) printMeasurement(measurement, state);
    return status;
}

// Registers runMeasure under the name "measure", with a summary marked for translation in the
// tork::cli::Tool context.
const RegisterCommand registration{
    {QStringLiteral("measure"), QT_TRANSLATE_NOOP("tork::cli::Tool", "run one measuring run (simulated or with the instrument)"), runMeasure}};

}  // namespace
}  // namespace tork::cli
