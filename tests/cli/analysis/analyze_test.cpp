// tork-tool analyze: a measurement as JSON in, the complete analysis as JSON out.

#include "core/analysis/analysisjson.h"
#include "core/analysis/storedmeasurement.h"
#include "core/app/programfolder.h"
#include "core/app/settings.h"
#include "core/protocols/protocolstore.h"
#include "core/storage/connection.h"
#include "core/storage/schema.h"
#include "support/handworked.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace tork {
namespace {

using test::runTool;
using test::TempProgramFolder;

// Copies any range of doubles into a JSON array in order; used for the point values, the qualities
// and the twelve factors.
QJsonArray numbers(const auto& values)
{
    QJsonArray array;
    for (double v : values) array.append(v);
    return array;
}

// Values with many significant digits, so that a shortened number would show.
AnalysisRecord awkwardRecord()
{
    AnalysisRecord record;
    for (int i = 0; i < kPointCount; ++i) {
        // Example: point 0 gets 31.7 + 13.1 = 44.8, point 1 gets 31.7 + 1/3, point 5 gets 31.7 +
        // 5/3 + 13.1; the bool adds 13.1 to every fifth point.
        record.values[i] = 31.7 + 1.0 / 3 * (i % 7) + 13.1 * (i % 5 == 0);
        // Quality falls by 0.37 a point from 99.1, so point 1 has 98.73.
        record.quality[i] = 99.1 - 0.37 * i;
    }
    record.isMale = false;
    // Dates are day counts; the birth lies before the measurement, and measuredAt carries a
    // time-of-day fraction.
    record.birthDate = 25123;
    record.measuredAt = 45678.456789;
    return record;
}

QJsonObject inputOf(const AnalysisRecord& record, const std::optional<std::array<double, 12>>& factors)
{
    QJsonObject input{{"values", numbers(record.values)},
                      {"quality", numbers(record.quality)},
                      {"isMale", record.isMale},
                      {"birthDate", record.birthDate},
                      {"measuredAt", record.measuredAt}};
    // Without factors the key is left out altogether, which makes the tool take its factors from
    // the settings in the program folder.
    if (factors) input["compensationFactors"] = numbers(*factors);
    return input;
}

QJsonObject expectedJson(const AnalysisRecord& record, const std::array<double, 12>& factors)
{
    // The expected output comes straight from the analysis library, so the tool's JSON is compared
    // with a direct computation rather than with fixed numbers.
    const AnalysisResult result = computeAnalysis(record, factors);
    return analysisToJson(result, buildAnalysisTexts(result));
}

QJsonObject parseOutput(const QString& out)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(out.toUtf8(), &error);
    // A parse error is reported with the raw output but does not end the test; the object returned
    // is then empty and the later checks fail on it.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
    return document.object();
}

std::array<double, 12> settingsFactors(const Settings& settings)
{
    // Derives the compensation factors from the order and factor settings, so a test can predict
    // the factors used when the input gives none.
    MeridianTables tables;
    tables.rebuild(settings.intValue(SettingLine::OrderMode), settings.customOrder(),
                   settings.intValue(SettingLine::FactorMode), settings.customFactors());
    return tables.compensationFactors();
}

