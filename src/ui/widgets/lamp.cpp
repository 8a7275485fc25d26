/*
 * Draws a round lamp whose blink timer, owned by the lamp, flips lit_ and repaints. setColour and
 * setBlinking also refresh the spoken reading through speak.
 */
#include "ui/widgets/lamp.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTimer>

namespace tork {

Lamp::Lamp(QWidget* parent) : Readout(QAccessible::Indicator, parent), blink_(new QTimer(this))
{
    connect(blink_, &QTimer::timeout, this, [this] {
        // Only the lit flag flips here, so the reading stays put.
        lit_ = !lit_;
        update();
    });
    speak();
}

void Lamp::setColour(const QColor& colour)
{
    colour_ = colour;
    speak();
    update();
}

void Lamp::setBlinking(bool blinking, int periodMs)
{
    // Blinking starts lit and stops lit, so the lamp never rests dark half-way.
    lit_ = true;
    if (blinking) blink_->start(periodMs);
    else blink_->stop();
    speak();
    update();
}

void Lamp::speak()
{
    // Read out as it stands, not as each blink leaves it.
    const QString colour = colourWord(colour_);
    setReading(isBlinking() && colour_.isValid() ? colour + tr(", blinking") : colour);
}

bool Lamp::isBlinking() const { return blink_->isActive(); }

void Lamp::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(width(), height()) - 2;
    const QRectF disc((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    const QColor face = isLit() ? colour_ : QColor(60, 60, 60);
    // The highlight sits up and left of centre by a fifth of the side: at the 24 px hint the side
    // is 22, so the offset is 4.4 px.
    QRadialGradient shine(disc.center() - QPointF(side / 5.0, side / 5.0), side * 0.7);
    shine.setColorAt(0, face.lighter(160));
    shine.setColorAt(1, face.darker(isLit() ? 110 : 140));
    painter.setBrush(shine);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.drawEllipse(disc);
}

}  // namespace tork
