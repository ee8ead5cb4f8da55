#include "ui/bitmap.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <variant>

#include "data/bitmap_file.h"
#include "data/errors.h"
#include "data/fsys.h"
#include "ui/twips.h"

namespace vh::ui {

namespace {

// The picture of a plain 24-bit bitmap (bitmap_file.h): as the toolkit's reader decodes it, but
// several times faster. A null image for every other kind of file: the toolkit's reader takes it.
QImage plainBitmapImage(std::string_view bytes) {
    const auto decoded = decodePlainBitmap(bytes);
    const auto* bitmap = std::get_if<BitmapPixels>(&decoded);
    if (bitmap == nullptr) {
        return {};
    }
    QImage image(bitmap->Width, bitmap->Height, QImage::Format_RGB32);  // pixels as 0xFFRRGGBB
    if (image.isNull()) {
        return {};
    }
    const std::size_t row = static_cast<std::size_t>(bitmap->Width);
    for (int y = 0; y < bitmap->Height; ++y) {
        std::memcpy(image.scanLine(y), bitmap->Pixels.data() + static_cast<std::size_t>(y) * row,
                    row * sizeof(std::uint32_t));
    }
    return image;
}

}  // namespace

std::optional<QImage> readImage(std::string_view path) {
    std::string bytes;
    try {
        bytes = fsys::readFile(path);
    } catch (const CoreError&) {
        return std::nullopt;
    }
    QImage image = plainBitmapImage(bytes);
    if (image.isNull() && !image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                              static_cast<int>(bytes.size()))) {
        return std::nullopt;
    }
    return image;
}

std::optional<QPixmap> loadBitmap(std::string_view path) {
    std::optional<QImage> image = readImage(path);
    if (!image) {
        return std::nullopt;
    }
    return QPixmap::fromImage(std::move(*image));
}

BitmapControl::BitmapControl(QWidget* parent) : QWidget(parent) {}

bool BitmapControl::setPicture(std::string_view path) {
    auto picture = loadBitmap(path);
    if (!picture) {
        return false;
    }
    setPicture(path, *picture);
    return true;
}

void BitmapControl::setPicture(std::string_view path, const QPixmap& picture) {
    pending_.clear();
    picturePath_ = path;
    picture_ = picture;
    twips::fitToPixels(*this, picture_.deviceIndependentSize().toSize());
    update();
}

bool BitmapControl::setPictureWhenShown(std::string_view path) {
    QSize size;
    std::error_code error;
    if (const auto file = fsys::resolve(path);
        file && std::filesystem::is_regular_file(*file, error)) {
        QFile device(QFile::decodeName(file->c_str()));
        if (device.open(QIODevice::ReadOnly)) {
            QImageReader reader(&device);  // the format by the bytes, as a full read decides it
            size = reader.canRead() ? reader.size() : QSize();
        }
    }
    if (!size.isValid()) {
        return setPicture(path);  // no size from the header: read now (or fail as a read fails)
    }
    picturePath_ = path;
    pending_ = path;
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
    if (pending_.empty()) {
        return;
    }
    // The control names the pending file and has its size already: a file that went or broke
    // since its header was read shows nothing rather than the picture before it.
    auto picture = loadBitmap(pending_);
    picture_ = picture ? std::move(*picture) : QPixmap();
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
