// Patients and measurements in the main database: storing, renumbering, deleting, the
// latest measurement date, and the patient list in every order with its look-ups.

#include "support/logcapture.h"
#include "support/recordsfixture.h"
#include "support/tempfolder.h"

#include "core/records/patients.h"
#include "core/records/stdlayout.h"
#include "core/storage/dialect.h"
#include "core/storage/maindatabase.h"

#include <QRegularExpression>
#include <algorithm>

using namespace tork;
using namespace tork::test;

namespace {

// Helpers that each store one record and mark the test failed, without stopping it, when storing
// returns an error.
class RecordsPatients : public MainDatabaseFixture {
protected:

    // appendPatient fills in the row id of p, so the returned copy can be used to update or delete
    // that same row.
    PatientRecord addPatient(const QString& number, const QString& name = {}, double birth = 0, bool male = true)
    {
        PatientRecord p;
        p.number = number;
        p.name = name;
        p.birthDate = birth;
        p.male = male;
        EXPECT_EQ(appendPatient(db, p), QString());
        return p;
    }

    // Each value is the date divided by 1000, so measurements on different dates carry different
    // values; for example, 45000 fills every value with 45.
    MeasurementRecord addMeasurement(const QString& number, double when)
    {
        MeasurementRecord m;
        m.patientNumber = number;
        m.dateTime = when;
        m.values.fill(when / 1000);
        EXPECT_EQ(appendMeasurement(db, m), QString());
        return m;
    }
};

}  // namespace

// Each TEST_P below runs once per engine, and GetParam tells File from Server where the expected
// text or plan differs.
TORK_ON_BOTH_ENGINES(RecordsPatients);

TEST_P(RecordsPatients, EveryFieldComesBackAsStored)
{
    PatientRecord p;
    p.number = "A-1";
    // The name holds a letter beyond ASCII and a comma, and both must come back unchanged.
    p.name = "Müller, Anna";
    p.male = false;
    p.birthDate = 25000;
    p.address = "Street 1";
    p.telephone = "01";
    p.mobile = "02";
    p.fax = "03";
    p.email = "a@b.c";
    // The memo keeps its CR LF line break through storing and reading.
    p.memo = "line 1\r\nline 2";
    // A fractional date, so the half must survive storage.
    p.latestMeasurement = 45000.5;
    p.bloodType = "AB";
    p.height = 170.5;
    p.weight = 60.25;
    p.category = "cat";
    p.customerFlag = "fg";
    p.printFlag = true;
    ASSERT_EQ(appendPatient(db, p), QString());
    // Storing fills in the row id, and the look-up by number must return that same id.
    ASSERT_GT(p.rowId, 0);
    const auto back = findPatient(db, "A-1");
    ASSERT_TRUE(back.found());
    EXPECT_EQ(back->rowId, p.rowId);
    EXPECT_EQ(back->name, p.name);
    EXPECT_EQ(back->male, p.male);
    EXPECT_EQ(back->birthDate, p.birthDate);
    EXPECT_EQ(back->memo, p.memo);
    EXPECT_EQ(back->latestMeasurement, p.latestMeasurement);
    EXPECT_EQ(back->height, p.height);
    EXPECT_EQ(back->weight, p.weight);
    EXPECT_EQ(back->customerFlag, p.customerFlag);
    EXPECT_EQ(back->printFlag, p.printFlag);
    EXPECT_EQ(back->fax, p.fax);

    MeasurementRecord m;
    m.patientNumber = "A-1";
    m.dateTime = 45000.375;
    m.highPotential = true;
    // The values run from 10.5 to 33.5, each different, so a swapped or dropped value shows up.
    for (int i = 0; i < 24; ++i) m.values[i] = 10.5 + i;
    m.memo = "memo";
    m.memo2 = "memo2";
    m.hasQuality = true;
    // Every third quality is 100.0 and the others are 2.5 times the index: index 1 gives 2.5,
    // index 3 gives 100.0, and index 4 gives 10.0.
    for (int i = 0; i < 24; ++i) m.quality[i] = i % 3 == 0 ? 100.0 : 2.5 * i;
    m.autoKey = "k";
    ASSERT_EQ(appendMeasurement(db, m), QString());
    const auto stored = findMeasurement(db, m.key);
    ASSERT_TRUE(stored.found());
    EXPECT_EQ(stored->values, m.values);
    EXPECT_EQ(stored->quality, m.quality);
    EXPECT_TRUE(stored->highPotential);
    EXPECT_EQ(stored->memo2, "memo2");
    // STD holds exactly 24 fields of 5 characters.
    QSqlQuery read(db);
    // Reads STD straight from the table, past the record layer, to see its stored text.
    ASSERT_TRUE(read.exec("SELECT STD FROM KADATA") && read.next());
    const QString std = read.value(0).toString();
    EXPECT_EQ(std, formatStd(m.quality));
    EXPECT_EQ(std.size(), 120);
    // Each field is right-aligned in five characters: quality 100.0 gives "100.0" and quality 2.5
    // gives "  2.5".
    EXPECT_EQ(std.left(10), "100.0  2.5");
}

