/*
 * Turns one measurement given as JSON into a MeasurementInput, and turns an AnalysisResult with
 * its texts back into one JSON object. parseMeasurementJson checks in a fixed order: JSON syntax,
 * the top-level object, "values", the optional "quality", "isMale", "birthDate", "measuredAt", the
 * two dates together, the optional "compensationFactors", and last whether every value is above 0.
 * It stops at the first problem and returns that problem's translated message with no input. The
 * readNumbers and readNumber helpers return an empty text on success and a message otherwise.
 * analysisToJson writes the result through the toArray overloads, which nest for the element
 * tables.
 */
#include "core/analysis/analysisjson.h"

#include "core/app/formats.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>

namespace tork {
namespace {

// Appends the elements in index order, so JSON position i holds array index i: ME1 at position 0
// for point arrays, meridian 1 at position 0 for meridian arrays.
template <typename T, std::size_t N>
QJsonArray toArray(const std::array<T, N>& values)
{
    QJsonArray array;
    for (const T& v : values) array.append(v);
    return array;
}

// One inner array per row, so the seven-by-three element tables become seven arrays of three
// entries.
template <typename T, std::size_t Rows, std::size_t Columns>
QJsonArray toArray(const std::array<std::array<T, Columns>, Rows>& table)
{
    QJsonArray array;
    for (const auto& row : table) array.append(toArray(row));
    return array;
}

// Each entry becomes an object with "text" and "key", keeping the key that composeExplanation
// needs for the entry.
QJsonArray toArray(const QList<ListEntry>& list)
{
    QJsonArray array;
    for (const ListEntry& entry : list) array.append(QJsonObject{{"text", entry.text}, {"key", entry.key}});
    return array;
}

// Reads an array of exactly N finite numbers; returns an error text or empty.
template <std::size_t N>
QString readNumbers(const QJsonObject& object, const QString& key, std::array<double, N>& out)
{
    const QJsonValue value = object.value(key);
    if (!value.isArray()) return QCoreApplication::translate("tork::Analysis", "\"%1\" must be an array of %2 numbers.").arg(key).arg(N);
    const QJsonArray array = value.toArray();
    // The count must match exactly. For example, 23 entries under "values" give "holds 23 entries;
    // it must hold 24 numbers."
    if (array.size() != qsizetype(N))
        return QCoreApplication::translate("tork::Analysis", "\"%1\" holds %2 entries; it must hold %3 numbers.").arg(key).arg(array.size()).arg(N);
    for (std::size_t i = 0; i < N; ++i) {
        const QJsonValue item = array.at(qsizetype(i));
        // isDouble rejects strings, booleans, null and nested values. The message numbers entries
        // from 1, so a bad first entry is reported as entry 1.
        if (!item.isDouble() || !std::isfinite(item.toDouble()))
            return QCoreApplication::translate("tork::Analysis", "\"%1\" entry %2 is not a number.").arg(key).arg(i + 1);
        // Entries are written one by one, so a later bad entry leaves earlier ones already stored
        // in out. parseMeasurementJson discards the record whenever any failure occurs.
        out[i] = item.toDouble();
    }
    return {};
}

// A missing key and a key with a non-number value (null included) get different messages. Both are
// failures, so the key is required.
QString readNumber(const QJsonObject& object, const QString& key, double& out)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) return QCoreApplication::translate("tork::Analysis", "\"%1\" is missing.").arg(key);
    if (!value.isDouble() || !std::isfinite(value.toDouble())) return QCoreApplication::translate("tork::Analysis", "\"%1\" must be a number.").arg(key);
    out = value.toDouble();
    return {};
}

MeasurementInputParse failure(const QString& error) { return {std::nullopt, error}; }

// Dates the program can show and reckon an age from: day counts up to 31 December 9999, a birth
// (0 or less: unknown) no later than the measurement (0: undated).
QString datesProblem(const AnalysisRecord& record)
{
    // One past the day count of 31 December 9999, computed once. Comparing with >= therefore still
    // admits any time of day within that last day.
    static const double lastDay = toDayCount(QDate(9999, 12, 31)) + 1;
    const auto outside = [](const char* key, double days) {
        return QCoreApplication::translate("tork::Analysis", "\"%1\" is %2; a date is a day count from 1 (31 December 1899) to below %3 (the end of 9999).")
            .arg(QString::fromLatin1(key))
            .arg(days)
            .arg(qint64(lastDay));
    };
    // measuredAt may be 0 (undated) but not negative. birthDate gets only an upper bound, because
    // 0 or less means an unknown birth date.
    if (record.measuredAt < 0 || record.measuredAt >= lastDay) return outside("measuredAt", record.measuredAt);
    if (record.birthDate >= lastDay) return outside("birthDate", record.birthDate);
    // Compared only when both dates are known. The birth date is floored so that a fraction on the
    // measurement day is not counted as later. For example, a birth of 45000.7 and a measurement
    // at 45000.2 floor to 45000 ≤ 45000.2, which passes.
    if (record.birthDate > 0 && record.measuredAt > 0 && std::floor(record.birthDate) > record.measuredAt)
        return QCoreApplication::translate("tork::Analysis", "\"birthDate\" (%1) lies after \"measuredAt\" (%2).").arg(record.birthDate).arg(record.measuredAt);
    return {};
}

}  // namespace

