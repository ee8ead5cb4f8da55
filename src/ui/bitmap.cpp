#include "ui/bitmap.h"

#include <QImage>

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

BitmapLabel::BitmapLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
}

bool BitmapLabel::setPicture(std::string_view path) {
    const auto picture = loadBitmap(path);
    if (!picture) {
        return false;
    }
    picturePath_ = path;
    showPicture(*picture);
    return true;
}

void BitmapLabel::showPicture(const QPixmap& picture) {
    setPixmap(picture);
    twips::fitToPixels(*this, picture.deviceIndependentSize().toSize());
}

void BitmapLabel::clearPicture() {
    picturePath_.clear();
    clear();
}

void BitmapLabel::copyLookFrom(const BitmapLabel& other) {
    setFrameStyle(other.frameStyle());
    setToolTip(other.toolTip());
    picturePath_ = other.picturePath_;
    setPixmap(other.pixmap());
}

}  // namespace vh::ui
