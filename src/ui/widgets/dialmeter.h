#pragma once
// A round dial meter: a needle over a scale from 0 to its maximum, the value written below and
// read out after its caption.

#include "ui/widgets/readout.h"

namespace tork {

class DialMeter : public Readout {
    Q_OBJECT
public:
    explicit DialMeter(int maximum, QWidget* parent = nullptr);

    // The needle stops at the ends of the scale; the value is kept as given.
    void setValue(int value);
    int value() const { return value_; }
    int maximum() const { return maximum_; }
    // The needle's share of the scale, 0 to 1.
    double needleFraction() const;

    QSize sizeHint() const override { return {140, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int maximum_;
    int value_ = 0;
};

}  // namespace tork