MeasurementInputParse parseMeasurementJson(const QByteArray& text)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failure(QCoreApplication::translate("tork::Analysis", "The input is not valid JSON: %1 at character %2.").arg(parseError.errorString()).arg(parseError.offset));
    if (!document.isObject()) return failure(QCoreApplication::translate("tork::Analysis", "The input must be one JSON object describing a measurement."));
    const QJsonObject object = document.object();

    MeasurementInput input;
    AnalysisRecord& record = input.record;
    // Checked separately so that an absent "values" reads as missing rather than as readNumbers'
    // "must be an array" message.
    if (!object.contains("values")) return failure(QCoreApplication::translate("tork::Analysis", "\"values\" is missing."));
    if (QString e = readNumbers(object, "values", record.values); !e.isEmpty()) return failure(e);
    // When "quality" is absent, record.quality keeps the zeros of AnalysisRecord's initialiser.
    if (object.contains("quality"))
        if (QString e = readNumbers(object, "quality", record.quality); !e.isEmpty()) return failure(e);

    const QJsonValue isMale = object.value("isMale");
    if (isMale.isUndefined()) return failure(QCoreApplication::translate("tork::Analysis", "\"isMale\" is missing."));
    // Only a JSON true or false is accepted. 0, 1 and strings are rejected.
    if (!isMale.isBool()) return failure(QCoreApplication::translate("tork::Analysis", "\"isMale\" must be true or false."));
    record.isMale = isMale.toBool();
    // Both dates are required keys even though 0 is an accepted value for each.
    if (QString e = readNumber(object, "birthDate", record.birthDate); !e.isEmpty()) return failure(e);
    if (QString e = readNumber(object, "measuredAt", record.measuredAt); !e.isEmpty()) return failure(e);
    // Runs only after both dates are read, since datesProblem compares them with each other.
    if (QString e = datesProblem(record); !e.isEmpty()) return failure(e);

    // Without this key, input.compensationFactors stays empty. A present key must first hold
    // twelve finite numbers, then pass compensationFactorsProblem, whose text gets the key name as
    // prefix and a final period.
    if (object.contains("compensationFactors")) {
        std::array<double, kMeridianCount> factors{};
        if (QString e = readNumbers(object, "compensationFactors", factors); !e.isEmpty()) return failure(e);
        if (QString problem = compensationFactorsProblem(factors); !problem.isEmpty())
            return failure(QStringLiteral("\"compensationFactors\": ") + problem + u'.');
        input.compensationFactors = factors;
    }

    // Checked last, so format and date problems are reported first. firstUnanalysablePoint returns
    // 0 when every value is usable, so the init-statement doubles as the test. The ME number is
    // 1-based, hence values[me - 1].
    if (const int me = record.firstUnanalysablePoint())
        return failure(QCoreApplication::translate("tork::Analysis", "The measurement is unfinished: ME%1 is %2, and every value must be above 0.")
                           .arg(me)
                           .arg(record.values[me - 1]));
    return {input, {}};
}

// Field keys equal the AnalysisResult member names, except the six thresholds, which use their
// short names Te..Tf2.
QJsonObject analysisToJson(const AnalysisResult& r, const AnalysisTexts& texts)
{
    QJsonObject o;
    o["energyAverage"] = r.energyAverage;
    o["qualityAverage"] = r.qualityAverage;
    o["compensated"] = toArray(r.compensated);
    o["deviation"] = toArray(r.deviation);
    o["thresholdScale"] = r.thresholdScale;
    o["Te"] = r.thresholds.excess;
    o["Th"] = r.thresholds.highExcess;
    o["Td"] = r.thresholds.deficiency;
    o["Tl"] = r.thresholds.highDeficiency;
    o["Tf1"] = r.thresholds.difference1;
    o["Tf2"] = r.thresholds.difference2;
    o["pointLevel"] = toArray(r.pointLevel);
    o["tripleMean"] = toArray(r.tripleMean);
    o["yinMean"] = r.yinMean;
    o["yangMean"] = r.yangMean;
    o["upperMean"] = r.upperMean;
    o["lowerMean"] = r.lowerMean;
    o["leftMean"] = r.leftMean;
    o["rightMean"] = r.rightMean;
    o["tripleMin"] = r.tripleMin;
    o["tripleMax"] = r.tripleMax;
    o["pairMean"] = toArray(r.pairMean);
    o["pairLevel"] = toArray(r.pairLevel);
    o["coupleLevel"] = toArray(r.coupleLevel);
    o["meridianLevel"] = toArray(r.meridianLevel);
    o["sideLevel"] = toArray(r.sideLevel);
    o["elementTable"] = toArray(r.elementTable);
    o["elementLevel"] = toArray(r.elementLevel);
    o["bodyEnergyState"] = r.bodyEnergyState;
    o["mentalState"] = r.mentalState;
    o["musculoskeletalState"] = r.musculoskeletalState;
    o["metabolismState"] = r.metabolismState;
    o["autonomicState"] = r.autonomicState;
    o["integratedIndex"] = r.integratedIndex;
    o["pointScore"] = toArray(r.pointScore);
    o["meridiansIndex"] = r.meridiansIndex;
    o["energyLow"] = r.energyLow;

    // The five statements go out as plain strings in body energy .. autonomic order. Each of the
    // three lists goes out as an array of text/key objects.
    QJsonArray statements;
    for (const QString& s : texts.statements) statements.append(s);
    o["statements"] = statements;
    o["analysisList"] = toArray(texts.analysisList);
    o["dietaryList"] = toArray(texts.dietaryList);
    o["protocolsList"] = toArray(texts.protocolsList);
    return o;
}

}  // namespace tork
