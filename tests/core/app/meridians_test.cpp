/*
 * Tests MeridianTables and the free helpers for meridians and points. The tables map 24 chart
 * positions to point numbers and to 12 meridians; rebuild sets the order mode, the custom order,
 * the factor mode and the custom factors together, so one call decides both the order and the
 * compensation factors. A custom order that is no permutation of 1 to 12 gives the default order.
 * The remaining tests pin the point numbering, the fixed table texts, picture names, value-table
 * positions and chart colours.
 */
#include "core/app/meridians.h"
#include "support/compensationfactors.h"

#include <gtest/gtest.h>

using namespace tork;

namespace {

// Factors of 1.0 for tests that check only the order.
std::array<double, 12> ones() { std::array<double, 12> f{}; f.fill(1.0); return f; }

}  // namespace

TEST(MeridianTables, DefaultOrderMapsEveryPositionToItsOwnPoint)
{
    MeridianTables tables;
    for (int p = 1; p <= 24; ++p) EXPECT_EQ(tables.positionPoint(p), p) << "position " << p;
    EXPECT_DOUBLE_EQ(tables.compensationFactor(HT), 1.1081);
    // The seventh meridian in the default order is SP, whose left and right points are 13 and 19.
    EXPECT_EQ(tables.orderedPointPair(7), std::make_pair(13, 19));  // SP left and right
    EXPECT_EQ(tables.positionMeridian(20), LR);
}

// Positions 1 to 6 show left points of the first six meridians in order, 7 to 12 their right
// points, 13 to 18 and 19 to 24 the same for the last six. With LI second: position 2 is point 6,
// position 8 point 12; position 14 is the left point of the eighth meridian, ST, point 18, and 20
// its right, 24.
TEST(MeridianTables, CoupledPairOrderPlacesLargeIntestineSecond)
{
    MeridianTables tables;
    tables.rebuild(1, defaultMeridianOrder(), 0, ones());
    EXPECT_EQ(tables.meridianOrder(2), LI);
    EXPECT_EQ(tables.positionPoint(2), 6);    // left LI
    EXPECT_EQ(tables.positionPoint(8), 12);   // right LI
    EXPECT_EQ(tables.positionPoint(14), 18);  // k = 8 is ST, left ST
    EXPECT_EQ(tables.positionPoint(20), 24);  // right ST
    EXPECT_EQ(tables.orderedPointPair(8), std::make_pair(18, 24));
}

// Swapping LU and SP moves SP to the first six positions and LU to the last six, but each keeps
// its own point numbers: SP 13 and 19, LU 1 and 7.
TEST(MeridianTables, CustomOrderKeepsFootPointNumbersInUpperGroup)
{
    MeridianTables tables;
    const std::array<int, 12> custom{7, 2, 3, 4, 5, 6, 1, 8, 9, 10, 11, 12};
    tables.rebuild(2, custom, 0, ones());
    EXPECT_EQ(tables.positionMeridian(1), SP);
    EXPECT_EQ(tables.positionPoint(1), 13);  // SP left stays ME13
    EXPECT_EQ(tables.positionPoint(7), 19);  // SP right stays ME19
    EXPECT_EQ(tables.positionPoint(13), 1);  // LU now among the lower six, still ME1
    EXPECT_EQ(tables.positionPoint(19), 7);
}

TEST(MeridianTables, CustomOrderThatIsNoPermutationFallsBackToDefault)
{
    // A repeated value, a 0 and a 13 each make the order no permutation of 1 to 12.
    const std::array<std::array<int, 12>, 3> bad{{
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13},
    }};
    for (const auto& order : bad) {
        MeridianTables tables;
        tables.rebuild(5, order, 0, ones());
        EXPECT_EQ(tables.meridianOrder(), defaultMeridianOrder());
    }
}

