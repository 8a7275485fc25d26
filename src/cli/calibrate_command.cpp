// tork-tool calibrate --simulate [--kind register|software] [--channel cpdm|electrode] [--reference-counts N]
//   | calibrate [--channel cpdm|electrode]

#include "commands.h"

#include "core/device/hidtransport.h"
#include "core/device/link.h"
#include "core/device/simulatedinstrument.h"
#include "core/device/virtualoperator.h"
#include "core/measure/calibrationrun.h"
#include "core/measure/measuringrun.h"
#include "core/device/protocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tork::cli {
namespace {

// An absent set of bytes gives an empty array, so both "previous" and "current" are always arrays.
QJsonArray bytesJson(const std::optional<CalibrationBytes>& bytes)
{
    QJsonArray array;
    if (bytes)
        for (int b : *bytes) array.append(b);
    return array;
}

void printOutcome(const CalibrationOutcome& outcome, const Settings& settings)
{
    // The kind decides what is reported: software calibration is stored in settings lines,
    // register calibration as bytes inside the instrument.
    const bool software = outcome.kind == CalibrationKind::Software;
    QJsonObject json;
    // "passed" is true only for a run that also completed, so an interrupted run never reports a
    // pass.
    json.insert(QStringLiteral("passed"), outcome.completed && outcome.passed);
    json.insert(QStringLiteral("completed"), outcome.completed);
    json.insert(QStringLiteral("kind"), software ? QStringLiteral("software") : QStringLiteral("register"));
    json.insert(QStringLiteral("channel"), outcome.mode == CalibrationMode::Cpdm ? QStringLiteral("cpdm") : QStringLiteral("electrode"));
    json.insert(QStringLiteral("attempts"), outcome.attempts);
    QJsonObject lines;
    // Counts, means and settings lines are only meaningful after a completed run; otherwise
    // "settingsLines" stays an empty object.
    if (outcome.completed) {
        json.insert(QStringLiteral("fullScaleCounts"), QJsonObject{{"normal", outcome.normalCount}, {"high", outcome.highCount}});
        json.insert(QStringLiteral("lastMeans"), QJsonObject{{"normal", outcome.normalMean}, {"high", outcome.highMean}});
        if (software)
            for (bool high : {false, true}) {
                // One setting line per potential (normal, high) for the chosen channel. The values
                // are read back from the settings after the run, keyed by line number as text.
                const int line = fullScaleSettingLine(outcome.mode, high);
                lines.insert(QString::number(line), settings.intValue(line));
            }
        lines.insert(QString::number(SettingLine::CalibrationDate), settings.text(SettingLine::CalibrationDate));
    }
    // Register calibration bytes are printed even for an incomplete run, as empty arrays when
    // absent.
    if (!software)
        json.insert(QStringLiteral("calibrationBytes"),
                    QJsonObject{{"previous", bytesJson(outcome.previousBytes)}, {"current", bytesJson(outcome.currentBytes)}});
    json.insert(QStringLiteral("settingsLines"), lines);
    // The JSON goes to standard output while the guidance goes to standard error, so the output
    // stays one JSON document.
    out() << QJsonDocument(json).toJson(QJsonDocument::Indented);
    out().flush();
}

// Text guidance for an operator at the instrument: what to do, and how each phase ended.
void guideOnConsole(CalibrationRun& run)
{
    // Status texts go to standard error; empty ones are skipped.
    QObject::connect(&run, &CalibrationRun::statusChanged, [](const QString& text) {
        if (!text.isEmpty()) err() << text << Qt::endl;
    });
    QObject::connect(&run, &CalibrationRun::ledChanged, [](bool high, const QString& text, Indicator) {
        // Only the end of a phase, "pass" or "failure", is printed, with translated words for the
        // potential and the result; the other indicator states are ignored.
        if (text == QLatin1String("pass") || text == QLatin1String("failure"))
            err() << "  "
                  << (high ? Tool::tr("High potential: %1") : Tool::tr("Normal potential: %1"))
                         .arg(text == QLatin1String("pass") ? Tool::tr("pass") : Tool::tr("failure"))
                  << Qt::endl;
    });
}

int runCalibrate(const QStringList& words)
{
    CommandParser cmd(QStringLiteral("calibrate [--simulate [--kind register|software] [--reference-counts N]] "
                                     "[--channel cpdm|electrode] [--program-folder DIR]"),
                      Tool::tr("Calibrates the instrument against its reference contact, prints the outcome and "
                                     "the stored values as JSON and stores them in the settings file as the calibration "
                                     "window does. Exits with 1 when the calibration fails.\n"
                                     "With --simulate the simulated instrument and a virtual operator calibrate in "
                                     "virtual time; without it the connected instrument is used and the operator is "
                                     "guided by text."));
    QCommandLineOption simulate(QStringLiteral("simulate"), Tool::tr("Calibrate the simulated instrument."));
    QCommandLineOption kindOption(QStringLiteral("kind"),
                                  Tool::tr("Simulated instrument: register (calibrated inside itself, the default) "
                                                 "or software (calibrated in the settings)."),
                                  QStringLiteral("KIND"), QStringLiteral("register"));
    QCommandLineOption channelOption(QStringLiteral("channel"),
                                     Tool::tr("Reference: cpdm (probe cotton on the clamp, the default) or electrode "
                                                    "(channel-1 electrode on the clamp)."),
                                     QStringLiteral("CHANNEL"), QStringLiteral("cpdm"));
    QCommandLineOption referenceOption(QStringLiteral("reference-counts"),
                                       Tool::tr("What the simulated reference reads, 0 to 4095 (default: its "
                                                      "full-scale count)."),
                                       QStringLiteral("N"));
    cmd.parser().addOptions({simulate, kindOption, channelOption, referenceOption});
    int code = 0;
    if (!cmd.parse(words, &code)) return code;
    if (!cmd.positional().isEmpty()) {
        cmd.printUsageError(Tool::tr("calibrate takes no further words"));
        return 2;
    }
    const bool simulated = cmd.parser().isSet(simulate);
    // Both options only change the simulated instrument, so giving them without --simulate is a
    // usage error with exit code 2.
    if (!simulated && (cmd.parser().isSet(kindOption) || cmd.parser().isSet(referenceOption))) {
        cmd.printUsageError(Tool::tr("--kind and --reference-counts are for the simulated instrument; add --simulate"));
        return 2;
    }
    // The kind defaults to "register", so this check also passes for a connected instrument that
    // never took --kind.
    const QString kindText = cmd.parser().value(kindOption);
    if (kindText != QLatin1String("register") && kindText != QLatin1String("software")) {
        cmd.printUsageError(Tool::tr("\"%1\" is not an instrument kind (register or software)").arg(kindText));
        return 2;
    }
    const QString channelText = cmd.parser().value(channelOption);
    if (channelText != QLatin1String("cpdm") && channelText != QLatin1String("electrode")) {
        cmd.printUsageError(Tool::tr("\"%1\" is not a reference (cpdm or electrode)").arg(channelText));
        return 2;
    }
    std::optional<int> referenceCounts;
    if (cmd.parser().isSet(referenceOption)) {
        bool ok = false;
        const int counts = cmd.parser().value(referenceOption).toInt(&ok);
        // The reading must lie from 0 to kMaxReading, e.g. -1 or a number above it exits with 2.
        if (!ok || counts < 0 || counts > kMaxReading) {
            cmd.printUsageError(Tool::tr("\"%1\" is not a reading (0 to %2)").arg(cmd.parser().value(referenceOption)).arg(kMaxReading));
            return 2;
        }
        referenceCounts = counts;
    }
    const CalibrationMode mode = channelText == QLatin1String("cpdm") ? CalibrationMode::Cpdm : CalibrationMode::ChannelElectrode;

    ProgramState state(cmd.programFolder());
    // The settings are loaded first because the run stores its values in them.
    if (!loadFolderSettings(state)) return 1;
    if (const QString error = state.folder.ensureExists(); !error.isEmpty()) {
        err() << "tork-tool: " << error << Qt::endl;
        return 1;
    }

    CalibrationOutcome outcome;
    // Shared by both instruments. The outcome is read as soon as start returns.
    const auto calibrate = [&](DeviceLink& link, Clock& clock, int contactLimitMs) {
        CalibrationRun run(state, link, clock);
        run.setContactLimit(contactLimitMs);
        // A failed phase would have the operator try again; here the command ends and says so.
        QObject::connect(&run, &CalibrationRun::attemptFailed, &run, [&run] { run.requestStop(); });
        guideOnConsole(run);
        run.open();
        run.setMode(mode);
        run.start();
        outcome = run.outcome();
    };
    if (simulated) {
        VirtualClock clock;
        SimulatedInstrument instrument(clock, kindText == QLatin1String("software") ? InstrumentModelId::SoftwareCalibration
                                                                                    : InstrumentModelId::RegisterCalibration);
        // Without --reference-counts this passes an empty value, which the help describes as the
        // reference's full-scale count.
        instrument.setReferenceCounts(referenceCounts);
        DeviceLink link(instrument, clock);
        // As claimConnectedInstrument does, the startup check is switched off before install.
        link.setStartupCheckPending(false);
        link.install();
        // The virtual operator acts on the simulated instrument in virtual time, with the default
        // point order.
        VirtualOperator hands(instrument, clock, VirtualOperator::PointOrder{});
        hands.setEnabled(true);
        // Nobody is there to press Stop: a reference that never gives contact ends the command
        // as it ends a simulated measuring run.
        calibrate(link, clock, MeasureTiming::kUnattendedContactLimitMs);
        // A timeout is explained only for the simulated reference, with the reading it was set to.
        if (outcome.contactTimedOut)
            err() << "tork-tool: "
                  << Tool::tr("no steady contact with the reference within %1 s (virtual time); the simulated reference reads %2 "
                              "counts; contact needs more than %3, held through the countdown.")
                         .arg(MeasureTiming::kUnattendedContactLimitMs / 1000)
                         .arg(referenceCounts.value_or(0))
                         .arg(CalibrationTiming::kContactCounts)
                  << Qt::endl;
    } else {
        SystemClock clock;
        HidTransport transport;
        DeviceLink link(transport, clock);
        // Without a connected instrument the command prints why and ends with 1 before any run.
        if (!claimConnectedInstrument(link)) return 1;
        calibrate(link, clock, 0);
    }
    printOutcome(outcome, state.settings);
    // Exits 0 only when the run completed, passed and its values were stored; the JSON is printed
    // either way.
    return outcome.completed && outcome.passed && outcome.stored ? 0 : 1;
}

const RegisterCommand registration{
    {QStringLiteral("calibrate"), QT_TRANSLATE_NOOP("tork::cli::Tool", "calibrate the instrument (simulated or connected)"), runCalibrate}};

}  // namespace
}  // namespace tork::cli
