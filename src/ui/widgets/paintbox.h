#pragma once
// A drawing area whose picture comes from a function: it is filled with the window face of
// the charts and handed to the function with its own rectangle whenever it is painted. The
// window that draws it gives its caption and its description (title and key numbers).

#include "ui/widgets/readout.h"

#include <functional>

namespace tork {

class PaintBox : public DescribedChart {
    Q_OBJECT
public:
    using Paint = std::function<void(QPainter& painter, const QRect& area)>;
    explicit PaintBox(Paint paint, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint paint_;
};

}  // namespace tork
