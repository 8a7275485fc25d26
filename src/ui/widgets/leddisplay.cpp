/*
 * Paints right-aligned text on black over a faint row of eights and keeps its spoken reading in
 * step. setText and setUnit go through speak; setColour only repaints.
 */
#include "ui/widgets/leddisplay.h"

#include <QPainter>
#include <QRegularExpression>

namespace tork {

LedDisplay::LedDisplay(QWidget* parent) : Readout(QAccessible::StaticText, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont digits(QStringLiteral("DejaVu Sans Mono"));
    digits.setStyleHint(QFont::Monospace);
    digits.setBold(true);
    digits.setPixelSize(20);
    setFont(digits);
}

void LedDisplay::setText(const QString& text)
{
    // An unchanged text is neither repainted nor read again.
    if (text_ == text) return;
    text_ = text;
    speak();
    update();
}

void LedDisplay::setUnit(const QString& unit)
{
    unit_ = unit;
    speak();
}

void LedDisplay::speak()
{
    // A number in the locale's format takes the unit; a word ("off", "pass") stands alone.
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9][0-9.,]*$"));
    const QString shown = text_.trimmed();
    setReading(!unit_.isEmpty() && number.match(shown).hasMatch() ? shown + QLatin1Char(' ') + unit_ : shown);
}

void LedDisplay::setColour(const QColor& colour)
{
    if (colour_ == colour) return;
    colour_ = colour;
    update();
}

QSize LedDisplay::sizeHint() const { return {90, 30}; }

void LedDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    QFont digits = font();
    // Glyphs are two thirds of the height and at least 10 px, so a display 30 px high gets 20 px
    // glyphs.
    digits.setPixelSize(std::max(10, height() * 2 / 3));
    painter.setFont(digits);
    // The unlit segments shine through faintly, as on the instrument's panel.
    QColor unlit = colour_;
    unlit.setAlpha(40);
    const QRect area = rect().adjusted(4, 0, -4, 0);
    painter.setPen(unlit);
    // One 8 per character lights every segment, so the ghost row has as many places as the text.
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, QString(text_.size(), u'8'));
    painter.setPen(colour_);
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, text_);
}

}  // namespace tork
