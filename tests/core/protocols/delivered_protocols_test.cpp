// The therapy protocols delivered in the system protocol database: complete texts, sound
// conditions, and each one recommended for some plausible measurement but none for a balanced one.

#include "core/analysis/analysis.h"
#include "core/app/formats.h"
#include "core/app/meridians.h"
#include "core/app/programfolder.h"
#include "core/protocols/conditioncode.h"
#include "core/protocols/matching.h"
#include "core/storage/connection.h"
#include "core/storage/schema.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <functional>

namespace {

using namespace tork;

// A fixed date, so every run computes the same ages and measurement dates.
const QDate kToday(2026, 12, 11);
constexpr double kBalanced = 45;  // microamperes, compensated, at every point

using Targets = std::array<double, kPointCount>;  // compensated values by ME number - 1

// A named measurement; shape rewrites balanced targets in place, and the balanced scenario's shape
// does nothing.
struct Scenario {
    QString name;
    std::function<void(Targets&)> shape;
};

// Multiplies the target of each point whose ME number passes which by factor; ME numbers run from
// 1, so ME1 is t[0].
void scalePoints(Targets& t, const std::function<bool(int me)>& which, double factor)
{
    for (int me = 1; me <= kPointCount; ++me)
        if (which(me)) t[me - 1] *= factor;
}

// Measurements a practitioner meets: balanced, one meridian low or high on both sides, the
// whole body low or high, and the imbalances the five states describe.
std::vector<Scenario> scenarios()
{
    std::vector<Scenario> list{{QStringLiteral("balanced"), [](Targets&) {}}};
    // Each meridian gets two scenarios, all its points at 0.6 or 1.5 times balanced, named like
    // "LU low" or "LU high"; the first word of that name is what
    // AMeridianOffBalanceRecommendsAProtocolForIt looks up.
    for (int m = 1; m <= kMeridianCount; ++m) {
        for (double factor : {0.6, 1.5}) {
            list.push_back({meridianTable()[m - 1].abbreviation + (factor < 1 ? " low" : " high"), [m, factor](Targets& t) {
                                scalePoints(t, [m](int me) { return meridianOfPoint(me) == m; }, factor);
                            }});
        }
    }
    const auto everywhere = [](int) { return true; };
    const auto hand = [](int me) { return me <= 12; };
    // Left side is ME1..6 and ME13..18: for ME7, (7 - 1) % 12 is 6, so it is not left.
    const auto leftSide = [](int me) { return (me - 1) % 12 < 6; };
    // Yin is the first three of each six points (ME1..3, ME7..9 and so on), and yang the other
    // three.
    const auto yin = [](int me) { return (me - 1) % 6 < 3; };
    const auto yang = [](int me) { return (me - 1) % 6 >= 3; };
    const auto handYangLeft = [](int me) { return me >= 4 && me <= 6; };
    // Each entry is a name, the points it scales and the factor; for example, "whole body low"
    // takes every target from 45 to 22.5.
    const std::vector<std::tuple<const char*, std::function<bool(int)>, double>> shapes{
        {"whole body low", everywhere, 0.5},     {"whole body very low", everywhere, 0.38},
        {"whole body high", everywhere, 1.6},    {"upper body low", hand, 0.8},
        {"upper body high", hand, 1.3},          {"left side low", leftSide, 0.8},
        {"yin high", yin, 1.35},                 {"yang high", yang, 1.35},
        {"one group of points high", handYangLeft, 1.9},
    };
    // The lambda captures the predicate and factor by value, so the scenario keeps working after
    // shapes is gone.
    for (const auto& [name, which, factor] : shapes)
        list.push_back({QString::fromLatin1(name), [which, factor](Targets& t) { scalePoints(t, which, factor); }});
    return list;
}

struct Patient {
    const char* name;
    bool isMale;
    int age;
};
constexpr Patient kPatients[] = {{"man of 40", true, 40}, {"woman of 50", false, 50}, {"man of 66", true, 66}, {"woman of 30", false, 30}};

// Each compensated target is divided by the built-in factor of its point's meridian to give the
// stored value, and every point gets quality 98. The record then goes through computeAnalysis and
// matchInputs, as a real measurement would.
MatchInputs inputsFor(const Scenario& scenario, const Patient& patient)
{
    Targets targets;
    targets.fill(kBalanced);
    scenario.shape(targets);
    const auto& factors = builtInCompensationFactors();
    AnalysisRecord record;
    for (int me = 1; me <= kPointCount; ++me) {
        record.values[me - 1] = targets[me - 1] / factors[meridianOfPoint(me) - 1];
        record.quality[me - 1] = 98;
    }
    record.isMale = patient.isMale;
    // Birth on June 1 of kToday's year minus the age, so the calendar-year age comes out as
    // exactly patient.age.
    record.birthDate = toDayCount(QDate(kToday.year() - patient.age, 6, 1));
    record.measuredAt = toDayCount(kToday);
    return matchInputs(record, computeAnalysis(record, factors), kToday);
}

class DeliveredProtocols : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = deliveredDataPath() + QStringLiteral("/") + QString::fromLatin1(kSystemProtocolDatabaseFile);
        ASSERT_TRUE(QFileInfo::exists(path)) << qPrintable(path) << ": build the target tork_databases first";
        // The delivered database is opened read-only and an empty error text means success; a
        // failed ASSERT here ends the test before its body runs.
        ASSERT_EQ(database_.open(path, OpenMode::ReadOnly), QString());
        db_ = database_.db();
    }

    // Kept as a member so that the connection in db_ stays open for the whole test.
    Database database_;
    QSqlDatabase db_;
};

