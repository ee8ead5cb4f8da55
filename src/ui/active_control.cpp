/*
 * Keeps each form's active control apart from Qt's focus. setFocusTo runs the old control's
 * LostFocus and the new one's GotFocus, then moves Qt's focus with movingQtFocus_ set, so followQt
 * ignores the echo. followQt in turn makes Qt's own moves into setFocusTo calls. parkQtFocus and
 * endHover put Qt's focus on the window itself before a control or the window is disabled.
 */
#include "ui/active_control.h"

#include <QApplication>

#include "ui/form.h"

namespace vh::ui {

ActiveControl::ActiveControl(Form& form) : QObject(&form), form_(form) {
    connect(qApp, &QApplication::focusChanged, this, &ActiveControl::followQt);
}

void ActiveControl::setFocusTo(QWidget* control) {
    if (control == nullptr || control == active_ || control->window() != &form_ ||
        !control->isEnabledTo(&form_) || !control->isVisibleTo(&form_)) {
        return;
    }
    // The handlers run below can change active_ or destroy the widgets, and these copies let the
    // checks after them see that.
    const QPointer<QWidget> previous = active_;
    const bool previousGotFocus = activeGotFocus_;
    const QPointer<QWidget> target = control;
    active_ = control;
    // GotFocus has not run yet, so if the LostFocus sends the focus elsewhere, this control gets
    // no LostFocus of its own.
    activeGotFocus_ = false;
    if (previous && previousGotFocus) {
        if (auto* events = dynamic_cast<FocusEvents*>(previous.data())) {
            events->lostFocus();
        }
    }
    if (!target || active_ != target) {
        return;  // the LostFocus gave the focus to another control
    }
    activeGotFocus_ = true;
    if (auto* events = dynamic_cast<FocusEvents*>(target.data())) {
        events->gotFocus();
    }
    if (target && active_ == target) {
        moveQtFocus(target);
    }
}

void ActiveControl::parkQtFocus() {
    moveQtFocus(&form_);
}

void ActiveControl::endHover() {
    const QPointer<QWidget> previous = active_;
    const bool previousGotFocus = activeGotFocus_;
    active_ = nullptr;
    activeGotFocus_ = false;
    if (previous && previousGotFocus) {
        if (auto* events = dynamic_cast<FocusEvents*>(previous.data())) {
            events->lostFocus();
        }
    }
    // A LostFocus may have made a control active again, and Qt's focus is then left where that
    // call put it.
    if (active_ == nullptr) {
        parkQtFocus();
    }
}

void ActiveControl::moveQtFocus(QWidget* to) {
    movingQtFocus_ = true;
    to->setFocus(Qt::OtherFocusReason);
    movingQtFocus_ = false;
}

// Focus moves that Qt makes by itself (Tab, a click, a window's first focus) become focus moves
// of the active control, except Qt's hop away from a control just disabled or hidden.
void ActiveControl::followQt(QWidget* old, QWidget* now) {
    if (movingQtFocus_ || now == nullptr || now == &form_ || now->window() != &form_) {
        return;
    }
    if (old != nullptr && old->window() == &form_ && (!old->isEnabled() || old->isHidden())) {
        return;
    }
    form_.guard([&] { setFocusTo(now); });
}

void setFocusTo(QWidget& control) {
    if (Form* form = Form::of(&control)) {
        form->activeControl().setFocusTo(&control);
    }
}

void setEnabled(QWidget& control, bool enabled) {
    if (!enabled) {
        Form* form = Form::of(&control);
        // Qt's focus is parked only when it lies in the control or one of its children; otherwise
        // disabling moves nothing.
        const QWidget* focused = control.window()->focusWidget();
        if (form != nullptr && focused != nullptr &&
            (focused == &control || control.isAncestorOf(focused))) {
            form->activeControl().parkQtFocus();
        }
    }
    control.setEnabled(enabled);
}

void disableOwner(QWidget& owner) {
    if (Form* form = Form::of(&owner)) {
        form->activeControl().endHover();
    }
    owner.setEnabled(false);
}

}  // namespace vh::ui
