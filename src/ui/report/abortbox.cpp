#include "ui/report/abortbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tork {

TAbortBox::TAbortBox(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setWindowTitle(tr("Print"));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    text_ = new QLabel(tr("Printing ...."));
    text_->setAlignment(Qt::AlignCenter);
    layout->addWidget(text_);
    auto* buttons = new QHBoxLayout;
    cancel_ = new QPushButton(tr("&Cancel"));
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(220);
    connect(cancel_, &QPushButton::clicked, this, &TAbortBox::BitBtn1Click);
}

void TAbortBox::jobStarted(const QString&)
{
    cancelled_ = false;
    show();
    // Until the window system shows the box (a short while at most), so that it is seen with
    // its text and button before the first page is drawn.
    const QDeadlineTimer shown(300);
    do QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (!(windowHandle() && windowHandle()->isExposed()) && !shown.hasExpired());
    repaint();
}

bool TAbortBox::cancelRequested()
{
    if (!cancelled_) QCoreApplication::processEvents();
    return cancelled_;
}

void TAbortBox::jobEnded() { hide(); }

void TAbortBox::BitBtn1Click()
{
    cancelled_ = true;
    hide();
}

void TAbortBox::reject() { BitBtn1Click(); }

}  // namespace tork
