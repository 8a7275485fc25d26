// Which protocols a measurement's analysis recommends.

#include "core/app/formats.h"
#include "core/protocols/matching.h"
#include "core/storage/connection.h"
#include "core/storage/schema.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace {

using namespace tork;
using tork::test::TempProgramFolder;

const QDate kToday(2026, 12, 11);

// Builds a condition from its code text, its required-ticks text and the must flag; by default
// nothing is required and it is not a must.
ConditionRecord condition(const char* code, const char* required = "", bool must = false)
{
    ConditionRecord c;
    c.condition = QString::fromLatin1(code);
    c.required = QString::fromLatin1(required);
    c.must = must;
    return c;
}

// A baseline with an average energy of 45 and age 45; everything else keeps its default value.
MatchInputs normal()
{
    MatchInputs in;
    in.analysis.energyAverage = 45;
    in.age = 45;
    return in;
}

// Liver points are ME14 (left) and ME20 (right).
TEST(ProtocolMatching, RequiredNormalLiverHoldsOnlyWhenBothPointsAreNormal)
{
    // Every code digit is zero, but the required text ticks position 13, liver's item 14 (items
    // count from 1). A tick on a zero digit asks for the liver to be normal, and it counts as a
    // hit.
    const ConditionRecord normalLiver = condition("000000000000000000000000", "000000000000010000000000");
    const struct {
        int left, right;
        bool satisfied;
    } cases[] = {{0, 0, true}, {1, 0, false}, {0, -1, false}, {-3, 3, false}};
    for (const auto& c : cases) {
        MatchInputs in = normal();
        in.analysis.pointLevel[13] = c.left;
        in.analysis.pointLevel[19] = c.right;
        // A lung point that is off does not affect the liver condition.
        in.analysis.pointLevel[0] = 2;  // other meridians do not matter
        EXPECT_EQ(conditionSatisfied(normalLiver, in), c.satisfied) << c.left << " " << c.right;
    }
}

// Kidney is item 16, at code index 15. Digit 1 needs both sides lowered and digit 2 both raised,
// while digit 3 takes either side off balance (0 and 2 holds, 0 and 0 does not). Digit 4 does not
// hold even with both sides at 2.
TEST(ProtocolMatching, MeridianDigitsReadBothSides)
{
    // Kidney: ME15 left, ME21 right.
    const struct {
        char digit;
        int left, right;
        bool satisfied;
    } cases[] = {
        {'1', -1, -2, true}, {'1', -1, 0, false}, {'2', 1, 3, true}, {'2', 1, -1, false},
        {'3', 0, 2, true},   {'3', -1, 0, true},  {'3', 0, 0, false}, {'4', 2, 2, false},
    };
    for (const auto& c : cases) {
        QString code(24, u'0');
        code[15] = QChar::fromLatin1(c.digit);
        MatchInputs in = normal();
        in.analysis.pointLevel[14] = c.left;
        in.analysis.pointLevel[20] = c.right;
        EXPECT_EQ(conditionSatisfied(condition(qPrintable(code)), in), c.satisfied) << c.digit << " " << c.left << " " << c.right;
    }
}

TEST(ProtocolMatching, StateItemsAndTheReversedMetabolism)
{
    const struct {
        const char* name;
        const char* code;
        int AnalysisResult::*state;
        int value;
        bool satisfied;
    } cases[] = {
        {"weak energy", "100000000000000000000000", &AnalysisResult::bodyEnergyState, -1, true},
        {"weak energy, strong state", "100000000000000000000000", &AnalysisResult::bodyEnergyState, 2, false},
        {"strong mind", "020000000000000000000000", &AnalysisResult::mentalState, 1, true},
        {"either mind", "030000000000000000000000", &AnalysisResult::mentalState, -3, true},
        {"atypical bone and muscle", "001000000000000000000000", &AnalysisResult::musculoskeletalState, -2, true},
        {"atypical bone and muscle, normal", "001000000000000000000000", &AnalysisResult::musculoskeletalState, 0, false},
        {"low metabolism is a raised state", "000100000000000000000000", &AnalysisResult::metabolismState, 2, true},
        {"low metabolism, lowered state", "000100000000000000000000", &AnalysisResult::metabolismState, -2, false},
        {"high metabolism is a lowered state", "000200000000000000000000", &AnalysisResult::metabolismState, -1, true},
        {"atypical autonomic nerves", "000010000000000000000000", &AnalysisResult::autonomicState, 3, true},
    };
    for (const auto& c : cases) {
        MatchInputs in = normal();
        in.analysis.*c.state = c.value;
        EXPECT_EQ(conditionSatisfied(condition(c.code), in), c.satisfied) << c.name;
    }

    // Elements by their rows of the five-elements table: Metal row 4, Water row 5.
    MatchInputs in = normal();
    // Only column 0 of each row is set. Wood, Fire, Earth, Metal and Water are code indexes 17 to
    // 21.
    in.analysis.elementLevel[4][0] = -1;
    in.analysis.elementLevel[5][0] = 2;
    in.analysis.elementLevel[1][0] = -2;  // Mo.Fire alone is no element item
    EXPECT_TRUE(conditionSatisfied(condition("000000000000000000001000"), in));   // Metal hypo
    EXPECT_FALSE(conditionSatisfied(condition("000000000000000000010000"), in));  // Earth hypo
    EXPECT_TRUE(conditionSatisfied(condition("000000000000000000000200"), in));   // Water hyper
    EXPECT_FALSE(conditionSatisfied(condition("000000000000000001000000"), in));  // Wood hypo
    // Fire hypo fails even though row 1 is -2, because row 1 is read for no element item.
    EXPECT_FALSE(conditionSatisfied(condition("000000000000000000100000"), in));  // Fire hypo
    // Fire is read from row 6, so raising it makes Fire hyper hold.
    in.analysis.elementLevel[6][0] = 1;                                            // Fire (both)
    EXPECT_TRUE(conditionSatisfied(condition("000000000000000000200000"), in));   // Fire hyper
}