TEST_F(DeliveredProtocols, EveryProtocolHasItsTextsAndSoundConditions)
{
    const std::vector<ProtocolRecord> protocols = loadProtocols(db_);
    EXPECT_GE(protocols.size(), 24u);
    for (const ProtocolRecord& p : protocols) {
        // Failures inside the loop name the protocol number.
        SCOPED_TRACE(p.number.toStdString());
        EXPECT_FALSE(p.name.trimmed().isEmpty());
        EXPECT_FALSE(p.description.trimmed().isEmpty());
        for (const QString& text : p.medicineTexts) EXPECT_FALSE(text.trimmed().isEmpty());
        for (const QString& text : p.helpTexts) EXPECT_FALSE(text.trimmed().isEmpty());
        const std::vector<ConditionRecord> conditions = conditionsOf(db_, p.number);
        EXPECT_FALSE(conditions.empty());
        for (const ConditionRecord& c : conditions) {
            // An empty problem text means the condition code is valid for its required ticks and
            // age limits.
            EXPECT_EQ(conditionCodeProblem(c.condition, c.required, c.ageLow, c.ageHigh), QString()) << c.name.toStdString();
            // Decoding and re-encoding must give back exactly the stored condition and required
            // texts.
            const ConditionCode again = encodeCondition(decodeCondition(c.condition, c.required));
            EXPECT_EQ(again.condition, c.condition);
            EXPECT_EQ(again.required, c.required);
        }
    }
}

TEST_F(DeliveredProtocols, EachIsRecommendedForSomeMeasurementAndNoneForABalancedOne)
{
    // Protocol number to the scenario and patient descriptions that recommended it, keyed so each
    // protocol is counted once.
    std::map<QString, QStringList> recommendedFor;  // protocol number -> scenarios
    for (const Scenario& scenario : scenarios()) {
        for (const Patient& patient : kPatients) {
            const QString where = scenario.name + QStringLiteral(", ") + QString::fromLatin1(patient.name);
            const std::vector<ProtocolHeading> recommended = *recommendProtocols(db_, inputsFor(scenario, patient));
            for (const ProtocolHeading& p : recommended) {
                // Any protocol recommended for the balanced scenario fails here, with the patient
                // it came up for.
                EXPECT_NE(scenario.name, QStringLiteral("balanced")) << p.number.toStdString() << " for a " << patient.name;
                recommendedFor[p.number] << where;
            }
        }
    }
    // Every protocol in the database must have come up for at least one scenario and patient.
    const std::vector<ProtocolHeading> headings = *loadProtocolHeadings(db_);
    for (const ProtocolHeading& p : headings)
        EXPECT_TRUE(recommendedFor.count(p.number)) << p.number.toStdString() << " " << p.name.toStdString()
                                                    << " is recommended for none of the measurements";
}

// A meridian low or high on both sides brings up a protocol whose condition names that
// meridian "Hypo" or "Hyper".
TEST_F(DeliveredProtocols, AMeridianOffBalanceRecommendsAProtocolForIt)
{
    // Meridian condition items 6..17 in their order.
    const QStringList itemOrder{"LU", "LI", "PC", "TE", "HT", "SI", "SP", "ST", "LR", "GB", "KI", "BL"};
    for (const Scenario& scenario : scenarios()) {
        // indexOf gives -1 for a first word that is no meridian ("balanced", "whole", "upper" and
        // so on), which puts item below FirstMeridianItem. For example, "LR low" gives index 8, so
        // item is FirstMeridianItem + 8.
        const int item = FirstMeridianItem + int(itemOrder.indexOf(scenario.name.section(u' ', 0, 0)));
        if (item < FirstMeridianItem) continue;
        // Digit 1 is the "Hypo" digit and 2 the "Hyper" one.
        const int digit = scenario.name.endsWith(QStringLiteral(" low")) ? 1 : 2;
        SCOPED_TRACE(scenario.name.toStdString());
        bool found = false;
        // Only the first patient, the man of 40, is checked.
        const std::vector<ProtocolHeading> recommended = *recommendProtocols(db_, inputsFor(scenario, kPatients[0]));
        for (const ProtocolHeading& p : recommended)
            for (const ConditionRecord& c : conditionsOf(db_, p.number))
                found = found || conditionDigit(c.condition, item) == digit;
        EXPECT_TRUE(found);
    }
}

}  // namespace
