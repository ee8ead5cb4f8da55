#include "ui/kept_face.h"

#include <QPainter>
#include <QWidget>
#include <unordered_map>

#include "ui/bitmap.h"
#include "ui/image.h"

namespace vh::ui {
namespace {

// The kept face of each control that has drawn one, so that a control lying over it can take
// its pixels as ground.
std::unordered_map<const QWidget*, const KeptFace*>& keptFaces() {
    static auto* const faces = new std::unordered_map<const QWidget*, const KeptFace*>();
    return *faces;
}

quint64 lastDrawing = 0;

// An image that shows its picture alone: no border, no ground of its own, no control on it.
const Image* plainImage(const QWidget& control) {
    const auto* image = qobject_cast<const Image*>(&control);
    if (image == nullptr || image->metaObject() != &Image::staticMetaObject || image->look3D() ||
        image->autoFillBackground() ||
        image->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) {
        return nullptr;
    }
    return image;
}

}  // namespace

KeptFace::~KeptFace() {
    if (control_ != nullptr) {
        keptFaces().erase(control_);
    }
}

// What the shown controls of the box that lie under the control (drawn before it, in its
// place) show, appended to `under`, and those controls to `controls`; false when one of them
// shows something else than a kept face or a plain image.
bool KeptFace::groundUnder(const QWidget& control, const QWidget& box,
                           std::vector<const QWidget*>& controls, std::vector<qint64>& under) {
    for (const QObject* child : box.children()) {
        if (child == &control) {
            return true;
        }
        const auto* other = qobject_cast<const QWidget*>(child);
        if (other == nullptr || !other->isVisible() ||
            !other->geometry().intersects(control.geometry())) {
            continue;
        }
        qint64 shows = 0;
        if (const auto at = keptFaces().find(other); at != keptFaces().end() && at->second->key_) {
            shows = static_cast<qint64>(at->second->drawn_);
        } else if (const Image* image = plainImage(*other)) {
            shows = -image->picture().cacheKey();
        } else {
            return false;
        }
        const QRect g = other->geometry();
        under.insert(under.end(), {shows, g.x(), g.y(), g.width(), g.height()});
        controls.push_back(other);
    }
    return true;
}

bool KeptFace::paint(QWidget& control, const Shown& shown,
                     const std::function<void(QPaintDevice&)>& draw) {
    const auto* box = qobject_cast<const BitmapControl*>(control.parentWidget());
    if (box == nullptr || !box->autoFillBackground()) {
        key_.reset();
        return false;
    }
    if (control_ == nullptr) {
        control_ = &control;
        keptFaces()[control_] = this;
    }
    const QBrush& groundBrush = box->palette().brush(box->backgroundRole());
    Key key{shown,
            control.palette().cacheKey(),
            control.font(),
            control.geometry(),
            control.devicePixelRatioF(),
            box->picture().cacheKey(),
            groundBrush.color().rgba(),
            {}};
    // The controls under it are looked for again when anything else changed, and at every
    // draw while there are any (what they show changes without a change of the control).
    std::vector<const QWidget*> under;
    const bool same = key_ && key_->under.empty() && key == *key_;
    if (!same && !groundUnder(control, *box, under, key.under)) {
        key_.reset();
        return false;
    }
    if (!same && key != key_) {
        // The box's ground and picture under the control, what the controls under it show,
        // then the face over them: the pixels the control shows when it is drawn on its window.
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
            for (const QWidget* other : under) {
                const QPoint at = other->pos() - control.pos();
                if (const Image* image = plainImage(*other)) {
                    ground.setClipRect(QRect(at, other->size()));
                    ground.drawPixmap(at, image->picture());
                    ground.setClipping(false);
                } else {
                    ground.drawImage(at, keptFaces().at(other)->face_);
                }
            }
        }
        draw(face);
        if (groundBrush.isOpaque()) {
            // Opaque, the face is copied onto the window as it is, not blended pixel by pixel.
            face.convertTo(QImage::Format_RGB32);
        }
        key_ = std::move(key);
        face_ = std::move(face);
        drawn_ = ++lastDrawing;
    }
    QPainter painter(&control);
    painter.drawImage(QPoint(0, 0), face_);
    return true;
}

}  // namespace vh::ui
