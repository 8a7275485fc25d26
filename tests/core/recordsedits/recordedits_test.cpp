// Record edit helpers: the date search text, the manual entry cells, the "###.#" format,
// memo lines and the rewrite of a measurement's entered columns.

#include "support/tempfolder.h"

#include "core/delivered/deliveredbuild.h"
#include "core/records/patients.h"
#include "core/records/recordedits.h"
#include "core/storage/connection.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace tork;
using namespace tork::test;

// Checks the helpers behind record editing against tables of typed input and expected result. They
// cover reading a search date by locale, with two-digit years resolved against a given today, and
// filtering and reading manual entry cells. They also cover the list format for point values,
// joining and splitting memo lines, and the message for a taken patient number. The last test
// stores a measurement in a template database and checks that updateEnteredValues changes only the
// entered columns. PrintTo lets gtest print a QString in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

TEST(RecordEditsSearchDate, ShortFormatsAndTwoDigitYears)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // Today is passed in, so the two-digit year cases do not depend on the clock.
    const QDate today(2026, 12, 11);
    // A two-digit year goes to the current century unless that puts the date after today, and then
    // it goes a century back. So 13 reads 2013, and 26 on today's own day reads 2026, but 50 reads
    // 1950, and the day after today with year 26 reads 1926. Four-digit years are kept as written,
    // surrounding spaces are ignored, and an impossible month or day gives no date.
    const struct {
        QLocale locale;
        const char* text;
        QDate expected;   // invalid: no date
    } cases[] = {
        {us, "5/3/13", QDate(2013, 5, 3)},
        {us, "5/3/50", QDate(1950, 5, 3)},
        {us, "12/11/26", QDate(2026, 12, 11)},    // today itself stays in this century
        {us, "12/12/26", QDate(1926, 12, 12)},    // tomorrow of a birth date is a century back
        {us, "5/3/1913", QDate(1913, 5, 3)},
        {us, " 7/4/1976 ", QDate(1976, 7, 4)},
        {us, "13/40/20", QDate()},
        {us, "abc", QDate()},
        {us, "", QDate()},
        {german, "03.05.13", QDate(2013, 5, 3)},
        {german, "03.05.1913", QDate(1913, 5, 3)},
    };
    for (const auto& c : cases) {
        const auto date = parseSearchDate(QString::fromLatin1(c.text), c.locale, today);
        // An invalid expected date means the parse must give no value at all.
        if (c.expected.isValid()) {
            ASSERT_TRUE(date) << c.text;
            EXPECT_EQ(*date, c.expected) << c.text;
        } else {
            EXPECT_FALSE(date) << c.text;
        }
    }
}

TEST(RecordEditsCells, KeyFilterTakesDigitsAndTheListedSigns)
{
    // The key filter lets through signs such as %, & and (, which parseCellNumber later rejects as
    // numbers, so the filter decides only which keystrokes are taken.
    for (QChar c : QStringLiteral("0123456789.-%&'("))
        EXPECT_TRUE(isManualEntryCharacter(c)) << QString(c).toStdString();
    for (QChar c : QStringLiteral("aZ ,+)e/*"))
        EXPECT_FALSE(isManualEntryCharacter(c)) << QString(c).toStdString();
}

TEST(RecordEditsCells, NumbersAreBlankedClampedAndShownWithOneDecimal)
{
    const QLocale c = QLocale::c();
    // Blank or space-only text converts to 0. The value 250 is clamped to 200 both shown and
    // stored. 12.34 is stored unrounded but shown as ' 12.3', five characters with one decimal.
    // Values below 0.1, such as 0.09, are stored but shown blank. -5 converts yet is stored as 0
    // and shown blank. Text that is not one number, like '1-2' or '..', does not convert.
    const struct {
        const char* typed;
        bool converts;
        const char* shown;
        double stored;
    } cases[] = {
        {"250", true, "200.0", 200},  {"200", true, "200.0", 200},  {"12.34", true, " 12.3", 12.34},
        {"0.1", true, "  0.1", 0.1},  {"0.09", true, "", 0.09},     {"0.05", true, "", 0.05},
        {"", true, "", 0},            {"   ", true, "", 0},         {"-5", true, "", 0},
        {" 7 ", true, "  7.0", 7},    {"1-2", false, "", 0},        {"%", false, "", 0},
        {"(", false, "", 0},          {"..", false, "", 0},
    };
    for (const auto& k : cases) {
        const auto number = parseCellNumber(QString::fromLatin1(k.typed), c);
        ASSERT_EQ(number.has_value(), k.converts) << k.typed;
        // A value that does not convert has nothing to show or store.
        if (!number) continue;
        EXPECT_EQ(cellText(*number), QString::fromLatin1(k.shown)) << k.typed;
        EXPECT_DOUBLE_EQ(storedCellValue(*number), k.stored) << k.typed;
    }
    // A comma locale reads its own separator and the point as well.
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_DOUBLE_EQ(*parseCellNumber(QStringLiteral("12,5"), german), 12.5);
    EXPECT_DOUBLE_EQ(*parseCellNumber(QStringLiteral("12.5"), german), 12.5);
}

