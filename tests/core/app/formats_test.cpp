/*
 * Checks the number formatting and day-count helpers. It covers half-even rounding, fixed-width
 * padding with the current locale's separators (a LocaleGuard switches the locale in the middle of
 * a test), and conversion between dates and fractional day counts, where day 0 is 30 December
 * 1899.
 */
#include "core/app/formats.h"
#include "support/localeguard.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace tork;

TEST(Formats, RoundHalfEven)
{
    struct Case { double in; std::int64_t out; };
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Since 1e12 + 0.5 is
    // exact in a double, it also rounds down to the even 1000000000000.
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                          {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {83.81, 84}, {1e12 + 0.5, 1000000000000}};
    for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

TEST(Formats, FixedFormatsPadAndUseTheLocaleSeparator)
{
    EXPECT_EQ(formatFixed(5.0, 3, 0), "  5");
    EXPECT_EQ(formatFixed(55.44, 3, 1), "55.4");
    // Unlike roundHalfEven, formatFixed rounds ties away from zero; 5.25 is exact in binary, so
    // the tie is real.
    EXPECT_EQ(formatFixed(5.25, 5, 1), "  5.3");  // exact halves round away from zero
    // A width too small for the number widens the output instead of cutting digits.
    EXPECT_EQ(formatFixed(123.45, 1, 1), "123.5");
    EXPECT_EQ(formatInteger(42, 6), "    42");
    test::LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formatFixed(55.44, 3, 1), "55,4");
    // The grouping separator follows the locale, and short numbers are left-padded to the width:
    // 255 in width 8 has five spaces.
    EXPECT_EQ(formatThousands(1234567, 8), "1.234.567");
    locale.switchTo(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(formatThousands(1234567, 8), "1,234,567");
    EXPECT_EQ(formatThousands(255, 8), "     255");
}

TEST(Formats, DayCountsFromTheEpoch)
{
    EXPECT_DOUBLE_EQ(toDayCount(QDate(1899, 12, 30)), 0.0);
    EXPECT_DOUBLE_EQ(toDayCount(QDate(1900, 1, 1)), 2.0);
    EXPECT_DOUBLE_EQ(toDayCount(QDate(1910, 12, 13)), 4000.0);
    const QDateTime noon(QDate(2026, 12, 11), QTime(12, 0));
    const double days = toDayCount(noon);
    EXPECT_DOUBLE_EQ(days - std::floor(days), 0.5);
    EXPECT_EQ(fromDayCount(days), noon);
    EXPECT_EQ(fromDayCount(toDayCount(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)))),
              QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)));
    // Before the epoch the time of day still counts forward from midnight.
    EXPECT_EQ(fromDayCount(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_DOUBLE_EQ(toDayCount(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    // An invalid QDateTime converts to day 0.
    EXPECT_DOUBLE_EQ(toDayCount(QDateTime()), 0.0);
}

TEST(Formats, AgeInYears)
{
    // A year counts as 365 days: 14600 days give exactly 40.0, even though ten leap days fall in
    // that span.
    EXPECT_DOUBLE_EQ(ageInYears(toDayCount(QDate(1980, 1, 1)), toDayCount(QDate(1980, 1, 1)) + 365 * 40), 40.0);
}
