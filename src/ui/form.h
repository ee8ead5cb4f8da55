// The base of every window: a parentless top-level widget that knows the window registry (and
// through it the model and the messages), keeps its own active control and runs each user event
// through the guard.
#pragma once

#include <QPointer>
#include <QWidget>
#include <QtGlobal>
#include <exception>
#include <utility>

#include "ui/active_control.h"
#include "ui/guard.h"

namespace vh {
class Model;
}

namespace vh::ui {

class Messages;
class PictureBox;
class WindowRegistry;

class Form : public QWidget {
    Q_OBJECT
  public:
    explicit Form(WindowRegistry& forms);

    WindowRegistry& forms() const { return forms_; }
    Model& model() const;
    Messages& messages() const;
    ActiveControl& activeControl() { return *activeControl_; }

    // The window's background box: pointer moves that reach the window itself (they come over a
    // disabled control, which receives none) are moves over the background, which takes the
    // hover away.
    void setBackground(PictureBox& background);

    // The design of a screen of the campaign editor: the program's title, a fixed size (twips)
    // on black, centred on the screen, and its background box, designed and set as above.
    PictureBox* designScreen(int width, int height);

    // The form the control lies in, or nothing for a control outside every form.
    static Form* of(const QWidget* control);

    // Runs one user event; a fault is shown as a message and ends it (see guarded()).
    template <class Action>
    bool guard(Action&& action) {
        return guarded(model(), messages(), std::forward<Action>(action));
    }

  signals:
    // The window is being hidden (also on unload): held list arrows stop repeating.
    void hiding();

  protected:
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The title bar's close box unloads the window; windows that need another answer override
    // closeBox().
    void closeEvent(QCloseEvent* event) override;
    virtual void closeBox();

  private:
    WindowRegistry& forms_;
    ActiveControl* activeControl_;
    QPointer<PictureBox> background_;
};

// Runs a user event of the control through its form's guard. A control outside every form has
// no messages to show a fault with: the fault is logged.
template <class Action>
void userEvent(const QWidget* control, Action&& action) {
    if (Form* form = Form::of(control)) {
        form->guard(std::forward<Action>(action));
        return;
    }
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& fault) {
        qWarning("%s", fault.what());
    }
}

}  // namespace vh::ui
