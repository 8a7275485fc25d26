#pragma once
// A small paper for print jobs that records what is drawn where, page by page: texts with
// their boxes and colours, and filled or outlined shapes with their pens and brushes, all in
// device dots. It stands in for a printer where positions matter.

#include "drawing/report/printjob.h"

#include <QBrush>
#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QRectF>
#include <QTransform>
#include <functional>

namespace tork::test {

struct DrawnText {
    QString text;
    QRectF box;  // left, top (baseline - ascent), width, height in dots
    QColor colour;
    QFont font;
};

struct DrawnShape {
    QRectF bounds;  // in dots
    QPen pen;
    QBrush brush;
};

struct RecordedPage {
    QList<DrawnText> texts;
    QList<DrawnShape> shapes;
};

class RecordingEngine final : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override;
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { shape(r); }
    void drawTextItem(const QPointF& p, const QTextItem& item) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawEllipse(const QRectF& r) override { shape(r); }
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override;
    Type type() const override { return QPaintEngine::User; }

    std::function<RecordedPage&()> page;
    QPaintDevice* device = nullptr;

private:
    void shape(const QRectF& bounds);
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
    QFont font_;
};

class RecordingPaper final : public QPaintDevice, public PaperDevice {
public:
    // A page of `widthMm` by `heightMm` at `dotsPerInch`.
    RecordingPaper(double widthMm, double heightMm, int dotsPerInch = 600);

    QPaintEngine* paintEngine() const override { return &engine_; }
    QPaintDevice& paintDevice() override { return *this; }
    bool newPage() override;
    void setDocumentTitle(const QString& title) override
    {
        if (!title.isEmpty()) this->title = title;
    }
    void abort() override { aborted = true; }
    QMarginsF marginsMm() const override { return margins; }

    QList<RecordedPage> pages{RecordedPage()};
    QString title;
    bool aborted = false;
    QMarginsF margins;  // of the page drawn on inside a sheet of paper, mm
    std::function<void(int page)> onNewPage;  // called with the number of the page just begun

    // Every text of a page, and the first one that starts with `prefix` (null box if none).
    DrawnText findText(int page, const QString& prefix) const;
    QStringList textsOf(int page) const;
    int mm(double millimetres) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    mutable RecordingEngine engine_;
    int width_;
    int height_;
    int dpi_;
};

// A monitor that cancels when told to, counting how often it was asked.
class CancellingMonitor final : public PrintMonitor {
public:
    bool cancelRequested() override
    {
        ++asked;
        return cancel;
    }
    void jobStarted(const QString&) override { started = true; }
    void jobEnded() override { ended = true; }
    bool cancel = false;
    bool started = false;
    bool ended = false;
    int asked = 0;
};

}  // namespace tork::test
