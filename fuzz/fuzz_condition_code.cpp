// Protocol conditions as stored: the ProCond and ProAnd digit strings and the age limits,
// checked, decoded for the editor and matched against analysis inputs.

#include "core/protocols/conditioncode.h"
#include "core/protocols/matching.h"
#include "fuzzsupport.h"

#include <QList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tork;
    // "condition|required|ageLow|ageHigh|energy|inputs": the last piece sets the analysis states.
    const QList<QByteArray> pieces = fuzz::bytesOf(data, size).split('|');
    auto piece = [&](int i) { return i < pieces.size() ? pieces[i] : QByteArray(); };
    const QString condition = QString::fromLatin1(piece(0));
    const QString required = QString::fromLatin1(piece(1));
    const int ageLow = piece(2).toInt();
    const int ageHigh = piece(3).toInt();

    const QString problem = conditionCodeProblem(condition, required, ageLow, ageHigh);
    const ConditionBoxes boxes = decodeCondition(storedConditionCode(condition), storedConditionCode(required));
    const ConditionCode encoded = encodeCondition(boxes);
    FUZZ_CHECK(encoded.condition.size() == kConditionItemCount);
    FUZZ_CHECK(encoded.required.size() == kConditionItemCount);
    // What the editor writes, it reads back as the same boxes.
    FUZZ_CHECK(decodeCondition(encoded.condition, encoded.required) == boxes);
    if (problem.isEmpty()) {
        FUZZ_CHECK(encoded.condition == storedConditionCode(condition));
    }

    ConditionRecord record;
    record.condition = condition;
    record.required = required;
    record.energy = piece(4).toInt();
    record.ageLow = ageLow;
    record.ageHigh = ageHigh;
    // The measurement to match: 24 values from the last piece (a missing byte reads as 50).
    const QByteArray values = piece(5);
    AnalysisRecord measurement;
    for (int i = 0; i < kPointCount; ++i) measurement.values[i] = i < values.size() ? 1 + quint8(values[i]) % 150 : 50;
    measurement.isMale = values.size() > kPointCount && (values[kPointCount] & 1);
    std::array<double, kMeridianCount> factors;
    factors.fill(1.0);
    MatchInputs inputs;
    inputs.analysis = computeAnalysis(measurement, factors);
    inputs.age = values.size() > kPointCount + 1 ? quint8(values[kPointCount + 1]) : 0;
    inputs.isMale = measurement.isMale;
    record.must = piece(4).endsWith('!');
    protocolRecommended({record, record}, inputs);
    return 0;
}