TEST_P(RecordsPatients, MeasurementWithoutQualityStoresAnEmptyStd)
{
    addPatient("1");
    MeasurementRecord m = addMeasurement("1", 45000);
    // With no quality set, STD is stored with length 0 and reads back as a measurement without
    // quality.
    EXPECT_EQ(queryValue(folder.file("tork6.mdb"), "SELECT length(STD) FROM KADATA").toInt(), 0);
    EXPECT_FALSE(findMeasurement(db, m.key)->hasQuality);
}

TEST_P(RecordsPatients, TextTooLongIsRefusedNamingTheFieldAndNothingIsStored)
{
    PatientRecord p;
    // Sixteen characters is one more than the 15 the error reports for CustNo, and no row is left
    // behind, so the count stays 0.
    p.number = QString(16, '1');
    const QString error = appendPatient(db, p);
    EXPECT_TRUE(error.contains("CustNo")) << qPrintable(error);
    EXPECT_TRUE(error.contains("15")) << qPrintable(error);
    EXPECT_EQ(patientCount(db), 0);
}

TEST_P(RecordsPatients, NumbersWithQuotesAndWildcardsAreOnlyEverValues)
{
    // A quote, a quoted OR clause and the LIKE wildcards % and _ must match only themselves:
    // spliced into the SQL text or used as a pattern, they would fail or match other rows.
    for (const QString& number : {QStringLiteral("O'Neil"), QStringLiteral("x' OR '1'='1"), QStringLiteral("5%"), QStringLiteral("a_b")}) {
        addPatient(number);
        addMeasurement(number, 45000);
    }
    // Patient "5" gets a later measurement, so if "5%" were used as a pattern it would also match
    // "5", and the newest-first list would start with 46000.
    addPatient("5");
    addMeasurement("5", 46000);
    EXPECT_EQ(measurementsOf(db, "x' OR '1'='1")->size(), 1u);
    EXPECT_EQ(measurementsOf(db, "5%")->at(0).dateTime, 45000);
    EXPECT_TRUE(findPatient(db, "O'Neil").found());
    // As a LIKE pattern, "a%b" would match the stored "a_b", so finding nothing shows it is
    // compared as plain text.
    EXPECT_FALSE(findPatient(db, "a%b").found());
    ASSERT_EQ(refreshLatestMeasurement(db, "O'Neil"), QString());
    EXPECT_EQ(findPatient(db, "O'Neil")->latestMeasurement, 45000);
}

TEST_P(RecordsPatients, MeasurementsNewestFirstAndOnlyThePatientsOwn)
{
    // "12" is a prefix of "123", so a prefix match on the number would also pick up 123's
    // measurement.
    addPatient("12");
    addPatient("123");
    addMeasurement("12", 45000.5);
    addMeasurement("123", 47000);
    addMeasurement("12", 46000.25);
    addMeasurement("12", 44000);
    // Newest first, whatever order they were added in: 46000.25, 45000.5, 44000.
    const auto list = *measurementsOf(db, "12");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].dateTime, 46000.25);
    EXPECT_EQ(list[1].dateTime, 45000.5);
    EXPECT_EQ(list[2].dateTime, 44000);
    EXPECT_EQ(measurementCount(db, "12"), 3);
    // Without a number, the count covers every patient: 3 for "12" plus 1 for "123".
    EXPECT_EQ(measurementCount(db), 4);
}

