// A click as the toolkit counts it: a press and a release of any mouse button, both inside the
// control. A double click counts once.
#pragma once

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

}  // namespace vh::ui
