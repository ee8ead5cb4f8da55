/*
 * Loads pictures from files and shows them in a control sized to them. readImage first tries the
 * fast decoder for plain 24-bit bitmaps and falls back to Qt's reader for any other file;
 * loadBitmap turns the image into a pixmap. BitmapControl keeps the picture and its path, fits its
 * size to the picture and paints it at its top-left corner.
 */
#include "ui/bitmap.h"

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstring>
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
    // The decoded pixels are packed Width per row with no padding, while scan lines may be longer,
    // so each row is copied on its own. For example, a width of 3 copies 12 bytes per row.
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
    picturePath_ = path;
    picture_ = picture;
    // The control takes the picture's device-independent size, so a high-DPI pixmap is shown at
    // its logical size.
    twips::fitToPixels(*this, picture_.deviceIndependentSize().toSize());
    update();
}

void BitmapControl::clearPicture() {
    picturePath_.clear();
    picture_ = QPixmap();
    update();
}

// Unlike setPicture, this leaves the control's size as it is.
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
