// The options string: reading, writing, the fallbacks for unreadable fields, and the margin
// stepper in cm and inch.

#include "drawing/report/printoptions.h"

#include <gtest/gtest.h>



namespace tork {
namespace {

TEST(PrintOptions, DefaultStringReadsAsTheBuiltInChoices)
{
    const PrintOptions o = PrintOptions::fromString(kDefaultPrintOptions);
    // Ticked in "011100000000000000000000000000100010201111": values table, bar diagram, index
    // summary, colour, "Every Page" (34 is '0'), header, patient data, compensated, detailed patient.
    for (int position = 1; position <= kPrintOptionsLength; ++position) {
        // Positions 35 to 38 hold the unit and the margin, so flag() is expected to read false
        // there, even at 35, where the default string has '1'.
        const bool expected = position == 2 || position == 3 || position == 4 || position == 31 || position >= 39;
        EXPECT_EQ(o.flag(position), expected) << "position " << position;
    }
    EXPECT_EQ(o.unit, MarginUnit::Inch);
    // The margin field "020" is read as millimetres even though the unit here is inch.
    EXPECT_DOUBLE_EQ(o.topMarginMm, 20);
    EXPECT_EQ(o.reportFontSize(), 10);
    EXPECT_TRUE(o.colourPrint());
    // The stored default writes its margin "020"; the window writes "%3.0f", blank-padded.
    EXPECT_EQ(o.toString().toStdString(), "01110000000000000000000000000010001 201111");
}

TEST(PrintOptions, EveryFlagPositionRoundTripsAndTheUnusedOnesStayZero)
{
    for (int position = 1; position <= kPrintOptionsLength; ++position) {
        // A 42-character string: 34 clear flags, unit '0' (cm), margin " 20" and four clear flags.
        QString text = QString(34, '0') + "0" + " 20" + "0000";
        // Ticks only the position under test, but leaves the margin digits 36 to 38 as they are;
        // at 35 the tick switches the unit to inch.
        text[position - 1] = position >= 36 && position <= 38 ? text[position - 1] : QLatin1Char('1');
        const PrintOptions o = PrintOptions::fromString(text);
        // These positions are not kept, so toString writes them back as '0'.
        const bool unused = position == 12 || position == 13 || (position >= 20 && position <= 22) || position == 27;
        QString expected = text;
        if (unused) expected[position - 1] = '0';
        EXPECT_EQ(o.toString(), expected) << "position " << position;
    }
}

TEST(PrintOptions, UnreadableMarginAndUnitFallBack)
{
    struct Case {
        const char* margin;
        char unit;
        double mm;
        MarginUnit expectedUnit;
    };
    // Unreadable, blank or negative margins fall back to 20 mm, and any unit character but '1'
    // reads as cm.
    const Case cases[] = {{" 35", '0', 35, MarginUnit::Cm},  {"102", '1', 102, MarginUnit::Inch}, {"abc", '1', 20, MarginUnit::Inch},
                          {"   ", '0', 20, MarginUnit::Cm}, {"  7", 'x', 7, MarginUnit::Cm},     {"-5 ", '1', 20, MarginUnit::Inch}};
    for (const Case& c : cases) {
        const QString text = QString(34, '0') + QLatin1Char(c.unit) + QString::fromLatin1(c.margin) + "1111";
        const PrintOptions o = PrintOptions::fromString(text);
        EXPECT_DOUBLE_EQ(o.topMarginMm, c.mm) << c.margin;
        EXPECT_EQ(o.unit, c.expectedUnit) << c.unit;
    }
}

TEST(PrintOptions, ExtraTopSpaceOnlyWithFormFeedOnEveryPage)
{
    PrintOptions o = PrintOptions::defaults();
    o.topMarginMm = 30;
    EXPECT_EQ(o.pageTopExtraMm(), 0);
    o.setFlag(PrintOption::FormFeed, true);
    EXPECT_EQ(o.pageTopExtraMm(), 30);  // default "Every Page"
    // With FirstPageOnly ticked, pageTopExtraMm() reads 0 even with FormFeed on and a 30 mm
    // margin.
    o.setFlag(PrintOption::FirstPageOnly, true);
    EXPECT_EQ(o.pageTopExtraMm(), 0);
}

TEST(PrintOptions, ValidityOfAStringGivenByHand)
{
    EXPECT_TRUE(isValidPrintOptions(kDefaultPrintOptions));
    // A blank-padded margin "  5" is valid.
    EXPECT_TRUE(isValidPrintOptions(QString(34, '1') + "0" + "  5" + "1111"));
    EXPECT_FALSE(isValidPrintOptions("01110000000000000000000000000010001020111"));    // 41 characters
    EXPECT_FALSE(isValidPrintOptions("0111000000000000000000000000001000102011112"));  // 43
    EXPECT_FALSE(isValidPrintOptions("011100000000000000000000000000100020x01111"));   // bad unit digit
    EXPECT_FALSE(isValidPrintOptions("0111000000000000000000000000001000102A1111"));   // bad margin
    EXPECT_FALSE(isValidPrintOptions("011100000000000000000000000000100010   1111"));  // no margin
    // The margin only as far as the Print tab's control reaches: 102 steps of a millimetre, 40 of a tenth inch (101.6 mm).
    EXPECT_TRUE(isValidPrintOptions("011100000000000000000000000000100001021111"));
    EXPECT_FALSE(isValidPrintOptions("011100000000000000000000000000100001031111"));
    // In inch, the top step of 101.6 mm is written rounded as "102", so 102 passes there too,
    // while 999 fails.
    EXPECT_TRUE(isValidPrintOptions("011100000000000000000000000000100011021111"));
    EXPECT_FALSE(isValidPrintOptions("011100000000000000000000000000100019991111"));
}

TEST(MarginStepper, UnitSwitchKeepsTheMarginAndShowsItInEachUnit)
{
    double mm = 35;
    MarginStepper s = marginStepperFor(mm, MarginUnit::Cm);
    EXPECT_EQ(s.maximum, 102);
    EXPECT_EQ(s.position, 35);
    // In cm the stepper counts millimetres, so 35 mm is position 35 and shows "3.5".
    EXPECT_EQ(marginDisplayText(mm, MarginUnit::Cm), "3.5");

    s = marginStepperFor(mm, MarginUnit::Inch);
    EXPECT_EQ(s.maximum, 40);
    EXPECT_EQ(s.position, 14);  // 35 / 2.54 = 13.78
    // 35 mm is 1.378 inches, shown with one decimal as "1.4".
    EXPECT_EQ(marginDisplayText(mm, MarginUnit::Inch), "1.4");

    s = marginStepperFor(mm, MarginUnit::Cm);
    // Switching back gives 35 again, because the stepper is recomputed from the unchanged
    // millimetres.
    EXPECT_EQ(s.position, 35);
    EXPECT_EQ(marginDisplayText(mm, MarginUnit::Cm), "3.5");
}

TEST(MarginStepper, AStepInInchStoresTenthsOfAnInch)
{
    const double mm = marginFromStepper(14, MarginUnit::Inch);
    // Step 14 in inch is 1.4 × 25.4 = 35.56 mm.
    EXPECT_NEAR(mm, 35.56, 1e-9);
    PrintOptions o = PrintOptions::defaults();
    o.topMarginMm = mm;
    // mid(35, 3) is the margin field, positions 36 to 38; 35.56 is written "%3.0f" as " 36".
    EXPECT_EQ(o.toString().mid(35, 3), " 36");
    // In cm one step is one millimetre.
    EXPECT_DOUBLE_EQ(marginFromStepper(87, MarginUnit::Cm), 87);
    // 101.6 mm, the inch stepper's top step, shows as "4.0".
    EXPECT_EQ(marginDisplayText(101.6, MarginUnit::Inch), "4.0");
}

}  // namespace
}  // namespace tork
