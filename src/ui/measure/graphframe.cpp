/*
 * Provides the two pieces both graphs share: drawPlotFrame strokes the plot's border and writes
 * the scale labels down the left edge, and traceDescription builds the text a graph is read out as
 * from its reading count and last deviation.
 */
#include "ui/measure/graphframe.h"

#include "core/app/formats.h"
#include "ui/measure/measurecolours.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace tork {

void drawPlotFrame(QPainter& painter, const QRectF& plot, const QStringList& scale, const QFont& base)
{
    painter.setPen(QPen(measureColour(0xFFCEC2), 3));
    painter.drawRect(plot);
    QFont labels = base;
    labels.setPointSize(8);
    painter.setFont(labels);
    painter.setPen(measureColour(0x008000));
    const int ascent = painter.fontMetrics().ascent();
    const double h = plot.height();
    for (int i = 0; i < scale.size(); ++i) {
        // Label i goes at i sixths of the height, lowered by half the ascent to centre it on its
        // grid line, then held between one ascent from the top and the plot's bottom. With h = 600
        // and ascent 10, label 0 moves from 5 to 10 and label 6 from 605 to 600, so neither is cut
        // off.
        const double y = std::clamp(plot.top() + i * h / 6 + ascent / 2.0, double(ascent), plot.bottom());
        painter.drawText(QPointF(0, y), scale[i]);
    }
}

QString traceDescription(const QString& what, std::size_t readings, double lastDeviation)
{
    if (readings == 0) return what + QCoreApplication::translate("tork::GraphFrame", ": no readings");
    // Only positive deviations get a "+" in front, so zero is shown without a sign.
    const QString deviation = (lastDeviation > 0 ? QStringLiteral("+") : QString()) + formatFixed(lastDeviation, 1, 1);
    return what + QCoreApplication::translate("tork::GraphFrame", ": %1 readings, last %2 uA").arg(readings).arg(deviation);
}

}  // namespace tork
