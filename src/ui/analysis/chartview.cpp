/*
 * Caches the chart in an image. `setChart` and each resize call `redraw`, which fetches the data
 * from the callback at that moment. It draws the chosen chart scaled to the widget, updates the
 * spoken description and schedules a repaint. `paintEvent` only copies the image.
 */
#include "ui/analysis/chartview.h"

#include "drawing/charts/chartcanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace tork {

ChartView::ChartView(std::function<charts::ChartData()> data, QWidget* parent) : DescribedChart(parent), data_(std::move(data))
{
    setCaption(tr("Chart"));
    setMinimumSize(320, 200);
    resize(sizeHint());
}

void ChartView::setChart(std::optional<charts::ChartChoice> choice)
{
    choice_ = choice;
    redraw();
}

void ChartView::redraw()
{
    // Drawn once per change into a picture of the canvas's size; painting only copies it.
    picture_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // With no chart chosen, the picture stays plain face colour and the description is cleared.
    picture_.fill(charts::colour::canvasFace);
    QString title;
    if (choice_) {
        QPainter painter(&picture_);
        const QRectF canvas(picture_.rect());
        // The data is fetched at each redraw, so the chart shows its current state.
        const charts::ChartData data = data_();
        title = charts::drawChart(painter, canvas, choice_->kind, choice_->form, data, charts::screenScale(canvas.size()));
        setDescription(charts::describeChart(title, data));
    } else {
        setDescription(QString());
    }
    // `titleChanged` fires only on a real change. Example: two empty titles in a row emit nothing.
    if (title != title_) {
        title_ = title;
        emit titleChanged(title_);
    }
    update();
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

// Each resize redraws the chart at the new size.
void ChartView::resizeEvent(QResizeEvent*) { redraw(); }

void ChartView::mousePressEvent(QMouseEvent* event)
{
    // `clicked` is emitted before the base class handles the press.
    emit clicked();
    QWidget::mousePressEvent(event);
}

}  // namespace tork