TEST(MeridianTables, FactorModes)
{
    MeridianTables tables;
    std::array<double, 12> custom{};
    // Distinct values 0.5, 0.55 and so on, so a factor taken from the wrong meridian shows.
    for (int i = 0; i < 12; ++i) custom[i] = 0.5 + i * 0.05;
    tables.rebuild(0, defaultMeridianOrder(), 1, custom);
    // Factor mode 1 gives 1.0 for every meridian, mode 7 the custom factors and mode 0 the
    // built-in ones.
    for (int m = 1; m <= 12; ++m) EXPECT_DOUBLE_EQ(tables.compensationFactor(m), 1.0);
    tables.rebuild(0, defaultMeridianOrder(), 7, custom);
    for (int m = 1; m <= 12; ++m) EXPECT_DOUBLE_EQ(tables.compensationFactor(m), custom[m - 1]);
    tables.rebuild(0, defaultMeridianOrder(), 0, custom);
    // Compared exactly, not within a tolerance: the built-in factors must be the same values as
    // the test table.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(tables.compensationFactor(m), test::kBuiltInFactors[m - 1]) << "meridian " << m;
    EXPECT_EQ(builtInCompensationFactors(), test::kBuiltInFactors);
}

TEST(Meridians, PointNumbering)
{
    struct Case { int meridian, left, right; };
    // Meridians LU and LI give points 1 to 12, SP, ST and KI points 13 to 24; each right point is
    // its left point plus 6.
    const Case cases[] = {{LU, 1, 7}, {LI, 6, 12}, {SP, 13, 19}, {ST, 18, 24}, {KI, 15, 21}};
    for (const Case& c : cases) {
        EXPECT_EQ(leftPoint(c.meridian), c.left);
        EXPECT_EQ(rightPoint(c.meridian), c.right);
        EXPECT_EQ(meridianOfPoint(c.left), c.meridian);
        EXPECT_EQ(meridianOfPoint(c.right), c.meridian);
        EXPECT_TRUE(isLeftPoint(c.left));
        EXPECT_FALSE(isLeftPoint(c.right));
    }
}

TEST(Meridians, TableTextsKeepTheirPadding)
{
    // The texts are compared exactly, with their inner spaces.
    EXPECT_EQ(meridianInfo(LU).sourcePoint, "TaiYuan  LU9");
    EXPECT_EQ(meridianInfo(ST).sourcePoint, "ChongYang ST42");
    EXPECT_EQ(meridianInfo(PC).element, "Mi.Fire");
    EXPECT_EQ(meridianInfo(TE).nameWithAbbreviation, "Triple Energizer Meridian(TE)");
    EXPECT_EQ(meridianInfo(GB).timeWindow, "11pm-1am");
}

TEST(Meridians, PointPictureNames)
{
    struct Case { int me, style; const char* name; };
    // The number after h or f restarts at 1 for each group of six points, and style 9 gives the
    // style-1 name here.
    const Case cases[] = {{1, 1, "PLh1.bmp"}, {6, 1, "PLh6.bmp"}, {7, 2, "GRh1.bmp"}, {13, 3, "CLf1.bmp"},
                          {24, 1, "PRf6.bmp"}, {19, 2, "GRf1.bmp"}, {3, 9, "PLh3.bmp"}};
    for (const Case& c : cases) EXPECT_EQ(pointPictureName(c.me, c.style), c.name);
}

TEST(Meridians, ValueTablePositionsAndColours)
{
    // The first six meridians fill positions 1 to 12 and the other six 13 to 24.
    EXPECT_EQ(MeridianTables::tablePosition(1, 1), 1);
    EXPECT_EQ(MeridianTables::tablePosition(6, 2), 12);
    EXPECT_EQ(MeridianTables::tablePosition(7, 1), 13);
    EXPECT_EQ(MeridianTables::tablePosition(12, 2), 24);
    EXPECT_EQ(levelColour(0), ChartColours::normal);
    EXPECT_EQ(levelColour(-1), ChartColours::tolerable);
    EXPECT_EQ(levelColour(2), ChartColours::poor);
    EXPECT_EQ(ChartColours::normal.windowsValue(), 0x71FF91u);
    EXPECT_EQ(ChartColours::fourth.windowsValue(), 0xFF3E3Eu);
}