// The energy item is compared with range.energy (40) through the whole part of the average. Digit
// 5 holds for 41.0 but not 40.9, digit 4 for 40.9 but not 41.0, and digit 6 for 39.99 but not
// 40.5.
TEST(ProtocolMatching, EnergyRangeComparesTheWholePartOfTheAverage)
{
    const struct {
        char digit;
        double average;
        bool satisfied;
    } cases[] = {
        {'5', 41.0, true}, {'5', 40.9, false}, {'4', 40.9, true}, {'4', 41.0, false}, {'6', 39.99, true}, {'6', 40.5, false},
    };
    for (const auto& c : cases) {
        QString code(24, u'0');
        code[0] = QChar::fromLatin1(c.digit);
        ConditionRecord range = condition(qPrintable(code), "100000000000000000000000");
        range.energy = 40;
        MatchInputs in = normal();
        in.analysis.energyAverage = c.average;
        EXPECT_EQ(conditionSatisfied(range, in), c.satisfied) << c.digit << " " << c.average;
    }
}

TEST(ProtocolMatching, AgeAndGenderLimits)
{
    // Lung hypo at index 5, plus digit 3 at index 22 together with the age limits.
    ConditionRecord middleAged = condition("000001000000000000000030");  // lung hypo, 40 to 60
    middleAged.ageLow = 40;
    middleAged.ageHigh = 60;
    MatchInputs in = normal();
    // ME1 and ME7 are the two lung points; both are lowered so that the lung item holds.
    in.analysis.pointLevel[0] = in.analysis.pointLevel[6] = -1;
    // Age 0 (born this calendar year, or an unknown birth date) leaves the limits aside.
    for (const auto& [age, satisfied] : std::vector<std::pair<int, bool>>{{39, false}, {40, true}, {60, true}, {61, false}, {0, true}}) {
        in.age = age;
        EXPECT_EQ(conditionSatisfied(middleAged, in), satisfied) << "age " << age;
    }

    // Age limits alone make a condition; gender alone does too.
    in = normal();
    EXPECT_TRUE(conditionSatisfied(middleAged, in));
    // Gender is the last item: digit 1 for male and digit 2 for female; normal() leaves isMale
    // true.
    const ConditionRecord male = condition("000000000000000000000001");
    const ConditionRecord female = condition("000000000000000000000002");
    EXPECT_TRUE(conditionSatisfied(male, in));
    EXPECT_FALSE(conditionSatisfied(female, in));
    in.isMale = false;
    EXPECT_FALSE(conditionSatisfied(male, in));
    EXPECT_TRUE(conditionSatisfied(female, in));
}

TEST(ProtocolMatching, AgeIsTheDifferenceOfCalendarYears)
{
    // The birthday on December 31 has not passed by kToday, yet the age is 2026 - 1965 = 61, not
    // 60.
    EXPECT_EQ(matchingAge(toDayCount(QDate(1965, 12, 31)), kToday), 61);
    EXPECT_EQ(matchingAge(toDayCount(QDate(2026, 1, 1)), kToday), 0);
    // An unknown birth date leaves the age limits aside instead of reading a birth in 1899.
    EXPECT_EQ(matchingAge(0, kToday), 0);
    EXPECT_EQ(matchingAge(-5, kToday), 0);

    AnalysisRecord record;
    record.birthDate = toDayCount(QDate(1965, 12, 31));
    record.isMale = false;
    AnalysisResult result;
    result.mentalState = -2;
    // matchInputs takes gender and age from the record, the age against kToday, and carries the
    // analysis as it is.
    const MatchInputs in = matchInputs(record, result, kToday);
    EXPECT_EQ(in.age, 61);
    EXPECT_FALSE(in.isMale);
    EXPECT_EQ(in.analysis.mentalState, -2);
}

