/*
 * A top-level window bound to a WindowRegistry, from which it takes the model and the messages.
 * designScreen gives a screen its title, fixed size, black ground, centred place and background
 * picture. Mouse moves over the form go on to that background. Hiding emits hiding, and the close
 * box only asks the registry to unload the form.
 */
#include "ui/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "ui/look.h"
#include "ui/messages.h"
#include "ui/name_rows.h"
#include "ui/picture_box.h"
#include "ui/twips.h"
#include "ui/widget_text.h"
#include "ui/window_registry.h"

namespace vh::ui {

Form::Form(WindowRegistry& forms)
    : QWidget(nullptr), forms_(forms), activeControl_(new ActiveControl(*this)) {}

Model& Form::model() const {
    return forms_.model();
}

Messages& Form::messages() const {
    return forms_.messages();
}

// Returns the control's top-level window if that window is a Form. It returns null for a null
// control or for any other window.
Form* Form::of(const QWidget* control) {
    return control == nullptr ? nullptr : qobject_cast<Form*>(control->window());
}

void Form::setBackground(PictureBox& background) {
    background_ = &background;
    setMouseTracking(true);
}

PictureBox* Form::designScreen(int width, int height) {
    setWindowTitle(toQString(kProgramTitle));
    twips::fixWindowSize(*this, width, height);
    setBackColor(*this, Qt::black);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres the window on the primary screen's free area. Without a primary screen, the
        // window stays where it is.
        move(screen->availableGeometry().center() - rect().center());
    }
    auto* background = new PictureBox(this);
    designBackground(*background, {0, 0, 375, 315});
    setBackground(*background);
    return background;
}

void Form::mouseMoveEvent(QMouseEvent* event) {
    if (background_) {
        const QPoint at = background_->mapFrom(this, event->position().toPoint());
        background_->raiseMouseMove(pointerOf(*event, event->buttons(), at));
    }
    QWidget::mouseMoveEvent(event);
}

void Form::hideEvent(QHideEvent* event) {
    emit hiding();
    QWidget::hideEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    // The event is refused so that Qt does not close the window itself. The registry's unload runs
    // instead, inside guard.
    event->ignore();
    guard([this] { closeBox(); });
}

void Form::closeBox() {
    forms_.unload(*this);
}

}  // namespace vh::ui
