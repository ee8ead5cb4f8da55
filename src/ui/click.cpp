#include "ui/click.h"

#include <QMouseEvent>
#include <QWidget>

namespace vh::ui {

bool ClickGesture::release(const QWidget& control, const QMouseEvent& event) {
    const bool click = pressed_ && control.rect().contains(event.position().toPoint());
    pressed_ = false;
    return click;
}

}  // namespace vh::ui
