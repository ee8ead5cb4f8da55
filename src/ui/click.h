// A click as the toolkit counts it: a press and a release of any mouse button, both inside the
// control. The second press of a double click starts no click.
#pragma once

#include <functional>

class QMouseEvent;
class QWidget;

namespace vh::ui {

class ClickGesture {
  public:
    void press() { pressed_ = true; }
    void doubleClick() { pressed_ = false; }
    // True when the release ends a click on the control.
    bool release(const QWidget& control, const QMouseEvent& event);

  private:
    bool pressed_ = false;
};

// For controls that raise Click alone (labels, images): each click on the enabled control runs
// onClick as one user event. The control takes the press, so the release comes back to it.
void raiseClicks(QWidget& control, std::function<void()> onClick);

}  // namespace vh::ui
