#pragma once
// The wrapping boxes of the printed text sections: a multi-line text box of a fixed width in
// screen pixels that word-wraps like a standard text box, used only to break long texts into
// the lines the report prints.

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace tork {

class WrappingBox {
public:
    // Inner geometry of a standard text box: a 2-pixel sunken border and a 1-pixel text
    // margin on each side, and a vertical scroll bar 17 pixels wide when it has one.
    static constexpr int kBorder = 2;
    static constexpr int kTextMargin = 1;
    static constexpr int kScrollBarWidth = 17;

    // `font` measured in screen pixels (see charts::chartFont).
    WrappingBox(int widthPixels, const QFont& font, bool verticalScrollBar = false);

    // Width left for the text in a line.
    int textWidth() const { return textWidth_; }

    void clear() { lines_.clear(); }
    // Adds a text on a new line; its line breaks are kept, an empty text gives an empty line.
    // Lines wrap at blanks, a word wider than the box where it no longer fits.
    void add(const QString& text);
    const QStringList& lines() const { return lines_; }

private:
    void wrapParagraph(const QString& paragraph);
    bool fits(const QString& text) const;

    QFontMetrics metrics_;
    int textWidth_;
    QStringList lines_;
};

}  // namespace tork
