#pragma once
// What the graphs of the measurement and calibration windows share around their plot: a frame
// of width 3 in $FFCEC2 and a scale written down the left edge, one sixth of the plot's height
// apart, in size 8 and $008000.

#include <QFont>
#include <QRectF>
#include <QStringList>
#include <cstddef>

class QPainter;

namespace tork {

// Draws the frame around PLOT and the seven labels of SCALE from its top to its bottom. The
// painter is left with the labels' font and colour, for the time labels under the plot.
void drawPlotFrame(QPainter& painter, const QRectF& plot, const QStringList& scale, const QFont& base);

// What a graph's trace is read out as: WHAT, and the count of readings with the last
// deviation in uA ("...: 40 readings, last -2.0 uA"), or that there is none yet.
QString traceDescription(const QString& what, std::size_t readings, double lastDeviation);

}  // namespace tork
