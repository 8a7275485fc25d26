// tork-tool device probe [--simulate]

#include "commands.h"

#include "core/app/clock.h"
#include "core/app/formats.h"
#include "core/app/settings.h"
#include "core/device/hidtransport.h"
#include "core/device/link.h"
#include "core/device/simulatedinstrument.h"

#include <QFileInfo>

namespace tork::cli {
namespace {

// Prints what the link read from the instrument it claimed.
void printInstrument(int number, const QString& where, DeviceLink& link, const Settings& settings)
{
    // Lines end with "\n" rather than Qt::endl, so the caller flushes the output once at the end.
    out() << "Instrument " << number << ": " << where << "\n";
    const QString version = link.hardwareVersion();
    const InstrumentModel& model = link.model();
    // The model decides below whether the full-scale counts come from the instrument or from the
    // settings.
    out() << "  Hardware version:    " << (version.isEmpty() ? QStringLiteral("(none: the instrument gave no version string)") : version)
          << (model.holdsFullScaleCounts ? " (holds its own calibration)" : "") << "\n";
    // When the version names no known model, the link's model is shown and marked as assumed.
    out() << "  Model:               " << model.name
          << (findInstrumentModel(version) ? "" : " (unknown version, taken as this model)") << "\n";
    out() << "  Serial number:       " << (link.serialNumber().isEmpty() ? QStringLiteral("(did not answer)") : link.serialNumber()) << "\n";
    // Instruments that hold their own calibration report their counts themselves; for all others,
    // the settings lines FullScaleNormal and FullScaleHigh are shown.
    if (model.holdsFullScaleCounts) {
        out() << "  Full-scale counts:   normal " << link.fullScaleNormal() << ", high " << link.fullScaleHigh()
              << " (held by the instrument)\n";
    } else {
        out() << "  Full-scale counts:   normal " << settings.intValue(SettingLine::FullScaleNormal) << ", high "
              << settings.intValue(SettingLine::FullScaleHigh) << " (from the settings, lines 1 and 2)\n";
    }
    // Thousands separators with no decimals; trimmed to drop any padding the formatter adds.
    out() << "  Measurement counter: " << formatThousands(link.measurementCounter(false), 0).trimmed() << "\n";
}

int runDevice(const QStringList& words)
{
    CommandParser cmd(QStringLiteral("device probe [--simulate] [--program-folder DIR]"),
                      Tool::tr("Lists the connected instruments with their hardware version, serial number, "
                                     "full-scale counts and measurement counter.\nExit status 0 when an instrument "
                                     "answered, 1 when none is connected or none can be used."));
    QCommandLineOption simulate(QStringLiteral("simulate"), Tool::tr("Probe the simulated instrument instead."));
    cmd.parser().addOption(simulate);
    int code = 0;
    if (!cmd.parse(words, &code)) return code;
    const QStringList pos = cmd.positional();
    // Exactly one word, "probe", is accepted; anything else exits with 2.
    if (pos != QStringList{QStringLiteral("probe")}) {
        cmd.printUsageError(Tool::tr("say probe"));
        return 2;
    }
    // Settings are loaded before any instrument is opened, because printInstrument reads the
    // full-scale lines from them. A settings file that cannot be read ends with 1.
    ProgramState state(cmd.programFolder());
    if (!loadFolderSettings(state)) return 1;
    const Settings& settings = state.settings;

    SystemClock clock;
    // The simulated instrument needs no hardware, so this branch always exits with 0.
    if (cmd.parser().isSet(simulate)) {
        SimulatedInstrument instrument(clock);
        DeviceLink link(instrument, clock);
        link.install();
        printInstrument(1, Tool::tr("simulated instrument"), link, settings);
        out().flush();
        return 0;
    }

    // Used only to list the instrument paths. Each instrument is then opened through its own
    // transport below.
    HidTransport lister;
    const QList<InstrumentPath> found = lister.instruments();
    // Names the USB IDs searched for, so the user can compare them with the system's device list.
    if (found.isEmpty()) {
        out() << Tool::tr("No instrument is connected (no USB HID device with vendor ID %1 and product ID %2).")
                     .arg(QStringLiteral("C925"), QStringLiteral("A13F"))
              << Qt::endl;
        return 1;
    }
    int usable = 0;
    for (int i = 0; i < found.size(); ++i) {
        HidTransport transport;
        // Restricting the transport to one path makes the link claim this instrument and no other.
        transport.setOnlyPath(found[i].path);
        DeviceLink link(transport, clock);
        link.install();
        const QString where = QString::fromLocal8Bit(found[i].path);
        // An instrument that cannot be claimed is listed with the advice to install the udev rule,
        // and it is not counted as usable.
        if (!link.isClaimed()) {
            out() << "Instrument " << i + 1 << ": " << where << "\n  "
                  << Tool::tr("cannot be opened: this user may not use it. Install the udev rule %1 (see README) and plug the "
                              "instrument in again.")
                         .arg(QStringLiteral("70-tork.rules"))
                  << "\n";
            continue;
        }
        ++usable;
        printInstrument(i + 1, where, link, settings);
    }
    out().flush();
    // Exits with 0 as soon as at least one instrument could be claimed and read, even when others
    // failed.
    return usable > 0 ? 0 : 1;
}

// Registers "device" during static initialisation, in the same way as the other subcommands.
const RegisterCommand registration{
    {QStringLiteral("device"), QT_TRANSLATE_NOOP("tork::cli::Tool", "list the connected instruments"), runDevice}};

}  // namespace
}  // namespace tork::cli
