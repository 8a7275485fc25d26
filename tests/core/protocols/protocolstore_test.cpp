// The user's protocols and their conditions in the main database.

#include "support/recordsfixture.h"
#include "support/tempfolder.h"

#include "core/protocols/protocolstore.h"

using namespace tork;
using namespace tork::test;

class RecordsProtocols : public MainDatabaseFixture {};
TORK_ON_BOTH_ENGINES(RecordsProtocols);

TEST_P(RecordsProtocols, StoreReadAndDeleteWithConditionsOfAnyLetterCase)
{
    // P2 is stored before P1, so finding P1 first on loading shows the list is sorted by number
    // rather than kept in the order stored.
    for (const char* number : {"P2", "P1"}) {
        ProtocolRecord p;
        p.number = number;
        p.name = QStringLiteral("Name %1").arg(number);
        // The picture carries a zero byte in the middle and its length is given as 9, so a round
        // trip that stopped at the zero would fail the comparison on reading back.
        p.picture = QByteArray("\x89PNG\0data", 9);
        p.functions = "1010";
        p.programs[2] = "/usr/bin/true";
        ASSERT_EQ(appendProtocol(db, p), QString());
    }
    // "p1" differs from "P1" only in letter case, and its condition must still count as P1's.
    for (const char* number : {"P1", "p1", "P2"}) {
        ConditionRecord c;
        c.protocolNumber = number;
        c.name = "cond";
        c.condition = QString(24, '0');
        c.ageLow = 10;
        c.ageHigh = 90;
        c.energy = 42.5;
        c.must = true;
        ASSERT_EQ(appendCondition(db, c), QString());
    }
    const auto protocols = loadProtocols(db);
    ASSERT_EQ(protocols.size(), 2u);
    EXPECT_EQ(protocols[0].number, "P1");   // by number
    EXPECT_EQ(protocols[0].picture, QByteArray("\x89PNG\0data", 9));
    EXPECT_EQ(protocols[0].programs[2], "/usr/bin/true");
    EXPECT_TRUE(findProtocol(db, "p2", Qt::CaseInsensitive));
    // Without the case-insensitive flag the look-up matches case, so "p2" misses "P2".
    EXPECT_FALSE(findProtocol(db, "p2"));
    // Listing takes the conditions of every letter case of the number, as deleting does.
    const auto conditions = conditionsOf(db, "P1");
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(conditions[1].protocolNumber, "p1");
    EXPECT_EQ(conditions[0].energy, 42.5);
    EXPECT_EQ(conditions[0].ageHigh, 90);

    ProtocolRecord changed = protocols[0];
    // Twenty-five characters is too long for ProName, so the update returns an error naming that
    // column.
    changed.name = QString(25, 'n');
    EXPECT_TRUE(updateProtocol(db, changed).contains("ProName"));
    changed.name = "Renamed";
    ASSERT_EQ(updateProtocol(db, changed), QString());
    EXPECT_EQ(protocolByKey(db, changed.key)->name, "Renamed");
    // A key with no row gives a look-up that is neither found nor failed.
    EXPECT_FALSE(protocolByKey(db, 9999).found());
    EXPECT_FALSE(protocolByKey(db, 9999).failed());

    // Deleting P1 takes both of its conditions away, the "P1" one and the "p1" one, leaving only
    // P2's.
    ASSERT_EQ(deleteProtocol(db, protocols[0]), QString());
    EXPECT_EQ(protocolCount(db), 1);
    const auto left = *loadConditions(db);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].protocolNumber, "P2");
}
