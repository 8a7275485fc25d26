// Export and import through KaTran.mdb with the main database on either engine: the file on a
// desk attaches the exchange file, the server passes the rows between two connections.

#include "core/exchange/exchange.h"
#include "support/exchangedata.h"
#include "support/recordsfixture.h"
#include "support/tablecontent.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

using namespace tork;
using namespace tork::test;

namespace {

class ExchangeEngines : public MainDatabaseFixture {
protected:
    void SetUp() override
    {
        MainDatabaseFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(buildTemplateDatabase(folder.file(kTemplateDatabaseFile)), QString());
        fillSampleData(db);
    }

    // The rows without their keys, in any order: an import numbers the rows anew. A missing text
    // is the empty text the program sees in it, as the exchange writes it.
    QString rowsInAnyOrder()
    {
        QStringList all;
        for (const TableSpec& table : mainDatabaseTables()) {
            QStringList rows = tableContent(db, table, false);
            std::sort(rows.begin(), rows.end());
            all << table.name + u':' + rows.join(u'\n').replace(QStringLiteral("|NULL"), QStringLiteral("|''"));
        }
        return all.join(u'\n');
    }

    QStringList temporaryFiles() const { return QDir(folder.path()).entryList({"KaTran*"}, QDir::Files); }

    QTemporaryDir exchangeFolder;
};

QStringList numbersIn(const QString& file, const QString& sql)
{
    Database exchange;
    if (!exchange.open(file, OpenMode::ReadOnly).isEmpty()) return {"cannot open"};
    QSqlDatabase db = exchange.db();
    QSqlQuery q(db);
    QStringList numbers;
    if (!q.exec(sql)) return {q.lastError().text()};
    while (q.next()) numbers << q.value(0).toString();
    return numbers;
}

TEST_P(ExchangeEngines, ExportThenReplacingImportGivesBackEveryValue)
{
    const QString before = rowsInAnyOrder();
    QList<int> progress;
    const ExchangeOutcome exported =
        exportExchange(db, folder.folder(), exchangeFolder.path(), {true, true}, [&](int value) { progress << value; });
    ASSERT_TRUE(exported.ok) << qPrintable(failureMessage(ExchangeDirection::Export, exported));
    EXPECT_EQ((QList<int>{exported.protocols, exported.conditions, exported.patients, exported.measurements}), (QList<int>{2, 3, 3, 4}));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.last(), kExchangeProgressEnd);
    EXPECT_EQ(temporaryFiles(), QStringList());
    // Protocols and patients by number, whatever order the main database keeps them in.
    const QString file = QDir(exchangeFolder.path()).filePath(kExchangeFile);
    EXPECT_EQ(numbersIn(file, "SELECT ProNo FROM KAPRO ORDER BY rowid"), (QStringList{"P1", "P2"}));
    EXPECT_EQ(numbersIn(file, "SELECT CustNo FROM KACUST ORDER BY rowid"), (QStringList{"A1", "B2", "Cé3"}));
    // Yes and no as the numbers 1 and 0, from either engine.
    EXPECT_EQ(numbersIn(file, "SELECT DISTINCT typeof(Sex) || ':' || Sex FROM KACUST ORDER BY 1"), (QStringList{"integer:0", "integer:1"}));
    // The exchange window lists the main database's rows by number.
    EXPECT_EQ(groupRowCount(db, DataGroup::Patients), 3);
    const std::vector<GroupRow> listed = groupRows(db, DataGroup::Protocols, 1, 5);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].number, "P2");

    const ExchangeOutcome imported = importExchange(db, folder.folder(), exchangeFolder.path(), {true, true}, ImportMode::Replace);
    ASSERT_TRUE(imported.ok) << qPrintable(failureMessage(ExchangeDirection::Import, imported));
    EXPECT_EQ(imported.measurements, 4);
    EXPECT_EQ(rowsInAnyOrder().toStdString(), before.toStdString());
    EXPECT_EQ(temporaryFiles(), QStringList());
}

// Adding the file's patients to a main database that has their numbers: a desk's file keeps
// both; the server, where every number is unique, refuses the import and keeps what it had.
TEST_P(ExchangeEngines, AddingPatientsWhoseNumbersAreTakenDependsOnTheEngine)
{
    const ExchangeOutcome exported = exportExchange(db, folder.folder(), exchangeFolder.path(), {false, true});
    ASSERT_TRUE(exported.ok) << qPrintable(failureMessage(ExchangeDirection::Export, exported));
    const QString before = rowsInAnyOrder();

    const ExchangeOutcome added = importExchange(db, folder.folder(), exchangeFolder.path(), {false, true}, ImportMode::Add);
    if (GetParam() == SqlDialect::Engine::File) {
        ASSERT_TRUE(added.ok) << qPrintable(failureMessage(ExchangeDirection::Import, added));
        EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM KACUST"), 6);
        EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM KADATA"), 8);
        return;
    }
    EXPECT_FALSE(added.ok);
    const QString message = failureMessage(ExchangeDirection::Import, added);
    EXPECT_TRUE(message.contains("Nothing was changed")) << qPrintable(message);
    EXPECT_TRUE(message.contains("KACUST")) << qPrintable(message);
    EXPECT_EQ(rowsInAnyOrder().toStdString(), before.toStdString());
    EXPECT_EQ(temporaryFiles(), QStringList());
}

TORK_ON_BOTH_ENGINES(ExchangeEngines);

}  // namespace
