// tork-tool trend --patient NO [--csv | --out FILE.png|FILE.pdf] [--size WxH]

#include "commands.h"

#include "core/analysis/trend.h"
#include "core/app/formats.h"
#include "core/app/programstate.h"
#include "core/records/patients.h"
#include "core/storage/schema.h"
#include "drawing/charts/chartcanvas.h"
#include "drawing/charts/trendchart.h"
#include "drawing/report/pdfpaper.h"
#include "drawing/report/trendreport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>

namespace tork::cli {
namespace {

// Numbers as analyze prints them in its JSON: the shortest text that reads back as the value.
QString number(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

// Writes the header, then one row per point in the order of trend; each entry of p.states becomes
// its own column after meridiansIndex.
void printCsv(const std::vector<TrendPoint>& trend)
{
    out() << "mkey,measuredAt,energyAverage,integratedIndex,meridiansIndex,bodyEnergyState,mentalState,"
             "musculoskeletalState,metabolismState,autonomicState\n";
    for (const TrendPoint& p : trend) {
        // measuredAt goes through isoDateText, and the three numbers use number(), so each reads
        // back as exactly the same double.
        out() << p.measurementKey << ',' << QString::fromLatin1(isoDateText(p.measuredAt)) << ',' << number(p.energyAverage) << ','
              << number(p.integratedIndex) << ',' << number(p.meridiansIndex);
        for (int state : p.states) out() << ',' << state;
        out() << '\n';
    }
    out().flush();
}

int writePicture(const QString& path, QSize size, const PatientRecord& patient, const std::vector<TrendPoint>& trend)
{
    // Renders the chart over the whole size-pixel RGB32 image, filled first with the canvas
    // colour, and writes it as PNG; returns 0, or 1 after printing the writer's error.
    QImage image(size, QImage::Format_RGB32);
    image.fill(charts::colour::canvasFace);
    {
        // The painter lives in its own block so that its destructor ends painting before the image
        // is written.
        QPainter painter(&image);
        charts::drawTrendChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), {trend, patient.male, 0});
    }
    // The format is forced to "png"; runTrend calls this only for a .png suffix.
    QImageWriter writer(path, "png");
    if (!writer.write(image)) {
        err() << "tork-tool: " << Tool::tr("cannot write %1: %2").arg(path, writer.errorString()) << Qt::endl;
        return 1;
    }
    return 0;
}

int writeReport(const QString& path, const ProgramState& state, const PatientRecord& patient, std::vector<TrendPoint> trend)
{
    TrendReportInput input;
    input.patientNo = patient.number;
    input.name = patient.name;
    input.isMale = patient.male;
    input.birthDate = patient.birthDate;
    input.points = std::move(trend);
    input.reportLine2 = state.settings.text(SettingLine::ReportLine2);
    input.reportLine3 = state.settings.text(SettingLine::ReportLine3);
    input.printedAt = toDayCount(QDateTime::currentDateTime());
    UnwatchedPrint monitor;
    const QString error = writePdf(path, [&](PaperDevice& paper) { return PrintTrendReport(paper, monitor, input); });
    if (!error.isEmpty()) {
        err() << "tork-tool: " << error << Qt::endl;
        return 1;
    }
    return 0;
}

// Checks every option combination before touching any file. It then loads the settings, opens the
// main database read-only, finds the patient and builds the trend, which is written as CSV, PNG or
// PDF. Usage errors exit with 2 and data or I/O failures with 1.
int runTrend(const QStringList& words)
{
    CommandParser cmd(QStringLiteral("trend --patient NO [--csv | --out FILE.png|FILE.pdf] [--size 965x554] [--program-folder DIR]"),
                      Tool::tr("The trend of one patient: each of his finished measurements (all 24 values above 0), "
                                     "oldest first, analysed with his gender and birth date and the compensation factors "
                                     "of the folder's settings, as analyze --stored analyses it.\nWith --csv (the default) "
                                     "it prints a header line and a line per measurement: mkey, measuredAt (ISO 8601 local "
                                     "time), energyAverage, integratedIndex, meridiansIndex and the five states. With "
                                     "--out it draws the trend chart into a PNG (of --size pixels) or prints the one-page "
                                     "trend report into a PDF.\nThe patient number matches exactly as it is stored."));
    const QCommandLineOption patientOption(QStringLiteral("patient"), Tool::tr("The patient number (CustNo)."),
                                           QStringLiteral("NO"));
    const QCommandLineOption csvOption(QStringLiteral("csv"), Tool::tr("Print the trend as CSV (the default)."));
    const QCommandLineOption outOption(QStringLiteral("out"), Tool::tr("PNG or PDF file to write."), QStringLiteral("FILE"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), Tool::tr("Picture size in pixels (default 965x554)."),
                                        QStringLiteral("WxH"), QStringLiteral("965x554"));
    cmd.parser().addOptions({patientOption, csvOption, outOption, sizeOption});
    int code = 0;
    if (!cmd.parse(words, &code)) return code;
    if (!cmd.positional().isEmpty()) {
        cmd.printUsageError(Tool::tr("trend takes no file; name the patient with --patient NO"));
        return 2;
    }
    if (!cmd.parser().isSet(patientOption)) {
        cmd.printUsageError(Tool::tr("--patient NO is required"));
        return 2;
    }
    const QString outPath = cmd.parser().value(outOption);
    // With no --out the path is empty, so the suffix is empty too, and that selects CSV below.
    const QString suffix = QFileInfo(outPath).suffix().toLower();
    // The suffix is compared in lower case, so "chart.PNG" passes and "chart.jpg" fails; --out
    // together with --csv is also a usage error.
    if (cmd.parser().isSet(outOption) && (cmd.parser().isSet(csvOption) || (suffix != "png" && suffix != "pdf"))) {
        cmd.printUsageError(Tool::tr("--out takes a FILE.png or FILE.pdf, and goes without --csv"));
        return 2;
    }
    // isSet is true only when --size was typed, so the 965x554 default never trips this check for
    // a PDF or CSV.
    if (cmd.parser().isSet(sizeOption) && suffix != "png") {
        cmd.printUsageError(Tool::tr("--size goes with --out FILE.png"));
        return 2;
    }
    std::optional<QSize> size;
    // The assignment inside the condition sets size for writePicture. Either the typed size or the
    // default goes through canvasSize, and when it gives none the command exits with 2.
    if (suffix == "png" && !(size = canvasSize(cmd.parser().value(sizeOption)))) return 2;

    ProgramState state(cmd.programFolder());
    if (!loadFolderSettings(state)) return 1;
    Database main;
    // The trend cannot be built without the database, so a failed open exits with 1.
    if (!openMainDatabase(state.folder, main, OpenMode::ReadOnly)) return 1;
    QSqlDatabase db = main.db();

    const QString number = cmd.parser().value(patientOption);
    // Matches the typed number exactly as it is stored.
    const Lookup<PatientRecord> patient = findPatient(db, number);
    if (patient.failed()) {
        err() << "tork-tool: " << Tool::tr("the patient %1 cannot be read: %2").arg(number, patient.error()) << Qt::endl;
        return 1;
    }
    if (!patient.found()) {
        err() << "tork-tool: "
              << Tool::tr("there is no patient \"%1\" in %2.").arg(number, state.folder.filePath(QString::fromLatin1(kMainDatabaseFile)));
        // Numbers match exactly; one that differs only in letter case is named.
        const Lookup<PatientRecord> other = findPatient(db, number, Qt::CaseInsensitive);
        // The hint is appended to the same err() line, and the endl below ends that line in both
        // cases.
        if (other.found()) err() << " " << Tool::tr("Patient numbers match exactly: did you mean \"%1\"?").arg(other->number);
        err() << Qt::endl;
        return 1;
    }
    // Measurements are fetched by the stored number patient->number, not by the typed text.
    const Lookup<std::vector<MeasurementRecord>> measurements = measurementsOf(db, patient->number);
    if (measurements.failed()) {
        err() << "tork-tool: " << Tool::tr("the measurements of patient %1 cannot be read: %2").arg(number, measurements.error()) << Qt::endl;
        return 1;
    }
    // Factors are checked only after both reads succeed; when there are none the command exits
    // with 1 before any output.
    const std::optional<std::array<double, kMeridianCount>> factors = checkedCompensationFactors(state);
    if (!factors) return 1;
    std::vector<TrendPoint> trend = patientTrend(*measurements, *patient, *factors);
    // The suffix picks the output: png draws the chart, pdf writes the report, and anything else,
    // including no --out, prints CSV.
    if (suffix == "png") return writePicture(outPath, *size, *patient, trend);
    if (suffix == "pdf") return writeReport(outPath, state, *patient, std::move(trend));
    printCsv(trend);
    return 0;
}

const RegisterCommand registration{
    {QStringLiteral("trend"), QT_TRANSLATE_NOOP("tork::cli::Tool", "a patient's finished measurements over time, as CSV, a chart or a report"), runTrend}};

}  // namespace
}  // namespace tork::cli
