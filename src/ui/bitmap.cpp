#include "ui/bitmap.h"

#include <QImage>
#include <QPainter>

#include "data/errors.h"
#include "data/fsys.h"
#include "ui/twips.h"

namespace vh::ui {

std::optional<QPixmap> loadBitmap(std::string_view path) {
    std::string bytes;
    try {
        bytes = fsys::readFile(path);
    } catch (const CoreError&) {
        return std::nullopt;
    }
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                            static_cast<int>(bytes.size()))) {
        return std::nullopt;
    }
    return QPixmap::fromImage(std::move(image));
}

BitmapControl::BitmapControl(QWidget* parent) : QWidget(parent) {}

bool BitmapControl::setPicture(std::string_view path) {
    auto picture = loadBitmap(path);
    if (!picture) {
        return false;
    }
    picturePath_ = path;
    picture_ = std::move(*picture);
    twips::fitToPixels(*this, picture_.deviceIndependentSize().toSize());
    update();
    return true;
}

void BitmapControl::clearPicture() {
    picturePath_.clear();
    picture_ = QPixmap();
    update();
}

void BitmapControl::copyLookFrom(const BitmapControl& other) {
    picturePath_ = other.picturePath_;
    picture_ = other.picture_;
    update();
}

void BitmapControl::paintEvent(QPaintEvent* /*event*/) {
    if (!picture_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(QPoint(0, 0), picture_);
    }
}

}  // namespace vh::ui