TEST(RecordEditsFormats, PointValuesInTheListFormat)
{
    // The list format drops a leading zero and a trailing .0, rounds to one decimal, and shows
    // nothing when the value rounds to zero. So 0.5 gives '.5', 199.96 rounds up to '200', 7.25
    // gives '7.3', and 0.04 is blank.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, ""}, {12.5, "12.5"}, {12.0, "12"}, {0.5, ".5"}, {199.96, "200"}, {0.04, ""}, {7.25, "7.3"}, {100.1, "100.1"}};
    for (const auto& c : cases) EXPECT_EQ(pointValueText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(RecordEditsMemo, LinesEndedByCarriageReturnAndLineFeed)
{
    // Every line ends with CR LF, the last one included. Reading also accepts bare LF, keeps an
    // empty line that stands between two breaks, and drops only the empty piece after the final
    // break.
    EXPECT_EQ(memoFromLines({"first", "second"}), "first\r\nsecond\r\n");
    EXPECT_EQ(memoFromLines({}), "");
    EXPECT_EQ(linesFromMemo("first\r\nsecond\r\n"), QStringList({"first", "second"}));
    EXPECT_EQ(linesFromMemo("one\ntwo"), QStringList({"one", "two"}));
    EXPECT_EQ(linesFromMemo("a\r\n\r\nb"), QStringList({"a", "", "b"}));
    EXPECT_TRUE(linesFromMemo("").isEmpty());
}

TEST(RecordEditsMessages, TakenNumberNamesTheHolderTrimmed)
{
    // The holder's name is trimmed before it is placed between the brackets.
    EXPECT_EQ(numberTakenMessage("  Anna Berg "), "Patient number is already taken and is named\r\n [ Anna Berg ] ! \r\nPlease input a new number.");
}

TEST(RecordEditsMeasurement, EnteredValuesRewriteOnlyTheirColumns)
{
    TempProgramFolder folder;
    ASSERT_EQ(buildTemplateDatabase(folder.file("tork6.mdb")), QString());
    Database database;
    ASSERT_EQ(database.open(folder.file("tork6.mdb"), OpenMode::Shared), QString());
    QSqlDatabase db = database.db();

    MeasurementRecord m;
    m.patientNumber = "P1";
    m.dateTime = 45000.5;
    m.values.fill(10);
    m.hasQuality = true;
    m.quality.fill(87.5);
    // memo2 is one of the columns the rewrite must leave as it is.
    m.memo2 = "kept";
    ASSERT_EQ(appendMeasurement(db, m), QString());
    QSqlQuery raw(db);
    // Raw SQL puts text with leading spaces in the STD column, so any rewrite of that column would
    // show.
    ASSERT_TRUE(raw.exec("UPDATE KADATA SET STD = '  odd text kept as it is' WHERE MKEY = " + QString::number(m.key)));

    std::array<double, 24> values{};
    for (int i = 0; i < 24; ++i) values[i] = i + 1;
    // Value i is i+1, so a value written to the wrong column would not match.
    ASSERT_EQ(updateEnteredValues(db, m.key, 45001.25, true, "new memo", values), QString());

    const auto stored = findMeasurement(db, m.key);
    ASSERT_TRUE(stored.found());
    // The patient number, memo2 and the STD text keep what they had before the rewrite.
    EXPECT_EQ(stored->patientNumber, "P1");
    EXPECT_DOUBLE_EQ(stored->dateTime, 45001.25);
    EXPECT_TRUE(stored->highPotential);
    EXPECT_EQ(stored->memo, "new memo");
    EXPECT_EQ(stored->memo2, "kept");
    EXPECT_EQ(stored->values, values);
    QSqlQuery std(db);
    ASSERT_TRUE(std.exec("SELECT STD FROM KADATA WHERE MKEY = " + QString::number(m.key)) && std.next());
    EXPECT_EQ(std.value(0).toString(), "  odd text kept as it is");
}
