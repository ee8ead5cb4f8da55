#include "ui/kept_face.h"

#include <QPainter>
#include <QWidget>

#include "ui/bitmap.h"

namespace vh::ui {
namespace {

// Whether a shown control of the box lies under the control (drawn before it, in its place).
bool anyControlUnder(const QWidget& control, const QWidget& box) {
    for (const QObject* child : box.children()) {
        if (child == &control) {
            return false;
        }
        const auto* other = qobject_cast<const QWidget*>(child);
        if (other != nullptr && other->isVisible() &&
            other->geometry().intersects(control.geometry())) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool KeptFace::paint(QWidget& control, const Shown& shown,
                     const std::function<void(QPaintDevice&)>& draw) {
    const auto* box = qobject_cast<const BitmapControl*>(control.parentWidget());
    if (box == nullptr || !box->autoFillBackground()) {
        return false;
    }
    const QBrush& groundBrush = box->palette().brush(box->backgroundRole());
    Key key{shown,
            control.palette().cacheKey(),
            control.font(),
            control.geometry(),
            control.devicePixelRatioF(),
            box->picture().cacheKey(),
            groundBrush.color().rgba()};
    if (key != key_) {
        if (anyControlUnder(control, *box)) {
            key_.reset();
            return false;
        }
        // The box's ground and picture under the control, then the face over them: the pixels
        // the control shows when it is drawn on its window.
        const qreal ratio = key.ratio;
        QImage face((QSizeF(control.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        face.setDevicePixelRatio(ratio);
        // The picture takes the control's resolution, so that a font has the size it has there.
        face.setDotsPerMeterX(qRound(control.logicalDpiX() / 0.0254));
        face.setDotsPerMeterY(qRound(control.logicalDpiY() / 0.0254));
        {
            QPainter ground(&face);
            ground.fillRect(control.rect(), groundBrush);
            ground.drawPixmap(-control.pos(), box->picture());
        }
        draw(face);
        key_ = std::move(key);
        face_ = std::move(face);
    }
    QPainter painter(&control);
    painter.drawImage(QPoint(0, 0), face_);
    return true;
}

}  // namespace vh::ui
