#include "ui/image.h"

#include <QMouseEvent>

#include "ui/form.h"
#include "ui/picture_box.h"

namespace vh::ui {

Image::Image(QWidget* parent) : BitmapLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void Image::raiseMouseMove(bool on) {
    setMouseTracking(on);
}

void Image::mousePressEvent(QMouseEvent* event) {
    event->accept();
    click_.press();
}

void Image::mouseMoveEvent(QMouseEvent* event) {
    event->accept();  // a move over the image never reaches the background behind it
    const Pointer p = pointerOf(*event, event->buttons());
    userEvent(this, [&] { emit MouseMove(p.button, p.shift, p.x, p.y); });
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (click_.release(*this, *event)) {
        userEvent(this, [&] { emit Click(); });
    }
}

void Image::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    click_.doubleClick();
}

}  // namespace vh::ui