TEST(AnalyzeCommand, JsonRoundTripIsExact)
{
    TempProgramFolder folder;
    const AnalysisRecord record = awkwardRecord();
    // One factor per meridian; the last, 1.1388, is checked against point 24 below.
    const std::array<double, 12> factors{0.8541, 0.9318, 1.1081, 0.9318, 0.8039, 0.8039,
                                         1.0, 1.2424, 1.0, 1.0789, 1.2424, 1.1388};
    QString out, err;
    // The measurement JSON is given as the tool's input text rather than as a file argument.
    const int code = runTool({"analyze", "--program-folder", folder.path()}, &out, &err,
                             QJsonDocument(inputOf(record, factors)).toJson());
    ASSERT_EQ(code, 0) << err.toStdString();
    const QJsonObject got = parseOutput(out);

    const QStringList keys{"energyAverage", "qualityAverage", "compensated", "deviation", "thresholdScale",
                           "pointLevel", "tripleMean", "yinMean", "yangMean", "upperMean", "lowerMean",
                           "leftMean", "rightMean", "tripleMin", "tripleMax", "pairMean", "pairLevel",
                           "coupleLevel", "meridianLevel", "sideLevel", "elementTable", "elementLevel",
                           "bodyEnergyState", "mentalState", "musculoskeletalState", "metabolismState",
                           "autonomicState", "integratedIndex", "pointScore", "meridiansIndex", "energyLow",
                           "Te", "Th", "Td", "Tl", "Tf1", "Tf2", "statements", "analysisList", "dietaryList",
                           "protocolsList"};
    // Both lists are sorted, so the comparison ignores order and fails only on a missing or an
    // extra key.
    QStringList gotKeys = got.keys();
    QStringList wantKeys = keys;
    gotKeys.sort();
    wantKeys.sort();
    EXPECT_EQ(gotKeys, wantKeys);

    // Every number read back equals the one computed here, bit for bit.
    const QJsonObject expected = expectedJson(record, factors);
    // QJsonValue compares doubles exactly, so a value written with too few digits fails here.
    for (const QString& key : keys) EXPECT_EQ(got.value(key), expected.value(key)) << key.toStdString();
    // Checked against the computed field as well, because a digit lost by the JSON writer would be
    // lost in both got and expected.
    EXPECT_EQ(got.value("integratedIndex").toDouble(), computeAnalysis(record, factors).integratedIndex);
    // Point 24 is scaled by the twelfth factor, and the product must match bit for bit.
    EXPECT_EQ(got.value("compensated").toArray().at(23).toDouble(), record.values[23] * 1.1388);
    // Shape checks: seven element rows and twelve pair levels.
    EXPECT_EQ(got.value("elementTable").toArray().size(), 7);
    EXPECT_EQ(got.value("pairLevel").toArray().size(), 12);
}

