#pragma once
// A drawing area whose picture comes from a function: it is filled with the window face of
// the charts and handed to the function with its own rectangle whenever it is painted.

#include <QWidget>
#include <functional>

namespace tork {

class PaintBox : public QWidget {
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
