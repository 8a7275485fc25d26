#include "ui/report/abortbox.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tork {

TAbortBox::TAbortBox(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Print"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    text_ = new QLabel(QStringLiteral("Printing ...."));
    text_->setAlignment(Qt::AlignCenter);
    layout->addWidget(text_);
    auto* buttons = new QHBoxLayout;
    cancel_ = new QPushButton(QStringLiteral("Cancel"));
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
    QCoreApplication::processEvents();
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
