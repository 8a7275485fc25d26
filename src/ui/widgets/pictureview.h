#pragma once
// A stored picture (a protocol's ProPict, a meridian chart) in a scrollable frame: at its own
// size, with scroll bars when it is larger than the frame, or stretched to fill the frame.

#include <QByteArray>
#include <QPixmap>
#include <QScrollArea>

class QLabel;

namespace tork {

class PictureView : public QScrollArea {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    // Shows the picture held in DATA (any format the image readers know); returns false when
    // DATA is not empty and holds no readable picture. Empty data shows an empty frame.
    bool setPicture(const QByteArray& data);
    // Asks for a picture file and shows it; a file that holds no readable picture is refused
    // with a message and the shown picture stays. Returns whether a picture was loaded.
    bool loadChosenFile();
    QByteArray pictureData() const { return data_; }
    // True: the picture at its own size ("1 : 1"); false: stretched to the frame.
    void setActualSize(bool actualSize);
    bool actualSize() const { return actualSize_; }
    bool hasPicture() const { return !pixmap_.isNull(); }
    QPixmap pixmap() const { return pixmap_; }
    // The size the picture is shown at.
    QSize shownSize() const;

private:
    QLabel* label_ = nullptr;
    QByteArray data_;
    QPixmap pixmap_;
    bool actualSize_ = true;
};

}  // namespace tork
