#include "ui/bitmap.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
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
    const auto picture = loadBitmap(path);
    if (!picture) {
        return false;
    }
    showPicture(path, *picture);
    return true;
}

void BitmapControl::showPicture(std::string_view path, const QPixmap& picture) {
    pending_.clear();
    picturePath_ = path;
    picture_ = picture;
    twips::fitToPixels(*this, picture_.deviceIndependentSize().toSize());
    update();
}

bool BitmapControl::setPictureWhenShown(std::string_view path) {
    std::string read;
    try {
        read = fsys::readFile(path);
    } catch (const CoreError&) {
        return false;
    }
    return setPictureWhenShown(path, read);
}

bool BitmapControl::setPictureWhenShown(std::string_view path, std::string_view fileBytes) {
    QByteArray bytes(fileBytes.data(), static_cast<qsizetype>(fileBytes.size()));
    QSize size;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        size = reader.canRead() ? reader.size() : QSize();
    }
    if (!size.isValid()) {
        return setPicture(path);  // no size from the header: decode now
    }
    picturePath_ = path;
    pending_ = std::move(bytes);
    twips::fitToPixels(*this, size);
    if (isVisible()) {
        decodePending();
    }
    update();
    return true;
}

const QPixmap& BitmapControl::picture() const {
    decodePending();
    return picture_;
}

void BitmapControl::decodePending() const {
    if (pending_.isEmpty()) {
        return;
    }
    QImage image;
    if (image.loadFromData(pending_)) {
        picture_ = QPixmap::fromImage(std::move(image));
    }
    pending_.clear();
}

void BitmapControl::clearPicture() {
    pending_.clear();
    picturePath_.clear();
    picture_ = QPixmap();
    update();
}

void BitmapControl::copyLookFrom(const BitmapControl& other) {
    picturePath_ = other.picturePath_;
    picture_ = other.picture_;
    pending_ = other.pending_;
    update();
}

void BitmapControl::showEvent(QShowEvent* event) {
    decodePending();
    QWidget::showEvent(event);
}

void BitmapControl::paintEvent(QPaintEvent* /*event*/) {
    decodePending();
    if (!picture_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(QPoint(0, 0), picture_);
    }
}

}  // namespace vh::ui
