#include "ui/image.h"

#include <qdrawutil.h>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include "ui/click.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace vh::ui {

Image::Image(QWidget* parent) : BitmapControl(parent) {
    setFocusPolicy(Qt::NoFocus);
    raiseClicks(*this, [this] { emit Click(); });
}

void Image::setRaisesMouseMove(bool on) {
    setMouseTracking(on);
}

void Image::setLook3D(bool on) {
    look3D_ = on;
    update();
}

bool Image::look3D() const {
    return look3D_;
}

void Image::paintEvent(QPaintEvent* event) {
    BitmapControl::paintEvent(event);
    if (look3D_) {
        // The border's shades are the same whether the image (or its window) is enabled or not.
        QPalette shades = palette();
        shades.setCurrentColorGroup(QPalette::Active);
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), shades, false, 2);
    }
}

void Image::mouseMoveEvent(QMouseEvent* event) {
    event->accept();  // a move over the image never reaches the background behind it
    const Pointer p = pointerOf(*event, event->buttons());
    userEvent(this, [&] { emit MouseMove(p.button, p.shift, p.x, p.y); });
}

}  // namespace vh::ui