TEST_P(RecordsPatients, LatestMeasurementDateFollowsTheNewestOwnMeasurement)
{
    addPatient("12");
    addPatient("123");
    addPatient("9");
    addMeasurement("12", 45000.5);
    const MeasurementRecord newest = addMeasurement("12", 46000.25);
    addMeasurement("123", 47000);
    // The rebuild sets every patient's latest date from their own measurements, and a patient with
    // none, such as "9", gets 0.
    ASSERT_EQ(rebuildLatestMeasurements(db), QString());
    EXPECT_EQ(findPatient(db, "12")->latestMeasurement, 46000.25);
    EXPECT_EQ(findPatient(db, "123")->latestMeasurement, 47000);
    EXPECT_EQ(findPatient(db, "9")->latestMeasurement, 0);

    ASSERT_EQ(deleteMeasurement(db, newest.key), QString());
    // refreshLatestMeasurement recomputes one patient's date from what is left, so after the
    // newest is deleted it falls back to 45000.5.
    ASSERT_EQ(refreshLatestMeasurement(db, "12"), QString());
    EXPECT_EQ(findPatient(db, "12")->latestMeasurement, 45000.5);
    const auto twelve = *measurementsOf(db, "12");
    for (const auto& m : twelve) ASSERT_EQ(deleteMeasurement(db, m.key), QString());
    // With no measurements left, the date goes back to 0, while 123's date stays 47000.
    ASSERT_EQ(refreshLatestMeasurement(db, "12"), QString());
    EXPECT_EQ(findPatient(db, "12")->latestMeasurement, 0);
    EXPECT_EQ(findPatient(db, "123")->latestMeasurement, 47000);
}

TEST_P(RecordsPatients, RenumberingTakesTheMeasurementsAlongAndDeletingTakesThemAway)
{
    PatientRecord p = addPatient("12", "Twelve");
    addPatient("123", "Other");
    addMeasurement("12", 45000);
    addMeasurement("123", 45001);
    p.number = "120";
    // The third argument is the number the row had when it was read; renumbering "12" to "120"
    // moves its measurement along, while 123's, whose number starts with 12, stays.
    ASSERT_EQ(updatePatientDetails(db, p, "12", false), QString());
    EXPECT_FALSE(findPatient(db, "12").found());
    EXPECT_EQ(measurementCount(db, "120"), 1);
    EXPECT_EQ(measurementCount(db, "12"), 0);

    // Deleting "120" removes its measurement as well, so only 123's is left.
    ASSERT_EQ(deletePatient(db, *findPatient(db, "120")), QString());
    EXPECT_EQ(patientCount(db), 1);
    EXPECT_EQ(measurementCount(db), 1);
    EXPECT_EQ(measurementCount(db, "123"), 1);
}

TEST_P(RecordsPatients, MeasurementKeysAreNeverReused)
{
    addPatient("1");
    const MeasurementRecord first = addMeasurement("1", 1);
    const MeasurementRecord second = addMeasurement("1", 2);
    // The highest key is deleted before adding again, so a key taken from the largest remaining
    // key would give the deleted key a second time and fail the check.
    ASSERT_EQ(deleteMeasurement(db, second.key), QString());
    const MeasurementRecord third = addMeasurement("1", 3);
    EXPECT_GT(third.key, second.key);
    EXPECT_GT(second.key, first.key);
}