// The output read field by field against the records worked out by hand, so that a field
// written under another field's name, or not written at all, shows.
TEST(AnalyzeCommand, EveryFieldOfAHandWorkedRecord)
{
    TempProgramFolder folder;
    // Unit factors leave the values as they are, so the hand-worked numbers apply unchanged and
    // "compensated" equals the input values.
    const std::array<double, 12> ones{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (const test::HandWorkedAnalysis& h : test::handWorkedAnalyses()) {
        // Names the hand-worked record in every failure of this loop pass.
        SCOPED_TRACE(h.name);
        QString out, err;
        ASSERT_EQ(runTool({"analyze", "--program-folder", folder.path()}, &out, &err, QJsonDocument(inputOf(h.record, ones)).toJson()), 0)
            << err.toStdString();
        const QJsonObject got = parseOutput(out);
        // An ASSERT inside a lambda returns only from the lambda, so a missing or non-numeric key
        // skips its own comparison while the other fields are still checked.
        const auto number = [&](const char* key, double expected) {
            ASSERT_TRUE(got.value(key).isDouble()) << key;
            EXPECT_NEAR(got.value(key).toDouble(), expected, 1e-9) << key;
        };
        const auto integer = [&](const char* key, int expected) {
            ASSERT_TRUE(got.value(key).isDouble()) << key;
            // Integer fields arrive as JSON numbers and are compared through double exactly.
            EXPECT_EQ(got.value(key).toDouble(), expected) << key;
        };
        const auto numbers = [&](const char* key, const auto& expected) {
            const QJsonArray array = got.value(key).toArray();
            ASSERT_EQ(array.size(), qsizetype(expected.size())) << key;
            for (qsizetype i = 0; i < array.size(); ++i) EXPECT_NEAR(array.at(i).toDouble(), expected[i], 1e-9) << key << "[" << i << "]";
        };
        const auto table = [&](const char* key, const auto& expected) {
            const QJsonArray rows = got.value(key).toArray();
            // A table must have exactly kElementRows rows of kElementColumns cells before any cell
            // is compared.
            ASSERT_EQ(rows.size(), kElementRows) << key;
            for (int row = 0; row < kElementRows; ++row) {
                SCOPED_TRACE(row);
                const QJsonArray cells = rows.at(row).toArray();
                ASSERT_EQ(cells.size(), kElementColumns) << key;
                for (int c = 0; c < kElementColumns; ++c) EXPECT_NEAR(cells.at(c).toDouble(), expected[row][c], 1e-9) << key;
            }
        };

        number("energyAverage", h.energyAverage);
        // Every hand-worked record is checked against the same quality average of 95.
        number("qualityAverage", 95);
        number("thresholdScale", h.thresholdScale);
        number("Te", h.te);
        number("Th", h.th);
        number("Td", h.td);
        number("Tl", h.tl);
        number("Tf1", h.tf1);
        number("Tf2", h.tf2);
        numbers("compensated", h.record.values);
        std::array<double, kPointCount> deviation;
        // The expected deviation is derived here, as each value minus the energy average.
        for (int x = 0; x < kPointCount; ++x) deviation[x] = h.record.values[x] - h.energyAverage;
        numbers("deviation", deviation);
        numbers("pointLevel", h.pointLevel);
        numbers("meridianLevel", h.meridianLevel);
        numbers("sideLevel", h.sideLevel);
        numbers("pairLevel", h.pairLevel);
        numbers("coupleLevel", h.coupleLevel);
        numbers("pairMean", h.pairMean);
        numbers("tripleMean", h.tripleMean);
        number("yinMean", h.yinMean);
        number("yangMean", h.yangMean);
        number("upperMean", h.upperMean);
        number("lowerMean", h.lowerMean);
        number("leftMean", h.leftMean);
        number("rightMean", h.rightMean);
        number("tripleMin", h.tripleMin);
        number("tripleMax", h.tripleMax);
        table("elementTable", h.elementTable);
        table("elementLevel", h.elementLevel);
        integer("bodyEnergyState", h.bodyEnergyState);
        integer("mentalState", h.mentalState);
        integer("musculoskeletalState", h.musculoskeletalState);
        integer("metabolismState", h.metabolismState);
        integer("autonomicState", h.autonomicState);
        number("integratedIndex", h.integratedIndex);
        // Compared as JSON values, so the type of energyLow must match as well as its content.
        EXPECT_EQ(got.value("energyLow"), QJsonValue(h.energyLow));
        const QJsonArray scores = got.value("pointScore").toArray();
        ASSERT_EQ(scores.size(), kPointCount);
        // Only the listed point scores are checked; ME numbers count from 1, hence the index me -
        // 1.
        for (const auto& [me, score] : h.pointScores) EXPECT_DOUBLE_EQ(scores.at(me - 1).toDouble(), score) << "ME" << me;
    }
}

TEST(AnalyzeCommand, FactorsDefaultToTheSettingsSet)
{
    TempProgramFolder folder;
    const AnalysisRecord record = awkwardRecord();
    // No factors in the input, so both runs below take theirs from the settings.
    const QByteArray input = QJsonDocument(inputOf(record, std::nullopt)).toJson();

    // No settings file: the set a first start would choose.
    QString out, err;
    ASSERT_EQ(runTool({"analyze", "--program-folder", folder.path()}, &out, &err, input), 0) << err.toStdString();
    EXPECT_EQ(parseOutput(out), expectedJson(record, settingsFactors(Settings())));

    Settings settings;
    // The custom factors run 1.5, 1.75, ... up to 1.5 + 0.25 x 11 = 4.25.
    settings.setInt(SettingLine::FactorMode, 2);
    for (int i = 0; i < 12; ++i) settings.setReal(SettingLine::CustomFactor1 + i, 1.5 + 0.25 * i);
    // save returns an error text, which is empty when the file was written.
    ASSERT_EQ(settings.save(folder.folder().settingsFilePath()), "");
    ASSERT_EQ(runTool({"analyze", "--program-folder", folder.path()}, &out, &err, input), 0) << err.toStdString();
    const QJsonObject got = parseOutput(out);
    EXPECT_EQ(got, expectedJson(record, settingsFactors(settings)));
    // Point 1 is scaled by the first custom factor, 1.5, which shows that the saved settings were
    // read.
    EXPECT_EQ(got.value("compensated").toArray().at(0).toDouble(), record.values[0] * 1.5);
}

TEST(AnalyzeCommand, ReadsAFileArgument)
{
    TempProgramFolder folder;
    const AnalysisRecord record = awkwardRecord();
    const std::array<double, 12> ones{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    QFile file(folder.file("measurement.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(inputOf(record, ones)).toJson());
    file.close();
    QString out, err;
    // The file path stands before the options; --compact is expected to print the whole object on
    // a single line.
    ASSERT_EQ(runTool({"analyze", file.fileName(), "--compact", "--program-folder", folder.path()}, &out, &err), 0)
        << err.toStdString();
    // One newline in all: the compact object followed by its line end.
    EXPECT_EQ(out.count(u'\n'), 1);
    EXPECT_EQ(parseOutput(out), expectedJson(record, ones));
}

TEST(AnalyzeCommand, RefusesWhatCannotBeAnalysed)
{
    TempProgramFolder folder;
    // Each case changes one field of this valid input, so the expected message names the only
    // fault.
    QJsonObject good = inputOf(awkwardRecord(), std::nullopt);
    auto with = [&](const QString& key, const QJsonValue& value) {
        QJsonObject o = good;
        // An undefined value removes the key, to test a field that is absent.
        if (value.isUndefined()) o.remove(key);
        else o[key] = value;
        return QJsonDocument(o).toJson();
    };
    QJsonArray zeroAt5 = good["values"].toArray();
    // Index 4 is reported as ME5: point numbers in messages count from 1.
    zeroAt5[4] = 0;
    QJsonArray negativeAt24 = good["values"].toArray();
    // Index 23 is reported as ME24.
    negativeAt24[23] = -2.5;
    QJsonArray short23 = good["values"].toArray();
    // Leaves 23 entries.
    short23.removeLast();
    QJsonArray textAt3 = good["values"].toArray();
    // A number given as a string; index 2 is reported as entry 3.
    textAt3[2] = "12";
    const auto factorsWith = [](int meridian, double factor) {
        QJsonArray factors;
        // All factors are 1 except the one for MERIDIAN, numbered from 1; the messages report
        // meridian 1 as LU and meridian 7 as SP.
        for (int m = 1; m <= 12; ++m) factors.append(m == meridian ? factor : 1.0);
        return factors;
    };

    // The messages print numbers with six significant digits, so 2958466 appears as 2.95847e+06
    // and 45678.456789 as 45678.5.
    const struct {
        const char* name;
        QByteArray input;
        QString message;
    } cases[] = {
        {"malformed", "{\"values\": [1, 2", "not valid JSON"},
        {"not an object", "[1, 2, 3]", "one JSON object"},
        {"empty input", "", "not valid JSON"},
        {"a value at 0", with("values", zeroAt5), "unfinished: ME5 is 0"},
        {"a negative value", with("values", negativeAt24), "unfinished: ME24 is -2.5"},
        {"23 values", with("values", short23), "\"values\" holds 23 entries"},
        {"a value as text", with("values", textAt3), "\"values\" entry 3 is not a number"},
        {"values missing", with("values", QJsonValue::Undefined), "\"values\" is missing"},
        {"gender missing", with("isMale", QJsonValue::Undefined), "\"isMale\" is missing"},
        {"gender as text", with("isMale", "yes"), "\"isMale\" must be true or false"},
        {"birth date missing", with("birthDate", QJsonValue::Undefined), "\"birthDate\" is missing"},
        {"measuring time as text", with("measuredAt", "today"), "\"measuredAt\" must be a number"},
        {"11 factors", with("compensationFactors", QJsonArray{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
         "\"compensationFactors\" holds 11 entries"},
        {"quality of 25", with("quality", numbers(std::array<double, 25>{})), "\"quality\" holds 25 entries"},
        // Factors that leave nothing to compare.
        {"a factor of 0", with("compensationFactors", factorsWith(1, 0)), "compensation factor of LU is 0"},
        {"a negative factor", with("compensationFactors", factorsWith(7, -1)), "compensation factor of SP is -1"},
        {"a factor of 1e308", with("compensationFactors", factorsWith(12, 1e308)), "factors run above 0 and up to 10"},
        // Dates the program cannot show, and a birth after the measurement (measured on day 45678).
        {"measured at 1e300", with("measuredAt", 1e300), "\"measuredAt\" is 1e+300; a date is a day count from 1"},
        {"measured before 1899", with("measuredAt", -3), "\"measuredAt\" is -3"},
        {"measured after 9999", with("measuredAt", 2958466), "\"measuredAt\" is 2.95847e+06"},
        {"born in the year 10000", with("birthDate", 3e6), "\"birthDate\" is 3e+06"},
        {"born after the measurement", with("birthDate", 45679), "\"birthDate\" (45679) lies after \"measuredAt\" (45678.5)"},
    };
    for (const auto& c : cases) {
        QString out, err;
        const int code = runTool({"analyze", "--program-folder", folder.path()}, &out, &err, c.input);
        // A refused input must end with a nonzero code, print nothing as output and name its fault
        // in the error text.
        EXPECT_NE(code, 0) << c.name;
        EXPECT_TRUE(out.isEmpty()) << c.name;
        EXPECT_TRUE(err.contains(c.message)) << c.name << ": " << err.toStdString();
    }

    QString err;
    // A file that does not exist is refused; no output is captured, since only the error text is
    // checked.
    EXPECT_NE(runTool({"analyze", folder.file("nothing.json"), "--program-folder", folder.path()}, nullptr, &err), 0);
    EXPECT_TRUE(err.contains("cannot be read")) << err.toStdString();
}

// A man with both Lung points well below the rest: the delivered Lung protocol and the user's
// own protocol for a weak lung are recommended; other user protocols are not.
TEST(AnalyzeCommand, ListsTheProtocolsRecommendedForTheMeasurement)
{
    TempProgramFolder folder;
    {
        // The block destroys this Database object before the tool runs against the same file.
        Database main;
        ASSERT_EQ(main.open(folder.file(kMainDatabaseFile), OpenMode::Create), "");
        QSqlDatabase db = main.db();
        ASSERT_EQ(createTables(db, mainDatabaseTables()), "");
        // Two user protocols with one condition code each; only U1 is expected among the
        // recommendations.
        for (const auto& [number, name, code] : {std::tuple{"U1", "My lung care", "000001000000000000000000"},
                                                 std::tuple{"U2", "My liver care", "000000000000010000000000"}}) {
            ProtocolRecord p;
            p.number = number;
            p.name = name;
            ASSERT_EQ(appendProtocol(db, p), "");
            ConditionRecord c;
            c.protocolNumber = number;
            c.condition = code;
            ASSERT_EQ(appendCondition(db, c), "");
        }
    }
    // The delivered system protocol database is copied in, so the system list comes from that
    // data.
    ASSERT_TRUE(QFile::copy(deliveredDataPath() + "/" + kSystemProtocolDatabaseFile, folder.file(kSystemProtocolDatabaseFile)));

    AnalysisRecord record;
    record.values.fill(45);
    // Indices 0 and 6 are the left and right LU points: 25 against 45 on every other point.
    record.values[0] = record.values[6] = 25;  // LU left and right
    record.isMale = true;
    const QByteArray input = QJsonDocument(inputOf(record, std::array<double, 12>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})).toJson();

    QString out, err;
    ASSERT_EQ(runTool({"analyze", "--protocols", "--program-folder", folder.path()}, &out, &err, input), 0) << err.toStdString();
    // --protocols adds recommendedProtocols, with the user and system lists kept apart.
    const QJsonObject recommended = parseOutput(out).value("recommendedProtocols").toObject();
    EXPECT_EQ(recommended.value("user").toArray(), (QJsonArray{QJsonObject{{"number", "U1"}, {"name", "My lung care"}}}));
    const QJsonArray system = recommended.value("system").toArray();
    EXPECT_TRUE(system.contains(QJsonObject{{"number", "S001"}, {"name", "Lung deficiency"}})) << out.toStdString();
    // An excess protocol for the same meridian must not be recommended for this weak lung.
    for (const QJsonValue& p : system) EXPECT_NE(p.toObject().value("name").toString(), "Lung excess");

    // Without the databases the lists are empty and the output says why.
    TempProgramFolder empty;
    // Absent databases do not fail the run: exit code 0, empty lists, and the error text names the
    // missing system database file.
    ASSERT_EQ(runTool({"analyze", "--protocols", "--program-folder", empty.path()}, &out, &err, input), 0) << err.toStdString();
    EXPECT_EQ(parseOutput(out).value("recommendedProtocols").toObject(),
              (QJsonObject{{"user", QJsonArray{}}, {"system", QJsonArray{}}}));
    EXPECT_TRUE(err.contains(kSystemProtocolDatabaseFile)) << err.toStdString();
}

// Fixture: a female patient A-1 with two stored measurements, one complete and one with ME10 at 0.
class AnalyzeStored : public ::testing::Test {
protected:
    void SetUp() override
    {
        Database main;
        ASSERT_EQ(main.open(folder_.file(kMainDatabaseFile), OpenMode::Create), "");
        QSqlDatabase db = main.db();
        ASSERT_EQ(createTables(db, mainDatabaseTables()), "");
        PatientRecord patient;
        patient.number = "A-1";
        patient.male = false;
        patient.birthDate = 21000;
        ASSERT_EQ(appendPatient(db, patient), "");
        patient_ = patient;

        MeasurementRecord m;
        m.patientNumber = "A-1";
        // A day count with a quarter-day fraction.
        m.dateTime = 45500.25;
        m.values = awkwardRecord().values;
        m.hasQuality = true;
        m.quality.fill(97.5);
        ASSERT_EQ(appendMeasurement(db, m), "");
        measurement_ = m;

        // The second measurement reuses the record with point 10 at 0; its key, set by
        // appendMeasurement, is kept for the refusal test.
        m.values[9] = 0;
        ASSERT_EQ(appendMeasurement(db, m), "");
        unfinishedKey_ = m.key;
    }

    TempProgramFolder folder_;
    PatientRecord patient_;
    MeasurementRecord measurement_;
    qint64 unfinishedKey_ = 0;
};

TEST_F(AnalyzeStored, AnalysesWithThePatientsGenderAndBirthDate)
{
    QString out, err;
    ASSERT_EQ(runTool({"analyze", "--stored", QString::number(measurement_.key), "--program-folder", folder_.path()},
                      &out, &err),
              0)
        << err.toStdString();
    // The record combines the stored values with the patient's gender and birth date, so it must
    // come out female.
    const AnalysisRecord record = analysisRecordOf(measurement_, patient_);
    ASSERT_FALSE(record.isMale);
    const QJsonObject got = parseOutput(out);
    EXPECT_EQ(got, expectedJson(record, settingsFactors(Settings())));
    // All 24 qualities are 97.5, so their average is exactly 97.5.
    EXPECT_EQ(got.value("qualityAverage").toDouble(), 97.5);

    // The same values as a male patient of unknown age give another index.
    AnalysisRecord other = record;
    other.isMale = true;
    other.birthDate = 0;
    // A different index shows that the patient's gender and birth date reached the analysis.
    EXPECT_NE(got.value("integratedIndex"), expectedJson(other, settingsFactors(Settings())).value("integratedIndex"));
}

// A reading above the full-scale count gives a value above 200 uA; it is analysed like any
// other, stored or given, as the analysis window analyses it.
TEST_F(AnalyzeStored, ValuesAboveTwoHundredMicroampsAreAnalysed)
{
    Database main;
    ASSERT_EQ(main.open(folder_.file(kMainDatabaseFile), OpenMode::Shared), "");
    QSqlDatabase db = main.db();
    MeasurementRecord m = measurement_;
    m.values.fill(40);
    m.values[1] = 250;   // ME2, read at 4095 counts with a full-scale count of 3276
    ASSERT_EQ(appendMeasurement(db, m), "");
    QString out, err;
    ASSERT_EQ(runTool({"analyze", "--stored", QString::number(m.key), "--program-folder", folder_.path()}, &out, &err), 0)
        << err.toStdString();
    // 23 x 40 + 250 over 24 points.
    EXPECT_DOUBLE_EQ(parseOutput(out).value("energyAverage").toDouble(), 1170.0 / 24);
    // No warning about values above 200 uA may be written.
    EXPECT_FALSE(err.contains("200 uA")) << err.toStdString();

    // The same record given as JSON without factors must give the same average as the stored run.
    QJsonObject given = inputOf(analysisRecordOf(m, patient_), std::nullopt);
    ASSERT_EQ(runTool({"analyze", "--program-folder", folder_.path()}, &out, &err, QJsonDocument(given).toJson()), 0)
        << err.toStdString();
    EXPECT_DOUBLE_EQ(parseOutput(out).value("energyAverage").toDouble(), 1170.0 / 24);
}

TEST_F(AnalyzeStored, RefusesUnfinishedMissingAndBadKeys)
{
    // The cases cover an unfinished measurement, a key with no measurement, a key that is not a
    // number, and --stored combined with a file.
    const struct {
        QStringList args;
        QString message;
    } cases[] = {
        {{"--stored", QString::number(unfinishedKey_)}, "is unfinished (ME10 is 0)"},
        {{"--stored", "4711"}, "no measurement with MKEY 4711"},
        {{"--stored", "seven"}, "not a measurement key"},
        {{"--stored", "1", "some.json"}, "--stored takes no file"},
    };
    for (const auto& c : cases) {
        QString out, err;
        EXPECT_NE(runTool(QStringList{"analyze"} << c.args << "--program-folder" << folder_.path(), &out, &err), 0);
        EXPECT_TRUE(out.isEmpty());
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
    }

    TempProgramFolder empty;
    QString err;
    // An empty program folder has no main database, so even key 1 fails with a message that the
    // file does not exist.
    EXPECT_NE(runTool({"analyze", "--stored", "1", "--program-folder", empty.path()}, nullptr, &err), 0);
    EXPECT_TRUE(err.contains("does not exist")) << err.toStdString();
}

}  // namespace
}  // namespace tork
