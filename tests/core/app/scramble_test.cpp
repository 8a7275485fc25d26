#include "core/app/scramble.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace tork;

TEST(Scramble, EveryCodeRoundTripsUnderEveryKey)
{
    QByteArray all;
    for (int code = 1; code <= 254; ++code) all.append(char(code));
    for (int key = 1; key <= 7; ++key) {
        const QString hex = scrambleBytes(all, key);
        EXPECT_EQ(hex.size(), 2 * (all.size() + 1));
        EXPECT_TRUE(isScrambledText(hex));
        EXPECT_EQ(unscrambleBytes(hex, key), all) << "key " << key;
    }
}

TEST(Scramble, EmptyTextStaysEmpty)
{
    EXPECT_EQ(scramble(QString(), 5), QString());
    EXPECT_EQ(unscramble(QString(), 5), QString());
}

TEST(Scramble, FreshSeedEachCall)
{
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i) {
        const QString hex = scramble("abc", 5);
        EXPECT_EQ(hex.size(), 8);
        EXPECT_EQ(unscramble(hex, 5), "abc");
        seen.insert(hex);
    }
    EXPECT_GT(seen.size(), 1);  // 20 draws from 256 seeds all equal would mean no fresh seed
}

TEST(Scramble, KnownVectorDecodes)
{
    // Seed 0x10, key 5 ("9Ytu6wPoNbzErmfio"): a = ((0x10 + 'A') mod 255) xor '9' = 0x51 xor 0x39 = 0x68.
    EXPECT_EQ(unscramble("1068", 5), "A");
}

// Texts longer than their key, so the key position wraps round and every character's code
// chains on the one before; several sums reach 255 and wrap (11, 18 and 9 of them). The
// vectors were worked out apart from the program, from the written algorithm. Files written
// by any other installation scramble the same way, so both directions must give them exactly.
TEST(Scramble, MultiCharacterVectorsChainAndCycleTheKey)
{
    const struct {
        int key;
        const char* text;  // UTF-8
        const char* hex;
    } vectors[] = {
        {5, "T.O.R.K Analysis Data Report", "105DD256F172D773FC70BC64957D9D61BDB2CF68A87FA98CA17DA27791"},
        {7, "Medical R&D Center \u2013 Gr\u00f6\u00dfe \u00fcber 200",
         "FE3CD04FCA7A8EACBB63E74E166DEA68F624F5602CCD1140FD02911DB621EB624479EF6DEE252F3C1A"},
        {1, "Lung Meridian(LU): TaiYuan  LU9", "001DE739D2A283819D73818B94340D2CEE6AF479A468A5A87F98300154CF57C0"},
    };
    for (const auto& v : vectors) {
        const QString text = QString::fromUtf8(v.text);
        const QString hex = QString::fromLatin1(v.hex);
        SCOPED_TRACE(v.hex);
        EXPECT_EQ(unscramble(hex, v.key), text);
        // The seed is drawn at random: scramble until it is the vector's seed, then every
        // following digit must be the vector's.
        QString scrambled;
        for (int attempt = 0; attempt < 20000 && !scrambled.startsWith(hex.left(2)); ++attempt) scrambled = scramble(text, v.key);
        ASSERT_TRUE(scrambled.startsWith(hex.left(2))) << "seed " << v.hex[0] << v.hex[1] << " never drawn";
        EXPECT_EQ(scrambled, hex);
    }
}

TEST(Scramble, TextIsScrambledAsUtf8)
{
    const QString text = QString::fromUtf8("Größe – Akupunktur ✓");
    EXPECT_EQ(unscramble(scramble(text, 1), 1), text);
}

TEST(Scramble, RejectsTextThatIsNotHex)
{
    for (const char* bad : {"ABC", "GG00", "12 4", "1x"}) EXPECT_FALSE(isScrambledText(bad)) << bad;
    EXPECT_THROW(unscramble("ABC", 5), std::invalid_argument);
    EXPECT_THROW(scramble("x", 0), std::invalid_argument);
    EXPECT_THROW(scramble("x", 8), std::invalid_argument);
}
