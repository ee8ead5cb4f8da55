// The active control of a window: the one that holds the keyboard focus as the editor sees it,
// which is also the control that shows the hover face. Qt's own focus cannot carry this: when
// the focused widget is disabled Qt moves the focus to a neighbour at once, while the editor
// keeps the disabled control active until the focus next moves, and only then runs its
// LostFocus (whose guard keeps the disabled face).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vh::ui {

class Form;

// A control with focus handlers. The active control runs them as the focus moves.
class FocusEvents {
  public:
    virtual void gotFocus() = 0;
    virtual void lostFocus() = 0;

  protected:
    ~FocusEvents() = default;
};

class ActiveControl : public QObject {
    Q_OBJECT
  public:
    explicit ActiveControl(Form& form);

    QWidget* active() const { return active_; }

    // Moves the focus to the control: the control that held it runs its LostFocus, then this
    // one its GotFocus, unless that LostFocus moved the focus on (the name dialogs' buttons send
    // it to the name box). Nothing happens when the control holds the focus already, or when it
    // is disabled or hidden and so cannot take it. Qt's keyboard focus follows.
    void setFocusTo(QWidget* control);

    // Before the active control is disabled: Qt's focus is parked on the window, so it does not
    // hop to a neighbour. The control stays active.
    void parkQtFocus();

    // Before the whole window is disabled (it owns a dialog): the active control runs its
    // LostFocus while it is still enabled, and no control stays active, so no control of the
    // disabled window keeps its hover face and none has a LostFocus left to run later. Qt's focus
    // is parked on the window, which gives it to no control when the window is active again.
    void endHover();

  private:
    void followQt(QWidget* old, QWidget* now);
    void moveQtFocus(QWidget* to);

    Form& form_;
    QPointer<QWidget> active_;
    bool activeGotFocus_ = false;  // whether the active control has run its GotFocus
    bool movingQtFocus_ = false;
};

// The control's form's active control takes the control (see ActiveControl::setFocusTo).
void setFocusTo(QWidget& control);

// Enables or disables a control. A disabled control that holds the focus keeps it (and its
// face) until the focus next moves.
void setEnabled(QWidget& control, bool enabled);

// Disables a window that a dialog is opened for: its active control's hover is ended first.
void disableOwner(QWidget& owner);

}  // namespace vh::ui
