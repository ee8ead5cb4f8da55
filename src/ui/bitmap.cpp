#include "ui/bitmap.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cstdint>
#include <filesystem>

#include "data/errors.h"
#include "data/fsys.h"
#include "ui/twips.h"

namespace vh::ui {

namespace {

// The picture of a Windows bitmap of 24 bits a pixel without compression, the kind that the
// game's art is made of, decoded in one pass over its rows: as the toolkit's reader decodes it,
// but several times faster. A null image for every other kind of file, and for one whose header
// and size disagree: the toolkit's reader takes those.
QImage decodePlainBitmap(std::string_view bytes) {
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    const auto u16 = [data](std::size_t at) {
        return static_cast<std::uint32_t>(data[at] | (data[at + 1] << 8));
    };
    const auto u32 = [&u16](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
    constexpr std::size_t kFileHeader = 14;
    constexpr std::size_t kInfoHeader = 40;
    if (bytes.size() < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M') {
        return {};
    }
    const std::uint32_t pixelsAt = u32(10);
    const std::uint32_t headerSize = u32(14);
    const auto width = static_cast<std::int32_t>(u32(18));
    const auto height = static_cast<std::int32_t>(u32(22));
    constexpr std::int32_t kLargest = 32767;
    if (headerSize < kInfoHeader || u16(26) != 1 || u16(28) != 24 || u32(30) != 0 || width <= 0 ||
        width > kLargest || height == 0 || height < -kLargest || height > kLargest) {
        return {};
    }
    const int rows = height < 0 ? -height : height;
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    if (pixelsAt < kFileHeader + headerSize || pixelsAt > bytes.size() ||
        (bytes.size() - pixelsAt) / stride < static_cast<std::size_t>(rows)) {
        return {};
    }
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    for (int y = 0; y < rows; ++y) {
        // Rows are stored from the bottom up unless the height is negative; pixels as B, G, R.
        const std::size_t stored = static_cast<std::size_t>(height > 0 ? rows - 1 - y : y);
        const uchar* in = data + pixelsAt + stored * stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += 3) {
            out[x] = qRgb(in[2], in[1], in[0]);
        }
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
    QImage image = decodePlainBitmap(bytes);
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
