#pragma once
// A painted control that speaks through Qt's accessibility layer, so that a screen reader (and
// a test robot) can follow what it shows: its caption says what it is, its reading what it
// shows now, and every change of the reading is announced.
//
// A display (LED, lamp, bar, meter) is named "Caption: reading" ("Meridian Value: 38.2 uA")
// and gives the reading as its value. A chart is named by its caption and gives its title and
// key numbers as its description.

#include <QAccessible>
#include <QWidget>

namespace tork {

class Readout : public QWidget {
    Q_OBJECT
public:
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // What the control shows now, as it is read out ("38.2 uA", "green, blinking").
    QString reading() const { return reading_; }
    QAccessible::Role accessibleRole() const { return role_; }
    bool isChart() const { return role_ == QAccessible::Chart; }
    // The name a screen reader announces.
    QString spokenName() const;

protected:
    Readout(QAccessible::Role role, QWidget* parent);
    // Sets the reading and announces it when it changed.
    void setReading(const QString& reading);

private:
    QAccessible::Role role_;
    QString caption_;
    QString reading_;
};

// A chart drawn by its window, described by it: PaintBox and the charts of the windows take
// their title and key numbers from here.
class DescribedChart : public Readout {
    Q_OBJECT
public:
    // The title and the key numbers of what the chart shows now.
    void setDescription(const QString& description) { setReading(description); }
    QString description() const { return reading(); }

protected:
    explicit DescribedChart(QWidget* parent) : Readout(QAccessible::Chart, parent) {}
};

// How a colour is read out: "green", "dark green", "red", "yellow"; an invalid colour is "off".
QString colourWord(const QColor& colour);

}  // namespace tork
