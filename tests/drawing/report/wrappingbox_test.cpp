// The wrapping boxes break a text where a word-wrapping text box of their width and font
// would: every line fits, and the next word would not have fitted on it.

#include "drawing/charts/chartcanvas.h"
#include "drawing/report/wrappingbox.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace tork {
namespace {

// The paragraph needs at least two lines at every width tested, and its hyphen, semicolon and
// commas must stay on the line where they stand.
const QString kParagraph = QStringLiteral(
    "The meridian energy of this patient was measured at the twenty-four source points; the values of the hand "
    "meridians lie above the average while those of the foot meridians stay below it, which suggests that the upper "
    "body carries more energy than the lower body. Rest, warmth and regular meals are advised before the next measurement.");

// The checks below measure widths with kerning off, assuming the box measures its lines the same
// way.
QFont unkerned(QFont font)
{
    font.setKerning(false);
    return font;
}

TEST(WrappingBox, InnerWidthLeavesBordersMarginsAndTheScrollBar)
{
    // The box takes 6 from a width of 700 or 600 at either font size, and 23 once a scroll bar is
    // counted.
    EXPECT_EQ(WrappingBox(700, charts::chartFont(10)).textWidth(), 694);
    EXPECT_EQ(WrappingBox(600, charts::chartFont(8)).textWidth(), 594);
    EXPECT_EQ(WrappingBox(600, charts::chartFont(8, true), true).textWidth(), 577);
}

TEST(WrappingBox, EachLineIsAsLongAsTheBoxAllowsAndNoLonger)
{
    struct Case {
        int width;
        QFont font;
        bool scrollBar;
    };
    const Case cases[] = {{700, charts::chartFont(10), false},
                          {600, charts::chartFont(10), false},
                          {600, charts::chartFont(8), false},
                          {600, charts::chartFont(8, true), true}};
    for (const Case& c : cases) {
        WrappingBox box(c.width, c.font, c.scrollBar);
        box.add(kParagraph);
        const QFontMetrics metrics(unkerned(c.font));
        const QStringList lines = box.lines();
        ASSERT_GE(lines.size(), 2) << c.width;
        // Joining with single blanks gives back the paragraph, so a break removes exactly one
        // blank and nothing inside a line changes.
        EXPECT_EQ(lines.join(' '), kParagraph) << "only blanks are dropped at the breaks";
        for (int i = 0; i < lines.size(); ++i) {
            EXPECT_LE(metrics.horizontalAdvance(lines[i]), box.textWidth()) << lines[i].toStdString();
            if (i + 1 == lines.size()) continue;
            const QString nextWord = lines[i + 1].section(' ', 0, 0);
            // The line plus a blank plus the next line's first word must overflow, so every break
            // comes as late as it can.
            EXPECT_GT(metrics.horizontalAdvance(lines[i] + ' ' + nextWord), box.textWidth()) << lines[i].toStdString();
        }
    }
}

TEST(WrappingBox, AWordWiderThanTheBoxBreaksWhereItNoLongerFits)
{
    // Forty m's are far wider than 120, so the word can fit on no line.
    WrappingBox box(120, charts::chartFont(10));
    const QString word(40, QLatin1Char('m'));
    box.add(QStringLiteral("a ") + word);
    const QFontMetrics metrics(unkerned(charts::chartFont(10)));
    const QStringList lines = box.lines();
    ASSERT_GE(lines.size(), 3);
    // The word does not fit after "a", so "a" ends the first line alone.
    EXPECT_EQ(lines[0], "a");
    EXPECT_EQ(lines.mid(1).join(QString()), word);
    for (int i = 1; i + 1 < lines.size(); ++i) {
        EXPECT_LE(metrics.horizontalAdvance(lines[i]), box.textWidth());
        // Every piece but the last is filled up to one m short of overflowing; the last piece may
        // be shorter.
        EXPECT_GT(metrics.horizontalAdvance(lines[i] + 'm'), box.textWidth());
    }
}

TEST(WrappingBox, EveryAdditionStartsALineAndKeepsItsLineBreaks)
{
    WrappingBox box(600, charts::chartFont(10));
    box.add(QStringLiteral("first"));
    // An empty addition still gives an empty line of its own.
    box.add(QString());
    // Both \r\n and \n break a line, and the empty line between two \n is kept.
    box.add(QStringLiteral("second\r\nthird\n\nfifth"));
    EXPECT_EQ(box.lines(), (QStringList{"first", "", "second", "third", "", "fifth"}));
    // After clear the box holds no lines at all, not a single empty one.
    box.clear();
    EXPECT_TRUE(box.lines().isEmpty());
}

}  // namespace
}  // namespace tork
