/*
 * Turns Qt mouse events on a picture box into the box's signals, carrying button, shift and a
 * twips position. Each signal is raised as one user event through userEvent. The ClickGesture
 * member follows press, release and double click to decide whether a release is a click or a
 * cancelled press. Subclasses hook in through the before* methods, which run ahead of each signal.
 */
#include "ui/picture_box.h"

#include <QMouseEvent>
#include <QPointer>

#include "ui/form.h"
#include "ui/twips.h"

namespace vh::ui {

Pointer pointerOf(const QMouseEvent& event, Qt::MouseButtons buttons) {
    return pointerOf(event, buttons, event.position().toPoint());
}

Pointer pointerOf(const QMouseEvent& event, Qt::MouseButtons buttons, QPoint at) {
    Pointer p;
    // Example: left and middle held give 1|4 = 5; Ctrl with Alt gives shift 6.
    p.button = (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
               (buttons & Qt::MiddleButton ? 4 : 0);
    const Qt::KeyboardModifiers mods = event.modifiers();
    p.shift = (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) |
              (mods & Qt::AltModifier ? 4 : 0);
    // Pixel coordinates are scaled to twips by twips::kPerPixel.
    p.x = at.x() * twips::kPerPixel;
    p.y = at.y() * twips::kPerPixel;
    return p;
}

PictureBox::PictureBox(QWidget* parent) : BitmapControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void PictureBox::gotFocus() {
    emit GotFocus();
}

void PictureBox::lostFocus() {
    emit LostFocus();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    click_.press();
    // Press and release report event->button(), the button that changed, while moves report
    // buttons(), the whole held set.
    const Pointer p = pointerOf(*event, event->button());
    userEvent(this, [&] {
        beforeMouseDown();
        emit MouseDown(p.button, p.shift, p.x, p.y);
    });
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    raiseMouseMove(pointerOf(*event, event->buttons()));
}

void PictureBox::raiseMouseMove(const Pointer& p) {
    userEvent(this, [&] {
        beforeMouseMove();
        emit MouseMove(p.button, p.shift, p.x, p.y);
    });
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool click = click_.release(*this, *event);
    const Pointer p = pointerOf(*event, event->button());
    // The QPointer lets the lambda see whether the box was destroyed by a MouseUp handler; Click
    // is emitted only while it still exists.
    const QPointer<PictureBox> self = this;
    userEvent(this, [&] {
        if (!click) {
            beforePressCancelled();
            emit PressCancelled();
            return;
        }
        beforeMouseUp();
        emit MouseUp(p.button, p.shift, p.x, p.y);
        if (self) {
            emit Click();
        }
    });
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    click_.doubleClick();  // the release that follows ends no click
}

void sPaintButton(BitmapControl& button, std::string_view path) {
    button.setPicture(path);
}

}  // namespace vh::ui
