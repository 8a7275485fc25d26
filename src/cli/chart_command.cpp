// tork-tool chart KIND --out FILE.png [--size WxH] [--variant N] [MEASUREMENT.json]
//           chart comparison --with OTHER.json --out FILE.png [--size WxH] [--line] [MEASUREMENT.json]

#include "commands.h"

#include "core/analysis/analysisjson.h"
#include "core/app/programstate.h"
#include "drawing/charts/bodyenergy.h"
#include "drawing/charts/chart.h"
#include "drawing/charts/chartcanvas.h"
#include "drawing/charts/charttext.h"
#include "drawing/charts/comparisonchart.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

namespace tork::cli {
namespace {

// Not one of the chart kinds; the comparison chart is recognised by this name and handled apart.
const QString kComparison = QStringLiteral("comparison");

QString kindList()
{
    QStringList names;
    // Joins every chart kind's name with ", " for the help and for error messages.
    for (charts::ChartKind kind : charts::kAllChartKinds) names << charts::chartKindName(kind);
    return names.join(QStringLiteral(", "));
}

// The measurement of FILE (or standard input) as analyze reads it; nothing after saying why.
std::optional<MeasurementInput> readMeasurement(const QString& path)
{
    const std::optional<QByteArray> text = readInputFile(path);
    if (!text) return std::nullopt;
    MeasurementInputParse parsed = parseMeasurementJson(*text);
    // Read errors are printed by readInputFile; only the parse error is printed here.
    if (!parsed.input) err() << "tork-tool: " << parsed.error << Qt::endl;
    return std::move(parsed.input);
}

bool writePng(const QImage& image, const QString& path)
{
    // The format is fixed to PNG, whatever suffix the path has.
    QImageWriter writer(path, "png");
    if (writer.write(image)) return true;
    err() << "tork-tool: " << Tool::tr("cannot write %1: %2").arg(path, writer.errorString()) << Qt::endl;
    return false;
}

// The program folder's pictures, or the delivered ones while the folder has none yet.
QString pictureFolder(const ProgramFolder& folder)
{
    // The body energy picture decides whether the folder has its pictures; without it the
    // delivered Data folder is used.
    if (QFileInfo::exists(folder.dataFilePath(charts::kBodyEnergyPicture))) return folder.dataPath();
    return QDir(deliveredDataPath()).filePath(QStringLiteral("Data"));
}

int runChart(const QStringList& words)
{
    CommandParser cmd(QStringLiteral("chart KIND --out FILE.png [--size 965x554] [--variant N] [FILE] [--program-folder DIR] | "
                                     "chart comparison --with OTHER.json --out FILE.png [--size 965x554] [--line] [FILE]"),
                      Tool::tr("Draws one chart of a measurement into a PNG, in the meridian order and with the "
                                     "settings of the program folder, and prints its title line.\nThe measurement is the "
                                     "JSON that analyze reads, from FILE or standard input; its measuredAt places the time "
                                     "cycle.\nKIND is one of: %1. --variant chooses the five-elements form 1 to 3.\n"
                                     "The comparison chart draws FILE (the source data) above OTHER (the comparison data), "
                                     "as bars or with --line as markers joined by a line.")
                          .arg(kindList()));
    const QCommandLineOption outOption(QStringLiteral("out"), Tool::tr("PNG file to write."), QStringLiteral("FILE"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), Tool::tr("Canvas size in pixels (default 965x554)."),
                                        QStringLiteral("WxH"), QStringLiteral("965x554"));
    const QCommandLineOption variantOption(QStringLiteral("variant"), Tool::tr("Form of the five-elements chart, 1 to 3."),
                                           QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption withOption(QStringLiteral("with"), Tool::tr("The comparison data of the comparison chart (JSON)."),
                                        QStringLiteral("OTHER.json"));
    const QCommandLineOption lineOption(QStringLiteral("line"), Tool::tr("The comparison chart as a line diagram."));
    cmd.parser().addOptions({outOption, sizeOption, variantOption, withOption, lineOption});
    int code = 0;
    if (!cmd.parse(words, &code)) return code;

    const QStringList pos = cmd.positional();
    // The first word is the kind, an optional second one the measurement file; none or more than
    // two is a usage error.
    if (pos.isEmpty() || pos.size() > 2) {
        cmd.printUsageError(Tool::tr("give the chart kind and at most one measurement file"));
        return 2;
    }
    const auto kind = charts::chartKindFromName(pos[0]);
    const bool comparison = pos[0] == kComparison;
    if (!kind && !comparison) {
        err() << "tork-tool: " << Tool::tr("\"%1\" is not a chart; say one of %2 or %3.").arg(pos[0], kindList(), kComparison) << Qt::endl;
        return 2;
    }
    const QString outPath = cmd.parser().value(outOption);
    if (outPath.isEmpty()) {
        cmd.printUsageError(Tool::tr("--out FILE.png is required"));
        return 2;
    }
    const std::optional<QSize> size = canvasSize(cmd.parser().value(sizeOption));
    if (!size) return 2;
    // --with must be given exactly when the kind is comparison, and --line is refused for any
    // other kind.
    if (comparison != cmd.parser().isSet(withOption) || (!comparison && cmd.parser().isSet(lineOption))) {
        err() << "tork-tool: " << Tool::tr("--with OTHER.json goes with the comparison chart, and so does --line; only it takes them.")
              << Qt::endl;
        return 2;
    }
    // --variant has a default of 1, so isSet is checked here; otherwise the default would pass for
    // the comparison chart.
    if (comparison && cmd.parser().isSet(variantOption)) {
        err() << "tork-tool: " << Tool::tr("the chart %1 has no variants; only five-elements takes --variant 1 to 3.").arg(kComparison)
              << Qt::endl;
        return 2;
    }
    bool variantOk = false;
    const int variant = cmd.parser().value(variantOption).toInt(&variantOk);
    // Only five-elements has three forms; every other kind accepts only the default 1. E.g.
    // --variant 2 on another kind is above 1 and gets the "no variants" message.
    const int variants = kind == charts::ChartKind::FiveElements ? 3 : 1;
    if (!comparison && (!variantOk || variant < 1 || variant > variants)) {
        if (variants == 1)
            err() << "tork-tool: " << Tool::tr("the chart %1 has no variants; only five-elements takes --variant 1 to 3.").arg(pos[0])
                  << Qt::endl;
        else
            err() << "tork-tool: " << Tool::tr("--variant of five-elements must be 1, 2 or 3.") << Qt::endl;
        return 2;
    }

    // Read only after all option checks, so a usage error never consumes standard input.
    const std::optional<MeasurementInput> measurement = readMeasurement(pos.size() == 2 ? pos[1] : QString());
    if (!measurement) return 1;
    ProgramState state(cmd.programFolder());
    if (!loadFolderSettings(state)) return 1;
    const AnalysisRecord& record = measurement->record;
    // A measurement's own factors win; otherwise the set in the folder's settings tables is used.
    const auto factorsOf = [&](const MeasurementInput& m) { return m.compensationFactors.value_or(state.tables.compensationFactors()); };

    QImage image(*size, QImage::Format_RGB32);
    // Filled first, so any area the chart leaves undrawn shows the canvas face colour.
    image.fill(charts::colour::canvasFace);
    QString title;
    if (comparison) {
        // The comparison data is read after the source file, which may itself come from standard
        // input.
        const std::optional<MeasurementInput> other = readMeasurement(cmd.parser().value(withOption));
        if (!other) return 1;
        const auto sideOf = [&](const MeasurementInput& m) {
            return comparisonDataOf(m.record.patientNo, m.record.name, m.record.values, m.record.highPotential, m.record.measuredAt,
                                    factorsOf(m));
        };
        const ComparisonData source = sideOf(*measurement);
        const ComparisonData compared = sideOf(*other);
        // The painter lives only in this branch, so painting is finished before the image is
        // written.
        QPainter painter(&image);
        charts::drawComparisonChart(painter, QRectF(QPointF(0, 0), QSizeF(*size)),
                                    {source, &compared, state.tables,
                                     cmd.parser().isSet(lineOption) ? charts::ComparisonStyle::Line : charts::ComparisonStyle::Bar});
        // The comparison chart has a fixed title; drawChart returns the title of the other kinds.
        title = charts::ChartText::tr("Meridian Energy Comparison Chart");
    } else {
        const AnalysisResult result = computeAnalysis(record, factorsOf(*measurement));
        QPainter painter(&image);
        title = charts::drawChart(painter, QRectF(QPointF(0, 0), QSizeF(*size)), *kind, variant,
                                  charts::ChartData{record, result, state.tables, pictureFolder(state.folder)});
    }
    // The title is printed only after the PNG was written; a write failure exits with 1.
    if (!writePng(image, outPath)) return 1;
    out() << title << Qt::endl;
    return 0;
}
const RegisterCommand registration{
    {QStringLiteral("chart"), QT_TRANSLATE_NOOP("tork::cli::Tool", "draw one chart of a measurement into a PNG"), runChart}};

}  // namespace
}  // namespace tork::cli
