#pragma once
// Report inputs for the tests: a measurement with atypical meridians in every state, advice
// texts that name their key and field, and the options string as a pattern of ticks.

#include "core/app/settings.h"
#include "drawing/report/reportinput.h"

#include "support/pdftext.h"

#include <QTemporaryDir>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace tork::test {

inline const std::array<double, kMeridianCount> kUnitFactors{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Every point at `value`, with (ME number, value) overrides.
inline AnalysisRecord recordOf(double value, std::initializer_list<std::pair<int, double>> points = {})
{
    AnalysisRecord record;
    record.values.fill(value);
    for (const auto& [me, v] : points) record.values[me - 1] = v;
    record.measuredAt = 46000.3125;  // 07:30
    record.patientNo = QStringLiteral(" P-17 ");
    record.name = QStringLiteral("Anna Muster");
    record.telephone = QStringLiteral("555 0100");
    record.isMale = true;
    record.birthDate = 25000;
    return record;
}

// "Text DtMH1 of 3" for field DtMH1 of key 3, and so on for every field of keys 1..17.
inline InMemoryReferenceTexts namedTexts()
{
    InMemoryReferenceTexts texts;
    for (int key = 1; key <= 17; ++key) {
        ReferenceEntry entry;
        for (int f = 0; f < kReferenceFieldCount; ++f)
            entry.setText(ReferenceField(f), QStringLiteral("Text %1 of %2").arg(referenceColumnName(ReferenceField(f))).arg(key));
        texts.insert(key, entry);
    }
    return texts;
}

// The input of a record with the named texts and the given options.
inline ReportInput inputFor(const AnalysisRecord& record, const QString& options = kDefaultPrintOptions)
{
    const AnalysisResult result = computeAnalysis(record, kUnitFactors);
    ReportInput input = reportInputFor(record, result, Settings(), MeridianTables(), namedTexts());
    input.options = PrintOptions::fromString(options);
    input.address = QStringLiteral("Hauptstrasse 5");
    input.printedAt = 46200;
    return input;
}

// The options with the listed positions ticked and every other one clear, margin 20 mm, cm.
inline QString optionsWith(std::initializer_list<int> positions)
{
    PrintOptions o;
    for (int p : positions) o.setFlag(p, true);
    o.unit = MarginUnit::Cm;
    o.topMarginMm = 20;
    return o.toString();
}

}  // namespace tork::test
