// Statements kept prepared for the life of a connection: a repeated screen costs one run on the
// server, a kept statement holds no rows or snapshot back once its handle ends, the same SQL
// nested gets a statement of its own, and a statement broken by a changed table recovers.

#include "core/records/patients.h"
#include "support/recordsfixture.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace tork;
using namespace tork::test;

namespace {

class KeptStatements : public MainDatabaseFixture {
protected:
    void addPatients(QSqlDatabase& target, const QStringList& numbers)
    {
        for (const QString& number : numbers)
            ASSERT_EQ(execute(target, QStringLiteral("INSERT INTO KACUST (CustNo, Name) VALUES (?, ?)"), {number, "Name " + number}),
                      QString());
    }

    // A second desk on the same main database.
    void openSecondDesk(Database& desk)
    {
        ASSERT_EQ(server ? desk.connect(server->address()) : desk.open(folder.file("tork6.mdb"), OpenMode::Shared), QString());
    }

    // The statements the server holds prepared for this test's connection whose text has PART.
    int preparedOnServer(const QString& part)
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT statement FROM pg_prepared_statements")));
        int count = 0;
        while (q.next()) count += q.value(0).toString().contains(part) ? 1 : 0;
        return count;
    }
};

TEST_P(KeptStatements, AScreenShownAgainRunsTheStatementPreparedTheFirstTime)
{
    addPatients(db, {"3", "1", "2"});
    PatientList list(db, PatientOrder::fromSortKey(1));
    for (int round = 0; round < 5; ++round) {
        const std::vector<PatientRecord> rows = list.rows(1, 2);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].number, "2");
        EXPECT_EQ(rows[1].number, "3");
    }
    if (!server) return;
    // One statement for the screen, prepared once and still there for the next screen.
    EXPECT_EQ(preparedOnServer(QStringLiteral("OFFSET")), 1);
    addPatients(db, {"0"});
    EXPECT_EQ(list.rows(0, 1).front().number, "0");
    EXPECT_EQ(preparedOnServer(QStringLiteral("OFFSET")), 1);
}

TEST_P(KeptStatements, AStatementLeftHalfReadHoldsNoRowsOnceItsHandleEnds)
{
    addPatients(db, {"1", "2", "3"});
    {
        KeptStatement first(db, QStringLiteral("SELECT CustNo FROM KACUST ORDER BY CustNo"));
        ASSERT_TRUE(first.run({}));
        ASSERT_TRUE(first.query().next());
        EXPECT_EQ(first.query().value(0).toString(), "1");
    }
    // Another desk adds a patient; this desk must see it, not a picture taken by the half-read statement.
    Database desk;
    openSecondDesk(desk);
    QSqlDatabase other = desk.db();
    addPatients(other, {"4"});
    EXPECT_EQ(patientCount(db), 4);
    KeptStatement again(db, QStringLiteral("SELECT CustNo FROM KACUST ORDER BY CustNo"));
    ASSERT_TRUE(again.run({}));
    QStringList seen;
    while (again.query().next()) seen << again.query().value(0).toString();
    EXPECT_EQ(seen, QStringList({"1", "2", "3", "4"}));
}

TEST_P(KeptStatements, TheSameStatementAskedForWhileInUseGetsOneOfItsOwn)
{
    addPatients(db, {"1", "2", "3"});
    const QString sql = QStringLiteral("SELECT CustNo FROM KACUST WHERE CustNo >= ? ORDER BY CustNo");
    KeptStatement outer(db, sql);
    ASSERT_TRUE(outer.run({"1"}));
    ASSERT_TRUE(outer.query().next());
    EXPECT_EQ(outer.query().value(0).toString(), "1");
    {
        KeptStatement inner(db, sql);
        ASSERT_TRUE(inner.run({"3"}));
        ASSERT_TRUE(inner.query().next());
        EXPECT_EQ(inner.query().value(0).toString(), "3");
        EXPECT_FALSE(inner.query().next());
    }
    QStringList rest;
    while (outer.query().next()) rest << outer.query().value(0).toString();
    EXPECT_EQ(rest, QStringList({"2", "3"}));
}

TEST_P(KeptStatements, AStatementBrokenByAChangedTableIsPreparedAfresh)
{
    ASSERT_EQ(execute(db, QStringLiteral("CREATE TABLE kept_t (id INTEGER, label TEXT)")), QString());
    ASSERT_EQ(execute(db, QStringLiteral("INSERT INTO kept_t VALUES (1, 'one')")), QString());
    const QString sql = QStringLiteral("SELECT * FROM kept_t WHERE id = ?");
    {
        KeptStatement statement(db, sql);
        ASSERT_TRUE(statement.run({1}));
        ASSERT_TRUE(statement.query().next());
        EXPECT_EQ(statement.query().value(1).toString(), "one");
    }
    ASSERT_EQ(execute(db, QStringLiteral("DROP TABLE kept_t")), QString());
    ASSERT_EQ(execute(db, QStringLiteral("CREATE TABLE kept_t (id INTEGER, label TEXT, note TEXT)")), QString());
    ASSERT_EQ(execute(db, QStringLiteral("INSERT INTO kept_t VALUES (1, 'uno', 'new')")), QString());
    // The server refuses the old plan once (its rows changed shape); the next run prepares anew.
    {
        KeptStatement statement(db, sql);
        (void)statement.run({1});
    }
    KeptStatement statement(db, sql);
    ASSERT_TRUE(statement.run({1}));
    ASSERT_TRUE(statement.query().next());
    EXPECT_EQ(statement.query().value(1).toString(), "uno");
    EXPECT_EQ(statement.query().value(2).toString(), "new");
}

TEST_P(KeptStatements, AConnectionKeepsABoundedNumberAndStillAnswersEveryOne)
{
    addPatients(db, {"1", "2"});
    const int kinds = kKeptStatementsPerConnection + 40;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < kinds; ++i)
            ASSERT_EQ(countRows(db, QStringLiteral("SELECT COUNT(*) + %1 FROM KACUST WHERE CustNo >= ?").arg(i), {"2"}), i + 1) << i;
    if (server) {
        EXPECT_LE(preparedOnServer(QStringLiteral("COUNT(*) +")), kKeptStatementsPerConnection);
        EXPECT_GT(preparedOnServer(QStringLiteral("COUNT(*) +")), 0);
    }
}

TORK_ON_BOTH_ENGINES(KeptStatements);

}  // namespace
