/*
 * Limits calls of the present callback to one per kFrameMs. request() presents at once when a
 * frame is due, or otherwise starts a single-shot timer for the time that remains. flush()
 * presents a waiting request immediately.
 */
#include "ui/widgets/framepacer.h"

#include <QTimer>

namespace tork {

FramePacer::FramePacer(std::function<void()> present, QObject* parent)
    : QObject(parent), present_(std::move(present)), nextFrame_(new QTimer(this))
{
    nextFrame_->setSingleShot(true);
    connect(nextFrame_, &QTimer::timeout, this, &FramePacer::present);
}

void FramePacer::request()
{
    waiting_ = true;
    if (!sinceFrame_.isValid() || sinceFrame_.elapsed() >= kFrameMs) present();
    else if (!nextFrame_->isActive()) nextFrame_->start(int(kFrameMs - sinceFrame_.elapsed()));
}

void FramePacer::flush()
{
    if (waiting_) present();
}

void FramePacer::present()
{
    // The frame clock restarts even when nothing is waiting.
    nextFrame_->stop();
    sinceFrame_.start();
    if (!waiting_) return;
    waiting_ = false;
    present_();
}

}  // namespace tork
