// A measurement as JSON, the input of `tork-tool analyze`: read, analysed, and written out.

#include "core/analysis/analysis.h"
#include "core/analysis/analysisjson.h"
#include "core/analysis/statements.h"
#include "fuzzsupport.h"

#include <QJsonDocument>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tork;
    // A failed parse must always carry an error message. Otherwise the input is rejected without
    // further checks.
    const MeasurementInputParse parsed = parseMeasurementJson(fuzz::bytesOf(data, size));
    if (!parsed.input) {
        FUZZ_CHECK(!parsed.error.isEmpty());
        return 0;
    }
    const AnalysisRecord& record = parsed.input->record;
    // Every parsed value and quality score must be finite before analysis.
    for (double v : record.values) FUZZ_CHECK(std::isfinite(v));
    for (double q : record.quality) FUZZ_CHECK(std::isfinite(q));
    std::array<double, kMeridianCount> factors;
    factors.fill(1.0);
    // The factors default to 1.0 each unless the JSON supplies compensation factors, which must
    // then be finite too.
    if (parsed.input->compensationFactors) factors = *parsed.input->compensationFactors;
    for (double f : factors) FUZZ_CHECK(std::isfinite(f));
    FUZZ_CHECK(record.firstUnanalysablePoint() == 0);

    const AnalysisResult result = computeAnalysis(record, factors);
    // Every point level must lie between -3 and 3.
    for (int level : result.pointLevel) FUZZ_CHECK(level >= -3 && level <= 3);
    // The result and its texts are written as JSON, and the text produced must parse back as valid
    // JSON.
    const QByteArray written = QJsonDocument(analysisToJson(result, buildAnalysisTexts(result))).toJson();
    FUZZ_CHECK(!QJsonDocument::fromJson(written).isNull());
    return 0;
}
