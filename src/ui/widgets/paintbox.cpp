/*
 * Each paint event fills the whole widget with the chart canvas colour, then hands the painter and
 * its rectangle to the stored drawing function.
 */
#include "ui/widgets/paintbox.h"

#include "drawing/charts/chartcanvas.h"

#include <QPainter>

namespace tork {

PaintBox::PaintBox(Paint paint, QWidget* parent) : DescribedChart(parent), paint_(std::move(paint))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), charts::colour::canvasFace);
    paint_(painter, rect());
}

}  // namespace tork
