#include "drawing/report/wrappingbox.h"

#include <QRegularExpression>

namespace tork {
namespace {

QFont unkerned(QFont font)
{
    // A standard text box places glyphs by their own advances, without kerning pairs.
    font.setKerning(false);
    return font;
}

QString withoutTrailingBlanks(const QString& text)
{
    int end = int(text.size());
    while (end > 0 && text[end - 1].isSpace()) --end;
    return text.left(end);
}

}  // namespace

WrappingBox::WrappingBox(int widthPixels, const QFont& font, bool verticalScrollBar)
    : metrics_(unkerned(font)),
      textWidth_(widthPixels - 2 * (kBorder + kTextMargin) - (verticalScrollBar ? kScrollBarWidth : 0))
{
}

bool WrappingBox::fits(const QString& text) const { return metrics_.horizontalAdvance(withoutTrailingBlanks(text)) <= textWidth_; }

void WrappingBox::add(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    for (const QString& paragraph : plain.split(QLatin1Char('\n'))) wrapParagraph(paragraph);
}

void WrappingBox::wrapParagraph(const QString& paragraph)
{
    // Words with the blanks that follow them; a break falls after the blanks, which stay
    // (unseen) at the end of the line they follow.
    static const QRegularExpression piece(QStringLiteral("\\S*\\s*"));
    QString line;
    auto it = piece.globalMatch(paragraph);
    while (it.hasNext()) {
        QString word = it.next().captured();
        if (word.isEmpty()) break;
        if (fits(line + word)) {
            line += word;
            continue;
        }
        if (!line.isEmpty()) {
            lines_ << withoutTrailingBlanks(line);
            line.clear();
            if (fits(word)) {
                line = word;
                continue;
            }
        }
        // A word wider than the box: as many characters as fit, at least one, per line.
        while (!fits(word)) {
            int count = 1;
            while (count < word.size() && fits(word.left(count + 1))) ++count;
            lines_ << word.left(count);
            word = word.mid(count);
        }
        line = word;
    }
    lines_ << withoutTrailingBlanks(line);
}

}  // namespace tork
