// Reading the scrambled texts of KAMTDB from a reference database file.

#include "core/analysis/statements.h"
#include "core/app/scramble.h"
#include "core/delivered/referencetexts.h"
#include "core/storage/schema.h"
#include "records.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStringList>

namespace tork {
namespace {

// Writes KAMTDB with the given rows (column name -> stored text) into a new file.
void writeReferenceDatabase(const QString& path, const QList<std::pair<int, QHash<QString, QString>>>& rows)
{
    Database file;
    ASSERT_EQ(file.open(path, OpenMode::Create), "");
    QSqlDatabase db = file.db();
    ASSERT_EQ(createTables(db, referenceDatabaseTables()), "");
    for (const auto& [key, fields] : rows) {
        QStringList names{"MKEY"};
        QVariantList values{key};
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            names << it.key();
            values << it.value();
        }
        const QString marks = QStringList(names.size(), "?").join(", ");
        ASSERT_EQ(execute(db, QStringLiteral("INSERT INTO KAMTDB (%1) VALUES (%2)").arg(names.join(", "), marks), values), "");
    }
}

TEST(ReferenceTexts, ReadsAndUnscramblesARow)
{
    test::TempProgramFolder folder;
    const QString path = folder.file(kReferenceDatabaseFile);
    writeReferenceDatabase(path, {
        {1, {{"DtMA1", scramble("The lung governs qi.\r\nSecond line", 1)}, {"dtmh5", scramble("Excess: LU", 1)}}},
        {2, {{"DtMA1", "not scrambled text"}, {"DtMA3", scramble("Pears", 1)}}},
    });

    const ReferenceDatabase texts(path);
    ASSERT_TRUE(texts.isOpen());
    const Lookup<ReferenceEntry> lung = texts.entry(1);
    ASSERT_TRUE(lung.found());
    EXPECT_EQ(lung->text(ReferenceField::DtMA1), "The lung governs qi.\r\nSecond line");
    EXPECT_EQ(lung->text(ReferenceField::DtMH5), "Excess: LU");
    EXPECT_EQ(lung->text(ReferenceField::DtML1), "");  // NULL column

    const Lookup<ReferenceEntry> pericardium = texts.entry(2);
    ASSERT_TRUE(pericardium.found());
    EXPECT_EQ(pericardium->text(ReferenceField::DtMA1), "");  // unreadable text shows as empty
    EXPECT_EQ(pericardium->text(ReferenceField::DtMA3), "Pears");

    EXPECT_FALSE(texts.entry(3).found());
    EXPECT_FALSE(texts.entry(3).failed());

    // The analysis explanation reads through the same interface.
    const AnalysisResult result = computeAnalysis(test::mixedRecord(), test::kUnitFactors);
    const Explanation explanation = composeExplanation(ListKind::Analysis, 1, result, texts);
    EXPECT_EQ(explanation.ryodorakuLines, QStringList{"Excess: LU"});
    EXPECT_EQ(explanation.lines.mid(4, 2), (QStringList{"The lung governs qi.", "Second line"}));
    EXPECT_EQ(composeExplanation(ListKind::Analysis, 3, result, texts), Explanation{});
}

// A reference database that cannot be read is a failure of every look-up, never an entry
// without texts; the explanation says so where its texts would stand.
TEST(ReferenceTexts, AMissingFileOrTableIsAFailureNotAMissingRow)
{
    test::TempProgramFolder folder;
    const QString missing = folder.file(kReferenceDatabaseFile);
    const QString other = folder.file("empty.mdb");
    {
        Database file;
        ASSERT_EQ(file.open(other, OpenMode::Create), "");
        QSqlDatabase db = file.db();
        ASSERT_EQ(execute(db, "CREATE TABLE OTHER (X INTEGER)"), "");
    }
    const AnalysisResult result = computeAnalysis(test::mixedRecord(), test::kUnitFactors);
    for (const QString& path : {missing, other}) {
        SCOPED_TRACE(path.toStdString());
        const ReferenceDatabase texts(path);
        const Lookup<ReferenceEntry> lung = texts.entry(1);
        EXPECT_TRUE(lung.failed());
        EXPECT_TRUE(lung.error().contains(path)) << qPrintable(lung.error());
        const Explanation explanation = composeExplanation(ListKind::Analysis, 1, result, texts);
        ASSERT_EQ(explanation.lines.size(), 1);
        EXPECT_TRUE(explanation.lines[0].startsWith("The reference texts cannot be read: ")) << qPrintable(explanation.lines[0]);
    }
    EXPECT_FALSE(QFileInfo::exists(missing));  // looking did not create an empty database
}

}  // namespace
}  // namespace tork
