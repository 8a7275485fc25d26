// Time to make the printed analysis report: the full report (every option, detailed, colour)
// and the default one written to a PDF at 600 dpi, and how the time divides: the same reports
// drawn on a paper that keeps nothing (drawing without PDF writing), the charts, the text
// sections and the fixed sections each alone, and the line breaking of the text sections.

#include "benchmain.h"
#include "core/app/programfolder.h"
#include "core/app/settings.h"
#include "core/delivered/referencetexts.h"
#include "core/storage/schema.h"
#include "drawing/charts/chartcanvas.h"
#include "drawing/report/analysisreport.h"
#include "drawing/report/pdfpaper.h"
#include "drawing/report/wrappingbox.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace tork;

// Every section, detailed, colour, normal size.
const QString kFullOptions = QStringLiteral("11111111111001111110001111011110000 201111");
// These option strings, like kFullOptions, are read by PrintOptions::fromString. Each is timed
// separately in the registrations below.
const QString kChartsOnly = QStringLiteral("00100001110000001110001111011110000 200000");
const QString kTextsOnly = QStringLiteral("10001110001001110000000000000010000 200000");
const QString kFixedOnly = QStringLiteral("01010000000000000000000000000010000 201111");

// The lambda runs once, on the first call. Every benchmark then shares the same analysis, texts
// and notes, so only the options differ between reports.
const ReportInput& sampleInput()
{
    static const ReportInput input = [] {
        AnalysisRecord record;
        const double values[] = {80, 40, 55, 30, 45, 60, 75, 52, 35, 48, 41, 58, 20, 66, 47, 39, 70, 44, 25, 61, 50, 36, 72, 49};
        // The value array holds 24 entries, so this loop relies on kPointCount being at most 24.
        for (int i = 0; i < kPointCount; ++i) record.values[i] = values[i];
        record.measuredAt = 46367.3125;
        record.patientNo = QStringLiteral("B-1");
        record.name = QStringLiteral("Bench Patient");
        record.birthDate = 25000;
        const MeridianTables tables;
        const AnalysisResult result = computeAnalysis(record, tables.compensationFactors());
        // The reference texts come from the database file in the delivered data folder, so that
        // file must exist when the benchmark runs.
        const ReferenceDatabase texts(QDir(deliveredDataPath()).filePath(QString::fromLatin1(kReferenceDatabaseFile)));
        ReportInput in = reportInputFor(record, result, Settings(), tables, texts);
        // Long repeated notes and application text give the text sections several lines to wrap.
        in.notes = QStringLiteral("Complains of cold hands and poor sleep for three weeks; appetite normal. ").repeated(6);
        in.applications = {{QStringLiteral("Lung strengthening"), 1, QStringLiteral("Breathing exercises twice a day. ").repeated(8)}};
        return in;
    }();
    return input;
}

// Copies the shared input and replaces only its print options.
ReportInput withOptions(const QString& options)
{
    ReportInput input = sampleInput();
    input.options = PrintOptions::fromString(options);
    return input;
}

// A paper that takes every drawing call and keeps nothing: what the report's own drawing costs.
class NullEngine final : public QPaintEngine {
public:
    // With AllFeatures declared, QPainter has no reason to emulate a missing feature through other
    // calls, so each drawing call reaches one of the empty overrides below.
    NullEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPoints(const QPointF*, int) override {}
    Type type() const override { return QPaintEngine::User; }
};

// One object is both the Qt device the painter draws on and the PaperDevice the report prints to;
// paintDevice hands back this same object.
class NullPaper final : public QPaintDevice, public PaperDevice {
public:
    // The engine is mutable because Qt declares paintEngine const but the engine must be handed
    // out non-const.
    QPaintEngine* paintEngine() const override { return &engine_; }
    QPaintDevice& paintDevice() override { return *this; }
    // Every page break is accepted and nothing is kept, so a report of any page count costs only
    // its drawing.
    bool newPage() override { return true; }
    void setDocumentTitle(const QString&) override {}

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        // 210 − 10 = 200 mm is 7.874 in, and at 600 dpi that is 4724 pixels. The height is 297 −
        // 10 = 287 mm, giving 6779.5, rounded to 6780.
        case PdmWidth: return 4724;  // A4 less 5 mm each side at 600 dpi
        case PdmHeight: return 6780;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 600;
        case PdmDepth: return 32;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        // Any other metric reports 1.
        default: return 1;
        }
    }

private:
    mutable NullEngine engine_;
};

void toPdf(benchmark::State& state, const QString& options)
{
    const ReportInput input = withOptions(options);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    UnwatchedPrint monitor;
    for (auto _ : state) {
        // Every iteration writes the whole report to the same path, replacing the previous file. A
        // non-empty error text skips the benchmark.
        const QString error = writePdf(path, [&](PaperDevice& paper) { return PrintAnalysisReport(paper, monitor, input); });
        if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
    }
    // The size is read from the last iteration's file while the temporary folder still exists.
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void toNullPaper(benchmark::State& state, const QString& options)
{
    const ReportInput input = withOptions(options);
    UnwatchedPrint monitor;
    for (auto _ : state) {
        // A fresh paper each iteration, as writePdf would start a fresh document.
        NullPaper paper;
        benchmark::DoNotOptimize(PrintAnalysisReport(paper, monitor, input));
    }
}

// BENCHMARK_CAPTURE names each run after its function and tag, for example toPdf/full.
BENCHMARK_CAPTURE(toPdf, full, kFullOptions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toPdf, default, kDefaultPrintOptions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toPdf, charts_only, kChartsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toPdf, texts_only, kTextsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toPdf, fixed_only, kFixedOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toNullPaper, full, kFullOptions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toNullPaper, charts_only, kChartsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toNullPaper, texts_only, kTextsOnly)->Unit(benchmark::kMillisecond);

// The line breaking alone: every text the detailed text sections put into their boxes.
void BM_TextLayout(benchmark::State& state)
{
    // The texts are gathered before the timed loop, so only WrappingBox's work is measured.
    const ReportInput& input = sampleInput();
    QStringList texts;
    for (const auto& entry : input.advice)
        for (const QString& field : entry.fields) texts << field;
    texts << input.notes;
    for (auto _ : state) {
        // A new box each iteration keeps lines from piling up across iterations. The width is 700
        // and the font is the chart font at size 10.
        WrappingBox box(700, charts::chartFont(10));
        for (const QString& text : texts) box.add(text);
        benchmark::DoNotOptimize(box.lines().size());
    }
}
BENCHMARK(BM_TextLayout)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarks<QGuiApplication>(argc, argv); }
