#pragma once
// Brings fast-changing values to the screen at the screen's pace. A window keeps the latest
// values as they come and asks the pacer to present them; the pacer calls its presenting
// function at once when a frame's time has passed since the last call, else once at the next
// frame, so a run that reports every few milliseconds never paints once per report.

#include <QElapsedTimer>
#include <QObject>
#include <functional>

class QTimer;

namespace tork {

class FramePacer : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameMs = 16;

    FramePacer(std::function<void()> present, QObject* parent);

    // New values are waiting: present them now or at the next frame.
    void request();
    // Presents waiting values now (before a change that must not overtake them).
    void flush();

private:
    void present();

    std::function<void()> present_;
    QElapsedTimer sinceFrame_;
    QTimer* nextFrame_;
    bool waiting_ = false;
};

}  // namespace tork
