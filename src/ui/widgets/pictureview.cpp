/*
 * Shows raw picture bytes in a label inside a scroll area. setPicture decodes the bytes, keeps
 * them with the pixmap and reapplies the sizing mode, and loadChosenFile checks that a chosen file
 * decodes before passing it on. setActualSize switches between a label sized to the pixmap with
 * scroll bars and a resizable label that stretches its contents.
 */
#include "ui/widgets/pictureview.h"

#include "core/app/messages.h"
#include "ui/widgets/filechoice.h"

#include <QFile>
#include <QLabel>
#include <QScrollBar>

namespace tork {

PictureView::PictureView(QWidget* parent) : QScrollArea(parent)
{
    label_ = new QLabel;
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setBackgroundRole(QPalette::Base);
    setBackgroundRole(QPalette::Base);
    setWidget(label_);
    setActualSize(true);
}

bool PictureView::setPicture(const QByteArray& data)
{
    QPixmap pixmap;
    // Unreadable bytes are not kept, but the old pixmap is still replaced by the empty one, so the
    // frame goes blank.
    const bool readable = data.isEmpty() || pixmap.loadFromData(data);
    data_ = readable ? data : QByteArray();
    pixmap_ = pixmap;
    label_->setPixmap(pixmap_);
    // Reapplied so that at 1 : 1 the label takes the new pixmap's size.
    setActualSize(actualSize_);
    // A new picture is shown from its top left corner.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    return readable;
}

bool PictureView::loadChosenFile()
{
    const QString path = chooseFile(window(), FileChoice::Picture);
    if (path.isEmpty()) return false;
    QFile file(path);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly)) data = file.readAll();
    QPixmap probe;
    if (data.isEmpty() || !probe.loadFromData(data)) {
        showMessage(MessageKind::CautionNotice, tr("The file is not a picture that can be shown:\n") + path);
        return false;
    }
    return setPicture(data);
}

void PictureView::setActualSize(bool actualSize)
{
    actualSize_ = actualSize;
    label_->setScaledContents(!actualSize);
    setWidgetResizable(!actualSize);
    if (actualSize) label_->resize(pixmap_.isNull() ? QSize(0, 0) : pixmap_.size());
}

QSize PictureView::shownSize() const { return pixmap_.isNull() ? QSize() : label_->size(); }

}  // namespace tork
