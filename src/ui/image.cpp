#include "ui/image.h"

#include <QMouseEvent>

#include "ui/click.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace vh::ui {

Image::Image(QWidget* parent) : BitmapLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    raiseClicks(*this, [this] { emit Click(); });
}

void Image::setRaisesMouseMove(bool on) {
    setMouseTracking(on);
}

void Image::setLook3D(bool on) {
    setLineWidth(2);
    setFrameStyle(on ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
}

bool Image::look3D() const {
    return frameShape() != QFrame::NoFrame;
}

void Image::mouseMoveEvent(QMouseEvent* event) {
    event->accept();  // a move over the image never reaches the background behind it
    const Pointer p = pointerOf(*event, event->buttons());
    userEvent(this, [&] { emit MouseMove(p.button, p.shift, p.x, p.y); });
}

}  // namespace vh::ui