TEST(RecordsPatientOrder, SortKeysChooseFieldAndDirection)
{
    // The absolute value of the sort key picks the column and its sign picks the direction,
    // negative meaning descending; 0 behaves like -1, and both 4 and -5 choose DBirth.
    const struct {
        int key;
        const char* column;
        bool descending;
    } cases[] = {{0, "CustNo", true},   {1, "CustNo", false},  {-1, "CustNo", true}, {2, "Name", false},
                 {3, "Sex", false},     {4, "DBirth", false},  {-5, "DBirth", true}, {6, "PREMEA", false},
                 {7, "Tel", false},     {8, "Addr", false},    {9, "EMail", false},  {10, "Tel2", false},
                 {-11, "Tel3", true}};
    for (const auto& c : cases) {
        const PatientOrder order = PatientOrder::fromSortKey(c.key);
        EXPECT_EQ(order.column(), c.column) << c.key;
        EXPECT_EQ(order.descending, c.descending) << c.key;
    }
}

// The list in each order against the order written out here. Text orders by its UTF-8 bytes
// with the ASCII letters folded ("Berg" and "berg" are equal, "berg" comes before "Zoll", letters
// such as "Ä" come last); numbers by value; equal values keep the stored order, reversed with
// the direction.
TEST_P(RecordsPatients, ListPagesThroughEveryOrderAndLocatesRows)
{
    const struct {
        const char* number;
        const char* name;
        double birth;
        bool male;
    } rows[] = {{"123", "Berg", 20000, true}, {"12", "Adler", 30000, false}, {"7", "berg", 20000, true},
                {"1200", "Zoll", 10000.5, false}, {"a1", "", 0, true}, {"A2", "Adler", 30000, true},
                {"99", "Ähren", 25000, false}};
    // Stored in this order, which decides how rows with equal values are ordered.
    for (const auto& r : rows) addPatient(r.number, r.name, r.birth, r.male);

    // Numbers compare as text, so "1200" comes before "123" and "7"; "a1" and "A2" fold to equal
    // and keep their stored order ascending, and this order is reversed when descending.
    const struct {
        int key;
        QStringList numbers;
    } orders[] = {
        {1, {"12", "1200", "123", "7", "99", "a1", "A2"}},
        {-1, {"A2", "a1", "99", "7", "123", "1200", "12"}},
        {2, {"a1", "12", "A2", "123", "7", "1200", "99"}},    // "", Adler, Adler, Berg, berg, Zoll, Ähren
        {-2, {"99", "1200", "7", "123", "A2", "12", "a1"}},
        {3, {"12", "1200", "99", "123", "7", "a1", "A2"}},    // women first, each in stored order
        {-3, {"A2", "a1", "7", "123", "99", "1200", "12"}},
        {4, {"a1", "1200", "123", "7", "99", "12", "A2"}},    // 0, 10000.5, 20000, 20000, 25000, 30000, 30000
        {-4, {"A2", "12", "99", "7", "123", "1200", "a1"}},
    };
    for (const auto& o : orders) {
        SCOPED_TRACE(o.key);
        // count is read before any page, and it must give all seven rows.
        PatientList list(db, PatientOrder::fromSortKey(o.key));
        ASSERT_EQ(list.count(), int(std::size(rows)));
        QStringList paged;
        // Pages of three rows, starting at 0, 3 and 6; the last page holds one row, and the pages
        // joined must give the whole order.
        for (int first = 0; first < list.count(); first += 3)
            for (const PatientRecord& p : list.rows(first, 3)) paged << p.number;
        EXPECT_EQ(paged, o.numbers);
        // Every row is found again at its own position, whatever the letter case of the number asked for.
        for (const QString& number : o.numbers) {
            // Asks in upper case, such as "A1" for "a1", and expects the position of that number's
            // first case-blind match in the expected list.
            const auto position = list.locateNumberIgnoringCase(number.toUpper());
            ASSERT_TRUE(position) << qPrintable(number);
            const auto sameNumber = [&](const QString& n) { return n.compare(number, Qt::CaseInsensitive) == 0; };
            EXPECT_EQ(*position, int(std::find_if(o.numbers.begin(), o.numbers.end(), sameNumber) - o.numbers.begin()))
                << qPrintable(number);
        }
    }
}

