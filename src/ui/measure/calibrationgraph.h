#pragma once
// A graph of the calibration window: a phase's reading over its 1.5 s as the deviation from
// the 200 uA reference, on a dotted grid of +-30 uA.

#include "ui/widgets/readout.h"

#include <QPointF>
#include <vector>

namespace tork {

// Where a calibration graph's lines go in a paint box of the given size. The plot spans x 40
// to W and y 0 to H - 15; 1500 ms fill its width, 10 px stand for 1 uA at H - 15 = 600.
struct CalibrationGraphGeometry {
    int width = 0;
    int height = 0;

    double plotWidth() const { return width - 40; }
    double plotHeight() const { return height - 15; }
    // The bottom-left corner of the plot, where a trace starts.
    QPointF origin() const { return {40, plotHeight()}; }
    QPointF point(int elapsedMs, double deviation) const;
};

class CalibrationGraph : public DescribedChart {
    Q_OBJECT
public:
    explicit CalibrationGraph(QWidget* parent = nullptr);

    // The empty graph.
    void clear();
    // The trace starts again at the bottom-left corner.
    void startTrace();
    // Extends the trace; nothing is drawn until flush().
    void addPoint(int elapsedMs, double deviation);
    // Asks for a repaint when points were added since the last one.
    void flush();
    // The trace's points, elapsed time and deviation, since it last started.
    const std::vector<QPointF>& points() const { return points_; }

    QSize sizeHint() const override { return {420, 190}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawBackground(QPainter& painter) const;
    void describe();

    std::vector<QPointF> points_;
    bool tracing_ = false;
    std::size_t shown_ = 0;  // points drawn by the last repaint request
};

}  // namespace tork
