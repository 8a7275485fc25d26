/*
 * Draws a round dial for an integer value. setValue stores the value, updates the readout text and
 * repaints, but only when the value changes. paintEvent draws the face, 29 ticks with hundreds
 * labels on every major one, the full value below the centre, and a needle placed by
 * needleFraction.
 */
#include "ui/widgets/dialmeter.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace tork {
namespace {

// Eight major ticks make seven intervals, each split into four, which gives 28 tick steps across
// the sweep.
constexpr int kMajorTicks = 8;     // 0, 400, ... 2800 on a scale of 2800
constexpr int kMinorPerMajor = 4;
constexpr double kSweepDegrees = 240;

}  // namespace

// The maximum is raised to at least 1 so that needleFraction never divides by zero.
DialMeter::DialMeter(int maximum, QWidget* parent) : Readout(QAccessible::ProgressBar, parent), maximum_(std::max(1, maximum))
{
    setReading(QString::number(value_));
    setMinimumSize(120, 120);
}

void DialMeter::setValue(int value)
{
    // An unchanged value skips both the readout update and the repaint.
    if (value_ == value) return;
    value_ = value;
    setReading(QString::number(value_));
    update();
}

// For example, 3500 on a maximum of 2800 gives 1.25, clamped to 1. A negative value gives 0.
double DialMeter::needleFraction() const { return std::clamp(double(value_) / maximum_, 0.0, 1.0); }

void DialMeter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The radius leaves a 3-pixel margin inside the smaller side.
    const double radius = std::min(width(), height()) / 2.0 - 3;
    const QPointF centre(width() / 2.0, height() / 2.0);
    const QRectF face(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    painter.setBrush(QColor(250, 250, 240));
    painter.drawEllipse(face);

    // The scale runs clockwise from the lower left (0) to the lower right (maximum).
    const auto angleAt = [](double fraction) { return qDegreesToRadians(90 + kSweepDegrees / 2 - fraction * kSweepDegrees); };
    // Fraction 0 lies at 210 degrees and 1 at -30 degrees. y is subtracted because screen y grows
    // downward.
    const auto along = [&](double fraction, double r) {
        const double a = angleAt(fraction);
        return QPointF(centre.x() + r * std::cos(a), centre.y() - r * std::sin(a));
    };
    QFont labels = font();
    labels.setPixelSize(std::max(7, int(radius / 5)));
    painter.setFont(labels);
    const int ticks = (kMajorTicks - 1) * kMinorPerMajor;
    for (int i = 0; i <= ticks; ++i) {
        const double fraction = double(i) / ticks;
        const bool major = i % kMinorPerMajor == 0;
        painter.setPen(QPen(QColor(40, 40, 40), major ? 2 : 1));
        painter.drawLine(along(fraction, radius - 2), along(fraction, radius - (major ? 9 : 5)));
        if (major) {
            // Labels are in hundreds: tick 4 of 28 on a maximum of 2800 is 400 and reads "4".
            const QString text = QString::number(qRound(fraction * maximum_ / 100.0));
            const QPointF at = along(fraction, radius - 18);
            painter.drawText(QRectF(at.x() - 15, at.y() - 8, 30, 16), Qt::AlignCenter, text);
        }
    }
    // The scale is written in hundreds; the value itself in full below the centre.
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(QRectF(centre.x() - 20, centre.y() - radius * 0.45, 40, 14), Qt::AlignCenter, QStringLiteral("x100"));
    painter.drawText(QRectF(centre.x() - 40, centre.y() + radius * 0.4, 80, 16), Qt::AlignCenter, QString::number(value_));

    painter.setPen(QPen(QColor(200, 0, 0), 2));
    painter.drawLine(centre, along(needleFraction(), radius - 6));
    painter.setBrush(QColor(60, 60, 60));
    painter.drawEllipse(centre, 4, 4);
}

}  // namespace tork