TEST_P(RecordsPatients, PrefixSearchFindsTheFirstMatchInTheCurrentOrder)
{
    // Each patient's name is N followed by its number, so only the number decides these searches.
    for (const char* number : {"123", "12", "1200", "7", "13", "a1", "A2"}) addPatient(number, QStringLiteral("N%1").arg(number));
    // "a1" and "A2" are equal in the list's order and keep the order they were stored in.
    PatientList ascending(db, PatientOrder::fromSortKey(1));     // 12 1200 123 13 7 a1 A2
    PatientList descending(db, PatientOrder::fromSortKey(-1));   // A2 a1 7 13 123 1200 12
    // Prefix search matches letter case: ascending, "a" finds a1 at 5 and "A" finds A2 at 6;
    // descending, "1" finds 13 at 3, the first row there that starts with 1; and empty text finds
    // nothing.
    const struct {
        const PatientList* list;
        const char* text;
        int position;   // -1: not found
    } cases[] = {{&ascending, "12", 0},  {&ascending, "123", 2}, {&ascending, "13", 3}, {&ascending, "a", 5},
                 {&ascending, "A", 6},   {&ascending, "8", -1},  {&descending, "12", 4}, {&descending, "120", 5},
                 {&descending, "1", 3},  {&descending, "a1", 1}, {&descending, "A", 0}, {&ascending, "", -1}};
    for (const auto& c : cases) {
        const auto found = c.list->locatePrefix(c.text);
        EXPECT_EQ(found.value_or(-1), c.position) << c.text << (c.list == &ascending ? " ascending" : " descending");
        if (found) {
            // A found row's number starts with the text exactly, letter case included.
            EXPECT_TRUE(c.list->row(*found)->number.startsWith(c.text));
        }
    }
    // Located by number while sorted by name: the row of "1200" in name order.
    PatientList byName(db, PatientOrder::fromSortKey(2));
    // locateNumberPrefix searches by number even though the list is sorted by name.
    const auto position = byName.locateNumberPrefix("1200");
    ASSERT_TRUE(position);
    EXPECT_EQ(byName.row(*position)->number, "1200");
}

TEST_P(RecordsPatients, DateSearchFindsTheDayAndNotTheTextColumns)
{
    // Sorted by birth date, the rows are 1 (20000), 3 (30000) and 2 (30000.5).
    addPatient("1", "a", 20000);
    addPatient("2", "b", 30000.5);
    addPatient("3", "c", 30000);
    PatientList byBirth(db, PatientOrder::fromSortKey(4));
    // 30000.9 falls on day 30000, which both 3 and 2 share, so the search gives the first of them,
    // at position 1.
    EXPECT_EQ(byBirth.locateDay(30000.9).value_or(-1), 1);
    EXPECT_FALSE(byBirth.locateDay(25000));
    // Prefix search does not apply to the birth-date order, so "3" finds nothing even though
    // patient 3 exists.
    EXPECT_FALSE(byBirth.locatePrefix("3"));
    PatientList byName(db, PatientOrder::fromSortKey(2));
    // Day search likewise does not apply to the name order.
    EXPECT_FALSE(byName.locateDay(30000));
}

