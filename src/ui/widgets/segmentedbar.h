#pragma once
// A progress bar of separate segments, lit from the left up to its position, read out as its
// caption and percent ("Progress bar: 40 %").

#include "ui/widgets/readout.h"

#include <QColor>

namespace tork {

class SegmentedBar : public Readout {
    Q_OBJECT
public:
    explicit SegmentedBar(QWidget* parent = nullptr);

    // Percent 0..100; values outside are held at the ends.
    void setPercent(int percent);
    int percent() const { return percent_; }
    // A bar of PARTS segments with the first FILLED lit (held between 0 and PARTS).
    void setLevel(int filled, int parts);
    int segments() const { return segments_; }
    // Segments lit: those whose middle the position reaches.
    int litSegments() const;
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
    void setSegments(int segments);

    QSize sizeHint() const override { return {160, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void speak();

    int percent_ = 0;
    double lit_ = 0;  // in segments
    int segments_ = 20;
    QColor colour_{0, 128, 0};
};

}  // namespace tork
