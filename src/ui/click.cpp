/*
 * Lets a control that has no click of its own raise Click. An event filter, made a child of the
 * control, owns a ClickGesture and feeds it the control's presses, double clicks and releases
 * while the control is enabled. When a release ends a click, the filter runs onClick through
 * userEvent.
 */
#include "ui/click.h"

#include <QMouseEvent>
#include <QWidget>

#include "ui/form.h"

namespace vh::ui {
namespace {

class ClickFilter : public QObject {
  public:
    ClickFilter(QWidget& control, std::function<void()> onClick)
        : QObject(&control), control_(control), onClick_(std::move(onClick)) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (!control_.isEnabled()) {
            return false;  // a disabled control answers nothing
        }
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                gesture_.press();
                break;
            case QEvent::MouseButtonDblClick:
                gesture_.doubleClick();
                break;
            case QEvent::MouseButtonRelease:
                if (gesture_.release(control_, static_cast<QMouseEvent&>(*event))) {
                    userEvent(&control_, onClick_);
                }
                break;
            default:
                return false;
        }
        // The three mouse events are accepted and filtered out, so the control never sees them.
        // Every other event passes on.
        event->accept();
        return true;
    }

  private:
    QWidget& control_;
    std::function<void()> onClick_;
    ClickGesture gesture_;
};

}  // namespace

bool ClickGesture::release(const QWidget& control, const QMouseEvent& event) {
    // A release counts only after a press that no double click cancelled, and only inside the
    // control's rect. A press at (5,5) with a release at (5,-2), above the top edge, gives no
    // click.
    const bool click = pressed_ && control.rect().contains(event.position().toPoint());
    pressed_ = false;
    return click;
}

void raiseClicks(QWidget& control, std::function<void()> onClick) {
    control.installEventFilter(new ClickFilter(control, std::move(onClick)));
}

}  // namespace vh::ui