TEST_P(RecordsPatients, AFailedLookUpIsNeverANoSuchRowAndLeavesOneWarningWithFileAndCause)
{
    const PatientRecord patient = addPatient("A-1", "Ada");
    MeasurementRecord m = addMeasurement("A-1", 45000);
    EXPECT_TRUE(findPatient(db, "A-1").found());
    EXPECT_FALSE(findPatient(db, "B-2").found());
    EXPECT_FALSE(findPatient(db, "B-2").failed());  // no such row, and nothing failed

    // With both tables gone, every later look-up must fail rather than report that no row exists.
    ASSERT_EQ(execute(db, "DROP TABLE KACUST"), QString());
    ASSERT_EQ(execute(db, "DROP TABLE KADATA"), QString());
    // Warnings are captured from here on, so the single failed look-up below must leave exactly
    // one.
    LogCapture log;
    const Lookup<PatientRecord> lost = findPatient(db, "A-1");
    EXPECT_FALSE(lost.found());
    ASSERT_TRUE(lost.failed());
    // The error starts with where the database is: the file's path for the File engine, and the
    // server's URL otherwise.
    const QString where = GetParam() == SqlDialect::Engine::File ? folder.file("tork6.mdb") : server->address().url();
    // The cause is the engine's own message, which reads differently for each engine.
    const QString cause = GetParam() == SqlDialect::Engine::File ? "no such table: KACUST" : "relation \"kacust\" does not exist";
    EXPECT_TRUE(lost.error().startsWith(where + ": ")) << lost.error().toStdString();
    EXPECT_TRUE(lost.error().contains(cause)) << lost.error().toStdString();
    ASSERT_EQ(log.warnings("tork.records").size(), 1);
    EXPECT_TRUE(log.warnings("tork.records")[0].text.contains(cause));

    // Look-ups by measurement key and by row id also report a failure, not a missing row.
    EXPECT_TRUE(findMeasurement(db, m.key).failed());
    EXPECT_TRUE(patientByRowId(db, patient.rowId).failed());
}