TEST(ProtocolMatching, RequiredItemsMustAllHoldAndOneItemMustHit)
{
    MatchInputs in = normal();
    in.analysis.bodyEnergyState = -1;
    in.analysis.pointLevel[0] = in.analysis.pointLevel[6] = -2;  // lung hypo
    // Weak energy required and lung hypo required: both hold.
    EXPECT_TRUE(conditionSatisfied(condition("100001000000000000000000", "100001000000000000000000"), in));
    // A required strong mind fails the condition, whatever else hits.
    EXPECT_FALSE(conditionSatisfied(condition("120001000000000000000000", "110001000000000000000000"), in));
    // Unrequired items that do not hit have no effect.
    EXPECT_TRUE(conditionSatisfied(condition("120001000000000000000000", "100000000000000000000000"), in));
    // Only zero digits and no ticks never hit.
    EXPECT_FALSE(conditionSatisfied(condition("000000000000000000000000", "000000000000000000000000"), in));
    EXPECT_FALSE(conditionSatisfied(condition("", ""), in));
}

// A protocol is recommended when one of its conditions holds and none of its must conditions
// fails, wherever that must appears in the list. A must condition that holds counts like any other
// condition that holds.
TEST(ProtocolMatching, MustConditionsDecideTheProtocol)
{
    MatchInputs in = normal();
    in.analysis.mentalState = 2;
    const ConditionRecord satisfied = condition("020000000000000000000000");
    const ConditionRecord failing = condition("100000000000000000000000");
    const ConditionRecord failingMust = condition("100000000000000000000000", "", true);
    const ConditionRecord satisfiedMust = condition("020000000000000000000000", "", true);
    const struct {
        const char* name;
        std::vector<ConditionRecord> conditions;
        bool recommended;
    } cases[] = {
        {"no conditions", {}, false},
        {"one satisfied", {satisfied}, true},
        {"one failing, one satisfied", {failing, satisfied}, true},
        {"satisfied, then a failing must", {satisfied, failingMust}, false},
        {"failing must, then satisfied", {failingMust, satisfied}, false},
        {"satisfied must", {failing, satisfiedMust}, true},
        {"zero digits only", {condition(""), condition("000000000000000000000000")}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(protocolRecommended(c.conditions, in), c.recommended) << c.name;
}

TEST(ProtocolMatching, RecommendsFromADatabaseInProtocolNumberOrder)
{
    // A temporary main database, created with its tables, holding protocols added out of number
    // order.
    TempProgramFolder folder;
    Database database;
    ASSERT_EQ(database.open(folder.file("tork6.mdb"), OpenMode::Create), QString());
    QSqlDatabase db = database.db();
    ASSERT_EQ(createTables(db, mainDatabaseTables()), QString());

    const auto addProtocol = [&](const char* number, const char* name, std::vector<ConditionRecord> conditions) {
        ProtocolRecord p;
        p.number = QString::fromLatin1(number);
        p.name = QString::fromLatin1(name);
        ASSERT_EQ(appendProtocol(db, p), QString());
        for (ConditionRecord& c : conditions) {
            c.protocolNumber = p.number;
            ASSERT_EQ(appendCondition(db, c), QString());
        }
    };
    // With mentalState 1, digits 2 (P3) and 3 (P1) hit, and digit 1 (P2) does not.
    addProtocol("P3", "Third", {condition("020000000000000000000000")});
    addProtocol("P1", "First", {condition("030000000000000000000000")});
    addProtocol("P2", "Not for this one", {condition("010000000000000000000000")});
    addProtocol("P0", "Condition in lower case", {});
    addProtocol("P4", "Without conditions", {});
    // A condition whose number differs only in letter case belongs to the protocol, as it is
    // listed and deleted with it.
    ConditionRecord lowerCase = condition("020000000000000000000000");
    // Stored under "p0"; the matching still finds it for protocol "P0".
    lowerCase.protocolNumber = QStringLiteral("p0");
    ASSERT_EQ(appendCondition(db, lowerCase), QString());

    MatchInputs in = normal();
    in.analysis.mentalState = 1;
    const std::vector<ProtocolHeading> recommended = *recommendProtocols(db, in);
    // P0, P1 and P3 come back sorted by number; P2 fails its condition and P4 has none.
    ASSERT_EQ(recommended.size(), 3u);
    EXPECT_EQ(recommended[0].name, "Condition in lower case");
    EXPECT_EQ(recommended[1].name, "First");
    EXPECT_EQ(recommended[2].name, "Third");
    EXPECT_EQ(recommended[2].number, "P3");
    // Each heading carries its own record key, and protocolByKey reads that protocol back.
    EXPECT_NE(recommended[1].key, recommended[2].key);
    EXPECT_EQ(protocolByKey(db, recommended[2].key)->name, "Third");
    // conditionsOf finds the condition stored as "p0" under "P0" too.
    EXPECT_EQ(conditionsOf(db, "P0").size(), 1u);
}

}  // namespace
