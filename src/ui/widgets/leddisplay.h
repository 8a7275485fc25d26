#pragma once
// A number display in the style of an instrument's LED panel: lit digits on black. It reads
// out its caption and what it shows, a number with its unit ("Meridian Value: 38.2 uA") or a
// word ("off").

#include "ui/widgets/readout.h"

#include <QColor>

namespace tork {

class LedDisplay : public Readout {
    Q_OBJECT
public:
    explicit LedDisplay(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);
    // The unit read out after a number.
    void setUnit(const QString& unit);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void speak();

    QString text_;
    QString unit_;
    QColor colour_{0, 255, 0};
};

}  // namespace tork