// Names as people read them: letter case does not count, and the words of a prefix sort where
// their letters say. Letters beyond ASCII keep their place after them.
TEST_P(RecordsPatients, NamesSortAsPeopleReadThem)
{
    const char* stored[] = {"Zimmer",  "de Vries", "De Groot",     "van Dijk", "Van Beek", "adler",
                            "Adler",   "Ähren",    "MacLeod",      "Mac Allister", "mcKay"};
    // Numbers 1 to 11 follow the stored order, so names that compare equal keep that order.
    for (int i = 0; i < int(std::size(stored)); ++i) addPatient(QString::number(i + 1), QString::fromUtf8(stored[i]));
    // "adler" and "Adler" compare equal and keep their stored order, and "Ähren", beyond ASCII,
    // comes after "Zimmer".
    const QStringList ascending{"adler", "Adler", "De Groot", "de Vries", "Mac Allister", "MacLeod",
                                "mcKay", "Van Beek", "van Dijk", "Zimmer", "Ähren"};
    const QStringList descending{"Ähren", "Zimmer", "van Dijk", "Van Beek", "mcKay", "MacLeod",
                                 "Mac Allister", "de Vries", "De Groot", "Adler", "adler"};
    // Because prefix search matches letter case, ascending "de" finds de Vries at 3 rather than De
    // Groot at 2, and "mac" finds nothing; descending, "Ad" finds Adler at 9 and "ad" finds adler
    // at 10.
    const struct {
        int sortKey;
        const QStringList* names;
        // Prefix searches, where letter case counts, and the position each finds (-1: none).
        std::vector<std::pair<const char*, int>> searches;
    } cases[] = {{2, &ascending, {{"de", 3}, {"De", 2}, {"Mac", 4}, {"mac", -1}, {"V", 7}, {"van", 8}, {"adler", 0}, {"Adler", 1}}},
                 {-2, &descending, {{"de", 7}, {"Ad", 9}, {"ad", 10}, {"Z", 1}, {"z", -1}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sortKey);
        PatientList list(db, PatientOrder::fromSortKey(c.sortKey));
        QStringList shown;
        // A single page starting at 0 and as long as count reads the whole list.
        for (const PatientRecord& p : list.rows(0, list.count())) shown << p.name;
        EXPECT_EQ(shown, *c.names);
        // The position arithmetic follows the same order: every row is found where it is shown.
        for (int i = 0; i < list.count(); ++i)
            EXPECT_EQ(list.locateNumberIgnoringCase(list.row(i)->number).value_or(-1), i) << qPrintable(shown[i]);
        for (const auto& [text, position] : c.searches) EXPECT_EQ(list.locatePrefix(text).value_or(-1), position) << text;
    }
}

// Every order of a text column is read through its index, never sorted afresh: the list of
// 100 000 patients opens at once in each of them.
TEST_P(RecordsPatients, IndexesServeTheCaseBlindOrders)
{
    const bool server = GetParam() == SqlDialect::Engine::Server;
    if (server) {
        // The server's planner chooses a table scan for a small table; held back from scanning
        // and sorting, it must still find an index that serves the order.
        ASSERT_EQ(execute(db, "SET enable_seqscan = off"), QString());
        ASSERT_EQ(execute(db, "SET enable_sort = off"), QString());
    }
    // These are the text columns among the sort keys, each checked in both directions.
    for (const char* column : {"CustNo", "Name", "Tel", "Addr", "EMail", "Tel2", "Tel3"}) {
        for (const char* direction : {"", " DESC"}) {
            QSqlQuery plan(db);
            // The query orders by the column's case-blind form, so only an index on that same
            // expression can serve the order.
            const QString key = sqlDialect(db).caseBlind(quotedName(QString::fromLatin1(column)));
            // Ties are broken by rowid in the same direction, and LIMIT 40 reads one page, the way
            // the list reads.
            ASSERT_TRUE(plan.exec(QStringLiteral("%1 SELECT rowid FROM KACUST ORDER BY %2%3, rowid%3 LIMIT 40")
                                      .arg(server ? "EXPLAIN" : "EXPLAIN QUERY PLAN", key, QString::fromLatin1(direction))));
            QStringList steps;
            while (plan.next()) steps << plan.value(server ? 0 : 3).toString();
            const QString text = steps.join(' ');
            if (server) {
                EXPECT_TRUE(text.contains(QRegularExpression("Index Scan.* using kacust_"))) << column << direction << ": " << qPrintable(text);
                // The unique number index leaves ties to break among rows of one number: an
                // incremental sort of groups of one row, never a sort of the whole table.
                EXPECT_FALSE(text.contains(QRegularExpression("(?<!Incremental )\\bSort +\\(cost"))) << column << direction << ": " << qPrintable(text);
            } else {
                // A TEMP B-TREE step would mean the rows are sorted afresh instead of read in
                // index order.
                EXPECT_TRUE(text.contains("INDEX KaCust_")) << column << direction << ": " << qPrintable(text);
                EXPECT_FALSE(text.contains("TEMP B-TREE")) << column << direction << ": " << qPrintable(text);
            }
        }
    }
}

// The editor's columns only: a latest measurement date or a carried column written by another
// desk after the row was read stays; the memo is written only when it was edited.
TEST_P(RecordsPatients, PatientDetailsWriteOnlyTheEditorsColumns)
{
    // read holds the row as the editor saw it, and the UPDATE then stands in for another desk
    // changing columns that the editor does not write.
    PatientRecord read = addPatient("A1", "Anna");
    ASSERT_EQ(execute(db, "UPDATE KACUST SET PREMEA = 45000.5, BType = 'B+', Height = 170, Memo = 'from the other desk' WHERE CustNo = 'A1'"),
              QString());
    read.name = "Anna Berg";
    read.telephone = "0123";
    read.male = false;
    // false says the memo was not edited, so the other desk's memo must stay.
    ASSERT_EQ(updatePatientDetails(db, read, "A1", false), QString());
    auto stored = findPatient(db, "A1");
    ASSERT_TRUE(stored.found());
    EXPECT_EQ(stored->name, "Anna Berg");
    EXPECT_EQ(stored->telephone, "0123");
    EXPECT_FALSE(stored->male);
    EXPECT_EQ(stored->latestMeasurement, 45000.5);
    EXPECT_EQ(stored->bloodType, "B+");
    EXPECT_EQ(stored->height, 170);
    EXPECT_EQ(stored->memo, "from the other desk");

    read.memo = "edited here";
    // true says the memo was edited, so it is written now, while the latest measurement date still
    // stays.
    ASSERT_EQ(updatePatientDetails(db, read, "A1", true), QString());
    EXPECT_EQ(findPatient(db, "A1")->memo, "edited here");
    EXPECT_EQ(findPatient(db, "A1")->latestMeasurement, 45000.5);
}
