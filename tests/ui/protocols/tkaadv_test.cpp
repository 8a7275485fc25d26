// The meridian reference window offscreen, on a reference database made for the test: the
// twelve lines, the fields and tab texts of the selected entry, an empty text, a missing chart.

#include "support/tempfolder.h"

#include "core/delivered/deliveredbuild.h"
#include "core/delivered/referencetexts.h"
#include "core/storage/connection.h"
#include "ui/protocols/tkaadv.h"
#include "ui/widgets/pictureview.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTabWidget>

namespace tork::test {
namespace {

// `SetUp` builds a reference database in a temporary program folder and opens it read-only. Each
// test reads it through `database`.
class ReferenceWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Keys 1 and 12 with every text "K<key> <column>" and a chart; key 3 without DtMH1 and
        // without a chart.
        std::vector<ReferenceSource> entries;
        // Only keys 1, 3 and 12 get rows. Keys 2 and 4–11 have none, so the window meets both
        // missing rows and missing columns.
        for (int key : {1, 3, 12}) {
            ReferenceSource entry;
            entry.key = key;
            entry.fileName = QStringLiteral("%1.txt").arg(key);
            for (const QString& column : referenceTextColumns())
                if (!(key == 3 && column == "DtMH1")) entry.texts.insert(column, QStringLiteral("K%1 %2").arg(key).arg(column));
            entries.push_back(entry);
        }
        QDir().mkpath(folder.file("pictures"));
        for (int key : {1, 12}) {
            // The width 300 + key tells which chart is on screen: key 1 gives 301 and key 12 gives
            // 312.
            QImage chart(300 + key, 200, QImage::Format_RGB32);
            chart.fill(Qt::white);
            // The key is padded to two digits, as in meridian-01.png. Key 3 gets no chart.
            ASSERT_TRUE(chart.save(folder.file(QStringLiteral("pictures/meridian-%1.png").arg(key, 2, 10, QLatin1Char('0')))));
        }
        // An empty string is success for both the build and the open.
        ASSERT_EQ(buildReferenceDatabase(folder.file("torkE.mdb"), entries, folder.file("pictures")), QString());
        ASSERT_EQ(database.open(folder.file("torkE.mdb"), OpenMode::ReadOnly), QString());
    }

    // Declared before `database`, so the folder is built first and outlives the open database.
    TempProgramFolder folder;
    Database database;
};

TEST_F(ReferenceWindowTest, ListsTheTwelveMeridiansAndShowsTheTextsOfTheSelectedOne)
{
    ReferenceTable texts(database.db());
    TKaadv window(texts);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Meridian References");
    EXPECT_EQ(window.statusText(), "Click on the desired Meridian for related data.");
    // Twelve lines even though only three keys have rows.
    ASSERT_EQ(window.meridianList()->count(), 12);
    EXPECT_EQ(window.meridianList()->item(0)->text(), " 1. Lung Meridian of Hand-TaiYin");
    EXPECT_EQ(window.meridianList()->item(11)->text(), "12. Stomach Meridian of Foot-YangMing");
    EXPECT_EQ(window.pages()->currentIndex(), int(TKaadv::Tab::Chart));
    // Row 0 is Lung, key 1, selected when the window opens.
    EXPECT_EQ(window.fieldText("Properties:"), "K1 DtEA1");  // Lung at opening
    EXPECT_EQ(window.chart()->pixmap().width(), 301);

    // The index is zero-based and row + 1 is the key, so 11 selects key 12.
    window.MeridianListClick(11);
    const struct {
        const char* caption;
        const char* text;
    } fields[] = {{"Properties:", "K12 DtEA1"},          {"Related to:", "K12 DtEA2"},        {"Five Elements:", "K12 DtEA4"},
                  {"Ten Heavenly Stems:", "K12 DtEA3"},  {"Meridian Time Cycle:", "K12 DtEA5"}, {"Measurement point:", "K12 DtPot1"},
                  {"Inhibiting point:", "K12 DtPot2"},   {"Stimulating point:", "K12 DtPot3"}};
    for (const auto& f : fields) EXPECT_EQ(window.fieldText(f.caption), f.text) << f.caption;
    EXPECT_EQ(window.tabTexts(TKaadv::Tab::Analysis), QStringList({"K12 DtMA1", "K12 DtMH1", "K12 DtML1"}));
    EXPECT_EQ(window.tabTexts(TKaadv::Tab::Ryodoraku), QStringList({"K12 DtMH5", "K12 DtML5"}));
    // The Protocols tab joins two columns per text with a blank line, DtMH3 before DtMH2.
    EXPECT_EQ(window.tabTexts(TKaadv::Tab::Protocols), QStringList({"K12 DtMH3\n\nK12 DtMH2", "K12 DtML3\n\nK12 DtML2"}));
    EXPECT_EQ(window.tabTexts(TKaadv::Tab::Dietary), QStringList({"K12 DtMA3\n\nK12 DtMH4", "K12 DtML4"}));
    EXPECT_EQ(window.chart()->pixmap().width(), 312);

    // Heart (key 3): no DtMH1 and no chart; key 2 has no row at all.
    window.MeridianListClick(2);
    // The missing DtMH1 leaves an empty text in its place, so the tab still has three.
    EXPECT_EQ(window.tabTexts(TKaadv::Tab::Analysis), QStringList({"K3 DtMA1", "", "K3 DtML1"}));
    EXPECT_FALSE(window.chart()->hasPicture());
    // Index 1 is key 2, which has no row: fields are empty and the tab still shows two empty
    // texts.
    window.MeridianListClick(1);
    EXPECT_EQ(window.fieldText("Properties:"), "");
    EXPECT_EQ(window.tabTexts(TKaadv::Tab::Protocols), QStringList({"", ""}));
}

}  // namespace
}  // namespace tork::test
